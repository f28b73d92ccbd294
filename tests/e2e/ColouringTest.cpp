// A family's afternoon with Tintwick, in a real window: the start screen, Play, the marked
// colour, colouring, the mixer, undo, zoom, paging, saving, printing, undo and redo, closing,
// and the next day's start.
#include "ChildProcess.h"
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "painting/ColorU.h"
#include "painting/ToolTableU.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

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
    void play();
    void markFollowsTheColourKeys();
    void fillWithTheMouse();
    void strokeWithTheBrush();
    void colourFromTheMixer();
    void undo();
    void zoomInAndOut();
    void nextAndPreviousPicture();
    void save();
    void print();
    void undoTwiceRedoTwice();
    void colourTheNextPicture();
    void closeAnsweredNo();
    void closeAnsweredYes();
    void secondStart();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette; // the palette shown first
    TWindow FStart;
    TWindow FPaint;
    TShownPicture FShown;
    std::vector<TWhiteArea> FAreas;        // white areas of the first picture, uncoloured
    const TWhiteArea* FFillArea = nullptr; // filled from the palette
    const TWhiteArea* FMixArea = nullptr;  // filled from the mixer, then undone
    std::vector<QPoint> FStroke;           // brush stroke: pixels that must be painted
    TColor FMixed = clNone;
    std::vector<QPoint> FNextPictureArea; // filled on the second picture, picture coordinates
    QPoint FNextPictureOrigin;

    QString PdfFile() const { return Sandbox.Home() + "/Documents/tintwick.pdf"; }
    QString SaveFolder() const { return Sandbox.Home() + "/Pictures/Tintwick/saved/"; }
    QPoint InWindow(QPoint At) const { return FPaint.Geometry.topLeft() + At; }
    QPoint BlobCentre(const QString& Stem, int Index) const;
    // How much of a blob's ring the screen shows, from 0 to 1.
    double MarkShown(const QImage& Screen, const QString& Stem, int Index) const;
    // Waits until the palette blob Index alone shows its ring.
    void WaitForMark(int Index, const char* What);
    // Saves the picture shown and gives the file's bytes.
    void SaveAs(const QString& Number, QByteArray& Bytes);

    void RecordColouring(const QImage& Screen);
    void SelectTool(const QString& Tool);
    // Waits until every one of Pixels shows Colour; gives that screen.
    void WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour, const char* What,
                       QImage& Screen);
    // Waits until the page shows Picture (at Scale, placed within Radius of Guess).
    void WaitForPicture(const QImage& Picture, int Scale, QRect Area, QPoint Guess, int Radius,
                        const char* What);
};

QPoint TColouringTest::BlobCentre(const QString& Stem, int Index) const {
    return InWindow(Theme->Point(Paint + Stem) +
                    Theme->Rect(Paint + Stem + QString::number(Index)).center());
}

// The theme's ring, read here as an image of its own rather than as the program reads it:
// its opaque pixels within the blob's rectangle that the screen shows in their own colour.
double TColouringTest::MarkShown(const QImage& Screen, const QString& Stem, int Index) const {
    const QImage Mark = QImage(FProgram->Folder() + ScreenTheme + Paint + Stem + "Mark.gif")
                            .convertToFormat(QImage::Format_ARGB32);
    const QRect Blob = Theme->Rect(Paint + Stem + QString::number(Index));
    const QPoint Origin = InWindow(Theme->Point(Paint + Stem));
    int Ring = 0;
    int Shown = 0;
    for (int Y = Blob.top(); Y <= Blob.bottom(); ++Y)
        for (int X = Blob.left(); X <= Blob.right(); ++X) {
            const QRgb Pixel = Mark.pixel(X, Y);
            if (qAlpha(Pixel) < 128)
                continue;
            ++Ring;
            Shown += (Screen.pixel(Origin + QPoint(X, Y)) & 0xFFFFFF) == (Pixel & 0xFFFFFF);
        }
    return Ring == 0 ? 0.0 : double(Shown) / Ring;
}

void TColouringTest::WaitForMark(int Index, const char* What) {
    const int PalSize = int(FPalette.size());
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        for (int I = 0; I < PalSize; ++I) {
            const double Shown = MarkShown(Screen, "Pal", I);
            if (I == Index ? Shown < 0.9 : Shown > 0.2)
                return false;
        }
        return true;
    }),
             What);
}

void TColouringTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->PutBlankPagesLast();
    FProgram->SetSetting(Settings::PrintFile, "[MyDocumentsFolder]\\tintwick.pdf");
    // The floating window at natural size: the full screen and the fit view have their own
    // scenario.
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->HalvePictures();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);

    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(FCatalog.size() >= 2, "the test pages between two pictures");
    FPalette = FirstPalette(FProgram->Folder());
}

void TColouringTest::startScreen() {
    StartProgram({FProgram->Executable()});
    E2E_STEP(WaitForForm(Splash, FStart));
    const QRect Shown = FStart.Geometry;
    QVERIFY2(qAbs(2 * Shown.left() + Shown.width() - ScreenWidth) <= 2 &&
                 qAbs(2 * Shown.top() + Shown.height() - ScreenHeight) <= 2,
             "the start screen is not centred");
    ParkPointer();
    E2E_STEP(WaitForHotSpotImage(FStart, Splash, "Play", 0));
    // The version line is written in white on the theme's background.
    const QRect Version = Theme->Rect(Splash + "Version").translated(FStart.Geometry.topLeft());
    QVERIFY2(CountNear(Desktop.Grab(), Version, 0xFFFFFF, 0) > 100,
             "no version line on the start screen");
}

void TColouringTest::pointerOverPlay() {
    Desktop.MoveTo(HotSpotCentre(FStart, Splash, "Play"));
    E2E_STEP(WaitForHotSpotImage(FStart, Splash, "Play", 1));
    ParkPointer();
    E2E_STEP(WaitForHotSpotImage(FStart, Splash, "Play", 0));
}

void TColouringTest::helpAnsweredNo() {
    ClickHotSpot(FStart, Splash, "Help");
    // The question is the desktop's own box, the one window that is not the start screen.
    const auto FindQuestion = [&] {
        std::optional<TWindow> Question;
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Geometry != FStart.Geometry)
                Question = Window;
        return Question;
    };
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) { return bool(FindQuestion()); }),
             "Help asked nothing");
    // On a busy machine the box may still be settling when the key comes: answer until it
    // is gone.
    bool Answered = false;
    for (int Attempt = 0; Attempt < 5 && !Answered; ++Attempt) {
        if (const std::optional<TWindow> Question = FindQuestion()) {
            Desktop.Focus(*Question);
            Desktop.Key("n");
        }
        Answered =
            bool(Desktop.WaitForScreen([&](const QImage&) { return !FindQuestion(); }, 3000));
    }
    QVERIFY2(Answered, "the help question stayed");
    QVERIFY(Desktop.WaitForWindow(Run->Pid(), FStart.Geometry.size(), 1000));
}

// Takes what the screen shows of the picture as its colouring so far.
void TColouringTest::RecordColouring(const QImage& Screen) {
    const QRect Seen = FShown.Visible;
    for (int Y = Seen.top(); Y <= Seen.bottom(); ++Y)
        for (int X = Seen.left(); X <= Seen.right(); ++X)
            FShown.Coloured.setPixel(QPoint(X, Y) - FShown.Origin, Screen.pixel(X, Y));
}

void TColouringTest::SelectTool(const QString& Tool) {
    ClickHotSpot(FPaint, Paint, Tool);
    // The chosen tool's button stays pressed.
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, Tool, 2));
}

void TColouringTest::WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour,
                                   const char* What, QImage& Screen) {
    const std::optional<QImage> Shown = Desktop.WaitForScreen([&](const QImage& Candidate) {
        return CountColour(Candidate, Pixels, Colour) == int(Pixels.size());
    });
    QVERIFY2(Shown, What);
    Screen = *Shown;
}

void TColouringTest::WaitForPicture(const QImage& Picture, int Scale, QRect Area, QPoint Guess,
                                    int Radius, const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return bool(FindPicture(Screen, Area, Picture, Scale, Guess, Radius, SameWhereSeen));
    }),
             What);
}

void TColouringTest::play() {
    ClickHotSpot(FStart, Splash, "Play");
    E2E_STEP(WaitForForm(Paint, FPaint));
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), FStart.Geometry.size()),
             "the start screen stayed");
    ParkPointer();
    // The first picture of the catalogue, with the fill in the hand.
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[0]), FShown));
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmFill).Name, 2));
    const QImage Screen = Desktop.Grab();
    RecordColouring(Screen);
    FAreas = WhiteAreas(Screen, FShown.Visible, 400);
    QVERIFY2(FAreas.size() >= 3, "the first picture has too few areas to paint in");
    FFillArea = &FAreas[0];
    FMixArea = &FAreas[1];
}

