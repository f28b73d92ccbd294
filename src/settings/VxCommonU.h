// What the paint screen keeps besides the theme: the colouring settings, the two working
// folders, the catalogue, the picture shown last, the palettes, and the name tables that tie
// hotspots, sounds, cursors, brush sizes and save formats to theme entries and files.
#pragma once

#include "files/IniFileU.h"
#include "painting/PaintCommonU.h"
#include "painting/ToolTableU.h"
#include "settings/ChildrenU.h"
#include "settings/PictureCatalogU.h"
#include "settings/SettingsTableU.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TPaintPalettes;

// The paint screen's actions other than the tools, by hotspot id. Ids 0 to 24 are those
// themes were written for (a theme's generic hotspots act by their place in its list), with
// the tools at 18 to 24; later actions and tools take ids after the last.
struct TScreenActionName {
    int Id;
    const char* Name;
};
inline constexpr std::array<TScreenActionName, 20> ScreenActionNames = {{
    {0, "Stop"},    {1, "PrevPic"}, {2, "NextPic"}, {3, "PrevPal"}, {4, "NextPal"},
    {5, "Save"},    {6, "Print"},   {7, "Info"},    {8, "Undo"},    {9, "ZoomOut"},
    {10, "ZoomIn"}, {11, "Size0"},  {12, "Size1"},  {13, "Size2"},  {14, "Size3"},
    {15, "Size4"},  {16, "Size5"},  {17, "Size6"},  {25, "Redo"},   {26, "Choose"},
}};
inline constexpr std::size_t PaintHotspotCount = ScreenActionNames.size() + ToolTable.size();
// Index = hotspot id of the paint screen: the screen's actions and the tools' buttons.
inline constexpr std::array<const char*, PaintHotspotCount> PaintHotspotNames = [] {
    std::array<const char*, PaintHotspotCount> Names{};
    for (const TScreenActionName& Action : ScreenActionNames)
        Names[std::size_t(Action.Id)] = Action.Name;
    for (const TToolTraits& Tool : ToolTable)
        Names[std::size_t(Tool.ActionId)] = Tool.Name;
    return Names;
}();
// Every id from 0 up has its one hotspot: an id used twice leaves another one empty.
static_assert([] {
    for (const char* Name : PaintHotspotNames)
        if (!Name)
            return false;
    return true;
}());
// The brush width chosen by "Size0" to "Size6".
inline constexpr std::array<int, 7> BrushSizes = {2, 4, 6, 8, 12, 20, 30};
// The side of the square a sticker is fitted into, chosen by the same buttons.
inline constexpr std::array<int, 7> StickerSizes = {40, 64, 96, 136, 184, 248, 320};
static_assert(StickerSizes.size() == BrushSizes.size());
// Index = sound number.
inline constexpr std::array<const char*, 11> SoundNames = {
    "DropperIn", "DropperOut", "Splash",     "StrokeUp", "StrokeDown", "GetPaint",
    "Wash",      "PageTurn",   "ToolChange", "Undo",     "Redo"};
static_assert(SoundNames.size() == seCount);
// Index = the save mode (Settings::SaveMode).
inline constexpr std::array<const char*, 2> SaveExtensions = {".gif", ".bmp"};

// The per-user store of values that outlive a run (the registry's place on Windows). The
// platform layer may install its own; the default is TFileUserStore on DefaultUserStoreFile.
class TUserStore {
public:
    virtual ~TUserStore() = default;
    // Empty when the value is missing.
    virtual std::string ReadValue(const std::string& Group, const std::string& Key) = 0;
    // Throws when the value cannot be stored.
    virtual void WriteValue(const std::string& Group, const std::string& Key,
                            const std::string& Value) = 0;
};

// Values in an INI file laid out and escaped as the Qt settings class writes them
// ("[Group]", "Key=value"), rewritten atomically; other content of the file is kept.
class TFileUserStore : public TUserStore {
public:
    explicit TFileUserStore(std::string AFileName) : FFileName(std::move(AFileName)) {}
    std::string ReadValue(const std::string& Group, const std::string& Key) override;
    void WriteValue(const std::string& Group, const std::string& Key,
                    const std::string& Value) override;
    const std::string& FileName() const { return FFileName; }

private:
    std::string FFileName;
};

// $XDG_CONFIG_HOME (default ~/.config) + "/Varnok/Tintwick.conf".
std::string DefaultUserStoreFile();
// Null restores the default file store.
void SetUserStore(std::shared_ptr<TUserStore> Store);
TUserStore& UserStore();

// A string as the Qt settings class writes it into an INI file, and back.
std::string EscapeSettingsValue(const std::string& Value);
std::string UnescapeSettingsValue(const std::string& Raw);

