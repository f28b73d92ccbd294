// The image codecs: exact round trips, the GIF features pictures use, BMP layouts, JPEG, and
// damaged input that must end in EImageError rather than a crash.
#include "FilesTestSupport.h"
#include "JpegWriter.h"
#include "files/ImageFilesU.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <png.h>
#include <random>
#include <set>
#include <zlib.h>

namespace {

// Checks the GIF, BMP, JPEG and PNG codecs in memory: encoders write to a TMemorySink, decoders
// read from a TMemorySource, and the pixels are compared with the picture that went in or with
// values worked out by hand. GIFs from the encoder are also parsed by giflib, so that it is not
// judged by its own decoder alone. Streams that need exact control over their bytes are put
// together by GifWithCodes, MakeBmp and PngClaiming. The DamagedImages tests run all four formats
// over cut and altered files, where EImageError is the one exception allowed.
std::vector<std::uint8_t> GifBytes(const TBitmap& Image) {
    TMemorySink Sink;
    EncodeGif(Image, Sink);
    return Sink.Bytes;
}

TGifImage ReadGif(const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    return DecodeGif(Source);
}

// The image blocks of a GIF stream as giflib sees them.
struct TGifLayout {
    int Blocks = 0;
    // Counts table entries, with the filling up to a power of two, and not the colours in use.
    int LargestTable = 0;
    bool GlobalTable = false;
};

// giflib calls this for its input; UserData is the pointer handed to DGifOpen, and a result below
// Count means that the data has ended.
int ReadMemory(GifFileType* Gif, GifByteType* Buffer, int Count) {
    return int(static_cast<TMemorySource*>(Gif->UserData)->Read(Buffer, std::size_t(Count)));
}

TGifLayout LayoutOf(const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    int Error = 0;
    GifFileType* Gif = DGifOpen(&Source, ReadMemory, &Error);
    EXPECT_NE(Gif, nullptr);
    EXPECT_EQ(DGifSlurp(Gif), GIF_OK);
    // ImageCount and SavedImages are filled by DGifSlurp, so they can be read only after it.
    TGifLayout Layout{Gif->ImageCount, 0, Gif->SColorMap != nullptr};
    for (int I = 0; I < Gif->ImageCount; ++I) {
        // A block's own table goes before the global one, which serves only blocks without a
        // table.
        const ColorMapObject* Map = Gif->SavedImages[I].ImageDesc.ColorMap;
        if (!Map)
            Map = Gif->SColorMap;
        Layout.LargestTable = std::max(Layout.LargestTable, Map ? Map->ColorCount : 0);
    }
    // Layout holds plain numbers and nothing that points into Gif, so it stays good after the
    // close.
    DGifCloseFile(Gif, &Error);
    return Layout;
}

// A picture with exactly Count colours, each used at least once.
TBitmap BitmapWithColors(int Width, int Height, int Count) {
    TBitmap B(Width, Height);
    for (int I = 0; I < Width * Height; ++I) {
        // The colours come round in order, so all of them occur only if the picture has at least
        // Count pixels.
        const int C = I % Count;
        // The low byte of C becomes red and the rest sets green, so different C give different
        // colours: 300 gives red 44 and green 43. Green stays within a byte for a Count of up to
        // 1792.
        B.SetPixel(I % Width, I / Width, RGB(C & 0xFF, (C >> 8) * 40 + 3, 100));
    }
    return B;
}

// Rows of runs of random lengths (a few pixels to a few dozen) in colours drawn from Count,
// so that runs end anywhere and bands of rows run out of table space now and then.
TBitmap RunsOfColors(int Width, int Height, int Count) {
    TBitmap B(Width, Height);
    std::mt19937 Random(5);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width;) {
            // Run lengths go from 1 to 40, and the fixed seed makes the picture the same in each
            // run.
            const int Run = 1 + int(Random() % 40);
            const int C = int(Random() % unsigned(Count));
            // X moves on here and not in the outer loop's header. The last run is cut at the row's
            // end, so none carries over into the next row.
            for (int End = std::min(Width, X + Run); X < End; ++X)
                B.SetPixel(X, Y, RGB(C & 0xFF, C >> 8, 7));
        }
    return B;
}

// Each row of Image Times over, as areas of one colour repeat rows.
TBitmap RepeatRows(const TBitmap& Image, int Times) {
    TBitmap B(Image.Width(), Image.Height() * Times);
    // With Times 3, rows 0 to 2 are copies of row 0 of Image and rows 3 to 5 of its row 1.
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            B.SetPixel(X, Y, Image.Pixel(X, Y / Times));
    return B;
}

