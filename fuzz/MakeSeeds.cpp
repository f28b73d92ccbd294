// Writes the seed corpora of the fuzz targets, every file made here by our own encoders:
// fuzz_make_seeds <folder> fills <folder>/<harness>/ for every harness.
#include "FuzzHarnesses.h"

#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "painting/RasterOpsU.h"
#include "palettes/ColorCursorU.h"
#include "settings/VxCommonU.h"

#include <gif_lib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <jpeglib.h>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

// Builds small sample files in memory and writes them into one folder for each harness. The maker
// functions call the encoders for their format, or assemble the bytes by hand, and pass the result
// to WriteSeed. Main runs the makers from a table, after finding a harness of the same name for
// each, and then CheckSeeds reads the picture, GIF, BMP, JPEG, PNG and cursor folders back through
// the program's decoders. The check lists those folders, so it has to come after the makers.
// Problems found by these steps travel as exceptions to main, which prints them and returns 1.
constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Green = RGB(0, 255, 0);
constexpr TColor Blue = RGB(0, 0, 255);

// ---- pictures to encode ------------------------------------------------------------------

// Black outlines on white: a frame and a cross, as line art is drawn.
TBitmap LineArt(int Width, int Height) {
    TBitmap Image(Width, Height);
    Image.Fill(clWhite);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            if (X == 0 || Y == 0 || X == Width - 1 || Y == Height - 1 || X == Width / 2 ||
                Y == Height / 2)
                Image.SetPixel(X, Y, clBlack);
    return Image;
}

// Every pixel its own colour, so a GIF needs more than one colour table.
TBitmap ManyColours(int Width, int Height) {
    // Red and green alone tell the pixels apart, and steps of 15 stay within a byte for sides up
    // to 18. At 17 by 17 this gives 289 colours, more than the 256 entries one GIF table can hold.
    TBitmap Image(Width, Height);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            Image.SetPixel(X, Y, RGB(X * 15, Y * 15, (X * 7 + Y * 3) & 0xFF));
    return Image;
}

// Turns an encoder that writes to a sink into a function that returns bytes. The sink lives only
// during this call, so the lambda must not keep a reference to it.
TBytes Encoded(const std::function<void(TByteSink&)>& Encode) {
    TMemorySink Sink;
    Encode(Sink);
    return Sink.Bytes;
}

// ---- little-endian byte building ------------------------------------------------------------

void Put16(TBytes& B, unsigned V) {
    // The casts keep the low eight bits, so a negative height already converted to unsigned is
    // written in two's complement, and anything above 16 bits is dropped here.
    B.push_back(std::uint8_t(V));
    B.push_back(std::uint8_t(V >> 8));
}
void Put32(TBytes& B, std::uint32_t V) {
    Put16(B, V & 0xFFFF);
    Put16(B, V >> 16);
}
// Bitmap colour tables store blue first. The fourth byte belongs to the tables after a 40-byte
// header; the 12-byte header takes entries of three bytes, which is why CoreBmp passes false.
void PutColor(TBytes& B, TColor C, bool WithReserved = true) {
    B.push_back(GetBValue(C));
    B.push_back(GetGValue(C));
    B.push_back(GetRValue(C));
    if (WithReserved)
        B.push_back(0);
}

// Rows of Bits per pixel from Value(X, Y), each padded to four bytes, in the given order.
TBytes PixelRows(int Width, int Height, int Bits, bool TopDown,
                 const std::function<std::uint32_t(int X, int Y)>& Value) {
    TBytes Rows;
    // Rounds the row's bits up to whole 32-bit units. Five pixels of 4 bits are 20 bits, and (20 +
    // 31) / 32 * 4 gives 4 bytes; five pixels of 24 bits are 120 bits and give 16 bytes.
    const std::size_t Stride = (std::size_t(Width) * Bits + 31) / 32 * 4;
    for (int I = 0; I < Height; ++I) {
        // Value is asked in picture coordinates, with Y = 0 at the top, whichever order the rows
        // are stored in. Bottom-up files get their last picture row first.
        const int Y = TopDown ? I : Height - 1 - I;
        TBytes Row(Stride, 0);
        for (int X = 0; X < Width; ++X) {
            const std::uint32_t V = Value(X, Y);
            if (Bits < 8) {
                // The leftmost pixel takes the highest bits: at 4 bits, X = 0 shifts by 4 and X =
                // 1 by 0. V is not masked, so a value wider than Bits would spill into the
                // neighbouring pixel.
                const int Shift = 8 - Bits - (X * Bits) % 8;
                Row[std::size_t(X * Bits / 8)] |= std::uint8_t(V << Shift);
            } else {
                for (int K = 0; K < Bits / 8; ++K)
                    Row[std::size_t(X * Bits / 8 + K)] = std::uint8_t(V >> (8 * K));
            }
        }
        Rows.insert(Rows.end(), Row.begin(), Row.end());
    }
    return Rows;
}

