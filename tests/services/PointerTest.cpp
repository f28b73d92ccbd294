// The keyboard's mouse: moving the pointer and pressing its left button where it is.
#include "ServicesTests.h"

#include "platform/PointerU.h"

#include <QCursor>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include <vector>

namespace {

// Checks pointer moves and injected left-button events against real widgets. Before each test a
// window is shown with two recorders side by side, and each recorder appends a TClick for a press
// or release that reaches it. The tests place the pointer, inject the button and compare the two
// lists, so a click that lands on the wrong widget shows up as well. The window is destroyed after
// each test, which keeps clicks from carrying over.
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
    // QWidget's own handlers are not called: they would ignore the event and let it pass on to the
    // parent window.
    void mousePressEvent(QMouseEvent* Event) override { Record(Event); }
    void mouseReleaseEvent(QMouseEvent* Event) override { Record(Event); }

private:
    void Record(QMouseEvent* Event) {
        // The position is local to this widget. On a release, buttons() no longer holds the button
        // just let go, while button() still names it.
        Clicks.push_back(
            {Event->type(), Event->position().toPoint(), Event->button(), Event->buttons()});
    }
};

class TPointerTests : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each of the test slots below.
    void init();
    void cleanup();
    void movesByTheOffsetAndStaysWhenSetToItself();
    void pressAndReleaseReachTheWidgetUnderThePointer();
    void theWidgetGrabbingTheMouseTakesTheClick();
    void aClickOverNoWindowGoesNowhere();

private:
    std::unique_ptr<QWidget> FWindow;
    // Both recorders are owned by FWindow as its children. These pointers are valid only between
    // init and cleanup.
    TClickRecorder* FInner = nullptr;
    TClickRecorder* FOther = nullptr;
};

void TPointerTests::init() {
    FWindow = std::make_unique<QWidget>();
    FWindow->setGeometry(40, 50, 300, 200);
    FInner = new TClickRecorder(FWindow.get());
    FInner->setGeometry(20, 30, 100, 100);
    FOther = new TClickRecorder(FWindow.get());
    // FInner spans x 20 to 119 and FOther x 150 to 249 in the window, so no point lies over both.
    FOther->setGeometry(150, 30, 100, 100);
    FWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
}

void TPointerTests::cleanup() {
    FWindow.reset();
}

void TPointerTests::movesByTheOffsetAndStaysWhenSetToItself() {
    QCursor::setPos(100, 100);
    MoveMousePointer(3, -2);
    QCOMPARE(QCursor::pos(), QPoint(103, 98));
    // Offsets count from where the pointer now stands: 103 - 8 = 95 and 98 + 8 = 106.
    MoveMousePointer(-8, 8);
    QCOMPARE(QCursor::pos(), QPoint(95, 106));
    SetPointerToItself();
    QCOMPARE(QCursor::pos(), QPoint(95, 106));
}

void TPointerTests::pressAndReleaseReachTheWidgetUnderThePointer() {
    QCursor::setPos(FInner->mapToGlobal(QPoint(5, 7)));
    InjectLeftButton(true);
    InjectLeftButton(false);
    QCOMPARE(FInner->Clicks.size(), std::size_t(2));
    QCOMPARE(FInner->Clicks[0].Type, QEvent::MouseButtonPress);
    QCOMPARE(FInner->Clicks[0].At, QPoint(5, 7));
    QCOMPARE(FInner->Clicks[0].Button, Qt::LeftButton);
    QCOMPARE(FInner->Clicks[0].Buttons, Qt::MouseButtons(Qt::LeftButton));
    QCOMPARE(FInner->Clicks[1].Type, QEvent::MouseButtonRelease);
    QCOMPARE(FInner->Clicks[1].Button, Qt::LeftButton);
    QCOMPARE(FInner->Clicks[1].Buttons, Qt::MouseButtons(Qt::NoButton));
    QVERIFY(FOther->Clicks.empty());
}

void TPointerTests::theWidgetGrabbingTheMouseTakesTheClick() {
    QCursor::setPos(FInner->mapToGlobal(QPoint(5, 7)));
    // The pointer stays over FInner, so only the grab can bring the press to FOther.
    FOther->grabMouse();
    InjectLeftButton(true);
    // Released before the checks, because a failing QCOMPARE returns at once and would leave the
    // mouse grabbed.
    FOther->releaseMouse();
    QVERIFY(FInner->Clicks.empty());
    QCOMPARE(FOther->Clicks.size(), std::size_t(1));
    // The position is local to the grabber even outside it: (5, 7) in FInner is (25, 37) in the
    // window and (-125, 7) in FOther.
    QCOMPARE(FOther->Clicks[0].At, FOther->mapFromGlobal(QCursor::pos()));
}

void TPointerTests::aClickOverNoWindowGoesNowhere() {
    // With the geometry set in init the bottom right is (339, 249), so the pointer goes to (389,
    // 299), clear of the window.
    QCursor::setPos(FWindow->geometry().bottomRight() + QPoint(50, 50));
    InjectLeftButton(true);
    InjectLeftButton(false);
    QVERIFY(FInner->Clicks.empty());
    QVERIFY(FOther->Clicks.empty());
}

} // namespace

// Stands outside the unnamed namespace so that other units can link to it.
std::unique_ptr<QObject> MakePointerTests() {
    return std::make_unique<TPointerTests>();
}

#include "PointerTest.moc"
