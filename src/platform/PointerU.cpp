// Moving the pointer with QCursor and pressing its left button by sending the press or
// release to the widget that would receive a real one.
#include "platform/PointerU.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QWidget>

void MoveMousePointer(int Dx, int Dy) {
    QCursor::setPos(QCursor::pos() + QPoint(Dx, Dy));
}

void SetPointerToItself() {
    QCursor::setPos(QCursor::pos());
}

void InjectLeftButton(bool Down) {
    const QPoint Global = QCursor::pos();
    QWidget* Target = QWidget::mouseGrabber();
    if (!Target)
        Target = QApplication::widgetAt(Global);
    if (!Target)
        return; // over another program's window or the desktop
    const QPointF Local = Target->mapFromGlobal(QPointF(Global));
    const QPointF InWindow = Target->window()->mapFromGlobal(QPointF(Global));
    QMouseEvent Event(Down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, Local, InWindow,
                      QPointF(Global), Qt::LeftButton, Down ? Qt::LeftButton : Qt::NoButton,
                      QGuiApplication::keyboardModifiers());
    QApplication::sendEvent(Target, &Event);
}
