// The magic paints in one run on the sky-and-grass page: the page of magic paints comes
// before the first palette and shows its swatches; a rainbow stroke's hue runs along it; a
// striped fill of the grass leaves the sky as it was; a glitter stroke undone and redone saves
// the very file it saved before the undo.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/ImageFilesU.h"
#include "painting/MagicPaintU.h"
#include "painting/ToolTableU.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>

#include <set>

namespace {

// Drives the program through one painting session and judges it mostly by the files it saves. Qt
// Test runs the slots in the order they are declared, and the later ones lean on what came before:
// the open window and the picture's place, the chosen swatch, and the last saved image as the
// baseline for the next comparison. The first slot prepares a private program copy before anything
// starts. The painting slots aim in screen coordinates, save, and read pixels back in picture
// coordinates. Removing or reordering a slot upsets the swatch, baseline and save number that
// later ones count on.
const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

class TMagicPaintTest : public TE2eFixture {
    Q_OBJECT
public:
    TMagicPaintTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void theMagicPageComesBeforeTheFirstPalette();
    void aRainbowStrokeRunsThroughTheHues();
    void aPatternFillStaysInsideItsArea();
    void aGlitterStrokeUndoneAndRedoneIsTheSame();
    void closes();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette;
    TWindow FPaint;
    TShownPicture FShown;
    // Must rise by one for each save, since Save builds the expected file name from it.
    int FSaves = 0;
    // The picture as the previous painting slot left it; the fill and the undo are compared with
    // it.
    TBitmap FLastSave;

    // Saves with Ctrl+S: the next numbered file, read back.
    void Save(TBitmap& Image, QByteArray* Bytes = nullptr);
    void SelectTool(TPaintMode Mode);
    // Adds three places: the window on the screen, the magic page in the window, and the swatch in
    // the page.
    QPoint SwatchCentre(int Index) const {
        return FPaint.Geometry.topLeft() + Theme->Point("frmPaintMagic") +
               Theme->Rect("frmPaintMagic" + QString::number(Index)).center();
    }
    // A drag left to right along row Y of the page, from X0 to X1 (screen coordinates).
    void DragAlong(int Y, int X0, int X1) const;
    // A bare subtraction is enough only while one picture pixel takes one screen pixel.
    QPoint InPicture(QPoint OnScreen) const { return OnScreen - FShown.Origin; }
    // The sky's pixels on the page's view, clear of its rim.
    QRect SkyOnScreen() const {
        return QRect(FShown.Visible.topLeft() + QPoint(40, 40), QSize(360, 200));
    }
};

// The copy is changed and its pictures halved before the theme, catalogue and palette are read,
// and all of it before the program runs.
void TMagicPaintTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->HalvePictures();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    // One Page_Down from the first picture must land on this entry, so the order is checked here.
    // The size test comes first to keep the index in range.
    QVERIFY2(FCatalog.size() >= 2 && FCatalog[1] == "blank_sky_and_grass.twk",
             "the book's second page is not the sky and grass");
    FPalette = FirstPalette(FProgram->Folder());
    QVERIFY(!FPalette.empty());
}

// The click only asks for the tool; waiting for the button's image 2 keeps a stroke from starting
// with the old one.
void TMagicPaintTest::SelectTool(TPaintMode Mode) {
    ClickHotSpot(FPaint, Paint, ToolTraits(Mode).Name);
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(Mode).Name, 2));
}

// Moves in steps of 8 and stops at the last step that does not pass X1. For the sky, 360 pixels
// wide, that is X0 + 352, still beyond the last samples taken at X0 + 349.
void TMagicPaintTest::DragAlong(int Y, int X0, int X1) const {
    std::vector<QPoint> Path;
    for (int X = X0; X <= X1; X += 8)
        Path.emplace_back(X, Y);
    Desktop.Drag(Path);
    Desktop.WaitForCalm(FShown.Visible);
}

void TMagicPaintTest::Save(TBitmap& Image, QByteArray* Bytes) {
    // Counted before the name is made: the third save looks for blank_sky_and_grass.003.gif.
    ++FSaves;
    const QString Path = Sandbox.Home() + "/Pictures/Tintwick/saved/" +
                         QFileInfo(FCatalog[1]).completeBaseName() +
                         QString(".%1.gif").arg(FSaves, 3, 10, QChar('0'));
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+s");
    // The dialog must go before the next slot's keys and clicks, or it would receive them.
    E2E_STEP(DismissInfoDialog());
    QVERIFY2(QFile::exists(Path), qPrintable("nothing saved at " + Path));
    Image = LoadImageFile(Path.toStdString());
    // Equal sizes let the callers use one set of coordinates for the saved image, the outlines and
    // the earlier saves.
    QCOMPARE(QSize(Image.Width(), Image.Height()), FShown.Outlines.size());
    if (Bytes) {
        QFile File(Path);
        QVERIFY(File.open(QIODevice::ReadOnly));
        *Bytes = File.readAll();
    }
}

