// The program on a screen of a given size with its default settings: the start and paint
// screens cover the display, the pictures open whole and filling the page in their limiting
// side (reduced or enlarged to fit) with no scroll bar, zoom comes back to that view, a click,
// a drag of the brush and the keyboard's own pointer colour where they were aimed, and the
// system pointer is never moved, and the sticker sheet shows its card and stickers through a
// group's turn. At a scale factor of 2 the test works in device pixels: the theme's @2x art,
// its places doubled, the picture and the sticker sheet as drawn for the device pixels.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "painting/PainterU.h"
#include "painting/StickerTableU.h"
#include "painting/ToolTableU.h"
#include "palettes/StickerSheetU.h"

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
    QImage View; // what the page shows of it, in device pixels
    std::shared_ptr<TPainter> Canvas;
    QPoint Origin; // of the view on the screen
    QSize Size;    // of the view on the screen
    int Ratio = 1; // device pixels to a pixel of the canvas's view
    QString Entry;

    QPoint PictureAt(QPoint OnScreen) const {
        // The program's own pixel is the one the device pixel lies in.
        const QPoint V = OnScreen - Origin;
        const TPoint P = Canvas->ControlToPicture(V.x() / Ratio, V.y() / Ratio);
        return QPoint(P.x, P.y);
    }
    // The first device pixel of the program's pixel that At lies in: a click there means
    // that pixel whichever way the toolkit rounds.
    QPoint Snapped(QPoint At) const {
        const QPoint V = At - Origin;
        return Origin + QPoint(V.x() / Ratio, V.y() / Ratio) * Ratio;
    }
};

class TScreensTest : public TE2eFixture {
    Q_OBJECT
public:
    TScreensTest(QString DisplayName, QString ProgramFolder, bool EveryPicture, int Ratio)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)),
          FEveryPicture(EveryPicture), FRatio(Ratio) {}

private slots:
    void initTestCase();
    void startScreenCoversTheDisplay();
    void everyPictureOpensWhole();
    void zoomInAndOutComesBackToTheOpeningView();
    void aClickFillsWhereItLands();
    void keysFillAndStrokeWithoutMovingTheSystemPointer();
    void aDragOfTheBrushPaintsWhereItGoes();
    void theStickerSheetShowsItsArtThroughAGroupTurn();

private:
    QString FSourceFolder;
    QString FThemeCopy; // below the program folder
    bool FEveryPicture;
    int FRatio;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette;
    QRect FScreen;
    TWindow FStart, FPaint;
    TOpenedPicture FShown;
    int FSaves = 0;

    // The picture of Entry as the paint screen opens it on this theme copy's page; its View
    // is drawn by ShowView, for the pictures the test looks at.
    TOpenedPicture Opened(const QString& Entry) const;
    void ShowView(TOpenedPicture& Picture) const;
    void WaitForOpened(const TOpenedPicture& Picture, const char* What);
    // The page beside the view is bare: no scroll bar, nothing but the page's colour.
    void ExpectBarePageBeside(const TOpenedPicture& Picture);
    // Saves with Ctrl+S and reads the file back.
    TBitmap Saved();
    // A point deep in a white area of the view, not within Avoid of Away.
    std::optional<TWhiteArea> WhiteAreaAwayFrom(QPoint Away, int Avoid);
    QString SavedFile();
    void ExpectCoversTheScreen();
    // Where the form covering the screen lies, found by one of its buttons within a pixel or
    // two of the middle of the screen.
    void FindCentredForm(TWindow& Window, const QString& Form, const QString& Button, int State);
    // The sheet as the program makes it from the theme copy: card, cells, mark and art.
    void LoadStickerSheet(TStickerSheet& Sheet) const;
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

// A control as the screen shows it at Ratio: drawn for the device pixels where the control
// can, else its own pixels each shown as Ratio x Ratio.
QImage ShownImage(TWindowlessControl& Control, int Ratio) {
    auto PaintInto = [](QImage& Image, const std::function<bool(const TPixelView32&)>& Draw) {
        return Draw(TPixelView32{reinterpret_cast<std::uint32_t*>(Image.bits()),
                                 int(Image.bytesPerLine() / 4),
                                 TRect{0, 0, Image.width(), Image.height()}});
    };
    if (Ratio > 1) {
        QImage Device(Control.Width() * Ratio, Control.Height() * Ratio, QImage::Format_RGB32);
        if (PaintInto(Device, [&](const TPixelView32& View) {
                return Control.PaintDevicePixels(View, Ratio);
            }))
            return Device;
    }
    QImage Image(Control.Width(), Control.Height(), QImage::Format_RGB32);
    PaintInto(Image, [&](const TPixelView32& View) {
        Control.Paint(View);
        return true;
    });
    return Image.scaled(Image.size() * Ratio);
}

