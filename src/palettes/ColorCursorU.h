// Tool pointers tinted in the paint colour: a mask and a colour picture from the theme, the
// area around a point re-coloured on request, and the result installed under a cursor id.
// Also the reader of pointer files (".cur"), which become the same kind of image.
#pragma once

#include "files/ByteSourceU.h"
#include "files/PlatformServicesU.h" // TCursorImage
#include "painting/GraphicsUtilU.h"
#include "painting/PaintCommonU.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// Every image built goes to the installed platform's pointers, replacing what that id showed.
// The image last installed under each id.
const std::map<int, TCursorImage>& InstalledCursors();

class TColorCursor {
public:
    explicit TColorCursor(int ACursorId) : FCursorId(ACursorId) {}

    int CursorId() const { return FCursorId; }

    // A monochrome BMP: white (1) is transparent, black (0) shows the colour picture.
    // A missing file is refused ("File not found "%s""); a bad one throws and keeps the old.
    void LoadMask(const std::string& FileName);
    // A colour BMP; the original is kept so tints never pile up.
    void LoadColor(const std::string& FileName);
    void SetMaskImage(TMonoBitmap Mask) { FMask = std::move(Mask); }
    void SetColorImage(const TBitmap& Color);
    const TMonoBitmap& MaskImage() const { return FMask; }
    const TBitmap& ColorImage() const { return FColorImage; }
    const TBitmap& ColorOriginal() const { return FColorOriginal; }

    TPoint Hotspot() const { return FHotspot; }
    void SetHotspot(TPoint Point) { FHotspot = Point; }
    // The images' pixels to a screen pixel: 2 for pointers drawn for HiDPI screens.
    void SetRatio(int Ratio) { FRatio = Ratio; }

    // Builds the pointer from the mask and the colour picture and installs it under
    // CursorId. Mask and colour picture of different sizes throw std::runtime_error
    // "Error creating cursor %d: Mask/Color not same size (%dx%d / %dx%d)".
    void Rebuild();
    // A fresh copy of the original with the area of Point's colour around Point filled with
    // Color; then Rebuild when RebuildNow.
    void Tint(TPoint Point, TColor Color, bool RebuildNow);
    // The pointer made by the last Rebuild (empty before the first).
    const TCursorImage& Image() const { return FImage; }

private:
    int FCursorId;
    TMonoBitmap FMask;
    TBitmap FColorOriginal;
    TBitmap FColorImage;
    TPoint FHotspot;
    int FRatio = 1;
    TCursorImage FImage;
};

// The first image of an icon or cursor file (1, 4, 8, 24 or 32 bits per pixel with its AND
// mask; PNG images are refused). Cursor files give their hot spot, icons their centre.
// Pixels the format would invert on screen show black. Bad or truncated data throws
// EImageError; nothing is read beyond the data.
TCursorImage ReadCursorFile(TByteSource& Source);
