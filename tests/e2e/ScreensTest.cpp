// The program on a screen of a given size with its default settings: the start and paint
// screens cover the display, the pictures open whole and filling the page in their limiting
// side (reduced or enlarged to fit), zoom comes back to that view, a click and the keyboard's
// own pointer colour where they were aimed, and the system pointer is never moved.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "painting/PainterU.h"
#include "painting/ToolTableU.h"

#include <QFile>
#include <QFileInfo>

#include <memory>
#include <set>
#include <utility>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

constexpr int ColourSteps = 3;   // "." presses for the keyboard's colour
constexpr int StrokeSteps = 8;   // Shift+Right presses, 8 pixels each
constexpr int PointerReach = 48; // the drawn pointer covers at most this far round its tip

// The picture as the paint screen opens it: its image, the canvas at its view, where it lies.
struct TOpenedPicture {
    QImage View; // what the page shows of it
    std::shared_ptr<TPainter> Canvas;
    QPoint Origin; // of the view on the screen
    QString Entry;

    QPoint PictureAt(QPoint OnScreen) const {
        const QPoint V = OnScreen - Origin;
        const TPoint P = Canvas->ControlToPicture(V.x(), V.y());
        return QPoint(P.x, P.y);
    }
};

class TScreensTest : public TE2eFixture {
    Q_OBJECT
public:
    TScreensTest(QString DisplayName, QString ProgramFolder, bool EveryPicture)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)),
          FEveryPicture(EveryPicture) {}

private slots:
    void initTestCase();
    void startScreenCoversTheDisplay();
    void everyPictureOpensWhole();
    void zoomInAndOutComesBackToTheOpeningView();
    void aClickFillsWhereItLands();
    void keysFillAndStrokeWithoutMovingTheSystemPointer();

private:
    QString FSourceFolder;
    bool FEveryPicture;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette;
    QRect FScreen;
    TWindow FStart, FPaint;
    TOpenedPicture FShown;
    int FSaves = 0;

    // The picture of Entry as the paint screen opens it on this theme copy's page.
    TOpenedPicture Opened(const QString& Entry) const;
    void WaitForOpened(const TOpenedPicture& Picture, const char* What);
    // A point deep in a white area of the view, not within Avoid of Away.
    std::optional<TWhiteArea> WhiteAreaAwayFrom(QPoint Away, int Avoid);
    QString SavedFile();
    void ExpectCoversTheScreen();
    // Where the form covering the screen lies, found by one of its buttons within a pixel or
    // two of the middle of the screen.
    void FindCentredForm(TWindow& Window, const QString& Form, const QString& Button, int State);
};

// The largest copy of the theme that fits the screen, as the program chooses it.
QString ThemeCopyFor(const QString& ProgramFolder, QSize Screen) {
    const TIniFile Settings((ProgramFolder + "settings.ini").toStdString());
    QString Best;
    QSize BestSize(0, 0);
    for (const std::string& Line : Settings.ReadSectionValues("ThemeRes")) {
        const QString Res = QString::fromStdString(Line.substr(0, Line.find('=')));
        const QStringList Numbers =
            QString::fromStdString(Line.substr(Line.find('=') + 1)).split(',', Qt::SkipEmptyParts);
        const QSize Size(Numbers.value(0).toInt(), Numbers.value(1).toInt());
        if (Size.width() <= Screen.width() && Size.height() <= Screen.height() &&
            Size.width() >= BestSize.width() && Size.height() >= BestSize.height()) {
            Best = Res;
            BestSize = Size;
        }
    }
    return "themes/default_" + Best + "/";
}

QImage ViewImage(TPainter& Painter) {
    QImage Image(Painter.Width(), Painter.Height(), QImage::Format_RGB32);
    Painter.Paint(TPixelView32{reinterpret_cast<std::uint32_t*>(Image.bits()),
                               int(Image.bytesPerLine() / 4),
                               TRect{0, 0, Painter.Width(), Painter.Height()}});
    return Image;
}

TOpenedPicture TScreensTest::Opened(const QString& Entry) const {
    TVxGraphic Picture;
    Picture.LoadFromFile((FProgram->Folder() + "pictures/" + Entry).toStdString());
    auto Canvas = std::make_shared<TPainter>();
    TPainter& Painter = *Canvas;
    Painter.SetAutoSize(true);
    Painter.LoadImage(Picture.Image(), true);
    const QRect Page = PageOnScreen(FPaint);
    Painter.SetViewRatio(
        FitRatio(Painter.PictureWidth(), Painter.PictureHeight(), Page.width(), Page.height()));
    TOpenedPicture Result;
    Result.Entry = Entry;
    Result.View = ViewImage(Painter);
    Result.Canvas = Canvas;
    Result.Origin = Page.topLeft() + QPoint((Page.width() - Painter.Width()) / 2,
                                            (Page.height() - Painter.Height()) / 2);
    return Result;
}

