// The line-art cleaning shared by twkpack and the parent's window: gaps closed up to the
// width asked for and no wider, lines thickened, pictures fitted into a box.
#include "lineart/LineArtU.h"

#include <gtest/gtest.h>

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
