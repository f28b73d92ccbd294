// Tinted tool pointers, the cursor table, and the reader of pointer files.
#include "palettes/ColorCursorU.h"

#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"

#include "LittleEndian.h"
#include "TempFolder.h"
#include "Warnings.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

namespace {

// These tests run TColorCursor from its colour picture and mask to a finished 32-bit pointer
// image, and separately feed hand-built byte arrays to ReadCursorFile. The fixture supplies a
// small outlined picture, and its tests call Rebuild or Tint before they look at the image or at
// what was installed. The file tests build their input with CursorFile and pass it through Read,
// so the byte offsets they patch depend on the layout CursorFile writes.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// TColor keeps red in its low byte, while pointer pixels are 0xAARRGGBB, so red and blue change
// places and alpha is set to opaque: RGB(255, 0, 0) becomes 0xFFFF0000.
std::uint32_t Argb(TColor C) {
    return 0xFF000000u | std::uint32_t(GetRValue(C)) << 16 | std::uint32_t(GetGValue(C)) << 8 |
           GetBValue(C);
}

// A 6 x 4 brush picture: black outline splits two white areas.
//   row 0: W W W K W W
//   row 1: W W W K W W
//   row 2: W W W K W W
//   row 3: K K K K W W
// The mask hides the right-most column.
class ColorCursorTest : public testing::Test {
protected:
    TColorCursor Cursor{3};
    TInstalledPlatform<> Platform;
    // Bound to the list inside Platform, so it must stay declared after it: members are
    // initialised in declaration order.
    std::vector<int>& InstalledIds = Platform->CursorIds;

    // Stops short of Rebuild, so nothing is built or installed until a test asks for it.
    void SetUp() override {
        TBitmap Color(6, 4);
        Color.Fill(clWhite);
        for (int Y = 0; Y < 4; ++Y)
            Color.SetPixel(3, Y, clBlack);
        // Closes the left area at the bottom, leaving 3 x 3 white pixels that a fill cannot leave.
        for (int X = 0; X < 3; ++X)
            Color.SetPixel(X, 3, clBlack);
        TMonoBitmap Mask(6, 4, false);
        // A set mask bit means transparent.
        for (int Y = 0; Y < 4; ++Y)
            Mask.SetBit(5, Y, true);
        Cursor.SetColorImage(Color);
        Cursor.SetMaskImage(Mask);
        Cursor.SetHotspot(TPoint{1, 2});
    }

