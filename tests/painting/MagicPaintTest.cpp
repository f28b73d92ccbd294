// The magic paints: their spans against the per-pixel reference under every mix mode, and
// through the canvas: pure functions of the press, inside the area, along the stroke.
#include "PainterCanvas.h"
#include "painting/MagicPaintU.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// A picture of many colours, so that darkening and lightening show what they keep.
TBitmap MottledPicture(int W, int H) {
    TBitmap Picture(W, H);
    std::mt19937 Random(7);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            Picture.SetPixel(X, Y, TColor(Random() & 0xFFFFFF) | 0x010101);
    return Picture;
}

// An open page of W x H inside a one-pixel black frame.
std::vector<std::string> FramedPage(int W, int H) {
    std::vector<std::string> Rows(std::size_t(H + 2), "#" + std::string(std::size_t(W), '.') + "#");
    Rows.front() = Rows.back() = std::string(std::size_t(W + 2), '#');
    return Rows;
}

TBitmap StrokeOn(TMagicPaint Paint, TPaintMode Mode, std::initializer_list<TPoint> Points) {
    TCanvas C(FramedPage(200, 60));
    C.Painter.SetPaintMode(Mode);
    C.Painter.SetBrushSize(9);
    C.Painter.SetMagicPaint(Paint);
    C.Stroke(Points);
    return C.Painter.ColorLayer();
}

} // namespace

// The fast spans and the per-pixel colour agree for every paint, shape and mix mode; and
// no paint covers or lightens a pixel to the outline's black, even from the darkest paint.
TEST(MagicPaint, SpansGiveThePerPixelColourUnderEveryMixMode) {
    const TBitmap Start = MottledPicture(70, 40);
    TSpans Spans;
    AddEllipseSpans(Spans, TRect{3, 2, 66, 38}, TRect{0, 0, 70, 40});
    for (const TMagicPaintTraits& Row : MagicPaintTable)
        for (const TPaintMixMode Mode : {mmOver, mmDarken, mmLighten})
            for (const TColor Color : {RGB(200, 40, 90), TColor(1)})
                for (const bool Fill : {true, false}) {
                    SCOPED_TRACE(std::string(Row.Name) + " mode " + std::to_string(Mode) +
                                 (Fill ? " fill" : " stroke"));
                    TMagicInk Ink = Fill ? TMagicInk::ForFill(Row.Paint, Color, RGB(20, 90, 250),
                                                              Mode, SpansBounds(Spans), {30, 20})
                                         : TMagicInk::ForStroke(Row.Paint, Color, RGB(20, 90, 250),
                                                                Mode, {5, 20});
                    if (!Fill)
                        Ink.BeginSegment({5, 20}, {64, 25});
                    TBitmap Painted = Start;
                    Ink.PaintSpans(Painted, Spans, nullptr);
                    int Kept = 0;
                    for (const TSpan& S : Spans)
                        for (int X = S.Left; X < S.Right; ++X) {
                            const TColor C = Ink.ColorAt(X, S.Y);
                            const TColor Old = Start.Pixel(X, S.Y);
                            Kept += C == clNone;
                            ASSERT_EQ(Painted.Pixel(X, S.Y),
                                      C == clNone ? Old : MixPixel(Old, C, Mode))
                                << X << "," << S.Y;
                            if (Mode != mmDarken && C != clNone) {
                                ASSERT_NE(C, clBlack);
                            }
                        }
                    // The patterns and the crayon leave gaps; the others cover every pixel.
                    const bool Gaps = Row.Paint != TMagicPaint::Rainbow &&
                                      Row.Paint != TMagicPaint::Gradient &&
                                      Row.Paint != TMagicPaint::Glitter;
                    EXPECT_EQ(Kept > 0, Gaps);
                }
}

// The same strokes give the same pixels on another canvas, and undo and redo bring them
// back exactly; glitter sparkles differently from another start point.
TEST(MagicPaint, AStrokeIsAPureFunctionOfItsPoints) {
    for (const TMagicPaintTraits& Row : MagicPaintTable) {
        SCOPED_TRACE(Row.Name);
        const auto Points = {TPoint{10, 30}, TPoint{40, 20}, TPoint{90, 45}, TPoint{150, 30}};
        const TBitmap Once = StrokeOn(Row.Paint, pmBrush, Points);
        EXPECT_EQ(StrokeOn(Row.Paint, pmBrush, Points), Once);

        TCanvas C(FramedPage(200, 60));
        C.Painter.SetPaintMode(pmBrush);
        C.Painter.SetBrushSize(9);
        C.Painter.SetMagicPaint(Row.Paint);
        C.Stroke(Points);
        C.Painter.Undo();
        EXPECT_NE(C.Painter.ColorLayer(), Once);
        C.Painter.Redo();
        EXPECT_EQ(C.Painter.ColorLayer(), Once);
    }
    EXPECT_NE(StrokeOn(TMagicPaint::Glitter, pmBrush, {{10, 30}, {150, 30}}),
              StrokeOn(TMagicPaint::Glitter, pmBrush, {{11, 30}, {150, 30}}));
}

