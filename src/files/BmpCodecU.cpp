// Our own BMP reader (1, 4, 8, 16, 24 and 32 bits, uncompressed or bit fields, both row
// orders) and writer (24-bit and 1-bit, bottom-up).
#include "files/ImageFilesU.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

namespace {

// The three values of the info header's compression field that the reader accepts; the writer puts
// out kBiRgb only.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitFields = 3;
constexpr std::uint32_t kBiAlphaBitFields = 6;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kCoreHeaderSize = 12;
constexpr std::size_t kInfoHeaderSize = 40;

// BMP numbers are little-endian. Building them byte by byte works at odd addresses and on a
// machine of either byte order.
std::uint16_t U16(const std::uint8_t* P) {
    return std::uint16_t(P[0] | (P[1] << 8));
}
std::uint32_t U32(const std::uint8_t* P) {
    return std::uint32_t(P[0]) | (std::uint32_t(P[1]) << 8) | (std::uint32_t(P[2]) << 16) |
           (std::uint32_t(P[3]) << 24);
}

// One colour channel described by a bit mask, scaled to 0..255.
class TChannel {
public:
    // The shift is the mask's lowest set bit and the maximum comes from its bit count: 0x7C00
    // gives shift 10 and maximum 31. An empty mask gets maximum 0, which Value tests before it
    // divides.
    explicit TChannel(std::uint32_t AMask = 0)
        : FMask(AMask), FShift(AMask ? std::countr_zero(AMask) : 0),
          FMax(AMask ? (std::uint64_t(1) << std::popcount(AMask)) - 1 : 0) {}
    std::uint8_t Value(std::uint32_t Pixel) const {
        if (FMax == 0)
            return 0;
        // With mask 0x7C00 the pixel 0x4000 gives 16, and 16 * 255 / 31 is 131; the full 31 gives
        // exactly 255.
        return std::uint8_t(((Pixel & FMask) >> FShift) * 255 / FMax);
    }

private:
    std::uint32_t FMask;
    int FShift;
    std::uint64_t FMax;
};

// The header of a BMP file, read sequentially; the pixel rows follow.
class TBmpReader {
public:
    // Construction reads everything up to the first pixel row, so a finished reader has its size,
    // depth, palette and masks, and the source stands at the rows. Call CheckPixelDataPresent
    // next, before taking memory for the picture, then ForEachRow once, since it uses up the
    // source.
    explicit TBmpReader(TByteSource& Source) : FSource(Source) { ReadHeaders(); }

    // Throws unless the source holds every row the header promises (when it can tell), so a
    // header alone never makes the reader take memory for a picture that is not there.
    void CheckPixelDataPresent() const {
        // The comparison holds only while no row has been read yet. A source that cannot tell what
        // is left passes here, and a short file then fails in ReadExact.
        const std::optional<std::uint64_t> Left = FSource.Remaining();
        if (Left && *Left < std::uint64_t(RowBytes()) * std::uint64_t(FHeight))
            throw EImageError("BMP file is truncated");
    }

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    int Bits() const { return FBits; }

    // Calls Row(Y, Bytes) for every row in file order.
    void ForEachRow(const std::function<void(int Y, const std::uint8_t* Bytes)>& Row) {
        // One buffer serves all rows, so the callback must not keep the Bytes pointer after it
        // returns.
        std::vector<std::uint8_t> Buffer(RowBytes());
        for (int I = 0; I < FHeight; ++I) {
            ReadExact(Buffer.data(), Buffer.size());
            // Y is the row counted from the top. A bottom-up file of height 3 delivers Y as 2, 1,
            // 0.
            Row(FTopDown ? I : FHeight - 1 - I, Buffer.data());
        }
    }

    // The colour of pixel X of a row in the file's layout.
    TColor ColorAt(const std::uint8_t* Row, int X) const {
        switch (FBits) {
        case 1:
            // The leftmost pixel is the highest bit: X = 10 is in byte 1, shifted right by 5.
            return PaletteColor((Row[X >> 3] >> (7 - (X & 7))) & 1);
        case 4:
            // Two pixels share a byte, the even X in the high half.
            return PaletteColor((Row[X >> 1] >> ((X & 1) ? 0 : 4)) & 0x0F);
        case 8:
            return PaletteColor(Row[X]);
        case 16:
            return MaskedColor(U16(Row + 2 * X));
        case 24:
            // The file stores blue, green, red.
            return RGB(Row[3 * X + 2], Row[3 * X + 1], Row[3 * X]);
        // Only 32 bits can arrive here, because SetSize refuses every depth not listed. Without
        // bit fields the fourth byte is ignored.
        default:
            return FBitFields ? MaskedColor(U32(Row + 4 * X))
                              : RGB(Row[4 * X + 2], Row[4 * X + 1], Row[4 * X]);
        }
    }

private:
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits need 9 bytes and take 12.
    std::size_t RowBytes() const { return ((std::size_t(FBits) * FWidth + 31) / 32) * 4; }