    // Looks at the built pointer rather than the colour picture, so pixels hidden by the mask are
    // not counted: they are 0 there, which no opaque colour equals.
    int Count(TColor C) const {
        const TCursorImage& I = Cursor.Image();
        return int(std::count(I.Pixels.begin(), I.Pixels.end(), Argb(C)));
    }
};

TEST_F(ColorCursorTest, TheMaskDecidesWhatShowsAndTheHotspotIsKept) {
    Cursor.Rebuild();
    const TCursorImage& Image = Cursor.Image();
    EXPECT_EQ(Image.Width, 6);
    EXPECT_EQ(Image.Hotspot, (TPoint{1, 2}));
    EXPECT_EQ(Image.Pixel(0, 0), Argb(clWhite));
    EXPECT_EQ(Image.Pixel(3, 0), Argb(clBlack));
    EXPECT_EQ(Image.Pixel(5, 0), 0u); // mask white: transparent
    // The platform records the id at each install, and the cursor table holds the same image under
    // that id.
    EXPECT_EQ(InstalledIds, std::vector<int>{3});
    EXPECT_EQ(InstalledCursors().at(3), Image);
}

TEST_F(ColorCursorTest, TintingRedThenBlueLeavesNoRed) {
    Cursor.Tint(TPoint{1, 1}, Red, true);
    // Columns 0 to 2 by rows 0 to 2: the whole area inside the outline.
    EXPECT_EQ(Count(Red), 9);
    Cursor.Tint(TPoint{1, 1}, Blue, true);
    EXPECT_EQ(Count(Red), 0);
    EXPECT_EQ(Count(Blue), 9);
    EXPECT_EQ(Cursor.Image().Pixel(4, 0), Argb(clWhite)); // the area beyond the outline
    // Tinting works on ColorImage; the original keeps its white.
    EXPECT_EQ(Cursor.ColorOriginal().Pixel(1, 1), clWhite);
}

TEST_F(ColorCursorTest, TintingTwiceWithOneColourGivesTheSamePointer) {
    Cursor.Tint(TPoint{0, 0}, Red, true);
    // Taken by value, so the second Tint cannot alter what it is compared with.
    const TCursorImage First = Cursor.Image();
    Cursor.Tint(TPoint{0, 0}, Red, true);
    EXPECT_EQ(Cursor.Image(), First);
}

TEST_F(ColorCursorTest, TheFillReachesWhatConnectsAndStopsAtOtherColours) {
    Cursor.Tint(TPoint{4, 3}, Red, true); // the right area: columns 4 and 5, mask hides 5
    // The fill runs on into column 5 although the mask hides it, so only colours bound it, not the
    // mask.
    EXPECT_EQ(Cursor.ColorImage().Pixel(5, 0), Red);
    // Eight pixels are filled, 2 columns by 4 rows, but the four in column 5 are transparent in
    // the pointer.
    EXPECT_EQ(Count(Red), 4);
    EXPECT_EQ(Cursor.ColorImage().Pixel(2, 2), clWhite);
}

TEST_F(ColorCursorTest, RebuildingTwiceLeavesOneInstalledPointer) {
    Cursor.Rebuild();
    Cursor.Rebuild();
    // The platform's list is a log with an entry per install, while the cursor table is keyed by
    // id and the second image replaces the first.
    EXPECT_EQ(InstalledIds, (std::vector<int>{3, 3}));
    EXPECT_EQ(InstalledCursors().count(3), 1u);
}

TEST(ColorCursorSize, MaskAndColourOfDifferentSizesAreAnError) {
    TColorCursor Cursor(3);
    Cursor.SetMaskImage(TMonoBitmap(32, 32));
    Cursor.SetColorImage(TBitmap(32, 31));
    // A plain try block, because the wording is checked too: the message gives the cursor's id,
    // then the mask's size before the colour picture's.
    try {
        Cursor.Rebuild();
        FAIL() << "no error";
    } catch (const std::runtime_error& E) {
        EXPECT_STREQ(E.what(), "Error creating cursor 3: Mask/Color not same size (32x32 / 32x31)");
    }
    EXPECT_THROW(TColorCursor(4).Rebuild(), std::runtime_error); // nothing loaded
}

TEST(ColorCursorFiles, LoadsTheThemesBitmaps) {
    TTempFolder Folder;
    TMonoBitmap Mask(2, 2, false);
    Mask.SetBit(1, 1, true);
    TBitmap Color(2, 2);
    Color.Fill(RGB(10, 20, 30));
    TMemorySink MaskFile, ColorFile;
    EncodeBmp1(Mask, MaskFile);
    EncodeBmp24(Color, ColorFile);
    Folder.Write("Cursors/FillM.bmp", std::string(MaskFile.Bytes.begin(), MaskFile.Bytes.end()));
    Folder.Write("Cursors/FillC.bmp", std::string(ColorFile.Bytes.begin(), ColorFile.Bytes.end()));

    TColorCursor Cursor(1);
    // Asked for in lower case though written as Cursors/FillM.bmp: the lookup must ignore case
    // even where the file system does not.
    Cursor.LoadMask(Folder.Path() + "cursors/fillm.bmp");
    Cursor.LoadColor(Folder.Path() + "Cursors/FillC.bmp");
    Cursor.Rebuild();
    EXPECT_EQ(Cursor.Image().Pixel(0, 0), Argb(RGB(10, 20, 30)));
    EXPECT_EQ(Cursor.Image().Pixel(1, 1), 0u);

    std::vector<std::string> Warnings;
    {
        // The collector lives only for this block, so its warnings are copied out before it goes.
        TWarningCollector Collector;
        EXPECT_THROW(Cursor.LoadColor(Folder.Path() + "Cursors/BrushC.bmp"), ESilentAbort);
        Warnings = Collector.Warnings;
    }
    EXPECT_EQ(Warnings, std::vector<std::string>{"File not found \"" + Folder.Path() +
                                                 "Cursors/BrushC.bmp\""});
    EXPECT_EQ(Cursor.ColorImage().Pixel(0, 0), RGB(10, 20, 30)); // the old picture stays
}

// --- pointer files ---

// A cursor file of one W x H image: Index(x, y) gives the palette index (up to 8 bits) or the
// 0xAARRGGBB colour (24 and 32 bits); Screen(x, y) the AND-mask bit. Rows are stored
// bottom-up as the format has them.
template <class FI, class FM>
std::vector<std::uint8_t> CursorFile(int Type, int W, int H, int Bits,
                                     const std::vector<TColor>& Palette, FI Index, FM Screen,
                                     TPoint Hot = {}) {
    std::vector<std::uint8_t> Dib;
    Put32(Dib, 40);
    Put32(Dib, std::uint32_t(W));
    // The format counts colour rows and mask rows together, so the stored height is twice the
    // picture's.
    Put32(Dib, std::uint32_t(2 * H));
    Put16(Dib, 1);
    Put16(Dib, unsigned(Bits));
    for (int I = 0; I < 4; ++I) // compression, image size, resolution
        Put32(Dib, 0);
    Put32(Dib, std::uint32_t(Palette.size()));
    Put32(Dib, 0);
    // Palette entries are stored as blue, green, red and a zero byte; written little-endian, red
    // becomes the bytes 00 00 FF 00.
    for (TColor C : Palette)
        Put32(Dib, std::uint32_t(GetBValue(C)) | std::uint32_t(GetGValue(C)) << 8 |
                       std::uint32_t(GetRValue(C)) << 16);
    // Rows are padded to a multiple of four bytes: 3 pixels of 24 bits are 72 bits, rounded up to
    // 96, hence 12 bytes.
    const std::size_t Stride = (std::size_t(W) * Bits + 31) / 32 * 4;
    const std::size_t MaskStride = (std::size_t(W) + 31) / 32 * 4;
    for (int Y = H - 1; Y >= 0; --Y) {
        std::vector<std::uint8_t> Row(Stride, 0);
        for (int X = 0; X < W; ++X) {
            const std::uint32_t V = Index(X, Y);
            // Pixels smaller than a byte are packed from the high bits down: at 4 bits, pixel 0 is
            // shifted by 4 into the upper half and pixel 1 by 0 into the lower. Larger ones go low
            // byte first.
            if (Bits < 8)
                Row[std::size_t(X * Bits / 8)] |= std::uint8_t(V << (8 - Bits - (X * Bits) % 8));
            else
                for (int K = 0; K < Bits / 8; ++K)
                    Row[std::size_t(X * Bits / 8 + K)] = std::uint8_t(V >> (8 * K));
        }
        Dib.insert(Dib.end(), Row.begin(), Row.end());
    }
    // The mask follows the colour rows, also bottom-up, at one bit a pixel with its own padding.
    for (int Y = H - 1; Y >= 0; --Y) {
        std::vector<std::uint8_t> Row(MaskStride, 0);
        for (int X = 0; X < W; ++X)
            if (Screen(X, Y))
                Row[std::size_t(X / 8)] |= std::uint8_t(0x80 >> (X % 8));
        Dib.insert(Dib.end(), Row.begin(), Row.end());
    }
    // A 6-byte file header (reserved, type, image count) and one 16-byte directory entry, which is
    // why the image starts at offset 22. The tests below patch bytes relative to that 22.
    std::vector<std::uint8_t> File;
    Put16(File, 0);
    Put16(File, unsigned(Type));
    Put16(File, 1);
    File.push_back(std::uint8_t(W));
    File.push_back(std::uint8_t(H));
    File.push_back(0);
    File.push_back(0);
    Put16(File, unsigned(Hot.x));
    Put16(File, unsigned(Hot.y));
    Put32(File, std::uint32_t(Dib.size()));
    Put32(File, 22);
    File.insert(File.end(), Dib.begin(), Dib.end());
    return File;
}

TCursorImage Read(const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    return ReadCursorFile(Source);
}

// The 3 x 2 picture every depth encodes: red, green, blue over white, black, and a pixel the
// mask makes transparent.
const std::uint32_t Expected[2][3] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                                      {0xFFFFFFFF, 0xFF000000, 0x00000000}};
const std::vector<TColor> Palette = {clBlack, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                     clWhite};
// The last pixel has index 0, plain black, so only the mask bit at (2, 1) can make it transparent.
const int Indexes[2][3] = {{1, 2, 3}, {4, 0, 0}};
// The top byte is zero throughout. In the 32-bit file without alpha, the reader must therefore
// fall back on the mask instead of showing nothing.
const std::uint32_t Rgb[2][3] = {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0, 0}};
bool ScreenAt(int X, int Y) {
    return X == 2 && Y == 1;
}