// ---- BMP files with the depths our writer does not make ------------------------------------

struct TBmpSpec {
    int Width = 0, Height = 0, Bits = 8;
    bool TopDown = false;
    // Its size goes into the header as the colour count. Pixel values of 8 bits or fewer are
    // indexes into it, so it needs an entry for the largest index Value returns.
    std::vector<TColor> Palette;
    // The value 3 announces bit fields, so it goes together with Masks.
    std::uint32_t Compression = 0;
    std::vector<std::uint32_t> Masks; // bit fields, after the header
    // Has to be set, since PixelRows calls it for each pixel and an empty std::function throws
    // when called.
    std::function<std::uint32_t(int X, int Y)> Value;
};

TBytes Bmp(const TBmpSpec& S) {
    TBytes Info;
    Put32(Info, 40);
    Put32(Info, std::uint32_t(S.Width));
    // A negative height is how the format marks rows stored from the top down.
    Put32(Info, std::uint32_t(S.TopDown ? -S.Height : S.Height));
    Put16(Info, 1);
    Put16(Info, unsigned(S.Bits));
    Put32(Info, S.Compression);
    Put32(Info, 0);
    Put32(Info, 2835);
    Put32(Info, 2835);
    Put32(Info, std::uint32_t(S.Palette.size()));
    Put32(Info, 0);
    for (std::uint32_t Mask : S.Masks)
        Put32(Info, Mask);
    for (TColor C : S.Palette)
        PutColor(Info, C);
    const TBytes Rows = PixelRows(S.Width, S.Height, S.Bits, S.TopDown, S.Value);
    TBytes File{'B', 'M'};
    // The file header is 14 bytes, and its two lengths need the finished Info and Rows. For the
    // 4-bit seed, Info is 40 + 11 * 4 = 84 bytes and the rows 3 * 4 = 12, so the file has 110
    // bytes and the pixels start at 98.
    Put32(File, std::uint32_t(14 + Info.size() + Rows.size()));
    Put32(File, 0);
    Put32(File, std::uint32_t(14 + Info.size()));
    File.insert(File.end(), Info.begin(), Info.end());
    File.insert(File.end(), Rows.begin(), Rows.end());
    return File;
}

// The old 12-byte header with a three-byte colour table.
TBytes CoreBmp() {
    TBytes Info;
    Put32(Info, 12);
    Put16(Info, 3);
    Put16(Info, 2);
    Put16(Info, 1);
    Put16(Info, 8);
    for (TColor C : {clBlack, clWhite, RGB(200, 10, 10)})
        PutColor(Info, C, false);
    // This header has no field for a colour count, so a reader expects all 256 entries at 8 bits.
    // With fewer, the pixel offset and the table would disagree, even though the pixels use only
    // indexes 0 to 2.
    for (int I = 3; I < 256; ++I)
        PutColor(Info, RGB(I, I, I), false);
    const TBytes Rows = PixelRows(3, 2, 8, false, [](int X, int Y) { return (X + Y) % 3; });
    TBytes File{'B', 'M'};
    Put32(File, std::uint32_t(14 + Info.size() + Rows.size()));
    Put32(File, 0);
    Put32(File, std::uint32_t(14 + Info.size()));
    File.insert(File.end(), Info.begin(), Info.end());
    File.insert(File.end(), Rows.begin(), Rows.end());
    return File;
}

// ---- GIF streams with what our writer leaves out --------------------------------------------

int WriteGifBytes(GifFileType* Gif, const GifByteType* Buffer, int Count) {
    // UserData is the vector handed to EGifOpen. Giflib takes a return value other than Count as a
    // failed write, so the full count is reported once the bytes are appended.
    auto* Out = static_cast<TBytes*>(Gif->UserData);
    Out->insert(Out->end(), Buffer, Buffer + Count);
    return Count;
}

void CheckGif(int Result, const char* What) {
    if (Result == GIF_ERROR)
        throw std::runtime_error(std::string("giflib failed: ") + What);
}

