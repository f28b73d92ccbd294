// The canvas below natural size: the fit, the boxes behind each view pixel, the pointer
// mapping, and the kept reduced pixels staying true to the layers through tools and undo.
#include "PaintingTestUtil.h"
#include "painting/PainterU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace {

std::uint32_t Opaque(TColor C) {
    return 0xFF000000 | (GetRValue(C) << 16) | (GetGValue(C) << 8) | GetBValue(C);
}

// The obvious per-pixel reduction: the box's darkest outline pixel, else its average.
std::uint32_t ReferencePixel(const TPainter& P, const TReducedView& Boxes, int X, int Y) {
    const TBitmap& Color = P.ColorLayer();
    const TMonoBitmap& Mask = P.LineMask();
    unsigned N = 0, R = 0, G = 0, B = 0, Darkest = ~0u;
    TColor Dark = 0;
    for (int Sy = Boxes.RowStart(Y); Sy < Boxes.RowStart(Y + 1); ++Sy)
        for (int Sx = Boxes.ColumnStart(X); Sx < Boxes.ColumnStart(X + 1); ++Sx) {
            const TColor C = Color.Pixel(Sx, Sy);
            if (!Mask.Bit(Sx, Sy)) {
                const unsigned Level = 2 * GetRValue(C) + 5 * GetGValue(C) + GetBValue(C);
                if (Level < Darkest) {
                    Darkest = Level;
                    Dark = C;
                }
                continue;
            }
            ++N;
            R += GetRValue(C);
            G += GetGValue(C);
            B += GetBValue(C);
        }
    if (Darkest != ~0u)
        return Opaque(Dark);
    return Opaque(RGB((R + N / 2) / N, (G + N / 2) / N, (B + N / 2) / N));
}

TReducedView BoxesOf(const TPainter& P) {
    TReducedView Boxes;
    Boxes.Reset(P.PictureWidth(), P.PictureHeight(), P.Reduction());
    return Boxes;
}

// A host that keeps what it was shown and repaints only what the canvas asks for; in halves,
// it repaints the left half of each area at once and the right half only before a look, as
// a window partly covered for a while does.
struct TShownCanvas {
    TPainter Painter;
    std::vector<std::uint32_t> Shown;
    bool InHalves = false;
    std::vector<TRect> Later;

    TShownCanvas() {
        Painter.SetAutoSize(true);
        Painter.OnRequestRepaint = [this](const TRect& R) {
            if (!InHalves) {
                Repaint(R);
                return;
            }
            const int Middle = R.Left + R.Width() / 2;
            Repaint(TRect{R.Left, R.Top, Middle, R.Bottom});
            Later.push_back(TRect{Middle, R.Top, R.Right, R.Bottom});
        };
    }
    void RepaintLater() {
        for (const TRect& R : Later)
            Repaint(R);
        Later.clear();
    }
    void Repaint(const TRect& R) {
        const TRect Area = IntersectRect(R, Painter.ClientRect());
        if (Area.IsEmpty())
            return;
        Shown.resize(std::size_t(Painter.Width()) * Painter.Height());
        TPixelView32 View{Shown.data() + std::size_t(Area.Top) * Painter.Width() + Area.Left,
                          Painter.Width(), Area};
        Painter.Paint(View);
    }
    void ExpectTrueToTheLayers(const char* After) const {
        const TReducedView Boxes = BoxesOf(Painter);
        for (int Y = 0; Y < Painter.Height(); ++Y)
            for (int X = 0; X < Painter.Width(); ++X)
                ASSERT_EQ(Shown[std::size_t(Y) * Painter.Width() + X],
                          ReferencePixel(Painter, Boxes, X, Y))
                    << "after " << After << " at " << X << "," << Y;
    }
};

} // namespace

