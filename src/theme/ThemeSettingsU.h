// The theme and language settings: the four settings files, the choice of the theme copy
// for the display, message texts, and the readers of points, rectangles, fonts and alignment.
#pragma once

#include "files/AppUtilsU.h"
#include "files/IniFileU.h"
#include "painting/PaintCommonU.h"
#include "theme/ScreenModeU.h"

#include <memory>
#include <string>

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
    TIniSet(); // opens every file (ProgramFolder and ExeFileName must be known)
    ~TIniSet();
    TIniSet(const TIniSet&) = delete;
    TIniSet& operator=(const TIniSet&) = delete;

    TIniFile* AppIni = nullptr;
    TIniFile* SystemIni = nullptr; // may be AppIni
    TIniFile* ThemeIni = nullptr;  // may be SystemIni
    TIniFile* LangIni = nullptr;   // may be AppIni
    std::string Theme;
    std::string ThemeFolder; // absolute, trailing '/'
    std::string Lang;
    std::string ThemeDir; // relative to the program folder; empty when none
    std::string UseRes;

    void ReloadTheme();
    void OpenTheme();
    void PickResolution(std::string& ThemeName);
    void OpenLanguage();
    bool WantsSplash() const;
    TScreenMode ReadScreenMode() const;
    std::string MessageText(const std::string& Name) const;
    std::string MessageFmt(const std::string& Name, const TFormatArgs& Args) const;
    std::string ThemeFile(const std::string& Section, const std::string& FileName) const;
    // A theme is usable: a theme folder was resolved.
    bool HasTheme() const { return !ThemeDir.empty() && ThemeIni != SystemIni; }

private:
    std::unique_ptr<TIniFile> FAppIni, FSystemIni, FThemeIni, FLangIni;
};

// The single instance, created at start-up and destroyed at program end.
extern TIniSet* ThemeSettings;

TPoint ReadPoint(const TIniFile& Ini, TClientSize Form, const std::string& Section);
TRect ReadRect(const TIniFile& Ini, TClientSize Form, const std::string& Section);
void ReadFont(const TIniFile& Ini, const std::string& Section, const std::string& Prefix,
              TFontDesc& Font);
TTextAlign ReadAlign(const TIniFile& Ini, const std::string& Section);
TTextAlign ParseAlign(const std::string& Text);
std::string BarsToLineBreaks(const std::string& Text);