int ColorCount(const TBitmap& B) {
    std::set<TColor> Colors;
    for (int Y = 0; Y < B.Height(); ++Y)
        for (int X = 0; X < B.Width(); ++X)
            Colors.insert(B.Pixel(X, Y));
    return int(Colors.size());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// GIF

struct TGifRoundTrip {
    const char* Name;
    TBitmap Image;
    // True when the colours fit one table: one block and a global table are then expected.
    // Otherwise there must be several blocks and no global table.
    bool OneBlock;
};

class GifRoundTrip : public testing::TestWithParam<TGifRoundTrip> {};

TEST_P(GifRoundTrip, ReadsBackEveryPixelWithTablesOfAtMost256Colours) {
    const TGifRoundTrip& Case = GetParam();
    const std::vector<std::uint8_t> Bytes = GifBytes(Case.Image);
    const TGifImage Read = ReadGif(Bytes);
    EXPECT_TRUE(Read.Pixels == Case.Image);
    // Screen that no block covers reads as transparent, so this also shows that the blocks leave
    // no gap between them.
    EXPECT_FALSE(Read.HasTransparency);
    const TGifLayout Layout = LayoutOf(Bytes);
    EXPECT_EQ(Layout.Blocks == 1, Case.OneBlock);
    EXPECT_EQ(Layout.GlobalTable, Case.OneBlock);
    // An index is one byte, so a table cannot be larger.
    EXPECT_LE(Layout.LargestTable, 256);
}

// Exactly256 and Just257 stand on either side of the table limit. In Just257 and
// WideRowsOfManyColours a single row already has more colours than a table holds, so splitting the
// picture between rows is not enough and rows have to be divided too. The last argument gives the
// cases readable names, for which googletest takes only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    testing::Values(
        TGifRoundTrip{"OnePixel", BitmapWithColors(1, 1, 1), true},
        TGifRoundTrip{"LineArt", BitmapWithColors(13, 7, 2), true},
        TGifRoundTrip{"Exactly256", BitmapWithColors(32, 8, 256), true},
        TGifRoundTrip{"Just257", BitmapWithColors(257, 3, 257), false},
        TGifRoundTrip{"Thousand", BitmapWithColors(40, 25, 1000), false},
        TGifRoundTrip{"WideRowsOfManyColours", NumberedBitmap(1000, 3), false},
        TGifRoundTrip{"TallAndNoisy", NumberedBitmap(3, 700), false},
        TGifRoundTrip{"RunsInManyBands", RunsOfColors(301, 90, 700), false},
        TGifRoundTrip{"RepeatedRowsInManyBands", RepeatRows(RunsOfColors(301, 30, 700), 3), false},
        TGifRoundTrip{"RepeatedRowsOfManyColours", RepeatRows(NumberedBitmap(600, 2), 2), false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Guards the generator: if some of its colours fell together, the Thousand case could pass with
// fewer tables than it is there to test.
TEST(Gif, ThousandColourPictureReallyHasThousandColours) {
    EXPECT_EQ(ColorCount(BitmapWithColors(40, 25, 1000)), 1000);
}

TEST(Gif, TransparentIndexAndUncoveredScreenAreTransparentAndColoursAreKept) {
    TGifBlockSpec Block;
    // The block covers columns 1 and 2 of three, so column 0 shows the bare screen.
    Block.Left = 1, Block.Top = 0, Block.Width = 2, Block.Height = 2;
    Block.Indexes = {0, 1, 2, 2};
    Block.TransparentIndex = 2;
    // MakeGif writes the transparent index only as part of a control block, so without this it
    // would be lost.
    Block.WithControlBlock = true;
    const std::vector<TColor> Colors = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(10, 20, 30)};
    const TGifImage Read = ReadGif(MakeGif(3, 2, Colors, {Block}));
    ASSERT_TRUE(Read.HasTransparency);
    // Column 0 is not covered, and the block's lower row consists of the transparent index 2.
    const bool Transparent[2][3] = {{true, false, false}, {true, true, true}};
    for (int Y = 0; Y < 2; ++Y)
        for (int X = 0; X < 3; ++X)
            EXPECT_EQ(Read.Transparency.Bit(X, Y), Transparent[Y][X]) << X << "," << Y;
    EXPECT_EQ(Read.Pixels.Pixel(1, 0), RGB(200, 0, 0));
    EXPECT_EQ(Read.Pixels.Pixel(2, 0), RGB(0, 200, 0));
    EXPECT_EQ(Read.Pixels.Pixel(1, 1), RGB(10, 20, 30)); // a transparent pixel keeps its colour
    EXPECT_EQ(Read.Pixels.Pixel(0, 0), clWhite);         // nothing covers it
}

// Blocks that leave gaps before, after and below them, and a transparent pixel over one
// block and over nothing: only what no block paints shows the white screen.
TEST(Gif, PixelsNoBlockPaintsAreWhiteWhereverTheyLie) {
    TGifBlockSpec Right;
    Right.Left = 2, Right.Top = 0, Right.Width = 2, Right.Height = 1, Right.Indexes = {0, 1};
    TGifBlockSpec Over;
    Over.Left = 1, Over.Top = 0, Over.Width = 3, Over.Height = 2;
    // At column 3 of row 0 the transparent index lies over the green of Right, which shows
    // through. At column 2 of row 1 it lies over nothing, so that pixel is transparent but has the
    // colour of the index, not white.
    Over.Indexes = {1, 1, 2, 0, 2, 1};
    Over.TransparentIndex = 2;
    Over.WithControlBlock = true;
    const std::vector<TColor> Colors = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(10, 20, 30)};
    const TGifImage Read = ReadGif(MakeGif(5, 3, Colors, {Right, Over}));
    const TColor W = clWhite, R = Colors[0], G = Colors[1], T = Colors[2];
    // Columns 0 and 4 and the whole of row 2 belong to neither block. In column 2 of row 0 the red
    // of Right is painted over by the later block.
    const TColor Expected[3][5] = {{W, G, G, G, W}, {W, R, T, G, W}, {W, W, W, W, W}};
    const bool Transparent[3][5] = {{true, false, false, false, true},
                                    {true, false, true, false, true},
                                    {true, true, true, true, true}};
    for (int Y = 0; Y < 3; ++Y)
        for (int X = 0; X < 5; ++X) {
            EXPECT_EQ(Read.Pixels.Pixel(X, Y), Expected[Y][X]) << X << "," << Y;
            EXPECT_EQ(Read.Transparency.Bit(X, Y), Transparent[Y][X]) << X << "," << Y;
        }
}

TEST(Gif, InterlacedRowsComeBackInPictureOrder) {
    TGifBlockSpec Block;
    // Eleven is no multiple of eight, so the four passes differ in length: 2, 1, 3 and 5 rows.
    Block.Width = 2, Block.Height = 11, Block.Interlaced = true;
    std::vector<TColor> Colors;
    for (int Y = 0; Y < Block.Height; ++Y) {
        // Row Y consists of index Y, which has a colour of its own, so a row in the wrong place
        // shows at once.
        Colors.push_back(RGB(Y * 20, 0, 255 - Y));
        Block.Indexes.insert(Block.Indexes.end(), 2, std::uint8_t(Y));
    }
    const TGifImage Read = ReadGif(MakeGif(2, 11, Colors, {Block}));
    for (int Y = 0; Y < Block.Height; ++Y)
        EXPECT_EQ(Read.Pixels.Pixel(1, Y), Colors[std::size_t(Y)]) << "row " << Y;
}

