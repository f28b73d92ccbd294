// Walks the chunks of a RIFF wave file up to its sample data, reading only forwards.
#include "files/WaveFileU.h"

#include "files/FileIoU.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Decides whether a sound file can serve as an effect without decoding any samples.
// CheckEffectFile resolves the name, opens the file and applies the size limit, then hands the
// source to IsPlayableWave, which checks the RIFF header and goes from chunk to chunk until the
// sample data begins. The byte source is only ever read onwards, so each helper must consume
// exactly its own bytes to leave the next chunk header in place.
std::uint32_t LittleEndian32(const std::uint8_t* B) {
    return std::uint32_t(B[0]) | std::uint32_t(B[1]) << 8 | std::uint32_t(B[2]) << 16 |
           std::uint32_t(B[3]) << 24;
}

std::uint16_t LittleEndian16(const std::uint8_t* B) {
    return std::uint16_t(B[0] | B[1] << 8);
}

// Reads Count bytes or reports the end.
bool ReadExact(TByteSource& Source, std::uint8_t* Buffer, std::size_t Count) {
    // Read may deliver less than asked, so the rest is requested until Count is reached; only a
    // read of 0 bytes means the end. A Count of 0 succeeds without touching the source.
    std::size_t Done = 0;
    while (Done < Count) {
        const std::size_t N = Source.Read(Buffer + Done, Count - Done);
        if (N == 0)
            return false;
        Done += N;
    }
    return true;
}

// Passes over Count bytes; false when the source ends first.
bool Skip(TByteSource& Source, std::uint64_t Count) {
    std::array<std::uint8_t, 4096> Scratch;
    while (Count > 0) {
        const std::size_t Step = std::size_t(std::min<std::uint64_t>(Count, Scratch.size()));
        if (!ReadExact(Source, Scratch.data(), Step))
            return false;
        Count -= Step;
    }
    return true;
}

// The "fmt " chunk holds sample data the sound effects decode: integer PCM or 32-bit float,
// plain or in the extensible layout.
bool PlayableFormat(const std::vector<std::uint8_t>& Fmt) {
    constexpr std::uint16_t Pcm = 1, Float = 3, Extensible = 0xFFFE;
    // The last field used, the bits at offset 14, ends at byte 16, so this test must precede the
    // reads below.
    if (Fmt.size() < 16)
        return false;
    const std::uint16_t Format = LittleEndian16(Fmt.data());
    const std::uint16_t Channels = LittleEndian16(Fmt.data() + 2);
    const std::uint32_t Rate = LittleEndian32(Fmt.data() + 4);
    const std::uint16_t Bits = LittleEndian16(Fmt.data() + 14);
    if (Format != Pcm && Format != Float && Format != Extensible)
        return false;
    return Channels > 0 && Rate > 0 && (Bits == 8 || Bits == 16 || Bits == 24 || Bits == 32);
}

} // namespace

bool IsPlayableWave(TByteSource& Source) {
    std::array<std::uint8_t, 12> Header;
    if (!ReadExact(Source, Header.data(), Header.size()) ||
        std::memcmp(Header.data(), "RIFF", 4) != 0 ||
        std::memcmp(Header.data() + 8, "WAVE", 4) != 0)
        return false;
    // Stays false until a "fmt " chunk passes, so sample data that comes first is refused.
    bool FormatOk = false;
    for (;;) {
        std::array<std::uint8_t, 8> Chunk;
        if (!ReadExact(Source, Chunk.data(), Chunk.size()))
            return false;
        const std::uint32_t Size = LittleEndian32(Chunk.data() + 4);
        if (std::memcmp(Chunk.data(), "data", 4) == 0)
            return FormatOk && Size > 0;
        // The sum is 64 bits wide so that a Size of 0xFFFFFFFF becomes 4294967296 and does not
        // wrap to 0.
        std::uint64_t Left = std::uint64_t(Size) + (Size & 1); // chunks are padded to even
        if (std::memcmp(Chunk.data(), "fmt ", 4) == 0) {
            // At most 40 bytes are kept, whatever the chunk claims: a Size of 50 reads 40 here and
            // leaves 10 for Skip, while 17 reads 17 and leaves the padding byte.
            std::vector<std::uint8_t> Fmt(std::min<std::size_t>(Size, 40));
            if (!ReadExact(Source, Fmt.data(), Fmt.size()))
                return false;
            FormatOk = PlayableFormat(Fmt);
            if (!FormatOk)
                return false;
            Left -= Fmt.size();
        }
        if (!Skip(Source, Left))
            return false;
    }
}

TWaveFault CheckEffectFile(const std::string& FileName) {
    const std::string Path = ResolvePath(FileName);
    if (!FileExists(Path))
        return TWaveFault::Missing;
    try {
        TFileSource Source(Path);
        const std::optional<std::uint64_t> Size = Source.Remaining();
        // A source that cannot tell its size goes on to the chunk walk; a file of exactly the
        // limit is accepted.
        if (Size && *Size > kMaxEffectFileBytes)
            return TWaveFault::TooLarge;
        return IsPlayableWave(Source) ? TWaveFault::None : TWaveFault::Damaged;
    } catch (const std::exception&) {
        return TWaveFault::Missing; // cannot be opened
    }
}

const char* WaveFaultMessageKey(TWaveFault Fault) {
    switch (Fault) {
    case TWaveFault::Damaged:
        return "msgSoundDamaged";
    case TWaveFault::TooLarge:
        return "msgSoundTooLarge";
    case TWaveFault::None:
    case TWaveFault::Missing:
        break;
    }
    return nullptr;
}

bool IsPlayableWaveFile(const std::string& FileName) {
    return CheckEffectFile(FileName) == TWaveFault::None;
}
