// The canvas enlarged between whole steps: the fit both ways, the zoom steps, the pointer
// mapping, outlines that keep their darkness along their length, and repaints of part of the
// view that match the whole.
#include "PaintingTestUtil.h"
#include "painting/PainterU.h"
#include "painting/ZoomStepsU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The canvas's pixels for the view rectangle Area, through Paint.
std::vector<std::uint32_t> Render(TPainter& P, const TRect& Area) {
    std::vector<std::uint32_t> Out(std::size_t(Area.Width()) * Area.Height());
    P.Paint(TPixelView32{Out.data(), Area.Width(), Area});
    return Out;
}

// How dark a view pixel is, 0 (white) to 255 (black), by its green.
int Darkness(std::uint32_t Pixel) {
    return 255 - int((Pixel >> 8) & 0xFF);
}

TPainter Canvas(const TBitmap& Picture, TViewRatio R) {
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(Picture, true);
    P.SetViewRatio(R);
    return P;
}

// A W x H page with a black line Thickness pixels wide, straight down the middle or, Slanted,
// one column to the right every Run rows.
TBitmap LinePicture(int W, int H, int Thickness, int Run) {
    TBitmap Image(W, H);
    Image.Fill(clWhite);
    for (int Y = 0; Y < H; ++Y) {
        const int Left = W / 4 + (Run > 0 ? Y / Run : 0);
        for (int X = Left; X < Left + Thickness; ++X)
            Image.SetPixel(X, Y, clBlack);
    }
    return Image;
}

// The darkest pixel a view row must have across a line: black for two picture pixels or more
// upright and three slanted; three quarters black for two slanted (where the steps meet); half
// black for one.
int LeastDarkest(int Thickness, int Run) {
    if (Thickness >= 3 || (Thickness == 2 && Run == 0))
        return 255;
    return Thickness == 2 ? 191 : 127;
}

} // namespace

TEST(PainterEnlarged, FitIsTheLargestScaleThatShowsThePictureWholeBothWays) {
    struct TCase {
        int W, H, BoxW, BoxH;
        TViewRatio Expected;
    } Cases[] = {
        {800, 600, 1680, 846, {141, 100}}, // height decides, above 1
        {1600, 1200, 1170, 576, {12, 25}}, // height decides, below 1
        {1600, 600, 800, 576, {1, 2}},     // width decides
        {40, 30, 200, 150, {5, 1}},        // a whole step
        {628, 432, 628, 432, {1, 1}},      // exactly
        {800, 600, 0, 0, {1, 800}},        // no page: one pixel rather than a division by 0
        {0, 0, 800, 600, {1, 1}},          // no picture
    };
    for (const TCase& C : Cases) {
        const TViewRatio R = FitRatio(C.W, C.H, C.BoxW, C.BoxH);
        EXPECT_EQ(R, C.Expected) << C.W << "x" << C.H << " in " << C.BoxW << "x" << C.BoxH;
        if (C.W <= 0 || C.BoxW <= 0)
            continue;
        // Whole, and filling the page in the side that decides.
        TPainter P = Canvas(LinePicture(C.W, C.H, 1, 0), R);
        EXPECT_LE(P.ScaledWidth(), C.BoxW);
        EXPECT_LE(P.ScaledHeight(), C.BoxH);
        EXPECT_TRUE(P.ScaledWidth() == C.BoxW || P.ScaledHeight() == C.BoxH);
    }
}

