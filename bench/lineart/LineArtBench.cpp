// The cost of cleaning a 12-megapixel phone photo of a drawing, next to the plain global cut
// over the same photo measured in the same run.
#include "BenchMainU.h"
#include "lineart/LineArtU.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// Rings and crossing strokes 7 pixels wide on tinted paper, the light falling to 35% across
// the sheet, with grain.
TGifImage Photo() {
    TBitmap B(kWidth, kHeight);
    std::mt19937 Random(12);
    std::normal_distribution<double> Grain(0.0, 8.0);
    for (int Y = 0; Y < kHeight; ++Y)
        for (int X = 0; X < kWidth; ++X) {
            const double DX = X % 400 - 200, DY = Y % 400 - 200;
            const bool Ring = std::abs(std::hypot(DX, DY) - 150) < 3.5;
            const bool Stroke = std::abs((X - Y) % 900) < 5;
            const double Light = 1.0 - 0.65 * (double(X) / kWidth + double(Y) / kHeight) / 2;
            const double Level = (Ring || Stroke ? 34 : 230) * Light + Grain(Random);
            const int V = std::clamp(int(std::lround(Level)), 0, 255);
            B.SetPixel(X, Y, RGB(std::min(V + 8, 255), V, std::max(V - 20, 0)));
        }
    return TGifImage{B, TMonoBitmap(), false};
}

const TGifImage& SharedPhoto() {
    static const TGifImage Image = Photo();
    return Image;
}

void BM_GlobalCut(benchmark::State& State) {
    const TGifImage& Image = SharedPhoto();
    for (auto _ : State)
        benchmark::DoNotOptimize(MakeLineArt(Image, 128).Data());
}
BENCHMARK(BM_GlobalCut)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CleanLineArt12MP(benchmark::State& State) {
    const TGifImage& Image = SharedPhoto();
    for (auto _ : State)
        benchmark::DoNotOptimize(CleanLineArt(Image, TLineArtCleaning{}).Data());
}
BENCHMARK(BM_CleanLineArt12MP)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int Argc, char** Argv) {
    return RunBenchmarks(Argc, Argv);
}
