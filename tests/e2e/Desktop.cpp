// The test's hands and eyes on its X display: pointer and keys through xdotool, screenshots.
#include "Desktop.h"

#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>

namespace {

// Each pointer, key or window call here runs one xdotool process and, where it asks something,
// parses the text that comes back; screenshots come from Qt's primary screen instead, so a
// QGuiApplication must exist. Most of the waits look first, return on success, sleep PollMs and
// look again until the time is up, so they look at least once even with a timeout of 0.
// WaitForChange is a WaitForScreen with a comparison as its test. No state is kept between calls.
// Window geometries, screenshots and pointer positions are all taken in the coordinates of the
// whole screen.
constexpr int PollMs = 40;

// The window searches pass AllowFailure, because xdotool reports failure when nothing matches, and
// that is an ordinary answer while polling.
QString Xdotool(const QStringList& Arguments, bool AllowFailure = false) {
    return RunCommand("xdotool", Arguments, AllowFailure);
}

QStringList PointArgs(QPoint At) {
    return {"mousemove", QString::number(At.x()), QString::number(At.y())};
}

// "WINDOW=..", "X=..", "Y=..", "WIDTH=..", "HEIGHT=..", "SCREEN=.." per window.
std::vector<TWindow> ParseGeometries(const QString& Text) {
    std::vector<TWindow> Windows;
    for (const QString& Line : Text.split('\n', Qt::SkipEmptyParts)) {
        const QString Name = Line.section('=', 0, 0);
        const QString Value = Line.section('=', 1);
        // A WINDOW line opens a new entry and the lines after it fill that entry, so X=10, Y=20,
        // WIDTH=300, HEIGHT=200 gives QRect(10, 20, 300, 200). Moving keeps the size and resizing
        // keeps the corner, so the order of these four does not matter.
        if (Name == "WINDOW")
            Windows.push_back(TWindow{Value, QRect()});
        else if (Windows.empty())
            continue;
        else if (Name == "X")
            Windows.back().Geometry.moveLeft(Value.toInt());
        else if (Name == "Y")
            Windows.back().Geometry.moveTop(Value.toInt());
        else if (Name == "WIDTH")
            Windows.back().Geometry.setWidth(Value.toInt());
        else if (Name == "HEIGHT")
            Windows.back().Geometry.setHeight(Value.toInt());
    }
    return Windows;
}

} // namespace

QImage TDesktop::Grab() const {
    // QImage comparison also compares formats, so every screenshot gets the one that ShowsImage
    // converts its expected image to.
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
}

std::vector<TWindow> TDesktop::VisibleWindows(qint64 Pid) const {
    // --all: every condition must hold (xdotool's default is any of them).
    return ParseGeometries(
        Xdotool({"search", "--all", "--onlyvisible", "--pid", QString::number(Pid), "--name", "",
                 "getwindowgeometry", "--shell", "%@"},
                true));
}

namespace {

std::vector<TWindow> WindowsTitled(const QString& Pattern) {
    // %@ hands all the windows found to getwindowgeometry, so one process gives both ids and
    // geometries.
    return ParseGeometries(Xdotool(
        {"search", "--onlyvisible", "--name", Pattern, "getwindowgeometry", "--shell", "%@"},
        true));
}

} // namespace

std::optional<TWindow> TDesktop::WaitForWindowTitled(const QString& Pattern, int TimeoutMs) const {
    QElapsedTimer Timer;
    Timer.start();
    do {
        if (const std::vector<TWindow> Found = WindowsTitled(Pattern); !Found.empty())
            return Found.front();
        QThread::msleep(PollMs);
    } while (Timer.elapsed() < TimeoutMs);
    return std::nullopt;
}

bool TDesktop::WaitForWindowTitledGone(const QString& Pattern, int TimeoutMs) const {
    QElapsedTimer Timer;
    Timer.start();
    do {
        // This also holds when the window has not appeared yet, so wait for it to show before
        // waiting for it to go.
        if (WindowsTitled(Pattern).empty())
            return true;
        QThread::msleep(PollMs);
    } while (Timer.elapsed() < TimeoutMs);
    return false;
}

std::optional<TWindow> TDesktop::WaitForWindow(qint64 Pid, QSize Size, int TimeoutMs) const {
    QElapsedTimer Timer;
    Timer.start();
    do {
        // Size is the only mark looked at: of two windows of Pid with equal size, the one xdotool
        // lists first is returned.
        for (const TWindow& Window : VisibleWindows(Pid))
            if (Window.Geometry.size() == Size)
                return Window;
        QThread::msleep(PollMs);
    } while (Timer.elapsed() < TimeoutMs);
    return std::nullopt;
}