TEST(PainterReduced, FitTakesTheTighterSideAndLeavesFittingPicturesAlone) {
    struct TCase {
        int W, H, BoxW, BoxH;
        TReduction Expected;
    } Cases[] = {
        {600, 400, 628, 432, {1, 1}},         // fits as it is
        {628, 432, 628, 432, {1, 1}},         // exactly
        {1600, 1200, 1170, 576, {576, 1200}}, // height decides
        {1600, 600, 800, 576, {800, 1600}},   // width decides
        {800, 600, 0, 0, {1, 800}},           // no page: one pixel rather than a division by 0
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(FitReduction(C.W, C.H, C.BoxW, C.BoxH), C.Expected) << C.W << "x" << C.H;
        const TReduction R = FitReduction(C.W, C.H, C.BoxW, C.BoxH);
        if (R.Num < R.Den) {
            TReducedView V;
            V.Reset(C.W, C.H, R);
            EXPECT_LE(V.Width(), std::max(C.BoxW, 1));
            EXPECT_LE(V.Height(), std::max(C.BoxH, 1));
        }
    }
}

TEST(PainterReduced, BoxesCoverThePictureOnceAndTheMappingsAgreeWithThem) {
    for (const TReduction R : {TReduction{1, 2}, TReduction{2, 3}, TReduction{576, 1200},
                               TReduction{7, 31}, TReduction{99, 100}}) {
        const int Size = 157;
        TReducedView V;
        V.Reset(Size, 3, R);
        ASSERT_EQ(V.ColumnStart(0), 0);
        ASSERT_EQ(V.ColumnStart(V.Width()), Size);
        for (int X = 0; X < V.Width(); ++X) {
            ASSERT_LT(V.ColumnStart(X), V.ColumnStart(X + 1)) << "an empty box";
            const int Middle = V.ViewToPicture(X, 0).x;
            EXPECT_TRUE(Middle >= V.ColumnStart(X) && Middle < V.ColumnStart(X + 1));
            for (int S = V.ColumnStart(X); S < V.ColumnStart(X + 1); ++S)
                ASSERT_EQ(V.PictureToView(TRect{S, 0, S + 1, 1}), (TRect{X, 0, X + 1, 1}))
                    << R.Num << "/" << R.Den << " picture column " << S;
        }
        // Beyond the view the mapping leaves the picture on the same side.
        EXPECT_LT(V.ViewToPicture(-1, 0).x, 0);
        EXPECT_GE(V.ViewToPicture(V.Width(), 0).x, Size);
    }
}

// Boxes from one pixel (runs of them just below natural size, with the odd two-pixel box
// between, boxes of four pixels each way) to wider than a byte of the mask and larger than the
// averaging's table, over a coloured-in page, each against the pixel-by-pixel reduction.
TEST(PainterReduced, BoxesOfEverySizeShowTheDarkestOutlineOrTheAverage) {
    std::mt19937 Rng(5);
    for (const TReduction R : {TReduction{24, 25}, TReduction{7, 10}, TReduction{1, 2},
                               TReduction{2, 5}, TReduction{2, 7}, TReduction{1, 9},
                               TReduction{3, 37}, TReduction{1, 40}, TReduction{1, 70}}) {
        TShownCanvas C;
        C.Painter.LoadBitmap(RandomLineArt(Rng, 203, 117), true);
        TBitmap Colouring(203, 117);
        for (int Y = 0; Y < Colouring.Height(); ++Y)
            for (int X = 0; X < Colouring.Width(); ++X)
                Colouring.SetPixel(X, Y, RGB(Rng() % 256, Rng() % 256, Rng() % 256));
        C.Painter.LoadBitmap(Colouring, false);
        C.Painter.SetReduction(R);
        C.Repaint(C.Painter.ClientRect());
        ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("a reduction")) << R.Num << "/" << R.Den;
    }
}

