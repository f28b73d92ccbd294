// Flood fills: the 4-connected region is found as row spans first, then painted.
//
// The search expands each newly met pixel to its whole span at once and remembers visited
// pixels in a bitmap whose rows are cleared only when first touched, so a fill costs in
// proportion to its region, never to the picture.
#include "painting/RasterOpsU.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ---- Visited pixels ----------------------------------------------------------------------

// One bit per pixel, reused from fill to fill. A row belongs to the current fill only when
// its epoch matches; older rows count as empty and are cleared on first write.
class TVisitedRows {
public:
    void Begin(int Width, int Height) {
        const int Words = (Width + 63) / 64;
        if (Words != FWords || Height > FRows) {
            FWords = Words;
            FRows = Height;
            FBits.reset(new std::uint64_t[std::size_t(Words) * std::size_t(Height)]);
            FRowEpoch.assign(std::size_t(Height), 0);
            FEpoch = 0;
        }
        if (++FEpoch == 0) { // wrapped: forget every row
            std::fill(FRowEpoch.begin(), FRowEpoch.end(), 0);
            FEpoch = 1;
        }
    }

    void Mark(int Y, int Left, int Right) {
        std::uint64_t* Row = TouchRow(Y);
        for (int X = Left; X < Right;) {
            const int Bit = X & 63;
            const int Count = std::min(64 - Bit, Right - X);
            const std::uint64_t Bits =
                Count == 64 ? ~std::uint64_t(0) : ((std::uint64_t(1) << Count) - 1) << Bit;
            Row[X >> 6] |= Bits;
            X += Count;
        }
    }

    // The first unvisited pixel in [X, End), or End.
    int NextClear(int Y, int X, int End) const {
        if (FRowEpoch[std::size_t(Y)] != FEpoch)
            return X;
        const std::uint64_t* Row = RowBits(Y);
        while (X < End) {
            const std::uint64_t Free = ~Row[X >> 6] >> (X & 63);
            if (Free != 0)
                return std::min(End, X + std::countr_zero(Free));
            X = (X | 63) + 1;
        }
        return End;
    }

private:
    std::uint64_t* RowBits(int Y) const { return FBits.get() + std::size_t(Y) * FWords; }

    std::uint64_t* TouchRow(int Y) {
        std::uint64_t* Row = RowBits(Y);
        if (FRowEpoch[std::size_t(Y)] != FEpoch) {
            std::memset(Row, 0, std::size_t(FWords) * sizeof(std::uint64_t));
            FRowEpoch[std::size_t(Y)] = FEpoch;
        }
        return Row;
    }

    int FWords = 0;
    int FRows = 0;
    std::unique_ptr<std::uint64_t[]> FBits;
    std::vector<std::uint32_t> FRowEpoch;
    std::uint32_t FEpoch = 0;
};

struct TFillScratch {
    TVisitedRows Visited;
    TSpans Stack;
    TSpans Region;
};

TFillScratch& Scratch() {
    thread_local TFillScratch S;
    return S;
}

// ---- Scanning colour rows ----------------------------------------------------------------

// Bit k of the result is set when pixel k of the eight at P equals the colour whose bytes,
// repeated, make Pattern. Works on whole words: a pixel matches when its three bytes of
// (pixels XOR pattern) are zero.
inline unsigned EqualMask8(const std::uint8_t* P, const std::uint64_t Pattern[3]) {
    constexpr std::uint64_t Low7 = 0x7F7F7F7F7F7F7F7FULL;
    std::uint64_t Z[3];
    std::memcpy(Z, P, 24);
    for (int I = 0; I < 3; ++I) {
        const std::uint64_t V = Z[I] ^ Pattern[I];
        Z[I] = ~(((V & Low7) + Low7) | V | Low7); // 0x80 in every zero byte
    }
    // Byte i flags whether bytes i, i + 1 and i + 2 are all zero.
    const std::uint64_t G0 = Z[0] & ((Z[0] >> 8) | (Z[1] << 56)) & ((Z[0] >> 16) | (Z[1] << 48));
    const std::uint64_t G1 = Z[1] & ((Z[1] >> 8) | (Z[2] << 56)) & ((Z[1] >> 16) | (Z[2] << 48));
    const std::uint64_t G2 = Z[2] & (Z[2] >> 8) & (Z[2] >> 16);
    // Pixels start at bytes 0, 3, 6 | 9, 12, 15 | 18, 21.
    return unsigned(((G0 >> 7) & 1) | ((G0 >> 30) & 2) | ((G0 >> 53) & 4) | ((G1 >> 12) & 8) |
                    ((G1 >> 35) & 16) | ((G1 >> 58) & 32) | ((G2 >> 17) & 64) | ((G2 >> 40) & 128));
}