// The colour keys move the ring from blob to blob; the first colour is marked again after.
void TColouringTest::markFollowsTheColourKeys() {
    QVERIFY2(QFile::exists(FProgram->Folder() + ScreenTheme + Paint + "PalMark.gif"),
             "the theme has no ring for the current colour");
    E2E_STEP(WaitForMark(0, "the first colour is not marked"));
    Desktop.Focus(FPaint);
    Desktop.Keys({"period", "period"});
    E2E_STEP(WaitForMark(2, "the mark did not follow the colour key"));
    Desktop.Keys({"comma", "comma"});
    E2E_STEP(WaitForMark(0, "the mark did not come back with the colour key"));
}

void TColouringTest::fillWithTheMouse() {
    const QImage Before = Desktop.Grab();
    Desktop.Click(FFillArea->Seed);
    // The first colour of the palette fills exactly the area clicked.
    QImage After;
    E2E_STEP(WaitForColour(FFillArea->Pixels, ScreenColour(FPalette[0]), "no fill", After));
    QVERIFY(FFillArea->Bounds.contains(ChangedArea(Before, After, FShown.Visible)));
    RecordColouring(After);
}

void TColouringTest::strokeWithTheBrush() {
    E2E_STEP(SelectTool(ToolTraits(pmBrush).Name));
    Desktop.Click(BlobCentre("Pal", 4));
    // A straight stroke through a white box of an area not used otherwise, so it crosses no
    // outline: the brush (12 pixels by default) stays inside the box.
    std::optional<QRect> Box;
    for (std::size_t I = 2; I < FAreas.size() && !Box; ++I)
        Box = FindWhiteBox(Desktop.Grab(), FAreas[I], QSize(100, 30));
    QVERIFY2(Box, "no room for a stroke on the first picture");
    const int Y = Box->center().y();
    std::vector<QPoint> Path;
    for (int X = Box->left() + 20; X <= Box->right() - 20; X += 10)
        Path.emplace_back(X, Y);
    const QImage Before = Desktop.Grab();
    Desktop.Drag(Path);
    FStroke.clear();
    for (int X = Box->left() + 26; X <= Box->right() - 26; ++X)
        FStroke.emplace_back(X, Y);
    QImage After;
    E2E_STEP(WaitForColour(FStroke, ScreenColour(FPalette[4]), "no stroke", After));
    After = Desktop.WaitForCalm(PageOnScreen(FPaint)); // the end of the stroke
    QVERIFY(Box->contains(ChangedArea(Before, After, FShown.Visible)));
    RecordColouring(After);
}

void TColouringTest::colourFromTheMixer() {
    E2E_STEP(SelectTool(ToolTraits(pmDropper).Name));
    const QRect Mixer(InWindow(Theme->Point(Paint + "Mix") + Theme->Rect(Paint + "Mix0").topLeft()),
                      Theme->Rect(Paint + "Mix0").size());
    // One drop of one colour into the empty first mixer blob, then two drops of another.
    const QImage Empty = Desktop.Grab();
    Desktop.Click(BlobCentre("Pal", 2));
    Desktop.Click(BlobCentre("Mix", 0));
    const std::optional<QImage> First = Desktop.WaitForChange(Empty, Mixer);
    QVERIFY2(First, "the mixer took no paint");
    const QImage OneColour = Desktop.WaitForCalm(Mixer);
    Desktop.Click(BlobCentre("Pal", 9));
    Desktop.Click(BlobCentre("Pal", 9));
    Desktop.Click(BlobCentre("Mix", 0));
    QVERIFY2(Desktop.WaitForChange(OneColour, Mixer), "the mixer did not mix");
    FMixed = MixColors(FPalette[2], FPalette[9], 2.0 / 6.0);
    QVERIFY(FMixed != FPalette[2] && FMixed != FPalette[9]);
    // The mixed colour went straight onto the brush (the default settings say so).
    E2E_STEP(SelectTool(ToolTraits(pmFill).Name));
    Desktop.Click(FMixArea->Seed);
    QImage After;
    E2E_STEP(WaitForColour(FMixArea->Pixels, ScreenColour(FMixed), "no mixed colour", After));
}

void TColouringTest::undo() {
    ClickHotSpot(FPaint, Paint, "Undo");
    // Exactly the mixer's fill is gone.
    E2E_STEP(WaitForPicture(FShown.Coloured, 1, FShown.Visible, FShown.Origin, 0,
                            "undo did not take back the last fill"));
}

