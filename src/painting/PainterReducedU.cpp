// Reducing the picture for a view below its natural size, and keeping the result.
#include "painting/PainterReducedU.h"

#include "painting/PixelRowsU.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// The byte totals of RowCount rows, Count bytes each, as 16-bit words: RowCount * 255 must
// fit. The last sixteen bytes are taken together again rather than one by one.
void AddRowsAsWords(std::uint16_t* Totals, const std::uint8_t* const* Rows, int RowCount,
                    std::size_t Count) {
    std::size_t I = 0;
#if defined(__x86_64__)
    const __m128i Zero = _mm_setzero_si128();
    auto AddSixteen = [&](std::size_t At) {
        __m128i Low = Zero, High = Zero;
        for (int R = 0; R < RowCount; ++R) {
            const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Rows[R] + At));
            Low = _mm_add_epi16(Low, _mm_unpacklo_epi8(B, Zero));
            High = _mm_add_epi16(High, _mm_unpackhi_epi8(B, Zero));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Totals + At), Low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(Totals + At + 8), High);
    };
    for (; I + 16 <= Count; I += 16)
        AddSixteen(I);
    if (I < Count && Count >= 16) {
        AddSixteen(Count - 16);
        return;
    }
#endif
    for (; I < Count; ++I) {
        unsigned Total = 0;
        for (int R = 0; R < RowCount; ++R)
            Total += Rows[R][I];
        Totals[I] = std::uint16_t(Total);
    }
}

// Running totals of one view pixel's box.
struct TBoxSum {
    std::uint32_t Count = 0; // paintable pixels
    std::uint32_t B = 0, G = 0, R = 0;
    std::uint32_t DarkestLevel = UINT32_MAX; // of the outline pixels; MAX: none
    std::uint32_t Darkest = 0;
};

// True when the bits From to To - 1 of a 1-bit row are all set, a byte at a time.
bool AllSet(const std::uint8_t* Bits, int From, int To) {
    while (From < To) {
        const int Byte = From >> 3;
        const int End = std::min(To, (Byte + 1) * 8);
        const auto Wanted = std::uint8_t((0xFFu >> (From & 7)) & (0xFF00u >> (End - Byte * 8)));
        if ((Bits[Byte] & Wanted) != Wanted)
            return false;
        From = End;
    }
    return true;
}

// Adds Count bytes to as many running totals.
void AddBytes(std::uint32_t* Totals, const std::uint8_t* Bytes, std::size_t Count) {
    std::size_t I = 0;
#if defined(__x86_64__)
    const __m128i Zero = _mm_setzero_si128();
    for (; I + 16 <= Count; I += 16) {
        const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Bytes + I));
        const __m128i Low = _mm_unpacklo_epi8(B, Zero), High = _mm_unpackhi_epi8(B, Zero);
        const __m128i Words[4] = {_mm_unpacklo_epi16(Low, Zero), _mm_unpackhi_epi16(Low, Zero),
                                  _mm_unpacklo_epi16(High, Zero), _mm_unpackhi_epi16(High, Zero)};
        for (int K = 0; K < 4; ++K) {
            auto* T = reinterpret_cast<__m128i*>(Totals + I + 4 * K);
            _mm_storeu_si128(T, _mm_add_epi32(_mm_loadu_si128(T), Words[K]));
        }
    }
#endif
    for (; I < Count; ++I)
        Totals[I] += Bytes[I];
}

// One view pixel's box the slow way, pixel by pixel: for boxes that touch outline.
TBoxSum SumBox(const TBitmap& Color, const TMonoBitmap& Mask, int Left, int Top, int Right,
               int Bottom) {
    TBoxSum Sum;
    for (int Sy = Top; Sy < Bottom; ++Sy) {
        const std::uint8_t* Bits = Mask.Row(Sy);
        const std::uint8_t* P = Color.Row(Sy) + 3 * Left;
        for (int Sx = Left; Sx < Right; ++Sx, P += 3) {
            if ((Bits[Sx >> 3] >> (7 - (Sx & 7))) & 1) {
                ++Sum.Count;
                Sum.B += P[0];
                Sum.G += P[1];
                Sum.R += P[2];
                continue;
            }
            // Outline: the darkest by a rough luminance, the first of equals.
            const std::uint32_t Level = 2u * P[2] + 5u * P[1] + P[0];
            if (Level < Sum.DarkestLevel) {
                Sum.DarkestLevel = Level;
                Sum.Darkest = Opaque(P[0], P[1], P[2]);
            }
        }
    }
    return Sum;
}

