// Conversions, rectangle copies, scaling and span painting of the raster operations.
#include "painting/RasterOpsU.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// Copies rectangles between 24-bit colour images, stored as blue, green, red bytes, and 1-bit
// masks whose leftmost pixel is a byte's highest bit, and paints shapes given as row spans. Each
// rectangle copy first passes through ClipCopy, so its loops can index rows without further
// checks. A copy of an image onto itself reads from a temporary duplicate. Span lists can be
// merged by row, measured and painted; the painters do no clipping of their own. Colour runs are
// laid down from a prebuilt eight-pixel pattern, mask runs by whole bytes where they cover them.
constexpr bool IsWhite(const std::uint8_t* P) {
    return P[0] == 255 && P[1] == 255 && P[2] == 255;
}

inline void StoreColor(std::uint8_t* P, TColor C) {
    P[0] = GetBValue(C);
    P[1] = GetGValue(C);
    P[2] = GetRValue(C);
}

// The highest bit comes first: X = 10 reads byte 1 shifted right by 5.
inline bool MonoBit(const std::uint8_t* Row, int X) {
    return (Row[X >> 3] >> (7 - (X & 7))) & 1;
}

inline void SetMonoBit(std::uint8_t* Row, int X, bool White) {
    const auto M = std::uint8_t(0x80 >> (X & 7));
    Row[X >> 3] = White ? std::uint8_t(Row[X >> 3] | M) : std::uint8_t(Row[X >> 3] & ~M);
}

// Clips a copy of a W x H rectangle so that both its source and its destination lie inside
// their images; false when nothing is left.
bool ClipCopy(int& X, int& Y, int& W, int& H, int& SrcX, int& SrcY, int DestW, int DestH, int SrcW,
              int SrcH) {
    // Works on one axis. Cutting pixels off the front of one rectangle moves the start of the
    // other by as much, so pixels stay paired: D = -3, S = 2, Len = 10 becomes D = 0, S = 5, Len =
    // 7.
    auto ClipAxis = [](int& D, int& S, int& Len, int DLimit, int SLimit) {
        if (D < 0) {
            S -= D;
            Len += D;
            D = 0;
        }
        // S is tested after the first cut, which may already have raised it. This step only
        // increases D, so D cannot turn negative again.
        if (S < 0) {
            D -= S;
            Len += S;
            S = 0;
        }
        // Len comes out zero or negative when a start lies at or past its limit; the final test of
        // W and H catches that.
        Len = std::min({Len, DLimit - D, SLimit - S});
    };
    ClipAxis(X, SrcX, W, DestW, SrcW);
    ClipAxis(Y, SrcY, H, DestH, SrcH);
    return W > 0 && H > 0;
}

inline std::uint8_t CombineByte(std::uint8_t D, std::uint8_t S, TRasterOp Op) {
    switch (Op) {
    case TRasterOp::SrcAnd:
        return D & S;
    case TRasterOp::SrcPaint:
        return D | S;
    case TRasterOp::MergePaint:
        // ~S is computed as an int with its upper bits set, so the cast cuts the result back to
        // one channel.
        return std::uint8_t(D | ~S);
    default:
        return S;
    }
}

inline bool CombineBit(bool D, bool S, TRasterOp Op) {
    switch (Op) {
    case TRasterOp::SrcAnd:
        return D && S;
    case TRasterOp::SrcPaint:
        return D || S;
    case TRasterOp::MergePaint:
        return D || !S;
    default:
        return S;
    }
}

// Eight pixels of one colour as three words, so a span is painted 24 bytes at a time.
struct TPattern {
    // 24 bytes is the shortest length that holds both whole 3-byte pixels and whole 8-byte words,
    // so the same three words repeat along a run.
    std::uint64_t W[3];
    explicit TPattern(TColor C) {
        std::uint8_t Bytes[24];
        for (int I = 0; I < 8; ++I)
            StoreColor(Bytes + 3 * I, C);
        std::memcpy(W, Bytes, sizeof W);
    }
};

