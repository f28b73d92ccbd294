// Program-wide helpers: the well-known folders and their path macros, shell open and run,
// refusals (a warning, then a silent abort), message formatting and size arithmetic.
#pragma once

#include "files/IniFileU.h"
#include "files/PlatformServicesU.h"
#include "painting/GraphicsUtilU.h" // RoundDiv and FitSize, long used from here

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <variant>
#include <vector>

// Set once at start-up (InitProgramFolders or a test); the folders end with '/'.
// ProgramFolder holds the program's data: settings as shipped, languages, theme, palettes,
// help and pictures.
extern std::string ProgramFolder;
// The program's own settings files (tintwick.ini and the file it names) are read from up to
// three folders, each overriding the one before key by key: ProgramFolder, then
// SystemSettingsFolder (the computer's, for an installed program), then UserSettingsFolder
// (the user's own, where settings are written). An empty folder takes no part.
extern std::string SystemSettingsFolder;
extern std::string UserSettingsFolder;

// The full path of the running program file (/proc/self/exe resolved).
std::string ExeFileName();
// The folders above for the program file ExePath: when installed, the data folder and the
// prefix's settings folder (/etc/tintwick for /usr, ROOT/etc/tintwick for ROOT/usr, else
// PREFIX/etc/tintwick) are found
// from ExePath's folder by the install layout; otherwise (a build tree) the data is beside
// the program and there is no computer-wide settings folder. The user's settings folder is
// $XDG_CONFIG_HOME/tintwick, else ~/.config/tintwick.
struct TProgramPlaces {
    std::string DataFolder;
    std::string SystemSettingsFolder;
    std::string UserSettingsFolder;
};
TProgramPlaces FindProgramPlaces(const std::string& ExePath);
// $XDG_CONFIG_HOME/tintwick/ (when absolute), else ~/.config/tintwick/; empty without a home.
std::string UserSettingsFolderOfEnvironment();
// $XDG_CACHE_HOME/tintwick/ (when absolute), else ~/.cache/tintwick/; empty without a home.
std::string UserCacheFolderOfEnvironment();
// ProgramFolder and the settings folders from ExeFileName.
void InitProgramFolders();
// The user's folders, as the installed platform names them.
std::string MyPicturesFolder();
std::string MyDocumentsFolder();
// A settings file of the program by its name (e.g. "settings.ini"): the user's copy over the
// computer's over the one in Folder, which is all there is when no settings folders are set.
TIniFile ProgramSettingsFile(const std::string& Folder, const std::string& Name);

// Thrown after a refusal was shown; the event dispatch swallows it silently.
class ESilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// A warning with one OK button, a yes/no question and the language's text for a message key,
// by the installed platform.
void ShowWarning(const std::string& Text);
// A warning a child hears too: VoiceKey's voice, then the box. Text without a key of its own
// (the system's words for a failed file) is heard as GrownUpVoiceKey.
void WarnAloud(const std::string& VoiceKey, const std::string& Text);
inline constexpr const char* GrownUpVoiceKey = "msgAskGrownUp";
bool ConfirmYesNo(const std::string& Question);
std::string LookupMessage(const std::string& Key);

// Arguments of "%s" / "%d" formats. Formatting never fails: a missing argument leaves the
// directive out and a mismatched one is shown as best it can be.
using TFormatArg = std::variant<std::string, std::int64_t>;
using TFormatArgs = std::vector<TFormatArg>;
std::string FormatText(const std::string& Format, const TFormatArgs& Args);

[[noreturn]] void AbortWithText(const std::string& Text);
[[noreturn]] void AbortWithFormat(const std::string& Format, const TFormatArgs& Args);
[[noreturn]] void AbortWithMessage(const std::string& Key);
[[noreturn]] void AbortWithMessageFmt(const std::string& Key, const TFormatArgs& Args);

// The name of the child colouring now, for "[ChildName]"; empty while no child is chosen. Set
// through SetMacroChildName, which makes it a safe folder name.
void SetMacroChildName(const std::string& Name);
std::string MacroChildName();
// "[ProgramFolder]", "[MyPicturesFolder]", "[MyDocumentsFolder]", "[HomeFolder]",
// "[UserName]" and "[ChildName]", any case, every occurrence. The two names are safe folder
// names (files/FolderNameU.h), so a name cannot reach outside the folder it is put in.
std::string ExpandPathMacros(const std::string& Path);
// Refuses with "File not found "%s"" (absolute name) when the file does not exist.
void RequireFile(const std::string& FileName);

// Documents and programs, opened and started by the installed platform.
// False for an empty path without asking the shell.
bool OpenDocument(const std::string& Path);
// The local file a document name stands for (relative to the program folder, macros
// expanded); empty for an address ("https:...", "www....").
std::string LocalDocumentPath(const std::string& Path);
// Starts a program file (relative to the program folder, macros expanded).
TProgramStart RunProgram(const std::string& Path);

// Shrinks W x H into MaxW x MaxH, adding the platform's scroll bar across a side cut short.
void FitWithScrollBars(int& W, int& H, int MaxW, int MaxH);
