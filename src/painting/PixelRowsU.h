// Rows of 24-bit layer pixels as the 32-bit opaque pixels a view shows.
#pragma once

#include <cstdint>

// Count pixels from In (blue, green, red) to Out (0xFFRRGGBB). Reads nothing past the
// Count-th pixel.
void ConvertPixelRow(std::uint32_t* Out, const std::uint8_t* In, int Count);