// Combines Count pixels at P with the pattern, eight pixels (three words) at a time. The
// words are held in locals: byte stores could alias the pattern and force reloads.
template <class TOp> void ApplyRun(std::uint8_t* P, int Count, const TPattern& Pat, TOp Op) {
    const std::uint64_t W0 = Pat.W[0], W1 = Pat.W[1], W2 = Pat.W[2];
    for (; Count >= 8; Count -= 8, P += 24) {
        std::uint64_t V[3];
        // P can start at any pixel and need not be aligned for a word, so the words go through
        // memcpy.
        std::memcpy(V, P, 24);
        V[0] = Op(V[0], W0);
        V[1] = Op(V[1], W1);
        V[2] = Op(V[2], W2);
        std::memcpy(P, V, 24);
    }
    // At most seven pixels, 21 bytes, remain. Op is bitwise, so applying it to single bytes gives
    // the same result as on words.
    std::uint8_t Tail[24];
    std::memcpy(Tail, Pat.W, 24);
    for (int I = 0; I < 3 * Count; ++I)
        P[I] = std::uint8_t(Op(P[I], Tail[I]));
}

void StoreRun(std::uint8_t* P, int Count, const TPattern& Pat) {
    std::uint64_t W[3];
    std::memcpy(W, Pat.W, 24);
    for (; Count >= 8; Count -= 8, P += 24)
        std::memcpy(P, W, 24);
    for (; Count > 0; --Count, P += 3) // fixed-size copies: no library call for a short tail
        std::memcpy(P, W, 3);
}

// The mode is chosen once per run, which keeps the switch out of the pixel loops.
void ApplyColorRun(std::uint8_t* P, int Count, const TPattern& Pat, TPaintMixMode Mode) {
    switch (Mode) {
    case mmDarken:
        ApplyRun(P, Count, Pat, [](std::uint64_t D, std::uint64_t S) { return D & S; });
        break;
    case mmLighten:
        ApplyRun(P, Count, Pat, [](std::uint64_t D, std::uint64_t S) { return D | S; });
        break;
    default:
        StoreRun(P, Count, Pat);
        break;
    }
}

// Blackens the Count pixels at D whose bits, from bit X of Bits on, are 0, a mask byte at a
// time: the pixels of a byte's paper bits (ones) are passed over together, and those of its
// outline bits blackened together. A row on paper alone, the most common, is only looked at.
void AndWithMaskRow(std::uint8_t* D, const std::uint8_t* Bits, int X, int Count) {
    const int End = X + Count;
    // The count is tested first because AllBitsSet needs a range of at least one bit.
    if (Count <= 0 || AllBitsSet(Bits, X, End))
        return;
    while (X < End) {
        const int Byte = X >> 3;
        const int Next = std::min(End, (Byte + 1) * 8);
        // Selects the bits of this byte that lie in the run. For X = 10 and End = 13, Next is 13
        // and 0x3F & 0x7F8 leaves 0x38, the bits of pixels 10 to 12.
        const auto Wanted = std::uint8_t((0xFFu >> (X & 7)) & (0xFF00u >> (Next - Byte * 8)));
        const std::uint8_t Paper = Bits[Byte] & Wanted;
        if (Paper == 0) {
            std::memset(D, 0, 3 * std::size_t(Next - X));
        } else if (Paper != Wanted) {
            // Only a byte mixing both kinds of bit is walked pixel by pixel; one whose wanted bits
            // are all set matches neither branch and is skipped.
            for (int I = X; I < Next; ++I)
                if (!MonoBit(Bits, I))
                    std::memset(D + 3 * (I - X), 0, 3);
        }
        // D always points at pixel X, which is why the loop above offsets it by I - X.
        D += 3 * (Next - X);
        X = Next;
    }
}

} // namespace

TMonoBitmap ColorToMono(const TBitmap& Image) {
    TMonoBitmap Mask;
    ColorToMono(Image, Mask);
    return Mask;
}

void ColorToMono(const TBitmap& Image, TMonoBitmap& Mask) {
    // A mask of the right size keeps its old contents here; the loops below overwrite every byte
    // of each row.
    if (Mask.Width() != Image.Width() || Mask.Height() != Image.Height())
        Mask = TMonoBitmap(Image.Width(), Image.Height(), false);
    const int UsedBytes = (Image.Width() + 7) / 8;
    for (int Y = 0; Y < Image.Height(); ++Y) {
        // Clears the bytes past the last pixel, which a reused mask would otherwise carry over. A
        // width of 10 uses 2 bytes.
        std::memset(Mask.Row(Y) + UsedBytes, 0, std::size_t(Mask.RowBytes() - UsedBytes));
        const std::uint8_t* Src = Image.Row(Y);
        std::uint8_t* Dest = Mask.Row(Y);
        for (int X = 0; X < Image.Width(); X += 8) {
            std::uint8_t Bits = 0;
            const int Count = std::min(8, Image.Width() - X);
            // In a last group of fewer than eight pixels the unused low bits stay 0.
            for (int I = 0; I < Count; ++I)
                Bits |= std::uint8_t(IsWhite(Src + 3 * (X + I)) << (7 - I));
            Dest[X >> 3] = Bits;
        }
    }
}