void TColouringTest::zoomInAndOut() {
    ClickHotSpot(FPaint, Paint, "ZoomIn");
    // Twice the size, around about the same middle (the scroll bars take their room).
    const QRect View = VisiblePart(
        FPaint, QRect(PageOnScreen(FPaint).topLeft(), FShown.Outlines.size() * 2), true);
    const QPoint Middle = FShown.Visible.center();
    E2E_STEP(WaitForPicture(FShown.Coloured, 2, View, Middle - 2 * (Middle - FShown.Origin), 32,
                            "zoom in does not show the picture at twice its size"));

    ClickHotSpot(FPaint, Paint, "ZoomOut");
    // The middle is kept, so the view may have scrolled by a rounding step.
    E2E_STEP(WaitForPicture(FShown.Coloured, 1, FShown.Visible, FShown.Origin, 4,
                            "zoom out does not show the picture at its size"));
}

void TColouringTest::nextAndPreviousPicture() {
    const TShownPicture First = FShown;
    ClickHotSpot(FPaint, Paint, "NextPic");
    TShownPicture Second;
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), Second));

    Desktop.Focus(FPaint);
    Desktop.Key("Page_Up");
    // The first picture again, shown from its top left, with its colouring.
    E2E_STEP(WaitForPicture(First.Coloured, 1, First.Visible, First.Origin, 0,
                            "the first picture came back without its colouring"));
}

void TColouringTest::save() {
    ClickHotSpot(FPaint, Paint, "Save");
    TWindow Dialog;
    E2E_STEP(WaitForForm("dlgInfo", Dialog));
    const QString Saved = SaveFolder() + QFileInfo(FCatalog[0]).completeBaseName() + ".001.gif";
    QVERIFY2(QFile::exists(Saved), qPrintable("nothing saved at " + Saved));
    E2E_STEP(DismissInfoDialog());

    // The file holds the colouring at the picture's own size, whatever the zoom.
    const TBitmap Image = LoadImageFile(Saved.toStdString());
    QCOMPARE(QSize(Image.Width(), Image.Height()), FShown.Outlines.size());
    auto SavedAt = [&](QPoint OnScreen) {
        const QPoint P = OnScreen - FShown.Origin;
        return ScreenColour(Image.Pixel(P.x(), P.y()));
    };
    QCOMPARE(SavedAt(FFillArea->Seed), ScreenColour(FPalette[0]));
    QCOMPARE(SavedAt(FStroke[FStroke.size() / 2]), ScreenColour(FPalette[4]));
    QCOMPARE(SavedAt(FMixArea->Seed), 0xFFFFFFu); // undone
}

void TColouringTest::print() {
    ParkPointer();
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+p");
    TWindow Dialog;
    E2E_STEP(WaitForForm("dlgInfo", Dialog));
    // The file appears whole when printing ends; then the message says so and waits for OK.
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) { return QFile::exists(PdfFile()); }, 30000),
             "no PDF file");
    // It is shown again for that, so an OK may land in between: then once more.
    const QSize Size = Dialog.Geometry.size();
    for (int Try = 0; Try < 3 && Desktop.WaitForWindow(Run->Pid(), Size, Try == 0 ? 5000 : 1000);
         ++Try) {
        ClickHotSpot(Dialog, "dlgInfo", "BtnOK");
        Desktop.WaitForWindowGone(Run->Pid(), Size, 2000);
    }
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), Size, 0), "the message stayed after OK");

    const QString Raster = Sandbox.Root() + "/printed";
    RunCommand("pdftoppm", {"-r", "50", "-png", "-singlefile", PdfFile(), Raster});
    const QImage Page(Raster + ".png");
    QVERIFY2(!Page.isNull(), "the PDF file does not rasterise");
    QVERIFY2(Page.width() > Page.height(), "a wide picture is printed across the page");
    QVERIFY2(CountNear(Page, Page.rect(), ScreenColour(FPalette[0]), 6) > 200,
             "the fill is not on the printed page");
    QVERIFY2(CountNear(Page, Page.rect(), ScreenColour(FPalette[4]), 6) > 20,
             "the stroke is not on the printed page");
}

void TColouringTest::SaveAs(const QString& Number, QByteArray& Bytes) {
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+s");
    TWindow Dialog;
    E2E_STEP(WaitForForm("dlgInfo", Dialog));
    const QString Saved =
        SaveFolder() + QFileInfo(FCatalog[0]).completeBaseName() + "." + Number + ".gif";
    QFile File(Saved);
    QVERIFY2(File.open(QIODevice::ReadOnly), qPrintable("nothing saved at " + Saved));
    Bytes = File.readAll();
    E2E_STEP(DismissInfoDialog());
}

