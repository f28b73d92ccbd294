// The keyboard held by one window while it shows, for a kiosk: on X11 the desktop's own
// shortcuts (Alt+Tab, the Super key, launcher keys) no longer reach the window manager.
// A modal window over it (a question, the password, the grown-up gate) gets the keyboard
// while it shows, and the window takes it back after.
//
// What it does not stop: on X11, keys the X server or the kernel handle before any client
// (Ctrl+Alt+F1 to F12 switching consoles, Ctrl+Alt+Backspace where enabled, SysRq), the
// login manager's Ctrl+Alt+Del, the power button, and the mouse; a grab another program
// holds already (a screen locker) wins. On Wayland no client may take the keyboard from the
// compositor: the grab keeps keys within the program only, and the desktop keeps its
// shortcuts.
#pragma once

#include <QObject>

class QWidget;

class TKeyboardGrab : public QObject {
public:
    explicit TKeyboardGrab(QWidget& Window);
    ~TKeyboardGrab() override;
    TKeyboardGrab(const TKeyboardGrab&) = delete;
    TKeyboardGrab& operator=(const TKeyboardGrab&) = delete;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Take();
    void Release();

    QWidget& FWindow;
    bool FBlocked = false; // a modal window is over it
};
