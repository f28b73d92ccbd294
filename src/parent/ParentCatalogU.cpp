// The parent's catalogue edits over the program's catalogue files.
#include "parent/ParentCatalogU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"
#include "theme/ThemeSettingsU.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <utility>

// Keeps the catalogue in memory in book order and writes the whole list back after each edit. An
// edit checks its index or name, changes FPictures and calls Store, which writes through FCatalog
// and reads the list again, whether or not the write worked. Picture files are found through
// FFileOf, and the parent's own ones are written to the folder FCatalog names. As every stored
// edit replaces FPictures, indexes and references taken before it must not be used after it.
TParentCatalog::TParentCatalog(TPictureCatalog Catalog,
                               std::function<std::string(const std::string&)> FileOf)
    : FCatalog(std::move(Catalog)), FFileOf(std::move(FileOf)) {
    Reload();
}

// The list is emptied before reading, so if Read throws, the book is empty rather than out of
// date.
void TParentCatalog::Reload() {
    FPictures.clear();
    for (TCatalogEntry& Entry : FCatalog.Read())
        FPictures.push_back({std::move(Entry.Name), Entry.Hidden});
}

std::string TParentCatalog::FileOf(int Index) const {
    return FFileOf(At(Index).Name);
}

// A picture is the parent's own when its path begins with the own folder. An empty folder is ruled
// out first, because every path begins with an empty text.
bool TParentCatalog::IsOwn(int Index) const {
    const std::string Own = FCatalog.OwnPictureFolder();
    return !Own.empty() && FileOf(Index).rfind(Own, 0) == 0;
}

// The first entry with this stem decides. Its title is the file's stem, replaced by the title in
// the picture's header when there is one, and the theme has the last word.
std::string TParentCatalog::TitleOfStem(const std::string& Stem) const {
    for (const TParentPicture& Picture : FPictures) {
        const std::string Own = ChangeFileExt(ExtractFileName(NativePath(Picture.Name)), "");
        if (!SameTextAscii(Own, Stem))
            continue;
        std::string Title = Own;
        const std::string File = FFileOf(Picture.Name);
        try {
            TVxGraphic Header;
            if (FileExists(File))
                Header.Load(File, true);
            if (!Header.Title().empty())
                Title = Header.Title();
        } catch (const std::exception&) {
            // A picture that cannot be read is still named by its file.
        }
        return ThemeSettings ? ThemeSettings->PictureTitle(Picture.Name, Title) : Title;
    }
    return {};
}

const TParentPicture& TParentCatalog::At(int Index) const {
    if (Index < 0 || Index >= int(FPictures.size()))
        throw std::out_of_range("No picture at this place in the catalogue");
    return FPictures[std::size_t(Index)];
}

void TParentCatalog::Store() {
    std::vector<TCatalogEntry> Entries;
    for (const TParentPicture& Picture : FPictures)
        Entries.push_back({Picture.Name, Picture.Hidden});
    try {
        FCatalog.Write(Entries);
    } catch (...) {
        // Drops the failed edit from memory before the caller hears of the failure.
        Reload();
        throw;
    }
    Reload();
}

void TParentCatalog::Move(int Index, int Delta) {
    MoveTo(Index, Index + Delta);
}

void TParentCatalog::MoveTo(int Index, int To) {
    // Called for its range check alone. It also rules out an empty book, for which the limits of
    // the clamp below would be the wrong way round.
    At(Index);
    To = std::clamp(To, 0, int(FPictures.size()) - 1);
    if (To == Index)
        return;
    TParentPicture Moved = std::move(FPictures[std::size_t(Index)]);
    FPictures.erase(FPictures.begin() + Index);
    // To counts in the finished list: moving 1 to 3 in A B C D first leaves A C D, then gives A C
    // D B.
    FPictures.insert(FPictures.begin() + To, std::move(Moved));
    Store();
}

void TParentCatalog::SetHidden(int Index, bool Hidden) {
    At(Index);
    FPictures[std::size_t(Index)].Hidden = Hidden;
    Store();
}