// Two frames: an interlaced block with a local table and a transparent colour, and a second
// block after a delay; a comment and a looping extension on the way.
TBytes AnimatedGif() {
    TBytes Out;
    int Error = 0;
    GifFileType* Gif = EGifOpen(&Out, WriteGifBytes, &Error);
    if (!Gif)
        throw std::runtime_error("giflib cannot open a writer");
    GifColorType Global[4] = {{255, 255, 255}, {0, 0, 0}, {255, 0, 0}, {0, 0, 255}};
    // Giflib makes colour maps only for sizes that are a power of two. EGifPutScreenDesc stores
    // its own copy, so the map is freed right after the call; the local maps below are treated the
    // same way.
    ColorMapObject* GlobalMap = GifMakeMapObject(4, Global);
    CheckGif(EGifPutScreenDesc(Gif, 12, 10, 2, 0, GlobalMap), "screen");
    GifFreeMapObject(GlobalMap);
    const GifByteType Loop[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    const GifByteType LoopData[] = {1, 0, 0};
    // An extension of several blocks is written as a leader, then blocks with their own lengths,
    // then a trailer. Without the trailer a reader would take the bytes that follow for more
    // blocks.
    CheckGif(EGifPutExtensionLeader(Gif, APPLICATION_EXT_FUNC_CODE), "loop");
    CheckGif(EGifPutExtensionBlock(Gif, sizeof Loop, Loop), "loop");
    CheckGif(EGifPutExtensionBlock(Gif, sizeof LoopData, LoopData), "loop");
    CheckGif(EGifPutExtensionTrailer(Gif), "loop");
    CheckGif(EGifPutComment(Gif, "our own seed"), "comment");

    for (int Frame = 0; Frame < 2; ++Frame) {
        // The control extension applies to the image that follows it, so it is written before
        // EGifPutImageDesc. Delays count hundredths of a second: the second frame's 10 is a tenth
        // of a second.
        GraphicsControlBlock Control{};
        Control.DisposalMode = DISPOSAL_UNSPECIFIED;
        Control.DelayTime = Frame == 0 ? 0 : 10;
        Control.TransparentColor = Frame == 0 ? 3 : NO_TRANSPARENT_COLOR;
        GifByteType Extension[4];
        EGifGCBToExtension(&Control, Extension);
        CheckGif(EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, 4, Extension), "control");
        // Both blocks have local tables: giflib 5.2 loses a kept table when a block has none.
        GifColorType Local[4] = {{10, 200, 10}, {0, 0, 0}, {250, 250, 0}, {1, 2, 3}};
        // Gives the two local tables different first entries, red 0 and red 100, so a reader that
        // reuses the first frame's table produces a visibly different second frame.
        Local[0].Red = GifByteType(Frame * 100);
        ColorMapObject* LocalMap = GifMakeMapObject(4, Local);
        const int W = 9, H = 7;
        // Both blocks stay inside the 12 by 10 screen: the second starts at column 2 and ends at 2
        // + 9 = 11, and both end at row 1 + 7 = 8.
        CheckGif(EGifPutImageDesc(Gif, 1 + Frame, 1, W, H, Frame == 0, LocalMap), "image");
        GifFreeMapObject(LocalMap);
        // Interlaced rows are written in pass order; the values only need to differ.
        for (int Y = 0; Y < H; ++Y) {
            GifPixelType Row[W];
            for (int X = 0; X < W; ++X)
                Row[X] = GifPixelType((X + Y + Frame) % 4);
            CheckGif(EGifPutLine(Gif, Row, W), "line");
        }
    }
    // Closing writes the end marker of the stream and frees Gif, so Out is complete only after
    // this call.
    CheckGif(EGifCloseFile(Gif, &Error), "close");
    return Out;
}

// ---- JPEG files compressed with libjpeg ------------------------------------------------------

struct TJpegSpec {
    int Width = 16, Height = 8;
    J_COLOR_SPACE Space = JCS_RGB;
    bool Progressive = false;
    int Quality = 75;
    int RestartRows = 0;
    bool FullChroma = false;
};

