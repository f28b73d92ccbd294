// Taking and giving back the keyboard as the window shows, hides and is blocked.
#include "platform/KeyboardGrabU.h"

#include <QEvent>
#include <QWidget>

// Follows one window's events and fits the keyboard grab to them: showing, activation and
// unblocking lead to Take, hiding and blocking to Release. FBlocked keeps Take from grabbing while
// a modal window is over it. The filter returns false, so the window still gets its events.
TKeyboardGrab::TKeyboardGrab(QWidget& Window) : QObject(&Window), FWindow(Window) {
    FWindow.installEventFilter(this);
    if (FWindow.isVisible())
        Take();
}

TKeyboardGrab::~TKeyboardGrab() {
    Release();
}

bool TKeyboardGrab::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched != &FWindow)
        return false;
    switch (Event->type()) {
    case QEvent::WindowBlocked:
        FBlocked = true;
        Release();
        break;
    case QEvent::WindowUnblocked:
        // Cleared first, or Take would do nothing.
        FBlocked = false;
        Take();
        break;
    case QEvent::Show:
    case QEvent::WindowActivate:
        Take();
        break;
    case QEvent::Hide:
        Release();
        break;
    default:
        break;
    }
    return false;
}

void TKeyboardGrab::Take() {
    if (!FBlocked && FWindow.isVisible() && QWidget::keyboardGrabber() != &FWindow)
        FWindow.grabKeyboard();
}

void TKeyboardGrab::Release() {
    // A grab held by another widget is left alone.
    if (QWidget::keyboardGrabber() == &FWindow)
        FWindow.releaseKeyboard();
}
