// The keyboard's own pointer. The arrow keys steer a pointer that the program draws itself
// (the picture of the pointer the widget under it shows) and Space presses its left button
// there. The system pointer is never placed: a Wayland desktop refuses that, and an X11
// desktop does not need it. Moving the real mouse hands control back to it.
//
// A held arrow glides the pointer as the desktop's mouse keys do: a tap moves it one pixel
// (eight with Shift), and after a short pause it speeds up over a second to its top speed.
// The distance follows the time held, not how often the window system repeats the key.
#pragma once

#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;
class TPointerPicture;

class TKeyboardPointer : public QObject {
    Q_OBJECT
public:
    // Steers a pointer over Surface (and its children); Surface outlives it.
    explicit TKeyboardPointer(QWidget& Surface);
    ~TKeyboardPointer() override;

    bool Active() const { return FActive; }
    QPoint Position() const { return FPosition; } // in Surface's coordinates

    // Where the pointer starts each time it takes over (in Surface's coordinates); the
    // middle of Surface unless set.
    void SetHome(std::function<QPoint()> Home) { FHome = std::move(Home); }

    // Moves by Dx, Dy pixels, starting the pointer at its home first.
    void MoveBy(int Dx, int Dy);
    // The arrows held now, each of Dx, Dy -1, 0 or +1. A new direction moves one step at
    // once and glides on while it is held; the same direction again (a key repeat) changes
    // nothing; 0, 0 stops. Fast is Shift: bigger steps, top speed at once.
    void Steer(int Dx, int Dy, bool Fast);
    // A press (Down) or release of the left button at the pointer, delivered to the widget
    // grabbing the mouse, or else to the widget under the pointer. Starts the pointer.
    void Press(bool Down);
    // The picture under the pointer may have changed (a new tool or paint colour).
    void Refresh();
    // The real pointer takes over: the drawn pointer goes.
    void Stop();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Start();
    void Glide();
    void StopGlide();
    QWidget* TargetAt(QPoint P) const;
    void SendMouse(QEvent::Type Type, Qt::MouseButton Button);

    QWidget* FSurface;
    TPointerPicture* FPicture; // child of FSurface
    QPointer<QWidget> FPressTarget;
    std::function<QPoint()> FHome;
    QPoint FPosition;
    bool FActive = false;
    bool FButtonDown = false;

    // The glide of a held arrow.
    QTimer FGlideTimer;
    QElapsedTimer FHeld;  // since the arrows were first pressed
    qint64 FGlidedTo = 0; // ms of the hold already turned into movement
    double FCarry = 0;    // the part of a pixel not moved yet
    QPoint FDirection;
    bool FFast = false;
};

// How fast a held arrow glides, in pixels a second, after HeldMs milliseconds.
double GlideSpeed(qint64 HeldMs, bool Fast);
