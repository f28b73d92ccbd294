// The pixel semantics of the raster operations: conversions, copies, scaling, fills, shapes.
#include "PaintingTestUtil.h"
#include "painting/RasterOpsU.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <span>

namespace {

// One step below white in each channel, so a conversion that used a brightness threshold instead
// of an exact comparison with white would give itself away.
const TColor Grey254 = RGB(254, 254, 254);
const TColor Red = RGB(255, 0, 0);
const TColor Blue = RGB(0, 0, 255);

} // namespace

// ---- Conversions and copies --------------------------------------------------------------

TEST(RasterConversion, OnlyPureWhiteBecomesAOneBit) {
    TBitmap Image(3, 1);
    Image.SetPixel(0, 0, clWhite);
    Image.SetPixel(1, 0, Grey254);
    Image.SetPixel(2, 0, clBlack);
    const TMonoBitmap Mask = ColorToMono(Image);
    EXPECT_TRUE(Mask.Bit(0, 0));
    EXPECT_FALSE(Mask.Bit(1, 0));
    EXPECT_FALSE(Mask.Bit(2, 0));

    // The way back knows only two colours, so the near-white pixel, stored as a 0 bit, returns as
    // black.
    const TBitmap Back = MonoToColor(Mask);
    EXPECT_EQ(Back.Pixel(0, 0), clWhite);
    EXPECT_EQ(Back.Pixel(1, 0), clBlack);
}

// The expected values follow from reading a 0 bit as black and a 1 bit as white, then combining
// channel by channel. MergePaint inverts the source before the OR: under a 0 bit, inverted black
// is white and covers the red; under a 1 bit, inverted white is black and leaves the red as it
// was.
TEST(RasterCopy, AMaskCombinesWithColourByEachCode) {
    // Under a 0 bit and a 1 bit of the mask, what becomes of a red pixel.
    const struct {
        TRasterOp Op;
        TColor Under0, Under1;
    } Cases[] = {
        {TRasterOp::SrcCopy, clBlack, clWhite},
        {TRasterOp::SrcAnd, clBlack, Red},
        {TRasterOp::SrcPaint, Red, clWhite},
        {TRasterOp::MergePaint, clWhite, Red},
    };
    TMonoBitmap Mask(2, 1, true);
    Mask.SetBit(0, 0, false);
    for (const auto& C : Cases) {
        // Each code needs a fresh red image, because the operation before it has overwritten both
        // pixels.
        TBitmap Image(2, 1);
        Image.Fill(Red);
        BitBlt(Image, 0, 0, 2, 1, Mask, 0, 0, C.Op);
        EXPECT_EQ(Image.Pixel(0, 0), C.Under0) << int(C.Op);
        EXPECT_EQ(Image.Pixel(1, 0), C.Under1) << int(C.Op);
    }
}

// The red channel shows the four rules with source 0x0F and destination 0x3C: copy gives 0x0F, AND
// 0x0C, OR 0x3F, and MergePaint ORs the inverted source 0xF0 with 0x3C to give 0xFC. The channels
// hold different bit patterns, so swapped channels or operands would show.
TEST(RasterCopy, ColourOntoColourCombinesChannelsBitwise) {
    const struct {
        TRasterOp Op;
        TColor Result;
    } Cases[] = {
        {TRasterOp::SrcCopy, RGB(0x0F, 0xF0, 0x33)},
        {TRasterOp::SrcAnd, RGB(0x0C, 0xA0, 0x22)},
        {TRasterOp::SrcPaint, RGB(0x3F, 0xFA, 0x77)},
        {TRasterOp::MergePaint, RGB(0xFC, 0xAF, 0xEE)},
    };
    TBitmap Src(1, 1);
    Src.SetPixel(0, 0, RGB(0x0F, 0xF0, 0x33));
    for (const auto& C : Cases) {
        TBitmap Dest(1, 1);
        Dest.SetPixel(0, 0, RGB(0x3C, 0xAA, 0x66));
        BitBlt(Dest, 0, 0, 1, 1, Src, 0, 0, C.Op);
        EXPECT_EQ(Dest.Pixel(0, 0), C.Result) << int(C.Op);
    }
}

