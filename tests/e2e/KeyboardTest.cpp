// Colouring without the mouse, in a real window: after Play, the keys choose the colour and
// the tool, move the program's own pointer, press its button, undo and save. The system
// pointer never moves.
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

// "." steps through the palette from its first colour.
constexpr int ColourSteps = 3;
// A brush stroke of this many Shift+Right steps, 8 pixels each.
constexpr int StrokeSteps = 8;
// The drawn pointer covers at most this far around its hot spot.
constexpr int PointerReach = 48;

class TKeyboardTest : public TE2eFixture {
    Q_OBJECT
public:
    TKeyboardTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void play();
    void fillWithSpace();
    void strokeWithSpaceHeld();
    void undoWithEscape();
    void saveWithCtrlS();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    unsigned FColour = 0; // on the screen, the one "." chose
    TWindow FPaint;
    TShownPicture FShown;
    TWhiteArea FFillArea;
    QRect FStrokeBox;            // white, in another area: the stroke stays inside it
    QImage FBeforeStroke;        // the screen with the fill, before the stroke
    std::vector<QPoint> FStroke; // pixels the stroke must paint
    QPoint FPointer;             // where the keys have taken the program's pointer
    QPoint FFillPointer;         // where it was for the fill
    QPoint FSystemPointer;       // where the system pointer was put, and must stay

    QString SaveFolder() const { return Sandbox.Home() + "/Pictures/Tintwick/saved/"; }
    // Takes the program's pointer to Target with the arrows, fast ones first.
    void ArrowsTo(QPoint Target);
    void WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour, const char* What);
};

void TKeyboardTest::ArrowsTo(QPoint Target) {
    const QPoint Move = Target - FPointer;
    Desktop.Keys(PointerArrows(Move.x(), "Left", "Right") + PointerArrows(Move.y(), "Up", "Down"));
    FPointer = Target;
    QCOMPARE(Desktop.PointerPosition(), FSystemPointer);
}

// The screen with the drawn pointer's places blotted out alike, so that it counts as no
// change between two screenshots.
QImage WithoutPointers(QImage Screen, std::initializer_list<QPoint> Places) {
    for (const QPoint P : Places)
        for (int Y = P.y() - PointerReach; Y <= P.y() + PointerReach; ++Y)
            for (int X = P.x() - PointerReach; X <= P.x() + PointerReach; ++X)
                if (Screen.rect().contains(X, Y))
                    Screen.setPixel(X, Y, 0xFFFF00FF);
    return Screen;
}

// The pixels the drawn pointer may cover are left out of a colour check.
std::vector<QPoint> AwayFrom(const std::vector<QPoint>& Pixels, QPoint Pointer) {
    std::vector<QPoint> Away;
    for (const QPoint P : Pixels)
        if (qAbs(P.x() - Pointer.x()) > PointerReach || qAbs(P.y() - Pointer.y()) > PointerReach)
            Away.push_back(P);
    return Away;
}

void TKeyboardTest::WaitForColour(const std::vector<QPoint>& Pixels, unsigned Colour,
                                  const char* What) {
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return CountColour(Screen, Pixels, Colour) == int(Pixels.size());
    }),
             What);
}

void TKeyboardTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->PutBlankPagesLast();
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->HalvePictures();
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY2(!FCatalog.isEmpty(), "no picture to colour");
    FColour = ScreenColour(FirstPalette(FProgram->Folder()).at(ColourSteps));
}

void TKeyboardTest::play() {
    StartProgram({FProgram->Executable()});
    TWindow Start;
    E2E_STEP(WaitForForm(Splash, Start));
    ParkPointer();
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm(Paint, FPaint));
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[0]), FShown));
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmFill).Name, 2));
    const QImage Screen = Desktop.Grab();
    const std::vector<TWhiteArea> Areas = WhiteAreas(Screen, FShown.Visible, 400);
    QVERIFY2(Areas.size() >= 2, "the first picture has too few areas to paint in");
    FFillArea = Areas[0];
    std::optional<QRect> Box;
    for (std::size_t I = 1; I < Areas.size() && !Box; ++I)
        Box = FindWhiteBox(Screen, Areas[I], QSize(100, 30));
    QVERIFY2(Box, "no room for a stroke on the first picture");
    FStrokeBox = *Box;

    // From here on only keys, to the paint window, which has no window manager to focus it.
    Desktop.Focus(FPaint);
    // The program's pointer starts in the middle of the page, wherever the system pointer is.
    FPointer = PageOnScreen(FPaint).center();
    FSystemPointer = FShown.Visible.topLeft() + QPoint(5, 5);
    Desktop.MoveTo(FSystemPointer);
}

