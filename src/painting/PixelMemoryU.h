// Pixel blocks: an image laid out as plain 24-bit memory, so a control can recolour it byte
// by byte and write it back.
#pragma once

#include "painting/GraphicsUtilU.h"

#include <cstdint>
#include <memory>

enum class TPixelFormat : std::uint8_t {
    pf1bit,
    pf4bit,
    pf8bit,
    pf15bit,
    pf16bit,
    pf24bit,
    pf32bit
};

// Rows top to bottom, each Width pixels of blue, green, red, padded to RowBytes (a multiple
// of 4); the byte of pixel (x, y), channel k, lies at y * RowBytes + 3 * x + k.
struct TPixelBlock {
    std::unique_ptr<std::uint8_t[]> Data; // Size bytes, not initialised by AllocPixels
    std::int32_t RowBytes = 0;
    std::int32_t Size = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    std::uint8_t* Row(int Y) { return Data.get() + std::ptrdiff_t(Y) * RowBytes; }
    const std::uint8_t* Row(int Y) const { return Data.get() + std::ptrdiff_t(Y) * RowBytes; }
};

// 24 bits: ((Width * 3 + 3) div 4) * 4. Any other format throws std::invalid_argument
// "Unsupported pixel format in BytesPerRow".
int BytesPerRow(int Width, TPixelFormat Format);

TPixelBlock AllocPixels(int Width, int Height, TPixelFormat Format = TPixelFormat::pf24bit);
// Releases the block early and zeroes its fields; the block also frees itself.
void FreePixels(TPixelBlock& Block);

// The bitmap's pixels as a new block of its size.
TPixelBlock ReadPixels(const TBitmap& Bitmap, TPixelFormat Format = TPixelFormat::pf24bit);
// Writes rows 0 to Height - 1 of a 24-bit block into the bitmap, which takes the block's
// size. Throws std::invalid_argument when Size is too small for Width x Height.
void WritePixels(TBitmap& Bitmap, int Width, int Height, std::int32_t Size,
                 const std::uint8_t* Data);
void WritePixels(TBitmap& Bitmap, const TPixelBlock& Block);