TEST(PainterEnlarged, ZoomGoesFromTheFitToTheNextStepAndBack) {
    struct TCase {
        TViewRatio Fit;
        std::vector<TViewRatio> In; // the views zooming in from the fit, up to 8
    } Cases[] = {
        {{141, 100}, {{2, 1}, {4, 1}, {8, 1}}},
        {{12, 25}, {{1, 1}, {2, 1}, {4, 1}, {8, 1}}},
        {{2, 1}, {{4, 1}, {8, 1}}}, // a fit on a step goes on from it
        {{1, 1}, {{2, 1}, {4, 1}, {8, 1}}},
        {{10, 1}, {}}, // beyond the last step: nowhere to go
    };
    for (const TCase& C : Cases) {
        TViewRatio View = C.Fit;
        for (const TViewRatio Expected : C.In) {
            View = ZoomInStep(View, 8);
            EXPECT_EQ(View, Expected) << "in from " << C.Fit.Num << "/" << C.Fit.Den;
        }
        EXPECT_EQ(ZoomInStep(View, 8), View); // at the top
        for (std::size_t I = C.In.size(); I-- > 1;) {
            View = ZoomOutStep(View, C.Fit);
            EXPECT_EQ(View, C.In[I - 1]) << "out to " << C.In[I - 1].Num;
        }
        EXPECT_EQ(ZoomOutStep(View, C.Fit), C.Fit);
        EXPECT_EQ(ZoomOutStep(C.Fit, C.Fit), C.Fit); // nothing below the fit
    }
}

TEST(PainterEnlarged, PointerMappingAndRepaintAreasAgreeWithWhatIsShown) {
    for (const TViewRatio R : {TViewRatio{3, 2}, TViewRatio{141, 100}, TViewRatio{7, 3}}) {
        TPainter P = Canvas(LinePicture(57, 31, 1, 0), R);
        ASSERT_TRUE(P.Enlarged());
        EXPECT_EQ(P.ScaledWidth(), int(std::ceil(57.0 * R.Num / R.Den)));
        for (int X = 0; X < P.ScaledWidth(); ++X) {
            const TPoint Under = P.ControlToPicture(X, 0);
            // The last view pixel, half past the edge, shows the edge pixel.
            EXPECT_EQ(Under.x, std::min(int((X + 0.5) * R.Den / R.Num), 56)) << X;
            // The view pixel shows the picture pixel it maps to.
            const TRect Shows = P.PictureToControl(TRect{Under.x, 0, Under.x + 1, 1});
            EXPECT_TRUE(X >= Shows.Left && X < Shows.Right) << R.Num << "/" << R.Den << " " << X;
        }
        EXPECT_LT(P.ControlToPicture(-1, -1).x, 0);
        EXPECT_GE(P.ControlToPicture(P.ScaledWidth(), 0).x, 57);
        // The whole picture maps to the whole view.
        EXPECT_EQ(P.PictureToControl(TRect{0, 0, 57, 31}),
                  (TRect{0, 0, P.ScaledWidth(), P.ScaledHeight()}));
    }
}

// A line of one to three picture pixels, upright or slanted: every row of the view crosses it
// with the same ink give or take rounding, and with a dark pixel (LeastDarkest).
TEST(PainterEnlarged, OutlinesKeepTheirDarknessAlongTheirLength) {
    for (const TViewRatio R : {TViewRatio{3, 2}, TViewRatio{4, 3}, TViewRatio{141, 100},
                               TViewRatio{17, 10}, TViewRatio{5, 2}}) {
        for (const int Thickness : {1, 2, 3})
            for (const int Run : {0, 1, 3}) {
                TPainter P = Canvas(LinePicture(80, 40, Thickness, Run), R);
                const TRect All{0, 0, P.ScaledWidth(), P.ScaledHeight()};
                const std::vector<std::uint32_t> Shown = Render(P, All);
                int Least = INT32_MAX, Most = 0;
                for (int Y = 0; Y < All.Bottom; ++Y) {
                    int Total = 0, Darkest = 0;
                    for (int X = 0; X < All.Right; ++X) {
                        const int D = Darkness(Shown[std::size_t(Y) * All.Right + X]);
                        Total += D;
                        Darkest = std::max(Darkest, D);
                    }
                    Least = std::min(Least, Total);
                    Most = std::max(Most, Total);
                    EXPECT_GE(Darkest, LeastDarkest(Thickness, Run))
                        << R.Num << "/" << R.Den << " thickness " << Thickness << " row " << Y;
                }
                // The same ink across every row, give or take the rounding of each pixel.
                const int Slack = 2 * (Thickness + 2);
                EXPECT_LE(Most - Least, Slack)
                    << R.Num << "/" << R.Den << " thickness " << Thickness << " run " << Run;
            }
    }
}

