// Fitting sticker art to a size and laying it under the outline.
#include "painting/StickerU.h"

#include <algorithm>

// Shrinks or enlarges sticker art and composites it onto a 24-bit colour layer. SetPixel
// premultiplies colours as they are stored, and the averaging in FitSticker and the blend in
// StampSticker both depend on that form. StampSticker expects art already fitted, places it
// through StickerRect and uses a one-bit mask to leave outline pixels alone. Negative sizes become
// 0, which gives empty art.
TStickerArt::TStickerArt(int AWidth, int AHeight)
    : FWidth(std::max(AWidth, 0)), FHeight(std::max(AHeight, 0)),
      FData(std::size_t(FWidth) * std::size_t(FHeight) * 4, 0) {}

void TStickerArt::SetPixel(int X, int Y, TColor C, int Alpha) {
    if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight)
        return;
    // Clamped before premultiplying, so no colour byte can exceed its alpha. Colour 200 at alpha
    // 128 is stored as (25600 + 127) / 255 = 100.
    Alpha = std::clamp(Alpha, 0, 255);
    std::uint8_t* P = Row(Y) + std::size_t(X) * 4;
    auto Pre = [Alpha](int V) { return std::uint8_t((V * Alpha + 127) / 255); };
    P[0] = Pre(GetBValue(C));
    P[1] = Pre(GetGValue(C));
    P[2] = Pre(GetRValue(C));
    P[3] = std::uint8_t(Alpha);
}

namespace {

// The art pixels [Begin, End) along one side that the N-th of Count fitted pixels covers.
struct TSpanOfArt {
    int Begin;
    int End;
};

// Neighbouring spans share their boundary, so shrinking skips no art pixel: 10 into 3 gives 0-3,
// 3-6 and 6-10. When enlarging, the minimum length of 1 repeats pixels instead: 2 into 4 reads 0,
// 0, 1, 1.
TSpanOfArt ArtSpan(int N, int Count, int ArtSide) {
    const int Begin = int((long long)N * ArtSide / Count);
    const int End = std::max(Begin + 1, int((long long)(N + 1) * ArtSide / Count));
    return {Begin, std::min(End, ArtSide)};
}

} // namespace

TStickerArt FitSticker(const TStickerArt& Art, int Side) {
    Side = std::max(Side, 1);
    if (Art.Empty())
        return {};
    int W = Side;
    int H = Side;
    // The longer side takes Side and the other is scaled and rounded down: 200 x 100 art at Side
    // 50 becomes 50 x 25. The minimum of 1 keeps very thin art from vanishing.
    if (Art.Width() >= Art.Height())
        H = std::max(1, int((long long)Side * Art.Height() / Art.Width()));
    else
        W = std::max(1, int((long long)Side * Art.Width() / Art.Height()));
    TStickerArt Fitted(W, H);
    for (int Y = 0; Y < H; ++Y) {
        const TSpanOfArt Rows = ArtSpan(Y, H, Art.Height());
        std::uint8_t* Out = Fitted.Row(Y);
        for (int X = 0; X < W; ++X, Out += 4) {
            const TSpanOfArt Cols = ArtSpan(X, W, Art.Width());
            unsigned Sum[4] = {0, 0, 0, 0};
            for (int AY = Rows.Begin; AY < Rows.End; ++AY) {
                const std::uint8_t* In = Art.Row(AY) + std::size_t(Cols.Begin) * 4;
                for (int AX = Cols.Begin; AX < Cols.End; ++AX, In += 4)
                    for (int C = 0; C < 4; ++C)
                        Sum[C] += In[C];
            }
            // At least 1, because ArtSpan never returns an empty span here. Since the sums are
            // premultiplied, clear pixels add no colour: one opaque pixel of blue 200 among three
            // clear ones gives blue 50, alpha 64.
            const unsigned Count =
                unsigned(Rows.End - Rows.Begin) * unsigned(Cols.End - Cols.Begin);
            for (int C = 0; C < 4; ++C)
                Out[C] = std::uint8_t((Sum[C] + Count / 2) / Count);
        }
    }
    return Fitted;
}

TRect StickerRect(const TStickerArt& Fitted, TPoint At) {
    const int Left = At.x - Fitted.Width() / 2;
    const int Top = At.y - Fitted.Height() / 2;
    return TRect{Left, Top, Left + Fitted.Width(), Top + Fitted.Height()};
}

namespace {

// V / 255 rounded, for V up to 255 * 255, without a division.
inline unsigned Div255(unsigned V) {
    V += 128;
    return (V + (V >> 8)) >> 8;
}

} // namespace

void StampSticker(TBitmap& Color, const TMonoBitmap& Mask, const TStickerArt& Fitted, TPoint At) {
    const TRect Place = StickerRect(Fitted, At);
    const TRect Area = IntersectRect(Place, TRect{0, 0, Color.Width(), Color.Height()});
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        const std::uint8_t* In =
            Fitted.Row(Y - Place.Top) + std::size_t(Area.Left - Place.Left) * 4;
        std::uint8_t* Out = Color.Row(Y) + std::size_t(Area.Left) * 3;
        // The area is clipped to Color alone, so Mask must be at least as large. Its leftmost
        // pixel is the high bit of each byte.
        const std::uint8_t* MaskRow = Mask.Row(Y);
        for (int X = Area.Left; X < Area.Right; ++X, In += 4, Out += 3) {
            const unsigned Alpha = In[3];
            if (Alpha == 0 || !(MaskRow[X >> 3] & (0x80 >> (X & 7))))
                continue; // clear art, or outline
            if (Alpha == 255) {
                Out[0] = In[0];
                Out[1] = In[1];
                Out[2] = In[2];
            } else {
                // The art is already multiplied by its alpha, so only the layer is scaled. With
                // alpha 64, art 50 and layer 200 the result is 50 + 150 = 200. The sum fits a byte
                // as long as no art colour exceeds its alpha.
                const unsigned Rest = 255 - Alpha;
                Out[0] = std::uint8_t(In[0] + Div255(Out[0] * Rest));
                Out[1] = std::uint8_t(In[1] + Div255(Out[1] * Rest));
                Out[2] = std::uint8_t(In[2] + Div255(Out[2] * Rest));
            }
            if ((Out[0] | Out[1] | Out[2]) == 0)
                Out[2] = 1; // pure black is outline, where fills stop
        }
    }
}
