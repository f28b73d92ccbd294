// The picture chooser in a real window: opened by its button, the 40th picture picked with
// the pointer; coloured, and its thumbnail shows the colouring when the chooser opens again
// by its key; then the same picture picked with the keys alone.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include <QThread>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");
const QString Chooser = QStringLiteral("frmChooser");
constexpr int Fortieth = 39;

class TChooserTest : public TE2eFixture {
    Q_OBJECT
public:
    TChooserTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void play();
    void pickTheFortiethWithThePointer();
    void colourIt();
    void itsThumbnailShowsTheColouring();
    void pickItAgainWithTheKeys();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    TWindow FPaint;
    TWindow FChooser;
    TShownPicture FShown;
    QPoint FFilled;       // a point deep inside the area the fill coloured
    unsigned FColour = 0; // the colour it took on the screen

    // The chooser's cell on the screen, as the theme lays out its grid.
    QRect CellOnScreen(int Cell) const;
    // The chooser window over the paint screen, once it shows its way back.
    void WaitForChooser();
    void WaitForChooserGone();
    // The picture of a catalogue entry on the paint screen.
    void WaitForPicture(int Index);
};

QRect TChooserTest::CellOnScreen(int Cell) const {
    const QRect Grid = Theme->Rect("frmChooserGrid");
    const int Cols = Theme->Integer("frmChooserGrid", "Cols");
    const int Rows = Theme->Integer("frmChooserGrid", "Rows");
    const int Gap = Theme->Integer("frmChooserGrid", "Gap");
    const int W = Grid.width() / Cols, H = Grid.height() / Rows;
    return QRect(Grid.left() + (Cell % Cols) * W + Gap / 2,
                 Grid.top() + (Cell / Cols) * H + Gap / 2, W - Gap, H - Gap)
        .translated(FChooser.Geometry.topLeft());
}

void TChooserTest::WaitForChooser() {
    std::optional<TWindow> Found;
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id != FPaint.Id && Window.Geometry.size() == FPaint.Geometry.size())
                Found = Window;
        return bool(Found);
    }),
             "the chooser did not open");
    FChooser = *Found;
    E2E_STEP(WaitForHotSpotImage(FChooser, Chooser, "Back", 0));
    Desktop.Focus(FChooser);
}

void TChooserTest::WaitForChooserGone() {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id == FChooser.Id)
                return false;
        return true;
    }),
             "the chooser stayed");
    Desktop.Focus(FPaint);
}

void TChooserTest::WaitForPicture(int Index) {
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[Index]), FShown));
}

void TChooserTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(FCatalog.size() > Fortieth, "fewer than 40 pictures");
}

void TChooserTest::play() {
    StartProgram({FProgram->Executable()});
    TWindow Start;
    E2E_STEP(WaitForForm(Splash, Start));
    ParkPointer();
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm(Paint, FPaint));
    E2E_STEP(WaitForPicture(0));
}

// Three pages on, the fourth card of the page.
void TChooserTest::pickTheFortiethWithThePointer() {
    ClickHotSpot(FPaint, Paint, "Choose");
    E2E_STEP(WaitForChooser());
    const int PageSize =
        Theme->Integer("frmChooserGrid", "Cols") * Theme->Integer("frmChooserGrid", "Rows");
    for (int Page = 0; Page < Fortieth / PageSize; ++Page) {
        const QImage Before = Desktop.WaitForCalm(CellOnScreen(0));
        ClickHotSpot(FChooser, Chooser, "NextPage");
        QVERIFY2(Desktop.WaitForChange(Before, CellOnScreen(0)), "the next page did not show");
    }
    Desktop.WaitForCalm(CellOnScreen(Fortieth % PageSize));
    Desktop.Click(CellOnScreen(Fortieth % PageSize).center());
    ParkPointer();
    E2E_STEP(WaitForChooserGone());
    E2E_STEP(WaitForPicture(Fortieth));
}

void TChooserTest::colourIt() {
    const QImage Screen = Desktop.Grab();
    const std::vector<TWhiteArea> Areas = WhiteAreas(Screen, FShown.Visible, 2000);
    QVERIFY2(!Areas.empty(), "the 40th picture has no large area to fill");
    FFilled = Areas[0].Seed;
    Desktop.Click(FFilled);
    ParkPointer();
    const std::optional<QImage> Filled = Desktop.WaitForScreen(
        [&](const QImage& Now) { return (Now.pixel(FFilled) & 0xFFFFFF) != 0xFFFFFF; });
    QVERIFY2(Filled, "the fill did not colour the area");
    FColour = Filled->pixel(FFilled) & 0xFFFFFF;
}

// Opened by its key on the page of the picture shown: the card shows the colouring.
void TChooserTest::itsThumbnailShowsTheColouring() {
    Desktop.Focus(FPaint);
    Desktop.Key("p");
    E2E_STEP(WaitForChooser());
    const int PageSize =
        Theme->Integer("frmChooserGrid", "Cols") * Theme->Integer("frmChooserGrid", "Rows");
    const QRect Card = CellOnScreen(Fortieth % PageSize);
    QVERIFY2(Desktop.WaitForScreen(
                 [&](const QImage& Now) { return CountNear(Now, Card, FColour, 6) > 100; }),
             "the 40th card does not show its colouring");
    // The card beside it has never been coloured.
    const QImage Now = Desktop.Grab();
    QCOMPARE(CountNear(Now, CellOnScreen(Fortieth % PageSize - 1), FColour, 6), 0);
    Desktop.Key("Escape");
    E2E_STEP(WaitForChooserGone());
}

// From the picture before it: the chooser marks that one; a page back and on again, one to
// the right, and Return.
void TChooserTest::pickItAgainWithTheKeys() {
    Desktop.Key("Prior");
    E2E_STEP(WaitForPicture(Fortieth - 1));
    Desktop.Key("p");
    E2E_STEP(WaitForChooser());
    Desktop.Keys({"Prior", "Next", "Right", "Return"});
    E2E_STEP(WaitForChooserGone());
    E2E_STEP(WaitForPicture(Fortieth));
    QVERIFY2(Desktop.WaitForScreen(
                 [&](const QImage& Now) { return (Now.pixel(FFilled) & 0xFFFFFF) == FColour; }),
             "the 40th picture came back without its colouring");
    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeChooserTest(const QString& DisplayName, const QString& ProgramFolder) {
    return std::make_unique<TChooserTest>(DisplayName, ProgramFolder);
}

#include "ChooserTest.moc"
