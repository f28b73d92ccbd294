// The full-screen backdrop behind a screen.
#include "forms/ScreenBackdropU.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

// Puts a screen widget inside a full-screen window that fills the space around it with a colour or
// a picture. The constructor makes the screen its child and watches its events, so showing,
// hiding, resizing or retitling the screen carries over to the backdrop. The picture is scaled
// once per window size and kept in FShownImage, which a resize clears. When the screen is
// destroyed, the backdrop hides and deletes itself.
TScreenBackdrop::TScreenBackdrop(QWidget& Screen, QColor Color, QImage Image)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), FScreen(&Screen), FColor(Color),
      FImage(std::move(Image)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setWindowTitle(Screen.windowTitle());
    // Read before setParent, which hides a widget that was visible.
    const bool WasShown = Screen.isVisible();
    Screen.setParent(this, Qt::Widget);
    Screen.installEventFilter(this);
    connect(&Screen, &QObject::destroyed, this, [this] {
        FScreen = nullptr;
        hide();
        // Deletion is put off because this runs in the middle of the screen's own destruction.
        deleteLater();
    });
    CentreScreen();
    if (WasShown) {
        Screen.show();
        ShowWithScreen();
    }
}

void TScreenBackdrop::ShowWithScreen() {
    // A backdrop already on display is only raised and activated, with its geometry left alone.
    if (!isVisible()) {
        // Without a window manager nothing would enlarge the window for its full-screen state.
        if (QScreen* Display = screen())
            setGeometry(Display->geometry());
        showFullScreen();
    }
    raise();
    activateWindow();
    if (FScreen)
        FScreen->setFocus(Qt::ActiveWindowFocusReason);
}

void TScreenBackdrop::CentreScreen() {
    // A 788 x 506 screen in a 1920 x 1080 window goes to (566, 287). A screen larger than the
    // window gets negative offsets and is cut about equally on opposite sides.
    if (FScreen)
        FScreen->move((width() - FScreen->width()) / 2, (height() - FScreen->height()) / 2);
}

void TScreenBackdrop::resizeEvent(QResizeEvent* Event) {
    QWidget::resizeEvent(Event);
    FShownImage = QImage();
    CentreScreen();
}

void TScreenBackdrop::paintEvent(QPaintEvent* Event) {
    QPainter Painter(this);
    // WA_OpaquePaintEvent stops Qt from clearing the background, so both branches must cover the
    // whole exposed area.
    if (FImage.isNull()) {
        Painter.fillRect(Event->rect(), FColor);
        return;
    }
    // The picture covers the window and the excess is cut from the right or bottom: 800 x 600 for
    // a 1920 x 1080 window becomes 1920 x 1440, of which the top 1080 rows are kept.
    if (FShownImage.size() != size())
        FShownImage =
            FImage.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
                .copy(QRect(QPoint(0, 0), size()));
    Painter.drawImage(Event->rect().topLeft(), FShownImage, Event->rect());
}

bool TScreenBackdrop::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == FScreen) {
        switch (Event->type()) {
        // Sent even while the backdrop itself is hidden.
        case QEvent::ShowToParent:
            ShowWithScreen();
            break;
        case QEvent::HideToParent:
            hide();
            break;
        case QEvent::Resize:
            CentreScreen();
            break;
        case QEvent::WindowTitleChange:
            setWindowTitle(FScreen->windowTitle());
            break;
        default:
            break;
        }
    }
    // The events are only observed here, so the screen still handles them itself.
    return QWidget::eventFilter(Watched, Event);
}

QColor EdgeColor(const QImage& Image) {
    if (Image.isNull())
        return QColor(Qt::black);
    // Sums and count over the border pixels. A non-null image has at least one column, so N is
    // above zero at the division.
    long long R = 0, G = 0, B = 0, N = 0;
    auto Add = [&](int X, int Y) {
        const QRgb C = Image.pixel(X, Y);
        R += qRed(C);
        G += qGreen(C);
        B += qBlue(C);
        ++N;
    };
    for (int X = 0; X < Image.width(); ++X) {
        Add(X, 0);
        Add(X, Image.height() - 1);
    }
    // The corners were counted with the rows above, so the sides leave them out: a 4 x 3 image
    // gives 8 pixels from the rows and 2 from the sides.
    for (int Y = 1; Y + 1 < Image.height(); ++Y) {
        Add(0, Y);
        Add(Image.width() - 1, Y);
    }
    return QColor(int(R / N), int(G / N), int(B / N));
}
