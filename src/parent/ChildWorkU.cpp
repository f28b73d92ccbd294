// Finding and removing the child's work.
#include "parent/ChildWorkU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Finds the child's pictures below a folder, tells saved ones from kept colourings by file name
// alone, and deletes them. ListChildWork makes the items that PictureStemOf and DeleteChildWork
// take. The line file of a kept colouring is not listed but deleted along with it, so the naming
// in LineFileOf and the ".mask" test in the listing have to agree.
std::string Lower(std::string Text) {
    return LowerAscii(std::move(Text));
}

bool EndsWith(const std::string& Text, const std::string& End) {
    return Text.size() >= End.size() &&
           Text.compare(Text.size() - End.size(), End.size(), End) == 0;
}

// "cat.001" (the name without its extension): a number of three or more digits after a dot.
bool IsNumbered(const std::string& Stem) {
    const std::size_t Dot = Stem.rfind('.');
    // "cat.001" has three characters after the dot and passes; "cat.01" and "cat" do not.
    if (Dot == std::string::npos || Stem.size() - Dot - 1 < 3)
        return false;
    // The character is taken as unsigned because isdigit is undefined for negative values, which
    // bytes above 127 can be.
    return std::all_of(Stem.begin() + std::ptrdiff_t(Dot) + 1, Stem.end(),
                       [](unsigned char C) { return std::isdigit(C) != 0; });
}

std::string LineFileOf(const std::string& ColourFile) {
    return ChangeFileExt(ColourFile, ".Mask" + ExtractFileExt(ColourFile));
}

void RemoveFile(const std::string& FileName) {
    std::error_code Error;
    // Removing a file that is already gone is no error, so it counts as deleted.
    fs::remove(FileName, Error);
    if (Error || fs::exists(FileName))
        throw std::runtime_error("\"" + FileName + "\" cannot be deleted: " + Error.message());
}

} // namespace

std::vector<TWorkItem> ListChildWork(const std::string& Folder,
                                     const std::vector<std::string>& Skipped) {
    std::vector<TWorkItem> Items;
    std::error_code Error;
    fs::recursive_directory_iterator It(Folder, fs::directory_options::skip_permission_denied,
                                        Error);
    // A missing folder sets Error at construction and gives an empty list. Inside the loop an
    // entry's own error is overwritten by the next increment; only a failed increment ends the
    // walk, keeping the items found so far.
    for (; !Error && It != fs::recursive_directory_iterator(); It.increment(Error)) {
        if (It.depth() == 0 && It->is_directory(Error) &&
            std::find(Skipped.begin(), Skipped.end(), It->path().filename().string()) !=
                Skipped.end()) {
            // Without this the next increment would still descend into the skipped folder. Only
            // folders directly below Folder are compared, by exact name.
            It.disable_recursion_pending();
            continue;
        }
        if (!It->is_regular_file(Error))
            continue;
        const std::string Path = It->path().string();
        const std::string Name = It->path().filename().string();
        const std::string Ext = Lower(ExtractFileExt(Name));
        if (Name.empty() || Name[0] == '.' || (Ext != ".gif" && Ext != ".bmp"))
            continue; // temporaries of unfinished writes, other files
        const std::string Stem = ChangeFileExt(Name, "");
        if (EndsWith(Lower(Stem), ".mask"))
            continue; // the lines of a kept colouring go with it
        TWorkKind Kind;
        // The number is tested first: "cat.001.gif" and "cat.001.bmp" are saved pictures,
        // "cat.gif" is a kept colouring, and "cat.bmp" is neither.
        if (IsNumbered(Stem))
            Kind = TWorkKind::Saved;
        else if (Ext == ".gif")
            Kind = TWorkKind::Kept;
        else
            continue;
        Items.push_back(TWorkItem{Kind, Path, fs::relative(It->path(), Folder, Error).string()});
    }
    std::sort(Items.begin(), Items.end(),
              [](const TWorkItem& A, const TWorkItem& B) { return A.Name < B.Name; });
    return Items;
}

std::string PictureStemOf(const TWorkItem& Item) {
    std::string Stem = ChangeFileExt(ExtractFileName(Item.FileName), "");
    // Only a saved picture loses its number: "cat.001" becomes "cat".
    if (Item.Kind == TWorkKind::Saved && IsNumbered(Stem))
        Stem.erase(Stem.rfind('.'));
    return Stem;
}

void DeleteChildWork(const TWorkItem& Item) {
    // The line file goes first. If it cannot be deleted, the exception leaves the colouring in
    // place, still listed and ready for another try; the other way round, a line file could stay
    // behind that the listing skips.
    if (Item.Kind == TWorkKind::Kept && FileExists(LineFileOf(Item.FileName)))
        RemoveFile(ResolvePath(LineFileOf(Item.FileName)));
    RemoveFile(Item.FileName);
}
