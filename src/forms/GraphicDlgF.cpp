// Enter and Escape on the default and cancel buttons, and placement of the themed dialogs.
#include "forms/GraphicDlgF.h"

#include <QGuiApplication>
#include <QScreen>

// Adds default and cancel keys and centring to the themed form. Derived dialogs point
// DefaultHotSpot and CancelHotSpot at their buttons; a key whose pointer is null goes on to the
// base class like any other.
TfrmBaseGfx* PaintScreen = nullptr;

TfrmGraphicDlg::TfrmGraphicDlg(const std::string& FormName, QWidget* Owner, QSize DesignSize)
    : TfrmBaseGfx(FormName, Owner, DesignSize) {
    if (Owner)
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void TfrmGraphicDlg::KeyPress(char32_t Key) {
    if (Key == 13 && DefaultHotSpot) {
        DefaultHotSpot->Click();
        return;
    }
    if (Key == 27 && CancelHotSpot) {
        CancelHotSpot->Click();
        return;
    }
    TfrmBaseGfx::KeyPress(Key);
}

void TfrmGraphicDlg::showEvent(QShowEvent* Event) {
    QRect Around;
    if (QWidget* Owner = parentWidget())
        Around = Owner->window()->frameGeometry();
    else if (QScreen* Screen = QGuiApplication::primaryScreen())
        Around = Screen->availableGeometry();
    // Centre minus half the size: a 788 x 506 dialog over a 1920 x 1080 area at the origin, centre
    // (959, 539), lands at (565, 286).
    if (Around.isValid())
        move(Around.center() - QPoint(width() / 2, height() / 2));
    TfrmBaseGfx::showEvent(Event);
}
