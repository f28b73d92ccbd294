// The temporaries a kill left in the user's own folders go when a program starts: only ours,
// and only old ones.
#include "model/UserLeftoversU.h"

#include "TempFolder.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

// Sets an environment variable for the life of the object.
class TScopedVariable {
public:
    TScopedVariable(const char* Name, const std::string& Value) : FName(Name) {
        if (const char* Old = std::getenv(Name))
            FOld = Old;
        ::setenv(Name, Value.c_str(), 1);
    }
    ~TScopedVariable() {
        if (FOld)
            ::setenv(FName, FOld->c_str(), 1);
        else
            ::unsetenv(FName);
    }

private:
    const char* FName;
    std::optional<std::string> FOld;
};

TEST(UserLeftovers, StaleTemporariesOfOurFilesGoFromEveryUserFolder) {
    TTempFolder Home;
    const TScopedVariable Config("XDG_CONFIG_HOME", Home.Path("config"));
    const TScopedVariable Data("XDG_DATA_HOME", Home.Path("data"));
    const TScopedVariable Cache("XDG_CACHE_HOME", Home.Path("cache"));
    const std::string SavedSettings = UserSettingsFolder, SavedData = UserDataFolder;
    UserSettingsFolder = UserSettingsFolderOfEnvironment();
    UserDataFolder = UserDataFolderOfEnvironment();

    struct {
        const char* File;
        bool Old;
        bool Removed;
    } Cases[] = {
        {"config/tintwick/.settings.ini.a1B2c3", true, true},
        {"config/tintwick/.tintwick.ini.Zz09Aa", true, true},
        {"config/tintwick/.settings.ini.Fresh1", false, false}, // another copy writing now
        {"config/Varnok/.Tintwick.conf.a1B2c3", true, true},
        {"config/Varnok/.Other.conf.a1B2c3", true, false}, // another program's
        {"data/tintwick/.catalog.ini.a1B2c3", true, true},
        {"data/tintwick/pictures/.my-house.twk.q1W2e3", true, true},
        {"data/tintwick/pictures/.my-house.gif.q1W2e3", true, false},
        {"cache/tintwick/thumbnails/.0a1b-2c3d.bmp.x9Y8z7", true, true},
        {"cache/tintwick/thumbnails/0a1b-2c3d.bmp", true, false},
        {"cache/tintwick/.notes.txt.a1B2c3", true, false},
    };
    const auto LongAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(StaleTemporaryAge * 2);
    for (const auto& C : Cases) {
        Home.Write(C.File, "left over");
        if (C.Old)
            std::filesystem::last_write_time(Home.Path(C.File), LongAgo);
    }
    RemoveUserLeftoverTemporaries();
    for (const auto& C : Cases)
        EXPECT_EQ(Home.Exists(C.File), !C.Removed) << C.File;

    UserSettingsFolder = SavedSettings;
    UserDataFolder = SavedData;
}

// Without a home a folder may not be found; it is left out rather than taken as empty, which
// would clear the current folder.
TEST(UserLeftovers, AFolderNotFoundIsNeverTheCurrentOne) {
    const TScopedVariable Home("HOME", "");
    const TScopedVariable Config("XDG_CONFIG_HOME", "");
    const TScopedVariable Cache("XDG_CACHE_HOME", "");
    const std::string SavedSettings = UserSettingsFolder, SavedData = UserDataFolder;
    UserSettingsFolder.clear();
    UserDataFolder.clear();
    for (const TTemporaryPlace& Place : UserTemporaryPlaces())
        EXPECT_FALSE(Place.Folder.empty());
    UserSettingsFolder = SavedSettings;
    UserDataFolder = SavedData;
}

} // namespace
