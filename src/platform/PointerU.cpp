// The keyboard's pointer: drawn over the surface, acting through the widgets' own mouse
// handlers with events the program makes itself.
#include "platform/PointerU.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>

// The drawn pointer: a see-through layer over the whole surface that takes no input.
class TPointerPicture : public QWidget {
public:
    explicit TPointerPicture(QWidget& Surface) : QWidget(&Surface) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // Shows Cursor with its hot spot at P (in the surface's coordinates).
    void ShowAt(QPoint P, const QCursor& Cursor) {
        const QRect Old = Shown();
        FAt = P;
        FCursor = Cursor;
        setGeometry(parentWidget()->rect());
        if (!isVisible())
            show();
        raise();
        update(Old.united(Shown()));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        const QPixmap Picture = FCursor.pixmap();
        if (!Picture.isNull()) {
            Painter.drawPixmap(FAt - FCursor.hotSpot(), Picture);
            return;
        }
        // A pointer of the desktop's own shapes has no picture to copy: an arrow.
        QPainterPath Arrow;
        Arrow.moveTo(0, 0);
        Arrow.lineTo(0, 17);
        Arrow.lineTo(4, 13);
        Arrow.lineTo(7, 20);
        Arrow.lineTo(10, 19);
        Arrow.lineTo(7, 12);
        Arrow.lineTo(12, 12);
        Arrow.closeSubpath();
        Painter.setRenderHint(QPainter::Antialiasing);
        Painter.translate(FAt);
        Painter.setPen(QPen(Qt::white, 1.5));
        Painter.setBrush(Qt::black);
        Painter.drawPath(Arrow);
    }

private:
    QRect Shown() const {
        const QPixmap Picture = FCursor.pixmap();
        if (Picture.isNull())
            return QRect(FAt - QPoint(2, 2), QSize(17, 25));
        return QRect(FAt - FCursor.hotSpot(), Picture.deviceIndependentSize().toSize())
            .adjusted(-1, -1, 1, 1);
    }

    QPoint FAt;
    QCursor FCursor;
};

namespace {

constexpr int TapStep = 1;
constexpr int FastTapStep = 8;
constexpr qint64 GlidePauseMs = 150; // a tap never glides
constexpr qint64 GlideRampMs = 1000; // from the first speed to the top one
constexpr double FirstSpeed = 80;    // pixels a second
constexpr double TopSpeed = 640;
constexpr int GlideTickMs = 15;

// The pointer a widget shows: its own, or the nearest parent's that has one.
QCursor ShownCursor(const QWidget* Widget) {
    for (; Widget; Widget = Widget->parentWidget())
        if (Widget->testAttribute(Qt::WA_SetCursor))
            return Widget->cursor();
    return QCursor(Qt::ArrowCursor);
}

} // namespace

double GlideSpeed(qint64 HeldMs, bool Fast) {
    if (HeldMs < GlidePauseMs)
        return 0;
    if (Fast)
        return TopSpeed;
    const double Ramp = std::min(1.0, double(HeldMs - GlidePauseMs) / double(GlideRampMs));
    return FirstSpeed + (TopSpeed - FirstSpeed) * Ramp;
}

TKeyboardPointer::TKeyboardPointer(QWidget& Surface)
    : FSurface(&Surface), FPicture(new TPointerPicture(Surface)) {
    qApp->installEventFilter(this);
    FGlideTimer.setInterval(GlideTickMs);
    connect(&FGlideTimer, &QTimer::timeout, this, &TKeyboardPointer::Glide);
}

TKeyboardPointer::~TKeyboardPointer() {
    if (FActive)
        QGuiApplication::restoreOverrideCursor();
}

void TKeyboardPointer::Start() {
    if (FActive)
        return;
    // Never where the mouse was left: a child at the keys cannot see that it sits on a
    // button.
    const QPoint Home = FHome ? FHome() : FSurface->rect().center();
    FPosition = FSurface->rect().contains(Home) ? Home : FSurface->rect().center();
    FActive = true;
    // One pointer on the screen: the real one hides until the mouse moves again.
    QGuiApplication::setOverrideCursor(Qt::BlankCursor);
}