// Inside an area of one colour the view shows that colour; where two colours meet on paper
// it shows their blend by area, and nothing else appears.
TEST(PainterEnlarged, ColourEdgesBlendOnlyTheirTwoColours) {
    const TBitmap Picture = ImageFromText({
        "rrrrrrbbbbbb",
        "rrrrrrbbbbbb",
        "rrrrrrbbbbbb",
    });
    TPainter P = Canvas(Picture, TViewRatio{7, 4});
    const TRect All{0, 0, P.ScaledWidth(), P.ScaledHeight()};
    const std::vector<std::uint32_t> Shown = Render(P, All);
    for (int Y = 0; Y < All.Bottom; ++Y)
        for (int X = 0; X < All.Right; ++X) {
            const std::uint32_t Pixel = Shown[std::size_t(Y) * All.Right + X];
            const int Red = int((Pixel >> 16) & 0xFF), Blue = int(Pixel & 0xFF);
            EXPECT_EQ(int((Pixel >> 8) & 0xFF), 0);
            EXPECT_NEAR(Red + Blue, 255, 1) << X;
            if (X < 10) {
                EXPECT_EQ(Red, 255) << X; // the red ends half way across view pixel 10
            } else if (X > 10) {
                EXPECT_EQ(Blue, 255) << X;
            } else {
                EXPECT_NEAR(Red, 128, 1);
            }
        }
}

// Part of the view painted on its own equals the same part of the whole, after tools changed
// the layers, and the canvas asks to repaint every view pixel that changed.
TEST(PainterEnlarged, PartialRepaintsMatchTheWholeView) {
    std::mt19937 Rng(11);
    TPainter P = Canvas(RandomLineArt(Rng, 90, 70), TViewRatio{13, 7});
    std::vector<std::uint32_t> Before = Render(P, TRect{0, 0, P.ScaledWidth(), P.ScaledHeight()});
    TRect Asked;
    P.OnRequestRepaint = [&](const TRect& R) { Asked = Asked.IsEmpty() ? R : UnionRect(Asked, R); };
    P.SetPaintMode(pmBrush);
    P.SetBrushSize(4);
    P.SetPaintColor(RGB(200, 30, 60));
    const TPoint From = P.ControlToPicture(40, 40), To = P.ControlToPicture(90, 60);
    P.BeginStroke(From);
    P.StrokeTo(To);
    P.EndStroke();
    const TRect All{0, 0, P.ScaledWidth(), P.ScaledHeight()};
    const std::vector<std::uint32_t> After = Render(P, All);
    bool Changed = false;
    for (int Y = 0; Y < All.Bottom; ++Y)
        for (int X = 0; X < All.Right; ++X)
            if (After[std::size_t(Y) * All.Right + X] != Before[std::size_t(Y) * All.Right + X]) {
                Changed = true;
                ASSERT_TRUE(Asked.Contains({X, Y})) << "not repainted at " << X << "," << Y;
            }
    EXPECT_TRUE(Changed);
    const TRect Part{7, 13, 61, 77};
    const std::vector<std::uint32_t> Piece = Render(P, Part);
    for (int Y = Part.Top; Y < Part.Bottom; ++Y)
        for (int X = Part.Left; X < Part.Right; ++X)
            ASSERT_EQ(Piece[std::size_t(Y - Part.Top) * Part.Width() + X - Part.Left],
                      After[std::size_t(Y) * All.Right + X])
                << X << "," << Y;
}

