// Moving a zoomed picture on the page: the theme's arrows at the page's edges, the middle
// button's drag, Ctrl with the arrow keys and DragPictureBy, each moving the view its way
// and no other; the arrows showing only where the view can move, clear of the view.
#include "AppTests.h"
#include "PaintFixture.h"
#include "SettingLines.h"
#include "UiTestHelpers.h"

#include "platform/ControlHostU.h"
#include "platform/QtConvertU.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

constexpr std::array<const char*, 4> ArrowNames = {"frmPaintPanLeft", "frmPaintPanRight",
                                                   "frmPaintPanUp", "frmPaintPanDown"};
constexpr int ArrowSide = 12;

// The arrows inside the fixture's page, one in the middle of each edge.
std::string ArrowTheme() {
    const TRect P = FixturePage;
    const int MidX = (P.Left + P.Right - ArrowSide) / 2;
    const int MidY = (P.Top + P.Bottom - ArrowSide) / 2;
    const std::array<TPoint, 4> At = {TPoint{P.Left, MidY}, TPoint{P.Right - ArrowSide, MidY},
                                      TPoint{MidX, P.Top}, TPoint{MidX, P.Bottom - ArrowSide}};
    std::string Text;
    for (std::size_t I = 0; I < At.size(); ++I)
        Text += "[" + std::string(ArrowNames[I]) + "]\nx=" + std::to_string(At[I].x) +
                "\ny=" + std::to_string(At[I].y) + "\n";
    return Text;
}

QPoint ViewOffset(const TfrmPaint& Screen) {
    const QScrollArea* Scroll = Probe(Screen).PainterScroll();
    return QPoint(Scroll->horizontalScrollBar()->value(), Scroll->verticalScrollBar()->value());
}

void ClickArrow(TfrmPaint& Screen, int Index) {
    const TRect R = Probe(Screen).PanArrow(Index)->BoundsRect();
    const QPoint At((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
    MoveTo(&Screen, At);
    Press(&Screen, At);
    Release(&Screen, At);
}

// The middle button pressed on the picture, the pointer moved by Move on the screen, let go.
void DragWithMiddleButton(TfrmPaint& Screen, QPoint Move) {
    QWidget* Host = Probe(Screen).PainterHost();
    const QPoint Start = Host->mapToGlobal(QPoint(150, 100));
    Press(Host, Host->mapFromGlobal(Start), Qt::MiddleButton);
    // In two steps: the picture moves under the pointer between them.
    MoveTo(Host, Host->mapFromGlobal(Start + Move / 2));
    MoveTo(Host, Host->mapFromGlobal(Start + Move));
    Release(Host, Host->mapFromGlobal(Start + Move), Qt::MiddleButton);
}

void CtrlKey(TfrmPaint& Screen, int Key) {
    PressKey(Screen, Key, Qt::ControlModifier);
    ReleaseKey(Screen, Key, Qt::ControlModifier);
}

using TAction = std::function<void(TfrmPaint&)>;

} // namespace

Q_DECLARE_METATYPE(TAction)

class TPanTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void eachWayMovesTheView_data();
    void eachWayMovesTheView();
    void arrowsShowWhereTheViewCanMove();
    void theOpeningViewKeepsTheWholePage();
    void zoomingBackComesBackToTheOpeningView();

private:
    std::unique_ptr<TPaintFixture> F;
    // The fixture picture at zoom 8 (320 x 240 on a 300 x 190 page), its middle in view.
    std::unique_ptr<TfrmPaint> ZoomedScreen();
};

void TPanTests::init() {
    F = std::make_unique<TPaintFixture>();
    for (const char* Name : ArrowNames)
        F->WriteButton(Name);
    F->ExtendTheme(ArrowTheme());
}

void TPanTests::cleanup() {
    F.reset();
}

std::unique_ptr<TfrmPaint> TPanTests::ZoomedScreen() {
    F->WritePicture("a.twk");
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    for (int I = 0; I < 3; ++I)
        ClickHotSpot(*Screen, paZoomIn);
    QCoreApplication::processEvents(); // the scroll bars settle
    return Screen;
}

void TPanTests::eachWayMovesTheView_data() {
    QTest::addColumn<TAction>("Action");
    QTest::addColumn<QPoint>("Way"); // the sign of the view's move on each axis
    auto Key = [](int K) { return TAction([K](TfrmPaint& S) { CtrlKey(S, K); }); };
    auto Arrow = [](int I) { return TAction([I](TfrmPaint& S) { ClickArrow(S, I); }); };
    QTest::newRow("Ctrl+Left") << Key(Qt::Key_Left) << QPoint(-1, 0);
    QTest::newRow("Ctrl+Right") << Key(Qt::Key_Right) << QPoint(1, 0);
    QTest::newRow("Ctrl+Up") << Key(Qt::Key_Up) << QPoint(0, -1);
    QTest::newRow("Ctrl+Down") << Key(Qt::Key_Down) << QPoint(0, 1);
    QTest::newRow("left arrow") << Arrow(0) << QPoint(-1, 0);
    QTest::newRow("right arrow") << Arrow(1) << QPoint(1, 0);
    QTest::newRow("up arrow") << Arrow(2) << QPoint(0, -1);
    QTest::newRow("down arrow") << Arrow(3) << QPoint(0, 1);
    // Dragging the picture up and to the left shows more of its right and bottom.
    QTest::newRow("middle button drag")
        << TAction([](TfrmPaint& S) { DragWithMiddleButton(S, QPoint(-8, -6)); }) << QPoint(1, 1);
    QTest::newRow("drag by call") << TAction([](TfrmPaint& S) { S.DragPictureBy(5, 0); })
                                  << QPoint(-1, 0);
    QTest::newRow("arrow key alone moves the pointer, not the view") << TAction([](TfrmPaint& S) {
        PressKey(S, Qt::Key_Right);
        ReleaseKey(S, Qt::Key_Right);
    }) << QPoint(0, 0);
}

