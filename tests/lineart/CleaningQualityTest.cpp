// How well the cleaning turns a phone photo of a drawing back into the drawing. The photos
// are made here from shipped pictures, as a camera would spoil them: tinted paper, light
// falling to 35% across the sheet, a little blur, grain and JPEG. The cleaned art must keep
// the picture's areas fillable, each on its own, and its lines where they were; one global
// cut (Otsu's) measured on the same photos shows what the light does to a plain threshold.
#include "JpegWriter.h"
#include "RegionCheckU.h"
#include "files/ByteSourceU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "lineart/LineArtU.h"
#include "lineart/LineMaskU.h"
#include "painting/RasterOpsU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const std::string DataDir = PICTURES_DATA_DIR;

std::uint8_t Clamp8(double Value) {
    return std::uint8_t(std::clamp(std::lround(Value), 0L, 255L));
}

// Separable Gaussian blur of each channel, edges repeated.
TBitmap Blur(const TBitmap& In, double Sigma) {
    const int Radius = int(std::ceil(3 * Sigma));
    std::vector<double> Kernel;
    double Sum = 0;
    for (int I = -Radius; I <= Radius; ++I)
        Sum += Kernel.emplace_back(std::exp(-I * I / (2 * Sigma * Sigma)));
    for (double& K : Kernel)
        K /= Sum;
    const int W = In.Width(), H = In.Height();
    auto Pass = [&](const TBitmap& From, bool Across) {
        TBitmap To(W, H);
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X) {
                double R = 0, G = 0, B = 0;
                for (int I = -Radius; I <= Radius; ++I) {
                    const int SX = Across ? std::clamp(X + I, 0, W - 1) : X;
                    const int SY = Across ? Y : std::clamp(Y + I, 0, H - 1);
                    const TColor C = From.Pixel(SX, SY);
                    const double K = Kernel[std::size_t(I + Radius)];
                    R += K * GetRValue(C);
                    G += K * GetGValue(C);
                    B += K * GetBValue(C);
                }
                To.SetPixel(X, Y, RGB(Clamp8(R), Clamp8(G), Clamp8(B)));
            }
        return To;
    };
    return Pass(Pass(In, true), false);
}

// The drawing as a phone sees it on a table by a window.
TBitmap PhotoOf(const TBitmap& Drawing, unsigned Seed) {
    const int W = Drawing.Width(), H = Drawing.Height();
    const std::array<double, 3> Paper{238, 228, 204}, Ink{34, 32, 40};
    TBitmap Lit(W, H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            // From full light in one corner to 35% in the opposite one.
            const double Light = 1.0 - 0.65 * (double(X) / W + double(Y) / H) / 2;
            const std::array<double, 3>& Colour = Drawing.Pixel(X, Y) == clBlack ? Ink : Paper;
            Lit.SetPixel(X, Y,
                         RGB(Clamp8(Colour[0] * Light), Clamp8(Colour[1] * Light),
                             Clamp8(Colour[2] * Light)));
        }
    TBitmap Photo = Blur(Lit, 1.2);
    std::mt19937 Rng(Seed);
    std::normal_distribution<double> Grain(0.0, 8.0);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const TColor C = Photo.Pixel(X, Y);
            Photo.SetPixel(X, Y,
                           RGB(Clamp8(GetRValue(C) + Grain(Rng)), Clamp8(GetGValue(C) + Grain(Rng)),
                               Clamp8(GetBValue(C) + Grain(Rng))));
        }
    const std::vector<std::uint8_t> Jpeg = EncodeJpeg(Photo, false, 80);
    TMemorySource Source(Jpeg);
    return DecodeJpeg(Source);
}

int Brightness(TColor C) {
    return (299 * GetRValue(C) + 587 * GetGValue(C) + 114 * GetBValue(C) + 500) / 1000;
}

// Otsu's threshold: the cut that parts the histogram into two classes best.
int OtsuThreshold(const TBitmap& Image) {
    std::array<double, 256> Histogram{};
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X)
            ++Histogram[std::size_t(Brightness(Image.Pixel(X, Y)))];
    double Total = 0, TotalSum = 0;
    for (int I = 0; I < 256; ++I) {
        Total += Histogram[std::size_t(I)];
        TotalSum += I * Histogram[std::size_t(I)];
    }
    double Below = 0, BelowSum = 0, Best = -1;
    int Cut = 128;
    for (int T = 1; T < 256; ++T) {
        Below += Histogram[std::size_t(T - 1)];
        BelowSum += (T - 1) * Histogram[std::size_t(T - 1)];
        const double Above = Total - Below;
        if (Below == 0 || Above == 0)
            continue;
        const double Between =
            Below * Above * std::pow(BelowSum / Below - (TotalSum - BelowSum) / Above, 2);
        if (Between > Best) {
            Best = Between;
            Cut = T; // pixels below T are dark
        }
    }
    return Cut;
}

TLineMask MaskFrom(const TBitmap& Art) {
    return MaskOf(Art);
}

// Within this chamfer distance (3 a pixel across) a line counts as found where it was.
constexpr std::uint32_t LineTolerance = 6; // 2 pixels