#if defined(__SSE2__)
// Bits 0, 3, 6, ..., 45: where the first byte of each of sixteen pixels lands.
constexpr std::uint64_t PixelStarts = 0x249249249249ULL;

// Sixteen pixels at P compared byte by byte with the colour repeated in Pattern: bit 3k of
// the result is set when pixel k equals the colour.
inline std::uint64_t EqualBits16(const std::uint8_t* P, const __m128i Pattern[3]) {
    auto Bytes = [&](int K) {
        const __m128i V = _mm_loadu_si128(reinterpret_cast<const __m128i*>(P + 16 * K));
        return std::uint64_t(std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(V, Pattern[K]))));
    };
    const std::uint64_t M = Bytes(0) | (Bytes(1) << 16) | (Bytes(2) << 32);
    return M & (M >> 1) & (M >> 2) & PixelStarts;
}
#endif

// The rows of a colour image, where a pixel is inside a region when its equality with one
// colour is InsideIfEqual (the border form: not equal to the border; the surface form:
// equal to the surface).
class TColorRows {
public:
    TColorRows(const TBitmap& Image, TColor C, bool InsideIfEqual)
        : FImage(Image), FInsideIfEqual(InsideIfEqual), FB(GetBValue(C)), FG(GetGValue(C)),
          FR(GetRValue(C)) {
        std::uint8_t Bytes[24];
        for (int I = 0; I < 8; ++I) {
            Bytes[3 * I] = FB;
            Bytes[3 * I + 1] = FG;
            Bytes[3 * I + 2] = FR;
        }
        std::memcpy(FPattern, Bytes, sizeof FPattern);
#if defined(__SSE2__)
        std::uint8_t Wide[48];
        for (int I = 0; I < 48; I += 24)
            std::memcpy(Wide + I, Bytes, 24);
        for (int K = 0; K < 3; ++K)
            FWide[K] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Wide + 16 * K));
#endif
    }

    int Width() const {
        return FImage.Width();
    }
    int Height() const {
        return FImage.Height();
    }
    bool Inside(int Y, int X) const {
        return Equal(FImage.Row(Y) + 3 * X) == FInsideIfEqual;
    }
    int NextOutside(int Y, int X, int End) const {
        return Forward(Y, X, End, !FInsideIfEqual);
    }
    int NextInside(int Y, int X, int End) const {
        return Forward(Y, X, End, FInsideIfEqual);
    }
    // The last pixel outside in [Begin, X], or Begin - 1.
    int PrevOutside(int Y, int X, int Begin) const {
        const std::uint8_t* Row = FImage.Row(Y);
        const bool WantEqual = !FInsideIfEqual;
#if defined(__SSE2__)
        for (; X - 15 >= Begin; X -= 16) {
            const std::uint64_t E = EqualBits16(Row + 3 * (X - 15), FWide);
            const std::uint64_t Found = WantEqual ? E : E ^ PixelStarts;
            if (Found != 0)
                return X - 15 + (63 - std::countl_zero(Found)) / 3;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            for (; X - 7 >= Begin; X -= 8) {
                unsigned M = EqualMask8(Row + 3 * (X - 7), FPattern);
                if (!WantEqual)
                    M = ~M & 0xFF;
                if (M != 0)
                    return X - 7 + (31 - std::countl_zero(M));
            }
        }
        for (; X >= Begin; --X)
            if (Equal(Row + 3 * X) == WantEqual)
                return X;
        return Begin - 1;
    }