void TMagicPaintTest::theMagicPageComesBeforeTheFirstPalette() {
    StartProgram({FProgram->Executable()});
    TWindow Start;
    E2E_STEP(WaitForForm(Splash, Start));
    ParkPointer();
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm(Paint, FPaint));
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    // Fills in FShown, on which every later aim and every conversion to picture coordinates rests.
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), FShown));
    QVERIFY2(FShown.Visible.contains(SkyOnScreen()), "the page shows too little sky");

    // "[" turns back from the first palette to the magic page: each swatch shows the
    // theme's own picture of its paint.
    Desktop.Key("bracketleft");
    const TBitmap Swatches =
        LoadImageFile((FProgram->Folder() + ScreenTheme + "frmPaintMagic.gif").toStdString());
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        for (int I = 0; I < MagicPaintCount; ++I) {
            const QPoint Middle = Theme->Rect("frmPaintMagic" + QString::number(I)).center();
            // One pixel at the swatch's centre is compared. The mask drops the alpha byte, which
            // ScreenColour does not set.
            if ((Screen.pixel(SwatchCentre(I)) & 0xFFFFFF) !=
                ScreenColour(Swatches.Pixel(Middle.x(), Middle.y())))
                return false;
        }
        return true;
    }),
             "the magic page does not show its swatches");
}

void TMagicPaintTest::aRainbowStrokeRunsThroughTheHues() {
    Desktop.Click(SwatchCentre(MagicPaintIndex(TMagicPaint::Rainbow)));
    ParkPointer();
    E2E_STEP(SelectTool(pmBrush));
    const QRect Sky = SkyOnScreen();
    // The glitter stroke runs 90 rows lower, so the two strokes stay apart.
    const int Y = Sky.top() + 30;
    DragAlong(Y, Sky.left(), Sky.right());
    TBitmap Image;
    E2E_STEP(Save(Image));
    // Along the stroke the hue moves on; every sample is a strong colour, none the paper.
    std::vector<int> Hues;
    // Samples lie at 10, 50 and so on to 330 pixels from the left edge: nine of them, clear of
    // both ends of the stroke.
    for (int X = Sky.left() + 10; X <= Sky.right() - 10; X += 40) {
        const QPoint P = InPicture({X, Y});
        const unsigned C = ScreenColour(Image.Pixel(P.x(), P.y()));
        const QColor Colour = QColor::fromRgb(C);
        // White paper has saturation 0 and fails here. This also keeps out colours without a hue,
        // for which Qt gives -1.
        QVERIFY2(Colour.hsvSaturation() > 100, qPrintable(QString("grey at %1").arg(X)));
        Hues.push_back(Colour.hsvHue());
    }
    QVERIFY(Hues.size() >= 8);
    const std::set<int> Distinct(Hues.begin(), Hues.end());
    // One repeated hue is allowed: nine samples need at least eight different values.
    QVERIFY2(Distinct.size() >= Hues.size() - 1, "the hue stays put along the stroke");
    // Distance round the colour wheel: hues 350 and 10 differ by 340 as numbers, but the shorter
    // way round is 20.
    auto Apart = [](int A, int B) { return std::min(std::abs(A - B), 360 - std::abs(A - B)); };
    QVERIFY2(Apart(Hues.front(), Hues[4]) >= 90, "the rainbow hardly changes over 160 pixels");
    FLastSave = Image;
}

