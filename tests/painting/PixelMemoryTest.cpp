// Pixel blocks and system colour resolution.
#include "painting/PixelMemoryU.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(PixelMemory, BytesPerRowPadsTwentyFourBitRowsToFourBytes) {
    // A row takes three bytes a pixel, rounded up to a multiple of four: width 5 needs 15 and gets
    // 16, width 4 needs exactly 12 and gets no padding.
    const struct {
        int Width, Bytes;
    } Cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {0, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(BytesPerRow(C.Width, TPixelFormat::pf24bit), C.Bytes) << C.Width;
}

TEST(PixelMemory, OtherFormatsAreRefusedWithTheirOwnText) {
    for (auto F : {TPixelFormat::pf1bit, TPixelFormat::pf8bit, TPixelFormat::pf32bit}) {
        try {
            AllocPixels(4, 4, F);
            ADD_FAILURE() << "no error for format " << int(F);
        } catch (const std::exception& E) {
            // The expected text names BytesPerRow although the call is to AllocPixels, so the
            // error of the row size step has to reach the caller unchanged.
            EXPECT_STREQ(E.what(), "Unsupported pixel format in BytesPerRow");
        }
    }
}

TEST(PixelMemory, ABlockRoundTripsThroughABitmapByteForByte) {
    TBitmap Image(5, 3);
    Image.SetPixel(4, 2, RGB(10, 20, 30));
    TPixelBlock Block = ReadPixels(Image);
    ASSERT_EQ(Block.RowBytes, 16);
    ASSERT_EQ(Block.Size, 48);
    // The index is 2 rows * 16 + 4 pixels * 3 + 2 = 46, so rows run from the top down and red is
    // the third byte of its pixel.
    EXPECT_EQ(Block.Data[46], 10); // red of (4, 2)
    Block.Data[46] = 99;

    TBitmap Back;
    WritePixels(Back, Block);
    EXPECT_EQ(Back.Pixel(4, 2), RGB(99, 20, 30));
    EXPECT_EQ(Back.Width(), 5);

    FreePixels(Block);
    EXPECT_EQ(Block.Data, nullptr);
    EXPECT_EQ(Block.Size, 0);
    // Three rows of 16 bytes need 48, so a size of 47 must be refused.
    EXPECT_THROW(WritePixels(Back, 5, 3, 47, Image.Data()), std::invalid_argument);
}

TEST(ResolveColor, SystemReferencesBecomeTheirRgbValueAndPlainColoursStay) {
    EXPECT_EQ(ResolveColor(0x80000005), clWhite); // window background
    EXPECT_EQ(ResolveColor(0x80000008), clBlack); // window text
    EXPECT_EQ(ResolveColor(RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(ResolveColor(clNone), clNone);
}
