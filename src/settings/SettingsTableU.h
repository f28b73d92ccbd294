// The settings table: every key of the two settings files, once. The program's readers, the
// parent's window and the checks of the shipped file, the README and the help pages all
// take the key, its default and its range from here; no other file names a key.
#pragma once

#include <array>

// tintwick.ini holds the language and which file holds the rest (settings.ini).
enum class TSettingsFileKind { App, System };

enum class TSettingKind {
    Bool,    // 0 or 1; any other number counts as 1
    Integer, // read as written; the range is what the parent's window offers
    Clamped, // cut to the range when read
    LowByte, // only the lowest 8 bits count; the range holds the values that mean something
    Text,
    Folder, // macros expanded, '/' separated, ending in '/'
};

// The box of the parent's settings page a setting shows in.
enum class TParentGroup { None, Password, SavePrint, Colouring, Look, Folders, Kiosk };

// Rows the computer's settings lock together: locking one of a set locks all of it, so a
// password fixed for the computer cannot lose its switches, nor a switch its password.
enum class TLockSet { Own, Password };

// One row. Rows name their fields, so a later field (a setting of each child's own) is a new
// member with a default and no row changes. Any row may be locked by the computer's file.
struct TSetting {
    TSettingsFileKind File = TSettingsFileKind::System;
    const char* Section = "Coloring";
    const char* Key = "";
    const char* Default = ""; // what the program reads when no file has the key
    // What the shipped file sets, where it is not Default.
    const char* Shipped = nullptr;
    TSettingKind Kind = TSettingKind::Text;
    int Min = 0;
    int Max = 0;
    // The parent's window: where it shows, its label and help texts ([Parent] keys of the
    // language files), and for a choice the texts of the values Min, Min+1, ...
    TParentGroup Group = TParentGroup::None;
    const char* Label = nullptr;
    const char* Help = nullptr;
    std::array<const char*, 3> Choices{};
    TLockSet LockSet = TLockSet::Own;

    constexpr const char* ShippedValue() const { return Shipped ? Shipped : Default; }
};

// More blobs than any theme screen can show: the palette and mixer sizes are cut to it, so a
// mistyped size cannot take the memory of a hundred million colours.
inline constexpr int MaxBlobCount = 256;

