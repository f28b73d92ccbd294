// Enlarging the picture by a scale that is not a whole number, from the area each view pixel
// covers.
#include "painting/PainterEnlargedU.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int Full = 256; // a tap's weight in 1/256 of a view pixel's width
constexpr std::uint32_t FullArea = Full * Full;

long long FloorDiv(long long A, long long B) {
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

long long CeilDiv(long long A, long long B) {
    return -FloorDiv(-A, B);
}

std::uint32_t Opaque(std::uint32_t B, std::uint32_t G, std::uint32_t R) {
    return 0xFF000000u | (R << 16) | (G << 8) | B;
}

std::uint32_t PixelOf(const std::uint8_t* Row, int X) {
    const std::uint8_t* P = Row + 3 * X;
    return Opaque(P[0], P[1], P[2]);
}

// A + (B - A) * Weight / 256, channel by channel, rounded: red and blue side by side in one
// word, green in another.
std::uint32_t Blend(std::uint32_t A, std::uint32_t B, int Weight) {
    const std::uint32_t W = std::uint32_t(Weight), V = Full - W;
    const std::uint32_t RedBlue = ((A & 0xFF00FF) * V + (B & 0xFF00FF) * W + 0x800080) >> 8;
    const std::uint32_t Green = ((A & 0xFF00) * V + (B & 0xFF00) * W + 0x8000) >> 8;
    return 0xFF000000u | (RedBlue & 0xFF00FF) | (Green & 0xFF00);
}

// The four pixels a view pixel meets, by the share of it each covers.
std::uint32_t Blend4(std::uint32_t TopLeft, std::uint32_t TopRight, std::uint32_t BottomLeft,
                     std::uint32_t BottomRight, int ColumnWeight, int RowWeight) {
    const std::uint32_t Wx = std::uint32_t(ColumnWeight), Wy = std::uint32_t(RowWeight);
    const std::uint32_t Share[4] = {(Full - Wx) * (Full - Wy), Wx * (Full - Wy), (Full - Wx) * Wy,
                                    Wx * Wy};
    const std::uint32_t Pixels[4] = {TopLeft, TopRight, BottomLeft, BottomRight};
    std::uint32_t B = 0, G = 0, R = 0;
    for (int I = 0; I < 4; ++I) {
        B += (Pixels[I] & 0xFF) * Share[I];
        G += ((Pixels[I] >> 8) & 0xFF) * Share[I];
        R += ((Pixels[I] >> 16) & 0xFF) * Share[I];
    }
    return Opaque((B + FullArea / 2) >> 16, (G + FullArea / 2) >> 16, (R + FullArea / 2) >> 16);
}

} // namespace

TViewRatio FitRatio(int Width, int Height, int BoxWidth, int BoxHeight) {
    if (Width <= 0 || Height <= 0)
        return TViewRatio{};
    BoxWidth = std::max(BoxWidth, 1);
    BoxHeight = std::max(BoxHeight, 1);
    // The tighter of the two sides decides.
    TViewRatio R =
        static_cast<long long>(BoxWidth) * Height <= static_cast<long long>(BoxHeight) * Width
            ? TViewRatio{BoxWidth, Width}
            : TViewRatio{BoxHeight, Height};
    const int Common = std::gcd(R.Num, R.Den);
    return TViewRatio{R.Num / Common, R.Den / Common};
}

void TEnlargedView::MakeTaps(int PictureSize, TViewRatio R, std::vector<TTap>& Out) {
    Out.clear();
    if (PictureSize <= 0 || R.Num < R.Den || R.Den <= 0)
        return;
    const long long Count = CeilDiv(static_cast<long long>(PictureSize) * R.Num, R.Den);
    Out.reserve(std::size_t(Count));
    // View pixel V covers picture positions V * Den to (V + 1) * Den, in 1/Num of a pixel.
    for (long long V = 0; V < Count; ++V) {
        const long long From = V * R.Den, To = From + R.Den;
        const long long First = From / R.Num;
        const long long Split = (First + 1) * R.Num;
        int Weight = 0;
        if (To > Split && First + 1 < PictureSize)
            Weight = int(std::min<long long>(Full - 1, ((To - Split) * Full + R.Den / 2) / R.Den));
        Out.push_back(TTap{int(std::min<long long>(First, PictureSize - 1)), Weight});
    }
}

