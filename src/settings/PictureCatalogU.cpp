// The shipped and the user's catalogue merged, and the user's written back.
#include "settings/PictureCatalogU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

namespace {

constexpr const char* CatalogSection = "Catalog";
// Shipped pictures the parent removed; named so a later update does not bring them back.
constexpr const char* RemovedSection = "Removed";

// Catalogue names are file names looked up without regard to case.
std::string Folded(const std::string& Name) {
    return LowerAscii(NativePath(Name));
}

bool IsHiddenValue(const std::optional<std::string>& Value) {
    return Value && Folded(*Value) == Folded(CatalogHiddenMark);
}

// A key line's value as the reader gives it: trimmed, one pair of quotes taken off.
std::optional<std::string> ValueOf(const TIniLine& Line) {
    if (!Line.HasValue)
        return std::nullopt;
    std::string_view V = Line.Value;
    while (!V.empty() && (V.front() == ' ' || V.front() == '\t'))
        V.remove_prefix(1);
    while (!V.empty() && (V.back() == ' ' || V.back() == '\t'))
        V.remove_suffix(1);
    if (V.size() >= 2 && (V.front() == '"' || V.front() == '\'') && V.back() == V.front())
        V = V.substr(1, V.size() - 2);
    return std::string(V);
}

// One pass over the lines: a catalogue may hold a hundred thousand pictures. A name listed
// twice takes the value of its first line, as a look-up of the key would.
std::vector<TCatalogEntry> EntriesOf(const TIniText& Text) {
    std::vector<TCatalogEntry> Entries;
    std::unordered_map<std::string, bool> FirstHidden;
    bool Inside = false;
    for (const TIniLine& Line : Text.Lines()) {
        if (Line.Kind == TIniLine::ilSection) {
            Inside = SameTextAscii(Line.Name, CatalogSection);
            continue;
        }
        if (!Inside || Line.Kind != TIniLine::ilKey)
            continue;
        const auto First =
            FirstHidden.try_emplace(LowerAscii(Line.Name), IsHiddenValue(ValueOf(Line)));
        Entries.push_back({Line.Name, First.first->second});
    }
    return Entries;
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

std::vector<TCatalogEntry> TPictureCatalog::Read() const {
    std::vector<TCatalogEntry> Entries = EntriesOf(TIniFile(FShippedFile).Load());
    if (FUserFolder.empty() || !FileExists(WrittenFile()))
        return Entries;
    const TIniText User = TIniFile(WrittenFile()).Load();
    std::vector<TCatalogEntry> Merged = EntriesOf(User);
    std::set<std::string> Named;
    for (const TCatalogEntry& Entry : Merged)
        Named.insert(Folded(Entry.Name));
    for (const std::string& Name : User.ReadWholeSection(RemovedSection))
        Named.insert(Folded(Name));
    for (const TCatalogEntry& Entry : Entries)
        if (Named.insert(Folded(Entry.Name)).second)
            Merged.push_back(Entry);
    return Merged;
}

std::vector<std::string> TPictureCatalog::ShownNames() const {
    std::vector<std::string> Names;
    for (const TCatalogEntry& Entry : Read())
        if (!Entry.Hidden)
            Names.push_back(Entry.Name);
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
