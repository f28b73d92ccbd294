// The canvas below natural size: showing a 1600 x 1200 picture reduced into the largest page
// of the default theme, and the repaint that follows a stroke there.
#include "BenchTimingU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <unistd.h>
#include <vector>

namespace {

constexpr int PageWidth = 1170;
constexpr int PageHeight = 576;

// Line art of 1600 x 1200: a grid of rings, outline everywhere in the view.
TBitmap RingsPicture() {
    TBitmap Picture(1600, 1200);
    Picture.Fill(clWhite);
    for (int Y = 40; Y < 1200; Y += 120)
        for (int X = 40; X < 1600; X += 120)
            DrawEllipse(Picture, TRect{X - 40, Y - 40, X + 40, Y + 40}, clBlack, mmOver);
    for (int Y = 40; Y < 1200; Y += 120)
        for (int X = 40; X < 1600; X += 120)
            DrawEllipse(Picture, TRect{X - 39, Y - 39, X + 39, Y + 39}, clWhite, mmOver);
    return Picture;
}

// A host's repaints: each rectangle the canvas asks for is painted into the page.
struct TPageHost {
    int Width = PageWidth;
    int Height = PageHeight;
    std::vector<std::uint32_t> Pixels;
    std::vector<TRect> Asked;
    TPageHost() : Pixels(std::size_t(PageWidth) * PageHeight) {}
    TPageHost(int W, int H) : Width(W), Height(H), Pixels(std::size_t(W) * std::size_t(H)) {}
    void Connect(TPainter& P) {
        P.OnRequestRepaint = [this](const TRect& R) { Asked.push_back(R); };
    }
    void PaintAsked(TPainter& P) {
        for (const TRect& R : Asked) {
            const TRect Area =
                IntersectRect(IntersectRect(R, P.ClientRect()), TRect{0, 0, Width, Height});
            if (Area.IsEmpty())
                continue;
            P.Paint(TPixelView32{Pixels.data() + std::size_t(Area.Top) * Width + Area.Left, Width,
                                 Area});
        }
        Asked.clear();
        benchmark::DoNotOptimize(Pixels.data());
    }
};

TPainter& FitCanvas(TPainter& P) {
    P.SetAutoSize(true);
    P.MaxHistory = 0;
    P.LoadBitmap(RingsPicture(), true);
    P.SetReduction(FitReduction(1600, 1200, PageWidth, PageHeight));
    return P;
}

// A 200-segment stroke of the brush, size 12, along a wavy path, and its repaint.
double StrokeAndRepaintSeconds(TPainter& P, TPageHost& Host) {
    return SecondsOf([&] {
        P.ToolDown({100, 300});
        for (int I = 1; I <= 200; ++I) {
            P.StrokeTo({100 + 6 * I, 300 + int(std::lround(90 * std::sin(I / 6.0)))});
            Host.PaintAsked(P);
        }
        P.EndStroke();
    });
}

} // namespace

// Showing the page once the reduction is kept: a copy per pixel, like the zoom 1 view.
void BM_RenderFitView(benchmark::State& State) {
    TPainter P;
    FitCanvas(P);
    std::vector<std::uint32_t> Pixels(std::size_t(PageWidth) * PageHeight);
    const TPixelView32 View{Pixels.data(), PageWidth, TRect{0, 0, PageWidth, PageHeight}};
    const double Reduce = SecondsOf([&] { P.Paint(View); }); // the first showing reduces
    TMemcpyReference Memcpy(Pixels.size() * sizeof(std::uint32_t));
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(Memcpy.Time());
        C.Op.push_back(SecondsOf([&] { P.Paint(View); }));
        benchmark::DoNotOptimize(Pixels.data());
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 2.0, "of memcpy of the page's 32-bit pixels");
    State.counters["first_reduction_us"] = Reduce * 1e6;
}
BENCHMARK(BM_RenderFitView)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The stroke's repaint at fit view against the same stroke and repaint at natural size: only
// the stroke's neighbourhood is reduced again, never the page.
void BM_StrokeRepaintAtFitView(benchmark::State& State) {
    TPainter Fit, Natural;
    FitCanvas(Fit);
    Natural.SetAutoSize(true);
    Natural.MaxHistory = 0;
    Natural.LoadBitmap(RingsPicture(), true);
    TPageHost FitHost, NaturalHost;
    FitHost.Connect(Fit);
    NaturalHost.Connect(Natural);
    std::vector<std::uint32_t> Page(std::size_t(PageWidth) * PageHeight);
    Fit.Paint(TPixelView32{Page.data(), PageWidth, TRect{0, 0, PageWidth, PageHeight}});
    for (TPainter* P : {&Fit, &Natural}) {
        P->SetPaintMode(pmBrush);
        P->SetBrushSize(12);
        P->SetPaintColor(RGB(30, 160, 40));
    }
    FitHost.Asked.clear();
    NaturalHost.Asked.clear();
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(StrokeAndRepaintSeconds(Natural, NaturalHost));
        C.Op.push_back(StrokeAndRepaintSeconds(Fit, FitHost));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.5, "of the same stroke and repaint at natural size");
}
BENCHMARK(BM_StrokeRepaintAtFitView)->UseManualTime()->Unit(benchmark::kMicrosecond);