void TScreensTest::WaitForOpened(const TOpenedPicture& Picture, const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return ShowsImage(Screen, Picture.Origin, Picture.View);
    }),
             qPrintable(QString("%1: %2 is not shown whole in the middle of the page")
                            .arg(What, Picture.Entry)));
}

std::optional<TWhiteArea> TScreensTest::WhiteAreaAwayFrom(QPoint Away, int Avoid) {
    const QImage Screen = Desktop.Grab();
    const QRect Visible(FShown.Origin, FShown.View.size());
    for (const TWhiteArea& Area : WhiteAreas(Screen, Visible, 300))
        if (qAbs(Area.Seed.x() - Away.x()) > Avoid || qAbs(Area.Seed.y() - Away.y()) > Avoid)
            return Area;
    return std::nullopt;
}

QString TScreensTest::SavedFile() {
    return Sandbox.Home() + "/Pictures/Tintwick/saved/" +
           QFileInfo(FShown.Entry).completeBaseName() +
           QString(".%1.gif").arg(++FSaves, 3, 10, QChar('0'));
}

void TScreensTest::ExpectCoversTheScreen() {
    bool Covered = false;
    for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
        Covered = Covered || Window.Geometry == FScreen;
    QVERIFY2(Covered, "no window of the program covers the screen");
}

void TScreensTest::FindCentredForm(TWindow& Window, const QString& Form, const QString& Button,
                                   int State) {
    const QImage Expected = Theme->HotSpotImage(Form, Button, State);
    const QPoint Place = Theme->HotSpot(Form, Button).topLeft();
    std::optional<QPoint> Shift;
    Desktop.WaitForScreen([&](const QImage& Screen) {
        for (int Dy = -2; Dy <= 2 && !Shift; ++Dy)
            for (int Dx = -2; Dx <= 2 && !Shift; ++Dx)
                if (ShowsImage(Screen, Window.Geometry.topLeft() + Place + QPoint(Dx, Dy),
                               Expected))
                    Shift = QPoint(Dx, Dy);
        return bool(Shift);
    });
    QVERIFY2(Shift, qPrintable(Form + " is not in the middle of the screen"));
    Window.Geometry.translate(*Shift);
}

void TScreensTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->SetSetting(Settings::ShowSaveDlg, "0");
    FProgram->SetSetting(Settings::StayColored, "0");
    FScreen = Desktop.Grab().rect();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() +
                                           ThemeCopyFor(FProgram->Folder(), FScreen.size()));
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(!FCatalog.isEmpty(), "no picture to open");
    FPalette = FirstPalette(FProgram->Folder());
}

void TScreensTest::startScreenCoversTheDisplay() {
    StartProgram({FProgram->Executable()});
    E2E_STEP(WaitForForm(Splash, FStart));
    E2E_STEP(ExpectCoversTheScreen());
    ParkPointer();
    QVERIFY2(FStart.Geometry != FScreen || FStart.Geometry.size() == Theme->FormSize(Splash),
             "the start screen is not drawn at its own size");
    E2E_STEP(FindCentredForm(FStart, Splash, "Play", 0));
    // No desktop shows round the start screen: the backdrop is one colour to every edge.
    const QImage Screen = Desktop.Grab();
    const QRgb Backdrop = Screen.pixel(0, 0);
    for (const QPoint P : {FScreen.topRight(), FScreen.bottomLeft(), FScreen.bottomRight(),
                           QPoint(FScreen.center().x(), 0)})
        QCOMPARE(Screen.pixel(P), Backdrop);
    // A click beside it lands on the program and does nothing.
    Desktop.Click(QPoint(2, 2));
    QVERIFY(Desktop.WaitForWindow(Run->Pid(), FScreen.size(), 1000));
    Desktop.Focus(FStart);
    Desktop.Key("Return");
    // The start screen's backdrop goes, the paint screen's comes.
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) {
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id == FStart.Id)
                return false;
        return true;
    }),
             "the start screen stayed after Play");
    E2E_STEP(WaitForForm(Paint, FPaint));
    E2E_STEP(ExpectCoversTheScreen());
    E2E_STEP(FindCentredForm(FPaint, Paint, "Stop", 0));
}

void TScreensTest::everyPictureOpensWhole() {
    Desktop.Focus(FPaint);
    ParkPointer();
    // How a picture opens depends on its size and the page's, so one picture of each size
    // stands for the others; the last one stays open for the tests that follow.
    std::set<std::pair<int, int>> SizesSeen;
    for (int I = 0; I < FCatalog.size(); ++I) {
        if (I > 0)
            Desktop.Key("Next");
        TOpenedPicture Picture = Opened(FCatalog[I]);
        // Whole, and filling the page in the side that limits it.
        const QSize Page = PageOnScreen(FPaint).size();
        QVERIFY(Picture.View.width() <= Page.width() && Picture.View.height() <= Page.height());
        QVERIFY2(Picture.View.width() >= 0.95 * Page.width() ||
                     Picture.View.height() >= 0.95 * Page.height(),
                 qPrintable(FCatalog[I] + " does not fill the page"));
        const bool NewSize = SizesSeen.insert({Picture.View.width(), Picture.View.height()}).second;
        if (FEveryPicture || NewSize || I + 1 == FCatalog.size()) {
            FShown = std::move(Picture);
            E2E_STEP(WaitForOpened(FShown, "paging"));
        }
    }
}