namespace Settings {
using enum TSettingKind;
using enum TParentGroup;
constexpr TLockSet PasswordLock = TLockSet::Password;
constexpr TSettingsFileKind AppFile = TSettingsFileKind::App;

inline constexpr TSetting App{
    .File = AppFile, .Section = "System", .Key = "App", .Shipped = "settings.ini"};
inline constexpr TSetting Lang{.File = AppFile,
                               .Section = "System",
                               .Key = "Lang",
                               .Shipped = "Automatic",
                               .Group = Look,
                               .Label = "Language",
                               .Help = "LanguageHelp"};
inline constexpr TSetting Theme{.Section = "System",
                                .Key = "Theme",
                                .Shipped = "themes\\default_<res>",
                                .Group = Look,
                                .Label = "Theme",
                                .Help = "ThemeHelp"};
inline constexpr TSetting UseRes{.Section = "System",
                                 .Key = "UseRes",
                                 .Default = "Automatic",
                                 .Group = Look,
                                 .Label = "UseRes",
                                 .Help = "UseResHelp"};
inline constexpr TSetting ShowSplash{.Section = "System",
                                     .Key = "ShowSplash",
                                     .Default = "1",
                                     .Kind = Bool,
                                     .Group = Look,
                                     .Label = "ShowSplash"};
inline constexpr TSetting HideTaskbar{
    .Key = "HideTaskbar", .Default = "1", .Kind = Bool, .Group = Look, .Label = "HideTaskbar"};

inline constexpr TSetting ParentPassword{.Key = "ParentPassword", .LockSet = PasswordLock};
// A crypt hash; wins over the plain password.
inline constexpr TSetting ParentPasswordHash{.Key = "ParentPasswordHash", .LockSet = PasswordLock};
// The two switches count only while a password is set.
inline constexpr TSetting PasswordSave{.Key = "PasswordSave",
                                       .Default = "0",
                                       .Kind = Bool,
                                       .Group = Password,
                                       .Label = "PasswordSave",
                                       .LockSet = PasswordLock};
inline constexpr TSetting PasswordPrint{.Key = "PasswordPrint",
                                        .Default = "0",
                                        .Kind = Bool,
                                        .Group = Password,
                                        .Label = "PasswordPrint",
                                        .LockSet = PasswordLock};

inline constexpr TSetting SaveMode{.Key = "SaveMode",
                                   .Default = "0",
                                   .Kind = LowByte,
                                   .Min = 0,
                                   .Max = 1,
                                   .Group = SavePrint,
                                   .Label = "SaveMode",
                                   .Choices = {"SaveModeGif", "SaveModeBmp"}};
// A PDF file printed into instead of the printer; empty for the printer.
inline constexpr TSetting PrintFile{
    .Key = "PrintFile", .Group = SavePrint, .Label = "PrintFile", .Help = "PrintHelp"};
inline constexpr TSetting ShowSaveDlg{
    .Key = "ShowSaveDlg", .Default = "1", .Kind = Bool, .Group = SavePrint, .Label = "ShowSaveDlg"};
inline constexpr TSetting ShowPrintDlg{.Key = "ShowPrintDlg",
                                       .Default = "1",
                                       .Kind = Bool,
                                       .Group = SavePrint,
                                       .Label = "ShowPrintDlg"};
// 0 refuses every print with a message the child understands.
inline constexpr TSetting AllowPrint{
    .Key = "AllowPrint", .Default = "1", .Kind = Bool, .Group = SavePrint, .Label = "AllowPrint"};
// Minutes that must pass after a print before the next one; 0 for no wait.
inline constexpr TSetting PrintPause{.Key = "PrintPause",
                                     .Default = "0",
                                     .Kind = Clamped,
                                     .Min = 0,
                                     .Max = 240,
                                     .Group = SavePrint,
                                     .Label = "PrintPause",
                                     .Help = "PrintPauseHelp"};
// 0 the paper of the user's locale (LC_PAPER), 1 A4, 2 Letter.
inline constexpr TSetting PaperSize{
    .Key = "PaperSize",
    .Default = "0",
    .Kind = LowByte,
    .Min = 0,
    .Max = 2,
    .Group = SavePrint,
    .Label = "PaperSize",
    .Choices = {"PaperSizeLocale", "PaperSizeA4", "PaperSizeLetter"}};

// 0 forgets a colouring at every page turn, 1 keeps it while running, 2 from run to run.
inline constexpr TSetting StayColored{.Key = "StayColored",
                                      .Default = "2",
                                      .Kind = LowByte,
                                      .Min = 0,
                                      .Max = 2,
                                      .Group = Colouring,
                                      .Label = "StayColored",
                                      .Help = "StayColoredHelp",
                                      .Choices = {"StayColored0", "StayColored1", "StayColored2"}};
inline constexpr TSetting MaxHistory{.Key = "MaxHistory",
                                     .Default = "10",
                                     .Kind = Integer,
                                     .Min = 1,
                                     .Max = 100,
                                     .Group = Colouring,
                                     .Label = "MaxHistory",
                                     .Help = "MaxHistoryHelp"};
// A picture larger than the page opens reduced to fit it.
inline constexpr TSetting FitPicture{
    .Key = "FitPicture", .Default = "1", .Kind = Bool, .Group = Colouring, .Label = "FitPicture"};
inline constexpr TSetting Sounds{
    .Key = "Sounds", .Default = "1", .Kind = Bool, .Group = Colouring, .Label = "Sounds"};
// The spoken words: hints on hovering, tools and colours when chosen, titles when a picture
// opens.
inline constexpr TSetting Voices{
    .Key = "Voices", .Default = "1", .Kind = Bool, .Group = Colouring, .Label = "Voices"};
// The touch screen's gestures: pinching, two fingers moving the picture, the taps that undo and
// redo, long presses for hints and swipes in the chooser. Off, a finger is a mouse.
inline constexpr TSetting Gestures{
    .Key = "Gestures", .Default = "1", .Kind = Bool, .Group = Colouring, .Label = "Gestures"};
inline constexpr TSetting MixToBrush{
    .Key = "MixToBrush", .Default = "1", .Kind = Bool, .Group = Colouring, .Label = "MixToBrush"};
inline constexpr TSetting UseImgCursors{.Key = "UseImgCursors",
                                        .Default = "1",
                                        .Kind = Bool,
                                        .Group = Colouring,
                                        .Label = "UseImgCursors"};
inline constexpr TSetting PalSize{
    .Key = "PalSize", .Default = "20", .Kind = Clamped, .Min = 0, .Max = MaxBlobCount};
inline constexpr TSetting MixSize{
    .Key = "MixSize", .Default = "8", .Kind = Clamped, .Min = 0, .Max = MaxBlobCount};

inline constexpr TSetting CatalogFolder{.Section = "Path",
                                        .Key = "Catalog",
                                        .Default = "[MyPicturesFolder]\\Tintwick\\catalog\\",
                                        .Shipped = "[ProgramFolder]\\pictures\\",
                                        .Kind = Folder,
                                        .Group = Folders,
                                        .Label = "CatalogFolder",
                                        .Help = "CatalogFolderHelp"};
inline constexpr TSetting SaveFolder{.Section = "Path",
                                     .Key = "Save",
                                     .Default = "[MyPicturesFolder]\\Tintwick\\saved\\",
                                     .Kind = Folder,
                                     .Group = Folders,
                                     .Label = "SaveFolder",
                                     .Help = "SaveFolderHelp"};

// Kiosk settings. Quitting asks for the password, or without one for the grown-up action.
inline constexpr TSetting GateQuit{
    .Key = "GateQuit", .Default = "0", .Kind = Bool, .Group = Kiosk, .Label = "GateQuit"};
// A second start brings the running copy to the front and ends: two copies would share one
// folder of kept colourings and write over each other's.
inline constexpr TSetting OneCopy{
    .Key = "OneCopy", .Default = "1", .Kind = Bool, .Group = Kiosk, .Label = "OneCopy"};
// The paint screen takes every key while it shows, the desktop's shortcuts too (X11 only).
inline constexpr TSetting GrabKeyboard{.Key = "GrabKeyboard",
                                       .Default = "0",
                                       .Kind = Bool,
                                       .Group = Kiosk,
                                       .Label = "GrabKeyboard",
                                       .Help = "GrabKeyboardHelp"};
} // namespace Settings

// Every row, in the order the parent's window shows them.
inline constexpr std::array SettingsTable{
    &Settings::App,
    &Settings::Lang,
    &Settings::Theme,
    &Settings::UseRes,
    &Settings::ShowSplash,
    &Settings::HideTaskbar,
    &Settings::ParentPassword,
    &Settings::ParentPasswordHash,
    &Settings::PasswordSave,
    &Settings::PasswordPrint,
    &Settings::SaveMode,
    &Settings::PrintFile,
    &Settings::ShowSaveDlg,
    &Settings::ShowPrintDlg,
    &Settings::AllowPrint,
    &Settings::PrintPause,
    &Settings::PaperSize,
    &Settings::StayColored,
    &Settings::MaxHistory,
    &Settings::FitPicture,
    &Settings::Sounds,
    &Settings::Voices,
    &Settings::Gestures,
    &Settings::MixToBrush,
    &Settings::UseImgCursors,
    &Settings::PalSize,
    &Settings::MixSize,
    &Settings::CatalogFolder,
    &Settings::SaveFolder,
    &Settings::GateQuit,
    &Settings::OneCopy,
    &Settings::GrabKeyboard,
};
