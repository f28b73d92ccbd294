// The hint popup: measured and drawn with the same font and wrapping rules.
#include "forms/BaseFHint.h"

#include "platform/QtConvertU.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

namespace {

// Measures and paints a plain-text popup in one shared font. A caller asks CalcHintSize for the
// size, places a rectangle of that size on the screen and hands it to ActivateHint, which stores
// the text and shows the window; paintEvent draws it later. Measuring and painting both read
// ApplicationHintFont, HintPadding and TextFlags, so a change made to one side alone would make
// the text wrap or clip differently from its measured size.
constexpr int HintPadding = 3; // frame and margin on each side
constexpr int TextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

TColor FromQColor(const QColor& C) {
    return RGB(C.red(), C.green(), C.blue());
}

TFontDesc PlatformHintFont() {
    QFont Font = QToolTip::font();
    TFontDesc Desc;
    Desc.Name = Font.family().toStdString();
    // QFontInfo gives a pixel size even for a font set in points, where QFont::pixelSize would
    // return -1.
    Desc.Height = -QFontInfo(Font).pixelSize();
    Desc.Bold = Font.bold();
    Desc.Color = FromQColor(QToolTip::palette().color(QPalette::ToolTipText));
    return Desc;
}

} // namespace

TFontDesc& ApplicationHintFont() {
    // Built on the first call, which needs a running QApplication. Callers get a reference, so a
    // change they make shows in later measurements and paints.
    static TFontDesc Font = PlatformHintFont();
    return Font;
}

THintWindow::THintWindow(QWidget* Parent) : QWidget(Parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    SetHintColor(RGB(255, 251, 240));
}

void THintWindow::SetHintColor(TColor Color) {
    FColor = Color;
    update();
}

QSize THintWindow::CalcHintSize(const QString& Text, int MaxWidth) const {
    int Border = 2 * HintPadding;
    QFontMetrics Metrics(ToQFont(ApplicationHintFont()));
    // With MaxWidth 200 the text wraps at 194, leaving 3 pixels on each side; the large height
    // only keeps the layout from being limited downwards.
    QRect Needed = Metrics.boundingRect(QRect(0, 0, MaxWidth - Border, 100000), TextFlags, Text);
    return QSize(Needed.width() + Border, Needed.height() + Border);
}

void THintWindow::ActivateHint(const QRect& ScreenRect, const QString& Text) {
    FText = Text;
    setGeometry(ScreenRect);
    show();
    update();
}

void THintWindow::ReleaseHint() {
    hide();
}

void THintWindow::paintEvent(QPaintEvent*) {
    QPainter Painter(this);
    Painter.fillRect(rect(), ToQColor(FColor));
    Painter.setPen(ToQColor(ApplicationHintFont().Color));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size, so
    // it is shrunk to stay inside the window.
    Painter.drawRect(rect().adjusted(0, 0, -1, -1));
    Painter.setFont(ToQFont(ApplicationHintFont()));
    // One pixel of slack so rounding in the measurement never wraps the last word.
    Painter.drawText(rect().adjusted(HintPadding, HintPadding, -HintPadding + 1, -HintPadding),
                     TextFlags, FText);
}
