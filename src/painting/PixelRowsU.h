// Rows of 24-bit layer pixels as the 32-bit opaque pixels a view shows.
#pragma once

#include <cstdint>

// Count pixels from In (blue, green, red) to Out (0xFFRRGGBB). Reads nothing past the
// Count-th pixel.
void ConvertPixelRow(std::uint32_t* Out, const std::uint8_t* In, int Count);

// The same for at least Count pixels, where In and Out have Room pixels (Room >= Count): the
// pixels past Count may be written too, with whatever, for a caller that writes them next.
void ConvertPixelsAhead(std::uint32_t* Out, const std::uint8_t* In, int Count, int Room);

#if defined(__x86_64__)
// Whether this processor runs AVX2, for the row functions that have a form of their own for it.
inline bool CpuHasAvx2() {
    static const bool Has = __builtin_cpu_supports("avx2");
    return Has;
}
#endif
