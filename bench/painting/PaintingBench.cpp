// Engine benchmarks of what the child triggers: fills and strokes through the canvas with a
// full undo history, undo steps and the zoom-1 render. Each figure is timed next to a
// reference measured in the same run (a memcpy of the same bytes, OpenCV doing the same
// drawing or conversion, or the same work on a smaller picture) and reported as a ratio
// with its target, so the result does not depend on the machine.
#include "BenchMainU.h"
#include "BenchTimingU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>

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

// The canvas as after a while of colouring: ten undo steps kept, each of one small fill.
void FillTheHistory(TPainter& P) {
    P.MaxHistory = 10;
    for (int I = 0; I < P.MaxHistory; ++I) {
        P.SetPaintColor(I % 2 ? RGB(250, 200, 20) : RGB(20, 200, 250));
        P.FillAt({20 + 40 * I, 20});
    }
}

void BM_FillNearlyEmptyPage(benchmark::State& State) {
    TPainter P;
    P.LoadBitmap(NearlyEmptyPage(), true);
    FillTheHistory(P);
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
    P.LoadBitmap(GridPage(), true);
    FillTheHistory(P);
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

// The brush, size 12, with a full history of strokes.
void PrepareBrush(TPainter& P) {
    P.SetPaintMode(pmBrush);
    P.SetBrushSize(12);
    P.SetPaintColor(RGB(30, 160, 40));
    for (int I = 0; I < P.MaxHistory; ++I)
        StrokeSeconds(P);
}

void BM_StrokeSmallAndLargePicture(benchmark::State& State) {
    TPainter Small, Large;
    Small.LoadBitmap(WhitePicture(1024, 768), true);
    Large.LoadBitmap(NearlyEmptyPage(), true);
    for (TPainter* P : {&Small, &Large})
        PrepareBrush(*P);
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

// The same path drawn by OpenCV into a picture of the same size and layout.
void BM_StrokeAgainstPolylines(benchmark::State& State) {
    TPainter P;
    P.LoadBitmap(WhitePicture(1024, 768), true);
    PrepareBrush(P);
    std::vector<cv::Point> Path;
    Path.push_back({100, 300});
    for (int I = 1; I <= 200; ++I)
        Path.push_back({100 + 4 * I, 300 + int(std::lround(60 * std::sin(I / 6.0)))});
    cv::Mat Picture(768, 1024, CV_8UC3, cv::Scalar(255, 255, 255));
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(SecondsOf(
            [&] { cv::polylines(Picture, Path, false, cv::Scalar(40, 160, 30), 12, cv::LINE_8); }));
        benchmark::DoNotOptimize(Picture.data);
        C.Op.push_back(StrokeSeconds(P));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.2, "of cv::polylines of the same path, width 12");
}
BENCHMARK(BM_StrokeAgainstPolylines)->UseManualTime()->Unit(benchmark::kMicrosecond);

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

// The zoom-1 view against OpenCV's conversion of the same rectangle to 32 bits.
void BM_RenderViewportZoom1(benchmark::State& State) {
    // Left to itself OpenCV shares the conversion among its threads, and only this thread's
    // time is counted: the reference would be a quarter of its real cost.
    const int OpenCvThreads = cv::getNumThreads();
    cv::setNumThreads(1);
    TPainter P;
    P.SetAutoSize(true);
    P.LoadBitmap(NearlyEmptyPage(), true);
    const TRect Area{1000, 800, 1000 + 1024, 800 + 768};
    std::vector<std::uint32_t> Pixels(std::size_t(Area.Width()) * Area.Height());
    const TPixelView32 View{Pixels.data(), Area.Width(), Area};
    const TBitmap& Layer = P.ColorLayer();
    const cv::Mat Whole(Layer.Height(), Layer.Width(), CV_8UC3,
                        const_cast<std::uint8_t*>(Layer.Data()), std::size_t(Layer.RowBytes()));
    const cv::Mat Source = Whole(cv::Rect(Area.Left, Area.Top, Area.Width(), Area.Height()));
    cv::Mat Converted(Area.Height(), Area.Width(), CV_8UC4);
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(SecondsOf([&] { cv::cvtColor(Source, Converted, cv::COLOR_BGR2BGRA); }));
        benchmark::DoNotOptimize(Converted.data);
        C.Op.push_back(SecondsOf([&] { P.Paint(View); }));
        benchmark::DoNotOptimize(Pixels.data());
        State.SetIterationTime(C.Op.back());
    }
    cv::setNumThreads(OpenCvThreads);
    C.Report(State, 1.2, "of cv::cvtColor of the same 1024 x 768 rectangle, on one thread");
}
BENCHMARK(BM_RenderViewportZoom1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An undo step begun right after an undo against one begun in the steady state, each with
// what it saves: a tap (whole copies) on a 2048 x 1536 picture with a full history.
void BM_PushAfterUndo(benchmark::State& State) {
    TPainter P;
    TGifImage Picture;
    Picture.Pixels = WhitePicture(2048, 1536);
    P.LoadImage(Picture, true);
    for (int I = 0; I < P.MaxHistory; ++I)
        P.RestorePicture();
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(SecondsOf([&] { P.RestorePicture(); }));
        P.Undo();
        C.Op.push_back(SecondsOf([&] { P.RestorePicture(); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.2, "of a tap's step in the steady state");
}
BENCHMARK(BM_PushAfterUndo)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same for a small fill's step, on the 4096 x 3072 grid.
void BM_FillAfterUndo(benchmark::State& State) {
    TPainter P;
    P.LoadBitmap(GridPage(), true);
    FillTheHistory(P);
    TComparison C;
    int Cell = 0;
    for (auto _ : State) {
        const TPoint Seed{20 + 40 * (Cell % 102), 60 + 40 * ((Cell / 102) % 70)};
        ++Cell;
        C.Ref.push_back(SecondsOf([&] { P.FillAt(Seed); }));
        P.Undo();
        C.Op.push_back(SecondsOf([&] { P.FillAt(Seed); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.2, "of the same fill in the steady state");
}
BENCHMARK(BM_FillAfterUndo)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The memory ten undo steps hold on a 2048 x 1536 picture, measured as the heap they
// occupy: after ten small fills against 5% of 10 x (3wh + wh/8), and after ten taps (whole
// copies) against all of it.
void BM_HistoryMemory(benchmark::State& State) {
    constexpr int W = 2048, H = 1536;
    const double Bound = 10.0 * (3.0 * W * H + W * H / 8.0);
    double FillHeap = 0, FillHeld = 0, TapHeap = 0, TapHeld = 0;
    auto Heap = [] {
        const struct mallinfo2 Info = mallinfo2();
        return double(Info.uordblks + Info.hblkhd);
    };
    for (auto _ : State) {
        TPainter P;
        TGifImage Picture;
        Picture.Pixels = WhitePicture(W, H);
        for (int X = 40; X < W; X += 40) // cells of 39 pixels in the top band
            DrawLine(Picture.Pixels, {X, 0}, {X, 39}, 1, clBlack, mmOver);
        DrawLine(Picture.Pixels, {0, 40}, {W - 1, 40}, 1, clBlack, mmOver);
        P.LoadImage(Picture, true);
        P.SetPaintColor(RGB(250, 20, 20));
        P.FillAt({20, 20}); // the fill's own working memory, sized for this picture
        P.ClearHistory();
        const double Before = Heap();
        for (int I = 0; I < 12; ++I) // twelve fills: the oldest two are dropped
            P.FillAt({20 + 40 * I, 20});
        FillHeap = Heap() - Before;
        FillHeld = double(P.HistoryBytes());
        for (int I = 0; I < 12; ++I) {
            P.RestorePicture();
            TapHeap = std::max(TapHeap, Heap() - Before);
            TapHeld = std::max(TapHeld, double(P.HistoryBytes()));
        }
        benchmark::DoNotOptimize(P.HistoryCount());
    }
    State.counters["fills_heap_bytes"] = FillHeap;
    State.counters["fills_history_bytes"] = FillHeld;
    State.counters["fills_ratio"] = FillHeap / Bound;
    State.counters["fills_target"] = 0.05;
    State.counters["taps_heap_bytes"] = TapHeap;
    State.counters["taps_history_bytes"] = TapHeld;
    State.counters["taps_ratio"] = TapHeld / Bound;
    State.counters["taps_target"] = 1.0;
    char Label[200];
    std::snprintf(Label, sizeof Label,
                  "10 fills %.4fx of 10 x (3wh + wh/8) (target <= 0.05): %s; 10 taps hold "
                  "%.4fx, with the heap's bookkeeping %.4fx (target <= 1): %s",
                  FillHeap / Bound, FillHeap / Bound <= 0.05 ? "met" : "MISSED", TapHeld / Bound,
                  TapHeap / Bound, TapHeld / Bound <= 1.0 ? "met" : "MISSED");
    State.SetLabel(Label);
}
BENCHMARK(BM_HistoryMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// ---- Stickers --------------------------------------------------------------------------

// Art like the theme's: a round sticker with a soft edge, larger than any size it is laid at.
TStickerArt RoundSticker(int Side) {
    TStickerArt Art(Side, Side);
    const double R = Side / 2.0;
    for (int Y = 0; Y < Side; ++Y)
        for (int X = 0; X < Side; ++X) {
            const double D = std::hypot(X + 0.5 - R, Y + 0.5 - R);
            const int Alpha = std::clamp(int((R - D) * 255), 0, 255);
            Art.SetPixel(X, Y, RGB(40 + X % 200, 120, 240 - Y % 200), Alpha);
        }
    return Art;
}

// Laying a sticker against one click of the brush of the same width (the same square of
// undo), both on a page with a full history: the sticker's per-pixel blend and line check
// must stay near the brush's span fill.
void BM_StickerAgainstBrushClick(benchmark::State& State) {
    constexpr int Size = 136;
    TPainter P;
    P.LoadBitmap(GridPage(), true);
    FillTheHistory(P);
    P.SetSticker(RoundSticker(320));
    P.SetStickerSize(Size);
    P.SetBrushSize(Size);
    P.SetPaintColor(RGB(20, 160, 90));
    P.StampAt({600, 600}); // the art is fitted to the size at the first stamp
    TComparison C;
    int Round = 0;
    for (auto _ : State) {
        const TPoint At{300 + (Round % 10) * 300, 400 + (Round / 10 % 8) * 300};
        ++Round;
        P.SetPaintMode(pmBrush);
        C.Ref.push_back(SecondsOf([&] {
            P.BeginStroke(At);
            P.EndStroke();
        }));
        P.SetPaintMode(pmSticker);
        C.Op.push_back(SecondsOf([&] { P.StampAt(At); }));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.5, "of a brush click of the same width");
}
BENCHMARK(BM_StickerAgainstBrushClick)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int Argc, char** Argv) {
    return RunBenchmarks(Argc, Argv);
}
