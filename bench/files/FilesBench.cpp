// Costs of writing and reading kept colourings as GIF, each next to a memcpy of the same
// picture measured in the same run.
#include "files/ImageFilesU.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A coloured-in page: a grid of areas, each filled with its own colour.
TBitmap Colouring(int Colours) {
    TBitmap B(kWidth, kHeight);
    std::mt19937 Random(11);
    std::vector<TColor> Palette;
    for (int I = 0; I < Colours; ++I)
        Palette.push_back(TColor(Random() & 0xFFFFFF) | 1);
    const int Cell = 24;
    for (int Y = 0; Y < kHeight; ++Y)
        for (int X = 0; X < kWidth; ++X) {
            const bool Line = X % Cell == 0 || Y % Cell == 0;
            const int Area = (Y / Cell) * (kWidth / Cell + 1) + X / Cell;
            B.SetPixel(X, Y, Line ? clBlack : Palette[std::size_t(Area % Colours)]);
        }
    return B;
}

void BM_MemcpyPicture(benchmark::State& State) {
    const TBitmap Image = Colouring(2);
    std::vector<std::uint8_t> Copy(Image.Size());
    for (auto _ : State) {
        std::memcpy(Copy.data(), Image.Data(), Image.Size());
        benchmark::DoNotOptimize(Copy.data());
    }
}
BENCHMARK(BM_MemcpyPicture);

void BM_EncodeGif(benchmark::State& State) {
    const TBitmap Image = Colouring(int(State.range(0)));
    for (auto _ : State) {
        TMemorySink Sink;
        EncodeGif(Image, Sink);
        benchmark::DoNotOptimize(Sink.Bytes.data());
    }
}
BENCHMARK(BM_EncodeGif)->Arg(16)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_DecodeGif(benchmark::State& State) {
    TMemorySink Sink;
    EncodeGif(Colouring(int(State.range(0))), Sink);
    for (auto _ : State) {
        TMemorySource Source(Sink.Bytes);
        benchmark::DoNotOptimize(DecodeGif(Source).Pixels.Data());
    }
    State.counters["FileBytes"] = double(Sink.Bytes.size());
}
BENCHMARK(BM_DecodeGif)->Arg(16)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
