// Line art as one byte per pixel, for the cleaning steps that work on black and white only.
#pragma once

#include "painting/GraphicsUtilU.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// 1 = black line, 0 = white paper; rows of Width.
struct TLineMask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Black;

    std::uint8_t& At(int X, int Y) { return Black[std::size_t(Y) * Width + X]; }
    std::uint8_t At(int X, int Y) const { return Black[std::size_t(Y) * Width + X]; }
};

TLineMask MaskOf(const TBitmap& LineArt);
void PaintMask(const TLineMask& Mask, TBitmap& LineArt);

// Chamfer distances (3 a step across, 4 a step along a diagonal, so a pixel is about 3) from
// every pixel to the nearest pixel whose mask value is Value; far beyond the picture when
// there is none.
std::vector<std::uint32_t> ChamferDistances(const TLineMask& Mask, std::uint8_t Value);
