// Printing the colour layer on one page, as large as the margins allow.
#include "painting/PainterPrintU.h"

#include "painting/PainterU.h"

#include <stdexcept>

namespace {

constexpr int PageMargin = 200; // device pixels on every side

} // namespace

void TPainter::Print(const std::string& ATitle, TPainterPrinter& Printer) const {
    if (FPictureWidth <= 0 || FPictureHeight <= 0)
        throw std::runtime_error("There is no picture to print");
    Printer.SetOrientation(FPictureWidth >= FPictureHeight ? TPrinterOrientation::poLandscape
                                                           : TPrinterOrientation::poPortrait);
    Printer.SetTitle(ATitle);
    Printer.BeginDoc();
    // The try starts after BeginDoc, so Abort is reached only for a job that began; a failing
    // EndDoc also lands there.
    try {
        const int PageW = Printer.PageWidth();
        const int PageH = Printer.PageHeight();
        int W = PageW - 2 * PageMargin;
        int H = PageH - 2 * PageMargin;
        // W and H go in as the box and come back as the fitted size: a 3000 x 2000 page gives a
        // 2600 x 1600 box, where an 800 x 400 picture becomes 2600 x 1300, at Left 200 and Top
        // 350.
        FitSize(FPictureWidth, FPictureHeight, W, H);
        const int Left = (PageW - W) / 2;
        const int Top = (PageH - H) / 2;
        const TRect Area{Left, Top, Left + W, Top + H};
        Printer.StretchDraw(Area, FLayers.Color());
        Printer.FrameRect(Area);
        Printer.EndDoc();
    } catch (...) {
        Printer.Abort();
        throw;
    }
}