    void ReadExact(void* Buffer, std::size_t Count) {
        auto* P = static_cast<std::uint8_t*>(Buffer);
        std::size_t Done = 0;
        while (Done < Count) {
            // A source may deliver less than asked before its end, so only a count of 0 means the
            // data ran out.
            std::size_t N = FSource.Read(P + Done, Count - Done);
            if (N == 0)
                throw EImageError("BMP file is truncated");
            Done += N;
        }
        // FPosition must match the bytes taken from the source, as ReadPalette and SkipTo measure
        // against the file's data offset with it. All reading therefore goes through here.
        FPosition += Count;
    }

    void SkipTo(std::uint64_t Position) {
        std::array<std::uint8_t, 4096> Scratch;
        // A byte source cannot seek, so the gap is read and thrown away. A position already
        // passed, or 0, reads nothing.
        while (FPosition < Position)
            ReadExact(Scratch.data(),
                      std::size_t(std::min<std::uint64_t>(Scratch.size(), Position - FPosition)));
    }

    void ReadHeaders() {
        // The four extra bytes are the size field that begins the second header and tells which
        // layout follows.
        std::array<std::uint8_t, kFileHeaderSize + 4> Start;
        ReadExact(Start.data(), Start.size());
        if (Start[0] != 'B' || Start[1] != 'M')
            throw EImageError("Not a BMP file");
        const std::uint32_t DataOffset = U32(&Start[10]);
        const std::uint32_t HeaderSize = U32(&Start[14]);
        // The limit of 1024 also bounds the buffer that ReadInfoHeader takes on the file's word.
        if (HeaderSize == kCoreHeaderSize)
            ReadCoreHeader();
        else if (HeaderSize >= kInfoHeaderSize && HeaderSize <= 1024)
            ReadInfoHeader(HeaderSize);
        else
            throw EImageError("Unsupported BMP header");
        ReadPalette(DataOffset);
        // Masks and palette have been read by now, so this catches an offset that points into
        // them. An offset of 0 is accepted and the rows are taken to follow directly.
        if (DataOffset != 0 && DataOffset < FPosition)
            throw EImageError("BMP file is damaged: pixel data overlaps the header");
        SkipTo(DataOffset);
    }

    void ReadCoreHeader() {
        std::array<std::uint8_t, kCoreHeaderSize - 4> H;
        ReadExact(H.data(), H.size());
        // These sizes are unsigned 16-bit numbers, so such a file is always bottom-up. FColorsUsed
        // stays 0, which asks for the full palette.
        SetSize(U16(&H[0]), U16(&H[2]), U16(&H[6]));
        FPaletteEntrySize = 3;
    }

    void ReadInfoHeader(std::uint32_t HeaderSize) {
        // The size field is already consumed, so each index is the field's header offset less 4:
        // the bit count at offset 14 is H[10].
        std::vector<std::uint8_t> H(HeaderSize - 4);
        ReadExact(H.data(), H.size());
        const auto Width = std::int32_t(U32(&H[0]));
        const auto Height = std::int32_t(U32(&H[4]));
        // This has to come before the masks are chosen, which depends on FBits.
        SetSize(Width, Height, U16(&H[10]));
        const std::uint32_t Compression = U32(&H[12]);
        FColorsUsed = U32(&H[28]);
        std::array<std::uint32_t, 3> Masks{0x7C00, 0x03E0, 0x001F}; // 16-bit default: 5-5-5
        if (FBits == 32)
            Masks = {0x00FF0000, 0x0000FF00, 0x000000FF};
        if (Compression == kBiBitFields || Compression == kBiAlphaBitFields) {
            if (FBits != 16 && FBits != 32)
                throw EImageError("BMP file is damaged: bit fields need 16 or 32 bits");
            std::array<std::uint8_t, 12> M{};
            // Longer headers hold the masks themselves, at offset 40.
            if (HeaderSize >= kInfoHeaderSize + 12)
                std::memcpy(M.data(), &H[kInfoHeaderSize - 4], M.size());
            else
                ReadExact(M.data(), M.size()); // the masks follow a plain info header
            Masks = {U32(&M[0]), U32(&M[4]), U32(&M[8])};
            FBitFields = true;
        } else if (Compression != kBiRgb) {
            throw EImageError("Compressed BMP files are not supported");
        }
        FRed = TChannel(Masks[0]);
        FGreen = TChannel(Masks[1]);
        FBlue = TChannel(Masks[2]);
        if (FBits == 16)
            FBitFields = true;
    }