// On a screen of two device pixels per view pixel the view is enlarged once for the device
// pixels: what it shows there is the canvas at twice the scale.
TEST(PainterEnlarged, DevicePixelsShowTheCanvasAtTheirOwnScale) {
    std::mt19937 Rng(3);
    const TBitmap Picture = RandomLineArt(Rng, 60, 40);
    for (const TViewRatio R : {TViewRatio{3, 4}, TViewRatio{7, 5}, TViewRatio{5, 2}}) {
        TPainter P = Canvas(Picture, R);
        TPainter Twice = Canvas(Picture, TViewRatio{R.Num * 2, R.Den});
        const TRect Device{0, 0, P.Width() * 2, P.Height() * 2};
        std::vector<std::uint32_t> Out(std::size_t(Device.Width()) * Device.Height());
        ASSERT_TRUE(P.PaintDevicePixels(TPixelView32{Out.data(), Device.Width(), Device}, 2));
        const std::vector<std::uint32_t> Expected = Render(Twice, Device);
        EXPECT_EQ(Out, Expected) << R.Num << "/" << R.Den;
    }
    TPainter Whole = Canvas(Picture, TViewRatio{2, 1}); // the screen's own doubling is exact
    std::vector<std::uint32_t> Out(4 * 4);
    EXPECT_FALSE(Whole.PaintDevicePixels(TPixelView32{Out.data(), 4, TRect{0, 0, 4, 4}}, 2));
}

// The repaint eight pixels at a time equals the plain one pixel at a time, to the bit: on
// noise (every channel blends) and on line art (areas of one colour), at odd sizes, on parts
// that start anywhere, reach the last column or row or pass the view's edge, and repainted
// again with other parts in between.
TEST(PainterEnlarged, WideRepaintMatchesThePlainOne) {
    struct TCase {
        int W, H;
        TViewRatio R;
    } Cases[] = {
        {1, 1, {3, 2}},  {2, 3, {7, 3}},       {5, 4, {141, 100}},    {7, 5, {13, 7}},
        {13, 9, {5, 4}}, {37, 11, {101, 100}}, {61, 17, {17, 10}},    {33, 20, {8, 3}},
        {64, 8, {2, 1}}, {23, 7, {16, 1}},     {90, 6, {1692, 1200}},
    };
    std::mt19937 Rng(5);
    for (const TCase& C : Cases)
        for (const bool Noise : {true, false}) {
            TBitmap Picture = RandomLineArt(Rng, C.W, C.H);
            if (Noise)
                for (int Y = 0; Y < C.H; ++Y)
                    for (int I = 0; I < 3 * C.W; ++I)
                        Picture.Row(Y)[I] = std::uint8_t(Rng());
            TEnlargedView View;
            View.Reset(C.W, C.H, C.R);
            const int VW = View.Width(), VH = View.Height();
            std::vector<TRect> Parts = {{0, 0, VW, VH},           {VW - 1, 0, VW, VH},
                                        {0, VH - 1, VW, VH},      {1, 1, VW + 5, VH + 3},
                                        {VW / 3, VH / 2, VW, VH}, {0, 0, VW, VH}};
            for (int I = 0; I < 6; ++I) {
                const int L = int(Rng() % unsigned(VW)), T = int(Rng() % unsigned(VH));
                Parts.push_back(TRect{L, T, L + 1 + int(Rng() % unsigned(VW - L)),
                                      T + 1 + int(Rng() % unsigned(VH - T))});
            }
            for (const TRect& Part : Parts) {
                auto Paint = [&](bool Plain) {
                    std::vector<std::uint32_t> Out(std::size_t(Part.Width()) * Part.Height(), 7);
                    const TPixelView32 Into{Out.data(), Part.Width(), Part};
                    if (Plain)
                        View.RenderPlain(Part, Picture, Into);
                    else
                        View.Render(Part, Picture, Into);
                    return Out;
                };
                const std::vector<std::uint32_t> Wide = Paint(false);
                ASSERT_EQ(Wide, Paint(true))
                    << C.W << "x" << C.H << " at " << C.R.Num << "/" << C.R.Den
                    << (Noise ? " noise" : " line art") << ", part " << Part.Left << "," << Part.Top
                    << " to " << Part.Right << "," << Part.Bottom;
            }
        }
}