TEST(RasterCopy, ColourOntoMaskIsWhiteTestedAndCopiesAreClippedToBothImages) {
    TBitmap Src(4, 4);
    Src.Fill(clWhite);
    Src.SetPixel(1, 1, Grey254);
    TMonoBitmap Mask(4, 4, false);
    // Starts outside both images; only the overlap is copied.
    BitBlt(Mask, -1, -1, 10, 10, Src, -1, -1, TRasterOp::SrcCopy);
    EXPECT_TRUE(Mask.Bit(0, 0));
    EXPECT_FALSE(Mask.Bit(1, 1));
    EXPECT_TRUE(Mask.Bit(3, 3));

    // Source and destination now differ by one pixel, so clipping must keep them in step. The
    // destination has room for only 2 x 2 pixels from (2, 2): (2, 2) takes the 0 bit of (1, 1),
    // and (3, 3) takes the 1 bit of (2, 2).
    TMonoBitmap Other(4, 4, true);
    BitBlt(Other, 2, 2, 4, 4, Mask, 1, 1, TRasterOp::SrcAnd);
    EXPECT_FALSE(Other.Bit(2, 2)); // from (1, 1)
    EXPECT_TRUE(Other.Bit(3, 3));
    EXPECT_TRUE(Other.Bit(1, 1)); // outside the copy
}

// ---- Flood fills -------------------------------------------------------------------------

TEST(FloodFill, BorderFillIsFourConnectedAndDoesNotLeakThroughADiagonalCorner) {
    TBitmap Image = ImageFromText({
        "....#...",
        "....#...",
        "...#....",
        "...#....",
    });
    ASSERT_TRUE(FloodFillBorder(Image, {0, 0}, clBlack, Red, mmOver));
    EXPECT_EQ(Image.Pixel(2, 3), Red);
    // This pixel touches the white (4, 2) only at a corner. The two side steps towards it, through
    // (4, 1) and (3, 2), are both black, so an eight-connected fill would escape here and a
    // four-connected one must not.
    EXPECT_EQ(Image.Pixel(3, 1), Red);
    EXPECT_EQ(Image.Pixel(5, 0), clWhite); // beyond the diagonal step
    EXPECT_EQ(Image.Pixel(4, 3), clWhite);

    // A one-pixel gap in a straight line lets the paint through.
    TBitmap Gap = ImageFromText({
        "..#..",
        ".....",
        "..#..",
    });
    FloodFillBorder(Gap, {0, 0}, clBlack, Red, mmOver);
    // The far corner can be reached only through the white pixel (2, 1), as the wall blocks the
    // rows above and below it.
    EXPECT_EQ(Gap.Pixel(4, 2), Red);
}

TEST(FloodFill, TheRegionIsFixedBeforePaintingEvenWhenPaintTurnsPixelsBlack) {
    // AND with red: the blue and the cyan pixels become black, the white ones red. A fill
    // that re-tested the boundary while painting would stop at the new black.
    TBitmap Image = ImageFromText({
        "..b..#...",
        ".bbb.#...",
        "..c..#...",
        ".....#...",
    });
    ASSERT_TRUE(FloodFillBorder(Image, {0, 3}, clBlack, Red, mmDarken));
    // The four neighbours of this pixel are blue or cyan and turn black themselves, so it is
    // reached only if the search still goes by their colours from before the paint.
    EXPECT_EQ(Image.Pixel(2, 1), clBlack);
    EXPECT_EQ(Image.Pixel(2, 2), clBlack);
    EXPECT_EQ(Image.Pixel(0, 0), Red);
    EXPECT_EQ(Image.Pixel(4, 0), Red);
    EXPECT_EQ(Image.Pixel(2, 3), Red);
    EXPECT_EQ(Image.Pixel(6, 0), clWhite);
}

TEST(FloodFill, NothingIsPaintedFromABorderPixelOrOutsideTheImage) {
    TBitmap Image = ImageFromText({"..#.."});
    // The whole picture is compared with this copy at the end, so a stray pixel from any of the
    // four refused fills would be noticed.
    const TBitmap Before = Image;
    EXPECT_FALSE(FloodFillBorder(Image, {2, 0}, clBlack, Red, mmOver));
    EXPECT_FALSE(FloodFillBorder(Image, {5, 0}, clBlack, Red, mmOver));
    EXPECT_FALSE(FloodFillBorder(Image, {-1, 0}, clBlack, Red, mmOver));
    // The picture has a single row, so row 1 lies just below it. The surface form is judged by the
    // unchanged picture alone.
    FloodFillSurface(Image, {0, 1}, Red);
    EXPECT_EQ(Image, Before);
}

TEST(FloodFill, SurfaceFillTakesOnlyTheSeedsOwnColour) {
    TBitmap Image = ImageFromText({
        "rrb..",
        "r.brr",
        "rrrr.",
    });
    FloodFillSurface(Image, {0, 0}, RGB(0, 255, 0));
    // Blue cuts the direct way in the upper rows, so the fill has to go down column 0, along the
    // bottom row and up again to get here.
    EXPECT_EQ(Image.Pixel(3, 1), RGB(0, 255, 0));
    EXPECT_EQ(Image.Pixel(1, 1), clWhite);
    EXPECT_EQ(Image.Pixel(2, 0), Blue);
    EXPECT_EQ(Image.Pixel(4, 0), clWhite);
}

