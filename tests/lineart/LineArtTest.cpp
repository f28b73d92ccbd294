// The line-art cleaning shared by twkpack and the parent's window: lines found whatever the
// light, specks removed, lines of one width, gaps closed up to the width asked for and no
// wider, lines thickened, pictures fitted into a box.
#include "lineart/LineArtU.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// White paper with a black horizontal line across row 5, broken by a gap of Gap pixels.
TBitmap BrokenLine(int Gap) {
    TBitmap Art(30, 11);
    for (int Y = 0; Y < Art.Height(); ++Y)
        for (int X = 0; X < Art.Width(); ++X)
            Art.SetPixel(X, Y, Y == 5 && (X < 10 || X >= 10 + Gap) ? clBlack : clWhite);
    return Art;
}

bool GapClosed(const TBitmap& Art) {
    for (int X = 0; X < Art.Width(); ++X)
        if (Art.Pixel(X, 5) != clBlack)
            return false;
    return true;
}

int BlackPixels(const TBitmap& Art) {
    int Count = 0;
    for (int Y = 0; Y < Art.Height(); ++Y)
        for (int X = 0; X < Art.Width(); ++X)
            Count += Art.Pixel(X, Y) == clBlack;
    return Count;
}

} // namespace

TEST(LineArt, ClosesGapsUpToTheWidthAskedFor) {
    struct TCase {
        int Gap, Close;
        bool Closed;
    };
    for (const TCase C :
         {TCase{1, 0, false}, TCase{1, 1, true}, TCase{2, 1, false}, TCase{2, 2, true},
          TCase{3, 2, false}, TCase{4, 4, true}, TCase{6, 4, false}}) {
        TBitmap Art = BrokenLine(C.Gap);
        CloseLineGaps(Art, C.Close);
        EXPECT_EQ(GapClosed(Art), C.Closed) << "gap " << C.Gap << ", closing " << C.Close;
        // The line keeps its thickness: rows beside it stay white.
        for (int X = 0; X < Art.Width(); ++X)
            ASSERT_EQ(Art.Pixel(X, 4), clWhite) << X;
    }
}

TEST(LineArt, ClosingKeepsLinesAtTheEdges) {
    TBitmap Art = BrokenLine(0);
    const int Before = BlackPixels(Art);
    CloseLineGaps(Art, 6);
    EXPECT_EQ(BlackPixels(Art), Before) << "a line that needs no closing is left as it is";
}

TEST(LineArt, ThickensEachSide) {
    TBitmap Art = BrokenLine(0);
    ThickenLines(Art, 2);
    for (int Y = 0; Y < Art.Height(); ++Y)
        EXPECT_EQ(Art.Pixel(15, Y), Y >= 3 && Y <= 7 ? clBlack : clWhite) << Y;
}

TEST(LineArt, FitsIntoTheBoxKeepingProportions) {
    TBitmap Image(40, 20);
    for (int Y = 0; Y < 20; ++Y)
        for (int X = 0; X < 40; ++X)
            Image.SetPixel(X, Y, X < 20 ? clBlack : clWhite);
    const TBitmap Smaller = FitBitmap(Image, 10, 10);
    EXPECT_EQ(Smaller.Width(), 10);
    EXPECT_EQ(Smaller.Height(), 5);
    EXPECT_EQ(Smaller.Pixel(0, 0), clBlack);
    EXPECT_EQ(Smaller.Pixel(9, 4), clWhite);
    const TBitmap Larger = FitBitmap(Image, 100, 100);
    EXPECT_EQ(Larger.Width(), 100);
    EXPECT_EQ(Larger.Height(), 50);
    EXPECT_EQ(FitBitmap(Image, 0, 0).Width(), 40) << "no box keeps the size";

    const TBitmap Clean =
        CleanLineArt(TGifImage{Image, TMonoBitmap(), false}, {.FitWidth = 8, .FitHeight = 8});
    EXPECT_EQ(Clean.Width(), 8);
    EXPECT_EQ(Clean.Pixel(0, 0), clBlack);
    EXPECT_EQ(Clean.Pixel(7, 3), clWhite);
}

namespace {

// Paper lit from full light on the left to Dim on the right, with three vertical lines 3
// pixels wide: ink (15% of the paper) at both ends and a line of Faint between, all under that
// light.
TBitmap LitSheet(double Dim, double Faint) {
    TBitmap Sheet(120, 40);
    for (int Y = 0; Y < 40; ++Y)
        for (int X = 0; X < 120; ++X) {
            const double Light = 1.0 - (1.0 - Dim) * X / 119.0;
            double Level = 230;
            if (X >= 10 && X < 13)
                Level = 230 * 0.15;
            else if (X >= 105 && X < 108)
                Level = 230 * 0.15;
            else if (X >= 60 && X < 63)
                Level = 230 * Faint;
            const int V = int(Level * Light);
            Sheet.SetPixel(X, Y, RGB(V, V, V * 9 / 10));
        }
    return Sheet;
}

bool ColumnBlack(const TBitmap& Art, int X) {
    for (int Y = 0; Y < Art.Height(); ++Y)
        if (Art.Pixel(X, Y) != clBlack)
            return false;
    return true;
}

bool PaperWhite(const TBitmap& Art, int From, int To) {
    for (int Y = 0; Y < Art.Height(); ++Y)
        for (int X = From; X < To; ++X)
            if (Art.Pixel(X, Y) != clWhite)
                return false;
    return true;
}

} // namespace

