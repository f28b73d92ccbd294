// Small crafted files that once took gigabytes or minutes, or were refused without a word:
// each is read in a child process whose memory may grow by no more than 64 MB, under a
// watchdog, and must be refused with its message or read within those bounds.
#include "FilesTestSupport.h"
#include "JpegWriter.h"
#include "LittleEndian.h"
#include "Warnings.h"
#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "files/WaveFileU.h"
#include "painting/PainterU.h"
#include "palettes/PaletteU.h"
#include "settings/VxCommonU.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <new>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

constexpr rlim_t CapBytes = 64u << 20;
constexpr unsigned WatchdogSeconds = 60; // a hang guard, far above any bounded read

enum TOutcome { ocAsExpected = 0, ocWrongResult = 1, ocOutOfMemory = 2, ocOtherError = 3 };

rlim_t AddressSpaceNow() {
    unsigned long Pages = 0;
    if (std::FILE* Statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(Statm, "%lu", &Pages) != 1)
            Pages = 0;
        std::fclose(Statm);
    }
    return rlim_t(Pages) * rlim_t(::sysconf(_SC_PAGESIZE));
}

// Runs Read in a child whose address space may grow by CapBytes (the sanitizer's shadow
// memory rules that out under AddressSanitizer; there only the watchdog holds).
std::string RunCapped(const std::function<bool()>& Read) {
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::alarm(WatchdogSeconds);
        if (!AddressSanitizer) {
            const rlimit Limit{AddressSpaceNow() + CapBytes, AddressSpaceNow() + CapBytes};
            ::setrlimit(RLIMIT_AS, &Limit);
        }
        int Code = ocOtherError;
        try {
            Code = Read() ? ocAsExpected : ocWrongResult;
        } catch (const std::bad_alloc&) {
            Code = ocOutOfMemory;
        } catch (...) {
        }
        std::fflush(nullptr);
        ::_exit(Code);
    }
    int Status = 0;
    if (Child < 0 || ::waitpid(Child, &Status, 0) != Child)
        return "the child could not be run";
    if (WIFSIGNALED(Status))
        return WTERMSIG(Status) == SIGALRM ? "still reading after the watchdog"
                                           : "killed by signal " + std::to_string(WTERMSIG(Status));
    switch (WEXITSTATUS(Status)) {
    case ocAsExpected:
        return "";
    case ocWrongResult:
        return "read, but not as expected";
    case ocOutOfMemory:
        return "ran out of the 64 MB allowed";
    default:
        return "an unexpected error";
    }
}

bool RefusedAsImageError(const std::function<void()>& Read) {
    try {
        Read();
    } catch (const EImageError&) {
        return true;
    }
    return false;
}

TGifImage ReadGif(const std::vector<std::uint8_t>& Bytes) {
    TMemorySource Source(Bytes);
    return DecodeGif(Source);
}

