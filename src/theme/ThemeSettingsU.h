// The theme and language settings: the four settings files, the choice of the theme copy
// for the display, message texts, and the readers of points, rectangles, fonts and alignment.
#pragma once

#include "files/AppUtilsU.h"
#include "files/IniFileU.h"
#include "painting/PaintCommonU.h"
#include "theme/ScreenModeU.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A font as the theme describes it; the screens turn it into a real font.
struct TFontDesc {
    std::string Name = "Courier New";
    int Height = -12; // pixel height: negative = character height, positive = cell height
    bool Bold = false;
    TColor Color = clBlack;
};

enum TTextAlign : std::uint8_t { taLeft = 0, taRight = 1, taCenter = 2 };

// The client size against which negative theme coordinates count.
struct TClientSize {
    int Width = 0;
    int Height = 0;
};

class TIniSet {
public:
    // Opens the running program's files, in its data folder (ProgramFolder).
    TIniSet();
    // Opens every file beside ExePath, the program file's full path; the program folder is
    // its folder. Its two settings files are layered under the settings folders
    // (ProgramSettingsFile). Tests use this with a folder of their own.
    explicit TIniSet(const std::string& ExePath);
    ~TIniSet();
    TIniSet(const TIniSet&) = delete;
    TIniSet& operator=(const TIniSet&) = delete;

    TIniFile* AppIni = nullptr;
    TIniFile* SystemIni = nullptr; // may be AppIni
    TIniFile* ThemeIni = nullptr;  // may be SystemIni
    TIniFile* LangIni = nullptr;   // may be AppIni
    std::string Theme;
    std::string ThemeFolder; // absolute, trailing '/'
    std::string Lang;        // the language file's name part: "English" in tintwick_English.ini
    std::string LangCode;    // its [Language] Code, e.g. "de"; empty when it names none
    std::string ThemeDir;    // relative to the program folder; empty when none
    std::string UseRes;
    // A theme file that was asked for and cannot be used (missing, or no settings text);
    // empty when there is none. The theme is then another copy, or none.
    std::string BrokenThemeFile;

    void ReloadTheme();
    void OpenTheme();
    void PickResolution(std::string& ThemeName);
    void OpenLanguage();
    bool WantsSplash() const;
    TScreenMode ReadScreenMode() const;
    std::string MessageText(const std::string& Name) const;
    std::string MessageFmt(const std::string& Name, const TFormatArgs& Args) const;
    // The language file's text, or Default where it has none; bars and arguments applied.
    std::string MessageOr(const std::string& Name, const std::string& Default,
                          const TFormatArgs& Args) const;
    std::string ThemeFile(const std::string& Section, const std::string& FileName) const;
    // The voice speaking the language file's text under Key, voices/<Lang>/<Key>.wav: the
    // theme's own recording, else the one in its [Voices] Path folder (the program's spoken
    // voices, themes/common/voices, when it names none); empty when neither exists.
    std::string VoiceFile(const std::string& Key) const;
    // A picture's title and description in the language of the screens: the language file's
    // entry for the catalogue entry ("animals_cat.twk"), else the picture's own text.
    std::string PictureTitle(const std::string& Entry, const std::string& Own) const;
    std::string PictureDescription(const std::string& Entry, const std::string& Own) const;
    // A theme is usable: a theme folder was resolved.
    bool HasTheme() const { return !ThemeDir.empty() && ThemeIni != SystemIni; }
    // The folder of the program file, with a trailing '/'.
    const std::string& ProgramDir() const { return FProgramDir; }

private:
    std::string ThemeFileIn(const std::string& Dir) const;

    std::string FExePath;
    std::string FProgramDir;
    // Owners of the readers that are not shared; destroyed in reverse order, so the
    // language file goes first and the application file last.
    std::unique_ptr<TIniFile> FAppIni, FSystemIni, FThemeIni, FLangIni;
};

// The single instance, created at start-up and destroyed at program end.
extern TIniSet* ThemeSettings;

// True when FileName exists and holds a section, or nothing but blank lines and comments; a
// file of anything else (a picture under the wrong name, say) is no theme file.
bool IsUsableThemeFile(const std::string& FileName);

// Negative coordinates count from the right or bottom edge of the form's client area.
TPoint ReadPoint(const TIniFile& Ini, TClientSize Form, const std::string& Section);
TRect ReadRect(const TIniFile& Ini, TClientSize Form, const std::string& Section);
// ReadRect where the rectangle has some size and lies on the form; nullopt for a theme's
// impossible numbers (negative sizes, edges far off the form), which would leave an empty
// or unusable area.
std::optional<TRect> ReadAreaOnForm(const TIniFile& Ini, TClientSize Form,
                                    const std::string& Section);
// Prefix + "FontName", "FontHeight", "FontBold", "FontColor", each defaulting to the font's
// present value; a bold value that is no number keeps the present boldness.
void ReadFont(const TIniFile& Ini, const std::string& Section, const std::string& Prefix,
              TFontDesc& Font);
TTextAlign ReadAlign(const TIniFile& Ini, const std::string& Section);
// "C" centre, "R" right, any case; anything else (also "Center") left.
TTextAlign ParseAlign(const std::string& Text);
// Every '|' becomes CR LF.
std::string BarsToLineBreaks(const std::string& Text);

// The languages the desktop asks for, most wanted first: the entries of LANGUAGE, then the
// first of LC_ALL, LC_MESSAGES and LANG that is set, each without its encoding and variant
// ("de_DE.UTF-8" gives "de_DE"); LANGUAGE counts only when the locale is not "C".
std::vector<std::string> DesktopLanguages();
// The name part of the language file ("<Stem>_<name>.ini" in Folder) whose [Language] Code
// best matches a wanted language: the first wanted one with a file wins, its exact form
// ("pt_BR") before its language alone ("pt"); "English" when none matches.
std::string PickLanguage(const std::string& Folder, const std::string& Stem,
                         const std::vector<std::string>& Wanted);

// Width and height of a "ThemeRes" value: numbers separated by commas and/or blanks, a quoted
// item counting as one; an item that is no number gives 0, a missing one the display's.
struct TResolutionSize {
    std::uint32_t Width = 0;
    std::uint32_t Height = 0;
};
TResolutionSize ParseResolution(const std::string& Value, TScreenMode Display);