TBytes Jpeg(const TJpegSpec& S) {
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    // The error manager has to be in place before jpeg_create_compress, which can already report
    // errors through it.
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_compress(&Info);
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Buffer, &Size);
    const int Components = S.Space == JCS_GRAYSCALE ? 1 : S.Space == JCS_CMYK ? 4 : 3;
    Info.image_width = JDIMENSION(S.Width);
    Info.image_height = JDIMENSION(S.Height);
    Info.input_components = Components;
    Info.in_color_space = S.Space;
    // The defaults depend on in_color_space, so that is set first. They also reset quality, scan
    // script, restart interval and sampling, so each of those choices has to follow this call.
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, S.Quality, TRUE);
    if (S.Progressive)
        jpeg_simple_progression(&Info);
    Info.restart_in_rows = S.RestartRows;
    // For colour input the defaults store the chroma at half the resolution in both directions, by
    // giving the first component factors of 2. Setting them to 1 puts all three components at full
    // resolution.
    if (S.FullChroma && Components == 3)
        Info.comp_info[0].h_samp_factor = Info.comp_info[0].v_samp_factor = 1;
    jpeg_start_compress(&Info, TRUE);
    std::vector<JSAMPLE> Row(std::size_t(S.Width * Components));
    while (Info.next_scanline < Info.image_height) {
        const int Y = int(Info.next_scanline);
        for (int X = 0; X < S.Width; ++X)
            for (int C = 0; C < Components; ++C)
                Row[std::size_t(X * Components + C)] = JSAMPLE((X * 31 + Y * 17 + C * 80) & 0xFF);
        JSAMPROW Rows[1] = {Row.data()};
        jpeg_write_scanlines(&Info, Rows, 1);
    }
    jpeg_finish_compress(&Info);
    // Buffer and Size hold the final values only after jpeg_finish_compress, as the library may
    // have replaced the buffer while it grew. It leaves that memory to the caller, so the bytes
    // are copied and the buffer is released with free.
    TBytes Out(Buffer, Buffer + Size);
    jpeg_destroy_compress(&Info);
    std::free(Buffer);
    return Out;
}

// ---- cursor and icon files ------------------------------------------------------------------

// One image of Bits per pixel with its AND mask (a diagonal of screen pixels).
TBytes CursorFile(int Type, int W, int H, int Bits, bool Alpha = false) {
    std::vector<TColor> Palette;
    if (Bits <= 8)
        for (int I = 0; I < (1 << Bits); ++I)
            Palette.push_back(RGB(I * 37, 255 - I * 11, I * 5));
    TBytes Dib;
    Put32(Dib, 40);
    Put32(Dib, std::uint32_t(W));
    // Icon images state twice their height, since the colour rows and the mask rows count
    // together: a cursor 4 pixels high says 8.
    Put32(Dib, std::uint32_t(2 * H));
    Put16(Dib, 1);
    Put16(Dib, unsigned(Bits));
    // These are the remaining header fields. A colour count of zero means the full table for the
    // depth, which matches the 1 << Bits entries built above.
    for (int I = 0; I < 6; ++I)
        Put32(Dib, 0);
    for (TColor C : Palette)
        PutColor(Dib, C);
    const TBytes Colors = PixelRows(W, H, Bits, false, [&](int X, int Y) -> std::uint32_t {
        if (Bits <= 8)
            return std::uint32_t((X + Y) % (1 << Bits));
        const std::uint32_t Rgb = std::uint32_t(RGB(X * 20, Y * 20, 128));
        // Alpha goes into the top byte and rises from left to right: for W = 4 the columns get 0,
        // 63, 127 and 191. It never reaches 255, so no column is fully opaque.
        return Alpha ? (Rgb | std::uint32_t(X * 255 / W) << 24) : Rgb;
    });
    // The mask follows the colour rows directly, in the same bottom-up order and with its own
    // padding to four bytes: a row 5 pixels wide takes 4 bytes.
    const TBytes Mask = PixelRows(W, H, 1, false, [](int X, int Y) { return X == Y ? 1u : 0u; });
    Dib.insert(Dib.end(), Colors.begin(), Colors.end());
    Dib.insert(Dib.end(), Mask.begin(), Mask.end());

    TBytes File;
    Put16(File, 0);
    Put16(File, unsigned(Type));
    Put16(File, 1);
    File.push_back(std::uint8_t(W));
    File.push_back(std::uint8_t(H));
    File.push_back(0);
    File.push_back(0);
    // The same two fields mean different things by Type. The hot spot (2, 3) lies inside the 5 by
    // 4 and 4 by 4 cursors made below, and smaller cursors would leave it outside.
    Put16(File, Type == 2 ? 2u : 1u); // hot spot, or planes of an icon
    Put16(File, Type == 2 ? 3u : unsigned(Bits));
    Put32(File, std::uint32_t(Dib.size()));
    // The image starts after the 6-byte file header and its single 16-byte directory entry, at
    // offset 22.
    Put32(File, 6 + 16);
    File.insert(File.end(), Dib.begin(), Dib.end());
    return File;
}

// ---- settings files -------------------------------------------------------------------------

const char* const ProgramSettings = "[System]\r\nApp=settings.ini\r\nLang=English\r\n";

