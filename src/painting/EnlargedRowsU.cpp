// The enlarged view's blends across and down, eight channels of 16 bits per half register.
#include "painting/EnlargedRowsU.h"

#include "painting/PixelRowsU.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr int Full = 256; // a tap's weight in 1/256 of a view pixel's width

// A * (256 - W) + B * W over 256, rounded: the one rounding both directions use.
inline std::uint16_t Mix(int A, int B, int Weight) {
    return std::uint16_t((A * (Full - Weight) + B * Weight + Full / 2) >> 8);
}

// Where a byte goes in the register of four view pixels: pixels 0 and 1 in the low half,
// 2 and 3 in the high one (a byte shuffle stays within its half), channel C of pixel K at
// 16 bits.
constexpr int Slot(int K, int C) {
    return (K / 2) * 16 + (K % 2) * 8 + 2 * C;
}

// Shuffles of the 16 picture bytes from a group's first column: for each step pattern the
// left pixel of each view column (Left) and its right neighbour (Right), blue, green and red
// widened to 16 bits, nothing in the alpha; and the group's four weights spread the same way.
struct TShuffles {
    alignas(32) std::int8_t Left[8][32];
    alignas(32) std::int8_t Right[8][32];
    alignas(32) std::int8_t Weights[32];
};

constexpr TShuffles MakeShuffles() {
    TShuffles S{};
    for (int Steps = 0; Steps < 8; ++Steps) {
        int Column = 0;
        for (int K = 0; K < 4; ++K) {
            if (K > 0)
                Column += (Steps >> (K - 1)) & 1;
            for (int C = 0; C < 4; ++C) {
                S.Left[Steps][Slot(K, C)] = std::int8_t(C < 3 ? 3 * Column + C : -128);
                S.Right[Steps][Slot(K, C)] = std::int8_t(C < 3 ? 3 * Column + 3 + C : -128);
                S.Left[Steps][Slot(K, C) + 1] = S.Right[Steps][Slot(K, C) + 1] = -128;
            }
        }
    }
    for (int K = 0; K < 4; ++K)
        for (int C = 0; C < 4; ++C) {
            S.Weights[Slot(K, C)] = std::int8_t(C < 3 ? K : -128);
            S.Weights[Slot(K, C) + 1] = -128;
        }
    return S;
}

constexpr TShuffles Shuffles = MakeShuffles();

void AcrossOneByOne(std::span<const TEnlargeTap> Taps, const std::uint8_t* Row,
                    std::uint16_t* Out) {
    for (const TEnlargeTap& Tap : Taps) {
        const std::uint8_t* A = Row + 3 * Tap.First;
        const std::uint8_t* B = Tap.Weight > 0 ? A + 3 : A;
        for (int C = 0; C < 3; ++C)
            *Out++ = Mix(A[C], B[C], Tap.Weight);
        *Out++ = 0;
    }
}

void DownOneByOne(const std::uint16_t* Upper, const std::uint16_t* Lower, int Weight,
                  std::uint32_t* Out, int Count) {
    for (int I = 0; I < Count; ++I, Upper += 4, Lower += 4)
        Out[I] = 0xFF000000u | std::uint32_t(Mix(Upper[2], Lower[2], Weight)) << 16 |
                 std::uint32_t(Mix(Upper[1], Lower[1], Weight)) << 8 |
                 Mix(Upper[0], Lower[0], Weight);
}

#if defined(__x86_64__)

__attribute__((target("avx2"))) inline __m256i Load(const void* P) {
    return _mm256_loadu_si256(static_cast<const __m256i*>(P));
}

// (A * (256 - W) + B * W + 128) >> 8 on sixteen channels.
__attribute__((target("avx2"))) inline __m256i Mix16(__m256i A, __m256i B, __m256i W) {
    const __m256i V = _mm256_sub_epi16(_mm256_set1_epi16(Full), W);
    const __m256i Sum = _mm256_add_epi16(_mm256_mullo_epi16(A, V), _mm256_mullo_epi16(B, W));
    return _mm256_srli_epi16(_mm256_add_epi16(Sum, _mm256_set1_epi16(Full / 2)), 8);
}