// The span fill against a breadth-first pixel fill on random pictures, both forms, all
// three mix rules, and sizes around the eight-pixel blocks of the row scans.
TEST(FloodFill, MatchesAPixelByPixelReferenceOnRandomPictures) {
    // A fixed seed makes the sequence of pictures the same on each run, so the round number in a
    // failure message is enough to find the case again.
    std::mt19937 Rng(2024);
    const TColor Paints[] = {Red, RGB(1, 1, 1), RGB(0x55, 0xAA, 0x0F)};
    for (int Round = 0; Round < 300; ++Round) {
        const int W = 1 + int(Rng() % 80);
        const int H = 1 + int(Rng() % 23);
        // Between 2 and 6 colours are asked for, and 6 is the size of the palette in RandomImage;
        // a larger count would index past its end.
        const TBitmap Image = RandomImage(Rng, W, H, 2 + int(Rng() % 5));
        // Coordinates run from -1 to W and from -1 to H, so some seeds lie one pixel outside the
        // picture on either side, where the region must be empty.
        const TPoint Seed{int(Rng() % unsigned(W + 2)) - 1, int(Rng() % unsigned(H + 2)) - 1};
        const auto Mode = TPaintMixMode(Rng() % 3);
        const TColor Paint = Paints[Rng() % 3];
        const bool Surface = Rng() % 2 == 0;

        const TColor Key = Surface ? Image.Pixel(Seed.x, Seed.y) : clBlack;
        // One predicate serves both forms. For a surface fill a pixel belongs when it equals Key;
        // for a border fill Surface is false, so it belongs when it differs from black.
        const auto Region = ReferenceRegion(
            W, H, Seed, [&](int X, int Y) { return (Image.Pixel(X, Y) == Key) == Surface; });
        // The mix reads from the untouched Image, so each pixel of the region is mixed exactly
        // once from its original colour.
        TBitmap Expected = Image;
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                if (Region[std::size_t(Y) * W + X])
                    Expected.SetPixel(X, Y, MixPixel(Image.Pixel(X, Y), Paint, Mode));

        // The membership table cannot show a pixel covered by two spans, so the overlaps are
        // counted separately and must be zero.
        int Overlaps = 0;
        const TSpans Spans =
            Surface ? FindSurfaceRegion(Image, Seed, Key) : FindBorderRegion(Image, Seed, clBlack);
        ASSERT_EQ(SpansToTable(Spans, W, H, &Overlaps), Region) << "round " << Round;
        EXPECT_EQ(Overlaps, 0);

        if (!Surface) { // painted span by span as it is found: the same spans, the same pixels
            // The callback paints into the very bitmap being searched. Darkening can turn pixels
            // black in the middle of the search, so spans and pixels agree with the results above
            // only if the search does not mistake fresh paint for a border.
            TBitmap WhileFound = Image;
            TSpans Found;
            FindBorderRegion(WhileFound, Seed, clBlack, Found, [&](const TSpan& S) {
                PaintSpans(WhileFound, std::span<const TSpan>(&S, 1), Paint, Mode);
            });
            ASSERT_EQ(Found, Spans) << "round " << Round;
            ASSERT_EQ(WhileFound, Expected) << "round " << Round;
        }

        // FloodFillSurface takes no mix mode, so it stands in only for mmOver; surface rounds with
        // another mode paint the spans already found.
        TBitmap Actual = Image;
        if (Surface && Mode == mmOver)
            FloodFillSurface(Actual, Seed, Paint);
        else if (!Surface)
            FloodFillBorder(Actual, Seed, clBlack, Paint, Mode);
        else
            PaintSpans(Actual, Spans, Paint, Mode);
        ASSERT_EQ(Actual, Expected) << "round " << Round;
    }
}

