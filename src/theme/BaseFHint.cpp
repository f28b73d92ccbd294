// The hint popup over a QLabel tool-tip window.
#include "theme/BaseFHint.h"

#include "platform/QtConvertU.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPalette>
#include <QToolTip>

namespace {

// Measures, colours and shows a plain-text hint label from one process-wide font description. That
// description starts as Qt's tool-tip font and can be changed through the reference
// ApplicationHintFont returns. ActivateHint takes text colour and font from it anew each time,
// while the background stays as SetHintColor last left it.
constexpr int HintMargin = 2;
constexpr int HintFrame = 1;

TColor FromQColor(const QColor& C) {
    return RGB(C.red(), C.green(), C.blue());
}

TFontDesc PlatformHintFont() {
    QFont Font = QToolTip::font();
    TFontDesc Desc;
    Desc.Name = Font.family().toStdString();
    // Negative because TFontDesc uses that sign for character height; QFontInfo gives a pixel size
    // even for a font set in points, so 13 pixels become -13.
    Desc.Height = -QFontInfo(Font).pixelSize();
    Desc.Bold = Font.bold();
    Desc.Color = FromQColor(QToolTip::palette().color(QPalette::ToolTipText));
    return Desc;
}

} // namespace

TFontDesc& ApplicationHintFont() {
    static TFontDesc Font = PlatformHintFont();
    return Font;
}

THintWindow::THintWindow(QWidget* Parent) : QLabel(Parent, Qt::ToolTip | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(HintFrame);
    setMargin(HintMargin);
    setAutoFillBackground(true);
    SetHintColor(RGB(255, 251, 240));
}

void THintWindow::SetHintColor(TColor Color) {
    QPalette Colors = palette();
    Colors.setColor(QPalette::Window, ToQColor(Color));
    Colors.setColor(QPalette::WindowText, ToQColor(ApplicationHintFont().Color));
    setPalette(Colors);
    setFont(ToQFont(ApplicationHintFont()));
}

QSize THintWindow::CalcHintSize(const QString& Text, int MaxWidth) const {
    // Margin and frame on both sides make 2 * (2 + 1) = 6, so a MaxWidth of 300 wraps the text at
    // 294 and the 6 are added back to the result.
    int Border = 2 * (HintMargin + HintFrame);
    QFontMetrics Metrics(ToQFont(ApplicationHintFont()));
    QRect Needed = Metrics.boundingRect(QRect(0, 0, MaxWidth - Border, 100000),
                                        Qt::TextWordWrap | Qt::AlignLeft, Text);
    return QSize(Needed.width() + Border, Needed.height() + Border);
}

void THintWindow::ActivateHint(const QRect& ScreenRect, const QString& Text) {
    QPalette Colors = palette();
    Colors.setColor(QPalette::WindowText, ToQColor(ApplicationHintFont().Color));
    setPalette(Colors);
    setFont(ToQFont(ApplicationHintFont()));
    setText(Text);
    setGeometry(ScreenRect);
    show();
}

void THintWindow::ReleaseHint() {
    hide();
}
