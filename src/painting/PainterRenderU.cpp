// Rendering the colour layer into a 32-bit view, enlarged by pixel replication or reduced.
// Only the view's own area is produced; rows that repeat a layer row are copied, not
// rendered again.
#include "painting/PainterU.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr std::uint32_t OpaqueBlack = 0xFF000000;

inline std::uint32_t Opaque(const std::uint8_t* Bgr) {
    return 0xFF000000u | (std::uint32_t(Bgr[2]) << 16) | (std::uint32_t(Bgr[1]) << 8) | Bgr[0];
}

// Count pixels of a layer row as opaque 32-bit pixels, four at a time in whole words.
void ConvertRowPortable(std::uint32_t* Out, const std::uint8_t* In, int Count) {
    int X = 0;
    for (; X + 4 <= Count; X += 4, In += 12, Out += 4) {
        std::uint32_t W[3];
        std::memcpy(W, In, 12);
        Out[0] = 0xFF000000u | W[0];
        Out[1] = 0xFF000000u | (W[0] >> 24) | (W[1] << 8);
        Out[2] = 0xFF000000u | (W[1] >> 16) | (W[2] << 16);
        Out[3] = 0xFF000000u | (W[2] >> 8);
    }
    for (; X < Count; ++X, In += 3)
        *Out++ = Opaque(In);
}

#if defined(__x86_64__)
// The same with one byte shuffle per four pixels. Each load reads 16 bytes for 12, so the
// last pixels are left to the portable form.
__attribute__((target("ssse3"))) void ConvertRowSsse3(std::uint32_t* Out, const std::uint8_t* In,
                                                      int Count) {
    const __m128i Spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i Alpha = _mm_set1_epi32(int(0xFF000000u));
    int X = 0;
    for (; X + 6 <= Count; X += 4, In += 12, Out += 4) {
        const __m128i Bgr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(In));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Out),
                         _mm_or_si128(_mm_shuffle_epi8(Bgr, Spread), Alpha));
    }
    ConvertRowPortable(Out, In, Count - X);
}

// Eight pixels per step: each half of the register shuffles four.
__attribute__((target("avx2"))) void ConvertRowAvx2(std::uint32_t* Out, const std::uint8_t* In,
                                                    int Count) {
    const __m256i Spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i Alpha = _mm256_set1_epi32(int(0xFF000000u));
    int X = 0;
    for (; X + 10 <= Count; X += 8, In += 24, Out += 8) {
        const __m256i Bgr = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(In))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + 12)), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out),
                            _mm256_or_si256(_mm256_shuffle_epi8(Bgr, Spread), Alpha));
    }
    ConvertRowPortable(Out, In, Count - X);
}

const bool HasSsse3 = __builtin_cpu_supports("ssse3");
const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

void ConvertRow(std::uint32_t* Out, const std::uint8_t* In, int Count) {
#if defined(__x86_64__)
    if (HasAvx2) {
        ConvertRowAvx2(Out, In, Count);
        return;
    }
    if (HasSsse3) {
        ConvertRowSsse3(Out, In, Count);
        return;
    }
#endif
    ConvertRowPortable(Out, In, Count);
}

// Control pixels Left to Right - 1 of one row, each showing layer pixel X div Scale.
template <int FixedScale>
void RenderRow(std::uint32_t* Out, const std::uint8_t* Layer, int Left, int Right,
               int RuntimeScale) {
    const int S = FixedScale > 0 ? FixedScale : RuntimeScale;
    int X = Left;
    // A partly visible first layer pixel.
    const int Head = std::min(Right, (X / S + 1) * S);
    if (X % S != 0) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (; X < Head; ++X)
            *Out++ = V;
    }
    for (; X + S <= Right; X += S) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (int I = 0; I < S; ++I)
            *Out++ = V;
    }
    if (X < Right) {
        const std::uint32_t V = Opaque(Layer + 3 * (X / S));
        for (; X < Right; ++X)
            *Out++ = V;
    }
}