// Two fills in the mixed colour still on the brush, undone by two keys and redone by the two
// redo keys: the picture saved again is the very file saved before the undos.
void TColouringTest::undoTwiceRedoTwice() {
    ParkPointer();
    const TColor Mixed = FMixed;
    std::vector<QPoint> BothAreas = FMixArea->Pixels;
    BothAreas.insert(BothAreas.end(), FFillArea->Pixels.begin(), FFillArea->Pixels.end());
    QImage Screen;
    Desktop.Click(FMixArea->Seed);
    Desktop.Click(FFillArea->Seed);
    E2E_STEP(WaitForColour(BothAreas, ScreenColour(Mixed), "the two fills did not colour", Screen));
    QByteArray BeforeUndo;
    E2E_STEP(SaveAs("002", BeforeUndo));

    Desktop.Focus(FPaint);
    Desktop.Keys({"Escape", "Escape"});
    E2E_STEP(WaitForColour(FMixArea->Pixels, 0xFFFFFF, "two undos left the first fill", Screen));
    E2E_STEP(WaitForColour(FFillArea->Pixels, ScreenColour(FPalette[0]),
                           "two undos did not bring back the colour before", Screen));
    Desktop.Keys({"ctrl+y", "shift+Escape"});
    E2E_STEP(
        WaitForColour(BothAreas, ScreenColour(Mixed), "two redos did not colour again", Screen));
    QByteArray AfterRedo;
    E2E_STEP(SaveAs("003", AfterRedo));
    QVERIFY2(AfterRedo == BeforeUndo, "the picture saved after the redos differs");
}

void TColouringTest::colourTheNextPicture() {
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    TShownPicture Second;
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), Second));
    const std::vector<TWhiteArea> Areas = WhiteAreas(Desktop.Grab(), Second.Visible, 400);
    QVERIFY2(!Areas.empty(), "the second picture has no area to paint in");
    Desktop.Click(Areas[0].Seed);
    // The mixed colour is still on the brush.
    QImage After;
    E2E_STEP(WaitForColour(Areas[0].Pixels, ScreenColour(FMixed), "no fill", After));
    FNextPictureArea.clear();
    for (const QPoint& P : Areas[0].Pixels)
        FNextPictureArea.push_back(P - Second.Origin);
    FNextPictureOrigin = Second.Origin;
}

void TColouringTest::closeAnsweredNo() {
    const QImage Before = Desktop.Grab();
    E2E_STEP(CloseAnswering(FPaint, ""));
    ParkPointer();
    // Still painting, nothing changed.
    QVERIFY(Desktop.WaitForWindow(Run->Pid(), FPaint.Geometry.size(), 1000));
    const QImage After = Desktop.WaitForCalm(PageOnScreen(FPaint));
    QVERIFY(ChangedArea(Before, After, PageOnScreen(FPaint)).isEmpty());
}

void TColouringTest::closeAnsweredYes() {
    E2E_STEP(CloseAnswering(FPaint, "y"));
    // The exit dialog, then the end of the program.
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
    QVERIFY2(QFile::exists(SaveFolder() + QFileInfo(FCatalog[1]).completeBaseName() + ".gif"),
             "the colouring of the picture shown was not kept");
    QSettings Store(Sandbox.ConfigHome() + "/Varnok/Tintwick.conf", QSettings::IniFormat);
    QCOMPARE(Store.value("3/CurrentPicture").toString(), FCatalog[1]);
}

void TColouringTest::secondStart() {
    StartProgram({FProgram->Executable()});
    E2E_STEP(WaitForForm(Splash, FStart));
    Desktop.Focus(FStart);
    Desktop.Key("Return"); // plays
    E2E_STEP(WaitForForm(Paint, FPaint));
    // The picture left yesterday, still coloured.
    TShownPicture Shown;
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), Shown));
    QCOMPARE(Shown.Origin, FNextPictureOrigin);
    std::vector<QPoint> Area;
    for (const QPoint& P : FNextPictureArea)
        Area.push_back(P + Shown.Origin);
    QImage Screen;
    E2E_STEP(WaitForColour(Area, ScreenColour(FMixed), "the picture lost its colouring overnight",
                           Screen));
    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeColouringTest(const QString& DisplayName,
                                           const QString& ProgramFolder) {
    return std::make_unique<TColouringTest>(DisplayName, ProgramFolder);
}

#include "ColouringTest.moc"
