// A small program folder written by the tests: settings, language file, a theme with BMP
// images, and a recording platform instead of boxes and the desktop.
#pragma once

#include "FakePlatform.h"
#include "painting/PaintCommonU.h"

#include <QTemporaryDir>

#include <string>
#include <vector>

// Colours of the three hotspot images, by state.
constexpr TColor NormalColor = RGB(10, 20, 30);
constexpr TColor OverColor = RGB(40, 50, 60);
constexpr TColor DownColor = RGB(70, 80, 90);

class TFixtureTheme {
    // First, so that the recorders below are its own. Its messages come from the language
    // file once the theme's settings are read, as the program's do.
    TInstalledPlatform<> FPlatform;

public:
    // Writes tintwick.ini (App=settings.ini, Lang=English), settings.ini choosing
    // themes\test, an empty language file and an empty theme.
    TFixtureTheme();
    ~TFixtureTheme(); // frees ThemeSettings and puts the platform before back
    TFixtureTheme(const TFixtureTheme&) = delete;
    TFixtureTheme& operator=(const TFixtureTheme&) = delete;

    std::string Folder() const; // the program folder, trailing '/'
    std::string ThemeFolder() const { return Folder() + "themes/test/"; }

    void WriteFile(const std::string& RelativePath, const std::string& Text) const;
    void WriteSettings(const std::string& Text) const { WriteFile("settings.ini", Text); }
    void WriteLanguage(const std::string& Text) const { WriteFile("tintwick_English.ini", Text); }
    void WriteTheme(const std::string& Text) const { WriteFile("themes/test/theme.ini", Text); }
    void WriteBmp(const std::string& RelativePath, int Width, int Height, TColor Color) const;
    // Three images Name0..2.bmp in the theme folder in the state colours.
    void WriteButton(const std::string& Name, int Width, int Height) const;

    // Creates ThemeSettings over the folder and sets ProgramFolder.
    void Open();

    TRecordingPlatform& Platform() const { return *FPlatform; }

    // What the program would have shown or done.
    std::vector<std::string>& Warnings = FPlatform->Warnings;
    std::vector<std::string>& Opened = FPlatform->Opened;
    std::vector<std::string>& Started = FPlatform->Started;
    std::vector<std::string>& Questions = FPlatform->Questions;
    bool& AnswerYes = FPlatform->AnswerYes;
    bool& OpenSucceeds = FPlatform->OpenSucceeds; // the desktop can open documents

private:
    QTemporaryDir FDir;
};