void RenderRowAnyScale(std::uint32_t* Out, const std::uint8_t* Layer, int Left, int Right,
                       int Scale) {
    switch (Scale) {
    case 1:
        ConvertRow(Out, Layer + 3 * Left, Right - Left);
        break;
    case 2:
        RenderRow<2>(Out, Layer, Left, Right, 2);
        break;
    case 4:
        RenderRow<4>(Out, Layer, Left, Right, 4);
        break;
    case 8:
        RenderRow<8>(Out, Layer, Left, Right, 8);
        break;
    default:
        RenderRow<0>(Out, Layer, Left, Right, Scale);
        break;
    }
}

} // namespace

void TPainter::Paint(const TPixelView32& View) {
    const TRect Area = IntersectRect(View.Area, ClientRect());
    if (Area.IsEmpty())
        return;

    if (FPictureWidth <= 0) { // no picture: a white box in a one-pixel black frame
        const TRect Inner{1, 1, Width() - 1, Height() - 1};
        for (int Y = Area.Top; Y < Area.Bottom; ++Y)
            for (int X = Area.Left; X < Area.Right; ++X)
                *View.At(X, Y) = Inner.Contains({X, Y}) ? OpaqueWhite : OpaqueBlack;
        return;
    }

    const TRect Shown = IntersectRect(Area, TRect{0, 0, FScaledWidth, FScaledHeight});
    if (Reduced()) {
        PaintKept(FReducedView, View, Area, FLayers.Color(), FLayers.Mask());
        return;
    }
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        std::uint32_t* Out = View.At(Area.Left, Y);
        if (Y < Shown.Top || Y >= Shown.Bottom) {
            std::fill(Out, Out + Area.Width(), OpaqueWhite);
            continue;
        }
        std::fill(Out, Out + (Shown.Left - Area.Left), OpaqueWhite);
        std::uint32_t* Picture = View.At(Shown.Left, Y);
        if (Y > Shown.Top && (Y - 1) / FScale == Y / FScale)
            std::memcpy(Picture, View.At(Shown.Left, Y - 1),
                        std::size_t(Shown.Width()) * sizeof(std::uint32_t));
        else
            RenderRowAnyScale(Picture, FLayers.Color().Row(Y / FScale), Shown.Left, Shown.Right,
                              FScale);
        std::fill(Picture + Shown.Width(), Out + Area.Width(), OpaqueWhite);
    }
}

// Below natural size the kept reduced pixels are brought up to date and copied; white where
// the view does not reach.
void TPainter::PaintKept(TReducedView& Kept, const TPixelView32& View, const TRect& Area,
                         const TBitmap& Color, const TMonoBitmap& Mask) {
    const TRect Shown = IntersectRect(Area, TRect{0, 0, Kept.Width(), Kept.Height()});
    Kept.Refresh(Shown, Color, Mask);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        std::uint32_t* Out = View.At(Area.Left, Y);
        if (Shown.IsEmpty() || Y < Shown.Top || Y >= Shown.Bottom) {
            std::fill(Out, Out + Area.Width(), OpaqueWhite);
            continue;
        }
        std::fill(Out, Out + (Shown.Left - Area.Left), OpaqueWhite);
        std::memcpy(View.At(Shown.Left, Y), Kept.Row(Y) + Shown.Left,
                    std::size_t(Shown.Width()) * sizeof(std::uint32_t));
        std::fill(View.At(Shown.Right, Y), Out + Area.Width(), OpaqueWhite);
    }
}

bool TPainter::PaintDevicePixels(const TPixelView32& View, int Ratio) {
    if (!Reduced() || Ratio <= 1 || FPictureWidth <= 0)
        return false;
    const TReduction Device{FReduction.Num * Ratio, FReduction.Den};
    if (Device.Num >= Device.Den) // as large as the picture or more: enlarging loses nothing
        return false;
    if (FDeviceView.Reduction() != Device || FDeviceView.Width() == 0)
        FDeviceView.Reset(FPictureWidth, FPictureHeight, Device);
    const TRect Area = IntersectRect(View.Area, TRect{0, 0, Width() * Ratio, Height() * Ratio});
    if (!Area.IsEmpty())
        PaintKept(FDeviceView, View, Area, FLayers.Color(), FLayers.Mask());
    return true;
}