void TKeyboardTest::fillWithSpace() {
    Desktop.Keys(QStringList(ColourSteps, "period"));
    E2E_STEP(ArrowsTo(FFillArea.Seed));
    FFillPointer = FPointer;
    const QImage Before = Desktop.WaitForCalm(FShown.Visible);
    Desktop.Key("space");
    // The chosen colour fills exactly the area under the pointer.
    E2E_STEP(WaitForColour(AwayFrom(FFillArea.Pixels, FPointer), FColour,
                           "Space did not fill with the chosen colour"));
    const QImage After = Desktop.WaitForCalm(FShown.Visible);
    QVERIFY(FFillArea.Bounds.contains(ChangedArea(
        WithoutPointers(Before, {FPointer}), WithoutPointers(After, {FPointer}), FShown.Visible)));
    FBeforeStroke = After;
    QCOMPARE(Desktop.PointerPosition(), FSystemPointer);
}

void TKeyboardTest::strokeWithSpaceHeld() {
    Desktop.Key("Return"); // the brush comes after the fill
    E2E_STEP(WaitForHotSpotImage(FPaint, Paint, ToolTraits(pmBrush).Name, 2));
    const int Y = FStrokeBox.center().y();
    const QPoint From(FStrokeBox.left() + 20, Y);
    E2E_STEP(ArrowsTo(From));
    Desktop.KeyDown("space");
    Desktop.Keys(QStringList(StrokeSteps, "shift+Right"));
    FPointer = From + QPoint(StrokeSteps * FastStep, 0);
    Desktop.KeyUp("space");
    QCOMPARE(Desktop.PointerPosition(), FSystemPointer);
    // Each step's end is painted, whether or not the brush joins them up.
    FStroke.clear();
    for (int Step = 0; Step <= StrokeSteps; ++Step)
        FStroke.push_back(From + QPoint(Step * FastStep, 0));
    E2E_STEP(WaitForColour(AwayFrom(FStroke, FPointer), FColour, "no stroke along the arrows"));
    const QImage After = Desktop.WaitForCalm(FShown.Visible);
    QVERIFY(FStrokeBox.contains(
        ChangedArea(WithoutPointers(FBeforeStroke, {FFillPointer, FPointer}),
                    WithoutPointers(After, {FFillPointer, FPointer}), FShown.Visible)));
}

void TKeyboardTest::undoWithEscape() {
    Desktop.Key("Escape");
    // The stroke is gone, the fill stays.
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return ChangedArea(WithoutPointers(FBeforeStroke, {FFillPointer, FPointer}),
                           WithoutPointers(Screen, {FFillPointer, FPointer}), FShown.Visible)
            .isEmpty();
    }),
             "Escape did not take back exactly the stroke");
}

void TKeyboardTest::saveWithCtrlS() {
    Desktop.Key("ctrl+s");
    TWindow Dialog;
    E2E_STEP(WaitForForm("dlgInfo", Dialog));
    const QString Saved = SaveFolder() + QFileInfo(FCatalog[0]).completeBaseName() + ".001.gif";
    QVERIFY2(QFile::exists(Saved), qPrintable("nothing saved at " + Saved));
    Desktop.Focus(Dialog);
    Desktop.Key("o"); // its OK button's key
    QVERIFY2(Desktop.WaitForWindowGone(Run->Pid(), Dialog.Geometry.size()),
             "the message stayed after its key");

    const TBitmap Image = LoadImageFile(Saved.toStdString());
    QCOMPARE(QSize(Image.Width(), Image.Height()), FShown.Outlines.size());
    auto SavedAt = [&](QPoint OnScreen) {
        const QPoint P = OnScreen - FShown.Origin;
        return ScreenColour(Image.Pixel(P.x(), P.y()));
    };
    QCOMPARE(SavedAt(FFillArea.Seed), FColour);
    QCOMPARE(SavedAt(FStroke[FStroke.size() / 2]), 0xFFFFFFu); // undone
}

} // namespace

std::unique_ptr<QObject> MakeKeyboardTest(const QString& DisplayName,
                                          const QString& ProgramFolder) {
    return std::make_unique<TKeyboardTest>(DisplayName, ProgramFolder);
}

#include "KeyboardTest.moc"
