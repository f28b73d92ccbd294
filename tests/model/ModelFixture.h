// A program folder without a theme (settings, palettes, pictures, a catalogue) and a paint
// model over it that reports to a recording view.
#pragma once

#include "model/PaintModelU.h"
#include "theme/ThemeSettingsU.h"

#include "TempFolder.h"
#include "Warnings.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The fixture picture: white, split by a black line at x = 20 into a left and a right area.
constexpr int PictureWidth = 40;
constexpr int PictureHeight = 30;
constexpr TPoint LeftArea{5, 5};
constexpr TPoint RightArea{30, 5};
constexpr TPoint OnTheLine{20, 5};
// Palette "One" holds these; palette "Two" holds their halves.
constexpr TColor PaletteOne[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};
constexpr TColor Red = PaletteOne[0];
constexpr TColor Green = PaletteOne[1];
constexpr TColor Blue = PaletteOne[2];

// Writes down everything the model asks of the screen: "play Splash", "pointer 3 palette
// mixer" (a part left out where a click does nothing), "tint 0 <colour>", "mark 5" or "mark
// none", "select Brush 4",
// "picture Title of a.twk" or "picture none", "magic page on" or "off", "password", "message title
// | text | subtitle".
class TRecordingView : public TPaintView {
public:
    std::vector<std::string> Log;
    std::deque<std::optional<std::string>> Passwords;

    // The entries that start with Prefix.
    std::vector<std::string> Only(const std::string& Prefix) const;

    void PlayEffect(TSoundEffect Effect) override;
    void ShowToolPointer(int Pointer, bool OverPalette, bool OverMixer) override;
    void TintPointer(int Pointer, TColor Color) override;
    void ShowCurrentColor(int Position) override;
    void ShowMagicPage(bool Shown) override;
    void ShowSelection(TPaintMode Tool, int SizeIndex) override;
    void PictureShown(const TVxGraphic* Picture) override;
    std::optional<std::string> AskPassword() override;
    void ShowMessage(const std::string& Title, const std::string& Text,
                     const std::string& Subtitle) override;
    // What was spoken, apart from the log.
    std::vector<std::string> Said;
    void Say(const std::string& VoiceKey) override { Said.push_back(VoiceKey); }
};

class ModelTest : public testing::Test {
protected:
    ModelTest();
    ~ModelTest() override;

    TTempFolder Prog;
    TRecordingView View;
    TWarningCollector Collected;
    std::vector<std::string>& Warnings = Collected.Warnings;
    std::unique_ptr<TPaintModel> Model;

    // Rewrites settings.ini with these lines added to [Coloring].
    void SetColoring(const std::string& Lines) const;
    void WriteCatalog(const std::vector<std::string>& Entries) const;
    std::vector<std::string> CatalogFile() const;
    // Pictures in the catalogue folder, listed in the catalogue in this order.
    void WritePictures(const std::vector<std::string>& Names) const;
    void WritePicture(const std::string& Name, int Width = PictureWidth,
                      int Height = PictureHeight) const;
    // Opens the settings and makes the model, started, with the log cleared.
    TPaintModel& Start();
    // Closes the model as the screen does and makes a new one, as at the next run.
    TPaintModel& Restart();

    // Input as the hosted controls report it.
    void Click(TPoint At);
    void Stroke(TPoint From, TPoint To);
    void ClickPalette(int Index);
    void ClickMixer(int Index);
    TColor ColorAt(TPoint At) const { return Model->Painter.ColorAt(At); }
    bool Exists(const std::string& Name) const { return Prog.Exists(Name); }

    // Opens the settings over the folder, as the program does at start.
    void Open();
    // The program's settings over the folder's files, as the model is given them.
    TVxIni Settings() const { return TVxIni(*ThemeSettings->SystemIni, Prog.Path()); }

private:
    std::string FSavedProgramFolder;
};