void TMagicPaintTest::aPatternFillStaysInsideItsArea() {
    // From the rainbow four swatches on, by the colour key.
    Desktop.Focus(FPaint);
    // The number of presses is the index of the stripes itself, which is right only when the
    // choice starts at index 0, where the rainbow slot left it.
    Desktop.Keys(QStringList(MagicPaintIndex(TMagicPaint::Stripes), "period"));
    E2E_STEP(SelectTool(pmFill));
    // The grass: under the horizon, the first black line down the middle of the view.
    const QImage& Art = FShown.Outlines;
    const int Column = InPicture(FShown.Visible.center()).x();
    int Horizon = InPicture(SkyOnScreen().bottomLeft()).y();
    // First down through the sky to the black line, then through the line's own thickness; both
    // loops stop at the picture's bottom edge.
    while (Horizon < Art.height() && (Art.pixel(Column, Horizon) & 0xFFFFFF) != 0)
        ++Horizon;
    while (Horizon < Art.height() && (Art.pixel(Column, Horizon) & 0xFFFFFF) == 0)
        ++Horizon;
    // Twelve pixels below the line, so that the click does not land on the outline.
    const QPoint Seed(Column, Horizon + 12);
    QVERIFY2(FShown.Visible.contains(Seed + FShown.Origin), "no grass on the page");
    Desktop.Click(Seed + FShown.Origin);
    ParkPointer();
    Desktop.WaitForCalm(FShown.Visible);
    TBitmap Image;
    E2E_STEP(Save(Image));

    // The grass area, as the picture's outlines close it.
    QImage Grass(Art.size(), QImage::Format_Mono);
    Grass.fill(0);
    std::vector<QPoint> Todo{Seed};
    Grass.setPixel(Seed, 1);
    while (!Todo.empty()) {
        const QPoint P = Todo.back();
        Todo.pop_back();
        // Only straight neighbours are followed. A diagonal step would slip through a slanting
        // outline one pixel thick.
        for (const QPoint Step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint N = P + Step;
            // The bounds test has to come first, because the two pixel reads need a point inside
            // the image.
            if (Art.rect().contains(N) && Grass.pixelIndex(N) == 0 &&
                (Art.pixel(N) & 0xFFFFFF) != 0) {
                // Marked when pushed rather than when popped, so no pixel enters the stack twice.
                Grass.setPixel(N, 1);
                Todo.push_back(N);
            }
        }
    }
    const unsigned Stripe = ScreenColour(FPalette.front());
    int Striped = 0, Paper = 0, InGrass = 0;
    for (int Y = 0; Y < Image.Height(); ++Y)
        for (int X = 0; X < Image.Width(); ++X) {
            const unsigned Now = ScreenColour(Image.Pixel(X, Y));
            if (Grass.pixelIndex(X, Y) == 0) {
                // Compared with the save before the fill, so the rainbow stroke in the sky has to
                // survive too.
                if (Now != ScreenColour(FLastSave.Pixel(X, Y)))
                    QFAIL(qPrintable(
                        QString("the fill ran out of the grass at %1,%2").arg(X).arg(Y)));
                continue;
            }
            ++InGrass;
            Striped += Now == Stripe;
            Paper += Now == ScreenColour(FLastSave.Pixel(X, Y));
        }
    // Each grass pixel must be either the stripe colour or unchanged. A third colour makes the sum
    // too small, and a pixel counted as both makes it too large.
    QVERIFY2(Striped + Paper == InGrass, "the grass holds other colours than the stripes'");
    // With 4000 grass pixels, more than 1000 must be striped and more than 1000 left as they were.
    QVERIFY2(Striped > InGrass / 4 && Paper > InGrass / 4, "the grass is not striped");
    FLastSave = Image;
}

void TMagicPaintTest::aGlitterStrokeUndoneAndRedoneIsTheSame() {
    // From the stripes back two swatches.
    Desktop.Focus(FPaint);
    Desktop.Keys(QStringList(
        MagicPaintIndex(TMagicPaint::Stripes) - MagicPaintIndex(TMagicPaint::Glitter), "comma"));
    // The fill tool is still chosen from the slot before.
    E2E_STEP(SelectTool(pmBrush));
    const QRect Sky = SkyOnScreen();
    DragAlong(Sky.top() + 120, Sky.left(), Sky.right());
    TBitmap Glittered, Undone, Redone;
    QByteArray GlitteredBytes, RedoneBytes;
    E2E_STEP(Save(Glittered, &GlitteredBytes));
    // Sparkles: the stroke shows the paint colour and lighter dots in it.
    std::set<unsigned> Along;
    // Looks at nine rows round the stroke's middle, since a single row could miss the dots.
    for (int X = Sky.left() + 10; X <= Sky.right() - 10; ++X)
        for (int Dy = -4; Dy <= 4; ++Dy) {
            const QPoint P = InPicture({X, Sky.top() + 120 + Dy});
            Along.insert(ScreenColour(Glittered.Pixel(P.x(), P.y())));
        }
    QVERIFY2(Along.size() >= 3, "the glitter stroke has no sparkles");

    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+z");
    Desktop.WaitForCalm(FShown.Visible);
    // Saving between undo and redo also requires that a save leaves the redo step in place.
    E2E_STEP(Save(Undone));
    QVERIFY2(Undone == FLastSave, "the undo did not take the glitter away");
    Desktop.Focus(FPaint);
    Desktop.Key("ctrl+y");
    Desktop.WaitForCalm(FShown.Visible);
    E2E_STEP(Save(Redone, &RedoneBytes));
    QVERIFY2(Redone == Glittered, "the redone glitter differs from the stroke");
    // Equal pixels do not prove equal files: the bytes also cover the colour table and the
    // encoding.
    QVERIFY2(RedoneBytes == GlitteredBytes, "the saved files differ");
}

void TMagicPaintTest::closes() {
    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
}

} // namespace

// The class is local to this file, so other files can make the test only through this function.
std::unique_ptr<QObject> MakeMagicPaintTest(const QString& DisplayName,
                                            const QString& ProgramFolder) {
    return std::make_unique<TMagicPaintTest>(DisplayName, ProgramFolder);
}

#include "MagicPaintTest.moc"