TBitmap MonoToColor(const TMonoBitmap& Mask) {
    TBitmap Image(Mask.Width(), Mask.Height()); // black
    for (int Y = 0; Y < Mask.Height(); ++Y) {
        const std::uint8_t* Src = Mask.Row(Y);
        std::uint8_t* Dest = Image.Row(Y);
        // Only the 1 bits are written, so the 0 pixels rely on the new image starting out black.
        for (int X = 0; X < Mask.Width(); ++X)
            if (MonoBit(Src, X))
                std::memset(Dest + 3 * X, 255, 3);
    }
    return Image;
}

void BitBlt(TBitmap& Dest, int X, int Y, int W, int H, const TBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op) {
    if (!ClipCopy(X, Y, W, H, SrcX, SrcY, Dest.Width(), Dest.Height(), Src.Width(), Src.Height()))
        return;
    if (&Dest == &Src) { // overlapping copy within one image: read from a copy
        const TBitmap Copy = Src;
        // The rectangle is already clipped, so clipping it again changes nothing, and Copy is a
        // different object, so the recursion ends after one level.
        BitBlt(Dest, X, Y, W, H, Copy, SrcX, SrcY, Op);
        return;
    }
    for (int R = 0; R < H; ++R) {
        std::uint8_t* D = Dest.Row(Y + R) + 3 * X;
        const std::uint8_t* S = Src.Row(SrcY + R) + 3 * SrcX;
        if (Op == TRasterOp::SrcCopy) {
            std::memcpy(D, S, std::size_t(3) * W);
            continue;
        }
        for (int I = 0; I < 3 * W; ++I)
            D[I] = CombineByte(D[I], S[I], Op);
    }
}

void BitBlt(TBitmap& Dest, int X, int Y, int W, int H, const TMonoBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op) {
    if (!ClipCopy(X, Y, W, H, SrcX, SrcY, Dest.Width(), Dest.Height(), Src.Width(), Src.Height()))
        return;
    for (int R = 0; R < H; ++R) {
        std::uint8_t* D = Dest.Row(Y + R) + 3 * X;
        // S stays at the row's start because SrcX may fall inside a byte; it is added as a bit
        // index instead.
        const std::uint8_t* S = Src.Row(SrcY + R);
        // ANDing with white changes nothing and with black gives black, so this code can handle
        // whole mask bytes at once.
        if (Op == TRasterOp::SrcAnd) {
            AndWithMaskRow(D, S, SrcX, W);
            continue;
        }
        for (int I = 0; I < W; ++I, D += 3) {
            const std::uint8_t Byte = MonoBit(S, SrcX + I) ? 255 : 0;
            D[0] = CombineByte(D[0], Byte, Op);
            D[1] = CombineByte(D[1], Byte, Op);
            D[2] = CombineByte(D[2], Byte, Op);
        }
    }
}

void BitBlt(TMonoBitmap& Dest, int X, int Y, int W, int H, const TBitmap& Src, int SrcX, int SrcY,
            TRasterOp Op) {
    if (!ClipCopy(X, Y, W, H, SrcX, SrcY, Dest.Width(), Dest.Height(), Src.Width(), Src.Height()))
        return;
    for (int R = 0; R < H; ++R) {
        std::uint8_t* D = Dest.Row(Y + R);
        const std::uint8_t* S = Src.Row(SrcY + R) + 3 * SrcX;
        for (int I = 0; I < W; ++I)
            SetMonoBit(D, X + I, CombineBit(MonoBit(D, X + I), IsWhite(S + 3 * I), Op));
    }
}

void BitBlt(TMonoBitmap& Dest, int X, int Y, int W, int H, const TMonoBitmap& Src, int SrcX,
            int SrcY, TRasterOp Op) {
    if (!ClipCopy(X, Y, W, H, SrcX, SrcY, Dest.Width(), Dest.Height(), Src.Width(), Src.Height()))
        return;
    // Without the copy, bits written early in the loop could be read again as source when the
    // rectangles overlap.
    if (&Dest == &Src) {
        const TMonoBitmap Copy = Src;
        BitBlt(Dest, X, Y, W, H, Copy, SrcX, SrcY, Op);
        return;
    }
    for (int R = 0; R < H; ++R) {
        std::uint8_t* D = Dest.Row(Y + R);
        const std::uint8_t* S = Src.Row(SrcY + R);
        for (int I = 0; I < W; ++I)
            SetMonoBit(D, X + I, CombineBit(MonoBit(D, X + I), MonoBit(S, SrcX + I), Op));
    }
}

