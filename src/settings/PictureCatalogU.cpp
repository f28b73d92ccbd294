// The shipped and the user's catalogue merged, and the user's written back.
#include "settings/PictureCatalogU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_set>

namespace {

constexpr const char* CatalogSection = "Catalog";
// Shipped pictures the parent removed; named so a later update does not bring them back.
constexpr const char* RemovedSection = "Removed";

// Catalogue names are file names looked up without regard to case.
std::string Folded(const std::string& Name) {
    return LowerAscii(NativePath(Name));
}

std::string_view Trim(std::string_view S) {
    while (!S.empty() && (S.front() == ' ' || S.front() == '\t'))
        S.remove_prefix(1);
    while (!S.empty() && (S.back() == ' ' || S.back() == '\t'))
        S.remove_suffix(1);
    return S;
}

// A value as the settings reader gives it: trimmed, one pair of quotes taken off.
std::string_view CleanValue(std::string_view V) {
    V = Trim(V);
    if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front())
        V = V.substr(1, V.size() - 2);
    return V;
}

// The bytes of a file whose size fstat tells, read into memory taken whole; null when the size
// is not known or the file grew while it was read, and then ReadWholeFile reads it.
std::optional<TCatalogText> ReadKnownSize(const std::string& Path) {
    const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return std::nullopt; // ReadWholeFile says why
    struct stat Info {};
    if (::fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode) || Info.st_size <= 0 ||
        std::uint64_t(Info.st_size) > IniMaxFileBytes) {
        ::close(Fd);
        return std::nullopt;
    }
    NoteFileRead(Path);
    TCatalogText Text;
    try {
        Text = TCatalogText(std::size_t(Info.st_size));
    } catch (...) {
        ::close(Fd);
        throw;
    }
    std::size_t Read = 0;
    for (;;) {
        char Probe;
        const bool Full = Read == Text.capacity();
        const ssize_t N =
            ::read(Fd, Full ? &Probe : Text.data() + Read, Full ? 1 : Text.capacity() - Read);
        if (N < 0 && errno == EINTR)
            continue;
        if (N < 0 || (N > 0 && Full)) { // ReadWholeFile says why, or takes the grown file
            ::close(Fd);
            return std::nullopt;
        }
        if (N == 0)
            break;
        Read += std::size_t(N);
    }
    ::close(Fd);
    Text.SetSize(Read);
    return Text;
}

// A catalogue file's bytes; empty when it is missing, unreadable or too large to be a
// settings file.
TCatalogText CatalogBytes(const std::string& FileName) {
    const std::string Path = ResolvePath(FileName);
    if (!FileExists(Path))
        return {};
    try {
        if (std::optional<TCatalogText> Known = ReadKnownSize(Path))
            return std::move(*Known);
        const std::vector<std::uint8_t> Bytes = ReadWholeFile(Path, IniMaxFileBytes);
        TCatalogText Text(Bytes.size());
        if (!Bytes.empty()) // an empty file has no buffer to copy from
            std::memcpy(Text.data(), Bytes.data(), Bytes.size());
        Text.SetSize(Bytes.size());
        return Text;
    } catch (const std::exception&) {
        return {};
    }
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t';
}

// Visit(Section, Key, Value) for each key line, by the settings reader's rules for lines, in
// one pass and without keeping the lines: a parent's book may name a hundred thousand
// pictures. Value is null for a key line without '='. HasReturns: Text holds a '\r'.
template <class F> void ForEachKeyLine(std::string_view Text, bool HasReturns, F&& Visit) {
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
        Text.remove_prefix(3);
    std::string_view Section;
    bool InSection = false; // keys before the first section belong to none
    const char* At = Text.data();
    const char* const TextEnd = At + Text.size();
    while (At < TextEnd) {
        const char* End =
            static_cast<const char*>(std::memchr(At, '\n', std::size_t(TextEnd - At)));
        if (!End)
            End = TextEnd;
        // A lone '\r' ends a line too; after "\r\n" an empty line follows, and is passed over.
        if (HasReturns)
            if (const void* Return = std::memchr(At, '\r', std::size_t(End - At)))
                End = static_cast<const char*>(Return);
        const char* Next = End + 1;
        while (At < End && IsBlank(*At))
            ++At;
        while (End > At && IsBlank(End[-1]))
            --End;
        if (At == End || *At == ';') {
            At = Next;
            continue;
        }
        const std::string_view Line(At, std::size_t(End - At));
        At = Next;
        if (Line.front() == '[') {
            if (const std::size_t Close = Line.find(']'); Close != std::string_view::npos) {
                Section = Trim(Line.substr(1, Close - 1));
                InSection = true;
            }
            continue;
        }
        const auto* Eq = static_cast<const char*>(std::memchr(Line.data(), '=', Line.size()));
        const char* KeyEnd = Eq ? Eq : Line.data() + Line.size();
        while (KeyEnd > Line.data() && IsBlank(KeyEnd[-1]))
            --KeyEnd;
        if (KeyEnd == Line.data() || !InSection)
            continue;
        const std::string_view Key(Line.data(), std::size_t(KeyEnd - Line.data()));
        if (!Eq) {
            Visit(Section, Key, nullptr);
            continue;
        }
        const std::string_view Value(Eq + 1, std::size_t(Line.data() + Line.size() - Eq - 1));
        Visit(Section, Key, &Value);
    }
}

