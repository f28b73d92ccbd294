// The catalogue of pictures in book order. The one beside the program ships with it and is
// read-only once installed; over it lies the user's own catalogue (in the user's data folder)
// with the parent's order, the hidden and removed pictures, and the pictures the parent added,
// whose files live beside it. Pictures shipped later, which the user's catalogue does not
// name, come after the user's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct TCatalogEntry {
    std::string Name;    // the picture file's name, relative to its folder
    bool Hidden = false; // listed for the parent, not shown to the child
};

// A catalogue's text in memory of its own, taken whole when the file is read: the pages of a
// long book arrive in one go rather than one fault each. Names are kept in it with their
// length in the byte before each (the end of the line before, which no name needs).
class TCatalogText {
public:
    TCatalogText() = default;
    explicit TCatalogText(std::size_t Capacity);
    TCatalogText(TCatalogText&& Other) noexcept;
    TCatalogText& operator=(TCatalogText&& Other) noexcept;
    TCatalogText(const TCatalogText&) = delete;
    TCatalogText& operator=(const TCatalogText&) = delete;
    ~TCatalogText();

    char* data() { return FData; }
    const char* data() const { return FData; }
    std::size_t size() const { return FSize; }
    std::size_t capacity() const { return FCapacity; }
    void SetSize(std::size_t Size) { FSize = Size; } // within the capacity

    // Names from this long up are looked up in LongNames.
    static constexpr unsigned char LongName = 0xFF;

    // The name at Offset, whose length is in the byte before it.
    std::string_view NameAt(std::uint32_t Offset) const;
    void SetLength(std::uint32_t Offset, std::size_t Length);

private:
    void Release();

    char* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
    bool FMapped = false;
    // (offset, length) of the names of LongName bytes or more, in offset order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> FLongNames;
};

// Catalogue names in book order, kept in the catalogues' texts rather than one string each, at
// four bytes a name: a book of a hundred thousand pictures is read at every start.
class TCatalogNames {
public:
    TCatalogNames() = default;
    explicit TCatalogNames(const std::vector<std::string>& Names);

    std::size_t size() const { return FNames.size(); }
    bool empty() const { return FNames.empty(); }
    std::string_view operator[](std::size_t Index) const {
        const std::uint32_t Name = FNames[Index];
        return (Name & InShippedText ? FShippedText : FText).NameAt(Name & OffsetBits);
    }
    std::vector<std::string> ToVector() const;
    void Erase(std::size_t Index);

    // An entry is the offset of its name in the user's text or, with InShippedText, in the
    // shipped catalogue's, and Hidden. Files above 16 MB are not read, and decoding at most
    // triples a text, so offsets never reach these bits.
    static constexpr std::uint32_t InShippedText = 0x80000000u;
    static constexpr std::uint32_t Hidden = 0x40000000u;
    static constexpr std::uint32_t OffsetBits = 0x3FFFFFFFu;

private:
    friend class TPictureCatalog;
    TCatalogText FText;
    TCatalogText FShippedText;
    std::vector<std::uint32_t> FNames;
};

class TPictureCatalog {
public:
    // ShippedFile: "catalog.ini" beside the program. UserFolder: the user's data folder
    // ending in '/'; empty for none, and then the shipped file is the only one, and written.
    TPictureCatalog(std::string ShippedFile, std::string UserFolder);

    // Every picture in book order, the removed ones left out.
    std::vector<TCatalogEntry> Read() const;
    // The pictures the child pages through.
    std::vector<std::string> ShownNames() const;
    TCatalogNames ShownNameList() const;
    // Stores Entries as the catalogue, in one atomic write of the user's file (made with its
    // folder when missing); the shipped pictures left out are marked removed. The shipped
    // file is written only when there is no user folder.
    void Write(const std::vector<TCatalogEntry>& Entries) const;

    // Where the parent's own pictures live ("pictures/" in the user folder); empty for none.
    std::string OwnPictureFolder() const;
    // The file that is written: the user's catalogue, or the shipped one without a user.
    std::string WrittenFile() const;
    // True when Name is a picture of the shipped catalogue.
    bool IsShipped(const std::string& Name) const;
    // The shipped pictures this user took out of the book, each once, in the shipped order.
    std::vector<std::string> RemovedNames() const;

private:
    TCatalogNames ReadBook() const;

    std::string FShippedFile;
    std::string FUserFolder;
};

// The value of a catalogue entry that hides the picture from the child.
inline constexpr const char* CatalogHiddenMark = "Hidden";
