// Printing: orientation, the fitted and centred rectangle, the frame, and a failed job.
#include "painting/PainterU.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A printer that records the calls it gets on a page of a given size.
class TRecordingPrinter : public TPainterPrinter {
public:
    // The page size is fixed at construction, so each test picks the paper its expected rectangle
    // is worked out for.
    TRecordingPrinter(int W, int H) : FW(W), FH(H) {}

    void SetOrientation(TPrinterOrientation O) override { Orientation = O; }
    void SetTitle(const std::string& T) override { Title = T; }
    void BeginDoc() override { Calls += "begin "; }
    int PageWidth() const override { return FW; }
    int PageHeight() const override { return FH; }
    void StretchDraw(const TRect& Dest, const TBitmap& Image) override {
        // Throwing before the call is logged keeps "stretch" out of Calls, so a failed page reads
        // "begin abort".
        if (FailDrawing)
            throw std::runtime_error("paper jam");
        Calls += "stretch ";
        Stretched = Dest;
        // The width shows that the picture is handed over at its natural size and that the printer
        // does the enlarging.
        ImageWidth = Image.Width();
    }
    void FrameRect(const TRect& R) override {
        Calls += "frame ";
        Framed = R;
    }
    void EndDoc() override { Calls += "end"; }
    void Abort() override { Calls += "abort"; }

    TPrinterOrientation Orientation = TPrinterOrientation::poPortrait;
    std::string Title, Calls;
    TRect Stretched, Framed;
    int ImageWidth = 0;
    bool FailDrawing = false;

private:
    int FW, FH;
};

TPainter PainterOf(int W, int H) {
    TPainter P;
    TBitmap Picture(W, H);
    Picture.Fill(clWhite);
    P.LoadBitmap(Picture, true);
    return P;
}

} // namespace

TEST(PainterPrint, FitsTheLayerIntoTheMarginsCentredAndFramed) {
    // The areas leave a margin of 200 on each side. For 300 x 200 on 6600 x 4800 that leaves 6200
    // x 4400; the width decides, the height becomes 6200 * 200 / 300 = 4133, and half of the spare
    // 267 puts the top at 200 + 133 = 333. The square picture expects landscape.
    const struct {
        int W, H, PageW, PageH;
        TPrinterOrientation Orientation;
        TRect Area;
    } Cases[] = {
        {300, 200, 6600, 4800, TPrinterOrientation::poLandscape, {200, 333, 6400, 4466}},
        {200, 300, 4800, 6600, TPrinterOrientation::poPortrait, {333, 200, 4466, 6400}},
        {10, 10, 1400, 1000, TPrinterOrientation::poLandscape, {400, 200, 1000, 800}},
    };
    for (const auto& C : Cases) {
        const TPainter P = PainterOf(C.W, C.H);
        TRecordingPrinter Printer(C.PageW, C.PageH);
        P.Print("Tintwick", Printer);
        EXPECT_EQ(Printer.Orientation, C.Orientation);
        EXPECT_EQ(Printer.Title, "Tintwick");
        EXPECT_EQ(Printer.Calls, "begin stretch frame end");
        EXPECT_EQ(Printer.Stretched, C.Area) << C.W << "x" << C.H;
        EXPECT_EQ(Printer.Framed, C.Area);
        EXPECT_EQ(Printer.ImageWidth, C.W);
    }
}

TEST(PainterPrint, AFailedPageAbandonsTheJobAndNoPictureIsAnError) {
    const TPainter P = PainterOf(30, 20);
    TRecordingPrinter Printer(6600, 4800);
    Printer.FailDrawing = true;
    // The printer's own exception must reach the caller, after the job has been aborted.
    EXPECT_THROW(P.Print("x", Printer), std::runtime_error);
    EXPECT_EQ(Printer.Calls, "begin abort");

    TRecordingPrinter Unused(6600, 4800);
    EXPECT_THROW(TPainter().Print("x", Unused), std::runtime_error);
    // With no picture loaded, Print must throw before it begins a document, so there is nothing to
    // abort.
    EXPECT_EQ(Unused.Calls, "");
}