// A file's text and where its names lie in it.
struct TCatalogFile {
    TCatalogText Text;
    std::vector<std::uint32_t> Entries; // section "Catalog", in file order, as TCatalogNames
    std::vector<std::uint32_t> Removed; // section "Removed"

    std::string_view Name(std::uint32_t Entry) const {
        return Text.NameAt(Entry & TCatalogNames::OffsetBits);
    }
};

// What the line pass needs to know of a text before it starts.
struct TTextKind {
    bool Ascii = true;
    bool HasReturns = false;
};

// Eight bytes at a time and in one pass: a long catalogue is read at every start.
TTextKind KindOf(const TCatalogText& Text) {
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Text.data());
    constexpr std::uint64_t Ones = 0x0101010101010101ull, Highs = 0x8080808080808080ull;
    constexpr std::uint64_t Returns = Ones * '\r';
    std::uint64_t High = 0, Return = 0;
    std::size_t I = 0;
    for (; I + 8 <= Text.size(); I += 8) {
        std::uint64_t Word;
        std::memcpy(&Word, Bytes + I, 8);
        High |= Word;
        const std::uint64_t Xor = Word ^ Returns; // a zero byte where there is a '\r'
        Return |= (Xor - Ones) & ~Xor & Highs;
    }
    for (; I < Text.size(); ++I) {
        High |= Bytes[I];
        Return |= Bytes[I] == '\r';
    }
    return {(High & Highs) == 0, Return != 0};
}

// Decoded as the settings reader decodes text; plain ASCII, the usual case, is taken as it is.
// Each name is shown to Note as it is read, while its text is at hand.
template <class F> TCatalogFile ReadCatalogFile(const std::string& FileName, F&& Note) {
    TCatalogFile File;
    File.Text = CatalogBytes(FileName);
    TTextKind Kind = KindOf(File.Text);
    if (!Kind.Ascii) {
        const std::string Decoded = DecodeText(std::string(File.Text.data(), File.Text.size()));
        File.Text = TCatalogText(Decoded.size());
        std::memcpy(File.Text.data(), Decoded.data(), Decoded.size());
        File.Text.SetSize(Decoded.size());
        Kind.HasReturns = Decoded.find('\r') != std::string::npos;
    }
    const std::string_view Text(File.Text.data(), File.Text.size());
    // Generous: pages never written to take no memory.
    File.Entries.reserve(File.Text.size() / 4);
    std::string_view Section;
    std::vector<std::uint32_t>* Into = nullptr; // the list of the section, null for others
    ForEachKeyLine(
        Text, Kind.HasReturns,
        [&](std::string_view InSection, std::string_view Key, const std::string_view* Value) {
            if (InSection.data() != Section.data() || InSection.size() != Section.size()) {
                Section = InSection;
                Into = SameTextAscii(Section, CatalogSection)   ? &File.Entries
                       : SameTextAscii(Section, RemovedSection) ? &File.Removed
                                                                : nullptr;
            }
            if (!Into)
                return;
            Note(Key);
            const bool Hidden =
                Value && !Value->empty() && SameTextAscii(CleanValue(*Value), CatalogHiddenMark);
            // The byte before a key ends the line before it (a key follows its section's
            // line), and the pass is past it.
            const auto At = std::uint32_t(Key.data() - Text.data());
            File.Text.SetLength(At, Key.size());
            Into->push_back(At | (Hidden ? TCatalogNames::Hidden : 0));
        });
    return File;
}

// Names compared and hashed as Folded makes them, without making them.
char FoldedChar(char C) {
    return C == '\\' ? '/' : LowerAscii(C);
}
// From the length and the letters at both ends, where names of one book differ most; the
// comparison looks at the rest.
struct TFoldedHash {
    std::size_t operator()(std::string_view Name) const {
        std::uint64_t Hash = 14695981039346656037ull ^ Name.size();
        const std::size_t Ends = std::min<std::size_t>(Name.size(), 6);
        for (std::size_t I = 0; I < Ends; ++I) {
            Hash = (Hash ^ static_cast<unsigned char>(FoldedChar(Name[I]))) * 1099511628211ull;
            Hash = (Hash ^ static_cast<unsigned char>(FoldedChar(Name[Name.size() - 1 - I]))) *
                   1099511628211ull;
        }
        return std::size_t(Hash);
    }
};
struct TFoldedEqual {
    bool operator()(std::string_view A, std::string_view B) const {
        return A.size() == B.size() &&
               std::equal(A.begin(), A.end(), B.begin(),
                          [](char X, char Y) { return FoldedChar(X) == FoldedChar(Y); });
    }
};
using TFoldedSet = std::unordered_set<std::string_view, TFoldedHash, TFoldedEqual>;

