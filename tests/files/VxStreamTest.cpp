// The picture files' scrambled stream: round trips however the bytes are split, the key's
// behaviour, the fixed constants, and the typed readers.
#include "FilesTestSupport.h"
#include "files/VxStreamU.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <set>

namespace {

// The fixed seed makes mt19937 yield the same sequence on each platform and run, so a failing
// round trip can be repeated. The cast keeps the low eight bits of each 32-bit number.
std::vector<std::uint8_t> RandomBytes(std::size_t Count, std::uint32_t Seed) {
    std::mt19937 Random(Seed);
    std::vector<std::uint8_t> Bytes(Count);
    for (auto& B : Bytes)
        B = std::uint8_t(Random());
    return Bytes;
}

// Cuts Count into the given pieces, the last piece taking the rest.
std::vector<std::size_t> Pieces(std::size_t Count, std::vector<std::size_t> Sizes) {
    // The typed zero makes the sum run in size_t; a plain 0 would add up in int.
    const std::size_t Used = std::accumulate(Sizes.begin(), Sizes.end(), std::size_t(0));
    // Sizes may not add up to more than Count, or this unsigned difference wraps to a huge piece.
    // For 5000 bytes {1, 1, 1, 997} leaves a last piece of 4000, and an empty list leaves one
    // piece of 5000.
    Sizes.push_back(Count - Used);
    return Sizes;
}

// One stream takes all the pieces, so its key runs on from piece to piece. The stream ends with
// this function, which lets the callers open the file by name straight afterwards.
void WriteInPieces(const std::string& FileName, const std::vector<std::uint8_t>& Data,
                   const std::vector<std::size_t>& Sizes) {
    TVxFileStream Stream(FileName, fmCreate, true);
    std::size_t At = 0;
    for (std::size_t Size : Pieces(Data.size(), Sizes)) {
        // A piece of 0 bytes must report 0 as well, and a short write fails here instead of
        // showing up later as wrong data.
        EXPECT_EQ(Stream.Write(Data.data() + At, Size), Size);
        At += Size;
    }
}

// Mirrors WriteInPieces with its own list of sizes. Count has to match what the file holds, or the
// last piece comes back short and the check in the loop fails.
std::vector<std::uint8_t> ReadInPieces(const std::string& FileName, std::size_t Count,
                                       const std::vector<std::size_t>& Sizes) {
    TVxFileStream Stream(FileName, fmOpenRead, true);
    std::vector<std::uint8_t> Data(Count);
    std::size_t At = 0;
    for (std::size_t Size : Pieces(Count, Sizes)) {
        EXPECT_EQ(Stream.Read(Data.data() + At, Size), Size);
        At += Size;
    }
    return Data;
}

} // namespace

// Both lists leave out the last piece, which Pieces adds, so an empty list means the whole buffer
// in one call.
struct TSplit {
    std::vector<std::size_t> Write;
    std::vector<std::size_t> Read;
};

class ScramblerSplits : public testing::TestWithParam<TSplit> {};

TEST_P(ScramblerSplits, ReadsBackWhatWasWrittenHoweverSplit) {
    TTempFolder Folder;
    const std::string Name = Folder.Path("p.twk");
    const std::vector<std::uint8_t> Data = RandomBytes(5000, 7);
    WriteInPieces(Name, Data, GetParam().Write);
    // Without this check a stream that stored the bytes unscrambled would pass the round trip too.
    EXPECT_NE(FileBytes(Name), Data);
    // The cuts for reading differ from those for writing in three of the four cases, so a key that
    // depended on call boundaries would not bring the data back.
    EXPECT_EQ(ReadInPieces(Name, Data.size(), GetParam().Read), Data);
}

// The cases cover whole buffers, single bytes, an empty read between others and pieces that
// straddle each other: written as 4096, 1 and 903 bytes, read as 1, 4096 and 903.
INSTANTIATE_TEST_SUITE_P(Splits, ScramblerSplits,
                         testing::Values(TSplit{{}, {}}, TSplit{{1, 1, 1, 997}, {4999}},
                                         TSplit{{2500}, {3, 0, 1, 4000}},
                                         TSplit{{4096, 1}, {1, 4096}}));