bool IsPaper(const std::uint8_t* Bits, int X) {
    return (Bits[X >> 3] >> (7 - (X & 7))) & 1;
}

// The rounded average of two opaque pixels, channel by channel: (a + b + 1) / 2 in each byte.
std::uint32_t AverageOfTwo(std::uint32_t A, std::uint32_t B) {
    return (A | B) - (((A ^ B) >> 1) & 0x7F7F7F7Fu);
}

std::uint32_t Level(std::uint32_t Pixel) {
    return 2u * ((Pixel >> 16) & 0xFF) + 5u * ((Pixel >> 8) & 0xFF) + (Pixel & 0xFF);
}

// What a box of two pixels shows, First before Second in reading order: their average on
// paper, else the darker outline pixel, the first of equals.
std::uint32_t ShowTwo(std::uint32_t First, bool FirstPaper, std::uint32_t Second,
                      bool SecondPaper) {
    if (FirstPaper && SecondPaper)
        return AverageOfTwo(First, Second);
    if (FirstPaper)
        return Second;
    if (SecondPaper || Level(First) <= Level(Second))
        return First;
    return Second;
}

#if defined(__x86_64__)

// View pixels Left to Right - 1 of a row behind one picture row whose boxes are one or two
// columns wide, as every such row is above half size: in one pass, without a call per run,
// each run of one-column boxes converted eight pixels at a time (spilling onto the boxes
// after it, which are written next, but never past Right), each two-column box shown by
// ShowTwo. Columns and RunEnds are the view's box edges and run ends. When Shown is given (the
// host's pixel of column Left), every pixel is written there too, from the same register.
__attribute__((target("avx2"))) void ShowOneRowAvx2(std::uint32_t* Out, const std::uint8_t* Pixels,
                                                    const std::uint8_t* Bits, const int* Columns,
                                                    const int* RunEnds, int Left, int Right,
                                                    std::uint32_t* Shown) {
    const __m256i Spread = _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1, 0,
                                            1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m256i Alpha = _mm256_set1_epi32(int(0xFF000000u));
    for (int X = Left; X < Right;) {
        const int RunEnd = std::min(RunEnds[X], Right);
        if (RunEnd > X) {
            // Eight view pixels read 28 bytes, which the ten picture pixels behind ten view
            // pixels hold; the last few go one by one.
            const std::uint8_t* In = Pixels + 3 * Columns[X];
            int I = X;
            for (; I < RunEnd && I + 10 <= Right; I += 8, In += 24) {
                const __m256i Bgr = _mm256_inserti128_si256(
                    _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(In))),
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(In + 12)), 1);
                const __m256i Eight = _mm256_or_si256(_mm256_shuffle_epi8(Bgr, Spread), Alpha);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(Out + I), Eight);
                if (Shown)
                    _mm256_storeu_si256(reinterpret_cast<__m256i*>(Shown + (I - Left)), Eight);
            }
            for (; I < RunEnd; ++I, In += 3) {
                Out[I] = Opaque(In[0], In[1], In[2]);
                if (Shown)
                    Shown[I - Left] = Out[I];
            }
            X = RunEnd;
            continue;
        }
        const int C = Columns[X];
        const std::uint8_t* P = Pixels + 3 * C;
        Out[X] = ShowTwo(Opaque(P[0], P[1], P[2]), IsPaper(Bits, C), Opaque(P[3], P[4], P[5]),
                         IsPaper(Bits, C + 1));
        if (Shown)
            Shown[X - Left] = Out[X];
        ++X;
    }
}
#endif

// What RenderSmallBoxes reads past its last column's totals.
constexpr std::size_t SmallTotalsSpare = 16;

#if defined(__x86_64__)
// Per box size up to 16 pixels, in every 16-bit lane: half the size, and 2^16 / size rounded
// up, by which the rounded average of a total below 4096 is one multiplication, exactly.
struct TSmallBoxDivisors {
    alignas(16) std::uint16_t Half[17][8] = {};
    alignas(16) std::uint16_t Reciprocal[17][8] = {};
    constexpr TSmallBoxDivisors() {
        for (unsigned Size = 2; Size <= 16; ++Size)
            for (int Lane = 0; Lane < 8; ++Lane) {
                Half[Size][Lane] = std::uint16_t(Size / 2);
                Reciprocal[Size][Lane] = std::uint16_t((65536u + Size - 1) / Size);
            }
    }
};
constexpr TSmallBoxDivisors SmallBoxDivisors;