TEST(CursorFile, EveryDepthGivesTheSamePicture) {
    const auto ByIndex = [](int X, int Y) { return std::uint32_t(Indexes[Y][X]); };
    const auto ByColour = [](int X, int Y) { return Rgb[Y][X]; };
    // The last file has an empty mask and takes its colours from Expected, so its transparent
    // pixel can come only from the alpha byte.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> Files = {
        {"4 bits", CursorFile(2, 3, 2, 4, Palette, ByIndex, ScreenAt, {1, 1})},
        {"8 bits", CursorFile(2, 3, 2, 8, Palette, ByIndex, ScreenAt, {1, 1})},
        {"24 bits", CursorFile(2, 3, 2, 24, {}, ByColour, ScreenAt, {1, 1})},
        {"32 bits without alpha", CursorFile(2, 3, 2, 32, {}, ByColour, ScreenAt, {1, 1})},
        {"32 bits with alpha", CursorFile(
                                   2, 3, 2, 32, {}, [](int X, int Y) { return Expected[Y][X]; },
                                   [](int, int) { return false; }, {1, 1})},
    };
    for (const auto& [What, Bytes] : Files) {
        const TCursorImage Image = Read(Bytes);
        ASSERT_EQ(Image.Width, 3) << What;
        ASSERT_EQ(Image.Height, 2) << What;
        EXPECT_EQ(Image.Hotspot, (TPoint{1, 1})) << What;
        for (int Y = 0; Y < 2; ++Y)
            for (int X = 0; X < 3; ++X)
                EXPECT_EQ(Image.Pixel(X, Y), Expected[Y][X]) << What << " at " << X << "," << Y;
    }
}