TOpenedPicture TScreensTest::Opened(const QString& Entry) const {
    TVxGraphic Picture;
    Picture.LoadFromFile((FProgram->Folder() + "pictures/" + Entry).toStdString());
    auto Canvas = std::make_shared<TPainter>();
    TPainter& Painter = *Canvas;
    Painter.SetAutoSize(true);
    Painter.LoadImage(Picture.Image(), true);
    // The program fits and centres the picture in its own pixels.
    const QRect Page = PageOnScreen(FPaint);
    const QSize Own = Page.size() / FRatio;
    Painter.SetViewRatio(
        FitRatio(Painter.PictureWidth(), Painter.PictureHeight(), Own.width(), Own.height()));
    TOpenedPicture Result;
    Result.Entry = Entry;
    Result.Canvas = Canvas;
    Result.Ratio = FRatio;
    Result.Size = QSize(Painter.Width(), Painter.Height()) * FRatio;
    Result.Origin =
        Page.topLeft() +
        QPoint((Own.width() - Painter.Width()) / 2, (Own.height() - Painter.Height()) / 2) * FRatio;
    return Result;
}

void TScreensTest::ShowView(TOpenedPicture& Picture) const {
    Picture.View = ShownImage(*Picture.Canvas, FRatio);
}

void TScreensTest::WaitForOpened(const TOpenedPicture& Picture, const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return ShowsImage(Screen, Picture.Origin, Picture.View);
    }),
             qPrintable(QString("%1: %2 is not shown whole in the middle of the page")
                            .arg(What, Picture.Entry)));
}

void TScreensTest::ExpectBarePageBeside(const TOpenedPicture& Picture) {
    // The page's frame shades its edge: a few pixels in from it.
    const int Inset = 6 * FRatio;
    const QRect Page = PageOnScreen(FPaint).adjusted(Inset, Inset, -Inset, -Inset);
    const QRect View(Picture.Origin, Picture.Size);
    const QImage Screen = Desktop.Grab();
    // The strips on the four sides of the view; a scroll bar fills a good part of one.
    const QRect Strips[] = {QRect(Page.topLeft(), QPoint(Page.right(), View.top() - 1)),
                            QRect(QPoint(Page.left(), View.bottom() + 1), Page.bottomRight()),
                            QRect(Page.topLeft(), QPoint(View.left() - 1, Page.bottom())),
                            QRect(QPoint(View.right() + 1, Page.top()), Page.bottomRight())};
    constexpr int Tolerance = 12; // the page is a JPEG
    for (const QRect& Strip : Strips) {
        if (Strip.isEmpty())
            continue;
        const int Area = Strip.width() * Strip.height();
        const unsigned Colour = Screen.pixel(Strip.center()) & 0xFFFFFF;
        QVERIFY2(CountNear(Screen, Strip, Colour, Tolerance) >= Area - Area / 200,
                 qPrintable(QString("%1: the page beside the view is not bare at %2,%3 %4x%5")
                                .arg(Picture.Entry)
                                .arg(Strip.x())
                                .arg(Strip.y())
                                .arg(Strip.width())
                                .arg(Strip.height())));
    }
}

TBitmap TScreensTest::Saved() {
    Desktop.Key("ctrl+s");
    const QString File = SavedFile();
    if (!Desktop.WaitForScreen([&](const QImage&) { return QFile::exists(File); }))
        return TBitmap();
    QTest::qWait(300); // the file is renamed into place whole
    return LoadImageFile(File.toStdString());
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
    // The program picks its copy by the screen in its own pixels.
    FThemeCopy = ThemeCopyFor(FProgram->Folder(), FScreen.size() / FRatio);
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + FThemeCopy, FRatio);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(!FCatalog.isEmpty(), "no picture to open");
    FPalette = FirstPalette(FProgram->Folder());
}

