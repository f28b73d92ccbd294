// Wide lines with round ends and inscribed ellipses, rasterised as row spans.
#include "painting/RasterOpsU.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

constexpr double Epsilon = 1e-7;

// Floor of N / D for D > 0.
std::int64_t FloorDiv(std::int64_t N, std::int64_t D) {
    const std::int64_t Q = N / D;
    return (N % D != 0 && N < 0) ? Q - 1 : Q;
}

// N / D rounded to the nearest integer, halves upward, for D != 0.
std::int64_t RoundedDiv(std::int64_t N, std::int64_t D) {
    if (D < 0) {
        N = -N;
        D = -D;
    }
    return FloorDiv(2 * N + D, 2 * D);
}

// Adds the pixel [X, X + 1) of row Y, joining it to the previous span of that row.
void AddPixel(TSpans& Spans, int Y, int X) {
    if (!Spans.empty() && Spans.back().Y == Y && Spans.back().Right == X) {
        ++Spans.back().Right;
        return;
    }
    if (!Spans.empty() && Spans.back().Y == Y && Spans.back().Left == X + 1) {
        --Spans.back().Left;
        return;
    }
    Spans.push_back(TSpan{Y, X, X + 1});
}

// A line one pixel wide: one pixel per step along its longer axis.
void AddThinLine(TSpans& Spans, TPoint A, TPoint B, const TRect& Clip) {
    const std::int64_t DX = std::int64_t(B.x) - A.x;
    const std::int64_t DY = std::int64_t(B.y) - A.y;
    if (std::llabs(DX) >= std::llabs(DY)) {
        const int From = std::max(std::min(A.x, B.x), Clip.Left);
        const int To = std::min(std::max(A.x, B.x), Clip.Right - 1);
        for (int X = From; X <= To; ++X) {
            const std::int64_t Y =
                DX == 0 ? A.y : A.y + RoundedDiv((X - std::int64_t(A.x)) * DY, DX);
            if (Y >= Clip.Top && Y < Clip.Bottom)
                AddPixel(Spans, int(Y), X);
        }
        return;
    }
    const int From = std::max(std::min(A.y, B.y), Clip.Top);
    const int To = std::min(std::max(A.y, B.y), Clip.Bottom - 1);
    for (int Y = From; Y <= To; ++Y) {
        const std::int64_t X = A.x + RoundedDiv((Y - std::int64_t(A.y)) * DX, DY);
        if (X >= Clip.Left && X < Clip.Right)
            AddPixel(Spans, Y, int(X));
    }
}

// Adds [Lo, Hi] (real x coordinates) of row Y as the pixels whose centres lie inside it.
void AddRealSpan(TSpans& Spans, int Y, double Lo, double Hi, const TRect& Clip) {
    if (!(Lo <= Hi))
        return;
    const double First = std::max(std::ceil(Lo - Epsilon), double(Clip.Left));
    const double Last = std::min(std::floor(Hi + Epsilon), double(Clip.Right - 1));
    if (First <= Last)
        Spans.push_back(TSpan{Y, int(First), int(Last) + 1});
}

// A segment A-B widened by R, with what every row of it needs worked out once: the half
// widths of the end discs by row distance, and the band's edges as straight lines in the row.
//
// With U = x - A.x and V = Y - A.y the band is |DX*V - DY*U| <= R*Len (distance from the
// line) and 0 <= DX*U + DY*V <= Len^2 (between the ends); solved for U, each pair of edges
// is V times a slope plus or minus an offset.
struct TCapsule {
    static constexpr int MaxTabledRadius = 64;