// Per number of columns, which of the four columns' words a box adds.
struct TColumnMasks {
    alignas(16) std::uint64_t Of[5][3][2] = {};
    constexpr TColumnMasks() {
        for (int Columns = 0; Columns <= 4; ++Columns)
            for (int Next = 0; Next < 3; ++Next)
                Of[Columns][Next][0] = Of[Columns][Next][1] = Columns > Next + 1 ? ~0ull : 0;
    }
};
constexpr TColumnMasks ColumnMasks;

__m128i Load(const void* At) {
    return _mm_loadu_si128(static_cast<const __m128i*>(At));
}
#endif

// The view pixel of a box of Rows x Columns pixels on paper (2 to 16 of them), from its
// columns' totals: blue, green, red of each column one after another, fourteen words
// readable from the box's first.
std::uint32_t AverageSmallBox(const std::uint16_t* Totals, int Rows, int Columns) {
    const int Size = Rows * Columns;
#if defined(__x86_64__)
    // Blue, green and red in the low three lanes: the first column's lanes, the second's
    // shifted down onto them, and so on; the lanes above hold whatever follows.
    const __m128i First = Load(Totals);
    __m128i Sum;
    if (Columns == 2) { // nearly every box from half size down to a third
        Sum = _mm_add_epi16(First, _mm_srli_si128(First, 6));
    } else {
        const __m128i Third = Load(Totals + 6);
        const auto& Masks = ColumnMasks.Of[Columns];
        Sum = _mm_add_epi16(First, _mm_and_si128(_mm_srli_si128(First, 6), Load(Masks[0])));
        Sum = _mm_add_epi16(Sum, _mm_and_si128(Third, Load(Masks[1])));
        Sum = _mm_add_epi16(Sum, _mm_and_si128(_mm_srli_si128(Third, 6), Load(Masks[2])));
    }
    const __m128i Average = _mm_mulhi_epu16(_mm_add_epi16(Sum, Load(SmallBoxDivisors.Half[Size])),
                                            Load(SmallBoxDivisors.Reciprocal[Size]));
    return std::uint32_t(_mm_cvtsi128_si32(_mm_packus_epi16(Average, Average))) | 0xFF000000u;
#else
    std::uint32_t B = 0, G = 0, R = 0;
    for (int C = 0; C < Columns; ++C) {
        B += Totals[3 * C];
        G += Totals[3 * C + 1];
        R += Totals[3 * C + 2];
    }
    const auto Half = std::uint32_t(Size / 2);
    return Opaque((B + Half) / Size, (G + Half) / Size, (R + Half) / Size);
#endif
}

// The reciprocals make averages exact for counts below 2^16 and totals below 2^24; boxes
// larger than this table (views below 1/64) divide, which costs little beside adding them up.
constexpr std::size_t MaxTabledCount = 4096;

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
    auto ViewOf = [](int Count, const std::vector<int>& Starts, std::vector<int>& Out) {
        Out.clear();
        for (int V = 0; V < Count; ++V)
            Out.insert(Out.end(), std::size_t(Starts[std::size_t(V) + 1] - Starts[std::size_t(V)]),
                       V);
    };
    ViewOf(FWidth, FColumns, FViewColumn);
    ViewOf(FHeight, FRows, FViewRow);
    FRunEnd.assign(std::size_t(FWidth) + 1, FWidth);
    int Widest = 0, Tallest = 0;
    for (int X = FWidth - 1; X >= 0; --X) {
        const int W = FColumns[std::size_t(X) + 1] - FColumns[std::size_t(X)];
        FRunEnd[std::size_t(X)] = W == 1 ? FRunEnd[std::size_t(X) + 1] : X;
        Widest = std::max(Widest, W);
    }
    FWidest = Widest;
    for (int Y = 0; Y < FHeight; ++Y)
        Tallest = std::max(Tallest, FRows[std::size_t(Y) + 1] - FRows[std::size_t(Y)]);
    FTallest = Tallest;
    const std::size_t Largest = std::size_t(Widest) * std::size_t(Tallest);
    FReciprocals.assign(std::min(Largest, MaxTabledCount) + 1, 0);
    for (std::size_t Count = 1; Count < FReciprocals.size(); ++Count)
        FReciprocals[Count] = ((std::uint64_t(1) << 40) + Count - 1) / Count;
    FPixels.assign(std::size_t(FWidth) * std::size_t(FHeight), 0xFFFFFFFFu);
    FStale.clear();
    if (FWidth > 0 && FHeight > 0)
        FStale.push_back(TRect{0, 0, FWidth, FHeight});
    FStaleColumns.assign(std::size_t(FHeight), TColumns{});
    FStaleTop = FStaleBottom = 0;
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
    return TRect{FViewColumn[std::size_t(Inside.Left)], FViewRow[std::size_t(Inside.Top)],
                 FViewColumn[std::size_t(Inside.Right - 1)] + 1,
                 FViewRow[std::size_t(Inside.Bottom - 1)] + 1};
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

