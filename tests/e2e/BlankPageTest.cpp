// The blank pages at the start of the book: the white page opens first and takes a brush
// stroke; the sky-and-grass page takes a fill, a marker line and a stroke; both save what was
// drawn, and the drawing is still there after paging away and back. Then My pictures in the
// chooser shows the saved sky and grass first, large, steps to the white page and back, and
// opens it to colour further; saving that writes the next number and leaves the first file
// as it was.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "painting/ToolTableU.h"

#include <QFile>
#include <QFileInfo>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

// "." steps through the palette from its first colour: the brush's colour.
constexpr int BrushSteps = 3;

class TBlankPageTest : public TE2eFixture {
    Q_OBJECT
public:
    TBlankPageTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void whitePageComesFirst();
    void strokeOnTheWhitePageIsSaved();
    void drawingOnSkyAndGrassIsSaved();
    void drawingIsKeptWhilePaging();
    void myPicturesShowsTheNewestLarge();
    void colouringItFurtherSavesANewNumber();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette;
    TWindow FPaint;
    TWindow FChooser;
    TShownPicture FShown;
    TShownPicture FSkyAndGrass; // as saved first
    QPoint FGrassSeed;
    QByteArray FFirstSave; // the bytes of the sky and grass saved first

    QString Saved(int Entry, const QString& Number = "001") const {
        return Sandbox.Home() + "/Pictures/Tintwick/saved/" +
               QFileInfo(FCatalog[Entry]).completeBaseName() + "." + Number + ".gif";
    }
    void WaitForChooser();
    void WaitForChooserGone();
    // Pixels of the brush's colour in the chooser's grid.
    int GrassInGrid(const QImage& Screen) const;
    void SelectTool(TPaintMode Mode);
    // A horizontal drag through Box's middle; gives the pixels it must have painted.
    std::vector<QPoint> DragAcross(QRect Box);
    void WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour, const char* What);
    // Saves with Ctrl+S and gives the saved file, which must exist at Path.
    void SaveTo(const QString& Path, TBitmap& Image);
    unsigned SavedAt(const TBitmap& Image, QPoint OnScreen) const {
        const QPoint P = OnScreen - FShown.Origin;
        return ScreenColour(Image.Pixel(P.x(), P.y()));
    }
};

void TBlankPageTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->HalvePictures();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(FCatalog.size() >= 3 && FCatalog[0] == "blank_white.twk" &&
                 FCatalog[1] == "blank_sky_and_grass.twk" && FCatalog[2] == "blank_night.twk",
             "the book does not start with its blank pages");
    FPalette = FirstPalette(FProgram->Folder());
    QVERIFY(int(FPalette.size()) > BrushSteps);
}

void TBlankPageTest::SelectTool(TPaintMode Mode) {
    ClickHotSpot(FPaint, Paint, ToolTraits(Mode).Name);
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(Mode).Name, 2));
}

std::vector<QPoint> TBlankPageTest::DragAcross(QRect Box) {
    const int Y = Box.center().y();
    std::vector<QPoint> Path;
    for (int X = Box.left() + 20; X <= Box.right() - 20; X += 10)
        Path.emplace_back(X, Y);
    Desktop.Drag(Path);
    std::vector<QPoint> Painted;
    for (int X = Box.left() + 26; X <= Box.right() - 26; ++X)
        Painted.emplace_back(X, Y);
    return Painted;
}

void TBlankPageTest::WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour,
                                   const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return CountColour(Screen, Pixels, Colour) == int(Pixels.size());
    }),
             What);
}

void TBlankPageTest::SaveTo(const QString& Path, TBitmap& Image) {
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+s");
    E2E_STEP(DismissInfoDialog());
    QVERIFY2(QFile::exists(Path), qPrintable("nothing saved at " + Path));
    Image = LoadImageFile(Path.toStdString());
    QCOMPARE(QSize(Image.Width(), Image.Height()), FShown.Outlines.size());
}

void TBlankPageTest::whitePageComesFirst() {
    StartProgram({FProgram->Executable()});
    TWindow Start;
    E2E_STEP(WaitForForm(Splash, Start));
    ParkPointer();
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm(Paint, FPaint));
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[0]), FShown));
    // Nothing but white where the page shows.
    const QRect Seen = FShown.Visible;
    QVERIFY2(CountNear(Desktop.Grab(), Seen, 0xFFFFFF, 0) == Seen.width() * Seen.height(),
             "the white page is not all white");
}

