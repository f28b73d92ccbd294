// Hosting a windowless control in a QWidget.
#include "platform/ControlHostU.h"

#include "platform/CursorTableU.h"
#include "platform/QtConvertU.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

// Lets a control that knows nothing of Qt live in a widget. The constructor hooks the control's
// requests for repaint, pointer capture and bounds to the widget; paint and mouse events go the
// other way, as calls on the control. The control is only borrowed: Detach unhooks it and sets
// FControl to null, which the methods test before using it. The pointer shown is remembered by id,
// so it is set again only when the id or the image under it changes.
std::optional<TMouseButton> ControlButton(Qt::MouseButton Button) {
    switch (Button) {
    case Qt::LeftButton:
        return TMouseButton::Left;
    case Qt::RightButton:
        return TMouseButton::Right;
    case Qt::MiddleButton:
        return TMouseButton::Middle;
    default:
        return std::nullopt;
    }
}

TShiftState ShiftOf(const QInputEvent* Event) {
    Qt::KeyboardModifiers Mods = Event->modifiers();
    return TShiftState{Mods.testFlag(Qt::ShiftModifier), Mods.testFlag(Qt::ControlModifier),
                       Mods.testFlag(Qt::AltModifier)};
}

TPoint PointOf(const QMouseEvent* Event) {
    QPointF P = Event->position();
    // Rounded down rather than toward zero: while the mouse is captured a point can lie left of
    // the widget, and -0.5 must become -1, not 0, which is inside.
    return TPoint{int(std::floor(P.x())), int(std::floor(P.y()))};
}

} // namespace

// INT_MIN stands for no pointer shown yet, so the RefreshCursor at the end sets the first one.
TControlHost::TControlHost(TWindowlessControl& Control, QWidget* Parent)
    : QWidget(Parent), FControl(&Control), FShownCursorId(INT_MIN) {
    // Without tracking, Qt reports moves only while a button is held, and the control would not
    // learn of hovering.
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tells Qt that painting covers every pixel of the area, which only an opaque control can
    // promise.
    setAttribute(Qt::WA_OpaquePaintEvent, FControl->Opaque());
    FControl->OnRequestRepaint = [this](const TRect& R) { update(ToQRect(R)); };
    FControl->OnCapturePointer = [this](bool Capture) {
        if (Capture)
            grabMouse();
        else
            releaseMouse();
    };
    FControl->OnBoundsChanged = [this] { FollowBounds(); };
    connect(&TCursorTable::Instance(), &TCursorTable::CursorChanged, this, [this](int Id) {
        // The id is the same but its image is new, so the remembered id is dropped; otherwise
        // RefreshCursor would see no change and return.
        if (FControl && Id == FControl->CursorId)
            FShownCursorId = INT_MIN;
        RefreshCursor();
    });
    FollowBounds();
    RefreshCursor();
}

TControlHost::~TControlHost() {
    Detach();
}

void TControlHost::Detach() {
    // A second call does nothing, as when the destructor runs after an earlier Detach.
    if (!FControl)
        return;
    // These hooks hold a pointer to this host, so they must not stay in a control that lives
    // longer.
    FControl->OnRequestRepaint = nullptr;
    FControl->OnCapturePointer = nullptr;
    FControl->OnBoundsChanged = nullptr;
    FControl = nullptr;
    // A grab left behind would keep sending the mouse here, with no control to release it.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
}

void TControlHost::RefreshCursor() {
    if (!FControl || FControl->CursorId == FShownCursorId)
        return;
    FShownCursorId = FControl->CursorId;
    setCursor(TCursorTable::Instance().Cursor(FShownCursorId));
}

void TControlHost::FollowBounds() {
    if (FControl)
        setGeometry(ToQRect(FControl->BoundsRect()));
}

