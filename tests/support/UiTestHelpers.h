// Pointer and key input delivered straight to a widget, as the window system would.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

inline void SendMouse(QWidget* Target, QEvent::Type Type, QPoint At,
                      Qt::MouseButton Button = Qt::NoButton) {
    QPointF Local(At);
    // Qt counts the button among those held during its press but no longer at its release. A move
    // sent here holds none, so it is not a drag.
    Qt::MouseButtons Held = Type == QEvent::MouseButtonPress ? Qt::MouseButtons(Button)
                                                             : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent Event(Type, Local, Target->mapToGlobal(Local), Button, Held, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so a test can check their effect on its next
    // line, and the event may live on the stack.
    QApplication::sendEvent(Target, &Event);
}

inline void MoveTo(QWidget* Target, QPoint At) {
    SendMouse(Target, QEvent::MouseMove, At);
}
inline void Press(QWidget* Target, QPoint At, Qt::MouseButton Button = Qt::LeftButton) {
    SendMouse(Target, QEvent::MouseButtonPress, At, Button);
}
inline void Release(QWidget* Target, QPoint At, Qt::MouseButton Button = Qt::LeftButton) {
    SendMouse(Target, QEvent::MouseButtonRelease, At, Button);
}
inline void LeaveWindow(QWidget* Target) {
    QEvent Event(QEvent::Leave);
    QApplication::sendEvent(Target, &Event);
}
// Both halves go to Target, so it must still exist after its handler for the press has run.
inline void TypeKey(QWidget* Target, int Key, const QString& Text) {
    QKeyEvent Down(QEvent::KeyPress, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Down);
    QKeyEvent Up(QEvent::KeyRelease, Key, Qt::NoModifier, Text);
    QApplication::sendEvent(Target, &Up);
}