void TReducedView::MarkStaleRows(const std::vector<TSpan>& PictureRows) {
    if (FWidth == 0)
        return;
    for (const TSpan& S : PictureRows) {
        const int Left = std::max(S.Left, 0), Right = std::min(S.Right, FPictureWidth);
        if (S.Y < 0 || S.Y >= FPictureHeight || Left >= Right)
            continue;
        const int Y = FViewRow[std::size_t(S.Y)];
        const int ViewLeft = FViewColumn[std::size_t(Left)];
        const int ViewRight = FViewColumn[std::size_t(Right - 1)] + 1;
        TColumns& Row = FStaleColumns[std::size_t(Y)];
        if (Row.Left >= Row.Right) {
            Row = TColumns{ViewLeft, ViewRight};
        } else {
            Row.Left = std::min(Row.Left, ViewLeft);
            Row.Right = std::max(Row.Right, ViewRight);
        }
        if (FStaleTop >= FStaleBottom) {
            FStaleTop = Y;
            FStaleBottom = Y + 1;
        } else {
            FStaleTop = std::min(FStaleTop, Y);
            FStaleBottom = std::max(FStaleBottom, Y + 1);
        }
    }
}

void TReducedView::Refresh(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask) {
    const TRect Wanted = IntersectRect(Area, TRect{0, 0, FWidth, FHeight});
    if (Wanted.IsEmpty())
        return;
    for (const TRect& Part : FStale) {
        const TRect Now = IntersectRect(Part, Wanted);
        if (!Now.IsEmpty())
            Render(Now, Color, Mask);
    }
    RenderStaleRows(Wanted, Color, Mask);
    ForgetShown(Wanted);
}

void TReducedView::Show(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask,
                        const TPixelView32& To) {
    const TRect Wanted = IntersectRect(Area, TRect{0, 0, FWidth, FHeight});
    if (Wanted.IsEmpty())
        return;
    constexpr int BandRows = 8;
    for (int Top = Wanted.Top; Top < Wanted.Bottom; Top += BandRows) {
        const TRect Band{Wanted.Left, Top, Wanted.Right, std::min(Top + BandRows, Wanted.Bottom)};
        if (AllStale(Band)) { // a fill's area: each row is written to the host as it is worked out
            for (int Y = Band.Top; Y < Band.Bottom; ++Y)
                RenderShownRow(Y, Band.Left, Band.Right, Color, Mask, To.At(Band.Left, Y));
            continue;
        }
        for (const TRect& Part : FStale) {
            const TRect Now = IntersectRect(Part, Band);
            if (!Now.IsEmpty())
                Render(Now, Color, Mask);
        }
        RenderStaleRows(Band, Color, Mask);
        CopyRows(Band, To);
    }
    ForgetShown(Wanted);
}

bool TReducedView::AllStale(const TRect& Band) const {
    return std::any_of(FStale.begin(), FStale.end(),
                       [&](const TRect& Part) { return IntersectRect(Part, Band) == Band; });
}

void TReducedView::CopyRows(const TRect& Area, const TPixelView32& To) const {
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        std::memcpy(To.At(Area.Left, Y), Row(Y) + Area.Left,
                    std::size_t(Area.Width()) * sizeof(std::uint32_t));
}

// What is left stale once Shown has been worked out.
void TReducedView::ForgetShown(const TRect& Shown) {
    if (!FStale.empty()) {
        FStillStale.clear();
        for (const TRect& Part : FStale)
            SubtractRect(Part, Shown, FStillStale);
        FStale.swap(FStillStale);
    }
    ForgetShownRows(Shown);
}

// The stale columns of the rows in Area, worked out.
void TReducedView::RenderStaleRows(const TRect& Area, const TBitmap& Color,
                                   const TMonoBitmap& Mask) {
    const int Bottom = std::min(Area.Bottom, FStaleBottom);
    for (int Y = std::max(Area.Top, FStaleTop); Y < Bottom; ++Y) {
        const TColumns& Row = FStaleColumns[std::size_t(Y)];
        const int Left = std::max(Row.Left, Area.Left), Right = std::min(Row.Right, Area.Right);
        if (Left < Right)
            RenderRow(Y, Left, Right, Color, Mask);
    }
}

