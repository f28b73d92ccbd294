// Plain giflib, the reference the GIF benchmarks measure the program's own reading against.
#pragma once

#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace giflib_reference {

struct TMemoryReader {
    const std::vector<std::uint8_t>* Bytes;
    std::size_t At = 0;
};

inline int ReadMemory(GifFileType* Gif, GifByteType* Out, int Count) {
    auto* Reader = static_cast<TMemoryReader*>(Gif->UserData);
    const std::size_t N = std::min(std::size_t(Count), Reader->Bytes->size() - Reader->At);
    std::memcpy(Out, Reader->Bytes->data() + Reader->At, N);
    Reader->At += N;
    return int(N);
}

// giflib reading every block of a file held in memory, as a program using it plainly would.
inline void GiflibDecode(const std::vector<std::uint8_t>& Bytes) {
    TMemoryReader Reader{&Bytes};
    int Error = 0;
    GifFileType* Gif = DGifOpen(&Reader, ReadMemory, &Error);
    if (!Gif || DGifSlurp(Gif) != GIF_OK)
        std::abort();
    benchmark::DoNotOptimize(Gif->SavedImages[0].RasterBits);
    DGifCloseFile(Gif, &Error);
}

} // namespace giflib_reference
