// Engine benchmarks. Each figure is timed next to a reference measured in the same run
// (a memcpy of the same bytes, or the same work on a smaller picture) and reported as a
// ratio, so the result does not depend on the machine.
#include "BenchTimingU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <ctime>
#include <malloc.h>
#include <vector>

namespace {

TBitmap WhitePicture(int W, int H) {
    TBitmap Picture(W, H);
    Picture.Fill(clWhite);
    return Picture;
}

// A nearly empty page: a few lines and rings that enclose little.
TBitmap NearlyEmptyPage() {
    TBitmap Page = WhitePicture(4096, 3072);
    DrawLine(Page, {300, 200}, {1800, 900}, 1, clBlack, mmOver);
    DrawLine(Page, {2500, 2900}, {3900, 2100}, 1, clBlack, mmOver);
    DrawLine(Page, {100, 3000}, {1200, 2600}, 1, clBlack, mmOver);
    for (const TPoint C : {TPoint{1000, 1500}, TPoint{3000, 800}, TPoint{2200, 2000}}) {
        DrawEllipse(Page, TRect{C.x - 200, C.y - 200, C.x + 201, C.y + 201}, clBlack, mmOver);
        DrawEllipse(Page, TRect{C.x - 197, C.y - 197, C.x + 198, C.y + 198}, RGB(255, 255, 200),
                    mmOver);
    }
    return Page;
}

// One-pixel black lines every 40 pixels: cells of 39 x 39.
TBitmap GridPage() {
    TBitmap Page = WhitePicture(4096, 3072);
    for (int X = 0; X < Page.Width(); X += 40)
        DrawLine(Page, {X, 0}, {X, Page.Height() - 1}, 1, clBlack, mmOver);
    for (int Y = 0; Y < Page.Height(); Y += 40)
        DrawLine(Page, {0, Y}, {Page.Width() - 1, Y}, 1, clBlack, mmOver);
    return Page;
}

void BM_FillNearlyEmptyPage(benchmark::State& State) {
    TPainter P;
    P.MaxHistory = 0; // the undo snapshot is a benchmark of its own
    P.LoadBitmap(NearlyEmptyPage(), true);
    TMemcpyReference Memcpy(P.ColorLayer().Size());
    TComparison C;
    int Round = 0;
    for (auto _ : State) {
        C.Ref.push_back(Memcpy.Time());
        P.SetPaintColor(++Round % 2 ? RGB(250, 20, 20) : RGB(20, 20, 250));
        C.Op.push_back(SecondsOf([&] { P.FillAt({0, 0}); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 4.0, "of memcpy of the layer");
}
BENCHMARK(BM_FillNearlyEmptyPage)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FillOneGridCell(benchmark::State& State) {
    TPainter P;
    P.MaxHistory = 0;
    P.LoadBitmap(GridPage(), true);
    TMemcpyReference Memcpy(P.ColorLayer().Size());
    TComparison C;
    int Cell = 0;
    for (auto _ : State) {
        if (Cell % 256 == 0)
            C.Ref.push_back(Memcpy.Time());
        // A different cell each time, so the fill does not run in a warm cache.
        const TPoint Seed{20 + 40 * (Cell % 102), 20 + 40 * ((Cell / 102) % 76)};
        ++Cell;
        P.SetPaintColor(Cell % 2 ? RGB(250, 20, 20) : RGB(20, 20, 250));
        C.Op.push_back(SecondsOf([&] { P.FillAt(Seed); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 0.01, "of memcpy of the layer");
}
BENCHMARK(BM_FillOneGridCell)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A 200-segment stroke of the brush, size 12, along a wavy path.
double StrokeSeconds(TPainter& P) {
    return SecondsOf([&] {
        P.ToolDown({100, 300});
        for (int I = 1; I <= 200; ++I)
            P.StrokeTo({100 + 4 * I, 300 + int(std::lround(60 * std::sin(I / 6.0)))});
        P.EndStroke();
    });
}

void BM_StrokeSmallAndLargePicture(benchmark::State& State) {
    TPainter Small, Large;
    for (TPainter* P : {&Small, &Large}) {
        P->MaxHistory = 0;
        P->SetPaintMode(pmBrush);
        P->SetBrushSize(12);
        P->SetPaintColor(RGB(30, 160, 40));
    }
    Small.LoadBitmap(WhitePicture(1024, 768), true);
    Large.LoadBitmap(NearlyEmptyPage(), true);
    TMemcpyReference Memcpy(Small.ColorLayer().Size());
    TComparison C;
    std::vector<double> Copies;
    for (auto _ : State) {
        C.Ref.push_back(StrokeSeconds(Small));
        C.Op.push_back(StrokeSeconds(Large));
        Copies.push_back(Memcpy.Time());
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.3, "of the same stroke on 1024 x 768");
    State.counters["memcpy_1024x768_us"] = Median(Copies) * 1e6;
}
BENCHMARK(BM_StrokeSmallAndLargePicture)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_RenderViewportZoom8(benchmark::State& State) {
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(NearlyEmptyPage(), true);
    P.SetScale(8);
    const TRect Area{12000, 9000, 12000 + 1024, 9000 + 768};
    std::vector<std::uint32_t> Pixels(std::size_t(Area.Width()) * Area.Height());
    const TPixelView32 View{Pixels.data(), Area.Width(), Area};
    TMemcpyReference Memcpy(Pixels.size() * sizeof(std::uint32_t));
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(Memcpy.Time());
        C.Op.push_back(SecondsOf([&] { P.Paint(View); }));
        benchmark::DoNotOptimize(Pixels.data());
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 2.0, "of memcpy of the viewport's 32-bit pixels");
}
BENCHMARK(BM_RenderViewportZoom8)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_PushHistory(benchmark::State& State) {
    TPainter P;
    P.LoadBitmap(WhitePicture(2048, 1536), true);
    for (int I = 0; I < P.MaxHistory; ++I) // a full history, as after a while of painting
        P.PushHistory();
    TMemcpyReference Memcpy(P.ColorLayer().Size());
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(Memcpy.Time());
        C.Op.push_back(SecondsOf([&] { P.PushHistory(); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 2.0, "of one copy of the colour layer");
}
BENCHMARK(BM_PushHistory)->UseManualTime()->Unit(benchmark::kMillisecond);

// The memory ten undo steps hold on a 2048 x 1536 picture, measured as the heap they
// occupy, against 10 x (3wh + wh/8) + 1 MiB.
void BM_HistoryMemory(benchmark::State& State) {
    constexpr int W = 2048, H = 1536;
    const double Limit = 10.0 * (3.0 * W * H + W * H / 8.0) + 1024.0 * 1024.0;
    double Heap = 0, Held = 0;
    for (auto _ : State) {
        TPainter P;
        P.LoadBitmap(WhitePicture(W, H), true);
        P.SetPaintMode(pmBrush);
        const struct mallinfo2 Before = mallinfo2();
        for (int I = 0; I < 12; ++I) { // twelve strokes: the oldest two are dropped
            P.ToolDown({100 + 50 * I, 100});
            P.StrokeTo({200 + 50 * I, 900});
            P.EndStroke();
        }
        const struct mallinfo2 After = mallinfo2();
        Heap = double(After.uordblks + After.hblkhd) - double(Before.uordblks + Before.hblkhd);
        Held = double(P.HistoryBytes());
        benchmark::DoNotOptimize(P.HistoryCount());
    }
    State.counters["heap_bytes"] = Heap;
    State.counters["history_bytes"] = Held;
    State.counters["limit_bytes"] = Limit;
    State.counters["ratio"] = Heap / Limit;
    State.SetLabel(Heap <= Limit ? "within 10 x (3wh + wh/8) + 1 MiB: met"
                                 : "above 10 x (3wh + wh/8) + 1 MiB: MISSED");
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
