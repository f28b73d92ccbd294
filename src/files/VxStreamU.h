// The scrambled file stream of picture files: an autokey byte scrambler, the typed readers the
// picture header needs, and the mirroring writer that makes picture files.
#pragma once

#include "files/ByteSourceU.h"

#include <cstdint>
#include <stdexcept>
#include <string>

// The scrambler's constants, the same for every picture file ever written: changing one
// makes every existing picture unreadable.
constexpr std::uint8_t kScrambleSeed = 0xA7;
constexpr unsigned kScrambleMultiplier = 37;
constexpr unsigned kScrambleModulus = 251;
constexpr std::uint8_t kScrambleAddend = 0x5C;

// Both directions advance the key from the stored byte, so a file written by a fresh
// scrambler reads back through a fresh descrambler however the bytes are split into calls.
class TVxScrambler {
public:
    std::uint8_t KeyByte() const { return FKeyByte; }
    // Stored XOR key; the key then steps from Stored.
    std::uint8_t DecodeByte(std::uint8_t Stored);
    // Plain XOR key is stored; the key then steps from that stored byte.
    std::uint8_t EncodeByte(std::uint8_t Plain);
    void DecodeBuffer(std::uint8_t* Bytes, std::size_t Count);

private:
    void Step(std::uint8_t Stored) {
        FKeyByte =
            std::uint8_t((Stored * kScrambleMultiplier) % kScrambleModulus + kScrambleAddend);
    }
    std::uint8_t FKeyByte = kScrambleSeed;
};

// The typed readers of the picture header, over whatever Read delivers. Short reads are not
// detected here: missing bytes read as zero and a cut-off text is returned as far as it goes.
class TVxReader : public TByteSource {
public:
    std::uint8_t ReadByte();
    std::int16_t ReadSmallInt(); // little-endian
    std::string ReadShortStr();  // 1-byte length, then the text
    std::string ReadLongStr();   // 2-byte little-endian length, then the text

private:
    std::size_t ReadFully(void* Buffer, std::size_t Count);
    std::string ReadText(std::size_t Length);
};

enum TFileMode { fmOpenRead, fmOpenWrite, fmOpenReadWrite, fmCreate };
enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// The file cannot be opened.
class EFOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file stream that passes every byte through the scrambler when Scrambled is set. The key
// belongs to the stream: seeking does not change it, so a scrambled file is read or written
// in one pass from its first byte.
class TVxFileStream : public TVxReader {
public:
    // The name is looked up without regard to case; throws EFOpenError.
    TVxFileStream(const std::string& FileName, TFileMode Mode, bool Scrambled);
    ~TVxFileStream() override;
    TVxFileStream(const TVxFileStream&) = delete;
    TVxFileStream& operator=(const TVxFileStream&) = delete;

    bool Scrambled() const { return FScrambled; }
    std::uint8_t KeyByte() const { return FScrambler.KeyByte(); }
    std::uint8_t DecodeByte(std::uint8_t Stored) { return FScrambler.DecodeByte(Stored); }
    std::uint8_t EncodeByte(std::uint8_t Plain) { return FScrambler.EncodeByte(Plain); }

    // Up to Count bytes, descrambled when Scrambled; 0 at the end of the file.
    std::size_t Read(void* Buffer, std::size_t Count) override;
    // The bytes from here to the end of the file (scrambling keeps the count).
    std::optional<std::uint64_t> Remaining() const override;
    // Returns the number of bytes written; throws std::runtime_error on a write error.
    std::size_t Write(const void* Buffer, std::size_t Count);

    std::int64_t Position() const;
    std::int64_t Size() const;
    std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin);

private:
    std::size_t WriteRaw(const std::uint8_t* Bytes, std::size_t Count);

    std::string FFileName;
    int FHandle = -1;
    bool FScrambled;
    TVxScrambler FScrambler;
};

// Descrambles any byte source: pictures read from memory (tests, fuzzing).
class TVxDescrambler : public TVxReader {
public:
    explicit TVxDescrambler(TByteSource& Source) : FSource(Source) {}
    std::size_t Read(void* Buffer, std::size_t Count) override;
    std::optional<std::uint64_t> Remaining() const override { return FSource.Remaining(); }
    std::uint8_t KeyByte() const { return FScrambler.KeyByte(); }

private:
    TByteSource& FSource;
    TVxScrambler FScrambler;
};

// Scrambles into any byte sink, with the typed writers that mirror the readers. A text that
// does not fit its length field throws std::length_error and writes nothing.
class TVxScrambleSink : public TByteSink {
public:
    explicit TVxScrambleSink(TByteSink& Sink) : FSink(Sink) {}
    void Write(const void* Buffer, std::size_t Count) override;
    std::uint8_t KeyByte() const { return FScrambler.KeyByte(); }

    void WriteByte(std::uint8_t Value) { Write(&Value, 1); }
    void WriteSmallInt(std::int16_t Value);
    void WriteShortStr(const std::string& Text);
    void WriteLongStr(const std::string& Text);

private:
    TByteSink& FSink;
    TVxScrambler FScrambler;
};