void TPanTests::eachWayMovesTheView() {
    QFETCH(TAction, Action);
    QFETCH(QPoint, Way);
    auto Screen = ZoomedScreen();
    const QPoint Before = ViewOffset(*Screen);
    Action(*Screen);
    const QPoint Move = ViewOffset(*Screen) - Before;
    auto Sign = [](int V) { return (V > 0) - (V < 0); };
    QCOMPARE(QPoint(Sign(Move.x()), Sign(Move.y())), Way);
    // Moving the view paints nothing, whatever button moved it.
    QCOMPARE(ColorOf(*Screen, LeftArea), clWhite);
    QCOMPARE(ColorOf(*Screen, RightArea), clWhite);
    QVERIFY(!Probe(*Screen).Painter().CanUndo());
}

void TPanTests::arrowsShowWhereTheViewCanMove() {
    F->WritePicture("a.twk");
    F->WriteCatalog({"a.twk"});
    F->SetColoring(SettingLine(Settings::FitPicture, "0")); // 40 x 30 at its own size
    F->Open();
    auto Screen = F->MakeScreen();
    auto Shown = [&] {
        QCoreApplication::processEvents();
        QString Result;
        for (int I = 0; I < 4; ++I)
            Result += Probe(*Screen).PanArrow(I)->Shown() ? "1" : "0";
        return Result;
    };
    QCOMPARE(Shown(), QString("0000")); // the whole picture is in view
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), QRect(180, 100, 40, 30));
    for (int I = 0; I < 3; ++I)
        ClickHotSpot(*Screen, paZoomIn);
    QCOMPARE(Shown(), QString("1111"));
    // The view keeps clear of the arrows.
    const QRect View = Probe(*Screen).PainterScroll()->geometry();
    for (int I = 0; I < 4; ++I)
        QVERIFY2(!View.intersects(ToQRect(Probe(*Screen).PanArrow(I)->BoundsRect())),
                 ArrowNames[std::size_t(I)]);
    Screen->DragPictureBy(1000, 1000);
    QCOMPARE(Shown(), QString("0101")); // at the top left corner: only right and down
    QVERIFY(!Screen->DragPictureBy(1, 1));
    // A hidden arrow is not there for the pointer.
    const TRect Left = Probe(*Screen).PanArrow(0)->BoundsRect();
    QCOMPARE(Screen->HotSpots.HotSpotAt(Left.Left + 1, Left.Top + 1), nullptr);
    ClickHotSpot(*Screen, paZoomOut);
    ClickHotSpot(*Screen, paZoomOut);
    ClickHotSpot(*Screen, paZoomOut);
    QCOMPARE(Shown(), QString("0000"));
}

// A picture larger than the page opening at its own size (fitting off): the view takes the
// whole page as before, without arrows, and still moves by the other ways.
void TPanTests::theOpeningViewKeepsTheWholePage() {
    F->SetColoring(SettingLine(Settings::FitPicture, "0"));
    F->WritePicture("a.twk", 600, 400);
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    QCoreApplication::processEvents();
    const TRect P = FixturePage;
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(),
             QRect(P.Left, P.Top, P.Width(), P.Height()));
    for (int I = 0; I < 4; ++I)
        QVERIFY(!Probe(*Screen).PanArrow(I)->Shown());
    QVERIFY(Screen->DragPictureBy(-10, -10));
    ClickHotSpot(*Screen, paZoomIn);
    QCoreApplication::processEvents();
    QVERIFY(Probe(*Screen).PanArrow(0)->Shown());
    QVERIFY(Probe(*Screen).PainterScroll()->geometry().width() < P.Width());
}

// The view is smaller zoomed in, for the arrows: zooming out again keeps the middle by the
// whole page's view, so it comes back to where the picture opened.
void TPanTests::zoomingBackComesBackToTheOpeningView() {
    F->SetColoring(SettingLine(Settings::FitPicture, "0"));
    F->WritePicture("a.twk", 280, 200); // a little taller than the page
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    QCoreApplication::processEvents();
    const QRect Opened = Probe(*Screen).PainterScroll()->geometry();
    QCOMPARE(ViewOffset(*Screen), QPoint(0, 0));
    // As clicks come: no pass of the event loop between them.
    ClickHotSpot(*Screen, paZoomIn);
    ClickHotSpot(*Screen, paZoomOut);
    QCoreApplication::processEvents();
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), Opened);
    QCOMPARE(ViewOffset(*Screen), QPoint(0, 0));
}

std::unique_ptr<QObject> MakePanTests() {
    return std::make_unique<TPanTests>();
}

#include "PanTest.moc"