TEST(PainterReduced, OneFixturePixelOutlinesStayBlackAndAreasAverage) {
    // Left half red, right half blue, one black line down column 5 and along row 6.
    std::vector<std::string> Rows;
    for (int Y = 0; Y < 12; ++Y) {
        std::string Row;
        for (int X = 0; X < 12; ++X)
            Row += (X == 5 || Y == 6) ? '#' : (X < 5 ? 'r' : 'b');
        Rows.push_back(Row);
    }
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(ImageFromText(Rows), true);
    P.SetReduction(TReduction{1, 3});
    ASSERT_EQ(P.Width(), 4);
    std::vector<std::uint32_t> Pixels(16);
    P.Paint(TPixelView32{Pixels.data(), 4, TRect{0, 0, 4, 4}});
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 4; ++X) {
            const bool Line = X == 1 || Y == 2; // boxes holding column 5 or row 6
            const std::uint32_t Expected =
                Line ? 0xFF000000 : (X == 0 ? Opaque(RGB(255, 0, 0)) : Opaque(RGB(0, 0, 255)));
            EXPECT_EQ(Pixels[std::size_t(Y) * 4 + X], Expected) << X << "," << Y;
        }
}

TEST(PainterReduced, PressesActInTheMiddleOfTheBoxShown) {
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(TBitmap(90, 60), true);
    P.SetReduction(TReduction{1, 3});
    EXPECT_EQ(P.ControlToPicture(0, 0), (TPoint{1, 1}));
    EXPECT_EQ(P.ControlToPicture(29, 19), (TPoint{88, 58}));
    EXPECT_EQ(P.PictureToControl(TRect{3, 3, 6, 7}), (TRect{1, 1, 2, 3}));
    P.SetScale(2); // back to a whole zoom, the rounded division holds again
    EXPECT_FALSE(P.Reduced());
    EXPECT_EQ(P.ControlToPicture(3, 5), (TPoint{2, 3}));
    EXPECT_EQ(P.Width(), 180);
}

// Strokes, fills, marker, eraser, undo and a colouring laid over the picture, each shown by
// repainting only what the canvas asked for: the view must always equal a fresh reduction.
TEST(PainterReduced, TheKeptViewFollowsEveryChangeOfTheLayers) {
    for (const TReduction R : {TReduction{1, 2}, TReduction{2, 5}, TReduction{24, 25}}) {
        SCOPED_TRACE(std::to_string(R.Num) + "/" + std::to_string(R.Den));
        std::mt19937 Rng(11);
        TShownCanvas C;
        C.Painter.LoadBitmap(RandomLineArt(Rng, 97, 61), true);
        C.Painter.SetReduction(R);
        C.Repaint(C.Painter.ClientRect());
        C.ExpectTrueToTheLayers("install");
        const TPaintMode Modes[] = {pmFill, pmBrush, pmMBrush, pmMarker, pmEraser};
        for (int Round = 0; Round < 40; ++Round) {
            C.Painter.SetPaintMode(Modes[Rng() % 5]);
            C.Painter.SetPaintColor(RGB(Rng() % 256, Rng() % 256, Rng() % 256));
            C.Painter.SetBrushSize(1 + int(Rng() % 9));
            const int X = int(Rng() % unsigned(C.Painter.Width()));
            const int Y = int(Rng() % unsigned(C.Painter.Height()));
            C.Painter.MouseDown(TMouseButton::Left, {}, X, Y);
            for (int Move = 0; Move < 3; ++Move)
                C.Painter.MouseMove({}, int(Rng() % 50) - 5, int(Rng() % 30) - 5);
            C.Painter.MouseUp(TMouseButton::Left, {}, 0, 0);
            ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("a tool"));
            if (Round % 7 == 3) {
                C.Painter.Undo();
                ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("undo"));
            }
        }
        // A kept colouring is copied over the colour layer without a repaint of its own; the
        // owner's next repaint shows it.
        TBitmap Colouring(97, 61);
        Colouring.Fill(RGB(0, 200, 0));
        C.Painter.LoadBitmap(Colouring, false);
        C.Repaint(C.Painter.ClientRect());
        C.ExpectTrueToTheLayers("a kept colouring");
    }
}