// A row's stale columns less those shown; where the shown ones lie inside them, the row keeps
// them all, which works out a few current pixels again but leaves none stale.
void TReducedView::ForgetShownRows(const TRect& Shown) {
    const int Bottom = std::min(Shown.Bottom, FStaleBottom);
    for (int Y = std::max(Shown.Top, FStaleTop); Y < Bottom; ++Y) {
        TColumns& Row = FStaleColumns[std::size_t(Y)];
        if (Row.Left >= Shown.Right || Row.Right <= Shown.Left)
            continue;
        if (Row.Left >= Shown.Left)
            Row.Left = std::max(Row.Left, Shown.Right);
        else if (Row.Right <= Shown.Right)
            Row.Right = std::min(Row.Right, Shown.Left);
    }
    auto Empty = [&](int Y) {
        const TColumns& Row = FStaleColumns[std::size_t(Y)];
        return Row.Left >= Row.Right;
    };
    while (FStaleTop < FStaleBottom && Empty(FStaleTop))
        ++FStaleTop;
    while (FStaleTop < FStaleBottom && Empty(FStaleBottom - 1))
        --FStaleBottom;
}

void TReducedView::ReleaseSpare() {
    FColumns.shrink_to_fit();
    FRows.shrink_to_fit();
    FViewColumn.shrink_to_fit();
    FViewRow.shrink_to_fit();
    FPixels.shrink_to_fit();
    FRunEnd.shrink_to_fit();
    FReciprocals.shrink_to_fit();
    FStaleColumns.shrink_to_fit();
    std::vector<std::uint32_t>().swap(FColumnTotals);
    std::vector<std::uint8_t>().swap(FPaper);
    std::vector<std::uint32_t>().swap(FRowPixels);
    std::vector<std::uint64_t>().swap(FRedBlue);
    std::vector<std::uint32_t>().swap(FGreen);
    std::vector<std::uint16_t>().swap(FSmallTotals);
}

void TReducedView::Render(const TRect& Area, const TBitmap& Color, const TMonoBitmap& Mask) {
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        RenderRow(Y, Area.Left, Area.Right, Color, Mask);
}

void TReducedView::RenderRow(int Y, int Left, int Right, const TBitmap& Color,
                             const TMonoBitmap& Mask) {
    // Above half size most boxes are one column wide, which the few rows' way shows two
    // pixels at a time; below it the column totals of RenderRows cost less.
    // From half size down to a quarter every box is small enough for 16-bit totals.
    const bool MostlyOneColumn = 2LL * FReduction.Num > FReduction.Den;
    const int Rows = RowStart(Y + 1) - RowStart(Y);
    if (Rows == 1)
        RenderOneRow(Y, Left, Right, Color, Mask, nullptr);
    else if (Rows == 2 && MostlyOneColumn)
        RenderTwoRows(Y, Left, Right, Color, Mask);
    else if (Rows <= MaxFewRows && FWidest <= 8 && MostlyOneColumn)
        RenderFewRows(Y, Left, Right, Color, Mask);
    else if (FWidest <= MaxSmallBox && FTallest <= MaxSmallBox)
        RenderSmallBoxes(Y, Left, Right, Color, Mask);
    else
        RenderRows(Y, Left, Right, Color, Mask);
}

void TReducedView::RenderShownRow(int Y, int Left, int Right, const TBitmap& Color,
                                  const TMonoBitmap& Mask, std::uint32_t* Shown) {
    if (RowStart(Y + 1) - RowStart(Y) == 1) {
        RenderOneRow(Y, Left, Right, Color, Mask, Shown);
        return;
    }
    RenderRow(Y, Left, Right, Color, Mask);
    std::memcpy(Shown, Row(Y) + Left, std::size_t(Right - Left) * sizeof(std::uint32_t));
}

