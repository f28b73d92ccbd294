// The printer the canvas prints through: one page measured in device pixels, a document
// title and the two drawing operations a printout needs. The platform provides the real one.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"

#include <cstdint>
#include <string>

enum class TPrinterOrientation : std::uint8_t { poPortrait, poLandscape };

class TPainterPrinter {
public:
    virtual ~TPainterPrinter() = default;

    // Both are set before the job begins.
    virtual void SetOrientation(TPrinterOrientation Orientation) = 0;
    virtual void SetTitle(const std::string& Title) = 0;

    // Starts the job; failures (no printer, a job already running) throw.
    virtual void BeginDoc() = 0;
    // The printable page in device pixels, in the chosen orientation; valid once begun.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Scales Image into Dest (device pixels, right and bottom exclusive).
    virtual void StretchDraw(const TRect& Dest, const TBitmap& Image) = 0;
    // Outlines R with a solid black pen one device pixel wide; the inside is not filled.
    virtual void FrameRect(const TRect& R) = 0;
    // Finishes and sends the page.
    virtual void EndDoc() = 0;
    // Abandons a begun job after a failure.
    virtual void Abort() = 0;
};
