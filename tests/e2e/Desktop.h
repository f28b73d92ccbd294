// The test's hands and eyes on its X display: pointer and keys through xdotool, screenshots.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

struct TWindow {
    QString Id;
    QRect Geometry; // on the screen
};

class TDesktop {
public:
    // The whole screen as it is now (the pointer is not part of it).
    QImage Grab() const;

    // The windows of process Pid that are on the screen.
    std::vector<TWindow> VisibleWindows(qint64 Pid) const;
    // The window of Pid of exactly this size, once it is on the screen; nullopt after
    // TimeoutMs.
    std::optional<TWindow> WaitForWindow(qint64 Pid, QSize Size, int TimeoutMs = 20000) const;
    // The window on the screen whose title matches Pattern (an extended regular expression,
    // any case), of any process; nullopt after TimeoutMs.
    std::optional<TWindow> WaitForWindowTitled(const QString& Pattern, int TimeoutMs = 20000) const;
    // True once no window whose title matches Pattern is on the screen.
    bool WaitForWindowTitledGone(const QString& Pattern, int TimeoutMs = 10000) const;
    // True once no window of Pid of this size is on the screen.
    bool WaitForWindowGone(qint64 Pid, QSize Size, int TimeoutMs = 10000) const;

    // Takes screenshots until Test holds for one; gives that one, or nullopt after TimeoutMs.
    std::optional<QImage> WaitForScreen(const std::function<bool(const QImage&)>& Test,
                                        int TimeoutMs = 10000) const;
    // Waits until Area differs from Before; gives the changed screen.
    std::optional<QImage> WaitForChange(const QImage& Before, QRect Area,
                                        int TimeoutMs = 10000) const;
    // Waits until Area stops changing (two screenshots in a row alike); gives the last one.
    QImage WaitForCalm(QRect Area, int TimeoutMs = 5000) const;

    void MoveTo(QPoint At) const;
    void Click(QPoint At) const;
    // Presses the left button at the first point, moves through the others, releases it.
    void Drag(const std::vector<QPoint>& Path) const;
    // Gives Window the keyboard focus (there is no window manager to do it).
    void Focus(const TWindow& Window) const;
    // Presses and releases a key by its X name, with modifiers: "Page_Down", "ctrl+s", "y".
    void Key(const QString& Keys) const;
    // Presses and releases each of Keys in turn.
    void Keys(const QStringList& Keys) const;
    // Presses a key and keeps it down, until KeyUp.
    void KeyDown(const QString& Key) const;
    void KeyUp(const QString& Key) const;
    QPoint PointerPosition() const;
};

// True when Part of Screen at Where is pixel for pixel Expected.
bool ShowsImage(const QImage& Screen, QPoint Where, const QImage& Expected);
