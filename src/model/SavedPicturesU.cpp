// Finding the saved pictures in the save folder and the picture each was made from.
#include "model/SavedPicturesU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "settings/VxCommonU.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace {

// Lists the files of a folder whose names carry a stem, a number and a save extension, and ties
// each to a catalogue index. ListSavedPictures walks the folder once, hands each regular file's
// name to ParseNumberedName and the stem to PictureNamed, and drops the file when either finds
// nothing. The number and the time written serve only the sorting; callers get the path and the
// index.
struct TNumberedName {
    std::string Stem;
    int Number = 0;
};

// "<stem>.<three or more digits><save extension>", as the numbered save names them.
std::optional<TNumberedName> ParseNumberedName(const std::string& Name) {
    for (const char* Ext : SaveExtensions) {
        const std::string_view E(Ext);
        if (Name.size() <= E.size() || !SameTextAscii(Name.substr(Name.size() - E.size()), E))
            continue;
        const std::string Rest = Name.substr(0, Name.size() - E.size());
        // The last dot splits the name, so a stem may hold dots itself: "my.cat.012.gif" gives
        // "my.cat" and 12.
        const std::size_t Dot = Rest.rfind('.');
        // The limit of nine digits keeps Number within a 32-bit int, as 999999999 still fits.
        if (Dot == std::string::npos || Dot == 0 || Rest.size() - Dot - 1 < 3 ||
            Rest.size() - Dot - 1 > 9)
            return std::nullopt;
        int Number = 0;
        for (std::size_t I = Dot + 1; I < Rest.size(); ++I) {
            if (Rest[I] < '0' || Rest[I] > '9')
                return std::nullopt;
            Number = Number * 10 + (Rest[I] - '0');
        }
        return TNumberedName{Rest.substr(0, Dot), Number};
    }
    return std::nullopt;
}

int PictureNamed(const std::string& Stem, const std::vector<std::string>& Catalog) {
    for (std::size_t I = 0; I < Catalog.size(); ++I)
        if (SameTextAscii(ChangeFileExt(ExtractFileName(Catalog[I]), ""), Stem))
            return int(I);
    return -1;
}

} // namespace

std::vector<TSavedPicture> ListSavedPictures(const std::string& SaveFolder,
                                             const std::vector<std::string>& Catalog) {
    struct TFound {
        TSavedPicture Saved;
        std::filesystem::file_time_type Written;
        int Number;
    };
    std::vector<TFound> Found;
    std::error_code Error;
    std::filesystem::directory_iterator It(SaveFolder, Error);
    // A folder that cannot be opened sets Error at once, so the list stays empty; a failing step
    // ends the walk with what was found so far.
    for (; !Error && It != std::filesystem::directory_iterator(); It.increment(Error)) {
        if (!It->is_regular_file(Error))
            continue;
        const std::optional<TNumberedName> Name = ParseNumberedName(It->path().filename());
        if (!Name)
            continue;
        const int Picture = PictureNamed(Name->Stem, Catalog);
        if (Picture < 0)
            continue;
        const auto Written = It->last_write_time(Error);
        Found.push_back(
            {{It->path().string(), Picture}, Error ? decltype(Written){} : Written, Name->Number});
        Error.clear();
    }
    // The path decides when time and number are equal, so the result does not depend on the order
    // in which the folder is read.
    std::sort(Found.begin(), Found.end(), [](const TFound& A, const TFound& B) {
        if (A.Written != B.Written)
            return A.Written > B.Written;
        if (A.Number != B.Number)
            return A.Number > B.Number;
        return A.Saved.File < B.Saved.File;
    });
    std::vector<TSavedPicture> Saved;
    Saved.reserve(Found.size());
    for (TFound& F : Found)
        Saved.push_back(std::move(F.Saved));
    return Saved;
}