void TScreensTest::startScreenCoversTheDisplay() {
    StartProgram({FProgram->Executable()}, FRatio);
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
        const QSize View = Picture.Size;
        QVERIFY(View.width() <= Page.width() && View.height() <= Page.height());
        QVERIFY2(View.width() >= 0.95 * Page.width() || View.height() >= 0.95 * Page.height(),
                 qPrintable(FCatalog[I] + " does not fill the page"));
        const bool NewSize = SizesSeen.insert({View.width(), View.height()}).second;
        if (FEveryPicture || NewSize || I + 1 == FCatalog.size()) {
            FShown = std::move(Picture);
            ShowView(FShown);
            E2E_STEP(WaitForOpened(FShown, "paging"));
            E2E_STEP(ExpectBarePageBeside(FShown));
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
    const QPoint Click = FShown.Snapped(Area->Seed);
    const QPoint Aimed = FShown.PictureAt(Click);
    Desktop.Click(Click);
    ParkPointer();
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return (Screen.pixel(Click) & 0xFFFFFF) == ScreenColour(FPalette[0]);
    }),
             "the click did not fill");
    const TBitmap Image = Saved();
    QVERIFY2(!Image.Empty(), "nothing saved");
    QCOMPARE(ScreenColour(Image.Pixel(Aimed.x(), Aimed.y())), ScreenColour(FPalette[0]));
}

void TScreensTest::keysFillAndStrokeWithoutMovingTheSystemPointer() {
    // The program's pointer starts in the middle of the page, wherever the system pointer is;
    // the arrows move it by the program's own pixels.
    ParkPointer();
    const QPoint System = Desktop.PointerPosition();
    const QRect Page = PageOnScreen(FPaint);
    QPoint Pointer = Page.topLeft() + QRect(QPoint(), Page.size() / FRatio).center() * FRatio;
    auto ArrowsTo = [&](QPoint Target) {
        Target = FShown.Snapped(Target);
        const QPoint Move = (Target - Pointer) / FRatio;
        Desktop.Keys(PointerArrows(Move.x(), "Left", "Right") +
                     PointerArrows(Move.y(), "Up", "Down"));
        Pointer = Target;
    };

    Desktop.Keys(QStringList(ColourSteps, "period"));
    const TColor Colour = FPalette.at(ColourSteps);
    const std::optional<TWhiteArea> FillArea = WhiteAreaAwayFrom(Pointer, PointerReach * FRatio);
    QVERIFY2(FillArea, "no white area for the keyboard's fill");
    ArrowsTo(FillArea->Seed);
    Desktop.Key("space");
    const QPoint FillAimed = FShown.PictureAt(Pointer);

    Desktop.Key("Return"); // the brush
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmBrush).Name, 2));
    std::optional<QRect> Box;
    const QImage Screen = Desktop.Grab();
    for (const TWhiteArea& Area : WhiteAreas(Screen, QRect(FShown.Origin, FShown.View.size()), 300))
        if (!Box && !Area.Bounds.intersects(FillArea->Bounds))
            Box = FindWhiteBox(Screen, Area, QSize(StrokeSteps * FastStep + 8, 8) * FRatio);
    QVERIFY2(Box, "no room for a stroke");
    ArrowsTo(QPoint(Box->left() + 4 * FRatio, Box->center().y()));
    const QPoint From = Pointer;
    Desktop.KeyDown("space");
    Desktop.Keys(QStringList(StrokeSteps, "shift+Right"));
    Desktop.KeyUp("space");
    QCOMPARE(Desktop.PointerPosition(), System);

    const TBitmap Image = Saved();
    QVERIFY2(!Image.Empty(), "nothing saved");
    QCOMPARE(ScreenColour(Image.Pixel(FillAimed.x(), FillAimed.y())), ScreenColour(Colour));
    for (int Step = 0; Step <= StrokeSteps; ++Step) {
        const QPoint P = FShown.PictureAt(From + QPoint(Step * FastStep * FRatio, 0));
        QVERIFY2(ScreenColour(Image.Pixel(P.x(), P.y())) == ScreenColour(Colour),
                 qPrintable(QString("the stroke missed step %1").arg(Step)));
    }
    QCOMPARE(Desktop.PointerPosition(), System);
}

