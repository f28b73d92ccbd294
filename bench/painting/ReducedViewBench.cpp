// The canvas below natural size: showing a 1600 x 1200 picture reduced into the largest page
// of the default theme, and the repaint that follows a stroke there.
#include "BenchTimingU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"

#include <benchmark/benchmark.h>

#include <cmath>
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
    std::vector<std::uint32_t> Pixels;
    std::vector<TRect> Asked;
    TPageHost() : Pixels(std::size_t(PageWidth) * PageHeight) {}
    void Connect(TPainter& P) {
        P.OnRequestRepaint = [this](const TRect& R) { Asked.push_back(R); };
    }
    void PaintAsked(TPainter& P) {
        for (const TRect& R : Asked) {
            const TRect Area =
                IntersectRect(IntersectRect(R, P.ClientRect()), TRect{0, 0, PageWidth, PageHeight});
            if (Area.IsEmpty())
                continue;
            P.Paint(TPixelView32{Pixels.data() + std::size_t(Area.Top) * PageWidth + Area.Left,
                                 PageWidth, Area});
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
