// Fingers and pens on the paint screen, through real touch events of a registered touch
// screen and tablet events of a pen: strokes and fills where touched, pinching and moving the
// view, a second finger that turns a stroke into a gesture, the taps that undo and redo, and
// the pen's eraser end. The gestures' rules themselves are tested in tests/model.
#include "AppTests.h"
#include "LittleEndian.h"
#include "PaintFixture.h"
#include "SettingLines.h"

#include "app/ChooserF.h"
#include "files/ImageFilesU.h"
#include "forms/BaseFHint.h"
#include "forms/FingerPressU.h"
#include "platform/ControlHostU.h"
#include "settings/SettingsTableU.h"

#include <QPointingDevice>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

namespace {

constexpr TColor Red = PaletteOne[0];
constexpr TColor White = RGB(255, 255, 255);

QPointingDevice* TouchScreen() {
    static QPointingDevice* const Device = QTest::createTouchDevice();
    return Device;
}

// A finger's path on the picture's host: down at the first point, through the rest, up at
// the last; with HoldMs the finger rests after landing, past the moment a stroke is held.
void Finger(TfrmPaint& Screen, const std::vector<QPoint>& Path, int HoldMs = 0) {
    QWidget* Host = Probe(Screen).PainterHost();
    QTest::touchEvent(&Screen, TouchScreen()).press(0, Path.front(), Host);
    if (HoldMs > 0)
        QTest::qWait(HoldMs);
    for (std::size_t I = 1; I < Path.size(); ++I)
        QTest::touchEvent(&Screen, TouchScreen()).move(0, Path[I], Host);
    QTest::touchEvent(&Screen, TouchScreen()).release(0, Path.back(), Host);
}

// Two fingers landing together at A0, B0 and moving in Steps even steps to A1, B1, then
// lifting; points in the view's coordinates, which stay still while the picture scrolls.
void TwoFingers(TfrmPaint& Screen, QPoint A0, QPoint B0, QPoint A1, QPoint B1, int Steps = 4) {
    QWidget* View = Probe(Screen).PainterScroll()->viewport();
    const QPoint Origin = View->mapTo(&Screen, QPoint(0, 0));
    const auto OnScreen = [Origin](QPoint P) { return P + Origin; };
    QTest::touchEvent(&Screen, TouchScreen()).press(0, OnScreen(A0)).press(1, OnScreen(B0));
    for (int I = 1; I <= Steps; ++I) {
        const QPoint A = A0 + (A1 - A0) * I / Steps, B = B0 + (B1 - B0) * I / Steps;
        QTest::touchEvent(&Screen, TouchScreen()).move(0, OnScreen(A)).move(1, OnScreen(B));
    }
    QTest::touchEvent(&Screen, TouchScreen()).release(0, OnScreen(A1)).release(1, OnScreen(B1));
}

void Tap(TfrmPaint& Screen, int Fingers) {
    QWidget* Host = Probe(Screen).PainterHost();
    auto Down = QTest::touchEvent(&Screen, TouchScreen());
    for (int I = 0; I < Fingers; ++I)
        Down.press(I, QPoint(5 + 10 * I, 20), Host);
    Down.commit();
    auto Up = QTest::touchEvent(&Screen, TouchScreen());
    for (int I = 0; I < Fingers; ++I)
        Up.release(I, QPoint(5 + 10 * I, 20), Host);
}

void Pen(TfrmPaint& Screen, QPointingDevice::PointerType End, const std::vector<QPoint>& Path) {
    static QPointingDevice Tip(
        "pen", 101, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Pen,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    static QPointingDevice Eraser(
        "pen eraser", 101, QInputDevice::DeviceType::Stylus, QPointingDevice::PointerType::Eraser,
        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    const QPointingDevice* Device = End == QPointingDevice::PointerType::Eraser ? &Eraser : &Tip;
    QWidget* Host = Probe(Screen).PainterHost();
    const auto Send = [&](QEvent::Type Type, QPoint At, Qt::MouseButtons Held) {
        QTabletEvent Event(Type, Device, QPointF(At), Host->mapToGlobal(QPointF(At)), 0.5, 0, 0, 0,
                           0, 0, Qt::NoModifier, Qt::LeftButton, Held);
        QApplication::sendEvent(Host, &Event);
    };
    Send(QEvent::TabletPress, Path.front(), Qt::LeftButton);
    for (std::size_t I = 1; I < Path.size(); ++I)
        Send(QEvent::TabletMove, Path[I], Qt::LeftButton);
    Send(QEvent::TabletRelease, Path.back(), Qt::NoButton);
}

// A finger on a form, outside the picture: Qt turns it into the form's mouse.
void FormFinger(QWidget& Form, QPoint From, QPoint To, int HoldMs) {
    QTest::touchEvent(&Form, TouchScreen()).press(0, From);
    if (HoldMs > 0)
        QTest::qWait(HoldMs);
    if (To != From) {
        QTest::touchEvent(&Form, TouchScreen()).move(0, (From + To) / 2);
        QTest::touchEvent(&Form, TouchScreen()).move(0, To);
    }
    QTest::touchEvent(&Form, TouchScreen()).release(0, To);
}

QPoint Middle(const TRect& R) {
    return QPoint((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
}

// The colour layer, pixel by pixel.
std::vector<TColor> ColourLayer(const TfrmPaint& Screen) {
    std::vector<TColor> Pixels;
    for (int Y = 0; Y < PictureHeight; ++Y)
        for (int X = 0; X < PictureWidth; ++X)
            Pixels.push_back(ColorOf(Screen, TPoint{X, Y}));
    return Pixels;
}

} // namespace

class TPaintTouchTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void oneFingerFillsAndStrokesWhereTouched();
    void secondFingerSoonAfterTheFirstLeavesNoMark();
    void twoAndThreeFingerTapsUndoAndRedo();
    void pinchZoomsAboutTheFingers();
    void twoFingersMoveThePicture();
    void gesturesOffLeaveTouchToTheMouse();
    void penDrawsAndItsEraserEndErases();
    void fingerTapsButtonsAndLongPressTellsWhatTheyAre();
    void swipeTurnsTheChoosersPage();

private:
    std::unique_ptr<TPaintFixture> F;
    // The small picture at its own size, so that screen points are picture points, unless
    // Fit; big.twk opens at its fit, a half, either way.
    std::unique_ptr<TfrmPaint> Open(const std::string& Coloring = "", bool Fit = false);
};

void TPaintTouchTests::init() {
    F = std::make_unique<TPaintFixture>();
    F->WritePicture("a.twk");
    F->WritePicture("big.twk", 400, 300);
    F->WriteCatalog({"a.twk", "big.twk"});
}

void TPaintTouchTests::cleanup() {
    F.reset();
}

std::unique_ptr<TfrmPaint> TPaintTouchTests::Open(const std::string& Coloring, bool Fit) {
    F->SetColoring(Coloring + (Fit ? "" : SettingLine(Settings::FitPicture, "0")));
    F->Open();
    auto Screen = F->MakeScreen();
    F->Sounds.clear();
    return Screen;
}

void TPaintTouchTests::oneFingerFillsAndStrokesWhereTouched() {
    auto Screen = Open();
    Finger(*Screen, {QPoint(LeftArea.x, LeftArea.y)}); // a quick tap: the fill
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
    QCOMPARE(ColorOf(*Screen, RightArea), White);

    ClickHotSpot(*Screen, ToolAction(pmBrush));
    Finger(*Screen, {QPoint(26, 20), QPoint(30, 20), QPoint(36, 20)}, 200);
    for (const TPoint P : {TPoint{26, 20}, TPoint{31, 20}, TPoint{36, 20}})
        QCOMPARE(ColorOf(*Screen, P), Red);
    QCOMPARE(ColorOf(*Screen, TPoint{31, 5}), White);
    QCOMPARE(Probe(*Screen).Painter().HistoryCount(), 2);

    ClickHotSpot(*Screen, paSave);
    const TBitmap File = LoadImageFile(F->SaveFolder() + "a.001.gif");
    QCOMPARE(File.Pixel(LeftArea.x, LeftArea.y), Red);
    QCOMPARE(File.Pixel(31, 20), Red);
    QCOMPARE(File.Pixel(31, 5), White);
}

// The stroke of the first finger never reaches the picture, with every tool that marks it.
void TPaintTouchTests::secondFingerSoonAfterTheFirstLeavesNoMark() {
    auto Screen = Open();
    QWidget* Host = Probe(*Screen).PainterHost();
    for (const TPaintMode Tool : {pmFill, pmBrush, pmMarker}) {
        ClickHotSpot(*Screen, ToolAction(Tool));
        const std::vector<TColor> Before = ColourLayer(*Screen);
        const int Steps = Probe(*Screen).Painter().HistoryCount();
        QTest::touchEvent(Screen.get(), TouchScreen()).press(0, QPoint(25, 10), Host);
        QTest::touchEvent(Screen.get(), TouchScreen()).move(0, QPoint(30, 12), Host);
        QTest::touchEvent(Screen.get(), TouchScreen()).stationary(0).press(1, QPoint(8, 12), Host);
        QTest::qWait(200); // past the moment: nothing is drawn late
        QTest::touchEvent(Screen.get(), TouchScreen())
            .move(0, QPoint(36, 20), Host)
            .move(1, QPoint(8, 25), Host);
        QTest::touchEvent(Screen.get(), TouchScreen())
            .release(0, QPoint(36, 20), Host)
            .release(1, QPoint(8, 25), Host);
        QVERIFY(ColourLayer(*Screen) == Before);
        QCOMPARE(Probe(*Screen).Painter().HistoryCount(), Steps);
    }
}

void TPaintTouchTests::twoAndThreeFingerTapsUndoAndRedo() {
    auto Screen = Open();
    ClickPainter(*Screen, LeftArea);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
    F->Sounds.clear();
    Tap(*Screen, 2);
    QCOMPARE(ColorOf(*Screen, LeftArea), White);
    QCOMPARE(F->Sounds, std::vector<std::string>{"play Undo"});
    Tap(*Screen, 3);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
    QCOMPARE(Probe(*Screen).Painter().HistoryCount(), 1);
}

// From the fit view (a half) the fingers spread to twice their distance: the picture shows
// at its own size, and the picture point between the fingers is still between them.
void TPaintTouchTests::pinchZoomsAboutTheFingers() {
    auto Screen = Open("", true);
    ClickHotSpot(*Screen, paNextPic);
    const TPainter& Painter = Probe(*Screen).Painter();
    QCOMPARE(Painter.ViewScale(), 0.5);
    QWidget* Host = Probe(*Screen).PainterHost();
    QWidget* View = Probe(*Screen).PainterScroll()->viewport();
    const QPoint Centre(120, 60);
    const QPointF Global = View->mapToGlobal(QPointF(Centre));
    const QPointF PicturePoint = Host->mapFromGlobal(Global) / Painter.ViewScale();

    TwoFingers(*Screen, Centre - QPoint(20, 0), Centre + QPoint(20, 0), Centre - QPoint(40, 0),
               Centre + QPoint(40, 0));
    QCOMPARE(Painter.ViewScale(), 1.0);
    const QPointF Now = Host->mapToGlobal(PicturePoint * Painter.ViewScale());
    QVERIFY2(std::abs(Now.x() - Global.x()) <= 2 && std::abs(Now.y() - Global.y()) <= 2,
             qPrintable(QStringLiteral("moved to %1,%2 from %3,%4")
                            .arg(Now.x())
                            .arg(Now.y())
                            .arg(Global.x())
                            .arg(Global.y())));

    // Pinching in again ends at the fit; no further.
    TwoFingers(*Screen, Centre - QPoint(60, 0), Centre + QPoint(60, 0), Centre - QPoint(5, 0),
               Centre + QPoint(5, 0));
    QCOMPARE(Painter.ViewScale(), 0.5);
}

void TPaintTouchTests::twoFingersMoveThePicture() {
    auto Screen = Open("", true);
    ClickHotSpot(*Screen, paNextPic);
    ClickHotSpot(*Screen, paZoomIn);
    QScrollBar* Horz = Probe(*Screen).PainterScroll()->horizontalScrollBar();
    QScrollBar* Vert = Probe(*Screen).PainterScroll()->verticalScrollBar();
    Horz->setValue(100);
    Vert->setValue(80);
    const QPoint A(60, 60), B(100, 60), Move(-30, -20);
    TwoFingers(*Screen, A, B, A + Move, B + Move);
    QCOMPARE(Probe(*Screen).Painter().ViewScale(), 1.0);
    QCOMPARE(Horz->value(), 130);
    QCOMPARE(Vert->value(), 100);
}

// Off, the picture's host takes no touches: a finger is Qt's mouse, and two are no gesture.
void TPaintTouchTests::gesturesOffLeaveTouchToTheMouse() {
    auto Screen = Open(SettingLine(Settings::Gestures, "0"));
    QVERIFY(!Probe(*Screen).PainterHost()->testAttribute(Qt::WA_AcceptTouchEvents));
    ClickPainter(*Screen, LeftArea);
    Tap(*Screen, 2);
    QCOMPARE(ColorOf(*Screen, LeftArea), Red);
}

void TPaintTouchTests::penDrawsAndItsEraserEndErases() {
    auto Screen = Open();
    ClickHotSpot(*Screen, ToolAction(pmBrush));
    F->Sounds.clear();
    Pen(*Screen, QPointingDevice::PointerType::Pen, {QPoint(25, 20), QPoint(36, 20)});
    QCOMPARE(ColorOf(*Screen, TPoint{30, 20}), Red);
    Pen(*Screen, QPointingDevice::PointerType::Eraser, {QPoint(22, 20), QPoint(39, 20)});
    QCOMPARE(ColorOf(*Screen, TPoint{30, 20}), White);
    // The brush is in the hand again, and the eraser came and went without a word.
    QCOMPARE(Probe(*Screen).Painter().PaintMode(), pmBrush);
    QVERIFY(std::find(F->Sounds.begin(), F->Sounds.end(), "play ToolChange") == F->Sounds.end());
    Pen(*Screen, QPointingDevice::PointerType::Pen, {QPoint(25, 24), QPoint(36, 24)});
    QCOMPARE(ColorOf(*Screen, TPoint{30, 24}), Red);
}

// A tap clicks a button, a blob or the picture and says nothing; a long press on a button
// shows its hint and speaks it, and clicks nothing.
void TPaintTouchTests::fingerTapsButtonsAndLongPressTellsWhatTheyAre() {
    F->ExtendLanguage("[Hint]\nfrmPaintZoomIn=Bigger\n");
    F->WriteFile("themes/test/voices/English/frmPaintZoomIn.wav", TinyWave());
    for (const bool On : {true, false}) {
        auto Screen = Open(On ? "" : SettingLine(Settings::Gestures, "0"));
        const QPoint ZoomIn = Middle(Probe(*Screen).ActionSpot(paZoomIn)->BoundsRect());
        const auto Heard = [this](const std::string& Voice) {
            return std::count(F->Sounds.begin(), F->Sounds.end(), "play " + Voice);
        };

        FormFinger(*Screen, ZoomIn, ZoomIn, 0);
        QCOMPARE(Probe(*Screen).Painter().Scale(), 2);
        // Off, a finger is the mouse, which hovers first.
        QCOMPARE(Screen->HintWindow()->isVisible(), !On);
        QCOMPARE(Heard("frmPaintZoomIn"), On ? 0 : 1);

        F->Sounds.clear();
        FormFinger(*Screen, ZoomIn + QPoint(1, 1), ZoomIn + QPoint(1, 1), LongPressMs + 150);
        if (On) {
            QCOMPARE(Probe(*Screen).Painter().Scale(), 2);
            QVERIFY(Screen->HintWindow()->isVisible());
            QCOMPARE(Screen->HintWindow()->text(), QStringLiteral("Bigger"));
            QCOMPARE(Heard("frmPaintZoomIn"), 1);
        }

        const QPoint Blob = Middle(Probe(*Screen).Palette().BlobRect(2));
        QTest::touchEvent(Screen.get(), TouchScreen()).press(0, Blob, Probe(*Screen).PaletteHost());
        QTest::touchEvent(Screen.get(), TouchScreen())
            .release(0, Blob, Probe(*Screen).PaletteHost());
        QCOMPARE(Probe(*Screen).Painter().PaintColor(), PaletteOne[2]);
    }
}

void TPaintTouchTests::swipeTurnsTheChoosersPage() {
    std::vector<std::string> Names;
    for (int I = 0; I < 8; ++I)
        Names.push_back("p" + std::to_string(I) + ".twk");
    for (const std::string& Name : Names)
        F->WritePicture(Name);
    F->WriteCatalog(Names);
    F->ExtendTheme("[frmChooserGrid]\nx=10\ny=10\nw=300\nh=200\nCols=3\nRows=2\nGap=10\n");
    QTemporaryDir Cache;
    qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
    auto Screen = Open();
    TfrmChooser Chooser(*Screen);
    Chooser.show();
    QCOMPARE(Chooser.Chooser().Page(), 0);
    FormFinger(Chooser, QPoint(250, 100), QPoint(120, 110), 0);
    QCOMPARE(Chooser.Chooser().Page(), 1);
    QVERIFY(Chooser.isVisible()); // no card was chosen on the way
    FormFinger(Chooser, QPoint(60, 60), QPoint(200, 60), 0);
    QCOMPARE(Chooser.Chooser().Page(), 0);
    FormFinger(Chooser, QPoint(60, 60), QPoint(60, 60), 0); // a tap still opens a card
    QVERIFY(!Chooser.isVisible());
    QCOMPARE(Probe(*Screen).Model().PictureIndex(), 0);
}

std::unique_ptr<QObject> MakePaintTouchTests() {
    return std::make_unique<TPaintTouchTests>();
}

#include "PaintTouchTest.moc"
