// Pixel storage of the two image kinds.
#include "painting/GraphicsUtilU.h"

#include <gtest/gtest.h>

// Checks how colour and one-bit images lay out their bytes, and what reads outside them return.
TEST(Bitmap, RowsArePaddedToFourBytesAndPixelsOutsideReadNoPixel) {
    TBitmap B(5, 3);
    EXPECT_EQ(B.RowBytes(), 16);
    EXPECT_EQ(B.Size(), 48u);
    B.SetPixel(4, 2, RGB(1, 2, 3));
    // Two 16-byte rows, four 3-byte pixels, then red after blue and green: 32 + 12 + 2.
    EXPECT_EQ(B.Data()[46], 1); // red byte of (4, 2)
    EXPECT_EQ(B.Pixel(4, 2), RGB(1, 2, 3));
    EXPECT_EQ(B.Pixel(5, 0), clNoPixel);
    EXPECT_EQ(B.Pixel(-1, 0), clNoPixel);
}

TEST(MonoBitmap, BitsAreMostSignificantFirstAndOutsideIsNotWhite) {
    TMonoBitmap M(10, 2, true);
    M.SetBit(0, 0, false);
    // Clearing the leftmost pixel drops the top bit of 0xFF.
    EXPECT_EQ(M.Row(0)[0], 0x7F);
    EXPECT_EQ(M.Pixel(0, 0), clBlack);
    EXPECT_EQ(M.Pixel(1, 0), clWhite);
    EXPECT_FALSE(M.Bit(10, 0));
    EXPECT_EQ(M.Pixel(10, 0), clNoPixel);
}