// UseRes is either a word or the name of a [ThemeRes] key. The three resolutions there are spelled
// differently on purpose of variety: plain with a comma, quoted with a space, and a comma followed
// by a space.
std::string SystemSettings(const std::string& UseRes) {
    return "[System]\nTheme=themes\\default_<res>\nUseRes=" + UseRes +
           "\nShowSplash=1\n\n"
           "[ThemeRes]\n800x600=800,600\n1024x768=\"1024\" 768\n1366x768=1366, 768\n\n"
           "[Coloring]\nMaxHistory=10\nMixSize=3\nPalSize=20\nSaveMode=$101\nStayColored=1\n"
           "ParentPassword=\nUseImgCursors=0\n\n"
           "[Path]\nCatalog=[ProgramFolder]\\pictures\\\nSave=[MyPicturesFolder]"
           "\\Tintwick\\saved\\\n\n"
           "[Palettes]\nSpring=1\nAutumn=0\nSea=1\n";
}

// Numbers appear as decimal, negative, 0x and $ forms, and the hint's size uses the largest and
// smallest 32-bit signed values, so one more or one less would not fit an int.
const char* const ThemeSettingsText =
    "; our test theme\n[Screen]\nw=1024\nh=768\nbpp=32\nfreq=60\n\n"
    "[Paint]\nx=10\ny=-20\nw=-10\nh=0x20\nalign=C\nFontName=\"Sans\"\nFontHeight=-14\n"
    "FontBold=1\nFontColor=$00FF00\nPath=themes\\common\n\n"
    "[Hint]\nx=-1\ny=-1\nw=2147483647\nh=-2147483648\nalign=r\n";

// No formatting happens here, so the specifiers and the doubled percent sign reach the file as
// they stand.
const char* const LanguageText = "[Message]\nerrCorrupt=File \"%s\" is damaged (%d).|Sorry.\n"
                                 "errOpenNoExist=%-20.5s %5.3d %x %X %%\n";

const char* const CatalogText = "[Catalog]\nfirst.twk=\nsecond.twk=\n\n[Other]\nx=1\n";

std::string PaletteFile(int Seed) {
    std::string Text = "[Pal]\n";
    for (int K = 1; K <= 20; ++K)
        Text += std::to_string(K) + "=" +
                (K % 3 == 0 ? "$" + std::to_string(100000 + K * Seed)
                            : std::to_string(K * 123457 * Seed % 0xFFFFFF)) +
                "\n";
    return Text;
}

// ---- writing ---------------------------------------------------------------------------------

void WriteSeed(const fs::path& Folder, const std::string& Name, const TBytes& Bytes) {
    // An existing folder is no error, and a file of the same name is replaced. Other files in the
    // folder stay, and CheckSeeds will read those too if the folder is one it checks.
    fs::create_directories(Folder);
    std::ofstream(Folder / Name, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
}

void WriteSeed(const fs::path& Folder, const std::string& Name, const std::string& Text) {
    WriteSeed(Folder, Name, TBytes(Text.begin(), Text.end()));
}

TBytes GifOf(const TBitmap& Image) {
    return Encoded([&](TByteSink& Sink) { EncodeGif(Image, Sink); });
}

void PictureSeeds(const fs::path& Folder) {
    const TVxPictureHeader Plain{PictureVersion, "Cat", "Tintwick", "A cat on a mat.", 12, 9};
    WriteSeed(Folder, "line-art.twk", EncodeVxPicture(Plain, GifOf(LineArt(12, 9))));
    // Tries the other extremes of the header: an older version number, bytes above 127 in the
    // text, a description of 300 characters, more than one byte can count, and zero for both
    // sizes.
    const TVxPictureHeader Old{1, "Caf\xE9", "Ren\xE9", std::string(300, 'd'), 0, 0};
    WriteSeed(Folder, "version-1.twk", EncodeVxPicture(Old, GifOf(LineArt(5, 4))));
    const TVxPictureHeader Colours{PictureVersion, "Colours", "", "", 17, 17};
    WriteSeed(Folder, "colours.twk", EncodeVxPicture(Colours, GifOf(ManyColours(17, 17))));
    // CheckSeeds recognises this seed by its title and accepts its missing image, so a new title
    // has to be changed there as well.
    const TVxPictureHeader Empty{PictureVersion, "No picture", "", "", 12, 9};
    WriteSeed(Folder, "header-only.twk", EncodeVxPicture(Empty, {}));
}

void GifSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "pixel.gif", GifOf(LineArt(1, 1)));
    WriteSeed(Folder, "line-art.gif", GifOf(LineArt(12, 9)));
    WriteSeed(Folder, "colours.gif", GifOf(ManyColours(17, 17)));
    WriteSeed(Folder, "animated.gif", AnimatedGif());
}

void BmpSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "colour.bmp",
              Encoded([](TByteSink& Sink) { EncodeBmp24(ManyColours(5, 3), Sink); }));
    WriteSeed(Folder, "mono.bmp",
              Encoded([](TByteSink& Sink) { EncodeBmp1(ColorToMono(LineArt(9, 3)), Sink); }));
    // The palettes below must cover its largest result: 4 + 2 * 2 = 8 for the 5 by 3 picture with
    // 11 entries, and 3 + 2 * 2 = 7 for the 4 by 3 picture with 9.
    const auto Index = [](int X, int Y) { return std::uint32_t(X + 2 * Y); };
    WriteSeed(Folder, "4-bit.bmp",
              Bmp({5,
                   3,
                   4,
                   false,
                   {clBlack, clWhite, RGB(9, 99, 199), RGB(1, 2, 3), Red, Blue, Green, RGB(7, 7, 7),
                    RGB(8, 8, 8), RGB(10, 0, 0), RGB(0, 11, 0)},
                   0,
                   {},
                   Index}));
    WriteSeed(Folder, "8-bit-top-down.bmp",
              Bmp({4,
                   3,
                   8,
                   true,
                   {clWhite, clBlack, RGB(50, 60, 70), RGB(5, 6, 7), RGB(1, 1, 1), RGB(2, 2, 2),
                    RGB(3, 3, 3), RGB(4, 4, 4), RGB(5, 5, 5)},
                   0,
                   {},
                   Index}));
    WriteSeed(Folder, "32-bit.bmp", Bmp({3, 2, 32, false, {}, 0, {}, [](int X, int Y) {
                                             return std::uint32_t(RGB(X * 80, Y * 90, 7)) |
                                                    0xFF000000u;
                                         }}));
    WriteSeed(Folder, "16-bit-565.bmp",
              Bmp({3, 2, 16, false, {}, 3, {0xF800, 0x07E0, 0x001F}, [](int X, int Y) {
                       // Each step in X adds 1 to red, 2 to green and 1 to blue, and the second
                       // row adds 15 to red. The largest value, 0x1082 + 0x7800 = 0x8882, fits the
                       // two bytes PixelRows keeps.
                       return std::uint32_t(X * 0x0841 + Y * 0x7800);
                   }}));
    WriteSeed(Folder, "core-header.bmp", CoreBmp());
}

void JpegSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "baseline.jpg", Jpeg({}));
    WriteSeed(Folder, "grey.jpg", Jpeg({9, 7, JCS_GRAYSCALE}));
    WriteSeed(Folder, "progressive.jpg", Jpeg({24, 16, JCS_RGB, true, 90}));
    WriteSeed(Folder, "cmyk.jpg", Jpeg({8, 8, JCS_CMYK}));
    // Neither side is a multiple of 8, so the right and bottom blocks are only partly covered. At
    // full chroma 19 rows make three rows of blocks, with a restart interval of one such row.
    WriteSeed(Folder, "restarts.jpg", Jpeg({17, 19, JCS_RGB, false, 50, 1, true}));
}

// ---- PNG files written with libpng -------------------------------------------------------------

