// Costs of writing and reading kept colourings as GIF: next to a memcpy of the same picture,
// and against plain giflib reading or writing the same image, measured in the same run.
#include "BenchMainU.h"
#include "BenchTimingU.h"
#include "GiflibReferenceU.h"
#include "files/ImageFilesU.h"

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>
#include <random>

namespace {

// Builds synthetic coloured-in pages and times turning them into GIF bytes and back, all in
// memory, so no disk time enters the figures. Three benchmarks stand alone: a raw copy, an encode
// and a decode. Two more collect paired timings of the program's codec and giflib, pass by pass,
// and hand both lists to one report. Setup such as drawing the page or making the first GIF stays
// outside the timing loops.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A coloured-in page: a grid of areas, each filled with its own colour.
TBitmap Colouring(int Colours, int Width = kWidth, int Height = kHeight) {
    TBitmap B(Width, Height);
    // The fixed seed gives the same page in every run, so timings and file sizes stay comparable.
    std::mt19937 Random(11);
    std::vector<TColor> Palette;
    // Setting the lowest bit keeps every palette entry from being zero; two entries may still come
    // out equal.
    for (int I = 0; I < Colours; ++I)
        Palette.push_back(TColor(Random() & 0xFFFFFF) | 1);
    const int Cell = 24;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X) {
            const bool Line = X % Cell == 0 || Y % Cell == 0;
            // The + 1 counts the partial cell at the right edge: 1024 / 24 is 42, so a row has 43
            // areas. Pixel (30, 50) lies in area 2 * 43 + 1 = 87, which with 16 colours takes
            // entry 7.
            const int Area = (Y / Cell) * (Width / Cell + 1) + X / Cell;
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
// 1000 colours are more than the 256 entries one GIF colour table can hold; 16 fit easily.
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

// ---- Against plain giflib ------------------------------------------------------------------

void ReportRatio(benchmark::State& State, const std::vector<double>& Op,
                 const std::vector<double>& Ref, double Target, const char* Reference) {
    // Op comes first and Ref second; both have the same type, so swapping them would still
    // compile.
    TComparison{Op, Ref}.Report(State, Target, Reference);
}

using giflib_reference::GiflibDecode;
using giflib_reference::ReadMemory;
using giflib_reference::TMemoryReader;

// giflib's write callback: UserData is the vector given to EGifOpen, and returning less than Count
// would signal a failed write.
int WriteMemory(GifFileType* Gif, const GifByteType* Data, int Count) {
    auto* Out = static_cast<std::vector<std::uint8_t>*>(Gif->UserData);
    Out->insert(Out->end(), Data, Data + Count);
    return Count;
}

// giflib writing an already indexed image with the same colour tables, block for block: the
// file our encoder wrote, read back by giflib.
struct TIndexedGif {
    GifFileType* Gif = nullptr;
    explicit TIndexedGif(const std::vector<std::uint8_t>& Bytes) {
        // Reader ends with this constructor although Gif keeps its address, so DGifSlurp must load
        // every image here; Encode then uses only the saved images.
        TMemoryReader Reader{&Bytes};
        int Error = 0;
        Gif = DGifOpen(&Reader, ReadMemory, &Error);
        if (!Gif || DGifSlurp(Gif) != GIF_OK)
            std::abort();
    }
    ~TIndexedGif() {
        int Error = 0;
        DGifCloseFile(Gif, &Error);
    }
    // Gif is closed by the destructor, so a copy would close the same handle twice.
    TIndexedGif(const TIndexedGif&) = delete;
    TIndexedGif& operator=(const TIndexedGif&) = delete;

    std::vector<std::uint8_t> Encode() const {
        std::vector<std::uint8_t> Out;
        int Error = 0;
        GifFileType* W = EGifOpen(&Out, WriteMemory, &Error);
        EGifPutScreenDesc(W, Gif->SWidth, Gif->SHeight, 8, 0, Gif->SColorMap);
        for (int I = 0; I < Gif->ImageCount; ++I) {
            const SavedImage& Image = Gif->SavedImages[I];
            const GifImageDesc& D = Image.ImageDesc;
            // Not interlaced, so the rows below go out from top to bottom.
            EGifPutImageDesc(W, D.Left, D.Top, D.Width, D.Height, false, D.ColorMap);
            for (int Y = 0; Y < D.Height; ++Y)
                EGifPutLine(W, Image.RasterBits + std::size_t(Y) * D.Width, D.Width);
        }
        // Closing writes the GIF trailer into Out, so it must come before the return.
        EGifCloseFile(W, &Error);
        return Out;
    }
};

constexpr int kLargeWidth = 2048;
constexpr int kLargeHeight = 1536;

void BM_DecodeGifAgainstGiflib(benchmark::State& State) {
    TMemorySink Sink;
    EncodeGif(Colouring(int(State.range(0)), kLargeWidth, kLargeHeight), Sink);
    std::vector<double> Op, Ref;
    for (auto _ : State) {
        // Both sides are timed in every pass, so a change in machine load affects both lists.
        Ref.push_back(SecondsOf([&] { GiflibDecode(Sink.Bytes); }));
        Op.push_back(SecondsOf([&] {
            TMemorySource Source(Sink.Bytes);
            benchmark::DoNotOptimize(DecodeGif(Source).Pixels.Data());
        }));
    }
    ReportRatio(State, Op, Ref, 1.1, "of giflib reading the same file");
}
BENCHMARK(BM_DecodeGifAgainstGiflib)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_EncodeGifAgainstGiflib(benchmark::State& State) {
    const TBitmap Image = Colouring(int(State.range(0)), kLargeWidth, kLargeHeight);
    TMemorySink First;
    EncodeGif(Image, First);
    // Made once, untimed: giflib gets ready colour indexes, while EncodeGif starts from the bitmap
    // each time.
    const TIndexedGif Indexed(First.Bytes);
    std::vector<double> Op, Ref;
    for (auto _ : State) {
        Ref.push_back(SecondsOf([&] { benchmark::DoNotOptimize(Indexed.Encode().data()); }));
        Op.push_back(SecondsOf([&] {
            TMemorySink Sink;
            EncodeGif(Image, Sink);
            benchmark::DoNotOptimize(Sink.Bytes.data());
        }));
    }
    ReportRatio(State, Op, Ref, 1.1, "of giflib writing the same indexed image");
}
BENCHMARK(BM_EncodeGifAgainstGiflib)->Arg(20)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int Argc, char** Argv) {
    return RunBenchmarks(Argc, Argv);
}