// Whether a file under Ini's top (the computer's, the data folder's) locks Row or a row of
// its lock set: the user's own file can then neither set nor empty it.
bool IsSettingLocked(const TIniFile& Ini, const TSetting& Row);
// Row's value as the program reads it (its default when no file has it); a locked row from
// the files under the top only.
std::string ReadSetting(const TIniFile& Ini, const TSetting& Row);

class TVxIni {
public:
    // SystemIni: the system settings file; ProgramDir: the program folder, trailing '/'.
    TVxIni(TIniFile ASystemIni, const std::string& AProgramDir);

    TIniFile CatalogIni; // "catalog.ini" in the program folder

    // A row of the settings table from the settings file, read at every call: a System
    // row, read as its kind says.
    bool Bool(const TSetting& Row) const;
    int Integer(const TSetting& Row) const;
    std::string Text(const TSetting& Row) const;
    // A Folder row, or a file name: macros expanded, '/' separated (a Folder ending in '/').
    std::string Path(const TSetting& Row) const;

    bool HideTaskbar() const { return Bool(Settings::HideTaskbar); }
    bool FitPicture() const { return Bool(Settings::FitPicture); }
    int MaxHistory() const { return Integer(Settings::MaxHistory); }
    int MixSize() const { return Integer(Settings::MixSize); }
    bool MixToBrush() const { return Bool(Settings::MixToBrush); }
    int PalSize() const { return Integer(Settings::PalSize); }
    std::string ParentPassword() const { return Text(Settings::ParentPassword); }
    std::string ParentPasswordHash() const { return Text(Settings::ParentPasswordHash); }
    bool PasswordIsSet() const;
    // A switch without a password asks nothing: there is nothing to answer.
    bool PasswordPrint() const { return Bool(Settings::PasswordPrint) && PasswordIsSet(); }
    bool PasswordSave() const { return Bool(Settings::PasswordSave) && PasswordIsSet(); }
    int SaveMode() const { return Integer(Settings::SaveMode); }
    std::string PrintFile() const { return Path(Settings::PrintFile); }
    bool ShowPrintDlg() const { return Bool(Settings::ShowPrintDlg); }
    bool AllowPrint() const { return Bool(Settings::AllowPrint); }
    int PrintPause() const { return Integer(Settings::PrintPause); }
    int PaperSize() const { return Integer(Settings::PaperSize); }
    bool GateQuit() const { return Bool(Settings::GateQuit); }
    bool OneCopy() const { return Bool(Settings::OneCopy); }
    bool GrabKeyboard() const { return Bool(Settings::GrabKeyboard); }
    bool ShowSaveDlg() const { return Bool(Settings::ShowSaveDlg); }
    int StayColored() const { return Integer(Settings::StayColored); }
    bool UseImgCursors() const { return Bool(Settings::UseImgCursors); }
    // The sound effects and the spoken words: the chosen child's own switch, else the
    // account's; a switch the computer locks is everyone's.
    bool Sounds() const;
    bool Voices() const;
    TAccountSwitch AccountSwitch(const TSetting& Row) const;
    std::string CatalogFolder() const { return Path(Settings::CatalogFolder); }
    // The chosen child's folder (settings/ChildrenU.h): the save folder itself for the first
    // child and when none is chosen, else the child's folder below it, unless the setting
    // names the child by "[ChildName]".
    std::string SaveFolder() const;
    // The save folder Child has when chosen.
    std::string SaveFolderOf(const std::optional<TChild>& Child) const;
    // The picture file of a catalogue name, looked up without regard to case: the parent's
    // own picture when the user's data folder has one, else the one in the catalogue folder.
    std::string CatalogFile(const std::string& Name) const;

    // "catalog.ini" beside the program under the user's own catalogue (see PictureCatalogU).
    TPictureCatalog Catalog() const;
    // The pictures the child pages through, in book order. Not cut like other key lists:
    // the list is written back when a picture has gone, and must not lose the rest.
    std::vector<std::string> ReadCatalog() const;
    TCatalogNames ReadCatalogNames() const; // the same, held compactly
    // Stores List as the shown pictures, in its order (atomically, in the user's catalogue
    // when there is a user); hidden pictures keep their places.
    void WriteCatalog(const std::vector<std::string>& List);

    // The catalogue name of the picture on screen when the paint screen last closed, the
    // chosen child's own.
    std::string ReadCurrentPicture() const;
    void WriteCurrentPicture(const std::string& Name);

    // The [Palettes] section and the files in "palettes/" beside the program.
    void LoadPalettes(TPaintPalettes& Palettes, bool OnlyEnabled) const;

    const TIniFile& SystemIni() const { return FSystemIni; }
    const std::string& ProgramDir() const { return FProgramDir; }

private:
    TIniFile FSystemIni;
    std::string FProgramDir;
};
