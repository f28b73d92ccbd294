// The hint popup of the themed forms: a small plain-text window in the theme's hint font and
// colour, shown at a screen rectangle.
#pragma once

#include "theme/ThemeSettingsU.h"

#include <QWidget>

// The hint font of the whole application: the platform's until a themed form reads the
// theme's "HintWindow" section over it.
TFontDesc& ApplicationHintFont();

class THintWindow : public QWidget {
    Q_OBJECT
public:
    explicit THintWindow(QWidget* Parent);

    void SetHintColor(TColor Color);
    // Width and height the text needs, wrapped at MaxWidth, with the frame and margins.
    QSize CalcHintSize(const QString& Text, int MaxWidth) const;
    void ActivateHint(const QRect& ScreenRect, const QString& Text);
    void ReleaseHint();
    bool Shown() const { return isVisible(); }
    const QString& text() const { return FText; }

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    QString FText;
    TColor FColor = 0;
};
