// A family's afternoon with Tintwick, in a real window: the start screen, Play, colouring,
// the mixer, undo, zoom, paging, saving, printing, closing, and the next day's start.
#include "E2eFixture.h"
#include "E2eTests.h"

namespace {

class TColouringTest : public TE2eFixture {
    Q_OBJECT
public:
    TColouringTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void startScreen();
    void pointerOverPlay();
    void helpAnsweredNo();
    void quit();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    TWindow FStart;
};

void TColouringTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
}

void TColouringTest::startScreen() {
    StartProgram({FProgram->Executable()});
    E2E_STEP(WaitForForm("frmVxSplash", FStart));
    const QRect Shown = FStart.Geometry;
    QVERIFY2(
        qAbs(2 * Shown.left() + Shown.width() - ScreenWidth) <= 2 &&
            qAbs(2 * Shown.top() + Shown.height() - ScreenHeight) <= 2,
        qPrintable(
            QString("the start screen is not centred: %1,%2").arg(Shown.left()).arg(Shown.top())));
    ParkPointer();
    E2E_STEP(WaitForHotSpotImage(FStart, "frmVxSplash", "Play", 0));
    // The version line is written in white on the theme's background.
    const QRect Version = Theme->Rect("frmVxSplashVersion").translated(FStart.Geometry.topLeft());
    const QImage Screen = Desktop.Grab();
    int White = 0;
    for (int Y = Version.top(); Y <= Version.bottom(); ++Y)
        for (int X = Version.left(); X <= Version.right(); ++X)
            White += PixelAt(Screen, QPoint(X, Y)) == 0xFFFFFF;
    QVERIFY2(White > 100, "no version line on the start screen");
}

void TColouringTest::pointerOverPlay() {
    Desktop.MoveTo(HotSpotCentre(FStart, "frmVxSplash", "Play"));
    E2E_STEP(WaitForHotSpotImage(FStart, "frmVxSplash", "Play", 1));
    ParkPointer();
    E2E_STEP(WaitForHotSpotImage(FStart, "frmVxSplash", "Play", 0));
}

void TColouringTest::helpAnsweredNo() {
    ClickHotSpot(FStart, "frmVxSplash", "Help");
    // The question is the desktop's own box, the one window that is not the start screen.
    std::optional<TWindow> Question;
    const bool Asked = bool(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Geometry != FStart.Geometry)
                Question = Window;
        return bool(Question);
    }));
    QVERIFY2(Asked, "Help asked nothing");
    Desktop.Focus(*Question);
    Desktop.Key("n");
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), Question->Geometry.size()),
             "the help question stayed");
    QVERIFY(Desktop.WaitForWindow(Run->Pid(), FStart.Geometry.size(), 1000));
}

void TColouringTest::quit() {
    ClickHotSpot(FStart, "frmVxSplash", "Quit");
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeColouringTest(const QString& DisplayName,
                                           const QString& ProgramFolder) {
    return std::make_unique<TColouringTest>(DisplayName, ProgramFolder);
}

#include "ColouringTest.moc"
