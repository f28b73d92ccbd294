#include "files/GifLzwU.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace {

// Copies take whole chunks of this many bytes, so the output has this much room past its end.
constexpr std::size_t kChunk = 16;
// Decoded bytes are dropped from the front of the code buffer once this many have gathered.
constexpr std::size_t kKeepDecoded = 64 * 1024;
constexpr std::size_t kCodePadding = 8;

// Eight bytes from P, least significant first.
inline std::uint64_t LoadLittle64(const std::uint8_t* P) {
    std::uint64_t Word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&Word, P, 8);
    } else {
        for (int I = 7; I >= 0; --I)
            Word = Word << 8 | P[I];
    }
    return Word;
}

// Copies a run of earlier output to To. The run ends at or before To, so a chunk never reads a
// byte of the run that an earlier chunk of this copy has written; bytes written past the run's
// end are output still to come and are written again later.
inline void CopyRun(std::uint8_t* To, const std::uint8_t* From, std::size_t Length) {
    std::uint8_t* const End = To + Length;
    do {
        std::memmove(To, From, kChunk); // one load and one store: To may lie within the chunk
        To += kChunk;
        From += kChunk;
    } while (To < End);
}

} // namespace

TGifLzwDecoder::TGifLzwDecoder(int MinCodeSize, std::size_t PixelCount)
    : FMinCodeSize(unsigned(std::clamp(MinCodeSize, 0, 11))), FClearCode(1u << FMinCodeSize),
      FCapacity(PixelCount), FCodes(kCodePadding, 0), FTable(MaxCodes) {
    if (PixelCount > std::numeric_limits<std::uint32_t>::max())
        throw std::length_error("GIF image block too large");
    FOut.reset(new std::uint8_t[PixelCount + kChunk]);
    FNext = FClearCode + 2;
    FCodeWidth = FMinCodeSize + 1;
}

void TGifLzwDecoder::AddCodes(const std::uint8_t* Bytes, std::size_t Count) {
    const std::size_t Decoded = std::size_t(FBitAt >> 3);
    if (Decoded >= kKeepDecoded) {
        FCodes.erase(FCodes.begin(), FCodes.begin() + std::ptrdiff_t(Decoded));
        FCodeBytes -= Decoded;
        FBitAt -= std::uint64_t(Decoded) * 8;
    }
    FCodes.resize(FCodeBytes);
    FCodes.insert(FCodes.end(), Bytes, Bytes + Count);
    FCodeBytes += Count;
    FCodes.resize(FCodeBytes + kCodePadding, 0);
}

std::size_t TGifLzwDecoder::DecodeUntil(std::size_t Count) {
    if (FStop != TStop::None)
        return FAt;
    const std::size_t Capacity = FCapacity;
    Count = std::min(Count, Capacity);
    std::uint8_t* const Out = FOut.get();
    const std::uint8_t* const Codes = FCodes.data();
    const std::uint64_t CodeBits = std::uint64_t(FCodeBytes) * 8;
    TRun* const Table = FTable.data();
    const unsigned Clear = FClearCode, FirstWidth = FMinCodeSize + 1;
    // The loop keeps its state in locals and hands it back at the end.
    std::size_t At = FAt;
    std::uint64_t BitAt = FBitAt;
    unsigned Next = FNext, Width = FCodeWidth;
    TRun Previous = FPrevious;
    while (At < Count) {
        if (BitAt + Width > CodeBits)
            break; // wait for more codes
        const unsigned Code =
            unsigned(LoadLittle64(Codes + (BitAt >> 3)) >> (BitAt & 7)) & ((1u << Width) - 1);
        BitAt += Width;
        // Past the block's last pixel nothing is written: the run is cut at the end.
        const std::size_t Room = Capacity - At;
        TRun Run{std::uint32_t(At), 1};
        if (Code < Clear) {
            Out[At] = std::uint8_t(Code);
            // Below the smallest code size GIF allows, the first code after a clear may
            // already widen the next one, as giflib counts.
            if (Previous.Length == 0 && Next + 1 > (1u << Width) && Width < 12)
                ++Width;
        } else if (Code == Clear) {
            Next = Clear + 2;
            Width = FirstWidth;
            Previous = TRun{0, 0};
            continue;
        } else if (Code == Clear + 1) {
            FStop = TStop::EndCode;
            break;
        } else if (Code < Next) {
            const TRun& Known = Table[Code];
            Run.Length = Known.Length;
            CopyRun(Out + At, Out + Known.Start, std::min<std::size_t>(Known.Length, Room));
        } else if (Code == Next && Previous.Length > 0) {
            // The code being defined: the last run and its own first byte.
            Run.Length = Previous.Length + 1;
            CopyRun(Out + At, Out + Previous.Start, std::min<std::size_t>(Previous.Length, Room));
            if (Previous.Length < Room)
                Out[At + Previous.Length] = Out[Previous.Start];
        } else {
            FStop = TStop::BadCode;
            break;
        }
        // The new code: the last run and the first byte of this one, which follows it.
        if (Previous.Length > 0 && Next < MaxCodes) {
            Table[Next] = TRun{Previous.Start, Previous.Length + 1};
            ++Next;
            if (Next >= (1u << Width) && Width < 12)
                ++Width;
        }
        Previous = Run;
        At += std::min<std::size_t>(Run.Length, Room);
    }
    FAt = At;
    FBitAt = BitAt;
    FNext = Next;
    FCodeWidth = Width;
    FPrevious = Previous;
    return At;
}