namespace {

// 1600 x 1200 line art with one square area of a million pixels and rings beside it.
TBitmap SquareAndRingsPicture() {
    TBitmap Picture = RingsPicture();
    for (int Y = 40; Y <= 1080; ++Y)
        for (int X = 40; X <= 1080; ++X)
            Picture.SetPixel(X, Y, clWhite);
    DrawLine(Picture, {40, 40}, {1080, 40}, 1, clBlack, mmOver);
    DrawLine(Picture, {1080, 40}, {1080, 1080}, 1, clBlack, mmOver);
    DrawLine(Picture, {1080, 1080}, {40, 1080}, 1, clBlack, mmOver);
    DrawLine(Picture, {40, 1080}, {40, 40}, 1, clBlack, mmOver);
    return Picture;
}

// The same picture coloured in: every pixel off the outline a colour of its own.
TBitmap RandomColouring(const TBitmap& LineArt) {
    TBitmap Colour = LineArt;
    std::uint32_t Seed = 12345;
    for (int Y = 0; Y < Colour.Height(); ++Y)
        for (int X = 0; X < Colour.Width(); ++X)
            if (LineArt.Pixel(X, Y) != clBlack) {
                Seed = Seed * 1664525u + 1013904223u;
                Colour.SetPixel(X, Y, TColor(Seed >> 8) & 0xFFFFFF);
            }
    return Colour;
}

// A view of 0.96: the 1600 x 1200 picture in a 1536 x 1152 page, the scale of a 2560 x 1440
// screen.
constexpr TReduction NearlyNatural{1536, 1600};

// A fill of the square area, shown: the colours take turns so every fill changes it all.
double FillAndShowSeconds(TPainter& P, TPageHost& Host, int Turn) {
    return SecondsOf([&] {
        P.SetPaintColor(Turn % 2 ? RGB(200, 40, 40) : RGB(40, 40, 200));
        P.FillAt({500, 500});
        Host.PaintAsked(P);
    });
}

} // namespace

// The fill of a million pixels just below natural size against the same fill at zoom 1, each
// with its view update: only the changed view pixels are reduced, in one pass.
void BM_FillAtFitViewAgainstZoom1(benchmark::State& State) {
    TPainter Fit, Natural;
    for (TPainter* P : {&Fit, &Natural}) {
        P->SetAutoSize(true);
        P->LoadBitmap(SquareAndRingsPicture(), true);
        P->SetPaintMode(pmFill);
    }
    Fit.SetReduction(NearlyNatural);
    TPageHost FitHost(Fit.Width(), Fit.Height()), NaturalHost(Natural.Width(), Natural.Height());
    FitHost.Connect(Fit);
    NaturalHost.Connect(Natural);
    Fit.Paint(TPixelView32{FitHost.Pixels.data(), FitHost.Width,
                           TRect{0, 0, FitHost.Width, FitHost.Height}});
    TComparison C;
    int Turn = 0;
    for (auto _ : State) {
        ++Turn;
        C.Ref.push_back(FillAndShowSeconds(Natural, NaturalHost, Turn));
        C.Op.push_back(FillAndShowSeconds(Fit, FitHost, Turn));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.5, "of the same fill and view update at zoom 1");
}
BENCHMARK(BM_FillAtFitViewAgainstZoom1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Working out the whole view of a coloured-in page at 0.96, against a copy of the bytes the
// view holds.
void BM_ReductionAgainstMemcpy(benchmark::State& State) {
    const TBitmap LineArt = SquareAndRingsPicture();
    const TBitmap Colour = RandomColouring(LineArt);
    const TMonoBitmap Mask = ColorToMono(LineArt);
    TReducedView View;
    View.Reset(Colour.Width(), Colour.Height(), NearlyNatural);
    const TRect All{0, 0, View.Width(), View.Height()};
    TMemcpyReference Memcpy(std::size_t(View.Width()) * View.Height() * sizeof(std::uint32_t));
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(Memcpy.Time());
        View.MarkStale(All);
        C.Op.push_back(SecondsOf([&] { View.Refresh(All, Colour, Mask); }));
        benchmark::DoNotOptimize(View.Row(0));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 3.0, "of memcpy of the view's 32-bit pixels");
}
BENCHMARK(BM_ReductionAgainstMemcpy)->UseManualTime()->Unit(benchmark::kMicrosecond);