bool TDesktop::WaitForWindowGone(qint64 Pid, QSize Size, int TimeoutMs) const {
    QElapsedTimer Timer;
    Timer.start();
    do {
        bool Found = false;
        for (const TWindow& Window : VisibleWindows(Pid))
            Found = Found || Window.Geometry.size() == Size;
        // A process without visible windows passes too, for instance one that has already ended.
        if (!Found)
            return true;
        QThread::msleep(PollMs);
    } while (Timer.elapsed() < TimeoutMs);
    return false;
}

std::optional<QImage> TDesktop::WaitForScreen(const std::function<bool(const QImage&)>& Test,
                                              int TimeoutMs) const {
    QElapsedTimer Timer;
    Timer.start();
    do {
        // The caller gets the very image Test accepted, since a new screenshot could already
        // differ. Test runs once per screenshot, so anything it writes to is written again each
        // time.
        QImage Screen = Grab();
        if (Test(Screen))
            return Screen;
        QThread::msleep(PollMs);
    } while (Timer.elapsed() < TimeoutMs);
    return std::nullopt;
}

std::optional<QImage> TDesktop::WaitForChange(const QImage& Before, QRect Area,
                                              int TimeoutMs) const {
    // Before should come from Grab: an image of another format would compare as changed at once.
    const QImage Old = Before.copy(Area);
    return WaitForScreen([&](const QImage& Screen) { return Screen.copy(Area) != Old; }, TimeoutMs);
}

QImage TDesktop::WaitForCalm(QRect Area, int TimeoutMs) const {
    QImage Last = Grab();
    QElapsedTimer Timer;
    Timer.start();
    while (Timer.elapsed() < TimeoutMs) {
        // Screenshots are 160 ms apart (4 * 40), and each is compared with the one before it, not
        // with the first. On timeout the latest one is returned, with no sign that Area was still
        // changing.
        QThread::msleep(4 * PollMs);
        QImage Next = Grab();
        if (Next.copy(Area) == Last.copy(Area))
            return Next;
        Last = std::move(Next);
    }
    return Last;
}

void TDesktop::MoveTo(QPoint At) const {
    Xdotool(PointArgs(At));
}

void TDesktop::Click(QPoint At) const {
    Xdotool(PointArgs(At) + QStringList{"click", "1"});
}

void TDesktop::Drag(const std::vector<QPoint>& Path) const {
    if (Path.empty())
        return;
    // All steps go into one xdotool run. For points A, B, C it is: move to A, press, sleep, move
    // to B, sleep, move to C, release. The sleeps spread the moves out in time; a single point is
    // a plain click.
    QStringList Arguments = PointArgs(Path.front()) + QStringList{"mousedown", "1"};
    for (std::size_t I = 1; I < Path.size(); ++I)
        Arguments += QStringList{"sleep", "0.02"} + PointArgs(Path[I]);
    Arguments += QStringList{"mouseup", "1"};
    Xdotool(Arguments);
}

void TDesktop::Focus(const TWindow& Window) const {
    // --sync waits until the focus has really changed, so keys sent next reach this window.
    Xdotool({"windowfocus", "--sync", Window.Id});
}

void TDesktop::Key(const QString& Keys) const {
    // --clearmodifiers lifts modifiers that are held down while the key is sent, so a Shift held
    // through KeyDown does not combine with it; name it in Keys instead.
    Xdotool({"key", "--clearmodifiers", Keys});
}

void TDesktop::Keys(const QStringList& Keys) const {
    if (!Keys.isEmpty())
        Xdotool(QStringList{"key", "--clearmodifiers"} + Keys);
}

void TDesktop::KeyDown(const QString& Key) const {
    // The key stays down on the X server after xdotool ends, so each call needs its KeyUp.
    Xdotool({"keydown", Key});
}

void TDesktop::KeyUp(const QString& Key) const {
    Xdotool({"keyup", Key});
}

QPoint TDesktop::PointerPosition() const {
    // "X=..", "Y=..", "SCREEN=..", "WINDOW=.."
    QPoint At;
    for (const QString& Line : Xdotool({"getmouselocation", "--shell"}).split('\n')) {
        if (Line.startsWith("X="))
            At.setX(Line.mid(2).toInt());
        else if (Line.startsWith("Y="))
            At.setY(Line.mid(2).toInt());
    }
    return At;
}

bool ShowsImage(const QImage& Screen, QPoint Where, const QImage& Expected) {
    // The copy always has Expected's size; any part of it beyond the screen's edge is filled with
    // zero pixels.
    const QImage Part = Screen.copy(QRect(Where, Expected.size()));
    return Part == Expected.convertToFormat(QImage::Format_RGB32);
}
