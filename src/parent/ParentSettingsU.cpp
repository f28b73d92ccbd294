// The parent's settings over the program's settings files.
#include "parent/ParentSettingsU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

namespace {

std::string Lower(std::string Text) {
    return LowerAscii(std::move(Text));
}

// Gives the bare names in Folder, either its folders or everything else. They are sorted because
// the iterator promises no order. A folder that cannot be opened gives an empty list instead of an
// exception.
std::vector<std::string> FolderEntries(const std::string& Folder, bool Folders) {
    std::vector<std::string> Names;
    std::error_code Error;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error))
        if (Entry.is_directory(Error) == Folders)
            Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

} // namespace

TParentSettings::TParentSettings(const TIniSet& Settings) : FSettings(Settings) {}

const TIniFile& TParentSettings::File(TSettingsFileKind Kind) const {
    return Kind == TSettingsFileKind::App ? *FSettings.AppIni : *FSettings.SystemIni;
}

// The key under which FChanges keeps an edit. Lower case makes "Palettes" and "palettes" the same
// edit, and the file's number keeps equal names in the two files apart.
std::string TParentSettings::ChangeName(const TSetting& Key) {
    return Lower(std::to_string(int(Key.File)) + "/" + Key.Section + "/" + Key.Key);
}

// An edit not yet saved wins over the file. The password checks read through here too, so they go
// by a new password before Save.
std::string TParentSettings::Value(const TSetting& Key) const {
    if (const auto Change = FChanges.find(ChangeName(Key)); Change != FChanges.end())
        return Change->second.Value;
    return ReadSetting(File(Key.File), Key);
}

bool TParentSettings::IsLocked(const TSetting& Key) const {
    return IsSettingLocked(File(Key.File), Key);
}

// A value that is no number falls back to the row's default, and a default that is no number to 0.
int TParentSettings::IntValue(const TSetting& Key) const {
    return ParseIniInteger(Value(Key), ParseIniInteger(Key.Default, 0));
}

void TParentSettings::SetValue(const TSetting& Key, const std::string& NewValue) {
    const TIniFile& Ini = File(Key.File);
    // Checked before FChanges is touched, so no edit of a locked setting waits for Save.
    if (IsLocked(Key))
        throw ELockedSetting(std::string("The computer's settings lock ") + Key.Key);
    // Going back to the file's value drops the waiting edit. ValueExists is needed because a
    // missing key also reads as "", so setting "" there still counts as an edit. The edit keeps
    // the address of Key, which must therefore live until Save.
    if (Ini.ValueExists(Key.Section, Key.Key) &&
        Ini.ReadString(Key.Section, Key.Key, "") == NewValue)
        FChanges.erase(ChangeName(Key));
    else
        FChanges.insert_or_assign(ChangeName(Key), TChange{&Key, NewValue});
}

bool TParentSettings::PasswordIsSet() const {
    return TParentPassword{Value(Settings::ParentPassword), Value(Settings::ParentPasswordHash)}
        .IsSet();
}

bool TParentSettings::PasswordMatches(const std::string& Answer) const {
    return TParentPassword{Value(Settings::ParentPassword), Value(Settings::ParentPasswordHash)}
        .Matches(Answer);
}

// Password is taken by value and cleared on every way out: when locked, when hashing throws, and
// after hashing. The hash only waits in FChanges until Save.
void TParentSettings::SetPassword(std::string Password) {
    if (PasswordIsLocked()) {
        ClearSecret(Password);
        throw ELockedSetting("The computer's settings lock the parent password");
    }
    std::string Hash;
    try {
        Hash = HashParentPassword(Password);
    } catch (...) {
        ClearSecret(Password);
        throw;
    }
    ClearSecret(Password);
    SetValue(Settings::ParentPasswordHash, Hash);
    // A plain password underneath (an old settings file) must not stay in force.
    SetValue(Settings::ParentPassword, "");
}

// Both values are emptied, since PasswordIsSet looks at the two together.
void TParentSettings::RemovePassword() {
    SetValue(Settings::ParentPasswordHash, "");
    SetValue(Settings::ParentPassword, "");
}

