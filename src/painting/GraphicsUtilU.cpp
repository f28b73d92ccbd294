// Storage and pixel access of the engine's two image kinds.
#include "painting/GraphicsUtilU.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

// Backs the two image kinds with one flat byte vector each, and adds the rounding, fitting and
// white-border helpers used around them. Negative sizes become zero, so an image is empty rather
// than invalid. Pixel access checks its coordinates first and then finds the byte through Row,
// while fills work on whole rows or the whole buffer.
TBitmap::TBitmap(int AWidth, int AHeight)
    : FWidth(AWidth > 0 ? AWidth : 0), FHeight(AHeight > 0 ? AHeight : 0),
      FRowBytes(((FWidth * 3 + 3) / 4) * 4), FData(std::size_t(FRowBytes) * FHeight, 0) {}

TBitmap TBitmap::Unset(int AWidth, int AHeight) {
    TBitmap B;
    B.FWidth = AWidth > 0 ? AWidth : 0;
    B.FHeight = AHeight > 0 ? AHeight : 0;
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and gets 16.
    B.FRowBytes = ((B.FWidth * 3 + 3) / 4) * 4;
    B.FData.resize(std::size_t(B.FRowBytes) * B.FHeight);
    const int Padding = B.FRowBytes - 3 * B.FWidth;
    // Equality compares the whole buffer, padding included, so stray padding bytes would make
    // equal pictures differ.
    if (Padding > 0)
        for (int Y = 0; Y < B.FHeight; ++Y)
            std::memset(B.Row(Y) + 3 * B.FWidth, 0, std::size_t(Padding));
    return B;
}

TColor TBitmap::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return clNoPixel;
    const std::uint8_t* P = Row(Y) + 3 * X;
    return RGB(P[2], P[1], P[0]);
}

void TBitmap::SetPixel(int X, int Y, TColor C) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return;
    std::uint8_t* P = Row(Y) + 3 * X;
    P[0] = GetBValue(C);
    P[1] = GetGValue(C);
    P[2] = GetRValue(C);
}

void TBitmap::Fill(TColor C) {
    for (int X = 0; X < FWidth; ++X)
        SetPixel(X, 0, C);
    for (int Y = 1; Y < FHeight; ++Y)
        std::memcpy(Row(Y), Row(0), FRowBytes);
}

// A white mask has its padding bits set too, and they count when masks are compared.
TMonoBitmap::TMonoBitmap(int AWidth, int AHeight, bool White)
    : FWidth(AWidth > 0 ? AWidth : 0), FHeight(AHeight > 0 ? AHeight : 0),
      FRowBytes(((FWidth + 31) / 32) * 4),
      FData(std::size_t(FRowBytes) * FHeight, White ? 0xFF : 0x00) {}

bool TMonoBitmap::Bit(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return false;
    // X = 10 lies in byte 1, and a shift by 5 brings its bit to the bottom.
    return (Row(Y)[X >> 3] >> (7 - (X & 7))) & 1;
}

void TMonoBitmap::SetBit(int X, int Y, bool White) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return;
    std::uint8_t& B = Row(Y)[X >> 3];
    const std::uint8_t M = std::uint8_t(0x80 >> (X & 7));
    B = White ? std::uint8_t(B | M) : std::uint8_t(B & ~M);
}

TColor TMonoBitmap::Pixel(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return clNoPixel;
    return Bit(X, Y) ? clWhite : clBlack;
}

void TMonoBitmap::Fill(bool White) {
    std::memset(FData.data(), White ? 0xFF : 0x00, FData.size());
}

// ---------------------------------------------------------------------------------------------
// Sizes

int RoundDiv(int A, int B) {
    if (B == 0)
        return 0; // no sensible quotient; never a crash
    // Widened so that adding half of B cannot overflow. 7 / 2 gives 8 / 2 = 4, but -5 / 3 gives -4
    // / 3 = -1.
    const long long Q = ((long long)A + B / 2) / B;
    return int(
        std::clamp<long long>(Q, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

namespace {

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Negative results become 0.
int RoundHalfToEven(double X) {
    const double Floor = std::floor(X);
    const double Fraction = X - Floor;
    double R = Floor;
    if (Fraction > 0.5 || (Fraction == 0.5 && std::fmod(Floor, 2.0) != 0.0))
        R = Floor + 1;
    return int(std::clamp<double>(R, 0, std::numeric_limits<int>::max()));
}

} // namespace

void FitSize(int A, int B, int& W, int& H) {
    if (A <= 0 || B <= 0) {
        W = 0; // nothing to fit
        H = 0;
        return;
    }
    // The tighter side decides: 4:3 in 100 x 60 has scales 25 and 20, giving 80 x 60. W and H are
    // still the box here, so this must precede their overwriting.
    const double Scale = std::max(0.0, std::min(double(W) / A, double(H) / B));
    W = RoundHalfToEven(A * Scale);
    H = RoundHalfToEven(B * Scale);
}

void FillOutsideWhite(const TPixelView32& View, const TRect& Area, const TRect& Shown) {
    constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
    if (Shown == Area) // the picture covers it all, as it does for most repaints
        return;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        std::uint32_t* Out = View.At(Area.Left, Y);
        if (Shown.IsEmpty() || Y < Shown.Top || Y >= Shown.Bottom) {
            std::fill(Out, Out + Area.Width(), OpaqueWhite);
            continue;
        }
        // Shown must lie within Area, or these ranges would run backwards. With Area spanning
        // columns 0 to 9 and Shown 2 to 6, columns 0 to 1 and 7 to 9 turn white.
        std::fill(Out, Out + (Shown.Left - Area.Left), OpaqueWhite);
        std::fill(View.At(Shown.Right, Y), Out + Area.Width(), OpaqueWhite);
    }
}