void TScreensTest::zoomInAndOutComesBackToTheOpeningView() {
    Desktop.Key("equal");
    if (FShown.Canvas->ViewScale() < 8)
        QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
            return !ShowsImage(Screen, FShown.Origin, FShown.View);
        }),
                 "zooming in did not enlarge the picture");
    Desktop.Key("minus");
    E2E_STEP(WaitForOpened(FShown, "zoom in and out"));
}

void TScreensTest::aClickFillsWhereItLands() {
    const std::optional<TWhiteArea> Area = WhiteAreaAwayFrom(QPoint(-1000, -1000), 0);
    QVERIFY2(Area, "no white area to fill");
    const QPoint Click = Area->Seed;
    const QPoint Aimed = FShown.PictureAt(Click);
    Desktop.Click(Click);
    ParkPointer();
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return (Screen.pixel(Click) & 0xFFFFFF) == ScreenColour(FPalette[0]);
    }),
             "the click did not fill");
    Desktop.Key("ctrl+s");
    const QString Saved = SavedFile();
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) { return QFile::exists(Saved); }),
             qPrintable("nothing saved at " + Saved));
    QTest::qWait(300); // the file is renamed into place whole
    const TBitmap Image = LoadImageFile(Saved.toStdString());
    QCOMPARE(ScreenColour(Image.Pixel(Aimed.x(), Aimed.y())), ScreenColour(FPalette[0]));
}

void TScreensTest::keysFillAndStrokeWithoutMovingTheSystemPointer() {
    // The program's pointer starts in the middle of the page, wherever the system pointer is.
    ParkPointer();
    const QPoint System = Desktop.PointerPosition();
    QPoint Pointer = PageOnScreen(FPaint).center();
    auto ArrowsTo = [&](QPoint Target) {
        const QPoint Move = Target - Pointer;
        Desktop.Keys(PointerArrows(Move.x(), "Left", "Right") +
                     PointerArrows(Move.y(), "Up", "Down"));
        Pointer = Target;
    };

    Desktop.Keys(QStringList(ColourSteps, "period"));
    const TColor Colour = FPalette.at(ColourSteps);
    const std::optional<TWhiteArea> FillArea = WhiteAreaAwayFrom(Pointer, PointerReach);
    QVERIFY2(FillArea, "no white area for the keyboard's fill");
    ArrowsTo(FillArea->Seed);
    Desktop.Key("space");
    const QPoint FillAimed = FShown.PictureAt(FillArea->Seed);

    Desktop.Key("Return"); // the brush
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmBrush).Name, 2));
    std::optional<QRect> Box;
    const QImage Screen = Desktop.Grab();
    for (const TWhiteArea& Area : WhiteAreas(Screen, QRect(FShown.Origin, FShown.View.size()), 300))
        if (!Box && !Area.Bounds.intersects(FillArea->Bounds))
            Box = FindWhiteBox(Screen, Area, QSize(StrokeSteps * FastStep + 8, 8));
    QVERIFY2(Box, "no room for a stroke");
    const QPoint From(Box->left() + 4, Box->center().y());
    ArrowsTo(From);
    Desktop.KeyDown("space");
    Desktop.Keys(QStringList(StrokeSteps, "shift+Right"));
    Desktop.KeyUp("space");
    QCOMPARE(Desktop.PointerPosition(), System);

    Desktop.Key("ctrl+s");
    const QString Saved = SavedFile();
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) { return QFile::exists(Saved); }),
             qPrintable("nothing saved at " + Saved));
    QTest::qWait(300);
    const TBitmap Image = LoadImageFile(Saved.toStdString());
    QCOMPARE(ScreenColour(Image.Pixel(FillAimed.x(), FillAimed.y())), ScreenColour(Colour));
    for (int Step = 0; Step <= StrokeSteps; ++Step) {
        const QPoint P = FShown.PictureAt(From + QPoint(Step * FastStep, 0));
        QVERIFY2(ScreenColour(Image.Pixel(P.x(), P.y())) == ScreenColour(Colour),
                 qPrintable(QString("the stroke missed step %1").arg(Step)));
    }
    QCOMPARE(Desktop.PointerPosition(), System);
}

} // namespace

std::unique_ptr<QObject> MakeScreensTest(const QString& DisplayName, const QString& ProgramFolder,
                                         bool EveryPicture) {
    return std::make_unique<TScreensTest>(DisplayName, ProgramFolder, EveryPicture);
}

#include "ScreensTest.moc"
