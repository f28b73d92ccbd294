// Line-art cleaning over plain bitmaps: a black mask per pixel, grown and shrunk with
// square windows in two passes (rows, then columns) over running counts, so the cost does
// not grow with the window.
#include "lineart/LineArtU.h"

#include "files/AppUtilsU.h"
#include "lineart/LineMaskU.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One line of Count values read through Get and written through Set: a value becomes Value
// when Value stands anywhere from Before places ahead of it to After places behind it.
// What lies outside the line takes no part.
template <typename TGet, typename TSet>
void SpreadLine(int Count, int Before, int After, std::uint8_t Value, TGet Get, TSet Set,
                std::vector<int>& Prefix) {
    Prefix.assign(std::size_t(Count) + 1, 0);
    for (int I = 0; I < Count; ++I)
        Prefix[std::size_t(I) + 1] = Prefix[std::size_t(I)] + (Get(I) == Value);
    for (int I = 0; I < Count; ++I) {
        const int From = std::max(0, I - Before);
        const int To = std::min(Count, I + After + 1);
        if (Prefix[std::size_t(To)] - Prefix[std::size_t(From)] > 0)
            Set(I, Value);
    }
}

// Value spreads over the square window from Before to After round each pixel: a window of
// Before + After + 1 pixels a side, so that a closing with it bridges Before + After pixels.
void Spread(TLineMask& Mask, int Before, int After, std::uint8_t Value) {
    if (Before + After <= 0 || Mask.Black.empty())
        return;
    std::vector<int> Prefix;
    TLineMask Rows = Mask;
    for (int Y = 0; Y < Mask.Height; ++Y)
        SpreadLine(
            Mask.Width, Before, After, Value, [&](int X) { return Mask.At(X, Y); },
            [&](int X, std::uint8_t V) { Rows.At(X, Y) = V; }, Prefix);
    Mask = Rows;
    for (int X = 0; X < Mask.Width; ++X)
        SpreadLine(
            Mask.Height, Before, After, Value, [&](int Y) { return Rows.At(X, Y); },
            [&](int Y, std::uint8_t V) { Mask.At(X, Y) = V; }, Prefix);
}

int Steps(int Value) {
    return std::clamp(Value, 0, MaxLineArtSteps);
}

} // namespace

TBitmap MakeLineArt(const TGifImage& Image, int Threshold) {
    const TBitmap& In = Image.Pixels;
    TBitmap Out(In.Width(), In.Height());
    for (int Y = 0; Y < In.Height(); ++Y)
        for (int X = 0; X < In.Width(); ++X) {
            const TColor C = In.Pixel(X, Y);
            const int Brightness =
                (299 * GetRValue(C) + 587 * GetGValue(C) + 114 * GetBValue(C) + 500) / 1000;
            const bool Transparent = Image.HasTransparency && Image.Transparency.Bit(X, Y);
            Out.SetPixel(X, Y, !Transparent && Brightness < Threshold ? clBlack : clWhite);
        }
    return Out;
}

TBitmap FlattenOnWhite(const TGifImage& Image) {
    TBitmap Out = Image.Pixels;
    if (Image.HasTransparency)
        for (int Y = 0; Y < Out.Height(); ++Y)
            for (int X = 0; X < Out.Width(); ++X)
                if (Image.Transparency.Bit(X, Y))
                    Out.SetPixel(X, Y, clWhite);
    return Out;
}

TBitmap FitBitmap(const TBitmap& Bitmap, int Width, int Height) {
    if (Width <= 0 || Height <= 0 || Bitmap.Empty())
        return Bitmap;
    FitSize(Bitmap.Width(), Bitmap.Height(), Width, Height);
    Width = std::max(Width, 1);
    Height = std::max(Height, 1);
    if (Width == Bitmap.Width() && Height == Bitmap.Height())
        return Bitmap;
    const std::int64_t SW = Bitmap.Width(), SH = Bitmap.Height();
    TBitmap Out(Width, Height);
    for (int Y = 0; Y < Height; ++Y) {
        const int Y0 = int(Y * SH / Height);
        const int Y1 = std::max(Y0 + 1, int((Y + 1) * SH / Height));
        for (int X = 0; X < Width; ++X) {
            const int X0 = int(X * SW / Width);
            const int X1 = std::max(X0 + 1, int((X + 1) * SW / Width));
            std::int64_t R = 0, G = 0, B = 0;
            for (int SY = Y0; SY < Y1; ++SY)
                for (int SX = X0; SX < X1; ++SX) {
                    const TColor C = Bitmap.Pixel(SX, SY);
                    R += GetRValue(C);
                    G += GetGValue(C);
                    B += GetBValue(C);
                }
            const std::int64_t N = std::int64_t(Y1 - Y0) * (X1 - X0);
            Out.SetPixel(X, Y,
                         RGB(int((R + N / 2) / N), int((G + N / 2) / N), int((B + N / 2) / N)));
        }
    }
    return Out;
}

void CloseLineGaps(TBitmap& LineArt, int Gap) {
    Gap = Steps(Gap);
    if (Gap == 0)
        return;
    const int Before = Gap / 2, After = Gap - Gap / 2;
    TLineMask Mask = MaskOf(LineArt);
    Spread(Mask, Before, After, 1); // the lines grow over the gap ...
    Spread(Mask, After, Before, 0); // ... and shrink back, the bridge staying
    PaintMask(Mask, LineArt);
}

void ThickenLines(TBitmap& LineArt, int Pixels) {
    if (Steps(Pixels) == 0)
        return;
    TLineMask Mask = MaskOf(LineArt);
    Spread(Mask, Steps(Pixels), Steps(Pixels), 1);
    PaintMask(Mask, LineArt);
}

TBitmap CleanLineArt(const TGifImage& Image, const TLineArtCleaning& Cleaning) {
    TGifImage Fitted{FitBitmap(FlattenOnWhite(Image), Cleaning.FitWidth, Cleaning.FitHeight),
                     TMonoBitmap(), false};
    TBitmap LineArt = FollowLightLineArt(Fitted.Pixels, Cleaning.Lines);
    EvenLineWidth(LineArt);
    CloseLineGaps(LineArt, Cleaning.CloseGaps);
    ThickenLines(LineArt, Cleaning.Thicken);
    return LineArt;
}