    void SetSize(std::int64_t Width, std::int64_t Height, int Bits) {
        // A negative height marks a top-down file. The 64-bit parameters let even the lowest
        // 32-bit height be negated without overflow.
        FTopDown = Height < 0;
        CheckImageSize(Width, FTopDown ? -Height : Height, "BMP");
        FWidth = int(Width);
        FHeight = int(FTopDown ? -Height : Height);
        if (Bits != 1 && Bits != 4 && Bits != 8 && Bits != 16 && Bits != 24 && Bits != 32)
            throw EImageError("Unsupported BMP colour depth (" + std::to_string(Bits) + " bits)");
        FBits = Bits;
    }

    // The colour table of 1, 4 and 8-bit files, as far as it lies before the pixel data.
    void ReadPalette(std::uint32_t DataOffset) {
        if (FBits > 8)
            return;
        // A colour count of 0, or one above what the depth can index, means the full table.
        std::size_t Count = std::size_t(1) << FBits;
        if (FColorsUsed != 0 && FColorsUsed < Count)
            Count = FColorsUsed;
        // With the data at 118, the position at 54 and 4-byte entries, at most 16 colours are
        // read, so no pixel data is taken for palette.
        if (DataOffset > FPosition)
            Count = std::min<std::size_t>(Count, (DataOffset - FPosition) / FPaletteEntrySize);
        std::vector<std::uint8_t> Bytes(Count * FPaletteEntrySize);
        ReadExact(Bytes.data(), Bytes.size());
        for (std::size_t I = 0; I < Count; ++I) {
            const std::uint8_t* P = &Bytes[I * FPaletteEntrySize];
            FPalette.push_back(RGB(P[2], P[1], P[0]));
        }
    }

    TColor PaletteColor(unsigned Index) const {
        // The table may be shorter than the depth allows; a pixel that points past it is black.
        return Index < FPalette.size() ? FPalette[Index] : clBlack;
    }

    TColor MaskedColor(std::uint32_t Pixel) const {
        return RGB(FRed.Value(Pixel), FGreen.Value(Pixel), FBlue.Value(Pixel));
    }

    TByteSource& FSource;
    std::uint64_t FPosition = 0;
    int FWidth = 0;
    int FHeight = 0;
    bool FTopDown = false;
    int FBits = 0;
    std::uint32_t FColorsUsed = 0;
    std::size_t FPaletteEntrySize = 4;
    std::vector<TColor> FPalette;
    bool FBitFields = false;
    TChannel FRed, FGreen, FBlue;
};

// Only the low 16 bits of V are kept, which PutU32 relies on for its first half.
void PutU16(std::uint8_t* P, std::uint32_t V) {
    P[0] = std::uint8_t(V);
    P[1] = std::uint8_t(V >> 8);
}
void PutU32(std::uint8_t* P, std::uint32_t V) {
    PutU16(P, V);
    PutU16(P + 2, V >> 16);
}

// File and info header of a bottom-up, uncompressed BMP.
void WriteHeaders(TByteSink& Sink, int Width, int Height, int Bits, std::size_t RowBytes,
                  std::uint32_t PaletteSize) {
    // This gives 54 without a palette and 62 with two colours. The caller must write exactly
    // PaletteSize entries of 4 bytes next, then the rows.
    const std::uint32_t DataOffset = kFileHeaderSize + kInfoHeaderSize + PaletteSize * 4;
    const std::uint64_t ImageSize = std::uint64_t(RowBytes) * Height;
    // The sizes are 32-bit fields. The sum is made in 64 bits and tested before anything reaches
    // the sink.
    if (DataOffset + ImageSize > 0xFFFFFFFFu)
        throw std::runtime_error("The picture is too large for a BMP file");
    std::array<std::uint8_t, kFileHeaderSize + kInfoHeaderSize> H{};
    H[0] = 'B';
    H[1] = 'M';
    PutU32(&H[2], std::uint32_t(DataOffset + ImageSize));
    PutU32(&H[10], DataOffset);
    std::uint8_t* I = &H[kFileHeaderSize];
    PutU32(&I[0], kInfoHeaderSize);
    PutU32(&I[4], std::uint32_t(Width));
    PutU32(&I[8], std::uint32_t(Height));
    // A positive height declares bottom-up order, so the encoders write their last row first.
    PutU16(&I[12], 1);
    PutU16(&I[14], std::uint32_t(Bits));
    PutU32(&I[16], kBiRgb);
    PutU32(&I[20], std::uint32_t(ImageSize));
    PutU32(&I[24], 2835); // 72 dots per inch
    PutU32(&I[28], 2835);
    PutU32(&I[32], PaletteSize);
    Sink.Write(H.data(), H.size());
}

} // namespace

