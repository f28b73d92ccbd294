// What every end-to-end scenario shares: the display, a fresh home, the theme's layout, the
// running program, and the record of a failed step.
#pragma once

#include "Desktop.h"
#include "ProgramUnderTest.h"
#include "ThemeLayout.h"

#include <QObject>
#include <QTest>

#include <memory>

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

    void StartProgram(const QStringList& Command);
    // Ends the run: it must end by itself, cleanly.
    void ExpectCleanExit();
    // Waits for the window of Form (its size is the size of its background).
    void WaitForForm(const QString& Form, TWindow& Window);
    QPoint HotSpotCentre(const TWindow& Window, const QString& Form, const QString& Name) const;
    void ClickHotSpot(const TWindow& Window, const QString& Form, const QString& Name) const;
    // Waits until the hotspot shows image State.
    void WaitForHotSpotImage(const TWindow& Window, const QString& Form, const QString& Name,
                             int State);
    // Moves the pointer where it covers no button, so every hotspot shows its resting image.
    void ParkPointer() const;
    const QString& Display() const { return FDisplay; }

private:
    QString FDisplay;
    bool FBroken = false;
};