void TParentCatalog::Remove(int Index) {
    // Both answers need the entry, so they are fetched before it is erased. FileOf also throws for
    // a bad index, which keeps the erase in range.
    const bool Own = IsOwn(Index);
    const std::string FileName = FileOf(Index);
    FPictures.erase(FPictures.begin() + Index);
    Store(); // the book first: a file left behind is harmless, a listed missing one is not
    if (Own) {
        std::error_code Error;
        // A file that is already gone is no error here. When deleting does fail, the exception
        // comes after the entry has left the book.
        std::filesystem::remove(FileName, Error);
        if (Error)
            throw std::runtime_error("Cannot delete \"" + FileName + "\": " + Error.message());
    }
}

int TParentCatalog::BringBack(const std::string& Name) {
    const std::vector<std::string> Removed = RemovedNames();
    const auto Found = std::find_if(Removed.begin(), Removed.end(), [&](const std::string& Each) {
        return SameTextAscii(Each, Name);
    });
    if (Found == Removed.end())
        throw std::runtime_error("\"" + Name + "\" is not a removed picture");
    // The catalogue's spelling is added rather than the caller's, so the exact comparison below
    // can find it. The picture comes back visible.
    FPictures.push_back({*Found, false});
    Store();
    // Searched by name, as Store has read the list anew.
    for (std::size_t I = 0; I < FPictures.size(); ++I)
        if (FPictures[I].Name == *Found)
            return int(I);
    return int(FPictures.size()) - 1;
}

// A file name a parent recognises: the title's letters and digits, lower case.
std::string TParentCatalog::NewName(const std::string& Title) const {
    std::string Stem;
    // Each run of other characters becomes one underscore, and none is put at the start: "My Cat,
    // No. 2!" gives my_cat_no_2_, and the loop below takes off the last underscore.
    for (unsigned char C : Title) {
        if ((C >= 'a' && C <= 'z') || (C >= '0' && C <= '9'))
            Stem += char(C);
        else if (C >= 'A' && C <= 'Z')
            Stem += char(C - 'A' + 'a');
        else if (!Stem.empty() && Stem.back() != '_')
            Stem += '_';
        // The stem stops at 40 characters; a number added below comes on top of that.
        if (Stem.size() >= 40)
            break;
    }
    while (!Stem.empty() && Stem.back() == '_')
        Stem.pop_back();
    if (Stem.empty())
        Stem = "picture";
    // Unique in any letter case, among the book's names, the shipped ones (removed ones may
    // come back) and the files already there.
    auto Taken = [&](const std::string& Name) {
        for (const TParentPicture& Picture : FPictures)
            if (SameTextAscii(Picture.Name, Name))
                return true;
        return FCatalog.IsShipped(Name) || FileExists(FCatalog.OwnPictureFolder() + Name);
    };
    std::string Name = Stem + ".twk";
    // If cat.twk is taken, cat_2.twk is tried, then cat_3.twk, until one is free.
    for (int Number = 2; Taken(Name); ++Number)
        Name = Stem + "_" + std::to_string(Number) + ".twk";
    return Name;
}

int TParentCatalog::Add(const TPictureTexts& Texts, const TBitmap& Image) {
    const std::string Folder = FCatalog.OwnPictureFolder();
    if (Folder.empty())
        throw std::runtime_error("There is no folder of your own to keep pictures in");
    CheckPictureTexts(Texts);
    const std::string Name = NewName(Texts.Title);
    ForceDirectories(Folder);
    // The file is written before the book names it, the reverse of Remove, so that the book never
    // lists a picture still to be written.
    WritePictureFile(Folder + Name, Texts, Image);
    FPictures.push_back({Name, false});
    try {
        Store();
    } catch (...) {
        // The new file goes again when the book cannot be stored. An error in deleting it is
        // ignored, so that the caller gets the first failure.
        std::error_code Ignored;
        std::filesystem::remove(Folder + Name, Ignored);
        throw;
    }
    for (std::size_t I = 0; I < FPictures.size(); ++I)
        if (FPictures[I].Name == Name)
            return int(I);
    return int(FPictures.size()) - 1;
}

// The picture is read whole before writing begins, so an exception while reading leaves FileName
// untouched.
void TParentCatalog::Export(int Index, const std::string& FileName) const {
    WriteFileAtomic(FileName, ReadWholeFile(FileOf(Index)));
}