// Sixteen bits of a folded name: its length, its first letter and the last one of its stem.
std::size_t Sketch(std::string_view Name) {
    if (Name.size() < 5)
        return Name.size();
    const auto First = static_cast<unsigned char>(FoldedChar(Name.front()));
    const auto Last = static_cast<unsigned char>(FoldedChar(Name[Name.size() - 5]));
    return (Name.size() * 131 + First * 31 + Last) & 0xFFFF;
}

} // namespace

TPictureCatalog::TPictureCatalog(std::string ShippedFile, std::string UserFolder)
    : FShippedFile(std::move(ShippedFile)), FUserFolder(std::move(UserFolder)) {}

std::string TPictureCatalog::OwnPictureFolder() const {
    return FUserFolder.empty() ? std::string() : FUserFolder + "pictures/";
}

std::string TPictureCatalog::WrittenFile() const {
    return FUserFolder.empty() ? FShippedFile : FUserFolder + "catalog.ini";
}

// The shipped book is short, the user's may be long: only the shipped names are gathered to
// be looked up, and the names stay in the files' text.
TCatalogNames TPictureCatalog::ReadBook() const {
    TCatalogFile Shipped = ReadCatalogFile(FShippedFile, [](std::string_view) {});
    TCatalogNames Book;
    if (FUserFolder.empty() || !FileExists(WrittenFile())) {
        Book.FText = std::move(Shipped.Text);
        Book.FNames = std::move(Shipped.Entries);
        return Book;
    }
    TFoldedSet Offered;
    std::bitset<1 << 16> MayBeOffered; // most of a long book is told apart without a look-up
    for (const std::uint32_t Entry : Shipped.Entries) {
        Offered.insert(Shipped.Name(Entry));
        MayBeOffered.set(Sketch(Shipped.Name(Entry)));
    }
    TFoldedSet Named; // the shipped names the user's book names, kept or removed
    TCatalogFile User = ReadCatalogFile(WrittenFile(), [&](std::string_view Entry) {
        if (!MayBeOffered.test(Sketch(Entry)))
            return;
        if (const auto Found = Offered.find(Entry); Found != Offered.end())
            Named.insert(*Found);
    });
    for (const std::uint32_t Entry : Shipped.Entries)
        if (Named.insert(Shipped.Name(Entry)).second)
            User.Entries.push_back(Entry | TCatalogNames::InShippedText);
    Book.FText = std::move(User.Text);
    Book.FShippedText = std::move(Shipped.Text);
    Book.FNames = std::move(User.Entries);
    return Book;
}

std::vector<TCatalogEntry> TPictureCatalog::Read() const {
    const TCatalogNames Book = ReadBook();
    std::vector<TCatalogEntry> Entries;
    Entries.reserve(Book.size());
    for (std::size_t I = 0; I < Book.size(); ++I)
        Entries.push_back({std::string(Book[I]), (Book.FNames[I] & TCatalogNames::Hidden) != 0});
    return Entries;
}

TCatalogNames TPictureCatalog::ShownNameList() const {
    TCatalogNames Book = ReadBook();
    std::erase_if(Book.FNames,
                  [](std::uint32_t Entry) { return (Entry & TCatalogNames::Hidden) != 0; });
    return Book;
}

std::vector<std::string> TPictureCatalog::ShownNames() const {
    return ShownNameList().ToVector();
}

// --- TCatalogNames ---

TCatalogNames::TCatalogNames(const std::vector<std::string>& Names) {
    std::size_t Size = 0;
    for (const std::string& Name : Names)
        Size += 1 + Name.size();
    FText = TCatalogText(Size);
    std::size_t At = 0;
    for (const std::string& Name : Names) {
        ++At; // the length's byte
        std::memcpy(FText.data() + At, Name.data(), Name.size());
        FText.SetLength(std::uint32_t(At), Name.size());
        FNames.push_back(std::uint32_t(At));
        At += Name.size();
    }
    FText.SetSize(Size);
}

std::vector<std::string> TCatalogNames::ToVector() const {
    std::vector<std::string> Names;
    Names.reserve(size());
    for (std::size_t I = 0; I < size(); ++I)
        Names.emplace_back((*this)[I]);
    return Names;
}