namespace {

// Bytes the heap hands out now, its bookkeeping included.
double HeapBytes() {
    const struct mallinfo2 Info = mallinfo2();
    return double(Info.uordblks + Info.hblkhd);
}

// Bytes of the process in memory, for the record beside the heap.
double ResidentBytes() {
    std::ifstream Statm("/proc/self/statm");
    long Pages = 0, Resident = 0;
    Statm >> Pages >> Resident;
    return double(Resident) * double(sysconf(_SC_PAGE_SIZE));
}

// Line art of W x H: cells of 120 pixels with a ring in each.
TBitmap CellsPicture(int W, int H) {
    TBitmap Picture(W, H);
    Picture.Fill(clWhite);
    for (int X = 0; X < W; X += 120)
        DrawLine(Picture, {X, 0}, {X, H - 1}, 1, clBlack, mmOver);
    for (int Y = 0; Y < H; Y += 120)
        DrawLine(Picture, {0, Y}, {W - 1, Y}, 1, clBlack, mmOver);
    for (int Y = 60; Y < H; Y += 120)
        for (int X = 60; X < W; X += 120)
            DrawEllipse(Picture, TRect{X - 40, Y - 40, X + 40, Y + 40}, clBlack, mmOver);
    for (int Y = 60; Y < H; Y += 120)
        for (int X = 60; X < W; X += 120)
            DrawEllipse(Picture, TRect{X - 39, Y - 39, X + 39, Y + 39}, clWhite, mmOver);
    return Picture;
}

// A page turn as the paint screen makes it, then twenty fills shown at the fit view: rings,
// the cells around them, and one of a tenth of the picture.
void TurnAndFill(TPainter& P, TPageHost& Host, const TGifImage& Picture) {
    P.ClearHistory();
    P.LoadImage(Picture, true);
    P.ClearHistory();
    P.SetReduction(FitReduction(P.PictureWidth(), P.PictureHeight(), PageWidth, PageHeight));
    Host.Asked.assign(1, P.ClientRect());
    Host.PaintAsked(P);
    P.SetPaintMode(pmFill);
    for (int I = 0; I < 20; ++I) {
        P.SetPaintColor(RGB(20 + 10 * I, 200 - 5 * I, 90));
        const int Cell = I * 7;
        const int X = 120 * (Cell % (P.PictureWidth() / 120)) + 60;
        const int Y = 120 * (Cell / (P.PictureWidth() / 120) % (P.PictureHeight() / 120)) + 60;
        P.FillAt(I % 2 ? TPoint{X, Y} : TPoint{X - 50, Y - 50});
        Host.PaintAsked(P);
    }
}

} // namespace

// The heap through a large picture and back: a large picture's buffers are taken once, not
// per fill, and turning back to a smaller picture gives them back.
void BM_LargePictureMemory(benchmark::State& State) {
    constexpr int LargeW = 4096, LargeH = 3072;
    double Baseline = 0, Large = 0, Back = 0, LargeRss = 0, BackRss = 0, BaselineRss = 0;
    for (auto _ : State) {
        TGifImage Small;
        Small.Pixels = CellsPicture(1600, 1200);
        TPainter P;
        P.SetAutoSize(true);
        TPageHost Host;
        Host.Connect(P);
        TurnAndFill(P, Host, Small);
        Baseline = HeapBytes();
        BaselineRss = ResidentBytes();
        {
            TGifImage Big; // the file's pixels, gone once shown
            Big.Pixels = CellsPicture(LargeW, LargeH);
            TurnAndFill(P, Host, Big);
        }
        Large = HeapBytes();
        LargeRss = ResidentBytes();
        TurnAndFill(P, Host, Small);
        Back = HeapBytes();
        BackRss = ResidentBytes();
        benchmark::DoNotOptimize(P.HistoryCount());
    }
    const double Allowed = Baseline + 3.0 * (3.0 * LargeW * LargeH);
    State.counters["baseline_heap_bytes"] = Baseline;
    State.counters["large_heap_bytes"] = Large;
    State.counters["large_target_bytes"] = Allowed;
    State.counters["back_heap_bytes"] = Back;
    State.counters["back_ratio"] = Back / Baseline;
    State.counters["back_target"] = 1.2;
    State.counters["baseline_rss_bytes"] = BaselineRss;
    State.counters["large_rss_bytes"] = LargeRss;
    State.counters["back_rss_bytes"] = BackRss;
    char Label[240];
    std::snprintf(Label, sizeof Label,
                  "4096 x 3072 after 20 fills: %.1f MB of heap (target <= baseline %.1f MB + "
                  "3 x 3wh = %.1f MB): %s; back on 1600 x 1200: %.3fx the baseline (target <= "
                  "1.2x): %s",
                  Large / 1e6, Baseline / 1e6, Allowed / 1e6, Large <= Allowed ? "met" : "MISSED",
                  Back / Baseline, Back <= 1.2 * Baseline ? "met" : "MISSED");
    State.SetLabel(Label);
}
BENCHMARK(BM_LargePictureMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
