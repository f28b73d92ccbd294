// Reducing the picture for a view below its natural size, and keeping the result.
#include "painting/PainterReducedU.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t MaxStaleParts = 64; // beyond this the parts merge into one

std::uint32_t Opaque(std::uint32_t B, std::uint32_t G, std::uint32_t R) {
    return 0xFF000000u | (R << 16) | (G << 8) | B;
}

// Floor division for a positive divisor.
long long FloorDiv(long long A, long long B) {
    return A >= 0 ? A / B : -((-A + B - 1) / B);
}

// The parts of A outside B (at most four).
void SubtractRect(const TRect& A, const TRect& B, std::vector<TRect>& Out) {
    const TRect Cut = IntersectRect(A, B);
    if (Cut.IsEmpty()) {
        Out.push_back(A);
        return;
    }
    if (A.Top < Cut.Top)
        Out.push_back(TRect{A.Left, A.Top, A.Right, Cut.Top});
    if (Cut.Bottom < A.Bottom)
        Out.push_back(TRect{A.Left, Cut.Bottom, A.Right, A.Bottom});
    if (A.Left < Cut.Left)
        Out.push_back(TRect{A.Left, Cut.Top, Cut.Left, Cut.Bottom});
    if (Cut.Right < A.Right)
        Out.push_back(TRect{Cut.Right, Cut.Top, A.Right, Cut.Bottom});
}

// Running totals of one view pixel's box.
struct TBoxSum {
    std::uint32_t Count = 0; // paintable pixels
    std::uint32_t B = 0, G = 0, R = 0;
    std::uint32_t DarkestLevel = UINT32_MAX; // of the outline pixels; MAX: none
    std::uint32_t Darkest = 0;
};

} // namespace

TReduction FitReduction(int Width, int Height, int BoxWidth, int BoxHeight) {
    BoxWidth = std::max(BoxWidth, 1);
    BoxHeight = std::max(BoxHeight, 1);
    if (Width <= BoxWidth && Height <= BoxHeight)
        return TReduction{};
    // The tighter of the two sides decides.
    if (static_cast<long long>(BoxWidth) * Height <= static_cast<long long>(BoxHeight) * Width)
        return TReduction{BoxWidth, Width};
    return TReduction{BoxHeight, Height};
}

void TReducedView::Reset(int PictureWidth, int PictureHeight, TReduction R) {
    FPictureWidth = std::max(PictureWidth, 0);
    FPictureHeight = std::max(PictureHeight, 0);
    FReduction = R;
    const bool Valid = R.Num > 0 && R.Num < R.Den && FPictureWidth > 0 && FPictureHeight > 0;
    auto Edges = [&](int Size, std::vector<int>& Out) {
        Out.clear();
        if (!Valid)
            return 0;
        const int Count = int((static_cast<long long>(Size) * R.Num + R.Den - 1) / R.Den);
        for (int I = 0; I < Count; ++I)
            Out.push_back(int(static_cast<long long>(I) * R.Den / R.Num));
        Out.push_back(Size);
        return Count;
    };
    FWidth = Edges(FPictureWidth, FColumns);
    FHeight = Edges(FPictureHeight, FRows);
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), 0xFFFFFFFFu);
    FStale.clear();
    if (FWidth > 0 && FHeight > 0)
        FStale.push_back(TRect{0, 0, FWidth, FHeight});
}

TPoint TReducedView::ViewToPicture(int X, int Y) const {
    auto Map = [&](int V, int Size, const std::vector<int>& Edges) {
        if (V >= 0 && V < Size)
            return Edges[std::size_t(V)] + (Edges[std::size_t(V) + 1] - Edges[std::size_t(V)]) / 2;
        return int(FloorDiv((2LL * V + 1) * FReduction.Den, 2LL * FReduction.Num));
    };
    if (FWidth == 0)
        return TPoint{X, Y};
    return TPoint{Map(X, FWidth, FColumns), Map(Y, FHeight, FRows)};
}