    TPoint A, B;
    double R;
    bool Point;                // A = B: the discs alone
    bool Horizontal, Vertical; // DY = 0, DX = 0
    double RLen = 0, LenSquared = 0;
    double AcrossSlope = 0, AcrossHalf = 0;          // |DX*V - DY*U| <= R*Len, for DY != 0
    double AlongSlope = 0, AlongLo = 0, AlongHi = 0; // 0 <= DX*U + DY*V <= Len^2, for DX != 0
    double DX, DY;
    std::array<double, MaxTabledRadius + 1> Half{}; // end discs' half widths, R <= 64
    int Tabled = -1;                                // rows tabled: |dy| <= Tabled

    TCapsule(TPoint AA, TPoint AB, double AR)
        : A(AA), B(AB), R(AR), Point(AA == AB), Horizontal(AB.y == AA.y), Vertical(AB.x == AA.x),
          DX(double(AB.x) - AA.x), DY(double(AB.y) - AA.y) {
        const double Len = std::sqrt(DX * DX + DY * DY); // exact squares: as good as hypot
        RLen = R * Len;
        LenSquared = Len * Len;
        if (!Horizontal) {
            AcrossSlope = DX / DY;
            AcrossHalf = RLen / std::abs(DY);
        }
        if (!Vertical) {
            AlongSlope = -DY / DX;
            AlongLo = std::min(0.0, LenSquared / DX);
            AlongHi = std::max(0.0, LenSquared / DX);
        }
        if (R <= MaxTabledRadius) {
            Tabled = int(R);
            for (int D = 0; D <= Tabled; ++D)
                Half[std::size_t(D)] = std::sqrt(std::max(R * R - double(D) * D, 0.0));
        }
    }

    // The half width of an end disc DY rows from its centre; false when the row misses it.
    bool DiscHalf(double RowDistance, double& Out) const {
        const double D = std::abs(RowDistance);
        if (Tabled >= 0) {
            if (D > Tabled)
                return false;
            Out = Half[std::size_t(D)];
            return true;
        }
        const double T = R * R - D * D;
        if (T < -Epsilon)
            return false;
        Out = std::sqrt(std::max(T, 0.0));
        return true;
    }
};

// The part of row Y within R of the segment A-B: the union of the two end discs and the
// band between them, which is one interval because the shape is convex.
void AddCapsuleRow(TSpans& Spans, int Y, const TCapsule& C, const TRect& Clip) {
    double Lo = std::numeric_limits<double>::infinity();
    double Hi = -Lo;
    for (const TPoint Centre : {C.A, C.B}) {
        double Half = 0;
        if (C.DiscHalf(double(Y) - Centre.y, Half)) {
            Lo = std::min(Lo, Centre.x - Half);
            Hi = std::max(Hi, Centre.x + Half);
        }
    }
    if (!C.Point) {
        const double V = double(Y) - C.A.y;
        double BandLo = -std::numeric_limits<double>::infinity();
        double BandHi = -BandLo;
        bool InBand = true;
        if (C.Horizontal) {
            InBand = std::abs(C.DX * V) <= C.RLen + Epsilon;
        } else {
            BandLo = V * C.AcrossSlope - C.AcrossHalf;
            BandHi = V * C.AcrossSlope + C.AcrossHalf;
        }
        if (C.Vertical) {
            const double T = C.DY * V;
            InBand = InBand && T >= -Epsilon && T <= C.LenSquared + Epsilon;
        } else {
            BandLo = std::max(BandLo, V * C.AlongSlope + C.AlongLo);
            BandHi = std::min(BandHi, V * C.AlongSlope + C.AlongHi);
        }
        if (InBand && BandLo <= BandHi + Epsilon) {
            Lo = std::min(Lo, C.A.x + BandLo);
            Hi = std::max(Hi, C.A.x + BandHi);
        }
    }
    AddRealSpan(Spans, Y, Lo, Hi, Clip);
}

// The largest S with S * S <= N, for 0 <= N < 2^62.
std::int64_t ISqrt(std::int64_t N) {
    auto S = std::int64_t(std::sqrt(double(N)));
    while (S > 0 && S * S > N)
        --S;
    while ((S + 1) * (S + 1) <= N)
        ++S;
    return S;
}

} // namespace

