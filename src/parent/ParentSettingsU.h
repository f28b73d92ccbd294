// The settings a parent may change: read through the program's own layered settings (data
// folder, computer, user) and written into the user's own files, one atomic write per file.
#pragma once

#include "files/IniFileU.h"

#include <map>
#include <string>
#include <vector>

class TIniSet;

// tintwick.ini holds the language; the file it names (settings.ini) holds the rest.
enum class TSettingsFileKind { App, System };

struct TSettingKey {
    TSettingsFileKind File;
    const char* Section;
    const char* Key;
};

namespace ParentKeys {
inline constexpr TSettingKey Lang{TSettingsFileKind::App, "System", "Lang"};
inline constexpr TSettingKey Theme{TSettingsFileKind::System, "System", "Theme"};
inline constexpr TSettingKey UseRes{TSettingsFileKind::System, "System", "UseRes"};
inline constexpr TSettingKey ShowSplash{TSettingsFileKind::System, "System", "ShowSplash"};
inline constexpr TSettingKey PasswordSave{TSettingsFileKind::System, "Coloring", "PasswordSave"};
inline constexpr TSettingKey PasswordPrint{TSettingsFileKind::System, "Coloring", "PasswordPrint"};
inline constexpr TSettingKey ParentPassword{TSettingsFileKind::System, "Coloring",
                                            "ParentPassword"};
inline constexpr TSettingKey ParentPasswordHash{TSettingsFileKind::System, "Coloring",
                                                "ParentPasswordHash"};
inline constexpr TSettingKey SaveMode{TSettingsFileKind::System, "Coloring", "SaveMode"};
inline constexpr TSettingKey ShowSaveDlg{TSettingsFileKind::System, "Coloring", "ShowSaveDlg"};
inline constexpr TSettingKey ShowPrintDlg{TSettingsFileKind::System, "Coloring", "ShowPrintDlg"};
inline constexpr TSettingKey PrintFile{TSettingsFileKind::System, "Coloring", "PrintFile"};
inline constexpr TSettingKey StayColored{TSettingsFileKind::System, "Coloring", "StayColored"};
inline constexpr TSettingKey MaxHistory{TSettingsFileKind::System, "Coloring", "MaxHistory"};
inline constexpr TSettingKey FitPicture{TSettingsFileKind::System, "Coloring", "FitPicture"};
inline constexpr TSettingKey Sounds{TSettingsFileKind::System, "Coloring", "Sounds"};
inline constexpr TSettingKey MixToBrush{TSettingsFileKind::System, "Coloring", "MixToBrush"};
inline constexpr TSettingKey UseImgCursors{TSettingsFileKind::System, "Coloring", "UseImgCursors"};
inline constexpr TSettingKey HideTaskbar{TSettingsFileKind::System, "Coloring", "HideTaskbar"};
} // namespace ParentKeys

class TParentSettings {
public:
    // Reads and writes through Settings' application and system files.
    explicit TParentSettings(const TIniSet& Settings);

    // The value a change set, else the value the program reads now (Default when none).
    std::string Value(const TSettingKey& Key, const std::string& Default = "") const;
    int IntValue(const TSettingKey& Key, int Default) const;
    bool BoolValue(const TSettingKey& Key, bool Default) const;
    // A change to be saved; setting the value the program reads now drops the change.
    void SetValue(const TSettingKey& Key, const std::string& Value);
    bool HasChanges() const { return !FChanges.empty(); }
    void Discard() { FChanges.clear(); }

    // The password as the program will read it after saving.
    bool PasswordIsSet() const;
    bool PasswordMatches(const std::string& Answer) const;
    // Stores only a salted hash (the plain value is emptied); throws std::runtime_error
    // when the system cannot hash.
    void SetPassword(std::string Password);
    void RemovePassword();

    // Writes every change into the user's files (made with their folder when missing), each
    // file rewritten atomically. Throws std::runtime_error; the changes are then kept.
    void Save();

    // The language names of the language files beside the program ("English", ...).
    std::vector<std::string> Languages() const;
    // The theme values a parent may choose ("themes\default_<res>", ...), and the names of
    // the screen-size copies ([ThemeRes]).
    std::vector<std::string> Themes() const;
    std::vector<std::string> ScreenSizes() const;

private:
    const TIniFile& File(TSettingsFileKind Kind) const;
    static std::string ChangeName(const TSettingKey& Key);

    const TIniSet& FSettings;
    struct TChange {
        TSettingKey Key;
        std::string Value;
    };
    std::map<std::string, TChange> FChanges; // by file, section and key, lower case
};