TBitmap DecodeBmp(TByteSource& Source) {
    TBmpReader Reader(Source);
    Reader.CheckPixelDataPresent();
    TBitmap Image(Reader.Width(), Reader.Height());
    Reader.ForEachRow([&](int Y, const std::uint8_t* Bytes) {
        for (int X = 0; X < Image.Width(); ++X)
            Image.SetPixel(X, Y, Reader.ColorAt(Bytes, X));
    });
    return Image;
}

TMonoBitmap DecodeBmpMono(TByteSource& Source) {
    TBmpReader Reader(Source);
    Reader.CheckPixelDataPresent();
    TMonoBitmap Image(Reader.Width(), Reader.Height(), false);
    const bool Bitwise = Reader.Bits() == 1;
    Reader.ForEachRow([&](int Y, const std::uint8_t* Bytes) {
        for (int X = 0; X < Image.Width(); ++X) {
            // In a 1-bit file the raw bit decides and the palette is not consulted. At other
            // depths only exact white sets the bit; 254, 254, 254 does not.
            const bool White = Bitwise ? (Bytes[X >> 3] >> (7 - (X & 7))) & 1
                                       : Reader.ColorAt(Bytes, X) == clWhite;
            Image.SetBit(X, Y, White);
        }
    });
    return Image;
}

void EncodeBmp24(const TBitmap& Image, TByteSink& Sink) {
    if (Image.Empty())
        throw std::runtime_error("Cannot write an empty picture as BMP");
    const std::size_t RowBytes = std::size_t(Image.RowBytes());
    WriteHeaders(Sink, Image.Width(), Image.Height(), 24, RowBytes, 0);
    std::vector<std::uint8_t> Row(RowBytes, 0);
    for (int Y = Image.Height() - 1; Y >= 0; --Y) {
        // Pixels are copied unchanged, so TBitmap's rows must already have the file's byte order.
        // The padding behind them keeps its zeros from the buffer's construction.
        std::memcpy(Row.data(), Image.Row(Y), std::size_t(Image.Width()) * 3);
        Sink.Write(Row.data(), Row.size());
    }
}

void EncodeBmp1(const TMonoBitmap& Image, TByteSink& Sink) {
    if (Image.Empty())
        throw std::runtime_error("Cannot write an empty picture as BMP");
    const std::size_t RowBytes = std::size_t(Image.RowBytes());
    WriteHeaders(Sink, Image.Width(), Image.Height(), 1, RowBytes, 2);
    const std::array<std::uint8_t, 8> Palette{0, 0, 0, 0, 255, 255, 255, 0}; // black, white
    Sink.Write(Palette.data(), Palette.size());
    std::vector<std::uint8_t> Row(RowBytes);
    const int FullBytes = Image.Width() / 8;
    const int TailBits = Image.Width() % 8;
    for (int Y = Image.Height() - 1; Y >= 0; --Y) {
        std::fill(Row.begin(), Row.end(), 0);
        std::memcpy(Row.data(), Image.Row(Y), std::size_t(FullBytes));
        // A width of 10 leaves 2 tail bits and the mask's low byte is 0xC0, so stray bits beyond
        // the picture are not written. With no tail, FullBytes may equal RowBytes, hence the test.
        if (TailBits)
            Row[FullBytes] = std::uint8_t(Image.Row(Y)[FullBytes] & (0xFF00 >> TailBits));
        Sink.Write(Row.data(), Row.size());
    }
}
