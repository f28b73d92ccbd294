// What the paint screen keeps besides the theme: the colouring settings, the two working
// folders, the catalogue, the picture shown last, the palettes, and the name tables that tie
// hotspots, sounds, cursors, brush sizes and save formats to theme entries and files.
#pragma once

#include "files/IniFileU.h"
#include "painting/PaintCommonU.h"
#include "settings/PictureCatalogU.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TPaintPalettes;

// Index = hotspot number of the paint screen.
inline constexpr std::array<const char*, 27> PaintHotspotNames = {
    "Stop",  "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",    "Print",  "Info",   "Undo",
    "Redo",  "ZoomOut", "ZoomIn",  "Choose",  "Size0",   "Size1",   "Size2",  "Size3",  "Size4",
    "Size5", "Size6",   "Fill",    "Brush",   "MBrush",  "Dropper", "Marker", "Eraser", "Tap"};
// The brush width chosen by "Size0" to "Size6".
inline constexpr std::array<int, 7> BrushSizes = {2, 4, 6, 8, 12, 20, 30};
// The tool chosen by "Fill" to "Tap" (hotspots 20 to 26).
inline constexpr std::array<TPaintMode, 7> ToolHotspotModes = {
    pmFill, pmBrush, pmMBrush, pmDropper, pmMarker, pmEraser, pmTap};
// Index = sound number.
inline constexpr std::array<const char*, 11> SoundNames = {
    "DropperIn", "DropperOut", "Splash",     "StrokeUp", "StrokeDown", "GetPaint",
    "Wash",      "PageTurn",   "ToolChange", "Undo",     "Redo"};
// Index = cursor number - 1.
inline constexpr std::array<const char*, 12> CursorNames = {
    "Fill",     "Brush",    "MBrush",   "Dropper0", "Dropper1", "Dropper2",
    "Dropper3", "Dropper4", "Dropper5", "Marker",   "Eraser",   "Tap"};
// More blobs than any theme screen can show; "PalSize" and "MixSize" are cut to it, so a
// mistyped size cannot take the memory of a hundred million colours.
inline constexpr int MaxBlobCount = 256;
// Index = "SaveMode".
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

class TVxIni {
public:
    // SystemIni: the system settings file; ProgramDir: the program folder, trailing '/'.
    TVxIni(TIniFile ASystemIni, const std::string& AProgramDir);

    TIniFile CatalogIni; // "catalog.ini" in the program folder

    // Section "Coloring", read at every call.
    bool HideTaskbar() const;
    // A picture larger than the page opens reduced to fit it.
    bool FitPicture() const;
    int MaxHistory() const;
    int MixSize() const; // 0 to MaxBlobCount
    bool MixToBrush() const;
    int PalSize() const; // 0 to MaxBlobCount
    std::string ParentPassword() const;
    std::string ParentPasswordHash() const; // a crypt hash; wins over the plain password
    bool PasswordPrint() const;
    bool PasswordSave() const;
    int SaveMode() const; // lowest 8 bits; 0 ".gif", 1 ".bmp"
    // A PDF file printed to instead of the printer, macros expanded, '/' separated; empty
    // for the printer.
    std::string PrintFile() const;
    bool ShowPrintDlg() const;
    bool ShowSaveDlg() const;
    int StayColored() const; // lowest 8 bits
    bool UseImgCursors() const;
    bool Sounds() const; // false: the paint screen plays no effects

    // Section "Path", macros expanded, '/' separated, ending in '/'.
    std::string CatalogFolder() const;
    std::string SaveFolder() const;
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

    // The catalogue name of the picture on screen when the paint screen last closed.
    std::string ReadCurrentPicture() const;
    void WriteCurrentPicture(const std::string& Name);

    // Section "Palettes" and the files in "palettes/" beside the program.
    void LoadPalettes(TPaintPalettes& Palettes, bool OnlyEnabled) const;

    const TIniFile& SystemIni() const { return FSystemIni; }
    const std::string& ProgramDir() const { return FProgramDir; }

private:
    TIniFile FSystemIni;
    std::string FProgramDir;
};

// The single instance, made on the first call from ThemeSettings (its system file and
// program folder); made again should a later ThemeSettings name other files.
TVxIni& VxIni();
