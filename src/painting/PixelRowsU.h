// Rows of 24-bit layer pixels as the 32-bit opaque pixels a view shows.
#pragma once

#include <cstdint>

// Count pixels from In (blue, green, red) to Out (0xFFRRGGBB). Reads nothing past the
// Count-th pixel.
void ConvertPixelRow(std::uint32_t* Out, const std::uint8_t* In, int Count);

// The same for at least Count pixels, where In and Out have Room pixels (Room >= Count): the
// pixels past Count may be written too, with whatever, for a caller that writes them next.
void ConvertPixelsAhead(std::uint32_t* Out, const std::uint8_t* In, int Count, int Room);
