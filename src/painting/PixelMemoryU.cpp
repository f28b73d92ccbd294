// Allocation, reading and writing of 24-bit pixel blocks.
#include "painting/PixelMemoryU.h"

#include <cstring>
#include <stdexcept>

// Copies bitmaps into separately owned 24-bit blocks and back. AllocPixels and WritePixels both
// take the row length from BytesPerRow, so the two directions agree on the padding and a whole
// image moves in one memcpy.
int BytesPerRow(int Width, TPixelFormat Format) {
    if (Format != TPixelFormat::pf24bit)
        throw std::invalid_argument("Unsupported pixel format in BytesPerRow");
    // Rounds up to a multiple of 4: width 5 needs 15 bytes, and (15 + 3) / 4 * 4 gives 16.
    return ((Width * 3 + 3) / 4) * 4;
}

TPixelBlock AllocPixels(int Width, int Height, TPixelFormat Format) {
    TPixelBlock Block;
    Block.RowBytes = BytesPerRow(Width, Format);
    if (Width < 0 || Height < 0)
        throw std::invalid_argument("Negative size in AllocPixels");
    // Multiplied in 64 bits so the limit test sees the true product: 60000 bytes by 40000 rows is
    // 2400000000, which a 32-bit int cannot hold.
    const std::int64_t Size = std::int64_t(Block.RowBytes) * Height;
    if (Size > INT32_MAX)
        throw std::length_error("Pixel block too large");
    Block.Size = std::int32_t(Size);
    Block.Width = Width;
    Block.Height = Height;
    Block.Data.reset(new std::uint8_t[std::size_t(Size)]);
    return Block;
}

void FreePixels(TPixelBlock& Block) {
    Block = TPixelBlock{};
}

TPixelBlock ReadPixels(const TBitmap& Bitmap, TPixelFormat Format) {
    TPixelBlock Block = AllocPixels(Bitmap.Width(), Bitmap.Height(), Format);
    // A TBitmap already has the block's layout row for row.
    if (Block.Size > 0)
        std::memcpy(Block.Data.get(), Bitmap.Data(), std::size_t(Block.Size));
    return Block;
}

void WritePixels(TBitmap& Bitmap, int Width, int Height, std::int32_t Size,
                 const std::uint8_t* Data) {
    const int RowBytes = BytesPerRow(Width, TPixelFormat::pf24bit);
    if (Width < 0 || Height < 0 || std::int64_t(RowBytes) * Height > Size)
        throw std::invalid_argument("Pixel block too small in WritePixels");
    if (Bitmap.Width() != Width || Bitmap.Height() != Height)
        Bitmap = TBitmap(Width, Height);
    // Copies the bitmap's own byte count, so surplus bytes in Data are ignored.
    if (Bitmap.Size() > 0)
        std::memcpy(Bitmap.Data(), Data, Bitmap.Size());
}

// A block emptied by FreePixels passes the size check as 0 x 0 and leaves the bitmap empty, its
// null Data never read.
void WritePixels(TBitmap& Bitmap, const TPixelBlock& Block) {
    WritePixels(Bitmap, Block.Width, Block.Height, Block.Size, Block.Data.get());
}