void TControlHost::paintEvent(QPaintEvent* Event) {
    if (!FControl)
        return;
    QPainter Painter(this);
    // On a HiDPI screen the control may draw its device pixels itself rather than have its
    // own pixels enlarged.
    const int Ratio = int(std::lround(devicePixelRatioF()));
    // Each dirty rectangle is painted by itself, so two small changes far apart do not repaint all
    // that lies between them.
    for (const QRect& Dirty : Event->region()) {
        QRect Area = Dirty.intersected(rect());
        if (Area.isEmpty())
            continue;
        // Ratio is a whole number: a scale of 1.25 rounds to 1 and skips this, while 1.5 rounds to
        // 2. When the control declines, the area is painted in its own pixels below.
        if (Ratio > 1 && PaintDevicePixels(Painter, Area, Ratio))
            continue;
        if (FControl->Opaque())
            PaintOpaque(Painter, Area);
        else
            PaintBlended(Painter, Area);
    }
}

bool TControlHost::PaintDevicePixels(QPainter& Painter, const QRect& Area, int Ratio) {
    // At ratio 2, an area at 10,20 of 30 by 40 becomes one at 20,40 of 60 by 80.
    const QRect DeviceArea(Area.topLeft() * Ratio, Area.size() * Ratio);
    QImage Device(DeviceArea.size(), QImage::Format_ARGB32_Premultiplied);
    Device.fill(Qt::transparent);
    // The view takes its row length in 32-bit pixels, hence the bytes divided by 4.
    TPixelView32 View{reinterpret_cast<std::uint32_t*>(Device.bits()),
                      int(Device.bytesPerLine() / 4), ToTRect(DeviceArea)};
    // Nothing has been drawn with Painter yet, so a refusal leaves the area untouched for the
    // ordinary way.
    if (!FControl->PaintDevicePixels(View, Ratio))
        return false;
    // With the ratio set, Qt draws the image at its size divided by Ratio, which is the size of
    // Area again.
    Device.setDevicePixelRatio(Ratio);
    Painter.drawImage(Area.topLeft(), Device);
    return true;
}

// One surface, kept and grown, painted over without a clear and drawn unblended.
void TControlHost::PaintOpaque(QPainter& Painter, const QRect& Area) {
    // Width and height grow separately and do not shrink: after areas of 100 by 20 and 30 by 50
    // the surface is 100 by 50.
    if (FSurface.width() < Area.width() || FSurface.height() < Area.height())
        FSurface = QImage(std::max(FSurface.width(), Area.width()),
                          std::max(FSurface.height(), Area.height()), QImage::Format_RGB32);
    FControl->Paint(TPixelView32{reinterpret_cast<std::uint32_t*>(FSurface.bits()),
                                 int(FSurface.bytesPerLine() / 4), ToTRect(Area)});
    // Only the corner of Area's size is drawn, as the rest may hold pixels of earlier paints.
    Painter.drawImage(Area.topLeft(), FSurface, QRect(QPoint(0, 0), Area.size()));
}

void TControlHost::PaintBlended(QPainter& Painter, const QRect& Area) {
    QImage Surface(Area.size(), QImage::Format_ARGB32_Premultiplied);
    // A new surface starts transparent, so what the control leaves unpainted lets the widget's
    // background show through.
    Surface.fill(Qt::transparent);
    FControl->Paint(TPixelView32{reinterpret_cast<std::uint32_t*>(Surface.bits()),
                                 int(Surface.bytesPerLine() / 4), ToTRect(Area)});
    Painter.drawImage(Area.topLeft(), Surface);
}

void TControlHost::mousePressEvent(QMouseEvent* Event) {
    auto Button = ControlButton(Event->button());
    if (!FControl || !Button)
        return;
    TPoint P = PointOf(Event);
    FControl->MouseDown(*Button, ShiftOf(Event), P.x, P.y);
}

void TControlHost::mouseMoveEvent(QMouseEvent* Event) {
    if (!FControl)
        return;
    // Comes before the control hears of the move, so a CursorId that MouseMove changes is shown at
    // the next RefreshCursor.
    RefreshCursor();
    TPoint P = PointOf(Event);
    FControl->MouseMove(ShiftOf(Event), P.x, P.y);
}

void TControlHost::mouseReleaseEvent(QMouseEvent* Event) {
    auto Button = ControlButton(Event->button());
    if (!FControl || !Button)
        return;
    TPoint P = PointOf(Event);
    FControl->MouseUp(*Button, ShiftOf(Event), P.x, P.y);
}

void TControlHost::enterEvent(QEnterEvent* Event) {
    RefreshCursor();
    QWidget::enterEvent(Event);
}