void TKeyboardPointer::Stop() {
    if (!FActive)
        return;
    FActive = false;
    StopGlide();
    FPicture->hide();
    QGuiApplication::restoreOverrideCursor();
}

void TKeyboardPointer::MoveBy(int Dx, int Dy) {
    Start();
    const QRect Bounds = FSurface->rect();
    FPosition = QPoint(std::clamp(FPosition.x() + Dx, Bounds.left(), Bounds.right()),
                       std::clamp(FPosition.y() + Dy, Bounds.top(), Bounds.bottom()));
    SendMouse(QEvent::MouseMove, Qt::NoButton);
    Refresh();
}

void TKeyboardPointer::Steer(int Dx, int Dy, bool Fast) {
    const QPoint Direction(Dx, Dy);
    if (Direction.isNull()) {
        Glide(); // the time held up to the release still counts
        StopGlide();
        return;
    }
    if (FGlideTimer.isActive()) {
        Glide(); // what the old direction was owed
        FFast = Fast;
        if (Direction == FDirection)
            return;
    } else {
        FHeld.start();
        FGlidedTo = 0;
        FCarry = 0;
        FGlideTimer.start();
    }
    FDirection = Direction;
    FFast = Fast;
    const int Step = Fast ? FastTapStep : TapStep;
    MoveBy(Dx * Step, Dy * Step);
}

// Turns the time held since the last glide into pixels at the speed reached by now.
void TKeyboardPointer::Glide() {
    if (!FGlideTimer.isActive())
        return;
    const qint64 Now = FHeld.elapsed();
    const qint64 From = std::max(FGlidedTo, GlidePauseMs);
    FGlidedTo = Now;
    if (Now <= From)
        return;
    FCarry += GlideSpeed(Now, FFast) * double(Now - From) / 1000.0;
    const int Pixels = int(FCarry);
    FCarry -= Pixels;
    if (Pixels > 0)
        MoveBy(FDirection.x() * Pixels, FDirection.y() * Pixels);
}

void TKeyboardPointer::StopGlide() {
    FGlideTimer.stop();
    FDirection = QPoint();
}

void TKeyboardPointer::Press(bool Down) {
    Start();
    if (Down == FButtonDown)
        return;
    FButtonDown = Down;
    SendMouse(Down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Qt::LeftButton);
    Refresh();
}

void TKeyboardPointer::Refresh() {
    if (FActive)
        FPicture->ShowAt(FPosition, ShownCursor(TargetAt(FPosition)));
}

QWidget* TKeyboardPointer::TargetAt(QPoint P) const {
    if (QWidget* Grabber = QWidget::mouseGrabber())
        return Grabber;
    QWidget* Child = FSurface->childAt(P);
    return Child ? Child : FSurface;
}

void TKeyboardPointer::SendMouse(QEvent::Type Type, Qt::MouseButton Button) {
    // A release goes where the press went, as with a real button.
    QWidget* Target = Type == QEvent::MouseButtonRelease && FPressTarget ? FPressTarget.data()
                                                                         : TargetAt(FPosition);
    if (Type == QEvent::MouseButtonPress)
        FPressTarget = Target;
    const QPointF Global = FSurface->mapToGlobal(QPointF(FPosition));
    const Qt::MouseButtons Buttons = FButtonDown ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent Event(Type, Target->mapFromGlobal(Global), Target->window()->mapFromGlobal(Global),
                      Global, Button, Buttons, QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(Target, &Event);
    if (Type == QEvent::MouseButtonRelease)
        FPressTarget = nullptr;
}

// Only the window system's own pointer moves hand control back. A window that loses the
// keyboard never hears the arrow let go: the glide ends there.
bool TKeyboardPointer::eventFilter(QObject* Watched, QEvent* Event) {
    if (Event->type() == QEvent::WindowDeactivate && Watched == FSurface->window())
        StopGlide();
    if (FActive && Event->type() == QEvent::MouseMove && Event->spontaneous() &&
        Watched->isWidgetType() && static_cast<QWidget*>(Watched)->window() == FSurface->window())
        Stop();
    return QObject::eventFilter(Watched, Event);
}