TEST(Scrambler, ByteByByteAndWholeBufferMakeTheSameFileAsTheMemoryWriter) {
    TTempFolder Folder;
    const std::vector<std::uint8_t> Data = RandomBytes(300, 3);
    WriteInPieces(Folder.Path("whole"), Data, {});
    // 299 pieces of one byte leave 300 - 299 = 1 for the last, so the file is written in 300
    // single-byte calls.
    WriteInPieces(Folder.Path("bytes"), Data, std::vector<std::size_t>(299, 1));
    TMemorySink Memory;
    TVxScrambleSink Sink(Memory);
    Sink.Write(Data.data(), Data.size());
    EXPECT_EQ(FileBytes(Folder.Path("whole")), FileBytes(Folder.Path("bytes")));
    // The file stream and the sink must scramble alike, since the later tests check stored bytes
    // through the sink alone.
    EXPECT_EQ(FileBytes(Folder.Path("whole")), Memory.Bytes);
}

// Every picture file depends on these bytes: changing a constant breaks them all.
TEST(Scrambler, ConstantsAreFixedForever) {
    TMemorySink Memory;
    TVxScrambleSink Sink(Memory);
    const std::uint8_t Plain[] = {'T', 'W', 'K', 0, 2, 0, 0};
    // sizeof counts all seven bytes; a C string length would stop at the first zero, after three.
    Sink.Write(Plain, sizeof Plain);
    EXPECT_EQ(Memory.Bytes, (std::vector<std::uint8_t>{0xF3, 0x7D, 0x8C, 0xFC, 0x83, 0xAA, 0x6B}));
}

TEST(Scrambler, EqualPlainBytesAreStoredDifferently) {
    TMemorySink Memory;
    TVxScrambleSink Sink(Memory);
    const std::string Same(256, 'A');
    Sink.Write(Same.data(), Same.size());
    EXPECT_NE(Memory.Bytes[0], Memory.Bytes[1]);
    // A key that repeated after eight bytes or fewer could turn equal plain bytes into at most
    // eight values, so more than eight rules it out.
    EXPECT_GT(std::set<std::uint8_t>(Memory.Bytes.begin(), Memory.Bytes.end()).size(), 8u);
}

TEST(Scrambler, KeyMovesOnlyWithBytesThatPass) {
    TTempFolder Folder;
    const std::string Name = Folder.Path("k.twk");
    {
        // The inner block ends the writing stream before the same file is opened for reading
        // below.
        TVxFileStream Stream(Name, fmCreate, true);
        const std::uint8_t Seed = Stream.KeyByte();
        EXPECT_EQ(Stream.Write("x", 0), 0u);
        EXPECT_EQ(Stream.KeyByte(), Seed);
        Stream.Write("xy", 2);
        EXPECT_NE(Stream.KeyByte(), Seed);
    }
    TVxFileStream Stream(Name, fmOpenRead, true);
    std::uint8_t Buffer[8];
    // Taken before anything is read, so that the empty read can be shown to leave the key alone.
    const std::uint8_t Seed = Stream.KeyByte();
    EXPECT_EQ(Stream.Read(Buffer, 0), 0u);
    EXPECT_EQ(Stream.KeyByte(), Seed);
    EXPECT_EQ(Stream.Read(Buffer, 8), 2u); // a short read advances the key twice
    const std::uint8_t AfterTwo = Stream.KeyByte();
    EXPECT_EQ(Stream.Read(Buffer, 8), 0u); // at the end nothing moves
    EXPECT_EQ(Stream.KeyByte(), AfterTwo);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(Buffer), 2), "xy");
    // Seeking back does not reset the key: the bytes no longer descramble.
    Stream.Seek(0, soBeginning);
    // The position is back at the first byte but the key still stands two bytes further on, so a
    // caller who wants to read again from the start needs a new stream.
    Stream.Read(Buffer, 2);
    EXPECT_NE(std::string(reinterpret_cast<char*>(Buffer), 2), "xy");
}

