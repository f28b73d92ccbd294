// Fingers and pens on the paint screen's picture. Touch events are taken straight from the
// picture's host and handed to the gesture recogniser; what it answers becomes the tool's
// strokes, the view's zoom and scroll, and undo and redo. A pen draws like the mouse, and
// its eraser end holds the eraser while it touches.
#pragma once

#include "model/TouchGesturesU.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#include <QTimer>

class QTabletEvent;
class QTouchEvent;
class QWidget;
class TfrmPaint;

class TPainterTouch : public QObject {
    Q_OBJECT
public:
    // Watches the screen's picture host; Gestures false leaves touches to Qt's mouse.
    TPainterTouch(TfrmPaint& Screen, bool Gestures);
    ~TPainterTouch() override;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool TouchEvent(QTouchEvent* Event);
    bool TabletEvent(QTabletEvent* Event);
    void Carry(const std::vector<TGesture>& Gestures);
    void Stroke(TGestureKind Kind, QPointF Global);
    void ShowPointer(QPointF Global);
    void BeginView(QPointF Global);
    void MoveView(QPointF Global, double Ratio);
    void EndView(QPointF Global, double Ratio);
    void ScrollPictureTo(QPointF PicturePoint, QPointF Global);
    double ClampedScale(double Ratio) const;
    void WaitForDeadline();

    TfrmPaint& FScreen;
    TTouchGestures FGestures;
    QElapsedTimer FClock;
    QTimer FDeadline;
    QWidget* FFingerPointer;   // the tool's pointer under the finger
    QWidget* FPreview;         // the view stretched while the fingers pinch
    QPointF FViewPicturePoint; // the picture point under the fingers when they began
    double FViewScale = 1;     // the view's scale when they began
    bool FPinching = false;
    bool FPenDown = false;
};
