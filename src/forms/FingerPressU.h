// A finger on a themed form. Qt hands a touch that no widget takes to the form as a mouse;
// a finger has no hover, so a button's hint waits for a long press, which shows the hint and
// speaks it, and lifting the finger after that clicks nothing. A quick sideways swipe is told
// to the form instead of a click. With the parent's gestures setting off, a finger is the
// mouse and nothing more.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QTimer>

class QMouseEvent;
class TfrmBaseGfx;

// How long a finger rests on a button before its hint shows, in ms.
constexpr int LongPressMs = 500;

class TFingerPress : public QObject {
    Q_OBJECT
public:
    // Watches Form's own pointer input; a child of Form.
    explicit TFingerPress(TfrmBaseGfx& Form);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    bool Press(QMouseEvent* Event);
    bool Move(QMouseEvent* Event);
    bool Release(QMouseEvent* Event);
    void Held();

    TfrmBaseGfx& FForm;
    QTimer FHold;
    QElapsedTimer FSince;
    QPoint FDownAt;
    bool FDown = false;
    bool FWandered = false; // too far for a long press or a click on the same spot
    bool FHintShown = false;
};

// Which way a finger went from From to To in Ms: -1 to the left, +1 to the right, 0 no
// swipe (too short, too slow or too steep).
int SwipeDirection(QPoint From, QPoint To, qint64 Ms);