TRect TReducedView::PictureToView(const TRect& R) const {
    const TRect Inside = IntersectRect(R, TRect{0, 0, FPictureWidth, FPictureHeight});
    if (Inside.IsEmpty() || FWidth == 0)
        return TRect{};
    // Picture pixel S lies in the box of view pixel ((S + 1) * Num - 1) div Den.
    auto ViewOf = [&](int S) {
        return int((static_cast<long long>(S + 1) * FReduction.Num - 1) / FReduction.Den);
    };
    return TRect{ViewOf(Inside.Left), ViewOf(Inside.Top), ViewOf(Inside.Right - 1) + 1,
                 ViewOf(Inside.Bottom - 1) + 1};
}

TRect TReducedView::ViewToPictureRect(const TRect& R) const {
    const TRect Inside = IntersectRect(R, TRect{0, 0, FWidth, FHeight});
    if (Inside.IsEmpty())
        return TRect{};
    return TRect{ColumnStart(Inside.Left), RowStart(Inside.Top), ColumnStart(Inside.Right),
                 RowStart(Inside.Bottom)};
}

void TReducedView::MarkStale(const TRect& Area) {
    const TRect Part = IntersectRect(Area, TRect{0, 0, FWidth, FHeight});
    if (Part.IsEmpty())
        return;
    FStale.push_back(Part);
    if (FStale.size() > MaxStaleParts) {
        TRect All = FStale.front();
        for (const TRect& R : FStale)
            All = UnionRect(All, R);
        FStale.assign(1, All);
    }
}

void TReducedView::Refresh(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask) {
    const TRect Wanted = IntersectRect(Area, TRect{0, 0, FWidth, FHeight});
    if (Wanted.IsEmpty() || FStale.empty())
        return;
    std::vector<TRect> StillStale;
    for (const TRect& Part : FStale) {
        const TRect Now = IntersectRect(Part, Wanted);
        if (Now.IsEmpty()) {
            StillStale.push_back(Part);
            continue;
        }
        Render(Now, Color, Mask);
        SubtractRect(Part, Wanted, StillStale);
    }
    FStale = std::move(StillStale);
}

void TReducedView::Render(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask) {
    std::vector<TBoxSum> Sums(std::size_t(Area.Width()));
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        std::fill(Sums.begin(), Sums.end(), TBoxSum{});
        for (int Sy = RowStart(Y); Sy < RowStart(Y + 1); ++Sy) {
            const std::uint8_t* Pixels = Color.Row(Sy);
            const std::uint8_t* Bits = Mask.Row(Sy);
            TBoxSum* Sum = Sums.data();
            for (int X = Area.Left; X < Area.Right; ++X, ++Sum) {
                for (int Sx = ColumnStart(X); Sx < ColumnStart(X + 1); ++Sx) {
                    const std::uint8_t* P = Pixels + 3 * Sx;
                    if ((Bits[Sx >> 3] >> (7 - (Sx & 7))) & 1) {
                        ++Sum->Count;
                        Sum->B += P[0];
                        Sum->G += P[1];
                        Sum->R += P[2];
                        continue;
                    }
                    // Outline: the darkest by a rough luminance.
                    const std::uint32_t Level = 2u * P[2] + 5u * P[1] + P[0];
                    if (Level < Sum->DarkestLevel) {
                        Sum->DarkestLevel = Level;
                        Sum->Darkest = Opaque(P[0], P[1], P[2]);
                    }
                }
            }
        }
        std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth + Area.Left;
        for (const TBoxSum& Sum : Sums) {
            if (Sum.DarkestLevel != UINT32_MAX) {
                *Out++ = Sum.Darkest;
                continue;
            }
            const std::uint32_t N = std::max(Sum.Count, 1u);
            *Out++ = Opaque((Sum.B + N / 2) / N, (Sum.G + N / 2) / N, (Sum.R + N / 2) / N);
        }
    }
}
