// The LZW decoding of one GIF image block. Every code stands for a run of bytes already put
// out (an earlier code's run and the byte after it), so the code table holds where each run
// starts and how long it is, and decoding a code is one copy from earlier output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class TGifLzwDecoder {
public:
    // The most pixels one byte of image data can stand for. A code of W bits (W <= 12) is
    // below 2^W, and a code's run is at most one longer than the longest run of a lower code,
    // so it is at most 2^W long: at most 2^W / W pixels per bit, the most at W = 12, which
    // is 4096 / 12 per bit or 8192 / 3 per byte. Readers refuse a block larger than the
    // bytes left could hold before they take memory for it.
    static constexpr std::uint64_t MaxPixelsPerByte = (8 * 4096 + 11) / 12; // 2731
    static std::uint64_t MaxPixelsIn(std::uint64_t Bytes) { return Bytes * MaxPixelsPerByte; }

    enum class TStop {
        None,    // more codes are welcome
        EndCode, // the end code came
        BadCode, // a code beyond the table: the data is damaged
    };

    // MinCodeSize: the byte that opens the block's data; PixelCount: the block's pixels.
    TGifLzwDecoder(int MinCodeSize, std::size_t PixelCount);

    // Appends the bytes of one data sub-block.
    void AddCodes(const std::uint8_t* Bytes, std::size_t Count);
    // Bytes added and not yet decoded.
    std::size_t UnreadBytes() const { return FCodeBytes - std::size_t(FBitAt >> 3); }

    // Decodes until at least Count indexes are out (at most PixelCount), the codes added so far
    // run out or the decoding stops; returns how many indexes are out.
    std::size_t DecodeUntil(std::size_t Count);
    TStop Stop() const { return FStop; }

    // The block's indexes in file row order; the first DecodeUntil() of them are set.
    const std::uint8_t* Indexes() const { return FOut.get(); }

private:
    struct TRun {
        std::uint32_t Start;
        std::uint32_t Length;
    };
    static constexpr int MaxCodes = 4096;

    unsigned FMinCodeSize;
    unsigned FClearCode;
    std::size_t FCapacity;
    std::unique_ptr<std::uint8_t[]> FOut; // FCapacity bytes and room for whole-chunk copies
    std::vector<std::uint8_t> FCodes;     // FCodeBytes bytes, then 8 zero bytes
    std::size_t FCodeBytes = 0;
    std::uint64_t FBitAt = 0;
    std::vector<TRun> FTable;
    unsigned FNext = 0;      // the next code the table gives out
    unsigned FCodeWidth = 0; // bits per code
    TRun FPrevious{0, 0};    // the last code's run; no length right after a clear
    std::size_t FAt = 0;     // indexes out
    TStop FStop = TStop::None;
};
