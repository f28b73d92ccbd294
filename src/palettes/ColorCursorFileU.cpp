// The reader of icon and cursor files: the directory, then the first image's DIB with its
// colour table, colour rows and AND mask, every offset checked against the data.
#include "palettes/ColorCursorU.h"

#include "files/ImageFilesU.h"

#include <algorithm>

namespace {

// Decodes the first image of an icon or cursor file into top-down 0xAARRGGBB pixels with a
// hotspot. ReadCursorFile loads the whole source, checks the directory and passes the image's
// bytes to DecodeDib as a TReader of their own. ReadDibHeader must run before any pixel is
// decoded: it proves that the colour rows, and the mask if present, lie within the data, which the
// raw row pointers taken later rely on. Bad input ends in EImageError.
constexpr std::size_t MaxCursorFileBytes = 4 * 1024 * 1024;
constexpr int MaxCursorSide = 256;

std::vector<std::uint8_t> ReadAll(TByteSource& Source) {
    std::vector<std::uint8_t> Bytes;
    std::uint8_t Buffer[8192];
    while (std::size_t N = Source.Read(Buffer, sizeof Buffer)) {
        // Tested before the insert, so the buffer never grows past the limit; a file of exactly
        // that size is accepted.
        if (Bytes.size() + N > MaxCursorFileBytes)
            throw EImageError("Cursor file too large");
        Bytes.insert(Bytes.end(), Buffer, Buffer + N);
    }
    return Bytes;
}

// Little-endian fields of a byte range whose every access is checked.
class TReader {
public:
    TReader(const std::uint8_t* AData, std::size_t ASize) : FData(AData), FSize(ASize) {}
    std::size_t Size() const { return FSize; }
    void Need(std::size_t Offset, std::size_t Count, const char* What) const {
        // Compares by subtraction because Offset + Count could wrap around. The first test keeps
        // FSize - Offset from going below zero.
        if (Offset > FSize || Count > FSize - Offset)
            throw EImageError(std::string("Cursor file truncated (") + What + ")");
    }
    std::uint8_t U8(std::size_t At) const {
        Need(At, 1, "field");
        return FData[At];
    }
    std::uint16_t U16(std::size_t At) const {
        Need(At, 2, "field");
        return std::uint16_t(FData[At] | FData[At + 1] << 8);
    }
    std::uint32_t U32(std::size_t At) const {
        Need(At, 4, "field");
        return std::uint32_t(FData[At]) | std::uint32_t(FData[At + 1]) << 8 |
               std::uint32_t(FData[At + 2]) << 16 | std::uint32_t(FData[At + 3]) << 24;
    }
    // Unchecked, unlike the field readers: the caller must already have tested the range it will
    // read through the pointer.
    const std::uint8_t* At(std::size_t Offset) const { return FData + Offset; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
};

// Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
std::size_t RowBytes(int Width, int Bits) {
    return (std::size_t(Width) * Bits + 31) / 32 * 4;
}

// Where the parts of one image lie. MaskRows may point past the data, so it is used only when
// HasMask is set.
struct TDib {
    int Width = 0;
    int Height = 0;
    bool BottomUp = true;
    int Bits = 0;
    std::vector<TColor> Palette;
    std::size_t ColorRows = 0; // offsets within the DIB
    std::size_t MaskRows = 0;
    bool HasMask = false;
};

TDib ReadDibHeader(const TReader& Dib) {
    TDib D;
    const std::uint32_t HeaderSize = Dib.U32(0);
    if (HeaderSize < 40)
        throw EImageError("Cursor image has an unknown header");
    const auto Width = std::int32_t(Dib.U32(4));
    const auto DoubleHeight = std::int32_t(Dib.U32(8));
    D.Bits = Dib.U16(14);
    if (Dib.U32(16) != 0)
        throw EImageError("Compressed cursor images are not supported");
    if (D.Bits != 1 && D.Bits != 4 && D.Bits != 8 && D.Bits != 24 && D.Bits != 32)
        throw EImageError("Cursor image with " + std::to_string(D.Bits) + " bits per pixel");
    // The stored height counts colour and mask rows together, so 64 means a 32-pixel image. It is
    // widened before abs because the lowest 32-bit value has no positive counterpart.
    const std::int64_t Height = std::abs(std::int64_t(DoubleHeight)) / 2;
    if (Width < 1 || Width > MaxCursorSide || Height < 1 || Height > MaxCursorSide)
        throw EImageError("Cursor image of impossible size");
    D.Width = Width;
    D.Height = int(Height);
    // A negative stored height means the rows run from the top down.
    D.BottomUp = DoubleHeight > 0;

    // The colour table follows the header at its declared size, so a header longer than 40 bytes
    // moves everything after it.
    std::size_t Offset = HeaderSize;
    if (D.Bits <= 8) {
        const std::uint32_t Full = 1u << D.Bits;
        const std::uint32_t Used = Dib.U32(32);
        // A count of 0 means a full table, and a larger count is cut to that: 16 entries for 4
        // bits.
        const std::uint32_t Count = Used == 0 || Used > Full ? Full : Used;
        Dib.Need(Offset, std::size_t(Count) * 4, "colour table");
        for (std::uint32_t I = 0; I < Count; ++I, Offset += 4)
            D.Palette.push_back(RGB(Dib.U8(Offset + 2), Dib.U8(Offset + 1), Dib.U8(Offset)));
    }
    D.ColorRows = Offset;
    const std::size_t ColorBytes = RowBytes(D.Width, D.Bits) * std::size_t(D.Height);
    Dib.Need(D.ColorRows, ColorBytes, "colour rows");
    D.MaskRows = D.ColorRows + ColorBytes;
    const std::size_t MaskBytes = RowBytes(D.Width, 1) * std::size_t(D.Height);
    // Only 32-bit images may go on without a full mask; for other depths the Need below throws.
    D.HasMask = D.MaskRows <= Dib.Size() && MaskBytes <= Dib.Size() - D.MaskRows;
    if (!D.HasMask && D.Bits != 32) // 32-bit images may rely on their alpha alone
        Dib.Need(D.MaskRows, MaskBytes, "mask");
    return D;
}

// The colour (in 0xAARRGGBB, alpha from the data for 32 bits) of pixel X of a colour row.
std::uint32_t DibPixel(const TDib& D, const std::uint8_t* Row, int X) {
    auto FromPalette = [&](unsigned Index) {
        // A table may be shorter than the pixel depth allows, so an index beyond it gives black
        // instead of reading past the end. Alpha stays 0 here; DecodeDib sets it.
        const TColor C = Index < D.Palette.size() ? D.Palette[Index] : clBlack;
        return std::uint32_t(GetRValue(C)) << 16 | std::uint32_t(GetGValue(C)) << 8 | GetBValue(C);
    };
    switch (D.Bits) {
    case 1:
        // The leftmost pixel is the highest bit: X = 10 reads byte 1, shifted right by 5.
        return FromPalette((Row[X / 8] >> (7 - X % 8)) & 1);
    case 4:
        // An even X is in the high four bits, an odd X in the low four.
        return FromPalette((Row[X / 2] >> (X % 2 ? 0 : 4)) & 15);
    case 8:
        return FromPalette(Row[X]);
    case 24: {
        const std::uint8_t* P = Row + 3 * X;
        return std::uint32_t(P[2]) << 16 | std::uint32_t(P[1]) << 8 | P[0];
    }
    default: {
        const std::uint8_t* P = Row + 4 * X;
        return std::uint32_t(P[3]) << 24 | std::uint32_t(P[2]) << 16 | std::uint32_t(P[1]) << 8 |
               P[0];
    }
    }
}

TCursorImage DecodeDib(const TReader& Dib) {
    const TDib D = ReadDibHeader(Dib);
    const std::size_t ColorStride = RowBytes(D.Width, D.Bits);
    const std::size_t MaskStride = RowBytes(D.Width, 1);
    // Maps an output row, counted from the top, to its stored row: in a bottom-up image 32 high,
    // row 0 is read from stored row 31.
    auto SourceRow = [&](int Y) { return std::size_t(D.BottomUp ? D.Height - 1 - Y : Y); };

    // One non-zero alpha byte anywhere makes the alpha channel count, and the mask is then
    // ignored. If all are zero the channel is taken as unused, since the image would otherwise be
    // wholly invisible.
    bool HasAlpha = false;
    if (D.Bits == 32)
        for (int Y = 0; Y < D.Height && !HasAlpha; ++Y)
            for (int X = 0; X < D.Width && !HasAlpha; ++X)
                HasAlpha = Dib.U8(D.ColorRows + std::size_t(Y) * ColorStride + 4 * X + 3) != 0;

    TCursorImage Image{
        D.Width, D.Height, std::vector<std::uint32_t>(std::size_t(D.Width) * D.Height, 0), {}};
    for (int Y = 0; Y < D.Height; ++Y) {
        const std::uint8_t* Color = Dib.At(D.ColorRows + SourceRow(Y) * ColorStride);
        const std::uint8_t* Mask =
            D.HasMask ? Dib.At(D.MaskRows + SourceRow(Y) * MaskStride) : nullptr;
        for (int X = 0; X < D.Width; ++X) {
            std::uint32_t Pixel = DibPixel(D, Color, X);
            if (!HasAlpha) {
                // A set mask bit lets the screen show through. Without a mask this is false for
                // every pixel, so an image with neither mask nor alpha comes out opaque.
                const bool Screen = Mask && ((Mask[X / 8] >> (7 - X % 8)) & 1);
                const std::uint32_t Rgb = Pixel & 0xFFFFFF;
                if (!Screen)
                    Pixel = 0xFF000000u | Rgb;
                else // transparent, or an inverting pixel, shown black so it stays visible
                    Pixel = Rgb == 0 ? 0 : 0xFF000000u;
            }
            Image.Pixels[std::size_t(Y) * std::size_t(D.Width) + std::size_t(X)] = Pixel;
        }
    }
    return Image;
}

} // namespace

TCursorImage ReadCursorFile(TByteSource& Source) {
    const std::vector<std::uint8_t> Bytes = ReadAll(Source);
    const TReader File(Bytes.data(), Bytes.size());
    const std::uint16_t Type = File.U16(2);
    if (File.U16(0) != 0 || (Type != 1 && Type != 2) || File.U16(4) == 0)
        throw EImageError("Not a cursor or icon file");
    // The first directory entry starts right after the 6-byte header; later entries are not read.
    const std::size_t Entry = 6;
    const std::uint32_t Size = File.U32(Entry + 8);
    const std::uint32_t Offset = File.U32(Entry + 12);
    if (Offset >= File.Size())
        throw EImageError("Cursor file truncated (image)");
    // A declared size running past the end is cut to what exists: offset 900 and size 500 in a
    // 1000-byte file leave 100 bytes. ReadDibHeader then decides whether that is enough.
    const std::size_t Available = std::min<std::size_t>(Size, File.Size() - Offset);
    const TReader Dib(File.At(Offset), Available);
    if (Available >= 4 && Dib.U32(0) == 0x474E5089u) // "\x89PNG"
        throw EImageError("PNG cursor images are not supported");

    TCursorImage Image = DecodeDib(Dib);
    // Only cursor entries hold a hotspot in these two fields. It is clamped into the image, so 40
    // in a 32-pixel width becomes 31; an icon gets its centre.
    if (Type == 2)
        Image.Hotspot = TPoint{std::min<int>(File.U16(Entry + 4), Image.Width - 1),
                               std::min<int>(File.U16(Entry + 6), Image.Height - 1)};
    else
        Image.Hotspot = TPoint{Image.Width / 2, Image.Height / 2};
    return Image;
}
