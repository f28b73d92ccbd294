// Finding the user's folders the programs write, and clearing a crash's temporaries there.
#include "model/UserLeftoversU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"
#include "model/ThumbnailsU.h"
#include "settings/PictureCatalogU.h"
#include "settings/VxCommonU.h"

namespace {

// Other programs of the same maker may keep their files beside ours: only ours by name.
std::vector<std::string> WholeName(const std::string& File) {
    return {LowerAscii(ExtractFileName(File))};
}

} // namespace

std::vector<TTemporaryPlace> UserTemporaryPlaces() {
    std::vector<TTemporaryPlace> Places;
    auto Add = [&](const std::string& Folder, std::vector<std::string> Names) {
        if (!Folder.empty())
            Places.push_back({Folder, std::move(Names)});
    };
    Add(UserSettingsFolder, {".ini"});
    const std::string Store = DefaultUserStoreFile();
    Add(ExtractFileDir(Store), WholeName(Store));
    if (!UserDataFolder.empty()) {
        const TPictureCatalog Catalog({}, UserDataFolder);
        Add(UserDataFolder, WholeName(Catalog.WrittenFile()));
        Add(Catalog.OwnPictureFolder(), {".twk"});
    }
    Add(DefaultThumbnailFolder(), {".bmp"});
    return Places;
}

void RemoveUserLeftoverTemporaries() {
    for (const TTemporaryPlace& Place : UserTemporaryPlaces())
        RemoveStaleTemporaries(Place.Folder, Place.Names);
}
