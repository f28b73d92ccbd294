// The catalogue of pictures in book order. The one beside the program ships with it and is
// read-only once installed; over it lies the user's own catalogue (in the user's data folder)
// with the parent's order, the hidden and removed pictures, and the pictures the parent added,
// whose files live beside it. Pictures shipped later, which the user's catalogue does not
// name, come after the user's.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TCatalogEntry {
    std::string Name;    // the picture file's name, relative to its folder
    bool Hidden = false; // listed for the parent, not shown to the child
};

// Where a name lies in a catalogue's text, in eight bytes: a long book keeps one per entry.
// No bit fields: they are filled in by reading the word first, which faults a fresh page in
// twice.
class TCatalogSpan {
public:
    TCatalogSpan() = default;
    TCatalogSpan(std::uint32_t At, std::size_t Size, bool Hidden)
        : Offset(At), FSizeAndHidden(std::uint32_t(Size) | (Hidden ? HiddenBit : 0)) {}

    std::uint32_t Offset = 0;
    std::size_t Size() const { return FSizeAndHidden & ~HiddenBit; }
    bool Hidden() const { return (FSizeAndHidden & HiddenBit) != 0; }

private:
    static constexpr std::uint32_t HiddenBit = 0x80000000u; // sizes stay within 16 MB
    std::uint32_t FSizeAndHidden = 0;
};
static_assert(sizeof(TCatalogSpan) == 8);

// Catalogue names in book order, kept in the catalogues' texts rather than one string each: a
// book of a hundred thousand pictures is read at every start.
class TCatalogNames {
public:
    TCatalogNames() = default;
    explicit TCatalogNames(const std::vector<std::string>& Names);

    std::size_t size() const { return FSpans.size(); }
    bool empty() const { return FSpans.empty(); }
    std::string_view operator[](std::size_t Index) const {
        const TCatalogSpan& Span = FSpans[Index];
        const std::vector<std::uint8_t>& Text = Span.Offset & InShippedText ? FShippedText : FText;
        return std::string_view(reinterpret_cast<const char*>(Text.data()) +
                                    (Span.Offset & ~InShippedText),
                                Span.Size());
    }
    std::vector<std::string> ToVector() const;
    void Erase(std::size_t Index);

private:
    friend class TPictureCatalog;
    // Marks an offset into the shipped catalogue's text, which follows the user's (files
    // above 16 MB are not read, so offsets never reach this bit).
    static constexpr std::uint32_t InShippedText = 0x80000000u;
    std::vector<std::uint8_t> FText;
    std::vector<std::uint8_t> FShippedText;
    std::vector<TCatalogSpan> FSpans;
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