TBytes Png(int Width, int Height, int ColourType, int BitDepth, bool Interlaced) {
    TBytes Bytes;
    png_structp Write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop Info = png_create_info_struct(Write);
    png_set_write_fn(
        Write, &Bytes,
        [](png_structp P, png_bytep Data, png_size_t Count) {
            auto* Out = static_cast<TBytes*>(png_get_io_ptr(P));
            Out->insert(Out->end(), Data, Data + Count);
        },
        nullptr);
    png_set_IHDR(Write, Info, png_uint_32(Width), png_uint_32(Height), BitDepth, ColourType,
                 Interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    const png_color Palette[3] = {{0, 0, 0}, {255, 255, 255}, {200, 40, 30}};
    // One alpha value for each palette entry, so the second colour is fully transparent. The
    // palette has to be set before its transparency, and both before png_write_info.
    const png_byte Clear[3] = {255, 0, 255};
    if (ColourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(Write, Info, Palette, 3);
        png_set_tRNS(Write, Info, Clear, 3, nullptr);
    }
    png_write_info(Write, Info);
    const std::size_t Stride = png_get_rowbytes(Write, Info);
    std::vector<png_byte> Row(Stride);
    const int Passes = png_set_interlace_handling(Write);
    for (int Pass = 0; Pass < Passes; ++Pass)
        for (int Y = 0; Y < Height; ++Y) {
            // Stride counts bytes, not pixels. At 2 bits a byte holds four pixels, so the value 2
            // means indexes 0, 0, 0, 2 and stays within the three palette entries.
            for (std::size_t I = 0; I < Stride; ++I)
                Row[I] = ColourType == PNG_COLOR_TYPE_PALETTE
                             ? png_byte((I + std::size_t(Y)) % 3)
                             : png_byte(I * 37 + std::size_t(Y) * 11);
            png_write_row(Write, Row.data());
        }
    png_write_end(Write, nullptr);
    png_destroy_write_struct(&Write, &Info);
    return Bytes;
}

void PngSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "rgb.png", Png(9, 7, PNG_COLOR_TYPE_RGB, 8, false));
    WriteSeed(Folder, "rgba.png", Png(6, 5, PNG_COLOR_TYPE_RGB_ALPHA, 8, false));
    WriteSeed(Folder, "grey-16.png", Png(5, 4, PNG_COLOR_TYPE_GRAY, 16, false));
    WriteSeed(Folder, "palette.png", Png(8, 3, PNG_COLOR_TYPE_PALETTE, 2, false));
    WriteSeed(Folder, "interlaced.png", Png(17, 13, PNG_COLOR_TYPE_RGB, 8, true));
}

void CursorSeeds(const fs::path& Folder) {
    for (int Bits : {1, 4, 8, 24, 32})
        WriteSeed(Folder, std::to_string(Bits) + "-bit.cur", CursorFile(2, 5, 4, Bits));
    WriteSeed(Folder, "alpha.cur", CursorFile(2, 4, 4, 32, true));
    WriteSeed(Folder, "icon.ico", CursorFile(1, 3, 3, 24));
}

void SettingsSeeds(const fs::path& Folder) {
    // JoinFuzzFiles gets the files in the order RunSettingsFuzz names: program, system, theme,
    // language, catalogue. Swapping two would hand a text to the wrong reader.
    WriteSeed(Folder, "automatic.ini",
              JoinFuzzFiles({ProgramSettings, SystemSettings("Automatic"), ThemeSettingsText,
                             LanguageText, CatalogText}));
    // Here the first file starts with a byte order mark and also carries the system settings, App
    // is empty, and the second file is empty; it has to stay in the list to keep the later files
    // in place.
    WriteSeed(
        Folder, "fixed-resolution.ini",
        JoinFuzzFiles({"\xEF\xBB\xBF[System]\nApp=\nLang=German\n" + SystemSettings("1366x768"), "",
                       ThemeSettingsText, "[Message]\n", "[Catalog]\r\n"}));
}

void PaletteSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "three.ini",
              JoinFuzzFiles(
                  {SystemSettings("Automatic"), PaletteFile(1), PaletteFile(2), PaletteFile(3)}));
    // Two names differ only in case, the third line has no equals sign, and only two palette files
    // follow the three lines.
    WriteSeed(Folder, "twice.ini",
              JoinFuzzFiles({"[Palettes]\nSea=1\nsea=1\nLand\n", PaletteFile(4), "[Pal]\n1=-1\n"}));
}

std::string Wave(std::uint16_t Format, std::uint16_t Bits, const std::string& Extra = "") {
    auto U16 = [](unsigned V) { return std::string{char(V & 0xFF), char(V >> 8)}; };
    auto U32 = [&](std::uint32_t V) { return U16(V & 0xFFFF) + U16(V >> 16); };
    // One channel at 22050 samples a second. For 16 bits that is 44100 bytes a second and 2 bytes
    // a sample frame; the fields add up to 16 bytes.
    const std::string Fmt =
        U16(Format) + U16(1) + U32(22050) + U32(22050 * Bits / 8) + U16(Bits / 8) + U16(Bits);
    const std::string Chunks = "fmt " + U32(std::uint32_t(Fmt.size())) + Fmt + Extra + "data" +
                               U32(8) + std::string(8, '\x40');
    // The outer size leaves out the 8 bytes before it ends. For the 16-bit seed the chunks take 24
    // + 16 = 40 bytes, so it says 44 and the file has 52.
    return "RIFF" + U32(std::uint32_t(4 + Chunks.size())) + "WAVE" + Chunks;
}

void WaveSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "pcm16.wav", Wave(1, 16));
    WriteSeed(Folder, "float32.wav", Wave(3, 32));
    // The length is given because the text contains zero bytes, which would end a plain literal.
    // The chunk says 3 bytes, and the twelfth is the padding to an even length that its size does
    // not count.
    WriteSeed(Folder, "with-list.wav", Wave(1, 8, std::string("LIST\x03\0\0\0abc\0", 12)));
}