TRect SpansBounds(const TSpans& Spans) {
    if (Spans.empty())
        return TRect{};
    // Starts from the first span rather than an empty rectangle, which would pull the origin into
    // the bounds.
    TRect Bounds{Spans[0].Left, Spans[0].Y, Spans[0].Right, Spans[0].Y + 1};
    for (const TSpan& S : Spans) {
        Bounds.Left = std::min(Bounds.Left, S.Left);
        Bounds.Right = std::max(Bounds.Right, S.Right);
        Bounds.Top = std::min(Bounds.Top, S.Y);
        Bounds.Bottom = std::max(Bounds.Bottom, S.Y + 1);
    }
    return Bounds;
}

void JoinSpansInto(TSpans& Spans, std::size_t Added) {
    if (Added == 0 || Added > Spans.size())
        return;
    const int Top = Spans.front().Y;
    // Rows are found below by index, Y - Top, so span N must hold row Top + N. Only the two ends
    // are compared: three spans from row 5 must end at row 7. The rows between are the caller's
    // duty.
    if (Spans[Added - 1].Y - Top != int(Added) - 1)
        return; // not one span per row downwards: left as it is
    std::size_t Kept = Added;
    // Compacts in place: Kept never passes I, so no unread span is overwritten.
    for (std::size_t I = Added; I < Spans.size(); ++I) {
        const TSpan S = Spans[I];
        if (S.Y >= Top && S.Y - Top < int(Added)) {
            TSpan& Row = Spans[std::size_t(S.Y - Top)];
            // Spans that merely touch are joined too: [2, 5) and [5, 9) become [2, 9). One
            // separated by a gap is kept on its own, since joining it would cover extra pixels.
            if (S.Left <= Row.Right && S.Right >= Row.Left) {
                Row.Left = std::min(Row.Left, S.Left);
                Row.Right = std::max(Row.Right, S.Right);
                continue;
            }
        }
        Spans[Kept++] = S;
    }
    Spans.resize(Kept);
}

// Overlapping spans do no harm: copy, AND and OR with the same colour give the same pixel when
// applied twice.
void PaintSpans(TBitmap& Image, std::span<const TSpan> Spans, TColor C, TPaintMixMode Mode) {
    // With mmOver, MixPixel returns C cut to its 24 colour bits.
    const TPattern Pat(MixPixel(0, C, mmOver));
    for (const TSpan& S : Spans)
        ApplyColorRun(Image.Row(S.Y) + 3 * S.Left, S.Right - S.Left, Pat, Mode);
}

void PaintSpans(TBitmap& Image, const TSpans& Spans, TColor C, TPaintMixMode Mode,
                const TMonoBitmap& Stencil) {
    for (const TSpan& S : Spans) {
        std::uint8_t* Row = Image.Row(S.Y);
        // The stencil is read at image coordinates, so it must cover every span's row and columns.
        const std::uint8_t* Bits = Stencil.Row(S.Y);
        for (int X = S.Left; X < S.Right; ++X) {
            if (MonoBit(Bits, X))
                continue;
            std::uint8_t* P = Row + 3 * X;
            StoreColor(P, MixPixel(RGB(P[2], P[1], P[0]), C, Mode));
        }
    }
}

void PaintSpans(TMonoBitmap& Mask, const TSpans& Spans, bool White) {
    for (const TSpan& S : Spans) {
        std::uint8_t* Row = Mask.Row(S.Y);
        int X = S.Left;
        // Single bits up to a byte boundary, whole bytes, then the rest. For pixels 5 to 21, bits
        // 5 to 7 are set singly, byte 1 is filled, and 16 to 21 follow singly. A span inside one
        // byte gives WholeBytes = 0.
        for (; X < S.Right && (X & 7) != 0; ++X)
            SetMonoBit(Row, X, White);
        const int WholeBytes = (S.Right - X) >> 3;
        std::memset(Row + (X >> 3), White ? 0xFF : 0x00, std::size_t(WholeBytes));
        for (X += WholeBytes * 8; X < S.Right; ++X)
            SetMonoBit(Row, X, White);
    }
}
