// The themed look of plain boxes.
#include "platform/ThemedLookU.h"

#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The low byte is red: FF red, FF green and E1 blue.
constexpr TColor DefaultBoxColor = 0x00E1FFFF; // a pale yellow, as the hints are

} // namespace

void ApplyThemedLook(QWidget& Box) {
    if (!ThemeSettings || !ThemeSettings->ThemeIni || !ThemeSettings->HasTheme())
        return;
    const TIniFile& Theme = *ThemeSettings->ThemeIni;
    TFontDesc Font{"DejaVu Sans", -12, false, clBlack};
    ReadFont(Theme, "HintWindow", "", Font);
    // The sign survives, so ToQFont still reads the height the same way: -12 becomes -18, a
    // character height of 18 pixels, and a cell height of 15 becomes 22.
    Font.Height = Font.Height * 3 / 2;
    const QColor Back =
        ToQColor(TColor(Theme.ReadInteger("HintWindow", "Color", int(DefaultBoxColor))));
    const QColor Text = ToQColor(Font.Color);
    // Starting from the box's own palette keeps the roles that are not set below.
    QPalette Colours = Box.palette();
    for (QPalette::ColorRole Role : {QPalette::Window, QPalette::Button})
        Colours.setColor(Role, Back);
    for (QPalette::ColorRole Role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        Colours.setColor(Role, Text);
    Box.setPalette(Colours);
    // Without this, a plain child widget would let its parent show through instead of painting the
    // Window colour.
    Box.setAutoFillBackground(true);
    Box.setFont(ToQFont(Font));
}

void MakeLarge(QWidget& Box, int Percent) {
    const QScreen* Screen = Box.screen() ? Box.screen() : QGuiApplication::primaryScreen();
    const QSize Room = Screen ? Screen->availableSize() : QSize(800, 600);
    // On a screen 1920 pixels wide, 60 percent gives 1152; above 100 percent the screen's width is
    // the limit. Only the minimum is set, so the box may still grow wider.
    Box.setMinimumWidth(std::min(Room.width(), Room.width() * Percent / 100));
}