void UserStoreSeeds(const fs::path& Folder) {
    WriteSeed(Folder, "plain.txt", EscapeSettingsValue("animals\\cat.twk"));
    WriteSeed(Folder, "quoted.txt", EscapeSettingsValue("a; b, c = d"));
    // The literal is split so that the 9 is a character of its own; joined, it would be read as
    // part of the hexadecimal escape.
    WriteSeed(Folder, "typed.txt",
              EscapeSettingsValue("@Variant(x)\t\x01"
                                  "9"));
    // Written without EscapeSettingsValue, since the text already holds escapes, beside unescaped
    // UTF-8 bytes.
    WriteSeed(Folder, "unicode.txt", std::string("\\x20ac\\x1F600 K\xC3\xA4se"));
}

// A seed our own readers refuse would teach the fuzzer nothing but the refusal.
void CheckSeeds(const fs::path& Root) {
    using TReader = std::function<void(TByteSource&)>;
    std::string Warning;
    // Stores warnings as text in place of showing them, so the picture reader can be checked for
    // them. It refers to the Warning above, which has to outlive its time as the installed
    // platform.
    class TSeedPlatform : public TPlatformServices {
    public:
        explicit TSeedPlatform(std::string& AWarning) : FWarning(AWarning) {}
        void ShowWarning(const std::string& Text) override { FWarning = Text; }

    private:
        std::string& FWarning;
    };
    std::unique_ptr<TPlatformServices> Previous =
        InstallPlatform(std::make_unique<TSeedPlatform>(Warning));
    // The names are folders under Root, and listing one that does not exist throws.
    const std::vector<std::pair<const char*, TReader>> Readers = {
        {"gif", [](TByteSource& S) { (void)DecodeGif(S); }},
        {"bmp", [](TByteSource& S) { (void)DecodeBmp(S); }},
        {"jpeg", [](TByteSource& S) { (void)DecodeJpeg(S); }},
        {"png", [](TByteSource& S) { (void)DecodePng(S); }},
        {"cursor", [](TByteSource& S) { (void)ReadCursorFile(S); }},
        {"picture", [&](TByteSource& S) {
             TVxDescrambler Stream(S);
             TVxGraphic Picture;
             Picture.LoadFromStream(Stream, "seed", false);
             if (!Warning.empty() && Picture.Title() != "No picture")
                 throw EImageError(Warning); // only the header-only seed may lack its image
         }}};
    for (const auto& [Name, Read] : Readers)
        for (const fs::directory_entry& Seed : fs::directory_iterator(Root / Name)) {
            // Cleared for each seed, so a warning about one picture is not held against the next.
            Warning.clear();
            TFileSource Source(Seed.path().string());
            try {
                Read(Source);
            } catch (const EImageError& E) {
                throw std::runtime_error("our reader refuses the seed " + Seed.path().string() +
                                         ": " + E.what());
            }
        }
    InstallPlatform(std::move(Previous));
}

} // namespace

int main(int Argc, char** Argv) {
    const char* const Usage = "usage: fuzz_make_seeds <folder>\n";
    if (Argc == 2 && (std::string(Argv[1]) == "--help" || std::string(Argv[1]) == "-h")) {
        std::cout << Usage;
        return 0;
    }
    // An option is never taken for the folder to write.
    if (Argc != 2 || Argv[1][0] == '-') {
        std::cerr << Usage;
        return 2;
    }
    const fs::path Root = Argv[1];
    // Each name serves both as the harness to look up and as the folder to fill, so the two cannot
    // drift apart.
    const std::vector<std::pair<const char*, void (*)(const fs::path&)>> Makers = {
        {"picture", PictureSeeds}, {"gif", GifSeeds},       {"bmp", BmpSeeds},
        {"jpeg", JpegSeeds},       {"cursor", CursorSeeds}, {"settings", SettingsSeeds},
        {"palette", PaletteSeeds}, {"wave", WaveSeeds},     {"userstore", UserStoreSeeds},
        {"png", PngSeeds},
    };
    try {
        for (const auto& [Name, Make] : Makers) {
            if (!FindFuzzHarness(Name))
                throw std::logic_error(std::string("no harness named ") + Name);
            Make(Root / Name);
        }
        CheckSeeds(Root);
    } catch (const std::exception& E) {
        std::cerr << "fuzz_make_seeds: " << E.what() << "\n";
        return 1;
    }
    return 0;
}
