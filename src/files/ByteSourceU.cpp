// Memory and file byte sources.
#include "files/ByteSourceU.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>

std::size_t TMemorySource::Read(void* Buffer, std::size_t Count) {
    // FPos never passes FSize, so the subtraction cannot wrap.
    std::size_t N = std::min(Count, FSize - FPos);
    // An empty source may hold a null pointer, which memcpy must not be given.
    if (N > 0)
        std::memcpy(Buffer, FData + FPos, N);
    FPos += N;
    return N;
}

void TMemorySink::Write(const void* Buffer, std::size_t Count) {
    const auto* P = static_cast<const std::uint8_t*>(Buffer);
    Bytes.insert(Bytes.end(), P, P + Count);
}

TFileSource::TFileSource(const std::string& FileName) : FFile(std::fopen(FileName.c_str(), "rb")) {
    // Throwing here means the destructor does not run, so it can close FFile without a test.
    if (!FFile)
        throw std::runtime_error("Cannot open file \"" + FileName + "\": " + std::strerror(errno));
}

TFileSource::~TFileSource() {
    std::fclose(FFile);
}

std::size_t TFileSource::Read(void* Buffer, std::size_t Count) {
    return std::fread(Buffer, 1, Count, FFile);
}

std::optional<std::uint64_t> TFileSource::Remaining() const {
    struct stat St;
    const long Position = std::ftell(FFile);
    // A pipe or device has no useful size, so the answer is unknown.
    if (Position < 0 || ::fstat(::fileno(FFile), &St) != 0 || !S_ISREG(St.st_mode))
        return std::nullopt;
    // A file cut shorter than the position counts as 0 left, not as a huge unsigned number.
    return std::uint64_t(std::max<long long>(0, (long long)St.st_size - Position));
}
