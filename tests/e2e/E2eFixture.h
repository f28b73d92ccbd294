// What every end-to-end scenario shares: the display, a fresh home, the theme's layout, the
// running program, and the record of a failed step.
#pragma once

#include "Desktop.h"
#include "ProgramUnderTest.h"
#include "ThemeLayout.h"
#include "painting/PaintCommonU.h"

#include <QObject>
#include <QTest>

#include <memory>
#include <vector>

// Ends the test function when a helper has recorded a failure.
#define E2E_STEP(Call)                                                                             \
    do {                                                                                           \
        Call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

// The size of the test's screen, and the theme copy the program picks for it.
constexpr int ScreenWidth = 1024;
constexpr int ScreenHeight = 768;
inline const QString ScreenTheme = QStringLiteral("themes/default_1024x768/");

// The picture on the paint screen as the test last saw it.
struct TShownPicture {
    QImage Outlines; // the picture file's own image
    QPoint Origin;   // of the picture on the screen
    QRect Visible;   // the part of the screen that shows the picture
    QImage Coloured; // the picture as coloured so far where seen, Unknown elsewhere
};

// The program's pointer moves a pixel an arrow press, FastStep with Shift.
constexpr int FastStep = 8;
// The presses that move the program's pointer Distance pixels along one axis: Shift for whole
// fast steps, then single ones.
QStringList PointerArrows(int Distance, const QString& Minus, const QString& Plus);

// Marks the pixels of TShownPicture::Coloured the test has not seen.
constexpr unsigned Unknown = 0x123456;
bool SameWhereSeen(unsigned Screen, unsigned Picture);

class TE2eFixture : public QObject {
    Q_OBJECT
public:
    explicit TE2eFixture(QString DisplayName) : FDisplay(std::move(DisplayName)) {}

protected slots:
    // A scenario is a story: once a step fails, the later ones are skipped.
    void init();
    void cleanup();

protected:
    TDesktop Desktop;
    TSandbox Sandbox;
    std::unique_ptr<TThemeLayout> Theme;
    std::unique_ptr<TProgramRun> Run;

    // ScaleFactor: Qt's, so the program has that many device pixels to each of its own.
    void StartProgram(const QStringList& Command, int ScaleFactor = 1);
    // Ends the run: it must end by itself, cleanly.
    void ExpectCleanExit();
    // Waits for the window of Form (its size is the size of its background).
    void WaitForForm(const QString& Form, TWindow& Window);
    QPoint HotSpotCentre(const TWindow& Window, const QString& Form, const QString& Name) const;
    // Clicks the hotspot and moves the pointer off it.
    void ClickHotSpot(const TWindow& Window, const QString& Form, const QString& Name) const;
    // Waits until the hotspot shows image State.
    void WaitForHotSpotImage(const TWindow& Window, const QString& Form, const QString& Name,
                             int State);
    // Moves the pointer where it covers no button, so every hotspot shows its resting image.
    void ParkPointer() const;

    // The pictures a program folder's catalogue lists, in order.
    QStringList CatalogEntries(const QString& ProgramFolder) const;
    // The colours of the first palette the settings of a program folder switch on.
    std::vector<TColor> FirstPalette(const QString& ProgramFolder) const;
    // A catalogue picture's image, unpacked by the picture-file tool of that folder.
    // TwkPack: the picture-file tool, by default the one beside the program in ProgramFolder.
    QImage PictureImage(const QString& ProgramFolder, const QString& Entry,
                        const QString& TwkPack = {}) const;
    // The paint screen's page on the screen.
    QRect PageOnScreen(const TWindow& Paint) const;
    // Where the page shows a view of Size zoomed in beyond the opening view: all of it, less
    // the strips of the arrows at its edges on the sides where the view overflows it.
    QRect ZoomedViewAreaOnScreen(const TWindow& Paint, QSize Size) const;
    // The part of Placed (a view of a picture) that the page shows, clear of the scroll bars
    // and, zoomed in, of the page's arrows.
    QRect VisiblePart(const TWindow& Paint, QRect Placed, bool ZoomedIn = false) const;
    // Waits for Outlines on the page at its natural size (coloured or not).
    void FindShownPicture(const TWindow& Paint, const QImage& Outlines, TShownPicture& Shown);
    // Clicks OK on the information dialog; it must go.
    void DismissInfoDialog();
    // Clicks the door and answers the question: No by its button, else by AnswerKey.
    void CloseAnswering(const TWindow& Paint, const QString& AnswerKey);
    const QString& Display() const { return FDisplay; }

private:
    QString FDisplay;
    bool FBroken = false;
};