// Long strokes shown after every move, on line art whose outline is partly dark grey (which
// a stroke blackens wherever its box passes): only the rows a segment changed are reduced
// again, so the ink, the mix, the brush and the layers changing under a stroke must each be
// seen, also when the host shows a part of what changed now and the rest later. The view
// must always equal a fresh reduction.
TEST(PainterReduced, EveryMoveOfAStrokeIsShownTrue) {
    const TMagicPaint Magic[] = {TMagicPaint::None, TMagicPaint::None, TMagicPaint::Rainbow};
    const TPaintMixMode Mixes[] = {mmOver, mmDarken, mmLighten};
    const TPaintMode Modes[] = {pmBrush, pmMBrush, pmMarker, pmEraser};
    for (const TReduction R : {TReduction{1, 2}, TReduction{2, 5}, TReduction{24, 25}}) {
        SCOPED_TRACE(std::to_string(R.Num) + "/" + std::to_string(R.Den));
        std::mt19937 Rng(23);
        TBitmap Art = RandomLineArt(Rng, 97, 61);
        for (int I = 0; I < 4; ++I)
            DrawLine(Art, {int(Rng() % 97), int(Rng() % 61)}, {int(Rng() % 97), int(Rng() % 61)}, 1,
                     RGB(60, 60, 60), mmOver);
        TShownCanvas C;
        C.Painter.LoadBitmap(Art, true);
        C.Painter.SetReduction(R);
        C.Repaint(C.Painter.ClientRect());
        for (int Round = 0; Round < 24; ++Round) {
            C.InHalves = Round / 4 % 2 == 1;
            C.Painter.SetPaintMode(Modes[Round % 4]);
            C.Painter.SetMixMode(Mixes[Round % 3]);
            C.Painter.SetMagicPaint(Magic[Round % 3]);
            C.Painter.SetPaintColor(RGB(Rng() % 256, Rng() % 256, Rng() % 256));
            C.Painter.SetBrushSize(1 + int(Rng() % 9));
            C.Painter.MouseDown(TMouseButton::Left, {}, int(Rng() % unsigned(C.Painter.Width())),
                                int(Rng() % unsigned(C.Painter.Height())));
            for (int Move = 0; Move < 12; ++Move) {
                if (Move == 4)
                    C.Painter.SetPaintColor(RGB(Rng() % 256, Rng() % 256, Rng() % 256));
                if (Move == 6)
                    C.Painter.SetBrushSize(1 + int(Rng() % 9));
                if (Move == 8 && Round % 2 == 1)
                    C.Painter.Undo(); // the stroke so far is gone; the rest paints again
                const int X = int(Rng() % unsigned(C.Painter.Width() + 10)) - 5;
                const int Y = int(Rng() % 7) - 3;
                C.Painter.MouseMove({}, std::clamp(X, -5, C.Painter.Width() + 5),
                                    C.Painter.Height() / 2 + Y * (Move % 4));
                if (C.InHalves && Move % 3 != 2)
                    continue; // the right halves wait a few moves
                C.RepaintLater();
                ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("a move"));
            }
            C.Painter.MouseUp(TMouseButton::Left, {}, 0, 0);
        }
    }
}