private:
    bool Equal(const std::uint8_t* P) const {
        return P[0] == FB && P[1] == FG && P[2] == FR;
    }

    // The first pixel in [X, End) whose equality is WantEqual, or End.
    int Forward(int Y, int X, int End, bool WantEqual) const {
        const std::uint8_t* Row = FImage.Row(Y);
#if defined(__SSE2__)
        for (; X + 16 <= End; X += 16) {
            const std::uint64_t E = EqualBits16(Row + 3 * X, FWide);
            const std::uint64_t Found = WantEqual ? E : E ^ PixelStarts;
            if (Found != 0)
                return X + std::countr_zero(Found) / 3;
        }
#endif
        if constexpr (std::endian::native == std::endian::little) {
            for (; X + 8 <= End; X += 8) {
                unsigned M = EqualMask8(Row + 3 * X, FPattern);
                if (!WantEqual)
                    M = ~M & 0xFF;
                if (M != 0)
                    return X + std::countr_zero(M);
            }
        }
        for (; X < End; ++X)
            if (Equal(Row + 3 * X) == WantEqual)
                return X;
        return End;
    }

    const TBitmap& FImage;
    bool FInsideIfEqual;
    std::uint8_t FB, FG, FR;
    std::uint64_t FPattern[3];
#if defined(__SSE2__)
    __m128i FWide[3];
#endif
};

// The rows of a 1-bit image, where a pixel is inside when its bit equals Value.
class TMonoRows {
public:
    TMonoRows(const TMonoBitmap& Mask, bool Value) : FMask(Mask), FValue(Value) {}

    int Width() const { return FMask.Width(); }
    int Height() const { return FMask.Height(); }
    bool Inside(int Y, int X) const { return BitAt(FMask.Row(Y), X) == FValue; }
    int NextOutside(int Y, int X, int End) const { return Forward(Y, X, End, !FValue); }
    int NextInside(int Y, int X, int End) const { return Forward(Y, X, End, FValue); }
    int PrevOutside(int Y, int X, int Begin) const {
        const std::uint8_t* Row = FMask.Row(Y);
        const bool Want = !FValue;
        while (X >= Begin) {
            if ((X & 7) == 7 && X - 7 >= Begin) {
                const auto Byte = std::uint8_t(Want ? Row[X >> 3] : ~Row[X >> 3]);
                if (Byte == 0) {
                    X -= 8;
                    continue;
                }
                return (X & ~7) + 7 - std::countr_zero(Byte);
            }
            if (BitAt(Row, X) == Want)
                return X;
            --X;
        }
        return Begin - 1;
    }

private:
    static bool BitAt(const std::uint8_t* Row, int X) { return (Row[X >> 3] >> (7 - (X & 7))) & 1; }

    int Forward(int Y, int X, int End, bool Want) const {
        const std::uint8_t* Row = FMask.Row(Y);
        while (X < End) {
            if ((X & 7) == 0 && X + 8 <= End) {
                const auto Byte = std::uint8_t(Want ? Row[X >> 3] : ~Row[X >> 3]);
                if (Byte == 0) {
                    X += 8;
                    continue;
                }
                return X + std::countl_zero(Byte);
            }
            if (BitAt(Row, X) == Want)
                return X;
            ++X;
        }
        return End;
    }

    const TMonoBitmap& FMask;
    bool FValue;
};

// ---- The region search -------------------------------------------------------------------