TEST(CursorFile, MonochromeCursorsWithTransparentAndInvertingPixels) {
    // black, white, screen (transparent), inverted screen (shown black)
    const auto Index = [](int X, int) { return std::uint32_t(X == 1 || X == 3); };
    const auto Screen = [](int X, int) { return X >= 2; };
    // The hotspot (9, 9) lies outside the 4 x 1 image and must be pulled back to its last pixel,
    // (3, 0).
    const TCursorImage Image =
        Read(CursorFile(2, 4, 1, 1, {clBlack, clWhite}, Index, Screen, {9, 9}));
    EXPECT_EQ(Image.Pixels,
              (std::vector<std::uint32_t>{0xFF000000, 0xFFFFFFFF, 0x00000000, 0xFF000000}));
    EXPECT_EQ(Image.Hotspot, (TPoint{3, 0})); // kept inside the image
}

TEST(CursorFile, IconsTakeTheirCentreAsHotspot) {
    const auto Zero = [](int, int) { return 0u; };
    // In an icon's directory entry these two fields hold colour planes and bit depth, so the 1 and
    // 32 must not be taken for a point.
    EXPECT_EQ(Read(CursorFile(1, 4, 4, 24, {}, Zero, Zero, {1, 32})).Hotspot, (TPoint{2, 2}));
}

