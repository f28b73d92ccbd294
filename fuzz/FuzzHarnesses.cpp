// The harnesses of the binary readers (images, picture files, cursor files) and the list of
// all harnesses. Where a reader has a writer that promises an exact copy, a decoded input is
// written and read back as well, so a fault of either side shows.
#include "FuzzHarnesses.h"

#include "FuzzSettingsHarnesses.h"

#include "files/AppUtilsU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "files/WaveFileU.h"
#include "palettes/ColorCursorU.h"
#include "settings/VxCommonU.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Round trips cost a few copies of the picture: only small ones take them.
constexpr long long kMaxRoundTripPixels = 256 * 256;

// A finding that is no crash: stops the fuzzer (and fails a replay) with the reason.
[[noreturn]] void Fail(const char* What) {
    throw std::logic_error(What);
}

void Expect(bool Condition, const char* What) {
    if (!Condition)
        Fail(What);
}

bool SmallEnough(int Width, int Height) {
    return (long long)Width * Height <= kMaxRoundTripPixels;
}

void RunGif(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    TGifImage Image;
    try {
        Image = DecodeGif(Source);
    } catch (const EImageError&) {
        return;
    }
    Expect(!Image.Pixels.Empty(), "GIF: an image without pixels was accepted");
    Expect(!Image.HasTransparency || (Image.Transparency.Width() == Image.Pixels.Width() &&
                                      Image.Transparency.Height() == Image.Pixels.Height()),
           "GIF: the transparency mask is not the picture's size");
    if (!SmallEnough(Image.Pixels.Width(), Image.Pixels.Height()))
        return;
    TMemorySink Copy;
    EncodeGif(Image.Pixels, Copy);
    TMemorySource Again(Copy.Bytes);
    Expect(DecodeGif(Again).Pixels == Image.Pixels, "GIF: writing and reading changed the picture");
}

void RunBmp(const std::uint8_t* Data, std::size_t Size) {
    try {
        TMemorySource Source(Data, Size);
        const TBitmap Image = DecodeBmp(Source);
        if (SmallEnough(Image.Width(), Image.Height())) {
            TMemorySink Copy;
            EncodeBmp24(Image, Copy);
            TMemorySource Again(Copy.Bytes);
            Expect(DecodeBmp(Again) == Image, "BMP: writing and reading changed the picture");
        }
    } catch (const EImageError&) {
    }
    try {
        TMemorySource Source(Data, Size);
        const TMonoBitmap Mask = DecodeBmpMono(Source);
        if (SmallEnough(Mask.Width(), Mask.Height())) {
            TMemorySink Copy;
            EncodeBmp1(Mask, Copy);
            TMemorySource Again(Copy.Bytes);
            Expect(DecodeBmpMono(Again) == Mask, "BMP: writing and reading changed the mask");
        }
    } catch (const EImageError&) {
    }
}

void RunJpeg(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    try {
        const TBitmap Image = DecodeJpeg(Source);
        Expect(!Image.Empty(), "JPEG: an image without pixels was accepted");
    } catch (const EImageError&) {
    }
}

void RunPng(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    try {
        const TBitmap Image = DecodePng(Source);
        Expect(!Image.Empty(), "PNG: an image without pixels was accepted");
    } catch (const EImageError&) {
    }
}

// The whole file as the program reads it: descrambled, header, then the line art.
void RunPicture(const std::uint8_t* Data, std::size_t Size) {
    SilenceWarnings();
    TMemorySource File(Data, Size);
    TVxDescrambler Stream(File);
    TVxGraphic Picture;
    try {
        Picture.LoadFromStream(Stream, "fuzz.twk", false);
    } catch (const ESilentAbort&) {
        return;
    }
    const TBitmap& Pixels = Picture.Image().Pixels;
    Expect(Pixels.Empty() ||
               (Picture.Width() == Pixels.Width() && Picture.Height() == Pixels.Height()),
           "Picture: the size does not match the image");
}

void RunCursor(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    TCursorImage Image;
    try {
        Image = ReadCursorFile(Source);
    } catch (const EImageError&) {
        return;
    }
    Expect(Image.Width > 0 && Image.Height > 0, "Cursor: an empty image was accepted");
    Expect(Image.Pixels.size() == std::size_t(Image.Width) * std::size_t(Image.Height),
           "Cursor: the pixel count does not match the size");
    Expect(Image.Hotspot.x >= 0 && Image.Hotspot.x < Image.Width && Image.Hotspot.y >= 0 &&
               Image.Hotspot.y < Image.Height,
           "Cursor: the hot spot lies outside the image");
}

// The sound-file check reads only forwards and answers yes or no; a "yes" must name a file
// that has its format before sample data.
void RunWave(const std::uint8_t* Data, std::size_t Size) {
    TMemorySource Source(Data, Size);
    if (!IsPlayableWave(Source))
        return;
    Expect(Size >= 28 && std::memcmp(Data, "RIFF", 4) == 0 && std::memcmp(Data + 8, "WAVE", 4) == 0,
           "Wave: a file without the RIFF WAVE header was taken");
}

// The per-user store's values come back from a file anyone may edit: unescaping takes any
// text, and what the program writes reads back exactly.
void RunUserStore(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    (void)UnescapeSettingsValue(Text);
    if (Text.find('\0') == std::string::npos)
        Expect(UnescapeSettingsValue(EscapeSettingsValue(Text)) == Text,
               "User store: a written value reads back changed");
}

} // namespace

namespace {

class TQuietPlatform : public TPlatformServices {
public:
    explicit TQuietPlatform(TScreenMode ADisplay) : FDisplay(ADisplay) {}
    void ShowWarning(const std::string&) override {}
    TScreenMode ScreenMode() override { return FDisplay; }

private:
    TScreenMode FDisplay;
};

} // namespace

void SilenceWarnings(TScreenMode Display) {
    InstallPlatform(std::make_unique<TQuietPlatform>(Display));
}

const std::vector<TFuzzHarness>& FuzzHarnesses() {
    static const std::vector<TFuzzHarness> Harnesses = {
        {"picture", RunPicture},
        {"gif", RunGif},
        {"bmp", RunBmp},
        {"jpeg", RunJpeg},
        {"cursor", RunCursor},
        {"settings", RunSettingsFuzz},
        {"palette", RunPaletteFuzz},
        {"wave", RunWave},
        {"userstore", RunUserStore},
        {"png", RunPng},
    };
    return Harnesses;
}

const TFuzzHarness* FindFuzzHarness(std::string_view Name) {
    for (const TFuzzHarness& Harness : FuzzHarnesses())
        if (Name == Harness.Name)
            return &Harness;
    return nullptr;
}

std::vector<std::string_view> SplitFuzzFiles(const std::uint8_t* Data, std::size_t Size) {
    const std::string_view All(reinterpret_cast<const char*>(Data), Size);
    std::vector<std::string_view> Files;
    std::size_t Start = 0;
    for (std::size_t At; (At = All.find(FuzzFileSeparator, Start)) != std::string_view::npos;
         Start = At + FuzzFileSeparator.size())
        Files.push_back(All.substr(Start, At - Start));
    Files.push_back(All.substr(Start));
    return Files;
}

std::string JoinFuzzFiles(const std::vector<std::string>& Files) {
    std::string All;
    for (std::size_t I = 0; I < Files.size(); ++I) {
        if (I > 0)
            All += FuzzFileSeparator;
        All += Files[I];
    }
    return All;
}