void AddLineSpans(TSpans& Spans, TPoint A, TPoint B, int Width, const TRect& Clip) {
    if (Clip.IsEmpty())
        return;
    if (Width <= 1) {
        AddThinLine(Spans, A, B, Clip);
        return;
    }
    const double R = Width / 2.0;
    const double Top = std::max(std::ceil(std::min(A.y, B.y) - R - Epsilon), double(Clip.Top));
    const double Bottom =
        std::min(std::floor(std::max(A.y, B.y) + R + Epsilon), double(Clip.Bottom - 1));
    const TCapsule Capsule(A, B, R);
    for (auto Y = std::int64_t(Top); Y <= std::int64_t(Bottom); ++Y)
        AddCapsuleRow(Spans, int(Y), Capsule, Clip);
}

void AddEllipseSpans(TSpans& Spans, const TRect& Bounds, const TRect& Clip) {
    if (Bounds.IsEmpty() || Clip.IsEmpty())
        return;
    // In doubled coordinates u = 2x - (Left + Right - 1), v = 2y - (Top + Bottom - 1) the
    // ellipse is u^2 H^2 + v^2 W^2 <= W^2 H^2.
    const std::int64_t W = std::int64_t(Bounds.Right) - Bounds.Left;
    const std::int64_t H = std::int64_t(Bounds.Bottom) - Bounds.Top;
    const std::int64_t CX = std::int64_t(Bounds.Left) + Bounds.Right - 1;
    const std::int64_t CY = std::int64_t(Bounds.Top) + Bounds.Bottom - 1;
    const bool Exact = W <= 40000 && H <= 40000;
    const int From = std::max(Bounds.Top, Clip.Top);
    const int To = std::min(Bounds.Bottom, Clip.Bottom);
    for (int Y = From; Y < To; ++Y) {
        const std::int64_t V = 2 * std::int64_t(Y) - CY;
        std::int64_t UMax;
        if (Exact) {
            UMax = ISqrt(W * W * (H * H - V * V)) / H;
        } else {
            const double T = 1.0 - (double(V) / double(H)) * (double(V) / double(H));
            UMax = std::int64_t(std::floor(double(W) * std::sqrt(std::max(T, 0.0)) + Epsilon));
        }
        const std::int64_t First = std::max<std::int64_t>(-FloorDiv(UMax - CX, 2), Clip.Left);
        const std::int64_t Last = std::min<std::int64_t>(FloorDiv(CX + UMax, 2), Clip.Right - 1);
        if (First <= Last)
            Spans.push_back(TSpan{Y, int(First), int(Last) + 1});
    }
}

void DrawLine(TBitmap& Image, TPoint A, TPoint B, int Width, TColor C, TPaintMixMode Mode) {
    TSpans Spans;
    AddLineSpans(Spans, A, B, Width, TRect{0, 0, Image.Width(), Image.Height()});
    PaintSpans(Image, Spans, C, Mode);
}

void DrawLine(TMonoBitmap& Mask, TPoint A, TPoint B, int Width, bool White) {
    TSpans Spans;
    AddLineSpans(Spans, A, B, Width, TRect{0, 0, Mask.Width(), Mask.Height()});
    PaintSpans(Mask, Spans, White);
}

void DrawEllipse(TBitmap& Image, const TRect& Bounds, TColor C, TPaintMixMode Mode) {
    TSpans Spans;
    AddEllipseSpans(Spans, Bounds, TRect{0, 0, Image.Width(), Image.Height()});
    PaintSpans(Image, Spans, C, Mode);
}

void DrawEllipse(TMonoBitmap& Mask, const TRect& Bounds, bool White) {
    TSpans Spans;
    AddEllipseSpans(Spans, Bounds, TRect{0, 0, Mask.Width(), Mask.Height()});
    PaintSpans(Mask, Spans, White);
}