void TScreensTest::aDragOfTheBrushPaintsWhereItGoes() {
    // The brush at a colour of its own, dragged across a white area by the system pointer.
    ClickHotSpot(FPaint, Paint, ToolTraits(pmBrush).Name);
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmBrush).Name, 2));
    Desktop.Focus(FPaint);
    Desktop.Key("period");
    const TColor Colour = FPalette.at(ColourSteps + 1);
    constexpr int Length = 60; // in the program's pixels
    std::optional<QRect> Box;
    const QImage Screen = Desktop.Grab();
    for (const TWhiteArea& Area : WhiteAreas(Screen, QRect(FShown.Origin, FShown.Size), 300))
        if (!Box)
            Box = FindWhiteBox(Screen, Area, QSize(Length + 8, 8) * FRatio);
    QVERIFY2(Box, "no room for a stroke");
    std::vector<QPoint> Path;
    constexpr int Points = 7;
    for (int I = 0; I < Points; ++I)
        Path.push_back(FShown.Snapped(
            QPoint(Box->left() + (4 + I * Length / (Points - 1)) * FRatio, Box->center().y())));
    Desktop.Drag(Path);
    ParkPointer();
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Shown) {
        return (Shown.pixel(Path.back()) & 0xFFFFFF) == ScreenColour(Colour);
    }),
             "the drag did not paint");

    const TBitmap Image = Saved();
    QVERIFY2(!Image.Empty(), "nothing saved");
    // Along the whole line, not only at the points the pointer passed.
    for (int X = Path.front().x(); X <= Path.back().x(); X += FRatio) {
        const QPoint P = FShown.PictureAt(QPoint(X, Path.front().y()));
        QVERIFY2(
            ScreenColour(Image.Pixel(P.x(), P.y())) == ScreenColour(Colour),
            qPrintable(QString("the stroke missed the picture's %1,%2").arg(P.x()).arg(P.y())));
    }
}

void TScreensTest::LoadStickerSheet(TStickerSheet& Sheet) const {
    const std::string Folder = (FProgram->Folder() + FThemeCopy).toStdString();
    Sheet.SetCard(LoadImageFile(Folder + "frmPaintStickers.bmp"));
    if (FRatio == 2)
        Sheet.SetFineCard(LoadImageFile(Folder + "frmPaintStickers@2x.png"));
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
        const QString Section = Paint + "Stickers" + QString::number(Cell);
        const QRect R(Theme->Integer(Section, "x"), Theme->Integer(Section, "y"),
                      Theme->Integer(Section, "w"), Theme->Integer(Section, "h"));
        Sheet.SetCellRect(Cell, TRect{R.left(), R.top(), R.right() + 1, R.bottom() + 1});
    }
    Sheet.SetMarkColor(TColor(Theme->Integer(Paint + "Stickers", "MarkColor")));
    const std::string Art =
        QString::fromStdString(TIniFile(Folder + "theme.ini").ReadString("Stickers", "Path", ""))
            .replace('\\', '/')
            .toStdString();
    std::vector<TStickerArt> Stickers;
    for (int I = 0; I < StickerCount; ++I)
        Stickers.push_back(LoadStickerFile(FProgram->Folder().toStdString() + Art + "/sticker-" +
                                           StickerName(I) + ".png"));
    Sheet.SetArt(std::move(Stickers));
}

void TScreensTest::theStickerSheetShowsItsArtThroughAGroupTurn() {
    TStickerSheet Sheet;
    LoadStickerSheet(Sheet);
    const QPoint At = FPaint.Geometry.topLeft() + Theme->Point(Paint + "Stickers");
    Desktop.Focus(FPaint);
    Desktop.Key(QString(QChar(ToolTraits(pmSticker).Key)).toLower());
    // The first sticker is in the hand; "]" turns to the next group, "." steps on in it.
    const struct {
        const char* Key;
        int Chosen;
    } Steps[] = {
        {nullptr, 0}, {"bracketright", StickersPerGroup}, {"period", StickersPerGroup + 1}};
    for (const auto& Step : Steps) {
        if (Step.Key)
            Desktop.Key(Step.Key);
        Sheet.SetChosen(Step.Chosen);
        const QImage Expected = ShownImage(Sheet, FRatio);
        // At twice the scale the sheet's own pixels enlarged would not do.
        if (FRatio > 1)
            QVERIFY(Expected != ShownImage(Sheet, 1).scaled(Expected.size()));
        QVERIFY2(Desktop.WaitForScreen(
                     [&](const QImage& Screen) { return ShowsImage(Screen, At, Expected); }),
                 qPrintable(QString("the sticker sheet with sticker %1 chosen is not shown as "
                                    "its art draws it")
                                .arg(Step.Chosen)));
    }
}

} // namespace

std::unique_ptr<QObject> MakeScreensTest(const QString& DisplayName, const QString& ProgramFolder,
                                         bool EveryPicture, int Ratio) {
    return std::make_unique<TScreensTest>(DisplayName, ProgramFolder, EveryPicture, Ratio);
}

#include "ScreensTest.moc"