TEST(Scrambler, PlainStreamPassesBytesUnchanged) {
    TTempFolder Folder;
    const std::vector<std::uint8_t> Data = RandomBytes(100, 9);
    {
        TVxFileStream Stream(Folder.Path("plain"), fmCreate, false);
        Stream.Write(Data.data(), Data.size());
        // With scrambling off the key stays at its seed even after 100 bytes have passed.
        EXPECT_EQ(Stream.KeyByte(), kScrambleSeed);
        EXPECT_EQ(Stream.Size(), 100);
    }
    EXPECT_EQ(FileBytes(Folder.Path("plain")), Data);
    // The name differs in case from the one the file was written under, and the open has to find
    // the file all the same.
    TVxFileStream Stream(Folder.Path("PLAIN"), fmOpenRead, false);
    std::vector<std::uint8_t> Read(100);
    Stream.Read(Read.data(), Read.size());
    EXPECT_EQ(Read, Data);
    EXPECT_EQ(Stream.KeyByte(), kScrambleSeed);
}

TEST(Scrambler, MissingFileFailsTheCreation) {
    // The error comes out of the constructor, so no half-open stream is left for a caller to test.
    EXPECT_THROW(TVxFileStream("/no/such/file.twk", fmOpenRead, true), EFOpenError);
}

TEST(TypedReaders, ReadWhatTheWritersWrote) {
    TMemorySink Memory;
    TVxScrambleSink Sink(Memory);
    // The readers below must run in the order of these writers: values carry no tag, and the key
    // moves on with the bytes that pass.
    Sink.WriteByte(200);
    Sink.WriteSmallInt(-2);
    Sink.WriteSmallInt(0x1234);
    Sink.WriteShortStr("");
    // 255 letters are the longest short text and 65535 the longest long one; one letter more is
    // refused below.
    Sink.WriteShortStr(std::string(255, 's'));
    Sink.WriteLongStr("");
    Sink.WriteLongStr(std::string(65535, 'l'));
    // The refused texts must leave nothing behind in Memory, not even a length, because the reads
    // past the end below would then meet those bytes.
    EXPECT_THROW(Sink.WriteShortStr(std::string(256, 'x')), std::length_error);
    EXPECT_THROW(Sink.WriteLongStr(std::string(65536, 'x')), std::length_error);

    TMemorySource Source(Memory.Bytes);
    TVxDescrambler Reader(Source);
    EXPECT_EQ(Reader.ReadByte(), 200);
    EXPECT_EQ(Reader.ReadSmallInt(), -2);
    EXPECT_EQ(Reader.ReadSmallInt(), 0x1234);
    EXPECT_EQ(Reader.ReadShortStr(), "");
    EXPECT_EQ(Reader.ReadShortStr(), std::string(255, 's'));
    EXPECT_EQ(Reader.ReadLongStr(), "");
    EXPECT_EQ(Reader.ReadLongStr(), std::string(65535, 'l'));
    // Past the end: zero values and empty texts.
    EXPECT_EQ(Reader.ReadByte(), 0);
    EXPECT_EQ(Reader.ReadSmallInt(), 0);
    EXPECT_EQ(Reader.ReadShortStr(), "");
}

TEST(TypedReaders, CutOffTextGivesWhatIsThere) {
    TMemorySink Memory;
    TVxScrambleSink Sink(Memory);
    Sink.WriteShortStr("colouring");
    // The stored length still says nine, but the reader finds four letters after it and returns
    // those instead of failing or padding the text.
    Memory.Bytes.resize(5); // length byte and four letters
    TMemorySource Source(Memory.Bytes);
    TVxDescrambler Reader(Source);
    EXPECT_EQ(Reader.ReadShortStr(), "colo");
}