void TBlankPageTest::strokeOnTheWhitePageIsSaved() {
    E2E_STEP(SelectTool(pmBrush));
    Desktop.Focus(FPaint);
    Desktop.Keys(QStringList(BrushSteps, "period"));
    const QRect Box(FShown.Visible.center() - QPoint(100, 15), QSize(200, 30));
    const std::vector<QPoint> Stroke = DragAcross(Box);
    const unsigned Colour = ScreenColour(FPalette[BrushSteps]);
    E2E_STEP(WaitForColour(Stroke, Colour, "no stroke on the white page"));
    Desktop.WaitForCalm(FShown.Visible);
    TBitmap Image;
    E2E_STEP(SaveTo(Saved(0), Image));
    // Where the page lies on the screen is not fixed by a white picture: count the stroke.
    int Painted = 0;
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X)
            Painted += ScreenColour(Image.Pixel(X, Y)) == Colour;
    QVERIFY2(Painted >= int(Stroke.size()) * 8, "the saved white page lacks the stroke");
}

void TBlankPageTest::drawingOnSkyAndGrassIsSaved() {
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), FShown));
    // The page shows the picture's top left: most of the sky and a strip of grass under the
    // horizon, found down the middle of the shown part.
    const QImage& Art = FShown.Outlines;
    const QRect Part = FShown.Visible.translated(-FShown.Origin);
    const int Column = Part.center().x();
    int Horizon = Part.center().y();
    while (Horizon < Art.height() && (Art.pixel(Column, Horizon) & 0xFFFFFF) != 0)
        ++Horizon;
    while (Horizon < Art.height() && (Art.pixel(Column, Horizon) & 0xFFFFFF) == 0)
        ++Horizon;
    const QPoint GrassSeed = FShown.Origin + QPoint(Column, Horizon + 10);
    QVERIFY2(FShown.Visible.contains(GrassSeed), "no grass on the page");
    const std::vector<QPoint> Grass{GrassSeed, GrassSeed + QPoint(-100, 0),
                                    GrassSeed + QPoint(100, 0)};
    const QRect Top(FShown.Visible.topLeft() + QPoint(60, 60), QSize(300, 30));

    E2E_STEP(SelectTool(pmFill));
    Desktop.Click(GrassSeed);
    const unsigned BrushColour = ScreenColour(FPalette[BrushSteps]);
    E2E_STEP(WaitForColour(Grass, BrushColour, "the grass did not fill"));

    E2E_STEP(SelectTool(pmMarker));
    DragAcross(Top);
    // The marker's line is thin: black a pixel or two off the middle of the drag.
    std::optional<QPoint> OnLine;
    Desktop.WaitForScreen([&](const QImage& Shot) {
        for (int Dy = -4; Dy <= 4 && !OnLine; ++Dy)
            if ((Shot.pixel(Top.center() + QPoint(0, Dy)) & 0xFFFFFF) == 0)
                OnLine = Top.center() + QPoint(0, Dy);
        return bool(OnLine);
    });
    QVERIFY2(OnLine, "the marker drew no line");

    E2E_STEP(SelectTool(pmBrush));
    Desktop.Focus(FPaint);
    Desktop.Keys(QStringList(BrushSteps, "comma")); // back to the first colour
    const std::vector<QPoint> Stroke = DragAcross(Top.translated(0, 80));
    const unsigned FirstColour = ScreenColour(FPalette[0]);
    E2E_STEP(WaitForColour(Stroke, FirstColour, "no stroke in the sky"));
    const QImage After = Desktop.WaitForCalm(FShown.Visible);
    for (int Y = FShown.Visible.top(); Y <= FShown.Visible.bottom(); ++Y)
        for (int X = FShown.Visible.left(); X <= FShown.Visible.right(); ++X)
            FShown.Coloured.setPixel(QPoint(X, Y) - FShown.Origin, After.pixel(X, Y));

    TBitmap Image;
    E2E_STEP(SaveTo(Saved(1), Image));
    FGrassSeed = GrassSeed;
    QFile First(Saved(1));
    QVERIFY(First.open(QIODevice::ReadOnly));
    FFirstSave = First.readAll();
    QCOMPARE(SavedAt(Image, GrassSeed), BrushColour);
    // The fill ran through the whole grass, the bottom corners too, off the page's view.
    QCOMPARE(ScreenColour(Image.Pixel(2, Image.Height() - 3)), BrushColour);
    QCOMPARE(ScreenColour(Image.Pixel(Image.Width() - 3, Image.Height() - 3)), BrushColour);
    QCOMPARE(SavedAt(Image, *OnLine), 0x000000u);
    QCOMPARE(SavedAt(Image, Stroke[Stroke.size() / 2]), FirstColour);
    QCOMPARE(SavedAt(Image, Top.bottomRight() + QPoint(0, 20)), 0xFFFFFFu); // the sky stays
}

