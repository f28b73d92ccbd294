// The widget that shows a toolkit-free windowless control: it paints the dirty part through a
// 32-bit view, passes pointer input in control coordinates and serves the control's requests
// for repaints, pointer capture and size changes.
#pragma once

#include "painting/WindowlessControlU.h"

#include <QImage>
#include <QWidget>

class TControlHost : public QWidget {
    Q_OBJECT
public:
    // The control is not owned; it must outlive the host or be detached first.
    TControlHost(TWindowlessControl& Control, QWidget* Parent);
    ~TControlHost() override;

    TWindowlessControl* Control() const { return FControl; }
    // Stops serving the control (called when the control goes before its host).
    void Detach();
    // Shows the pointer of the control's CursorId now.
    void RefreshCursor();

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;

private:
    bool PaintDevicePixels(QPainter& Painter, const QRect& Area, int Ratio);
    void PaintOpaque(QPainter& Painter, const QRect& Area);
    void PaintBlended(QPainter& Painter, const QRect& Area);
    void FollowBounds();
    TWindowlessControl* FControl;
    int FShownCursorId;
    QImage FSurface; // an opaque control's, reused from paint to paint
};