// A view row behind one picture row, which is what most rows are just below natural size:
// runs of one-pixel boxes are the picture's pixels themselves, outline or not, converted
// straight into the view (a run may spill onto the boxes after it, which are written next);
// only the wider boxes between them are worked out.
void TReducedView::RenderOneRow(int Y, int Left, int Right, const TBitmap& Color,
                                const TMonoBitmap& Mask, std::uint32_t* Shown) {
    const int Sy = RowStart(Y);
    const std::uint8_t* Pixels = Color.Row(Sy);
    const std::uint8_t* Bits = Mask.Row(Sy);
    std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth;
#if defined(__x86_64__)
    if (CpuHasAvx2() && FWidest <= 2) {
        ShowOneRowAvx2(Out, Pixels, Bits, FColumns.data(), FRunEnd.data(), Left, Right, Shown);
        return;
    }
#endif
    for (int X = Left; X < Right;) {
        const int RunEnd = std::min(FRunEnd[std::size_t(X)], Right);
        if (RunEnd > X) {
            ConvertPixelsAhead(Out + X, Pixels + 3 * ColumnStart(X), RunEnd - X, Right - X);
            X = RunEnd;
            continue;
        }
        const int BoxLeft = ColumnStart(X), BoxRight = ColumnStart(X + 1);
        if (BoxRight - BoxLeft == 2) {
            const std::uint8_t* P = Pixels + 3 * BoxLeft;
            Out[X] = ShowTwo(Opaque(P[0], P[1], P[2]), IsPaper(Bits, BoxLeft),
                             Opaque(P[3], P[4], P[5]), IsPaper(Bits, BoxLeft + 1));
        } else {
            const TBoxSum Sum = SumBox(Color, Mask, BoxLeft, Sy, BoxRight, Sy + 1);
            Out[X] = Sum.DarkestLevel != UINT32_MAX
                         ? Sum.Darkest
                         : Opaque(Average(Sum.B, Sum.Count), Average(Sum.G, Sum.Count),
                                  Average(Sum.R, Sum.Count));
        }
        ++X;
    }
    if (Shown)
        std::memcpy(Shown, Out + Left, std::size_t(Right - Left) * sizeof(std::uint32_t));
}

// A view row behind two picture rows, the odd row just below natural size: a run of
// one-column boxes is the two rows' average, four pixels at a time where all eight are paper;
// the wider boxes between runs are added up one by one.
void TReducedView::RenderTwoRows(int Y, int Left, int Right, const TBitmap& Color,
                                 const TMonoBitmap& Mask) {
    const int Top = RowStart(Y);
    const int From = ColumnStart(Left), Count = ColumnStart(Right) - From;
    FRowPixels.resize(2 * std::size_t(Count));
    ConvertPixelRow(FRowPixels.data(), Color.Row(Top) + 3 * From, Count);
    ConvertPixelRow(FRowPixels.data() + Count, Color.Row(Top + 1) + 3 * From, Count);
    const std::uint32_t* First = FRowPixels.data() - From; // indexed by picture column
    const std::uint32_t* Second = First + Count;
    const std::uint8_t* FirstBits = Mask.Row(Top);
    const std::uint8_t* SecondBits = Mask.Row(Top + 1);
    // Four mask bits from column C on; the second byte only when they reach into it.
    auto FourBits = [](const std::uint8_t* Bits, int C) {
        const int Shift = C & 7;
        unsigned Word = unsigned(Bits[C >> 3]) << 8;
        if (Shift > 4)
            Word |= Bits[(C >> 3) + 1];
        return (Word >> (12 - Shift)) & 0xFu;
    };
    std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth;
    for (int X = Left; X < Right;) {
        const int RunEnd = std::min(FRunEnd[std::size_t(X)], Right);
        if (RunEnd == X) { // a wider box
            const int BoxLeft = ColumnStart(X), BoxRight = ColumnStart(X + 1);
            const TBoxSum Sum = SumBox(Color, Mask, BoxLeft, Top, BoxRight, Top + 2);
            Out[X] = Sum.DarkestLevel != UINT32_MAX
                         ? Sum.Darkest
                         : Opaque(Average(Sum.B, Sum.Count), Average(Sum.G, Sum.Count),
                                  Average(Sum.R, Sum.Count));
            ++X;
            continue;
        }
        int C = ColumnStart(X);
#if defined(__x86_64__)
        for (; X + 4 <= RunEnd; X += 4, C += 4) {
            if ((FourBits(FirstBits, C) & FourBits(SecondBits, C)) != 0xFu)
                break;
            const __m128i A = _mm_loadu_si128(reinterpret_cast<const __m128i*>(First + C));
            const __m128i B = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Second + C));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(Out + X), _mm_avg_epu8(A, B));
        }
#endif
        // Outline among the four, or the run's last few.
        const int Stop = std::min(RunEnd, X + 4);
        for (; X < Stop; ++X, ++C)
            Out[X] = ShowTwo(First[C], IsPaper(FirstBits, C), Second[C], IsPaper(SecondBits, C));
    }
}

