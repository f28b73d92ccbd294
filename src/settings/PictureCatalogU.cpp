// The shipped and the user's catalogue merged, and the user's written back.
#include "settings/PictureCatalogU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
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

// A catalogue file's bytes; empty when it is missing, unreadable or too large to be a
// settings file.
std::vector<std::uint8_t> CatalogBytes(const std::string& FileName) {
    const std::string Path = ResolvePath(FileName);
    if (!FileExists(Path))
        return {};
    try {
        return ReadWholeFile(Path, IniMaxFileBytes);
    } catch (const std::exception&) {
        return {};
    }
}

// Visit(Section, Key, Value) for each key line, by the settings reader's rules for lines, in
// one pass and without keeping the lines: a parent's book may name a hundred thousand
// pictures. Value is null for a key line without '='.
template <class F> void ForEachKeyLine(std::string_view Text, F&& Visit) {
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
        Text.remove_prefix(3);
    std::string_view Section;
    bool InSection = false; // keys before the first section belong to none
    std::size_t Start = 0;
    while (Start < Text.size()) {
        std::size_t End = Text.find('\n', Start);
        if (End == std::string_view::npos)
            End = Text.size();
        // A lone '\r' ends a line too.
        if (const std::size_t Return = Text.substr(Start, End - Start).find('\r');
            Return != std::string_view::npos)
            End = Start + Return; // after "\r\n" an empty line follows, and is passed over
        const std::string_view Line = Trim(Text.substr(Start, End - Start));
        Start = End + 1;
        if (Line.empty() || Line.front() == ';')
            continue;
        if (Line.front() == '[') {
            if (const std::size_t Close = Line.find(']'); Close != std::string_view::npos) {
                Section = Trim(Line.substr(1, Close - 1));
                InSection = true;
            }
            continue;
        }
        const std::size_t Eq = Line.find('=');
        const std::string_view Key = Trim(Line.substr(0, Eq));
        if (Key.empty() || !InSection)
            continue;
        const std::string_view Value =
            Eq == std::string_view::npos ? std::string_view() : Line.substr(Eq + 1);
        Visit(Section, Key, Eq == std::string_view::npos ? nullptr : &Value);
    }
}

struct TCatalogFile {
    std::vector<TCatalogEntry> Entries; // section "Catalog", in file order
    std::vector<std::string> Removed;   // section "Removed"
};

// Decoded as the settings reader decodes text; plain ASCII, the usual case, is read as it is.
TCatalogFile ReadCatalogFile(const std::string& FileName) {
    TCatalogFile File;
    const std::vector<std::uint8_t> Bytes = CatalogBytes(FileName);
    std::string_view Text(reinterpret_cast<const char*>(Bytes.data()), Bytes.size());
    std::string Decoded;
    if (!std::all_of(Bytes.begin(), Bytes.end(), [](std::uint8_t B) { return B < 0x80; })) {
        Decoded = DecodeText(std::string(Text));
        Text = Decoded;
    }
    File.Entries.reserve(std::size_t(std::count(Text.begin(), Text.end(), '\n')) + 1);
    ForEachKeyLine(Text, [&](std::string_view Section, std::string_view Key,
                             const std::string_view* Value) {
        if (SameTextAscii(Section, CatalogSection))
            File.Entries.push_back(
                {std::string(Key), Value && SameTextAscii(CleanValue(*Value), CatalogHiddenMark)});
        else if (SameTextAscii(Section, RemovedSection))
            File.Removed.emplace_back(Key);
    });
    return File;
}

// Names compared and hashed as Folded makes them, without making them.
char FoldedChar(char C) {
    return C == '\\' ? '/' : LowerAscii(C);
}
struct TFoldedHash {
    std::size_t operator()(std::string_view Name) const {
        std::uint64_t Hash = 14695981039346656037ull;
        for (const char C : Name)
            Hash = (Hash ^ static_cast<unsigned char>(FoldedChar(C))) * 1099511628211ull;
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
// be looked up.
std::vector<TCatalogEntry> TPictureCatalog::Read() const {
    TCatalogFile Shipped = ReadCatalogFile(FShippedFile);
    if (FUserFolder.empty() || !FileExists(WrittenFile()))
        return std::move(Shipped.Entries);
    TCatalogFile User = ReadCatalogFile(WrittenFile());
    const TFoldedSet Offered = [&] {
        TFoldedSet Names;
        for (const TCatalogEntry& Entry : Shipped.Entries)
            Names.insert(Entry.Name);
        return Names;
    }();
    std::vector<bool> OfferedLength; // most of a long book is told apart by length alone
    for (const std::string_view Name : Offered) {
        OfferedLength.resize(std::max(OfferedLength.size(), Name.size() + 1));
        OfferedLength[Name.size()] = true;
    }
    TFoldedSet Named;
    auto Name = [&](std::string_view Entry) {
        if (Entry.size() >= OfferedLength.size() || !OfferedLength[Entry.size()])
            return;
        if (const auto Found = Offered.find(Entry); Found != Offered.end())
            Named.insert(*Found);
    };
    for (const TCatalogEntry& Entry : User.Entries)
        Name(Entry.Name);
    for (const std::string& Removed : User.Removed)
        Name(Removed);
    std::vector<TCatalogEntry> Merged = std::move(User.Entries);
    for (TCatalogEntry& Entry : Shipped.Entries)
        if (Named.insert(Entry.Name).second)
            Merged.push_back(std::move(Entry));
    return Merged;
}

std::vector<std::string> TPictureCatalog::ShownNames() const {
    std::vector<TCatalogEntry> Entries = Read();
    std::vector<std::string> Names;
    Names.reserve(Entries.size());
    for (TCatalogEntry& Entry : Entries)
        if (!Entry.Hidden)
            Names.push_back(std::move(Entry.Name));
    return Names;
}

bool TPictureCatalog::IsShipped(const std::string& Name) const {
    for (const std::string& Shipped : TIniFile(FShippedFile).ReadWholeSection(CatalogSection))
        if (Folded(Shipped) == Folded(Name))
            return true;
    return false;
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