void TEnlargedView::Reset(int PictureWidth, int PictureHeight, TViewRatio R) {
    FPictureWidth = std::max(PictureWidth, 0);
    FPictureHeight = std::max(PictureHeight, 0);
    FRatio = R;
    MakeTaps(FPictureWidth, R, FColumns);
    MakeTaps(FPictureHeight, R, FRows);
    if (FColumns.empty() || FRows.empty()) {
        FColumns.clear();
        FRows.clear();
    }
}

TPoint TEnlargedView::ViewToPicture(int X, int Y) const {
    if (FColumns.empty())
        return TPoint{X, Y};
    // The last view pixel may reach past the picture's edge; it shows the edge pixel.
    auto Map = [&](int V, int ViewSize, int PictureSize) {
        const int P = int(FloorDiv((2LL * V + 1) * FRatio.Den, 2LL * FRatio.Num));
        return V >= 0 && V < ViewSize ? std::min(P, PictureSize - 1) : P;
    };
    return TPoint{Map(X, Width(), FPictureWidth), Map(Y, Height(), FPictureHeight)};
}

TRect TEnlargedView::PictureToView(const TRect& R) const {
    const TRect Inside = IntersectRect(R, TRect{0, 0, FPictureWidth, FPictureHeight});
    if (Inside.IsEmpty() || FColumns.empty())
        return TRect{};
    auto Low = [&](int S) {
        return int(FloorDiv(static_cast<long long>(S) * FRatio.Num, FRatio.Den));
    };
    auto High = [&](int S, int Size) {
        return int(
            std::min<long long>(Size, CeilDiv(static_cast<long long>(S) * FRatio.Num, FRatio.Den)));
    };
    return TRect{Low(Inside.Left), Low(Inside.Top), High(Inside.Right, Width()),
                 High(Inside.Bottom, Height())};
}

void TEnlargedView::RenderRow(std::uint32_t* Out, int Y, int Left, int Right,
                              const TBitmap& Color) const {
    const TTap Row = FRows[std::size_t(Y)];
    const std::uint8_t* Upper = Color.Row(Row.First);
    if (Row.Weight == 0) {
        for (int X = Left; X < Right; ++X) {
            const TTap Column = FColumns[std::size_t(X)];
            *Out++ = Column.Weight == 0 ? PixelOf(Upper, Column.First)
                                        : Blend(PixelOf(Upper, Column.First),
                                                PixelOf(Upper, Column.First + 1), Column.Weight);
        }
        return;
    }
    const std::uint8_t* Lower = Color.Row(Row.First + 1);
    for (int X = Left; X < Right; ++X) {
        const TTap Column = FColumns[std::size_t(X)];
        const std::uint32_t Top = PixelOf(Upper, Column.First);
        const std::uint32_t Bottom = PixelOf(Lower, Column.First);
        if (Column.Weight == 0) {
            *Out++ = Top == Bottom ? Top : Blend(Top, Bottom, Row.Weight);
            continue;
        }
        const std::uint32_t TopRight = PixelOf(Upper, Column.First + 1);
        const std::uint32_t BottomRight = PixelOf(Lower, Column.First + 1);
        if (Top == Bottom && Top == TopRight && Top == BottomRight) {
            *Out++ = Top; // inside an area of one colour: most of the view
            continue;
        }
        *Out++ = Blend4(Top, TopRight, Bottom, BottomRight, Column.Weight, Row.Weight);
    }
}