// The rainbow's hue runs along the stroke, continuing across the segments, and not across it.
TEST(MagicPaint, TheRainbowChangesAlongTheStrokeAndNotAcrossIt) {
    const TBitmap Layer =
        StrokeOn(TMagicPaint::Rainbow, pmBrush, {{10, 30}, {60, 30}, {110, 30}, {170, 30}});
    std::set<TColor> Along;
    for (int X = 10; X <= 170; X += 20) {
        Along.insert(Layer.Pixel(X, 30));
        EXPECT_EQ(Layer.Pixel(X, 27), Layer.Pixel(X, 33)) << X;
    }
    EXPECT_EQ(Along.size(), 9u);
    // Continuous where one segment meets the next: neighbours differ by one stop at most.
    const TColor Before = Layer.Pixel(59, 30), After = Layer.Pixel(61, 30);
    EXPECT_LE(std::abs(GetRValue(Before) - GetRValue(After)) +
                  std::abs(GetGValue(Before) - GetGValue(After)) +
                  std::abs(GetBValue(Before) - GetBValue(After)),
              40);
}

TEST(MagicPaint, AFillStaysInsideItsAreaAndRunsAcrossIt) {
    const std::vector<std::string> Wide = {
        "##################################", "#................#...............#",
        "#................#...............#", "#................#...............#",
        "#................#...............#", "#................#...............#",
        "#................#...............#", "#................#...............#",
        "#................#...............#", "##################################",
    };
    for (const TMagicPaintTraits& Row : MagicPaintTable) {
        SCOPED_TRACE(Row.Name);
        TCanvas C(Wide);
        C.Painter.SetMagicPaint(Row.Paint);
        C.Painter.SetMagicEndColor(Blue);
        const TBitmap Before = C.Painter.ColorLayer();
        ASSERT_TRUE(C.Painter.FillAt({3, 3}));
        std::set<TColor> Inside;
        for (int Y = 0; Y < 10; ++Y)
            for (int X = 0; X < 34; ++X) {
                const bool InArea = X >= 1 && X <= 16 && Y >= 1 && Y <= 8;
                if (InArea)
                    Inside.insert(C.Painter.ColorAt({X, Y}));
                else
                    EXPECT_EQ(C.Painter.ColorAt({X, Y}), Before.Pixel(X, Y)) << X << "," << Y;
            }
        EXPECT_GE(Inside.size(), 2u); // a paint with a look of its own, not one flat colour
    }
    // The gradient runs from the paint colour at the top to the far colour at the bottom.
    TCanvas C(Wide);
    C.Painter.SetMagicPaint(TMagicPaint::Gradient);
    C.Painter.SetMagicEndColor(Blue);
    C.Painter.FillAt({20, 4});
    EXPECT_EQ(C.Painter.ColorAt({20, 1}), Red);
    EXPECT_EQ(C.Painter.ColorAt({25, 8}), Blue);
    EXPECT_EQ(C.Painter.ColorAt({3, 3}), clWhite); // the other area
}

// The masked brush keeps a magic paint inside the area where the stroke began.
TEST(MagicPaint, TheMaskedBrushKeepsItInsideItsArea) {
    TCanvas C;
    C.Painter.SetPaintMode(pmMBrush);
    C.Painter.SetBrushSize(5);
    C.Painter.SetMagicPaint(TMagicPaint::Rainbow);
    C.Stroke({{2, 2}, {8, 3}});
    for (int Y = 1; Y < 5; ++Y)
        for (int X = 6; X < 10; ++X)
            EXPECT_EQ(C.Painter.ColorAt({X, Y}), clWhite) << X << "," << Y;
    EXPECT_NE(C.Painter.ColorAt({2, 2}), clWhite);
    EXPECT_EQ(C.Painter.ColorAt({5, 2}), clBlack);
}

// A magic stroke covers exactly the pixels the plain brush covers along the same path.
TEST(MagicPaint, AStrokeHasThePlainBrushsFootprint) {
    const auto Path = {TPoint{10, 30}, TPoint{14, 31},  TPoint{60, 8},
                       TPoint{61, 50}, TPoint{140, 52}, TPoint{190, 2}};
    const TBitmap Plain = StrokeOn(TMagicPaint::None, pmBrush, Path);
    const TBitmap Magic = StrokeOn(TMagicPaint::Rainbow, pmBrush, Path); // never white
    for (int Y = 0; Y < Plain.Height(); ++Y)
        for (int X = 0; X < Plain.Width(); ++X)
            ASSERT_EQ(Plain.Pixel(X, Y) == clWhite, Magic.Pixel(X, Y) == clWhite) << X << "," << Y;
}

// A stroke dragged far off the picture and back paints what lies on the picture, in order.
TEST(MagicPaint, AStrokeFarOffThePictureStaysWellDefined) {
    TCanvas C(FramedPage(200, 60));
    C.Painter.SetPaintMode(pmBrush);
    C.Painter.SetBrushSize(9);
    C.Painter.SetMagicPaint(TMagicPaint::Rainbow);
    C.Stroke({{10, 30}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {150, 30}});
    EXPECT_NE(C.Painter.ColorAt({10, 30}), clWhite);
    EXPECT_NE(C.Painter.ColorAt({150, 30}), clWhite);
}
