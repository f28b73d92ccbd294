// A program folder for the paint screen: a small theme with every file the screen loads,
// palettes, pictures and a catalogue, with recorders in place of the speakers, the printer,
// the password prompt and the themed dialogs.
#pragma once

#include "FixtureTheme.h"
#include "PaintScreenProbe.h"
#include "app/PaintFRM.h"

#include <QObject>
#include <QTimer>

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
// The page of the fixture theme.
constexpr TRect FixturePage{100, 40, 300, 190};
// Palette "One" holds these; palette "Two" holds their halves.
constexpr TColor PaletteOne[4] = {RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200), RGB(200, 200, 0)};

// Answers the themed dialogs and message boxes as they open and records what they showed:
// "info: title | prompt | subtitle", "close", "box: text".
class TDialogRobot : public QObject {
    Q_OBJECT
public:
    TDialogRobot();
    std::vector<std::string> Shown;
    bool AnswerYes = true;

private:
    void Answer();
    QTimer FTimer;
};

class TPaintFixture {
    TFixtureTheme FTheme; // first: the recorders below are its platform's

public:
    // A 480 x 360 screen with the page at FixturePage, or a larger screen and page.
    explicit TPaintFixture(TRect Page = FixturePage, TClientSize Screen = {480, 360});
    ~TPaintFixture();
    TPaintFixture(const TPaintFixture&) = delete;
    TPaintFixture& operator=(const TPaintFixture&) = delete;

    std::string Folder() const { return FTheme.Folder(); }
    std::string SaveFolder() const { return Folder() + "saved/"; }
    // Rewrites settings.ini with these lines added to [Coloring].
    void SetColoring(const std::string& Lines);
    void WriteCatalog(const std::vector<std::string>& Entries) const;
    std::vector<std::string> CatalogFile() const;
    // A picture file in the catalogue folder.
    void WritePicture(const std::string& Name, int Width = PictureWidth, int Height = PictureHeight,
                      const std::string& Author = "Ann") const;
    void WritePicture(const std::string& Name, const TBitmap& Image) const;
    void WriteFile(const std::string& RelativePath, const std::string& Text) const {
        FTheme.WriteFile(RelativePath, Text);
    }
    bool Exists(const std::string& RelativePath) const;
    void Remove(const std::string& RelativePath) const;
    // Sections added to the fixture's language file.
    void ExtendLanguage(const std::string& Text);
    // Theme text added to the fixture theme (generic hotspots, say).
    void ExtendTheme(const std::string& Text);
    void WriteButton(const std::string& Name) const { FTheme.WriteButton(Name, 12, 12); }
    // Opens the settings; call after the files are written.
    void Open();

    // A screen after its deferred start, shown.
    std::unique_ptr<TfrmPaint> MakeScreen();

    // Recorders.
    TRecordingPlatform& Platform() { return FTheme.Platform(); }
    std::vector<std::string>& Warnings() { return FTheme.Warnings; }
    std::vector<std::string>& SaidWithWarnings() { return FTheme.Platform().Said; }
    std::vector<std::string> Sounds;     // "play Splash", "stop StrokeUp"
    std::vector<std::string> PrintCalls; // "begin title", "draw l,t,r,b", "frame ...", "end"
    std::deque<std::optional<std::string>>& PasswordAnswers = FTheme.Platform().PasswordAnswers;
    int& PasswordPrompts = FTheme.Platform().PasswordPrompts;
    bool HasPrinter = true;
    TDialogRobot Dialogs;

private:
    void WriteTheme();
    TRect FPage;
    TClientSize FScreen;
    std::string FThemeExtra;
};

// Input as the window system delivers it.
void ClickPainter(TfrmPaint& Screen, TPoint PicturePoint);
void StrokePainter(TfrmPaint& Screen, TPoint From, TPoint To);
void ClickHotSpot(TfrmPaint& Screen, int Id);
void ClickBlob(TfrmPaint& Screen, const TPaintBlobs& Blobs, int Index);
void PressKey(TfrmPaint& Screen, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier,
              const QString& Text = QString(), bool AutoRepeat = false);
void ReleaseKey(TfrmPaint& Screen, int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier);
// The painter's colour layer at a picture point.
TColor ColorOf(const TfrmPaint& Screen, TPoint P);