TEST(Gif, LocalTableWinsOverGlobalTable) {
    TGifBlockSpec Block;
    Block.Width = 2, Block.Height = 1, Block.Indexes = {0, 1};
    // Indexes 0 and 1 exist in both tables, so a reader that took the global one would return
    // black and white.
    Block.LocalColors = {RGB(1, 2, 3), RGB(4, 5, 6)};
    const TGifImage Read = ReadGif(MakeGif(2, 1, {clBlack, clWhite}, {Block}));
    EXPECT_EQ(Read.Pixels.Pixel(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(Read.Pixels.Pixel(1, 0), RGB(4, 5, 6));
}

TEST(Gif, BlocksAreCompositedUpToTheFirstPause) {
    TGifBlockSpec First;
    First.Width = 2, First.Height = 1, First.Indexes = {0, 0};
    TGifBlockSpec Second;
    Second.Left = 1, Second.Width = 1, Second.Height = 1, Second.Indexes = {1};
    const std::vector<TColor> Colors = {RGB(9, 9, 9), RGB(99, 99, 99)};

    // There is no delay between the blocks, so both belong to one picture and Second paints over
    // the right pixel.
    const TGifImage Together = ReadGif(MakeGif(2, 1, Colors, {First, Second}));
    EXPECT_EQ(Together.Pixels.Pixel(1, 0), RGB(99, 99, 99));

    First.WithControlBlock = true;
    // A delay after First ends the picture there, and the right pixel keeps index 0 of First.
    First.Delay = 10; // the second block is the next frame of an animation
    const TGifImage FirstFrame = ReadGif(MakeGif(2, 1, Colors, {First, Second}));
    EXPECT_EQ(FirstFrame.Pixels.Pixel(1, 0), RGB(9, 9, 9));
}

TEST(Gif, RefusesHugeScreensBeforeTakingMemory) {
    TGifBlockSpec Block;
    Block.Width = 1, Block.Height = 1, Block.Indexes = {0};
    // The block is one pixel and the stream is short, so only the screen size can be the reason to
    // refuse. It stands for 900 million pixels, which must not be allocated first.
    const std::vector<std::uint8_t> Bytes = MakeGif(30000, 30000, {clBlack, clWhite}, {Block});
    // EXPECT_THROW would not show the message, and the message must tell this refusal from one for
    // damaged data.
    try {
        ReadGif(Bytes);
        FAIL() << "a 30000 x 30000 picture was accepted";
    } catch (const EImageError& E) {
        EXPECT_NE(std::string(E.what()).find("too large"), std::string::npos) << E.what();
    }
}

// The image data's codes, written by hand: each case a one-block picture over a four-colour
// table (two-bit indexes, so codes start three bits wide) and the indexes it reads back as, or
// none when it must be refused.
namespace {

// One code and the number of bits it is written with. The width depends on how full the reader's
// table is at that point, so a case states it for each code, and a wrong width shifts all that
// follows.
struct TCode {
    unsigned Value;
    int Bits;
};

// Two-bit indexes take the codes 0 to 3, which puts the clear code at 4, the end code at 5 and the
// first entry of the table at 6.
constexpr unsigned kClear = 4, kEnd = 5;

std::vector<std::uint8_t> GifWithCodes(int Width, int Height, const std::vector<TCode>& Codes,
                                       bool Terminated = true) {
    // GIF stores its numbers with the low byte first.
    auto Put16 = [](std::vector<std::uint8_t>& B, int V) {
        B.push_back(std::uint8_t(V & 0xFF));
        B.push_back(std::uint8_t(V >> 8));
    };
    std::vector<std::uint8_t> B = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(B, Width);
    Put16(B, Height);
    // In the first byte 0x80 says that a global table follows, and the low bits, here 1, give its
    // size as 2 to the power of 1 + 1.
    B.insert(B.end(), {0x81, 0, 0});                               // a global table of four colours
    B.insert(B.end(), {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}); // black, red, green, blue
    B.push_back(0x2C);
    Put16(B, 0);
    Put16(B, 0);
    Put16(B, Width);
    Put16(B, Height);
    B.push_back(0);
    B.push_back(2); // the smallest code size
    std::vector<std::uint8_t> Data;
    std::uint64_t Bits = 0;
    int Count = 0;
    for (const TCode& Code : Codes) {
        // Codes are packed from the low bit up and run across bytes. The codes 4, 1 and 6 at three
        // bits each give 0x8C as the first byte, and the top bit of the 6 starts the second. Whole
        // bytes are taken off at once, so at most seven bits wait for the next code.
        Bits |= std::uint64_t(Code.Value) << Count;
        for (Count += Code.Bits; Count >= 8; Count -= 8, Bits >>= 8)
            Data.push_back(std::uint8_t(Bits));
    }
    // The unused high bits stay zero, and a reader that finds enough of them takes them for code
    // 0.
    if (Count > 0)
        Data.push_back(std::uint8_t(Bits));
    // Image data is cut into pieces of at most 255 bytes, each behind a byte with its length.
    for (std::size_t At = 0; At < Data.size(); At += 255) {
        const std::size_t Size = std::min<std::size_t>(255, Data.size() - At);
        B.push_back(std::uint8_t(Size));
        B.insert(B.end(), Data.begin() + std::ptrdiff_t(At),
                 Data.begin() + std::ptrdiff_t(At + Size));
    }
    // The zero is the empty piece that ends the data and 0x3B is the file's trailer. Without them
    // the file stops right after the last code.
    if (Terminated)
        B.insert(B.end(), {0, 0x3B});
    return B;
}

// Literal codes after a clear until the table is full and well beyond, each at the width the
// table has reached by then (it stops growing at twelve bits): Count pixels of 0, 1, 2, 0...
std::vector<TCode> LiteralsPastAFullTable(int Count) {
    std::vector<TCode> Codes = {{kClear, 3}};
    unsigned Next = kEnd + 1;
    int Bits = 3;
    for (int I = 0; I < Count; ++I) {
        Codes.push_back({unsigned(I % 3), Bits});
        // The first literal after the clear adds no entry, since there is no earlier code to
        // extend; each later one adds one. Next reaches 8 with the third literal, so the fourth is
        // written in four bits. Entries run out at 4096, with the 4091st literal, and from there
        // on Next and the width of twelve bits stand still.
        if (I > 0 && Next < 4096 && ++Next >= (1u << Bits) && Bits < 12)
            ++Bits;
    }
    Codes.push_back({kEnd, Bits});
    return Codes;
}

struct TCodeCase {
    const char* Name;
    int Width, Height;
    std::vector<TCode> Codes;
    std::vector<std::uint8_t> Expected; // empty: refused as damaged
    bool Terminated = true;
};

std::vector<TCodeCase> CodeCases() {
    // These are the 4200 pixels of TableFullWithoutAClear and must follow the same I % 3 as
    // LiteralsPastAFullTable.
    std::vector<std::uint8_t> Cycle(70 * 60);
    for (std::size_t I = 0; I < Cycle.size(); ++I)
        Cycle[I] = std::uint8_t(I % 3);
    // Why the last cases are refused: after a clear and a 1 the entry being made is 6, so 7 names
    // nothing yet. Right after a clear, 6 has no earlier code to build on. An end code after two
    // of four pixels leaves the picture short. FileEndsInTheData has both of its pixels and is
    // refused just for the missing end of the data.
    return {
        // 6 = "0 1", 7 = "1 0", then four-bit codes: 8 = "0 1 0", 9 = "0 1 2", 10 = "2 2".
        {"KnownCodesAcrossRows",
         3,
         3,
         {{kClear, 3}, {0, 3}, {1, 3}, {6, 3}, {6, 4}, {2, 4}, {2, 4}, {2, 4}, {kEnd, 4}},
         {0, 1, 0, 1, 0, 1, 2, 2, 2}},
        // Codes used as they are defined: 6 = "3 3", 7 = "3 3 3".
        {"CodeOfTheEntryBeingMade",
         3,
         2,
         {{kClear, 3}, {3, 3}, {6, 3}, {7, 3}, {kEnd, 4}},
         {3, 3, 3, 3, 3, 3}},
        {"NoClearFirstAndNoEndCode", 2, 1, {{1, 3}, {2, 3}}, {1, 2}},
        // The last run reaches past the block; what follows the last pixel is never read.
        {"RunPastTheLastPixel", 4, 1, {{kClear, 3}, {1, 3}, {6, 3}, {7, 3}, {31, 5}}, {1, 1, 1, 1}},
        // A clear forgets the table and the four-bit width.
        {"ClearInTheMiddle",
         3,
         3,
         {{kClear, 3}, {1, 3}, {6, 3}, {7, 3}, {kClear, 4}, {2, 3}, {6, 3}, {kEnd, 3}},
         {1, 1, 1, 1, 1, 1, 2, 2, 2}},
        {"TableFullWithoutAClear", 70, 60, LiteralsPastAFullTable(70 * 60), Cycle},
        {"CodeBeyondTheTable", 2, 2, {{kClear, 3}, {1, 3}, {7, 3}, {kEnd, 3}}, {}},
        {"DefiningCodeRightAfterAClear", 2, 1, {{kClear, 3}, {6, 3}, {kEnd, 3}}, {}},
        {"EndCodeBeforeTheLastPixel", 2, 2, {{kClear, 3}, {1, 3}, {2, 3}, {kEnd, 3}}, {}},
        // The last byte's spare bits read as two more codes, still short of nine pixels.
        {"DataEndsBeforeTheLastPixel", 3, 3, {{kClear, 3}, {1, 3}, {2, 3}}, {}},
        {"FileEndsInTheData", 2, 1, {{kClear, 3}, {1, 3}, {2, 3}, {kEnd, 3}}, {}, false},
    };
}

} // namespace

class GifCodes : public testing::TestWithParam<TCodeCase> {};

TEST_P(GifCodes, ReadBackAsWrittenOrAreRefused) {
    const TCodeCase& Case = GetParam();
    const std::vector<std::uint8_t> Bytes =
        GifWithCodes(Case.Width, Case.Height, Case.Codes, Case.Terminated);
    if (Case.Expected.empty()) {
        EXPECT_THROW(ReadGif(Bytes), EImageError);
        return;
    }
    const TGifImage Read = ReadGif(Bytes);
    // Must list the same colours in the same order as the global table in GifWithCodes.
    const TColor Table[4] = {clBlack, RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
    for (int Y = 0; Y < Case.Height; ++Y)
        for (int X = 0; X < Case.Width; ++X) {
            const std::uint8_t Index = Case.Expected[std::size_t(Y * Case.Width + X)];
            ASSERT_EQ(Read.Pixels.Pixel(X, Y), Table[Index]) << X << "," << Y;
        }
}

INSTANTIATE_TEST_SUITE_P(Streams, GifCodes, testing::ValuesIn(CodeCases()),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------------------------
// BMP

namespace {

// A hand-made BMP: Bits per pixel with a palette (up to 8 bits) or BGR(X) bytes.
std::vector<std::uint8_t> MakeBmp(int Bits, int Width, int Height, bool TopDown,
                                  const std::vector<TColor>& Palette,
                                  const std::vector<std::uint32_t>& Values) {
    // Rows are filled up to a multiple of four bytes: five pixels of 24 bits need 15 bytes and get
    // (120 + 31) / 32 * 4 = 16.
    const int RowBytes = ((Bits * Width + 31) / 32) * 4;
    // The pixels follow the file header (14 bytes), the info header (40) and four bytes for each
    // palette colour.
    const std::uint32_t Offset = 14 + 40 + std::uint32_t(Palette.size()) * 4;
    // All bytes start as zero. Row padding, the compression field (0 means none) and the fourth
    // byte of each palette entry rely on that, as does the |= for small pixels below.
    std::vector<std::uint8_t> B(Offset + std::size_t(RowBytes) * Height, 0);
    auto Put32 = [&](std::size_t At, std::uint32_t V) {
        for (int I = 0; I < 4; ++I)
            B[At + I] = std::uint8_t(V >> (8 * I));
    };
    B[0] = 'B', B[1] = 'M';
    Put32(2, std::uint32_t(B.size()));
    Put32(10, Offset);
    Put32(14, 40);
    Put32(18, std::uint32_t(Width));
    // A negative height marks a file whose first row is the top one; the cast keeps its two's
    // complement bits.
    Put32(22, std::uint32_t(TopDown ? -Height : Height));
    B[26] = 1;
    B[28] = std::uint8_t(Bits);
    Put32(46, std::uint32_t(Palette.size()));
    for (std::size_t I = 0; I < Palette.size(); ++I) {
        // A palette entry is stored as blue, green, red and a spare byte.
        B[54 + 4 * I] = GetBValue(Palette[I]);
        B[55 + 4 * I] = GetGValue(Palette[I]);
        B[56 + 4 * I] = GetRValue(Palette[I]);
    }
    for (int Y = 0; Y < Height; ++Y) {
        // Without TopDown the bottom row comes first: with three rows, row 0 of the picture is row
        // 2 of the file.
        const int FileRow = TopDown ? Y : Height - 1 - Y;
        std::uint8_t* Row = &B[Offset + std::size_t(FileRow) * RowBytes];
        for (int X = 0; X < Width; ++X) {
            const std::uint32_t V = Values[std::size_t(Y) * Width + X];
            // The leftmost pixel takes the highest bits of a byte: at 4 bits pixel 0 is shifted by
            // 4 and pixel 1 by 0. Values from 8 bits up are written low byte first, so 0xRRGGBB
            // comes out as blue, green, red, with a zero after them at 32 bits.
            if (Bits < 8)
                Row[X * Bits / 8] |= std::uint8_t(V << (8 - Bits - (X * Bits) % 8));
            else
                for (int K = 0; K < Bits / 8; ++K)
                    Row[X * Bits / 8 + K] = std::uint8_t(V >> (8 * K));
        }
    }
    return B;
}

TBitmap ReadBmp(const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    return DecodeBmp(Source);
}

} // namespace

struct TBmpLayout {
    int Bits;
    bool TopDown;
};

class BmpLayouts : public testing::TestWithParam<TBmpLayout> {};

TEST_P(BmpLayouts, PixelsLandWhereTheFileSays) {
    const auto [Bits, TopDown] = GetParam();
    // Five pixels leave padding at the end of the row at every depth tested but 32, and at 1 and 4
    // bits they also end inside a byte.
    const int W = 5, H = 3;
    std::vector<TColor> Palette;
    if (Bits <= 8)
        for (int I = 0; I < (1 << Bits); ++I)
            Palette.push_back(RGB(I * 3, 255 - I, I ^ 0x55));
    std::vector<std::uint32_t> Values;
    std::vector<TColor> Expected;
    for (int I = 0; I < W * H; ++I) {
        if (Bits <= 8) {
            // As 7 is odd, no index repeats before the palette is used up: at 4 bits the 15 pixels
            // take 15 different entries, beginning 1, 8, 15, 6.
            const std::uint32_t Index = std::uint32_t(I * 7 + 1) % (1u << Bits);
            Values.push_back(Index);
            Expected.push_back(Palette[Index]);
        } else {
            const TColor C = RGB(I * 11, I * 5 + 1, 200 - I);
            // The value is put together from the three channels, so it does not depend on the
            // order in which TColor keeps them.
            Values.push_back((GetRValue(C) << 16) | (GetGValue(C) << 8) | GetBValue(C));
            Expected.push_back(C);
        }
    }
    const TBitmap Read = ReadBmp(MakeBmp(Bits, W, H, TopDown, Palette, Values));
    ASSERT_EQ(Read.Width(), W);
    ASSERT_EQ(Read.Height(), H);
    for (int I = 0; I < W * H; ++I)
        EXPECT_EQ(Read.Pixel(I % W, I / W), Expected[std::size_t(I)]) << "pixel " << I;
}

INSTANTIATE_TEST_SUITE_P(Depths, BmpLayouts,
                         testing::Values(TBmpLayout{1, false}, TBmpLayout{1, true},
                                         TBmpLayout{4, false}, TBmpLayout{8, true},
                                         TBmpLayout{24, false}, TBmpLayout{24, true},
                                         TBmpLayout{32, false}, TBmpLayout{32, true}));

TEST(Bmp, TwentyFourBitRoundTripKeepsEveryPixel) {
    // Seven pixels make 21 bytes, which are filled up to 24.
    const TBitmap Image = NumberedBitmap(7, 5); // odd width: rows need padding
    TMemorySink Sink;
    EncodeBmp24(Image, Sink);
    EXPECT_TRUE(ReadBmp(Sink.Bytes) == Image);
}

TEST(Bmp, OneBitRoundTripKeepsEveryBit) {
    // Eleven pixels take two bytes with five bits to spare, and the row is then filled up to four
    // bytes.
    TMonoBitmap Mask(11, 4, true);
    // One pixel in each column is changed, on a slope that starts again every four columns, so a
    // picture read mirrored or upside down would not match.
    for (int X = 0; X < 11; ++X)
        Mask.SetBit(X, X % 4, false);
    TMemorySink Sink;
    EncodeBmp1(Mask, Sink);
    TMemorySource Mono(Sink.Bytes);
    const TMonoBitmap Read = DecodeBmpMono(Mono);
    // The same bytes must also pass the colour decoder, whose pixels have to be the colours that
    // Mask gives for its bits.
    const TBitmap Colour = ReadBmp(Sink.Bytes);
    for (int Y = 0; Y < 4; ++Y)
        for (int X = 0; X < 11; ++X) {
            EXPECT_EQ(Read.Bit(X, Y), Mask.Bit(X, Y));
            EXPECT_EQ(Colour.Pixel(X, Y), Mask.Pixel(X, Y));
        }
}

TEST(Bmp, MonoReadOfAColourFileIsWhiteOnlyWhereWhite) {
    // The middle pixel is one step of red short of white and must still count as not white, so
    // neither a threshold nor the nearest colour will do.
    const std::vector<std::uint8_t> Bytes =
        MakeBmp(24, 3, 1, false, {}, {0xFFFFFF, 0xFEFFFF, 0x000000});
    TMemorySource Source(Bytes);
    const TMonoBitmap Read = DecodeBmpMono(Source);
    EXPECT_TRUE(Read.Bit(0, 0));
    EXPECT_FALSE(Read.Bit(1, 0));
    EXPECT_FALSE(Read.Bit(2, 0));
}

TEST(Bmp, RefusesCompressionAndHugeSizes) {
    std::vector<std::uint8_t> Rle = MakeBmp(8, 2, 2, false, {clBlack, clWhite}, {0, 1, 1, 0});
    Rle[30] = 1; // run-length compressed
    EXPECT_THROW(ReadBmp(Rle), EImageError);
    std::vector<std::uint8_t> Huge = MakeBmp(24, 1, 1, false, {}, {0});
    // The width starts at byte 18 with its low byte, so a 1 in byte 20 adds 65536 to the width of
    // 1. The file still holds data for one pixel only.
    Huge[20] = 0x01; // width 65537
    EXPECT_THROW(ReadBmp(Huge), EImageError);
}

// ---------------------------------------------------------------------------------------------
// JPEG

namespace {

// Each quadrant is 16 by 8 pixels, so the borders between colours fall on those of JPEG's 8 by 8
// blocks.
TBitmap Quadrants(TColor A, TColor B, TColor C, TColor D) {
    TBitmap Image(32, 16);
    for (int Y = 0; Y < 16; ++Y)
        for (int X = 0; X < 32; ++X)
            Image.SetPixel(X, Y, Y < 8 ? (X < 16 ? A : B) : (X < 16 ? C : D));
    return Image;
}

// JPEG does not keep exact values, so each channel may be off by Tolerance. They are compared one
// by one, because in the difference of two whole TColor values one channel would outweigh the
// others.
bool Near(TColor A, TColor B, int Tolerance) {
    return std::abs(GetRValue(A) - GetRValue(B)) <= Tolerance &&
           std::abs(GetGValue(A) - GetGValue(B)) <= Tolerance &&
           std::abs(GetBValue(A) - GetBValue(B)) <= Tolerance;
}

} // namespace

TEST(Jpeg, ColourAndGreyPicturesDecodeToTheirColours) {
    for (bool Grey : {false, true}) {
        const TBitmap Image = Grey
                                  ? Quadrants(clBlack, clWhite, RGB(90, 90, 90), RGB(180, 180, 180))
                                  : Quadrants(RGB(220, 30, 30), RGB(30, 200, 40), RGB(20, 40, 210),
                                              RGB(240, 240, 20));
        const std::vector<std::uint8_t> Bytes = EncodeJpeg(Image, Grey, 100);
        TMemorySource Source(Bytes);
        const TBitmap Read = DecodeJpeg(Source);
        ASSERT_EQ(Read.Width(), 32);
        ASSERT_EQ(Read.Height(), 16);
        // One point in each quadrant, away from the borders between them, where a neighbour's
        // colour may have bled in.
        for (TPoint P : {TPoint{4, 4}, TPoint{27, 4}, TPoint{4, 12}, TPoint{27, 12}})
            EXPECT_TRUE(Near(Read.Pixel(P.x, P.y), Image.Pixel(P.x, P.y), 8))
                << (Grey ? "grey " : "colour ") << P.x << "," << P.y;
    }
}

// ---------------------------------------------------------------------------------------------
// PNG

namespace {

// A PNG of the given kind written by libpng; Samples holds each row's samples in order
// (8 or 16 bits each, as BitDepth says).
struct TPngKind {
    const char* Name;
    int ColourType;
    int BitDepth;
    bool Interlaced;
};

std::vector<std::uint8_t> MakePng(int Width, int Height, const TPngKind& Kind,
                                  const std::vector<std::vector<std::uint8_t>>& Rows,
                                  const std::vector<png_color>& Palette = {}) {
    std::vector<std::uint8_t> Bytes;
    png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Png);
    // libpng hands back the pointer to Bytes through png_get_io_ptr, so each piece it writes is
    // added to the vector.
    png_set_write_fn(
        Png, &Bytes,
        [](png_structp P, png_bytep Data, png_size_t Count) {
            auto* Out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(P));
            Out->insert(Out->end(), Data, Data + Count);
        },
        nullptr);
    // The header and the palette have to be set before png_write_info, which writes them out.
    png_set_IHDR(Png, Info, png_uint_32(Width), png_uint_32(Height), Kind.BitDepth, Kind.ColourType,
                 Kind.Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!Palette.empty())
        png_set_PLTE(Png, Info, Palette.data(), int(Palette.size()));
    png_write_info(Png, Info);
    // png_write_image wants a pointer to each row and goes through the passes of an interlaced
    // picture by itself, so the rows are given in plain order for both kinds. It takes them as
    // non-const, hence the cast.
    std::vector<png_bytep> Pointers;
    for (const auto& Row : Rows)
        Pointers.push_back(const_cast<png_bytep>(Row.data()));
    png_write_image(Png, Pointers.data());
    png_write_end(Png, nullptr);
    png_destroy_write_struct(&Png, &Info);
    return Bytes;
}

// Four columns: black, white, and two colours, in each PNG kind's own samples.
std::vector<std::uint8_t> PngSample(const TPngKind& Kind, int X) {
    static const std::uint8_t Colours[4][3] = {
        {0, 0, 0}, {255, 255, 255}, {200, 40, 30}, {20, 60, 220}};
    const std::uint8_t* C = Colours[X % 4];
    // Grey is the plain average: 0, 255, 90 and 100 for the four colours.
    const std::uint8_t Grey = std::uint8_t((C[0] + C[1] + C[2]) / 3);
    std::vector<std::uint8_t> Samples;
    switch (Kind.ColourType) {
    case PNG_COLOR_TYPE_RGB:
        Samples = {C[0], C[1], C[2]};
        break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        Samples = {C[0], C[1], C[2], 255};
        break;
    case PNG_COLOR_TYPE_GRAY:
        Samples = {Grey};
        break;
    case PNG_COLOR_TYPE_PALETTE:
        Samples = {std::uint8_t(X % 4)};
        break;
    }
    // Doubling the byte multiplies it by 257, so 200 becomes 0xC8C8 and 255 the full 65535. Scaled
    // back to 8 bits, the sample is the old one exactly.
    if (Kind.BitDepth == 16) { // each sample twice: the same value in 16 bits
        std::vector<std::uint8_t> Wide;
        for (const std::uint8_t S : Samples)
            Wide.insert(Wide.end(), {S, S});
        return Wide;
    }
    return Samples;
}

TColor PngColour(const TPngKind& Kind, int X) {
    // Asks for 8 bits whatever the kind, so that a 16-bit picture is held to the same colour as
    // its 8-bit twin.
    const std::vector<std::uint8_t> S = PngSample({"", Kind.ColourType, 8, false}, X);
    if (Kind.ColourType == PNG_COLOR_TYPE_GRAY)
        return RGB(S[0], S[0], S[0]);
    static const TColor Colours[4] = {clBlack, clWhite, RGB(200, 40, 30), RGB(20, 60, 220)};
    return Colours[X % 4];
}

std::vector<std::uint8_t> KindPng(const TPngKind& Kind, int Width = 12, int Height = 9) {
    std::vector<std::vector<std::uint8_t>> Rows;
    Rows.resize(std::size_t(Height));
    for (auto& Row : Rows)
        for (int X = 0; X < Width; ++X) {
            // Each colour is three pixels wide, so the default twelve columns show each of the
            // four once; all rows are alike.
            const std::vector<std::uint8_t> S = PngSample(Kind, X / 3);
            Row.insert(Row.end(), S.begin(), S.end());
        }
    // The palette must keep the order of Colours in PngSample, as a palette sample is just the
    // column modulo 4. The other kinds carry their colours in the samples themselves.
    return MakePng(Width, Height, Kind, Rows,
                   {{0, 0, 0}, {255, 255, 255}, {200, 40, 30}, {20, 60, 220}});
}

// The same file with its header claiming another size (the header's check sum made again).
std::vector<std::uint8_t> PngClaiming(std::vector<std::uint8_t> Bytes, std::uint32_t Width,
                                      std::uint32_t Height) {
    const std::size_t Ihdr = 12; // signature (8) and the chunk's length (4)
    // PNG stores numbers with the high byte first, so 16384 becomes 00 00 40 00. Width and height
    // follow the four letters of the chunk's type.
    for (int I = 0; I < 4; ++I) {
        Bytes[Ihdr + 4 + std::size_t(I)] = std::uint8_t(Width >> (24 - 8 * I));
        Bytes[Ihdr + 8 + std::size_t(I)] = std::uint8_t(Height >> (24 - 8 * I));
    }
    // The sum covers the type and the 13 bytes of data but not the length, and stands right behind
    // them, at Ihdr + 17. With the old sum the file would be refused as corrupt before its size
    // mattered.
    const uLong Crc = crc32(0, Bytes.data() + Ihdr, 4 + 13);
    for (int I = 0; I < 4; ++I)
        Bytes[Ihdr + 17 + std::size_t(I)] = std::uint8_t(Crc >> (24 - 8 * I));
    return Bytes;
}

} // namespace

TEST(Png, EveryKindDecodesToItsColours) {
    // All kinds show the same four colours, so one expectation serves them all; only the two grey
    // ones expect averages instead. RGBA is opaque throughout here.
    for (const TPngKind& Kind : {TPngKind{"RGB", PNG_COLOR_TYPE_RGB, 8, false},
                                 TPngKind{"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},
                                 TPngKind{"RGB16", PNG_COLOR_TYPE_RGB, 16, false},
                                 TPngKind{"Grey", PNG_COLOR_TYPE_GRAY, 8, false},
                                 TPngKind{"Grey16", PNG_COLOR_TYPE_GRAY, 16, false},
                                 TPngKind{"Palette", PNG_COLOR_TYPE_PALETTE, 8, false},
                                 TPngKind{"Interlaced", PNG_COLOR_TYPE_RGB, 8, true}}) {
        const std::vector<std::uint8_t> Bytes = KindPng(Kind);
        TMemorySource Source(Bytes);
        const TBitmap Read = DecodePng(Source);
        ASSERT_EQ(Read.Width(), 12) << Kind.Name;
        ASSERT_EQ(Read.Height(), 9) << Kind.Name;
        for (int Y = 0; Y < 9; ++Y)
            for (int X = 0; X < 12; ++X)
                ASSERT_EQ(Read.Pixel(X, Y), PngColour(Kind, X / 3))
                    << Kind.Name << " " << X << "," << Y;
    }
}

TEST(Png, TransparencyIsLaidOverWhite) {
    const TPngKind Kind{"RGBA", PNG_COLOR_TYPE_RGB_ALPHA, 8, false};
    // The first two pixels are black apart from their alpha, so a decoder that dropped it would
    // return black for both.
    const std::vector<std::uint8_t> Bytes =
        MakePng(3, 1, Kind, {{0, 0, 0, 0, 0, 0, 0, 128, 200, 40, 30, 255}});
    TMemorySource Source(Bytes);
    const TBitmap Read = DecodePng(Source);
    EXPECT_EQ(Read.Pixel(0, 0), clWhite) << "clear";
    // An alpha of 128 leaves 127 of 255 parts to the white below: 0 * 128 / 255 + 255 * 127 / 255
    // = 127.
    EXPECT_EQ(Read.Pixel(1, 0), RGB(127, 127, 127)) << "half";
    EXPECT_EQ(Read.Pixel(2, 0), RGB(200, 40, 30)) << "opaque";
}

TEST(Png, SizesBeyondTheLimitOrTheDataAreRefusedBeforeReading) {
    const std::vector<std::uint8_t> Small = KindPng({"RGB", PNG_COLOR_TYPE_RGB, 8, false});
    // TooLarge is set here but never cleared, so the damaged file has to be checked first, while
    // it is still false.
    auto Message = [](const std::vector<std::uint8_t>& Bytes, bool& TooLarge) {
        TMemorySource Source(Bytes);
        try {
            DecodePng(Source);
        } catch (const EImageTooLarge& E) {
            TooLarge = true;
            return std::string(E.what());
        } catch (const EImageError& E) {
            return std::string(E.what());
        }
        return std::string("read");
    };
    bool TooLarge = false;
    // This size is within the limit, so the refusal must come from comparing it with the data.
    // Deflate shrinks by little more than 1000 to one, so so small a file cannot hold 67 million
    // pixels, which can be told without unpacking anything.
    EXPECT_EQ(Message(PngClaiming(Small, 16384, 4096), TooLarge),
              "PNG file is damaged: its data cannot hold 16384 x 4096 pixels");
    EXPECT_FALSE(TooLarge);
    // One side is a single pixel too long while there are just two rows, so it is the side and not
    // the area that counts.
    Message(PngClaiming(Small, kMaxImageSide + 1, 2), TooLarge);
    EXPECT_TRUE(TooLarge);
}

// ---------------------------------------------------------------------------------------------
// Damaged input, all formats

namespace {

enum class TFormat { Gif, Bmp, Jpeg, Png };

// The picture is dropped, as the callers look only at whether the decoder returns or throws.
void DecodeAny(TFormat Format, const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    switch (Format) {
    case TFormat::Gif:
        DecodeGif(Source);
        break;
    case TFormat::Bmp:
        DecodeBmp(Source);
        break;
    case TFormat::Jpeg:
        DecodeJpeg(Source);
        break;
    case TFormat::Png:
        DecodePng(Source);
        break;
    }
}

std::vector<std::uint8_t> SampleFile(TFormat Format) {
    switch (Format) {
    case TFormat::Gif:
        // 300 colours do not fit one table, so the file has several blocks and some cuts fall
        // between them.
        return GifBytes(BitmapWithColors(20, 15, 300));
    case TFormat::Bmp: {
        TMemorySink Sink;
        EncodeBmp24(NumberedBitmap(6, 4), Sink);
        return Sink.Bytes;
    }
    case TFormat::Jpeg:
        return EncodeJpeg(Quadrants(clBlack, clWhite, clNavy, RGB(1, 2, 3)), false, 100);
    case TFormat::Png:
        return KindPng({"Interlaced", PNG_COLOR_TYPE_RGB, 8, true});
    }
    return {};
}

} // namespace

class DamagedImages : public testing::TestWithParam<TFormat> {};

TEST_P(DamagedImages, EveryTruncationIsAClearError) {
    const std::vector<std::uint8_t> Whole = SampleFile(GetParam());
    // If the whole file did not decode, the errors below would prove nothing about the cuts.
    ASSERT_NO_THROW(DecodeAny(GetParam(), Whole));
    // Runs from the empty file to one that lacks its last byte. Even that byte must be missed, be
    // it the GIF's trailer or the padding of the BMP's last row.
    for (std::size_t Length = 0; Length < Whole.size(); ++Length) {
        const std::vector<std::uint8_t> Part(Whole.begin(), Whole.begin() + std::ptrdiff_t(Length));
        EXPECT_THROW(DecodeAny(GetParam(), Part), EImageError) << "length " << Length;
    }
}

TEST_P(DamagedImages, RandomByteFlipsNeverCrash) {
    const std::vector<std::uint8_t> Whole = SampleFile(GetParam());
    // The fixed seed repeats the same damage in each run, so a failing round can be found again.
    std::mt19937 Random(42);
    for (int Round = 0; Round < 1500; ++Round) {
        std::vector<std::uint8_t> Bytes = Whole;
        const int Flips = 1 + int(Random() % 4);
        // The mask is 1 to 255 and never 0, so each flip changes its byte, though a second one on
        // the same byte may undo it.
        for (int F = 0; F < Flips; ++F)
            Bytes[Random() % Bytes.size()] ^= std::uint8_t(1 + Random() % 255);
        // Decoding without an error is fine too, since a flip may only change a colour. Any other
        // exception gets past the catch and fails the test.
        try {
            DecodeAny(GetParam(), Bytes);
        } catch (const EImageError&) {
            // expected for most flips
        }
    }
}

// googletest puts this into the names of the tests, so the formats need different names made of
// letters and digits.
std::string FormatName(const testing::TestParamInfo<TFormat>& Info) {
    switch (Info.param) {
    case TFormat::Gif:
        return "Gif";
    case TFormat::Bmp:
        return "Bmp";
    case TFormat::Jpeg:
        return "Jpeg";
    case TFormat::Png:
        return "Png";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Formats, DamagedImages,
                         testing::Values(TFormat::Gif, TFormat::Bmp, TFormat::Jpeg, TFormat::Png),
                         FormatName);

// ---------------------------------------------------------------------------------------------
// Loading by extension

TEST(LoadImageFile, ChoosesTheCodecByExtensionInAnyCase) {
    TTempFolder Folder;
    const TBitmap Image = BitmapWithColors(4, 3, 5);
    TMemorySink Gif, Bmp;
    EncodeGif(Image, Gif);
    EncodeBmp24(Image, Bmp);
    WriteBytes(Folder.Path("a.GIF"), Gif.Bytes);
    WriteBytes(Folder.Path("b.Bmp"), Bmp.Bytes);
    WriteBytes(Folder.Path("c.Png"), KindPng({"RGB", PNG_COLOR_TYPE_RGB, 8, false}));
    // GIF and BMP keep every pixel, so the whole picture can be compared.
    EXPECT_TRUE(LoadImageFile(Folder.Path("a.GIF")) == Image);
    // Column 4 lies in the second band of three pixels, the white one. The file was saved as
    // c.Png, so the look-up ignores case here as well.
    EXPECT_EQ(LoadImageFile(Folder.Path("c.png")).Pixel(4, 0), clWhite);
    EXPECT_TRUE(LoadImageFile(Folder.Path("B.BMP")) == Image); // found ignoring case
}

TEST(LoadImageFile, UnknownExtensionIsNamedBeforeTheFileIsOpened) {
    try {
        // Neither the folder nor the file exists. A message about the extension instead of a
        // missing file shows that the extension is judged first.
        LoadImageFile("/no/such/folder/picture.tif");
        FAIL();
    } catch (const EImageError& E) {
        EXPECT_STREQ(E.what(), "Unknown picture file extension (.tif)");
    }
}
