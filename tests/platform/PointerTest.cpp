// The keyboard's own pointer: steered, gliding and pressed without ever placing the system
// pointer.
#include "ServicesTests.h"

#include "FakePlatform.h"
#include "platform/PlatformU.h"
#include "platform/PointerU.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

namespace {

// The Qt platform with a stand-in system pointer.
class TStandInPointerPlatform : public TQtPlatform {
public:
    // Keeps a reference to the test's point, not a copy, so a later change of that point moves the
    // reported system pointer. The point must outlive the platform.
    explicit TStandInPointerPlatform(const QPoint& APosition) : FPosition(APosition) {}
    TPoint PointerPosition() override { return TPoint{FPosition.x(), FPosition.y()}; }

private:
    const QPoint& FPosition;
};

// Button is the one that caused the event, Buttons are those held after it. A release of the left
// button therefore has LeftButton in the first and NoButton in the second.
struct TClick {
    QEvent::Type Type;
    QPoint At;
    Qt::MouseButton Button;
    Qt::MouseButtons Buttons;
};

class TClickRecorder : public QWidget {
public:
    using QWidget::QWidget;
    std::vector<TClick> Clicks;

protected:
    void mousePressEvent(QMouseEvent* Event) override { Record(Event); }
    void mouseMoveEvent(QMouseEvent* Event) override { Record(Event); }
    void mouseReleaseEvent(QMouseEvent* Event) override { Record(Event); }

private:
    // The position is in the recorder's own coordinates, so tests compare it with points inside
    // that widget.
    void Record(QMouseEvent* Event) {
        Clicks.push_back(
            {Event->type(), Event->position().toPoint(), Event->button(), Event->buttons()});
    }
};

class TPointerTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around each test function and each data row, so no test sees
    // the pointer state of another.
    void init();
    void cleanup();
    void startsAtItsHomeNeverAtTheSystemPointer();
    void aHeldArrowGlidesFasterAndFaster_data();
    void aHeldArrowGlidesFasterAndFaster();
    void pressMoveAndReleaseReachTheWidgetUnderIt();
    void theWidgetGrabbingTheMouseTakesTheClick();
    void staysOnTheSurfaceAndNeverPlacesTheSystemPointer();
    void drawsThePointerOfTheWidgetUnderIt();
    void aRealMouseMoveTakesOver();

private:
    std::unique_ptr<QWidget> FWindow;
    // The window owns both recorders, so these pointers are valid only from init until cleanup
    // drops the window.
    TClickRecorder* FInner = nullptr;
    TClickRecorder* FOther = nullptr;
    std::unique_ptr<TKeyboardPointer> FPointer;
    QPoint FSystemPointer; // what the stand-in system pointer reports
    std::unique_ptr<TInstalledPlatform<TStandInPointerPlatform>> FPlatform;
};

void TPointerTests::init() {
    FWindow = std::make_unique<QWidget>();
    // The recorders are 100 x 100 and do not overlap: FInner covers x from 20 to 119, FOther from
    // 150 to 249. A point inside one is never inside the other.
    FWindow->setGeometry(40, 50, 300, 200);
    FInner = new TClickRecorder(FWindow.get());
    FInner->setGeometry(20, 30, 100, 100);
    FOther = new TClickRecorder(FWindow.get());
    FOther->setGeometry(150, 30, 100, 100);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
    // As on Wayland: the program learns of no pointer outside its window.
    FSystemPointer = QPoint(-10000, -10000);
    FPlatform = std::make_unique<TInstalledPlatform<TStandInPointerPlatform>>(FSystemPointer);
    FPointer = std::make_unique<TKeyboardPointer>(*FWindow);
}

void TPointerTests::cleanup() {
    // The pointer goes first, because it works on the window, and the window goes last.
    FPointer.reset();
    FPlatform.reset();
    FWindow.reset();
}

void TPointerTests::startsAtItsHomeNeverAtTheSystemPointer() {
    // A real position on the window that differs from the expected start, so a pointer starting
    // from the system's place would fail the next check.
    FSystemPointer = FWindow->mapToGlobal(QPoint(30, 40));
    FPointer->MoveBy(1, 0);
    QCOMPARE(FPointer->Position(), FWindow->rect().center() + QPoint(1, 0));
    // Stop ends the steering, and the next move starts from home again instead of the last
    // position.
    FPointer->Stop();
    FPointer->SetHome([] { return QPoint(60, 70); });
    FPointer->MoveBy(0, 2);
    QCOMPARE(FPointer->Position(), QPoint(60, 72));
    FPointer->Stop();
    FPointer->SetHome([] { return QPoint(-5, 70); }); // off the surface
    // Moving by nothing still brings the pointer up. Since the home lies off the surface, it
    // appears at the centre.
    FPointer->MoveBy(0, 0);
    QCOMPARE(FPointer->Position(), FWindow->rect().center());
}

void TPointerTests::aHeldArrowGlidesFasterAndFaster_data() {
    QTest::addColumn<int>("HeldMs");
    QTest::addColumn<bool>("Fast");
    QTest::addColumn<int>("AtLeast");
    QTest::addColumn<int>("AtMost");
    // The taps must match exactly, while the holds get wide limits, because their distance depends
    // on how punctually the timers run.
    QTest::newRow("a tap moves one pixel") << 0 << false << 1 << 1;
    QTest::newRow("a tap with Shift moves eight") << 0 << true << 8 << 8;
    QTest::newRow("a short hold stays slow") << 400 << false << 10 << 60;
    QTest::newRow("a second's hold goes far") << 1000 << false << 200 << 400;
}