// A 16 x 16 picture in colour 1, then a block of 65535 x 65535 whose data holds many rows:
// once enough to keep a reader busy for minutes.
std::vector<std::uint8_t> GifWithHugeSecondBlock() {
    TGifBlockSpec Small;
    Small.Width = 16, Small.Height = 16, Small.Indexes.assign(256, 1);
    std::vector<std::uint8_t> Bytes = MakeGif(16, 16, {clBlack, RGB(255, 0, 0)}, {Small});

    // The image data of a wide block of colour 0, made by giflib and spliced in after the first
    // block with a descriptor that claims 65535 x 65535.
    TGifBlockSpec Wide;
    Wide.Width = 65535, Wide.Height = 64, Wide.Indexes.assign(65535u * 64u, 0);
    const std::vector<std::uint8_t> WideGif = MakeGif(65535, 64, {clBlack, RGB(255, 0, 0)}, {Wide});
    const std::size_t WideData = 13 + 3 * 2 + 10; // header, screen, global table, descriptor
    Bytes.pop_back();                             // the trailer
    const std::uint8_t Descriptor[] = {0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    Bytes.insert(Bytes.end(), std::begin(Descriptor), std::end(Descriptor));
    Bytes.insert(Bytes.end(), WideGif.begin() + WideData, WideGif.end());
    return Bytes;
}

// Twelve blocks over the same 4 x 4 screen, block i in colour i: only so many are decoded.
std::vector<std::uint8_t> GifOfManyFullBlocks() {
    std::vector<TColor> Colors;
    std::vector<TGifBlockSpec> Blocks;
    for (int I = 0; I < 12; ++I) {
        Colors.push_back(RGB(10 * I, 0, 0));
        TGifBlockSpec Block;
        Block.Width = 4, Block.Height = 4, Block.Indexes.assign(16, std::uint8_t(I));
        Blocks.push_back(Block);
    }
    Colors.resize(16, clBlack);
    return MakeGif(4, 4, Colors, Blocks);
}

// The 54 bytes of a 24-bit BMP header promising Width x Height pixels, and nothing else.
std::vector<std::uint8_t> BmpHeaderOnly(int Width, int Height, int Bits) {
    std::vector<std::uint8_t> B(54, 0);
    auto Put32 = [&](std::size_t At, std::uint32_t V) {
        for (int I = 0; I < 4; ++I)
            B[At + I] = std::uint8_t(V >> (8 * I));
    };
    B[0] = 'B', B[1] = 'M';
    Put32(2, 54);
    Put32(10, 54);
    Put32(14, 40);
    Put32(18, std::uint32_t(Width));
    Put32(22, std::uint32_t(Height));
    B[26] = 1;
    B[28] = std::uint8_t(Bits);
    return B;
}

// What a read gave: the refusal's text, or "read" when it went through.
std::string ImageOutcome(const std::function<void()>& Read) {
    try {
        Read();
    } catch (const EImageError& Error) {
        return Error.what();
    }
    return "read";
}

// A GIF of a whole-screen block that claims Width x Height but brings a few bytes of data:
// 62 bytes in all for 16384 x 4096.
std::vector<std::uint8_t> GifClaiming(int Width, int Height, int BlockWidth, int BlockHeight) {
    std::vector<std::uint8_t> B = {'G', 'I', 'F', '8', '9', 'a'};
    Put16(B, unsigned(Width));
    Put16(B, unsigned(Height));
    B.insert(B.end(), {0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF}); // two global colours
    B.push_back(0x2C);
    Put32(B, 0);
    Put16(B, unsigned(BlockWidth));
    Put16(B, unsigned(BlockHeight));
    B.push_back(0);
    B.push_back(2); // minimum code size
    B.push_back(std::uint8_t(62 - B.size() - 3));
    while (B.size() < 60)
        B.push_back(0xFF); // long runs of colour 1
    B.push_back(0);
    B.push_back(0x3B);
    return B;
}

// A baseline JPEG of 8 x 8 grey pixels whose frame header then claims Width x Height.
std::vector<std::uint8_t> JpegClaiming(int Width, int Height) {
    TBitmap Grey(8, 8);
    Grey.Fill(RGB(128, 128, 128));
    std::vector<std::uint8_t> Bytes = EncodeJpeg(Grey, true, 75);
    for (std::size_t I = 0; I + 8 < Bytes.size(); ++I)
        if (Bytes[I] == 0xFF && Bytes[I + 1] == 0xC0) { // the frame header
            Bytes[I + 5] = std::uint8_t(Height >> 8), Bytes[I + 6] = std::uint8_t(Height);
            Bytes[I + 7] = std::uint8_t(Width >> 8), Bytes[I + 8] = std::uint8_t(Width);
            break;
        }
    return Bytes;
}

// A file of Size bytes that starts with Head; the rest is a hole, so it costs no disk.
void WriteSparse(const std::string& FileName, const std::string& Head, std::uint64_t Size) {
    WriteBytes(FileName, std::vector<std::uint8_t>(Head.begin(), Head.end()));
    std::filesystem::resize_file(FileName, Size);
}

// The warnings shown while Run runs, message keys read as "key: <first argument>".
std::vector<std::string> WarningsOf(const std::function<void()>& Run) {
    TWarningCollector Collected;
    Collected.Platform->Messages = [](const std::string& Key) { return Key + ": %s"; };
    Run();
    return Collected.Warnings;
}

std::string EffectOutcome(const std::string& FileName) {
    const char* Key = WaveFaultMessageKey(CheckEffectFile(FileName));
    return Key ? Key : "no message";
}

struct TCraftedCase {
    const char* Name;
    std::function<bool()> Read; // true when the result is the one expected
};

void PrintTo(const TCraftedCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

const std::vector<TCraftedCase>& CraftedCases() {
    static const std::vector<TCraftedCase> Cases = {
        {"GifSecondBlockOf65535Squared",
         [] {
             const TGifImage Image = ReadGif(GifWithHugeSecondBlock());
             return Image.Pixels.Width() == 16 && Image.Pixels.Height() == 16 &&
                    Image.Pixels.Pixel(15, 15) == RGB(255, 0, 0);
         }},
        {"GifOfManyBlocksOverTheScreen",
         [] {
             // Eight screens' worth are decoded; the blocks after them are passed over.
             return ReadGif(GifOfManyFullBlocks()).Pixels.Pixel(2, 2) == RGB(70, 0, 0);
         }},
        {"BmpHeaderOnly8192Squared",
         [] {
             const std::vector<std::uint8_t> Bytes = BmpHeaderOnly(8192, 8192, 24);
             return RefusedAsImageError([&] {
                 TMemorySource Source(Bytes);
                 DecodeBmp(Source);
             });
         }},
        {"BmpHeaderOnlyFile",
         [] {
             TTempFolder Folder;
             WriteBytes(Folder.Path("cursor.bmp"), BmpHeaderOnly(8192, 8192, 24));
             return RefusedAsImageError([&] { LoadImageFile(Folder.Path("cursor.bmp")); });
         }},
        {"PalSizeAndMixSizeOf10To8",
         [] {
             TTempFolder Folder;
             WriteBytes(Folder.Path("settings.ini"), [] {
                 const std::string Text = "[Coloring]\nPalSize=100000000\nMixSize="
                                          "100000000\n[Palettes]\nA=1\nB=1\nC=1\n";
                 return std::vector<std::uint8_t>(Text.begin(), Text.end());
             }());
             const TVxIni Vx(TIniFile(Folder.Path("settings.ini")), Folder.Path());
             TPaintPalettes Palettes(Vx.PalSize());
             Vx.LoadPalettes(Palettes, true);
             return Vx.PalSize() == MaxBlobCount && Vx.MixSize() == MaxBlobCount;
         }},
        {"Gif62BytesClaiming16384By4096",
         [] {
             const std::vector<std::uint8_t> Bytes = GifClaiming(16384, 4096, 16384, 4096);
             return Bytes.size() == 62 &&
                    ImageOutcome([&] { ReadGif(Bytes); }) ==
                        "GIF file is truncated: its data cannot hold 16384 x 4096 pixels";
         }},
        {"GifScreenFarBeyondItsData",
         [] {
             return ImageOutcome([] { ReadGif(GifClaiming(16384, 4096, 4, 4)); }) ==
                    "GIF file is truncated: its data cannot hold 16384 x 4096 pixels";
         }},
        {"GifSmallBlockOnAModestScreen",
         [] {
             // A screen within what any file may declare: its rest shows white.
             TGifBlockSpec Dot;
             Dot.Width = 4, Dot.Height = 4, Dot.Indexes.assign(16, 0);
             const TGifImage Image = ReadGif(MakeGif(1000, 1000, {clBlack, clWhite}, {Dot}));
             return Image.Pixels.Width() == 1000 && Image.Pixels.Pixel(999, 999) == clWhite;
         }},
        {"PictureFileWithA62ByteGif",
         [] {
             TTempFolder Folder;
             WriteBytes(Folder.Path("bomb.twk"),
                        EncodeVxPicture({2, "Bomb", "", "", 16384, 4096},
                                        GifClaiming(16384, 4096, 16384, 4096)));
             TVxGraphic Picture;
             const std::vector<std::string> Warnings =
                 WarningsOf([&] { Picture.LoadFromFile(Folder.Path("bomb.twk")); });
             return Warnings.empty() && Picture.ImageFault() == "errCorrupt" &&
                    Picture.Title() == "Bomb";
         }},
        {"JpegClaiming16384By4096",
         [] {
             const std::vector<std::uint8_t> Bytes = JpegClaiming(16384, 4096);
             return ImageOutcome([&] {
                        TMemorySource Source(Bytes);
                        DecodeJpeg(Source);
                    }) == "JPEG file is damaged: its data cannot hold 16384 x 4096 pixels";
         }},
        {"JpegClaimingWhatItsDataCanHold",
         [] {
             const std::vector<std::uint8_t> Bytes = JpegClaiming(8, 8);
             TMemorySource Source(Bytes);
             return DecodeJpeg(Source).Width() == 8;
         }},
        {"WaveOf300MB",
         [] {
             TTempFolder Folder;
             WriteSparse(Folder.Path("big.wav"), TinyWave(), 300u << 20);
             return EffectOutcome(Folder.Path("big.wav")) == "msgSoundTooLarge";
         }},
        {"WaveTruncatedOrZeroed",
         [] {
             TTempFolder Folder;
             const std::string Wave = TinyWave();
             WriteSparse(Folder.Path("zeroed.wav"), "", Wave.size());
             WriteSparse(Folder.Path("cut.wav"), Wave.substr(0, 30), 30);
             WriteSparse(Folder.Path("good.wav"), Wave, Wave.size());
             return EffectOutcome(Folder.Path("zeroed.wav")) == "msgSoundDamaged" &&
                    EffectOutcome(Folder.Path("cut.wav")) == "msgSoundDamaged" &&
                    EffectOutcome(Folder.Path("good.wav")) == "no message" &&
                    EffectOutcome(Folder.Path("none.wav")) == "no message";
         }},
        {"BrushOf10To9OnASmallPicture",
         [] {
             TPainter Painter;
             TBitmap White(64, 48);
             White.Fill(clWhite);
             Painter.LoadBitmap(White, true);
             Painter.SetPaintMode(pmBrush);
             Painter.SetBrushSize(1000000000);
             Painter.MouseDown(TMouseButton::Left, {}, 10, 10);
             Painter.MouseMove({}, 50, 40);
             Painter.MouseUp(TMouseButton::Left, {}, 50, 40);
             return Painter.BrushSize() == 1000000000 && Painter.BrushRadius() <= 64 + 48 &&
                    Painter.ColorLayer().Pixel(63, 47) != clWhite;
         }},
        {"PaletteFileOver16MB",
         [] {
             TTempFolder Folder;
             std::filesystem::create_directories(Folder.Path("palettes"));
             WriteSparse(Folder.Path("palettes/Big.ini"), "[Pal]\n1=255\n", (16u << 20) + 1);
             WriteBytes(Folder.Path("settings.ini"), [] {
                 const std::string Text = "[Palettes]\nBig=1\n";
                 return std::vector<std::uint8_t>(Text.begin(), Text.end());
             }());
             const TVxIni Vx(TIniFile(Folder.Path("settings.ini")), Folder.Path());
             TPaintPalettes Palettes(Vx.PalSize());
             const std::vector<std::string> Warnings =
                 WarningsOf([&] { Vx.LoadPalettes(Palettes, true); });
             return Warnings ==
                    std::vector<std::string>{"msgBadPalette: " + Folder.Path("palettes/Big.ini")};
         }},
    };
    return Cases;
}

class CraftedInputs : public testing::TestWithParam<TCraftedCase> {};

TEST_P(CraftedInputs, AreRefusedOrReadWithinBoundedMemory) {
    EXPECT_EQ(RunCapped(GetParam().Read), "");
}

INSTANTIATE_TEST_SUITE_P(Files, CraftedInputs, testing::ValuesIn(CraftedCases()),
                         [](const testing::TestParamInfo<TCraftedCase>& Info) {
                             return std::string(Info.param.Name);
                         });

} // namespace