// Found is called with each span as it is found, and may write the span's pixels. The search
// decides nothing on a pixel already found: a scan that meets one either settles on a pixel
// before it, or stops on or beyond it where the visited bits skip it (and every other found
// pixel up to the next one not found) anyway. So the region, and the order of its spans, stay
// those of the untouched image.
template <class TRows, class TFound>
void FindRegionInto(const TRows& Rows, TPoint Seed, TSpans& Region, TFound&& Found) {
    Region.clear();
    const int W = Rows.Width();
    const int H = Rows.Height();
    if (Seed.x < 0 || Seed.y < 0 || Seed.x >= W || Seed.y >= H || !Rows.Inside(Seed.y, Seed.x))
        return;
    TFillScratch& S = Scratch();
    S.Visited.Begin(W, H);
    S.Stack.clear();

    // Takes in the whole unvisited span around (X, Y); returns the pixel after it.
    auto Expand = [&](int Y, int X) {
        const TSpan Span{Y, Rows.PrevOutside(Y, X - 1, 0) + 1, Rows.NextOutside(Y, X + 1, W)};
        S.Visited.Mark(Y, Span.Left, Span.Right);
        Region.push_back(Span);
        S.Stack.push_back(Span);
        Found(Span);
        return Span.Right;
    };

    Expand(Seed.y, Seed.x);
    while (!S.Stack.empty()) {
        const TSpan Span = S.Stack.back();
        S.Stack.pop_back();
        for (const int Y : {Span.Y - 1, Span.Y + 1}) {
            if (Y < 0 || Y >= H)
                continue;
            int X = Span.Left;
            while (X < Span.Right) {
                X = S.Visited.NextClear(Y, X, Span.Right);
                if (X >= Span.Right)
                    break;
                X = Rows.Inside(Y, X) ? Expand(Y, X) : Rows.NextInside(Y, X + 1, Span.Right);
            }
        }
    }
}

template <class TRows> void FindRegionInto(const TRows& Rows, TPoint Seed, TSpans& Region) {
    FindRegionInto(Rows, Seed, Region, [](const TSpan&) {});
}

} // namespace

TSpans FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border) {
    TSpans Region;
    FindRegionInto(TColorRows(Image, Border, false), Seed, Region);
    return Region;
}

void FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border, TSpans& Region) {
    FindRegionInto(TColorRows(Image, Border, false), Seed, Region);
}

void FindBorderRegion(const TBitmap& Image, TPoint Seed, TColor Border, TSpans& Region,
                      const std::function<void(const TSpan&)>& Found) {
    FindRegionInto(TColorRows(Image, Border, false), Seed, Region, Found);
}

TSpans FindSurfaceRegion(const TBitmap& Image, TPoint Seed, TColor Surface) {
    TSpans Region;
    FindRegionInto(TColorRows(Image, Surface, true), Seed, Region);
    return Region;
}

TSpans FindMonoRegion(const TMonoBitmap& Mask, TPoint Seed) {
    TSpans Region;
    FindRegionInto(TMonoRows(Mask, Mask.Bit(Seed.x, Seed.y)), Seed, Region);
    return Region;
}

bool FloodFillBorder(TBitmap& Image, TPoint Seed, TColor Border, TColor Paint, TPaintMixMode Mode) {
    TSpans& Region = Scratch().Region;
    FindRegionInto(TColorRows(Image, Border, false), Seed, Region);
    PaintSpans(Image, Region, Paint, Mode);
    return !Region.empty();
}

void FloodFillSurface(TBitmap& Image, TPoint Seed, TColor Paint) {
    const TColor Surface = Image.Pixel(Seed.x, Seed.y);
    if (Surface == clNoPixel)
        return;
    TSpans& Region = Scratch().Region;
    FindRegionInto(TColorRows(Image, Surface, true), Seed, Region);
    PaintSpans(Image, Region, Paint, mmOver);
}

bool FloodFillMono(TMonoBitmap& Mask, TPoint Seed, bool White) {
    TSpans& Region = Scratch().Region;
    FindRegionInto(TMonoRows(Mask, Mask.Bit(Seed.x, Seed.y)), Seed, Region);
    PaintSpans(Mask, Region, White);
    return !Region.empty();
}
