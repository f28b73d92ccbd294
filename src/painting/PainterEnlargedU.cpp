// Enlarging the picture by a scale that is not a whole number, from the area each view pixel
// covers.
#include "painting/PainterEnlargedU.h"

#include "painting/PixelRowsU.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int Full = 256; // a tap's weight in 1/256 of a view pixel's width

long long FloorDiv(long long A, long long B) {
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

long long CeilDiv(long long A, long long B) {
    return -FloorDiv(-A, B);
}

// A + (B - A) * Weight / 256, channel by channel, rounded: red and blue side by side in one
// word, green in another.
std::uint32_t Blend(std::uint32_t A, std::uint32_t B, int Weight) {
    const std::uint32_t W = std::uint32_t(Weight), V = Full - W;
    const std::uint32_t RedBlue = ((A & 0xFF00FF) * V + (B & 0xFF00FF) * W + 0x800080) >> 8;
    const std::uint32_t Green = ((A & 0xFF00) * V + (B & 0xFF00) * W + 0x8000) >> 8;
    return 0xFF000000u | (RedBlue & 0xFF00FF) | (Green & 0xFF00);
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
    FPlan.Clear();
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

// The view columns Left to Right - 1 of picture row Row, blended across columns only.
void TEnlargedView::BlendAcross(int Row, int Left, int Right, const TBitmap& Color,
                                std::uint32_t* Out) {
    const int From = FColumns[std::size_t(Left)].First;
    const int To = std::min(FColumns[std::size_t(Right - 1)].First + 2, FPictureWidth);
    FPictureRow.resize(std::size_t(To - From));
    ConvertPixelRow(FPictureRow.data(), Color.Row(Row) + 3 * From, To - From);
    const std::uint32_t* Pixels = FPictureRow.data() - From; // indexed by picture column
    for (int X = Left; X < Right; ++X) {
        const TTap Column = FColumns[std::size_t(X)];
        const std::uint32_t A = Pixels[Column.First];
        if (Column.Weight == 0) {
            *Out++ = A;
            continue;
        }
        const std::uint32_t B = Pixels[Column.First + 1];
        *Out++ = A == B ? A : Blend(A, B, Column.Weight);
    }
}

const std::uint32_t* TEnlargedView::AcrossRow(int Row, int Left, int Right, const TBitmap& Color) {
    for (TAcross& Kept : FAcross)
        if (Kept.Row == Row)
            return Kept.Pixels.data();
    // The older of the two goes: rows are asked for top to bottom.
    TAcross& Slot = FAcross[0].Row < FAcross[1].Row ? FAcross[0] : FAcross[1];
    Slot.Row = Row;
    Slot.Pixels.resize(std::size_t(Right - Left));
    BlendAcross(Row, Left, Right, Color, Slot.Pixels.data());
    return Slot.Pixels.data();
}

const std::uint16_t* TEnlargedView::WideAcrossRow(int Row, const TBitmap& Color) {
    for (TWideAcross& Kept : FWideAcross)
        if (Kept.Row == Row)
            return Kept.Channels.data();
    TWideAcross& Slot = FWideAcross[0].Row < FWideAcross[1].Row ? FWideAcross[0] : FWideAcross[1];
    Slot.Row = Row;
    Slot.Channels.resize(4 * std::size_t(FPlan.Count()));
    FPlan.BlendAcross(Color.Row(Row), Slot.Channels.data());
    return Slot.Channels.data();
}

// As RenderPlain, eight view pixels at a time.
void TEnlargedView::Render(const TRect& Area, const TBitmap& Color, const TPixelView32& View) {
    if (!WideEnlargeAvailable()) {
        RenderPlain(Area, Color, View);
        return;
    }
    const TRect Inside = IntersectRect(Area, TRect{0, 0, Width(), Height()});
    if (Inside.IsEmpty())
        return;
    if (!FPlan.IsFor(Inside.Left, Inside.Right))
        FPlan.Make(
            Inside.Left, Inside.Right,
            std::span(FColumns).subspan(std::size_t(Inside.Left), std::size_t(Inside.Width())),
            FPictureWidth);
    for (TWideAcross& Kept : FWideAcross)
        Kept.Row = -1;
    for (int Y = Inside.Top; Y < Inside.Bottom; ++Y) {
        const TTap Row = FRows[std::size_t(Y)];
        const std::uint16_t* Upper = WideAcrossRow(Row.First, Color);
        // The second fetch keeps the first: rows are asked for top to bottom.
        const std::uint16_t* Lower = Row.Weight == 0 ? Upper : WideAcrossRow(Row.First + 1, Color);
        BlendDownWide(Upper, Lower, Row.Weight, View.At(Inside.Left, Y), Inside.Width());
    }
}

// Each picture row is blended across once for the rows of the view it reaches into, and the
// view row blends the one or two picture rows behind it; where they agree, as they do inside
// an area of one colour, it copies.
void TEnlargedView::RenderPlain(const TRect& Area, const TBitmap& Color, const TPixelView32& View) {
    const TRect Inside = IntersectRect(Area, TRect{0, 0, Width(), Height()});
    if (Inside.IsEmpty())
        return;
    for (TAcross& Kept : FAcross)
        Kept.Row = -1;
    const int Count = Inside.Width();
    for (int Y = Inside.Top; Y < Inside.Bottom; ++Y) {
        const TTap Row = FRows[std::size_t(Y)];
        std::uint32_t* Out = View.At(Inside.Left, Y);
        const std::uint32_t* Upper = AcrossRow(Row.First, Inside.Left, Inside.Right, Color);
        if (Row.Weight == 0) {
            std::copy(Upper, Upper + Count, Out);
            continue;
        }
        const std::uint32_t* Lower = AcrossRow(Row.First + 1, Inside.Left, Inside.Right, Color);
        Upper = AcrossRow(Row.First, Inside.Left, Inside.Right, Color); // still kept
        for (int I = 0; I < Count; ++I)
            Out[I] = Upper[I] == Lower[I] ? Upper[I] : Blend(Upper[I], Lower[I], Row.Weight);
    }
}
