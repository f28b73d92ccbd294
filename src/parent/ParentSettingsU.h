// The settings a parent may change: read through the program's own layered settings (data
// folder, computer, user) and written into the user's own files, one atomic write per file.
#pragma once

#include "files/IniFileU.h"
#include "settings/SettingsTableU.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

class TIniSet;

class TParentSettings {
public:
    // Reads and writes through Settings' application and system files.
    explicit TParentSettings(const TIniSet& Settings);

    // The value a change set, else the value the program reads now (the row's default when
    // no file has it).
    std::string Value(const TSetting& Key) const;
    int IntValue(const TSetting& Key) const;
    bool BoolValue(const TSetting& Key) const { return IntValue(Key) != 0; }
    // The computer's settings fix Key: it cannot be changed here.
    bool IsLocked(const TSetting& Key) const;
    // A change to be saved; setting the value the program reads now drops the change.
    // Throws ELockedSetting for a locked key.
    void SetValue(const TSetting& Key, const std::string& Value);
    bool HasChanges() const { return !FChanges.empty(); }
    void Discard() { FChanges.clear(); }

    // The password as the program will read it after saving.
    bool PasswordIsSet() const;
    bool PasswordMatches(const std::string& Answer) const;
    bool PasswordIsLocked() const { return IsLocked(Settings::ParentPasswordHash); }
    // Stores only a salted hash (the plain value is emptied); throws std::runtime_error
    // when the system cannot hash, ELockedSetting when the password is locked.
    void SetPassword(std::string Password);
    void RemovePassword();

    // Writes every change into the user's files (made with their folder when missing), each
    // file rewritten atomically; a file holding a password readable by its owner only.
    // Throws std::runtime_error; the changes are then kept.
    void Save();

    // The language names of the language files beside the program ("English", ...).
    std::vector<std::string> Languages() const;
    // The theme values a parent may choose ("themes\default_<res>", ...), and the names of
    // the screen-size copies ([ThemeRes]).
    std::vector<std::string> Themes() const;
    std::vector<std::string> ScreenSizes() const;

    // The palettes a parent may offer, as on/off rows of [Palettes] (1 offers it): those the
    // settings name, in their order, then the palette files beside the program they do not.
    const std::vector<const TSetting*>& PaletteRows();

private:
    const TIniFile& File(TSettingsFileKind Kind) const;
    static std::string ChangeName(const TSetting& Key);

    const TIniSet& FSettings;
    struct TChange {
        const TSetting* Key;
        std::string Value;
    };
    std::map<std::string, TChange> FChanges; // by file, section and key, lower case
    // The palette rows and the names their keys point into; made once.
    std::deque<std::string> FPaletteNames;
    std::deque<TSetting> FPaletteSettings;
    std::vector<const TSetting*> FPaletteRows;
};