void TBlankPageTest::drawingIsKeptWhilePaging() {
    const TShownPicture SkyAndGrass = FShown;
    FSkyAndGrass = FShown;
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[2]), FShown));
    Desktop.Key("Page_Up");
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return bool(FindPicture(Screen, SkyAndGrass.Visible, SkyAndGrass.Coloured, 1,
                                SkyAndGrass.Origin, 0, SameWhereSeen));
    }),
             "the sky and grass came back without the drawing");
}

void TBlankPageTest::WaitForChooser() {
    std::optional<TWindow> Found;
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id != FPaint.Id && Window.Geometry.size() == FPaint.Geometry.size())
                Found = Window;
        return bool(Found);
    }),
             "the chooser did not open");
    FChooser = *Found;
    E2E_STEP(WaitForHotSpotImage(FChooser, "frmChooser", "Mine", 0));
    Desktop.Focus(FChooser);
}

void TBlankPageTest::WaitForChooserGone() {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id == FChooser.Id)
                return false;
        return true;
    }),
             "the chooser stayed");
    Desktop.Focus(FPaint);
}

int TBlankPageTest::GrassInGrid(const QImage& Screen) const {
    const QRect Grid = Theme->Rect("frmChooserGrid").translated(FChooser.Geometry.topLeft());
    return CountNear(Screen, Grid, ScreenColour(FPalette[BrushSteps]), 6);
}

// From the white page, with a stroke on the sky added after saving (kept, not saved).
void TBlankPageTest::myPicturesShowsTheNewestLarge() {
    E2E_STEP(SelectTool(pmBrush));
    const QRect Low(FSkyAndGrass.Visible.topLeft() + QPoint(60, 260), QSize(300, 30));
    const std::vector<QPoint> Unsaved = DragAcross(Low);
    E2E_STEP(WaitForColour(Unsaved, ScreenColour(FPalette[0]), "no stroke after saving"));
    Desktop.Key("Page_Up");
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[0]), FShown));

    Desktop.Key("p");
    E2E_STEP(WaitForChooser());
    Desktop.Key("m");
    // The grid of saved pictures: the newest, the sky and grass, first and marked.
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Now) { return GrassInGrid(Now) > 1000; }),
             "My pictures does not show the saved sky and grass");
    Desktop.Key("Return");
    // Shown large, it fills much more of the grid than its card did.
    int Large = 0;
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Now) {
        Large = GrassInGrid(Now);
        return Large > 40000;
    }),
             "the saved sky and grass is not shown large");
    Desktop.Key("Right");
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Now) { return GrassInGrid(Now) < 5000; }),
             "Right did not show the white page saved before it");
    Desktop.Key("Left");
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Now) { return GrassInGrid(Now) == Large; }),
             "Left did not come back to the sky and grass");
}

void TBlankPageTest::colouringItFurtherSavesANewNumber() {
    Desktop.Key("c");
    E2E_STEP(WaitForChooserGone());
    // The sky and grass as saved, where it was: the stroke added after saving is not there.
    FShown = FSkyAndGrass;
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return bool(FindPicture(Screen, FSkyAndGrass.Visible, FSkyAndGrass.Coloured, 1,
                                FSkyAndGrass.Origin, 0, SameWhereSeen));
    }),
             "the saved colours did not open");

    E2E_STEP(SelectTool(pmFill));
    Desktop.Focus(FPaint);
    Desktop.Keys(QStringList(BrushSteps - 1, "period"));
    const QPoint SkySeed = FShown.Visible.topLeft() + QPoint(400, 300);
    Desktop.Click(SkySeed);
    const unsigned SkyColour = ScreenColour(FPalette[BrushSteps - 1]);
    E2E_STEP(WaitForColour({SkySeed}, SkyColour, "the sky did not fill"));
    Desktop.WaitForCalm(FShown.Visible);
    TBitmap Image;
    E2E_STEP(SaveTo(Saved(1, "002"), Image));
    QCOMPARE(SavedAt(Image, SkySeed), SkyColour);
    QCOMPARE(SavedAt(Image, FGrassSeed), ScreenColour(FPalette[BrushSteps]));
    QFile First(Saved(1));
    QVERIFY(First.open(QIODevice::ReadOnly));
    QVERIFY2(First.readAll() == FFirstSave, "the first saved file changed");
    QVERIFY2(!QFile::exists(Saved(1, "003")), "saved twice");

    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeBlankPageTest(const QString& DisplayName,
                                           const QString& ProgramFolder) {
    return std::make_unique<TBlankPageTest>(DisplayName, ProgramFolder);
}

#include "BlankPageTest.moc"