// On a screen of two device pixels per control pixel a reduced picture is reduced again for
// the device pixels, and follows a stroke like the control's own view.
TEST(PainterReduced, DevicePixelsAreAReductionOfTheirOwn) {
    std::mt19937 Rng(5);
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(RandomLineArt(Rng, 90, 60), true);
    const TRect Device{0, 0, 2 * 18, 2 * 12};
    auto DeviceView = [&] {
        std::vector<std::uint32_t> Pixels(std::size_t(Device.Width()) * Device.Height());
        EXPECT_TRUE(P.PaintDevicePixels(TPixelView32{Pixels.data(), Device.Width(), Device}, 2));
        return Pixels;
    };
    auto ExpectReference = [&](const std::vector<std::uint32_t>& Pixels) {
        TReducedView Boxes;
        Boxes.Reset(90, 60, TReduction{2, 5});
        for (int Y = 0; Y < Device.Height(); ++Y)
            for (int X = 0; X < Device.Width(); ++X)
                ASSERT_EQ(Pixels[std::size_t(Y) * Device.Width() + X],
                          ReferencePixel(P, Boxes, X, Y))
                    << X << "," << Y;
    };
    P.SetReduction(TReduction{1, 5});
    ASSERT_NO_FATAL_FAILURE(ExpectReference(DeviceView()));
    P.SetPaintMode(pmBrush);
    P.SetPaintColor(RGB(0, 0, 255));
    P.MouseDown(TMouseButton::Left, {}, 4, 4);
    P.MouseMove({}, 14, 8);
    P.MouseUp(TMouseButton::Left, {}, 14, 8);
    ASSERT_NO_FATAL_FAILURE(ExpectReference(DeviceView()));
    // At natural size or above there is nothing finer to show: the host enlarges.
    P.SetScale(1);
    std::vector<std::uint32_t> Pixels(4);
    EXPECT_FALSE(P.PaintDevicePixels(TPixelView32{Pixels.data(), 2, TRect{0, 0, 2, 2}}, 2));
}

// Fills shown by repainting only what the canvas asked for: a band of rows wholly inside a
// fill's area is written to the host as it is worked out. In every mix mode, with magic
// paint, over areas reaching the picture's edges, undone and redone, and with the host
// showing half of each area now and the rest later: the view must always equal a fresh
// reduction.
TEST(PainterReduced, EveryFillIsShownTrue) {
    struct TCase {
        const char* Name;
        TPaintMixMode Mix;
        TMagicPaint Magic;
        bool ToTheEdges; // one line across a blank page: every fill touches three edges
        bool InHalves;
    } Cases[] = {
        {"over", mmOver, TMagicPaint::None, false, false},
        {"darken", mmDarken, TMagicPaint::None, false, false},
        {"lighten", mmLighten, TMagicPaint::None, false, false},
        {"magic paint", mmOver, TMagicPaint::Rainbow, false, false},
        {"to the edges", mmOver, TMagicPaint::None, true, false},
        {"in halves", mmDarken, TMagicPaint::None, false, true},
        {"magic paint to the edges in halves", mmLighten, TMagicPaint::Gradient, true, true},
    };
    for (const TReduction R :
         {TReduction{24, 25}, TReduction{7, 10}, TReduction{1, 2}, TReduction{2, 5}}) {
        for (const TCase& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + " at " + std::to_string(R.Num) + "/" +
                         std::to_string(R.Den));
            std::mt19937 Rng(31);
            TBitmap Art(131, 83);
            Art.Fill(clWhite);
            if (Case.ToTheEdges)
                DrawLine(Art, {0, 40}, {130, 47}, 1, clBlack, mmOver);
            else
                Art = RandomLineArt(Rng, 131, 83);
            TShownCanvas C;
            C.Painter.LoadBitmap(Art, true);
            C.Painter.SetReduction(R);
            C.Repaint(C.Painter.ClientRect());
            C.InHalves = Case.InHalves;
            C.Painter.SetPaintMode(pmFill);
            C.Painter.SetMixMode(Case.Mix);
            C.Painter.SetMagicPaint(Case.Magic);
            for (int Round = 0; Round < 8; ++Round) {
                C.Painter.SetPaintColor(RGB(Rng() % 256, Rng() % 256, Rng() % 256));
                C.Painter.FillAt({int(Rng() % 131), int(Rng() % 83)});
                C.RepaintLater();
                ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("a fill"));
                if (Round % 3 != 2)
                    continue;
                C.Painter.Undo();
                C.RepaintLater();
                ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("undo"));
                C.Painter.Redo();
                C.RepaintLater();
                ASSERT_NO_FATAL_FAILURE(C.ExpectTrueToTheLayers("redo"));
            }
        }
    }
}