TEST(FloodFill, MaskRegionMatchesTheReferenceOnRandomMasks) {
    std::mt19937 Rng(99);
    for (int Round = 0; Round < 200; ++Round) {
        const int W = 1 + int(Rng() % 70);
        const int H = 1 + int(Rng() % 20);
        TMonoBitmap Mask(W, H, true);
        // A bit is cleared about one time in three, so both values form connected patches of
        // irregular shape.
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                Mask.SetBit(X, Y, Rng() % 3 != 0);
        const TPoint Seed{int(Rng() % unsigned(W)), int(Rng() % unsigned(H))};
        // The seed lies inside the mask here, and its own bit decides which value is followed;
        // regions of ones and of zeros are both met.
        const bool Value = Mask.Bit(Seed.x, Seed.y);
        const auto Region =
            ReferenceRegion(W, H, Seed, [&](int X, int Y) { return Mask.Bit(X, Y) == Value; });
        ASSERT_EQ(SpansToTable(FindMonoRegion(Mask, Seed), W, H), Region) << Round;

        TMonoBitmap Filled = Mask;
        FloodFillMono(Filled, Seed, !Value);
        // Pixels of the region must be flipped and the rest must keep their bits, which also
        // catches paint outside the region.
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                ASSERT_EQ(Filled.Bit(X, Y),
                          Region[std::size_t(Y) * W + X] ? !Value : Mask.Bit(X, Y));
    }
}

TEST(FloodFill, RepeatedFillsOfDifferentSizesReuseTheirScratchCorrectly) {
    // Alternating sizes exercise the visited rows left behind by earlier fills.
    for (int Round = 0; Round < 6; ++Round) {
        const int W = Round % 2 ? 130 : 40;
        TBitmap Image(W, 50);
        Image.Fill(clWhite);
        // The wall runs through all 50 rows, at column 20 or 65, and splits the image into two
        // halves that do not touch.
        DrawLine(Image, {W / 2, 0}, {W / 2, 49}, 1, clBlack, mmOver);
        ASSERT_TRUE(FloodFillBorder(Image, {0, 0}, clBlack, Red, mmOver));
        // The bottom pixel beside the wall is far from the seed; marks left by an earlier round
        // and taken for visited pixels could keep the paint from arriving.
        EXPECT_EQ(Image.Pixel(W / 2 - 1, 49), Red);
        EXPECT_EQ(Image.Pixel(W / 2 + 1, 0), clWhite);
    }
}

// ---- Shapes ------------------------------------------------------------------------------

TEST(Shapes, InscribedEllipsesMatchTheirDefinition) {
    // A pixel is inside when its centre satisfies the ellipse inequality of the rectangle.
    for (int W = 1; W <= 14; ++W)
        for (int H = 1; H <= 14; ++H) {
            // The largest rectangle ends at column 17 and row 16, so no ellipse is cut by the 20 x
            // 20 clip.
            const TRect Bounds{3, 2, 3 + W, 2 + H};
            TSpans Spans;
            AddEllipseSpans(Spans, Bounds, TRect{0, 0, 20, 20});
            const auto Table = SpansToTable(Spans, 20, 20);
            for (int Y = 0; Y < 20; ++Y)
                for (int X = 0; X < 20; ++X) {
                    // Distances from the centre are doubled to stay whole numbers when the centre
                    // falls between pixels. For W = H = 2 the columns 3 and 4 give U = -1 and 1,
                    // and 1 * 4 + 1 * 4 = 8 <= 16 puts them inside; column 5 gives U = 3 and is
                    // out.
                    const std::int64_t U = 2 * X - (Bounds.Left + Bounds.Right - 1);
                    const std::int64_t V = 2 * Y - (Bounds.Top + Bounds.Bottom - 1);
                    const bool In = U * U * H * H + V * V * W * W <= std::int64_t(W) * W * H * H;
                    ASSERT_EQ(Table[std::size_t(Y) * 20 + X], In) << W << "x" << H;
                }
        }
}

TEST(Shapes, ABrushDiscOfSizeTwelveSpansThirteenPixelsAndSizeOneIsOnePixel) {
    TSpans Disc;
    // The right and bottom edges are exclusive, so 4 to 17 makes 13 pixels centred on 10, with a
    // radius of 6.5.
    AddEllipseSpans(Disc, TRect{10 - 6, 10 - 6, 10 + 7, 10 + 7}, TRect{0, 0, 30, 30});
    ASSERT_EQ(Disc.size(), 13u);
    EXPECT_EQ(Disc[6], (TSpan{10, 4, 17}));
    EXPECT_EQ(Disc[0], (TSpan{4, 8, 13})); // half-width sqrt(6.5^2 - 6^2) = 2.5

    TSpans Dot;
    AddEllipseSpans(Dot, TRect{5, 5, 6, 6}, TRect{0, 0, 30, 30});
    EXPECT_EQ(Dot, (TSpans{{5, 5, 6}}));
}