struct TQuality {
    double AreasKept = 0; // share of the drawing's areas that fill alone and whole
    double LineF = 0;     // F-measure of the line pixels, with the tolerance
};

TQuality Judge(const TBitmap& Drawing, const TBitmap& Cleaned) {
    const TLineMask Original = MaskFrom(Drawing), Result = MaskFrom(Cleaned);
    const std::vector<std::uint32_t> ToOriginal = ChamferDistances(Original, 1);
    const std::vector<std::uint32_t> ToResult = ChamferDistances(Result, 1);
    double Found = 0, Right = 0, Lines = 0, Drawn = 0;
    for (std::size_t I = 0; I < Original.Black.size(); ++I) {
        if (Original.Black[I]) {
            ++Lines;
            Found += ToResult[I] <= LineTolerance;
        }
        if (Result.Black[I]) {
            ++Drawn;
            Right += ToOriginal[I] <= LineTolerance;
        }
    }
    const double Precision = Drawn ? Right / Drawn : 0, Recall = Lines ? Found / Lines : 0;
    TQuality Quality;
    Quality.LineF = Precision + Recall > 0 ? 2 * Precision * Recall / (Precision + Recall) : 0;

    // Each area of the drawing, filled in the cleaned art with the program's own fill from
    // its deepest pixel: kept when the paint covers its inner part (the tolerance away from
    // its lines) and reaches no inner part of any other area.
    TLineArt Art{Drawing.Width(), Drawing.Height(), {}};
    for (const std::uint8_t Black : Original.Black)
        Art.White.push_back(!Black);
    const std::vector<int> Labels = LabelWhiteRegions(Art);
    const std::size_t Areas = FindWhiteRegions(Art).size();
    std::vector<std::size_t> Deepest(Areas, 0);
    std::vector<int> Inner(Areas, 0);
    for (std::size_t I = 0; I < Labels.size(); ++I)
        if (Labels[I] >= 0) {
            const auto L = std::size_t(Labels[I]);
            if (ToOriginal[I] > ToOriginal[Deepest[L]] || Labels[Deepest[L]] != Labels[I])
                Deepest[L] = I;
            Inner[L] += ToOriginal[I] > LineTolerance;
        }
    int Kept = 0;
    const int W = Drawing.Width();
    for (std::size_t L = 0; L < Areas; ++L) {
        TBitmap Page = Cleaned;
        const TPoint Seed{int(Deepest[L] % std::size_t(W)), int(Deepest[L] / std::size_t(W))};
        if (!FloodFillBorder(Page, Seed, clBlack, RGB(255, 0, 0), mmOver))
            continue;
        int Covered = 0;
        bool Leaked = false;
        for (std::size_t I = 0; I < Labels.size(); ++I) {
            if (ToOriginal[I] <= LineTolerance ||
                Page.Pixel(int(I % std::size_t(W)), int(I / std::size_t(W))) != RGB(255, 0, 0))
                continue;
            if (std::size_t(Labels[I]) == L)
                ++Covered;
            else
                Leaked = true;
        }
        Kept += !Leaked && Covered >= Inner[L] * 95 / 100;
    }
    Quality.AreasKept = Areas ? double(Kept) / double(Areas) : 0;
    return Quality;
}

class CleaningQuality : public testing::TestWithParam<const char*> {};

TEST_P(CleaningQuality, PhotoOfAShippedPictureCleansBackToIt) {
    TVxGraphic Picture;
    Picture.LoadFromFile(DataDir + "/pictures/" + GetParam());
    const TBitmap& Drawing = Picture.Image().Pixels;
    ASSERT_FALSE(Drawing.Empty());
    const TBitmap Photo = PhotoOf(Drawing, 30);
    const TGifImage PhotoImage{Photo, TMonoBitmap(), false};

    const TQuality Ours = Judge(Drawing, CleanLineArt(PhotoImage, TLineArtCleaning{}));
    const int Cut = OtsuThreshold(Photo);
    const TQuality Otsu = Judge(Drawing, MakeLineArt(PhotoImage, Cut));
    RecordProperty("AreasKept", std::to_string(Ours.AreasKept));
    RecordProperty("LineF", std::to_string(Ours.LineF));
    std::printf("%s: cleaning keeps %.1f%% of the areas, line F %.3f; Otsu (cut %d) %.1f%%, "
                "F %.3f\n",
                GetParam(), 100 * Ours.AreasKept, Ours.LineF, Cut, 100 * Otsu.AreasKept,
                Otsu.LineF);
    EXPECT_GE(Ours.AreasKept, 0.97);
    EXPECT_GE(Ours.LineF, 0.9);
    // The dim corner turns solid under one cut for the whole sheet.
    EXPECT_LE(Otsu.AreasKept, Ours.AreasKept - 0.1);
    EXPECT_LE(Otsu.LineF, Ours.LineF - 0.1);
}

INSTANTIATE_TEST_SUITE_P(Shipped, CleaningQuality,
                         testing::Values("animals_cat.twk", "vehicles_fire_engine.twk",
                                         "space_ufo.twk"));

} // namespace