void TPointerTests::aHeldArrowGlidesFasterAndFaster() {
    QFETCH(int, HeldMs);
    QFETCH(bool, Fast);
    QFETCH(int, AtLeast);
    QFETCH(int, AtMost);
    // Wide enough for the longest hold: from x = 10 at most 400 pixels lead to 410, well short of
    // the right edge that would stop the glide.
    FWindow->resize(800, 600);
    FPointer->SetHome([] { return QPoint(10, 300); });
    FPointer->Steer(+1, 0, Fast);
    // The repeat must not add a step of its own, or the tap rows would move 2 and 16 pixels
    // instead of 1 and 8.
    FPointer->Steer(+1, 0, Fast); // a key repeat
    if (HeldMs > 0)
        QTest::qWait(HeldMs);
    // No direction means the arrow was let go; the position is read right after it and must not
    // change any more.
    FPointer->Steer(0, 0, Fast);
    const QPoint Moved = FPointer->Position() - QPoint(10, 300);
    QVERIFY2(Moved.x() >= AtLeast && Moved.x() <= AtMost, QByteArray::number(Moved.x()));
    QCOMPARE(Moved.y(), 0);
    QTest::qWait(50); // let go: no more glide
    QCOMPARE(FPointer->Position() - QPoint(10, 300), Moved);
}

void TPointerTests::pressMoveAndReleaseReachTheWidgetUnderIt() {
    // 5,7 in FInner is 25,37 in the window. Moving by 3 later makes it 8,7 in FInner.
    FPointer->SetHome([this] { return FInner->mapTo(FWindow.get(), QPoint(5, 7)); });
    FPointer->Press(true);
    FPointer->MoveBy(3, 0);
    FPointer->Press(false);
    FPointer->Press(false); // a second release sends nothing
    QCOMPARE(FInner->Clicks.size(), std::size_t(3));
    QCOMPARE(FInner->Clicks[0].Type, QEvent::MouseButtonPress);
    QCOMPARE(FInner->Clicks[0].At, QPoint(5, 7));
    QCOMPARE(FInner->Clicks[0].Button, Qt::LeftButton);
    QCOMPARE(FInner->Clicks[0].Buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(FInner->Clicks[1].Type, QEvent::MouseMove);
    QCOMPARE(FInner->Clicks[1].At, QPoint(8, 7));
    QCOMPARE(FInner->Clicks[1].Buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(FInner->Clicks[2].Type, QEvent::MouseButtonRelease);
    QCOMPARE(FInner->Clicks[2].Buttons, Qt::MouseButtons(Qt::NoButton));
    QVERIFY(FOther->Clicks.empty());
}

void TPointerTests::theWidgetGrabbingTheMouseTakesTheClick() {
    FPointer->SetHome([this] { return FInner->mapTo(FWindow.get(), QPoint(5, 7)); });
    FOther->grabMouse();
    FPointer->Press(true);
    // Released before the checks, so that a failing one cannot leave the mouse grabbed for the
    // tests that follow.
    FOther->releaseMouse();
    QVERIFY(FInner->Clicks.empty());
    QCOMPARE(FOther->Clicks.size(), std::size_t(1));
    // The point is mapped although it lies outside the grabbing widget: 25 - 150 = -125 and 37 -
    // 30 = 7.
    QCOMPARE(FOther->Clicks[0].At, FOther->mapFrom(FWindow.get(), QPoint(25, 37)));
}

void TPointerTests::staysOnTheSurfaceAndNeverPlacesTheSystemPointer() {
    const QPoint Before = QCursor::pos();
    // Far more than the window's 300 x 200, so the pointer must stop at the last pixels, 0,199
    // here and 299,0 after the next move.
    FPointer->MoveBy(-1000, 1000);
    QCOMPARE(FPointer->Position(), QPoint(0, FWindow->height() - 1));
    FPointer->MoveBy(5000, -5000);
    QCOMPARE(FPointer->Position(), QPoint(FWindow->width() - 1, 0));
    QCOMPARE(QCursor::pos(), Before);
}

void TPointerTests::drawsThePointerOfTheWidgetUnderIt() {
    QPixmap Picture(12, 12);
    Picture.fill(Qt::red);
    FInner->setCursor(QCursor(Picture, 2, 3));
    FPointer->SetHome([this] { return FInner->mapTo(FWindow.get(), QPoint(40, 40)); });
    FPointer->MoveBy(0, 0);
    const QImage Shown = FWindow->grab().toImage();
    // With the hotspot 2,3 on the point 40,40, the picture's corner lies at 38,37. Adding 6 each
    // way gives 44,43, the middle of the 12 x 12 picture.
    QCOMPARE(Shown.pixelColor(FInner->mapTo(FWindow.get(), QPoint(40 - 2 + 6, 40 - 3 + 6))),
             QColor(Qt::red));
    // The system pointer is hidden while the drawn one is shown, and Stop must give it back.
    QVERIFY(QGuiApplication::overrideCursor() &&
            QGuiApplication::overrideCursor()->shape() == Qt::BlankCursor);
    FPointer->Stop();
    QVERIFY(!QGuiApplication::overrideCursor());
    QVERIFY(FWindow->grab().toImage().pixelColor(FInner->mapTo(FWindow.get(), QPoint(44, 43))) !=
            QColor(Qt::red));
}

void TPointerTests::aRealMouseMoveTakesOver() {
    FPointer->MoveBy(1, 1);
    QVERIFY(FPointer->Active());
    QTest::mouseMove(FOther, QPoint(10, 10));
    // Lets events that are still waiting be delivered before the state is read.
    QCoreApplication::processEvents();
    QVERIFY(!FPointer->Active());
}

} // namespace

std::unique_ptr<QObject> MakePointerTests() {
    return std::make_unique<TPointerTests>();
}

#include "PointerTest.moc"