// A view row behind a few picture rows, boxes up to eight columns wide: the rows are
// converted once, and a box on paper costs the same whatever its size.
void TReducedView::RenderFewRows(int Y, int Left, int Right, const TBitmap& Color,
                                 const TMonoBitmap& Mask) {
    const int Top = RowStart(Y), Rows = RowStart(Y + 1) - Top;
    const int From = ColumnStart(Left), Count = ColumnStart(Right) - From;
    FRowPixels.resize(std::size_t(Rows) * std::size_t(Count));
    const std::uint32_t* Pixels[MaxFewRows];
    const std::uint8_t* Bits[MaxFewRows];
    for (int R = 0; R < Rows; ++R) {
        std::uint32_t* Row = FRowPixels.data() + std::size_t(R) * std::size_t(Count);
        ConvertPixelRow(Row, Color.Row(Top + R) + 3 * From, Count);
        Pixels[R] = Row - From; // indexed by picture column
        Bits[R] = Mask.Row(Top + R);
    }
    // Running totals over the columns of the rows' pixels, blue and red in the halves of a
    // 64-bit word, so a box on paper is two subtractions; the rows' mask bits ANDed, with a
    // byte to spare so a box's bits are read without a test.
    FRedBlue.resize(std::size_t(Count) + 1);
    FGreen.resize(std::size_t(Count) + 1);
    FRedBlue[0] = 0;
    FGreen[0] = 0;
    for (int C = 0; C < Count; ++C) {
        std::uint64_t RedBlue = 0;
        std::uint32_t Green = 0;
        for (int R = 0; R < Rows; ++R) {
            const std::uint32_t P = Pixels[R][From + C];
            RedBlue += (P & 0xFFu) | (std::uint64_t((P >> 16) & 0xFFu) << 32);
            Green += (P >> 8) & 0xFFu;
        }
        FRedBlue[std::size_t(C) + 1] = FRedBlue[std::size_t(C)] + RedBlue;
        FGreen[std::size_t(C) + 1] = FGreen[std::size_t(C)] + Green;
    }
    const int FirstByte = From >> 3;
    FPaper.assign(std::size_t(((From + Count - 1) >> 3) - FirstByte + 2), std::uint8_t(0xFF));
    for (int R = 0; R < Rows; ++R)
        for (std::size_t I = 0; I + 1 < FPaper.size(); ++I)
            FPaper[I] &= Bits[R][std::size_t(FirstByte) + I];
    const std::uint64_t* RedBlue = FRedBlue.data() - From; // indexed by picture column
    const std::uint32_t* Green = FGreen.data() - From;
    const std::uint8_t* Paper = FPaper.data() - FirstByte;
    std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth;
    for (int X = Left; X < Right; ++X) {
        const int BoxLeft = ColumnStart(X), BoxRight = ColumnStart(X + 1);
        const int Columns = BoxRight - BoxLeft;
        if (Rows == 2 && Columns == 1) {
            Out[X] = ShowTwo(Pixels[0][BoxLeft], IsPaper(Bits[0], BoxLeft), Pixels[1][BoxLeft],
                             IsPaper(Bits[1], BoxLeft));
            continue;
        }
        const int Byte = BoxLeft >> 3, Shift = BoxLeft & 7;
        const unsigned Word = (unsigned(Paper[Byte]) << 8) | Paper[Byte + 1];
        if (((Word >> (16 - Shift - Columns)) & ((1u << Columns) - 1)) == (1u << Columns) - 1) {
            const std::uint64_t SumRedBlue = RedBlue[BoxRight] - RedBlue[BoxLeft];
            const auto N = std::uint32_t(Rows * Columns);
            Out[X] = Opaque(Average(std::uint32_t(SumRedBlue), N),
                            Average(Green[BoxRight] - Green[BoxLeft], N),
                            Average(std::uint32_t(SumRedBlue >> 32), N));
            continue;
        }
        std::uint32_t Darkest = 0, DarkestLevel = UINT32_MAX;
        for (int R = 0; R < Rows; ++R)
            for (int C = 0; C < Columns; ++C) {
                const std::uint32_t P = Pixels[R][BoxLeft + C];
                if (!IsPaper(Bits[R], BoxLeft + C) && Level(P) < DarkestLevel) {
                    DarkestLevel = Level(P);
                    Darkest = P;
                }
            }
        Out[X] = Darkest;
    }
}

