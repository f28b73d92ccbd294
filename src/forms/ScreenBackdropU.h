// The full-screen backdrop a screen sits on when the program covers the display: the theme's
// screen keeps its own size in the middle, and no desktop shows or takes a click around it.
// The screen becomes a child of the backdrop, so the window system never has to place it
// (a Wayland desktop would not).
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

class TScreenBackdrop : public QWidget {
    Q_OBJECT
public:
    // Takes Screen in, centred; the backdrop shows, hides and takes its title with it. It is
    // deleted once the screen is.
    TScreenBackdrop(QWidget& Screen, QColor Color, QImage Image);

    QWidget* Screen() const { return FScreen; }
    QColor Color() const { return FColor; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CentreScreen();
    void ShowWithScreen();

    QWidget* FScreen;
    QColor FColor;
    QImage FImage;
    QImage FShownImage; // FImage scaled to cover the backdrop
};

// The colour around a picture's edge, a backdrop that continues a screen's own background.
QColor EdgeColor(const QImage& Image);
