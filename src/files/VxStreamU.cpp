// The picture files' scrambler, its file stream, and the typed readers and writers.
#include "files/VxStreamU.h"

#include "files/FileIoU.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Scrambler

std::uint8_t TVxScrambler::DecodeByte(std::uint8_t Stored) {
    // The byte is decoded with the current key before Step moves the key on. Step gets the stored
    // byte here and in EncodeByte, so reader and writer go through the same keys.
    const std::uint8_t Plain = Stored ^ FKeyByte;
    Step(Stored);
    return Plain;
}

std::uint8_t TVxScrambler::EncodeByte(std::uint8_t Plain) {
    const std::uint8_t Stored = Plain ^ FKeyByte;
    Step(Stored);
    return Stored;
}

void TVxScrambler::DecodeBuffer(std::uint8_t* Bytes, std::size_t Count) {
    // The bytes must go through in file order, since each one moves the key used for the next.
    for (std::size_t I = 0; I < Count; ++I)
        Bytes[I] = DecodeByte(Bytes[I]);
}

// ---------------------------------------------------------------------------------------------
// Typed readers

std::size_t TVxReader::ReadFully(void* Buffer, std::size_t Count) {
    // Read may deliver less than asked, so it is called until the buffer is full or it returns 0.
    // A result below Count therefore means the data ended.
    auto* Bytes = static_cast<std::uint8_t*>(Buffer);
    std::size_t Done = 0;
    while (Done < Count) {
        const std::size_t N = Read(Bytes + Done, Count - Done);
        if (N == 0)
            break;
        Done += N;
    }
    return Done;
}

std::uint8_t TVxReader::ReadByte() {
    // At the end of the data the value stays 0, which a caller cannot tell from a stored zero.
    std::uint8_t Value = 0;
    ReadFully(&Value, 1);
    return Value;
}

std::int16_t TVxReader::ReadSmallInt() {
    std::array<std::uint8_t, 2> Bytes{};
    ReadFully(Bytes.data(), Bytes.size());
    // The low byte comes first: 2C 01 gives 0x012C, which is 300.
    return std::int16_t(Bytes[0] | (Bytes[1] << 8));
}

std::string TVxReader::ReadText(std::size_t Length) {
    std::string Text(Length, '\0');
    // Cuts the text to the bytes that arrived, so a shortened file gives a shorter text and no
    // padding of zero bytes.
    Text.resize(ReadFully(Text.data(), Length));
    return Text;
}

std::string TVxReader::ReadShortStr() {
    return ReadText(ReadByte());
}

std::string TVxReader::ReadLongStr() {
    // The length is unsigned although ReadSmallInt returns a signed number: 40000 arrives as
    // -25536, and the cast turns it back into 40000.
    return ReadText(std::uint16_t(ReadSmallInt()));
}

// ---------------------------------------------------------------------------------------------
// File stream

