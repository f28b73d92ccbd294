// Sequential byte sources and sinks: readers and writers take these, so codecs, the
// descrambling stream and the settings reader work from memory as well as from files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Reads up to Count bytes; returns how many were delivered (0 at the end).
    virtual std::size_t Read(void* Buffer, std::size_t Count) = 0;
    // How many bytes are left, when the source knows; readers check a size field against it
    // before taking memory for what the field promises.
    virtual std::optional<std::uint64_t> Remaining() const { return std::nullopt; }
};

class TByteSink {
public:
    virtual ~TByteSink() = default;
    // Writes all Count bytes or throws std::runtime_error.
    virtual void Write(const void* Buffer, std::size_t Count) = 0;
};

class TMemorySource : public TByteSource {
public:
    TMemorySource(const void* AData, std::size_t ASize)
        : FData(static_cast<const std::uint8_t*>(AData)), FSize(ASize) {}
    explicit TMemorySource(const std::vector<std::uint8_t>& Bytes)
        : TMemorySource(Bytes.data(), Bytes.size()) {}
    std::size_t Read(void* Buffer, std::size_t Count) override;
    std::optional<std::uint64_t> Remaining() const override { return FSize - FPos; }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

class TMemorySink : public TByteSink {
public:
    void Write(const void* Buffer, std::size_t Count) override;
    std::vector<std::uint8_t> Bytes;
};

// A file opened for reading; throws std::runtime_error when it cannot be opened.
class TFileSource : public TByteSource {
public:
    explicit TFileSource(const std::string& FileName);
    ~TFileSource() override;
    TFileSource(const TFileSource&) = delete;
    TFileSource& operator=(const TFileSource&) = delete;
    std::size_t Read(void* Buffer, std::size_t Count) override;
    std::optional<std::uint64_t> Remaining() const override;

private:
    std::FILE* FFile = nullptr;
};
