// Long presses and swipes of a finger on a themed form.
#include "forms/FingerPressU.h"

#include "forms/BaseF.h"
#include "settings/SettingsTableU.h"
#include "theme/ProgramSettingsU.h"

#include <QInputDevice>
#include <QMouseEvent>
#include <QPointingDevice>

#include <cstdlib>

namespace {

// How far a finger may wander and still rest, in pixels.
constexpr int RestSlop = 16;
constexpr int SwipeLeast = 60;
constexpr qint64 SwipeMostMs = 800;

// Qt moves its mouse to a finger before it presses there, naming the mouse as the device of
// that move but itself as its source; a pen's mouse names the pen.
bool FromFinger(const QMouseEvent* Event) {
    const QPointingDevice* Device = Event->pointingDevice();
    const auto Type = Device ? Device->type() : QInputDevice::DeviceType::Unknown;
    if (Type == QInputDevice::DeviceType::TouchScreen)
        return true;
    return Event->source() == Qt::MouseEventSynthesizedByQt &&
           Type != QInputDevice::DeviceType::Stylus && Type != QInputDevice::DeviceType::Airbrush;
}

QPoint ClientPoint(const QMouseEvent* Event) {
    return Event->position().toPoint();
}

} // namespace

int SwipeDirection(QPoint From, QPoint To, qint64 Ms) {
    const int Dx = To.x() - From.x(), Dy = To.y() - From.y();
    if (Ms > SwipeMostMs || std::abs(Dx) < SwipeLeast || std::abs(Dx) < 2 * std::abs(Dy))
        return 0;
    return Dx < 0 ? -1 : +1;
}

TFingerPress::TFingerPress(TfrmBaseGfx& Form) : QObject(&Form), FForm(Form) {
    FHold.setSingleShot(true);
    FHold.setInterval(LongPressMs);
    connect(&FHold, &QTimer::timeout, this, [this] { Held(); });
    Form.installEventFilter(this);
}

bool TFingerPress::eventFilter(QObject* Watched, QEvent* Event) {
    const QEvent::Type Type = Event->type();
    if (Watched != &FForm || (Type != QEvent::MouseButtonPress && Type != QEvent::MouseMove &&
                              Type != QEvent::MouseButtonRelease))
        return false;
    auto* Mouse = static_cast<QMouseEvent*>(Event);
    const bool Finger = FromFinger(Mouse) && VxIni().Bool(Settings::Gestures);
    FForm.SetFingerPointing(Finger);
    if (!Finger)
        return false;
    switch (Type) {
    case QEvent::MouseButtonPress:
        return Press(Mouse);
    case QEvent::MouseMove:
        return Move(Mouse);
    default:
        return Release(Mouse);
    }
}

bool TFingerPress::Press(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton)
        return false;
    FForm.HideHint(); // the hint of an earlier long press
    FDown = true;
    FWandered = false;
    FHintShown = false;
    FDownAt = ClientPoint(Event);
    FSince.start();
    FHold.start();
    return false;
}

bool TFingerPress::Move(QMouseEvent* Event) {
    if (FDown && (ClientPoint(Event) - FDownAt).manhattanLength() > RestSlop) {
        FWandered = true;
        FHold.stop();
    }
    return false;
}

bool TFingerPress::Release(QMouseEvent* Event) {
    if (!FDown || Event->button() != Qt::LeftButton)
        return false;
    FDown = false;
    FHold.stop();
    if (FHintShown) { // the finger asked what the button is, not to press it
        if (FForm.HoverHotSpot)
            FForm.HoverHotSpot->SetState(hsOver);
        return true;
    }
    if (const int Direction = SwipeDirection(FDownAt, ClientPoint(Event), FSince.elapsed())) {
        if (FForm.HoverHotSpot)
            FForm.HoverHotSpot->SetState(hsNormal);
        FForm.Swiped(Direction);
        return true;
    }
    return false;
}

void TFingerPress::Held() {
    if (!FDown || FWandered)
        return;
    FHintShown = FForm.ShowHoverHint();
}