// A view row behind several picture rows: they are added up column by column and their mask
// bits ANDed, so a box with no outline is the sum of a few column totals; only boxes that
// touch outline are gone through pixel by pixel.
void TReducedView::RenderRows(int Y, int Left, int Right, const TBitmap& Color,
                              const TMonoBitmap& Mask) {
    const int From = ColumnStart(Left), To = ColumnStart(Right);
    const int FirstByte = From >> 3;
    FColumnTotals.assign(3 * std::size_t(To - From), 0u); // blue, green, red
    FPaper.assign(std::size_t(((To - 1) >> 3) - FirstByte + 1), std::uint8_t(0xFF));
    const int Top = RowStart(Y), Bottom = RowStart(Y + 1);
    for (int Sy = Top; Sy < Bottom; ++Sy) {
        AddBytes(FColumnTotals.data(), Color.Row(Sy) + 3 * From, FColumnTotals.size());
        const std::uint8_t* Bits = Mask.Row(Sy) + FirstByte;
        for (std::size_t I = 0; I < FPaper.size(); ++I)
            FPaper[I] &= Bits[I];
    }
    std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth + Left;
    for (int X = Left; X < Right; ++X) {
        const int BoxLeft = ColumnStart(X), BoxRight = ColumnStart(X + 1);
        TBoxSum Sum;
        if (AllSet(FPaper.data(), BoxLeft - 8 * FirstByte, BoxRight - 8 * FirstByte)) {
            const std::uint32_t* C = FColumnTotals.data() + 3 * std::size_t(BoxLeft - From);
            for (int Sx = BoxLeft; Sx < BoxRight; ++Sx, C += 3) {
                Sum.B += C[0];
                Sum.G += C[1];
                Sum.R += C[2];
            }
            Sum.Count = std::uint32_t((BoxRight - BoxLeft) * (Bottom - Top));
        } else {
            Sum = SumBox(Color, Mask, BoxLeft, Top, BoxRight, Bottom);
            if (Sum.DarkestLevel != UINT32_MAX) {
                *Out++ = Sum.Darkest;
                continue;
            }
        }
        *Out++ =
            Opaque(Average(Sum.B, Sum.Count), Average(Sum.G, Sum.Count), Average(Sum.R, Sum.Count));
    }
}

// A view row behind a few picture rows whose boxes are at most four pixels each way, which is
// every row from half size down to a quarter: the rows are added up column by column in
// 16-bit words, sixteen bytes at a time, and a box on paper is the sum of its few columns.
void TReducedView::RenderSmallBoxes(int Y, int Left, int Right, const TBitmap& Color,
                                    const TMonoBitmap& Mask) {
    const int Top = RowStart(Y), Rows = RowStart(Y + 1) - Top;
    const int From = ColumnStart(Left), To = ColumnStart(Right);
    const std::uint8_t* Pixels[MaxSmallBox];
    for (int R = 0; R < Rows; ++R)
        Pixels[R] = Color.Row(Top + R) + 3 * From;
    const std::size_t Count = 3 * std::size_t(To - From);
    if (FSmallTotals.size() < Count + SmallTotalsSpare)
        FSmallTotals.resize(Count + SmallTotalsSpare);
    AddRowsAsWords(FSmallTotals.data(), Pixels, Rows, Count);
    // The rows' mask bits ANDed, with a byte to spare so a box's bits are read without a test.
    const int FirstByte = From >> 3;
    const std::size_t Bytes = std::size_t(((To - 1) >> 3) - FirstByte + 1);
    if (FPaper.size() < Bytes + 1)
        FPaper.resize(Bytes + 1);
    std::uint8_t* Paper = FPaper.data();
    const std::uint8_t* FirstBits = Mask.Row(Top) + FirstByte;
    for (std::size_t I = 0; I < Bytes; ++I) // a few bytes: cheaper than a call of memcpy
        Paper[I] = FirstBits[I];
    for (int R = 1; R < Rows; ++R) {
        const std::uint8_t* Bits = Mask.Row(Top + R) + FirstByte;
        for (std::size_t I = 0; I < Bytes; ++I)
            Paper[I] &= Bits[I];
    }
    Paper[Bytes] = 0xFF;
    Paper -= FirstByte; // indexed by picture byte
    const std::uint16_t* Totals = FSmallTotals.data() - 3 * std::ptrdiff_t(From);
    std::uint32_t* Out = FPixels.data() + std::size_t(Y) * FWidth;
    for (int X = Left; X < Right; ++X) {
        const int BoxLeft = ColumnStart(X), BoxRight = ColumnStart(X + 1);
        const int Columns = BoxRight - BoxLeft;
        const int Byte = BoxLeft >> 3, Shift = BoxLeft & 7;
        const unsigned Word = (unsigned(Paper[Byte]) << 8) | Paper[Byte + 1];
        const unsigned Wanted = (1u << Columns) - 1;
        if (((Word >> (16 - Shift - Columns)) & Wanted) != Wanted) {
            Out[X] = SumBox(Color, Mask, BoxLeft, Top, BoxRight, Top + Rows).Darkest;
            continue;
        }
        Out[X] = AverageSmallBox(Totals + 3 * BoxLeft, Rows, Columns);
    }
}