TEST(FollowLightLineArt, FindsLinesInTheBrightAndTheDimPartAlike) {
    // A single cut low enough for the dim side's paper (35% light) loses the bright side's
    // ink, and one high enough for the ink blackens the dim paper.
    const TBitmap Art = FollowLightLineArt(LitSheet(0.35, 1.0), 0);
    EXPECT_TRUE(ColumnBlack(Art, 11)) << "ink in full light";
    EXPECT_TRUE(ColumnBlack(Art, 106)) << "ink at 35% light";
    EXPECT_TRUE(PaperWhite(Art, 14, 104)) << "the paper between";
    EXPECT_TRUE(PaperWhite(Art, 109, 120)) << "the dim paper beyond";
}

TEST(FollowLightLineArt, FewerOrMoreLinesDecideOverFaintOnes) {
    struct TCase {
        int Lines;
        bool Faint, Ink;
    };
    for (const TCase C : {TCase{-MaxLinesStep, false, true}, TCase{0, false, true},
                          TCase{MaxLinesStep, true, true}}) {
        const TBitmap Art = FollowLightLineArt(LitSheet(0.8, 0.65), C.Lines);
        EXPECT_EQ(ColumnBlack(Art, 61), C.Faint) << "lines " << C.Lines;
        EXPECT_EQ(ColumnBlack(Art, 11), C.Ink) << "lines " << C.Lines;
    }
}

TEST(FollowLightLineArt, SpecksGoAndPinholesInLinesClose) {
    TBitmap Sheet(60, 60);
    for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 60; ++X)
            Sheet.SetPixel(X, Y, Y >= 30 && Y < 36 ? clBlack : RGB(225, 220, 200));
    Sheet.SetPixel(10, 10, clBlack); // dirt
    Sheet.SetPixel(11, 10, clBlack);
    Sheet.SetPixel(20, 32, RGB(225, 220, 200)); // a glint inside the line
    const TBitmap Art = FollowLightLineArt(Sheet, 0);
    EXPECT_EQ(Art.Pixel(10, 10), clWhite);
    EXPECT_EQ(Art.Pixel(20, 32), clBlack);
    EXPECT_EQ(Art.Pixel(40, 33), clBlack);
    EXPECT_TRUE(FollowLightLineArt(TBitmap(), 0).Empty());
}

TEST(CleanLineArt, TinyPicturesComeThrough) {
    for (const auto& [W, H] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 1}}) {
        TBitmap Dot(W, H);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X)
                Dot.SetPixel(X, Y, (X + Y) % 2 ? clBlack : clWhite);
        const TBitmap Clean = CleanLineArt(TGifImage{Dot, TMonoBitmap(), false}, {});
        EXPECT_EQ(Clean.Width(), W);
        EXPECT_EQ(Clean.Height(), H);
    }
}

TEST(EvenLineWidth, ThickAndThinLinesComeOutAlikeAndSolidShapesStay) {
    // Three lines 5 pixels wide, one 9 wide, one 3 wide, and a solid square of 30.
    TBitmap Art(200, 60);
    for (int Y = 0; Y < 60; ++Y)
        for (int X = 0; X < 200; ++X) {
            const bool Line = (X >= 10 && X < 15) || (X >= 30 && X < 35) || (X >= 50 && X < 55) ||
                              (X >= 80 && X < 89) || (X >= 110 && X < 113) ||
                              (X >= 150 && X < 180 && Y >= 15 && Y < 45);
            Art.SetPixel(X, Y, Line ? clBlack : clWhite);
        }
    EvenLineWidth(Art);
    auto WidthAt = [&](int From, int To) {
        int Width = 0;
        for (int X = From; X < To; ++X)
            Width += Art.Pixel(X, 30) == clBlack;
        return Width;
    };
    EXPECT_EQ(WidthAt(0, 22), 5);
    EXPECT_EQ(WidthAt(70, 100), 5) << "the thick line";
    EXPECT_EQ(WidthAt(100, 125), 5) << "the thin line";
    EXPECT_EQ(WidthAt(140, 190), 30) << "the solid square";
    TBitmap Blank(8, 8);
    for (int Y = 0; Y < 8; ++Y)
        for (int X = 0; X < 8; ++X)
            Blank.SetPixel(X, Y, clWhite);
    EvenLineWidth(Blank);
    EXPECT_EQ(Blank.Pixel(3, 3), clWhite);
}