TEST(CursorFile, BadFilesGiveClearErrors) {
    const auto Zero = [](int, int) { return 0u; };
    std::vector<std::uint8_t> Good = CursorFile(2, 2, 2, 24, {}, Zero, Zero);
    // Catches EImageError alone; an exception of another kind would escape and fail the test.
    auto ErrorOf = [](const std::vector<std::uint8_t>& Bytes) -> std::string {
        try {
            Read(Bytes);
        } catch (const EImageError& E) {
            return E.what();
        }
        return "no error";
    };
    std::vector<std::uint8_t> Bitmap = Good;
    // Byte 2 is the low byte of the type field, where 1 means icon and 2 cursor.
    Bitmap[2] = 'B';
    EXPECT_EQ(ErrorOf(Bitmap), "Not a cursor or icon file");
    std::vector<std::uint8_t> Png = Good;
    const std::uint8_t Signature[] = {0x89, 'P', 'N', 'G'};
    // Overwrites the start of the image itself, where a bitmap would have its header size.
    std::copy(std::begin(Signature), std::end(Signature), Png.begin() + 22);
    EXPECT_EQ(ErrorOf(Png), "PNG cursor images are not supported");
    std::vector<std::uint8_t> Depth = Good;
    // Offset 14 of the image header is the bit count.
    Depth[22 + 14] = 16;
    EXPECT_EQ(ErrorOf(Depth), "Cursor image with 16 bits per pixel");
    std::vector<std::uint8_t> Huge = Good;
    // The second byte of the width field, so 0x10 adds 4096 to it.
    Huge[22 + 5] = 0x10; // width 4096
    EXPECT_EQ(ErrorOf(Huge), "Cursor image of impossible size");
    EXPECT_EQ(ErrorOf({}), "Cursor file truncated (field)");
}

TEST(CursorFile, TruncatedOrGarbledFilesNeverReadOutside) {
    const auto Index = [](int X, int Y) { return std::uint32_t((X + Y) % 5); };
    // Nine pixels of 4 bits need 36 bits, so both the colour rows and the mask rows carry padding.
    // Nothing follows the last mask row, which is why cutting off even one byte must be an error.
    const std::vector<std::uint8_t> Good = CursorFile(2, 9, 7, 4, Palette, Index, ScreenAt);
    for (std::size_t Length = 0; Length < Good.size(); ++Length) {
        const std::vector<std::uint8_t> Cut(Good.begin(), Good.begin() + std::ptrdiff_t(Length));
        EXPECT_THROW(Read(Cut), EImageError) << Length;
    }
    // A fixed seed, so a failing round comes back on the next run.
    std::mt19937 Random(7);
    for (int Round = 0; Round < 3000; ++Round) {
        std::vector<std::uint8_t> Bytes = Good;
        for (int Flip = 0; Flip < 3; ++Flip)
            Bytes[Random() % Bytes.size()] = std::uint8_t(Random());
        // Changed bytes may still form a readable file, so either outcome passes: an image whose
        // pixel count matches its size, or an EImageError.
        try {
            const TCursorImage Image = Read(Bytes);
            EXPECT_EQ(Image.Pixels.size(), std::size_t(Image.Width) * std::size_t(Image.Height));
        } catch (const EImageError&) {
        }
    }
}

} // namespace
