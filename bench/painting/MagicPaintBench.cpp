// The magic paints against plain paint: the same 200-segment brush stroke, size 12, on the
// same picture with a full history, once in each magic paint and once in the plain colour,
// in turns within one run. The ratio is what a magic paint adds to a stroke.
#include "BenchMainU.h"
#include "BenchTimingU.h"
#include "painting/PainterU.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

double StrokeSeconds(TPainter& P) {
    return SecondsOf([&] {
        P.ToolDown({100, 300});
        for (int I = 1; I <= 200; ++I)
            P.StrokeTo({100 + 4 * I, 300 + int(std::lround(60 * std::sin(I / 6.0)))});
        P.EndStroke();
    });
}

void PrepareBrush(TPainter& P, TMagicPaint Paint) {
    TBitmap Picture(1024, 768);
    Picture.Fill(clWhite);
    P.LoadBitmap(Picture, true);
    P.SetPaintMode(pmBrush);
    P.SetBrushSize(12);
    P.SetPaintColor(RGB(30, 160, 40));
    P.SetMagicPaint(Paint);
    for (int I = 0; I < P.MaxHistory; ++I)
        StrokeSeconds(P);
}

void BM_MagicStrokeAgainstPlain(benchmark::State& State, TMagicPaint Paint) {
    TPainter Plain, Magic;
    PrepareBrush(Plain, TMagicPaint::None);
    PrepareBrush(Magic, Paint);
    TComparison C;
    for (auto _ : State) {
        C.Ref.push_back(StrokeSeconds(Plain));
        C.Op.push_back(StrokeSeconds(Magic));
        State.SetIterationTime(C.Op.back());
    }
    C.Report(State, 1.5, "of the plain brush stroke");
}

[[maybe_unused]] const bool Registered = [] {
    for (const TMagicPaintTraits& Row : MagicPaintTable)
        benchmark::RegisterBenchmark(
            (std::string("BM_MagicStrokeAgainstPlain/") + Row.Name).c_str(),
            [Paint = Row.Paint](benchmark::State& State) {
                BM_MagicStrokeAgainstPlain(State, Paint);
            })
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