void TCatalogNames::Erase(std::size_t Index) {
    FNames.erase(FNames.begin() + std::ptrdiff_t(Index));
}

bool TPictureCatalog::IsShipped(const std::string& Name) const {
    for (const std::string& Shipped : TIniFile(FShippedFile).ReadWholeSection(CatalogSection))
        if (Folded(Shipped) == Folded(Name))
            return true;
    return false;
}

std::vector<std::string> TPictureCatalog::RemovedNames() const {
    if (FUserFolder.empty() || !FileExists(WrittenFile()))
        return {};
    std::set<std::string> Removed;
    for (const std::string& Name : TIniFile(WrittenFile()).ReadWholeSection(RemovedSection))
        Removed.insert(Folded(Name));
    std::vector<std::string> Names;
    for (const std::string& Name : TIniFile(FShippedFile).ReadWholeSection(CatalogSection))
        if (Removed.erase(Folded(Name)) != 0)
            Names.push_back(Name);
    return Names;
}

void TPictureCatalog::Write(const std::vector<TCatalogEntry>& Entries) const {
    const std::string FileName = WrittenFile();
    TIniText Text = TIniFile(FileName).Load();
    std::vector<std::string> Names;
    std::set<std::string> Kept;
    for (const TCatalogEntry& Entry : Entries) {
        Names.push_back(Entry.Name);
        Kept.insert(Folded(Entry.Name));
    }
    Text.WriteSectionKeys(CatalogSection, Names);
    for (const TCatalogEntry& Entry : Entries)
        if (Entry.Hidden)
            Text.WriteString(CatalogSection, Entry.Name, CatalogHiddenMark);
    if (!FUserFolder.empty()) {
        // Removed ones stay removed, and shipped ones left out now join them.
        std::vector<std::string> Removed;
        for (const std::string& Name : Text.ReadWholeSection(RemovedSection))
            if (!Kept.count(Folded(Name)))
                Removed.push_back(Name);
        for (const std::string& Name : TIniFile(FShippedFile).ReadWholeSection(CatalogSection))
            if (!Kept.count(Folded(Name)))
                Removed.push_back(Name);
        Text.WriteSectionKeys(RemovedSection, Removed);
        ForceDirectories(FUserFolder);
    }
    const std::string Bytes = Text.ToString();
    WriteFileAtomic(FileName, Bytes.data(), Bytes.size());
}

// --- TCatalogText ---

namespace {

// From this size the text is mapped with its pages made at once.
constexpr std::size_t MappedFrom = 64 << 10;

} // namespace

TCatalogText::TCatalogText(std::size_t Capacity) : FCapacity(Capacity) {
    if (Capacity == 0)
        return;
    if (Capacity >= MappedFrom) {
        void* Pages = ::mmap(nullptr, Capacity, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (Pages != MAP_FAILED) {
            FData = static_cast<char*>(Pages);
            FMapped = true;
            return;
        }
    }
    FData = new char[Capacity];
}

TCatalogText::TCatalogText(TCatalogText&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)), FSize(std::exchange(Other.FSize, 0)),
      FCapacity(std::exchange(Other.FCapacity, 0)), FMapped(std::exchange(Other.FMapped, false)),
      FLongNames(std::move(Other.FLongNames)) {}

TCatalogText& TCatalogText::operator=(TCatalogText&& Other) noexcept {
    if (this != &Other) {
        Release();
        FData = std::exchange(Other.FData, nullptr);
        FSize = std::exchange(Other.FSize, 0);
        FCapacity = std::exchange(Other.FCapacity, 0);
        FMapped = std::exchange(Other.FMapped, false);
        FLongNames = std::move(Other.FLongNames);
    }
    return *this;
}

TCatalogText::~TCatalogText() {
    Release();
}

void TCatalogText::Release() {
    if (FMapped)
        ::munmap(FData, FCapacity);
    else
        delete[] FData;
    FData = nullptr;
}

void TCatalogText::SetLength(std::uint32_t Offset, std::size_t Length) {
    if (Length < LongName) {
        FData[Offset - 1] = char(Length);
        return;
    }
    FData[Offset - 1] = char(LongName);
    FLongNames.emplace_back(Offset, std::uint32_t(Length)); // names come in text order
}

std::string_view TCatalogText::NameAt(std::uint32_t Offset) const {
    std::size_t Length = static_cast<unsigned char>(FData[Offset - 1]);
    if (Length == LongName)
        Length = std::lower_bound(FLongNames.begin(), FLongNames.end(),
                                  std::pair<std::uint32_t, std::uint32_t>(Offset, 0))
                     ->second;
    return std::string_view(FData + Offset, Length);
}
