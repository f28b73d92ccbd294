// Layer pixels to view pixels, with the widest shuffle the processor has.
#include "painting/PixelRowsU.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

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

// At least Count pixels, eight at a time while Room allows, the rest by the portable form.
__attribute__((target("avx2"))) void ConvertAheadAvx2(std::uint32_t* Out, const std::uint8_t* In,
                                                      int Count, int Room) {
    const __m256i Spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i Alpha = _mm256_set1_epi32(int(0xFF000000u));
    int X = 0;
    for (; X < Count && X + 10 <= Room; X += 8, In += 24, Out += 8) {
        const __m256i Bgr = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(In))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + 12)), 1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out),
                            _mm256_or_si256(_mm256_shuffle_epi8(Bgr, Spread), Alpha));
    }
    if (X < Count)
        ConvertRowPortable(Out, In, Count - X);
}

const bool HasSsse3 = __builtin_cpu_supports("ssse3");
#endif

} // namespace

void ConvertPixelRow(std::uint32_t* Out, const std::uint8_t* In, int Count) {
#if defined(__x86_64__)
    if (CpuHasAvx2()) {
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

void ConvertPixelsAhead(std::uint32_t* Out, const std::uint8_t* In, int Count, int Room) {
#if defined(__x86_64__)
    if (CpuHasAvx2()) {
        ConvertAheadAvx2(Out, In, Count, Room);
        return;
    }
#endif
    ConvertPixelRow(Out, In, Count);
}