TEST(Shapes, WideLinesCoverThePixelsWithinHalfTheirWidthOfTheSegment) {
    std::mt19937 Rng(5);
    for (int Round = 0; Round < 400; ++Round) {
        // Ends may lie outside the 40 x 20 clip, and both may coincide, so clipped lines and
        // single dots are tested as well.
        const TPoint A{int(Rng() % 60) - 10, int(Rng() % 40) - 10};
        const TPoint B{int(Rng() % 60) - 10, int(Rng() % 40) - 10};
        const int Width = 2 + int(Rng() % 14);
        const double R = Width / 2.0;
        TSpans Spans;
        AddLineSpans(Spans, A, B, Width, TRect{0, 0, 40, 20});
        int Overlaps = 0;
        const auto Table = SpansToTable(Spans, 40, 20, &Overlaps);
        // The body of a line and its round ends must be merged into spans that share no pixel.
        EXPECT_EQ(Overlaps, 0);
        for (int Y = 0; Y < 20; ++Y)
            for (int X = 0; X < 40; ++X) {
                // T is the place of the nearest point on the segment, held between 0 and 1 so that
                // the ends come out round. For a line from (0, 0) to (10, 0), pixel (13, 4) gets T
                // = 1 and D = 5, which is inside at width 12. A segment of no length uses T = 0 to
                // avoid dividing by zero.
                const double DX = B.x - A.x, DY = B.y - A.y;
                const double L2 = DX * DX + DY * DY;
                const double T =
                    L2 == 0 ? 0 : std::clamp(((X - A.x) * DX + (Y - A.y) * DY) / L2, 0.0, 1.0);
                const double D = std::hypot(X - (A.x + T * DX), Y - (A.y + T * DY));
                if (std::abs(D - R) < 1e-6)
                    continue; // exactly on the rim: either way
                ASSERT_EQ(Table[std::size_t(Y) * 40 + X], D < R)
                    << "round " << Round << " at " << X << "," << Y;
            }
    }
}

TEST(Shapes, ThinLinesRunOnePixelPerStepFromEndToEnd) {
    const struct {
        TPoint A, B;
    } Cases[] = {
        {{0, 0}, {9, 3}}, {{9, 3}, {0, 0}}, {{2, 0}, {5, 9}}, {{4, 4}, {4, 4}}, {{0, 9}, {9, 0}}};
    for (const auto& C : Cases) {
        TMonoBitmap Mask(10, 10, true);
        DrawLine(Mask, C.A, C.B, 1, false);
        EXPECT_FALSE(Mask.Bit(C.A.x, C.A.y));
        EXPECT_FALSE(Mask.Bit(C.B.x, C.B.y));
        int Black = 0;
        for (int Y = 0; Y < 10; ++Y)
            for (int X = 0; X < 10; ++X)
                Black += Mask.Bit(X, Y) ? 0 : 1;
        // One pixel for each step along the longer axis, plus the starting one: (2, 0) to (5, 9)
        // gives 1 + 9 = 10, and a line whose ends coincide gives 1.
        EXPECT_EQ(Black, 1 + std::max(std::abs(C.B.x - C.A.x), std::abs(C.B.y - C.A.y)));
    }
}

TEST(Shapes, FarAwayEndsAreClippedToTheImage) {
    TBitmap Image(16, 16);
    Image.Fill(clWhite);
    // The order matters: the ellipse first turns the whole image green, the lightening line then
    // adds red to it and makes yellow, and the blue diagonal simply replaces what it meets.
    DrawEllipse(Image, TRect{-1000, -1000, 1000, 1000}, RGB(0, 255, 0), mmOver);
    DrawLine(Image, {-100000, 8}, {100000, 8}, 3, Red, mmLighten);
    DrawLine(Image, {-5000, -5000}, {5000, 5000}, 1, Blue, mmOver);
    EXPECT_EQ(Image.Pixel(0, 8), RGB(255, 255, 0));
    EXPECT_EQ(Image.Pixel(15, 0), RGB(0, 255, 0));
    EXPECT_EQ(Image.Pixel(3, 3), Blue);
}

TEST(Shapes, PaintingThroughAStencilLeavesItsOneBitsAlone) {
    TBitmap Image(4, 1);
    Image.Fill(clWhite);
    TMonoBitmap Stencil(4, 1, false);
    Stencil.SetBit(1, 0, true);
    // The span covers all four pixels, so only the stencil can keep pixel 1 white; darkening white
    // with red gives red elsewhere.
    PaintSpans(Image, TSpans{{0, 0, 4}}, Red, mmDarken, Stencil);
    EXPECT_EQ(Image.Pixel(0, 0), Red);
    EXPECT_EQ(Image.Pixel(1, 0), clWhite);
    EXPECT_EQ(Image.Pixel(3, 0), Red);
}