// Eight view pixels of 16-bit channels (two registers) as opaque 32-bit pixels.
__attribute__((target("avx2"))) inline void Store8(std::uint32_t* Out, __m256i Low, __m256i High) {
    // The pack interleaves the halves: pixels 0 1 4 5 2 3 6 7.
    const __m256i Packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(Low, High), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out),
                        _mm256_or_si256(Packed, _mm256_set1_epi32(int(0xFF000000u))));
}

__attribute__((target("avx2"))) void AcrossAvx2(std::span<const TEnlargeQuad> Quads,
                                                const std::uint8_t* Row, std::uint16_t* Out) {
    const __m256i Spread = Load(Shuffles.Weights);
    for (const TEnlargeQuad& Q : Quads) {
        const __m256i Bytes = _mm256_broadcastsi128_si256(
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(Row + 3 * Q.First)));
        int Weights;
        __builtin_memcpy(&Weights, Q.Weights, 4);
        const __m256i W = _mm256_shuffle_epi8(_mm256_set1_epi32(Weights), Spread);
        const __m256i A = _mm256_shuffle_epi8(Bytes, Load(Shuffles.Left[Q.Steps]));
        const __m256i B = _mm256_shuffle_epi8(Bytes, Load(Shuffles.Right[Q.Steps]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out), Mix16(A, B, W));
        Out += 16;
    }
}

__attribute__((target("avx2"))) void DownAvx2(const std::uint16_t* Upper,
                                              const std::uint16_t* Lower, int Weight,
                                              std::uint32_t* Out, int Count) {
    int I = 0;
    if (Weight == 0) {
        for (; I + 8 <= Count; I += 8)
            Store8(Out + I, Load(Upper + 4 * I), Load(Upper + 4 * I + 16));
    } else {
        const __m256i W = _mm256_set1_epi16(std::int16_t(Weight));
        for (; I + 8 <= Count; I += 8)
            Store8(Out + I, Mix16(Load(Upper + 4 * I), Load(Lower + 4 * I), W),
                   Mix16(Load(Upper + 4 * I + 16), Load(Lower + 4 * I + 16), W));
    }
    DownOneByOne(Upper + 4 * I, (Weight == 0 ? Upper : Lower) + 4 * I, Weight, Out + I, Count - I);
}
#endif

} // namespace

bool WideEnlargeAvailable() {
#if defined(__x86_64__)
    return CpuHasAvx2();
#else
    return false;
#endif
}

void TAcrossPlan::Make(int Left, int Right, std::span<const TEnlargeTap> Taps, int Width) {
    FLeft = Left;
    FRight = Right;
    FTaps.assign(Taps.begin(), Taps.end());
    FQuads.clear();
    for (std::size_t X = 0; X + 4 <= FTaps.size(); X += 4) {
        TEnlargeQuad Q;
        Q.First = FTaps[X].First;
        if (3LL * Q.First + 16 > 3LL * Width) // the last groups: the load would pass the row
            break;
        for (int K = 0; K < 4; ++K) {
            Q.Weights[K] = std::uint8_t(FTaps[X + std::size_t(K)].Weight);
            if (K == 0)
                continue;
            const int Step = FTaps[X + std::size_t(K)].First - FTaps[X + std::size_t(K) - 1].First;
            if (Step != 0 && Step != 1) // below the picture's size; not an enlargement
                return;
            Q.Steps |= Step << (K - 1);
        }
        FQuads.push_back(Q);
    }
}

void TAcrossPlan::BlendAcross(const std::uint8_t* PictureRow, std::uint16_t* Out) const {
    std::size_t Done = 0;
#if defined(__x86_64__)
    if (CpuHasAvx2()) {
        AcrossAvx2(FQuads, PictureRow, Out);
        Done = 4 * FQuads.size();
    }
#endif
    AcrossOneByOne(std::span(FTaps).subspan(Done), PictureRow, Out + 4 * Done);
}

void BlendDownWide(const std::uint16_t* Upper, const std::uint16_t* Lower, int Weight,
                   std::uint32_t* Out, int Count) {
#if defined(__x86_64__)
    if (CpuHasAvx2()) {
        DownAvx2(Upper, Lower, Weight, Out, Count);
        return;
    }
#endif
    DownOneByOne(Upper, Weight == 0 ? Upper : Lower, Weight, Out, Count);
}