void TParentSettings::Save() {
    for (const TSettingsFileKind Kind : {TSettingsFileKind::App, TSettingsFileKind::System}) {
        const std::string& UserFile = File(Kind).FileName();
        // The file is read anew and only the edited keys are set in it, so its other entries stay
        // as they are on disk.
        TIniText Text = TIniFile(UserFile).Load();
        bool Changed = false;
        for (const auto& [Name, Change] : FChanges)
            if (Change.Key->File == Kind) {
                Text.WriteString(Change.Key->Section, Change.Key->Key, Change.Value);
                Changed = true;
            }
        // A file without edits is not written at all.
        if (!Changed)
            continue;
        ForceDirectories(ExtractFileDir(UserFile));
        const std::string Bytes = Text.ToString();
        // Judged from the whole text after the edits, so changing some other setting in a file
        // that holds a password still writes it as private.
        const bool HoldsPassword =
            TParentPassword{
                Text.ReadString(Settings::ParentPassword.Section, Settings::ParentPassword.Key, ""),
                Text.ReadString(Settings::ParentPasswordHash.Section,
                                Settings::ParentPasswordHash.Key, "")}
                .IsSet();
        WriteFileAtomic(UserFile, Bytes.data(), Bytes.size(),
                        HoldsPassword ? TFileAccess::Private : TFileAccess::Kept);
    }
    // Reached only when both files are done. If a write throws, all edits stay waiting and the
    // next Save writes them again.
    FChanges.clear();
}

std::vector<std::string> TParentSettings::Languages() const {
    const std::string Prefix = "tintwick_";
    std::vector<std::string> Names;
    // For tintwick_de.ini, 15 characters less the prefix of 9 and the ending of 4 leave "de". The
    // size test refuses tintwick_.ini, which has no code.
    for (const std::string& Name : FolderEntries(FSettings.ProgramDir(), false))
        if (Name.size() > Prefix.size() + 4 && Lower(Name).rfind(Prefix, 0) == 0 &&
            Lower(ExtractFileExt(Name)) == ".ini")
            Names.push_back(Name.substr(Prefix.size(), Name.size() - Prefix.size() - 4));
    return Names;
}

// The rows are built once and then handed out again, so palettes added later do not appear. An
// empty result is not remembered, and the next call looks again.
const std::vector<const TSetting*>& TParentSettings::PaletteRows() {
    if (!FPaletteRows.empty())
        return FPaletteRows;
    std::vector<std::string> Names;
    for (const std::string& Line : FSettings.SystemIni->ReadSectionValues("Palettes"))
        Names.push_back(Line.substr(0, Line.find('=')));
    for (const std::string& File : FolderEntries(FSettings.ProgramDir() + "palettes/", false))
        if (Lower(ExtractFileExt(File)) == ".ini")
            Names.push_back(File.substr(0, File.size() - 4));
    std::set<std::string> Seen;
    // Names from the settings come before those from the palettes folder, so their spelling wins
    // when both hold the same name in different letter case.
    for (const std::string& Name : Names) {
        if (Name.empty() || !Seen.insert(Lower(Name)).second)
            continue;
        // The row points at the text in FPaletteNames and FPaletteRows at the entry in
        // FPaletteSettings. Neither container may move its elements as it grows, or the earlier
        // pointers would be left hanging.
        const std::string& Key = FPaletteNames.emplace_back(Name);
        FPaletteRows.push_back(&FPaletteSettings.emplace_back(TSetting{.Section = "Palettes",
                                                                       .Key = Key.c_str(),
                                                                       .Default = "0",
                                                                       .Kind = TSettingKind::Bool,
                                                                       .Label = Key.c_str()}));
    }
    return FPaletteRows;
}

std::vector<std::string> TParentSettings::ScreenSizes() const {
    return FSettings.SystemIni->ReadSection("ThemeRes");
}

std::vector<std::string> TParentSettings::Themes() const {
    const std::vector<std::string> Sizes = ScreenSizes();
    std::set<std::string> Seen;
    std::vector<std::string> Values;
    const std::string Folder = FSettings.ProgramDir() + "themes/";
    for (const std::string& Name : FolderEntries(Folder, true)) {
        if (!IsUsableThemeFile(Folder + Name + "/theme.ini"))
            continue;
        // With the size 800x600, the folder forest_800x600 gives themes\forest_<res>: the size is
        // cut off and its underscore stays. A folder that ends in no known size keeps its full
        // name.
        std::string Value = "themes\\" + Name;
        // The copies of one theme for several screens are one choice.
        for (const std::string& Size : Sizes)
            if (Name.size() > Size.size() + 1 &&
                Lower(Name.substr(Name.size() - Size.size() - 1)) == "_" + Lower(Size))
                Value = "themes\\" + Name.substr(0, Name.size() - Size.size()) + "<res>";
        // forest_1024x768 would give the same value when that size is listed as well, so only the
        // first copy is added.
        if (Seen.insert(Lower(Value)).second)
            Values.push_back(Value);
    }
    return Values;
}
