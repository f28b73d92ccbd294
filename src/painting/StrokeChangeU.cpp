// A stroke segment's outline blackened, and the rows it changed worked out from its spans and
// the outline in its box.
#include "painting/StrokeChangeU.h"

#include <algorithm>
#include <bit>
#include <climits>

namespace {

void Widen(TSpan& Row, int Left, int Right) {
    Row.Left = std::min(Row.Left, Left);
    Row.Right = std::max(Row.Right, Right);
}

// The hull less a span it shares an end with; a span inside the hull leaves it whole.
void TakeAway(TSpan& Row, const TSpan& Cut) {
    if (Row.Left >= Row.Right || Cut.Left >= Cut.Right)
        return;
    if (Row.Left >= Cut.Left)
        Row.Left = std::max(Row.Left, Cut.Right);
    else if (Row.Right <= Cut.Right)
        Row.Right = std::min(Row.Right, Cut.Left);
}

// Blackens the outline pixels between Left and Right, a byte of the mask at a time with
// paper passed over, and widens Row to those that were not black already.
void BlackenOutline(TSpan& Row, int Left, int Right, std::uint8_t* Pixels,
                    const std::uint8_t* Bits) {
    if (AllBitsSet(Bits, Left, Right)) // most rows
        return;
    const int Last = (Right - 1) >> 3;
    for (int Byte = Left >> 3; Byte <= Last; ++Byte) {
        unsigned Outline = ~unsigned(Bits[Byte]) & 0xFFu;
        if (Outline == 0)
            continue;
        if (Byte == Left >> 3)
            Outline &= 0xFFu >> (Left & 7);
        if (Byte == Last)
            Outline &= 0xFF00u >> (Right - 8 * Last);
        for (; Outline != 0; Outline &= Outline - 1) {
            const int X = 8 * Byte + 7 - std::countr_zero(Outline);
            std::uint8_t* P = Pixels + 3 * X;
            if ((P[0] | P[1] | P[2]) == 0)
                continue;
            P[0] = P[1] = P[2] = 0;
            Widen(Row, X, X + 1);
        }
    }
}

} // namespace

void BlackenSegmentOutline(const TRect& Box, const TSpans& Painted, const TSpans* Repainted,
                           TPoint RepaintedAt, TBitmap& Color, const TMonoBitmap& Mask,
                           std::vector<TSpan>& Rows) {
    Rows.clear();
    if (Box.IsEmpty())
        return;
    const auto Height = unsigned(Box.Height());
    Rows.assign(Height, TSpan{0, INT_MAX, INT_MIN});
    TSpan* Row = Rows.data() - Box.Top; // indexed by picture row
    for (const TSpan& S : Painted) {
        const int Left = std::max(S.Left, Box.Left), Right = std::min(S.Right, Box.Right);
        if (unsigned(S.Y - Box.Top) < Height && Left < Right)
            Widen(Row[S.Y], Left, Right);
    }
    if (Repainted)
        for (const TSpan& S : *Repainted) {
            const long long Y = (long long)RepaintedAt.y + S.Y;
            if (Y < Box.Top || Y >= Box.Bottom)
                continue;
            auto Clip = [&](int X) {
                return int(
                    std::clamp<long long>((long long)RepaintedAt.x + X, Box.Left, Box.Right));
            };
            TakeAway(Row[Y], TSpan{int(Y), Clip(S.Left), Clip(S.Right)});
        }
    for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
        TSpan& Changed = Row[Y];
        Changed.Y = Y;
        BlackenOutline(Changed, Box.Left, Box.Right, Color.Row(Y), Mask.Row(Y));
        if (Changed.Left >= Changed.Right)
            Changed.Left = Changed.Right = Box.Left;
    }
}