namespace {

int OpenFlags(TFileMode Mode) {
    switch (Mode) {
    case fmOpenRead:
        return O_RDONLY;
    case fmOpenWrite:
        return O_WRONLY;
    case fmOpenReadWrite:
        return O_RDWR;
    case fmCreate:
        // Creating empties a file that already exists.
        return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

} // namespace

TVxFileStream::TVxFileStream(const std::string& FileName, TFileMode Mode, bool Scrambled)
    : FFileName(ResolvePath(FileName)), FScrambled(Scrambled) {
    // O_CLOEXEC keeps the descriptor out of programs started by exec. The mode 0666 counts only
    // when fmCreate makes a new file, and the process's umask narrows it.
    FHandle = ::open(FFileName.c_str(), OpenFlags(Mode) | O_CLOEXEC, 0666);
    if (FHandle < 0)
        throw EFOpenError("Cannot open file \"" + FileName + "\". " + std::strerror(errno));
    struct stat St;
    // Opening a directory for reading succeeds and only a later read would fail, so it is refused
    // here. The handle is closed by hand because the destructor does not run when a constructor
    // throws.
    if (::fstat(FHandle, &St) == 0 && S_ISDIR(St.st_mode)) {
        ::close(FHandle);
        throw EFOpenError("Cannot open file \"" + FileName + "\". " + std::strerror(EISDIR));
    }
}

TVxFileStream::~TVxFileStream() {
    ::close(FHandle);
}

std::size_t TVxFileStream::Read(void* Buffer, std::size_t Count) {
    auto* Bytes = static_cast<std::uint8_t*>(Buffer);
    std::size_t Done = 0;
    // Loops over short reads, so a result below Count means the end of the file. A read
    // interrupted by a signal is simply tried again.
    while (Done < Count) {
        const ssize_t N = ::read(FHandle, Bytes + Done, Count - Done);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0)
            throw std::runtime_error("Cannot read file \"" + FFileName + "\". " +
                                     std::strerror(errno));
        if (N == 0)
            break;
        Done += std::size_t(N);
    }
    if (FScrambled)
        FScrambler.DecodeBuffer(Bytes, Done); // the key advances once per delivered byte
    return Done;
}

std::size_t TVxFileStream::WriteRaw(const std::uint8_t* Bytes, std::size_t Count) {
    std::size_t Done = 0;
    // write may take only part of the bytes, so the rest is offered again until all are written.
    while (Done < Count) {
        const ssize_t N = ::write(FHandle, Bytes + Done, Count - Done);
        if (N < 0 && errno == EINTR)
            continue;
        // A result of 0 sets no errno and would keep the loop turning for ever, so it is reported
        // as an I/O error.
        if (N <= 0)
            throw std::runtime_error("Cannot write file \"" + FFileName + "\". " +
                                     std::strerror(N < 0 ? errno : EIO));
        Done += std::size_t(N);
    }
    return Done;
}

std::size_t TVxFileStream::Write(const void* Buffer, std::size_t Count) {
    const auto* Bytes = static_cast<const std::uint8_t*>(Buffer);
    if (!FScrambled)
        return WriteRaw(Bytes, Count);
    // Scrambled in chunks; every byte is encoded exactly once, in order.
    std::array<std::uint8_t, 4096> Chunk;
    std::size_t Total = 0;
    // The caller's buffer is const, so the encoded bytes go through Chunk. Example: 10000 bytes
    // are written as 4096, 4096 and 1808.
    while (Total < Count) {
        const std::size_t N = std::min(Chunk.size(), Count - Total);
        for (std::size_t I = 0; I < N; ++I)
            Chunk[I] = FScrambler.EncodeByte(Bytes[Total + I]);
        Total += WriteRaw(Chunk.data(), N);
    }
    return Total;
}

std::int64_t TVxFileStream::Position() const {
    // Gives -1 when the handle cannot seek, as with a pipe; Remaining relies on that.
    return ::lseek(FHandle, 0, SEEK_CUR);
}

std::int64_t TVxFileStream::Size() const {
    struct stat St;
    return ::fstat(FHandle, &St) == 0 ? std::int64_t(St.st_size) : -1;
}

std::optional<std::uint64_t> TVxFileStream::Remaining() const {
    struct stat St;
    const std::int64_t At = Position();
    // Only a regular file has a size that tells how much is left to read; for anything else the
    // answer is unknown, not zero.
    if (At < 0 || ::fstat(FHandle, &St) != 0 || !S_ISREG(St.st_mode))
        return std::nullopt;
    // A position beyond the end counts as nothing left: size 100 at position 120 gives 0, where
    // the bare difference of -20 would turn into a huge unsigned number.
    return std::uint64_t(std::max<std::int64_t>(0, std::int64_t(St.st_size) - At));
}

std::int64_t TVxFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
    const int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
    // Moves only the file position. The scrambler's key follows the bytes read or written, not the
    // position, so it stays as it was. Returns the new position, or -1 on failure.
    return ::lseek(FHandle, off_t(Offset), Whence);
}

// ---------------------------------------------------------------------------------------------
// Memory descrambler and scrambling writer

std::size_t TVxDescrambler::Read(void* Buffer, std::size_t Count) {
    auto* Bytes = static_cast<std::uint8_t*>(Buffer);
    // Only the N bytes delivered are decoded, so a short read leaves the key exactly where the
    // next call needs it.
    const std::size_t N = FSource.Read(Bytes, Count);
    FScrambler.DecodeBuffer(Bytes, N);
    return N;
}

void TVxScrambleSink::Write(const void* Buffer, std::size_t Count) {
    const auto* Bytes = static_cast<const std::uint8_t*>(Buffer);
    // Encodes into a copy, since the caller's bytes are const; each call takes as much memory
    // again as it writes.
    std::vector<std::uint8_t> Stored(Count);
    for (std::size_t I = 0; I < Count; ++I)
        Stored[I] = FScrambler.EncodeByte(Bytes[I]);
    FSink.Write(Stored.data(), Stored.size());
}

void TVxScrambleSink::WriteSmallInt(std::int16_t Value) {
    // The mirror of ReadSmallInt, low byte first: 300 is written as 2C 01.
    const auto Bits = std::uint16_t(Value);
    const std::array<std::uint8_t, 2> Bytes{std::uint8_t(Bits), std::uint8_t(Bits >> 8)};
    Write(Bytes.data(), Bytes.size());
}

void TVxScrambleSink::WriteShortStr(const std::string& Text) {
    // Checked before the length byte goes out, so a refused text leaves nothing half written and
    // the key unmoved.
    if (Text.size() > 0xFF)
        throw std::length_error("Text longer than 255 bytes");
    WriteByte(std::uint8_t(Text.size()));
    Write(Text.data(), Text.size());
}

void TVxScrambleSink::WriteLongStr(const std::string& Text) {
    if (Text.size() > 0xFFFF)
        throw std::length_error("Text longer than 65,535 bytes");
    // The same 16 bits pass through the signed type: 40000 goes in as -25536 and ReadLongStr gets
    // 40000 back.
    WriteSmallInt(std::int16_t(std::uint16_t(Text.size())));
    Write(Text.data(), Text.size());
}
