// The keyboard's own pointer. The arrow keys steer a pointer that the program draws itself
// (the picture of the pointer the widget under it shows) and Space presses its left button
// there. The system pointer is never placed: a Wayland desktop refuses that, and an X11
// desktop does not need it. Moving the real mouse hands control back to it.
#pragma once

#include <QCursor>
#include <QEvent>
#include <QObject>
#include <QPoint>
#include <QPointer>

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

    // Moves by Dx, Dy pixels. The first move starts where the system pointer is when it is
    // over Surface, else in the middle of Surface.
    void MoveBy(int Dx, int Dy);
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
    QWidget* TargetAt(QPoint P) const;
    void SendMouse(QEvent::Type Type, Qt::MouseButton Button);

    QWidget* FSurface;
    TPointerPicture* FPicture; // child of FSurface
    QPointer<QWidget> FPressTarget;
    QPoint FPosition;
    bool FActive = false;
    bool FButtonDown = false;
};
