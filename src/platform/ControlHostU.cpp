// Hosting a windowless control in a QWidget.
#include "platform/ControlHostU.h"

#include "platform/CursorTableU.h"
#include "platform/QtConvertU.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <optional>

namespace {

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
    return TPoint{int(std::floor(P.x())), int(std::floor(P.y()))};
}

} // namespace

TControlHost::TControlHost(TWindowlessControl& Control, QWidget* Parent)
    : QWidget(Parent), FControl(&Control), FShownCursorId(INT_MIN) {
    setMouseTracking(true);
    setAttribute(Qt::WA_NoSystemBackground);
    FControl->OnRequestRepaint = [this](const TRect& R) { update(ToQRect(R)); };
    FControl->OnCapturePointer = [this](bool Capture) {
        if (Capture)
            grabMouse();
        else
            releaseMouse();
    };
    FControl->OnBoundsChanged = [this] { FollowBounds(); };
    connect(&TCursorTable::Instance(), &TCursorTable::CursorChanged, this, [this](int Id) {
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
    if (!FControl)
        return;
    FControl->OnRequestRepaint = nullptr;
    FControl->OnCapturePointer = nullptr;
    FControl->OnBoundsChanged = nullptr;
    FControl = nullptr;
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
    for (const QRect& Dirty : Event->region()) {
        QRect Area = Dirty.intersected(rect());
        if (Area.isEmpty())
            continue;
        if (Ratio > 1) {
            const QRect DeviceArea(Area.topLeft() * Ratio, Area.size() * Ratio);
            QImage Device(DeviceArea.size(), QImage::Format_ARGB32_Premultiplied);
            Device.fill(Qt::transparent);
            TPixelView32 View{reinterpret_cast<std::uint32_t*>(Device.bits()),
                              int(Device.bytesPerLine() / 4), ToTRect(DeviceArea)};
            if (FControl->PaintDevicePixels(View, Ratio)) {
                Device.setDevicePixelRatio(Ratio);
                Painter.drawImage(Area.topLeft(), Device);
                continue;
            }
        }
        QImage Surface(Area.size(), QImage::Format_ARGB32_Premultiplied);
        Surface.fill(Qt::transparent);
        TPixelView32 View{reinterpret_cast<std::uint32_t*>(Surface.bits()),
                          int(Surface.bytesPerLine() / 4), ToTRect(Area)};
        FControl->Paint(View);
        Painter.drawImage(Area.topLeft(), Surface);
    }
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
