// Fingers and pens on the picture: touch points to the gesture recogniser and back, the
// stretched view of a pinch, the pointer under the finger and the pen's eraser end.
#include "app/PainterTouchU.h"

#include "app/PaintFRM.h"
#include "painting/ZoomStepsU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"

#include <QGesture>
#include <QPainter>
#include <QPointingDevice>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// How far a pinch may stretch the view before the picture is left to the stretched copy:
// below it two fingers just move the picture, drawn as it is.
constexpr double PinchStart = 0.05;

QPointF GlobalOf(TTouchAt At) {
    return QPointF(At.X, At.Y);
}

TTouchAt TouchAt(QPointF Global) {
    return TTouchAt{Global.x(), Global.y()};
}

// The tool's pointer drawn under a finger, where no system pointer shows.
class TFingerPointer : public QWidget {
public:
    explicit TFingerPointer(QWidget* Parent) : QWidget(Parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }
    void ShowAt(const QCursor& Cursor, QPoint At) {
        FPicture = Cursor.pixmap();
        if (FPicture.isNull()) { // the desktop's plain pointers: nothing of ours to show
            hide();
            return;
        }
        setGeometry(QRect(At - Cursor.hotSpot(), FPicture.deviceIndependentSize().toSize()));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        Painter.drawPixmap(0, 0, FPicture);
    }

private:
    QPixmap FPicture;
};

// The view as it was when the pinch began, stretched about the fingers until they lift and
// the picture settles on a zoom step.
class TPinchPreview : public QWidget {
public:
    explicit TPinchPreview(QWidget* Parent) : QWidget(Parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }
    void Begin(const QRect& Area, const QImage& Backdrop, const QPixmap& View, QPoint ViewAt,
               QPointF Anchor) {
        setGeometry(Area);
        FBackdrop = Backdrop.size() == parentWidget()->size() ? Backdrop.copy(Area) : QImage();
        FView = View;
        FViewAt = ViewAt - Area.topLeft();
        FAnchor = Anchor - QPointF(Area.topLeft());
        FCentre = FAnchor;
        FFactor = 1;
        raise();
        show();
    }
    // Centre in the parent's coordinates.
    void Stretch(QPointF Centre, double Factor) {
        FCentre = Centre - QPointF(pos());
        FFactor = Factor;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter Painter(this);
        if (FBackdrop.isNull())
            Painter.fillRect(rect(), Qt::black);
        else
            Painter.drawImage(0, 0, FBackdrop);
        Painter.setRenderHint(QPainter::SmoothPixmapTransform, FFactor < 1);
        Painter.translate(FCentre);
        Painter.scale(FFactor, FFactor);
        Painter.translate(-FAnchor);
        Painter.drawPixmap(FViewAt, FView);
    }

private:
    QImage FBackdrop;
    QPixmap FView;
    QPoint FViewAt;
    QPointF FAnchor;
    QPointF FCentre;
    double FFactor = 1;
};

} // namespace

TPainterTouch::TPainterTouch(TfrmPaint& Screen, bool Gestures)
    : FScreen(Screen), FFingerPointer(new TFingerPointer(&Screen)),
      FPreview(new TPinchPreview(&Screen)) {
    FClock.start();
    FDeadline.setSingleShot(true);
    connect(&FDeadline, &QTimer::timeout, this, [this] {
        FGestures.Tick(FClock.elapsed());
        Carry(FGestures.Take());
    });
    FScreen.PainterHost->setAttribute(Qt::WA_AcceptTouchEvents, Gestures);
    // The scroll area's own two-finger pan would scroll the picture a second time.
    if (Gestures)
        FScreen.sbPainter->viewport()->ungrabGesture(Qt::PanGesture);
    FScreen.PainterHost->installEventFilter(this);
}

TPainterTouch::~TPainterTouch() {
    if (FScreen.PainterHost)
        FScreen.PainterHost->removeEventFilter(this);
}

bool TPainterTouch::eventFilter(QObject* Watched, QEvent* Event) {
    switch (Event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return TouchEvent(static_cast<QTouchEvent*>(Event));
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return TabletEvent(static_cast<QTabletEvent*>(Event));
    default:
        return QObject::eventFilter(Watched, Event);
    }
}

// Points are handed over in the screen's coordinates, which stay still while two fingers
// scroll the picture under them.
bool TPainterTouch::TouchEvent(QTouchEvent* Event) {
    const qint64 Ms = FClock.elapsed();
    if (Event->type() == QEvent::TouchCancel) {
        FGestures.Cancel();
    } else {
        for (const QEventPoint& Point : Event->points()) {
            const TTouchAt At = TouchAt(Point.globalPosition());
            switch (Point.state()) {
            case QEventPoint::Pressed:
                FGestures.Press(Point.id(), At, Ms);
                break;
            case QEventPoint::Updated:
                FGestures.Move(Point.id(), At, Ms);
                break;
            case QEventPoint::Released:
                FGestures.Release(Point.id(), At, Ms);
                break;
            default:
                break;
            }
        }
    }
    Carry(FGestures.Take());
    WaitForDeadline();
    Event->accept();
    return true;
}

void TPainterTouch::WaitForDeadline() {
    if (const auto Deadline = FGestures.Deadline())
        FDeadline.start(int(std::max<qint64>(0, *Deadline - FClock.elapsed())));
    else
        FDeadline.stop();
}

void TPainterTouch::Carry(const std::vector<TGesture>& Gestures) {
    for (const TGesture& G : Gestures) {
        const QPointF At = GlobalOf(G.At);
        switch (G.Kind) {
        case TGestureKind::PointerShown:
            ShowPointer(At);
            break;
        case TGestureKind::PointerGone:
            FFingerPointer->hide();
            break;
        case TGestureKind::StrokeDown:
        case TGestureKind::StrokeMove:
        case TGestureKind::StrokeUp:
            Stroke(G.Kind, At);
            break;
        case TGestureKind::ViewBegin:
            BeginView(At);
            break;
        case TGestureKind::ViewMove:
            MoveView(At, G.Ratio);
            break;
        case TGestureKind::ViewEnd:
            EndView(At, G.Ratio);
            break;
        case TGestureKind::Undo:
            FScreen.UndoStep();
            break;
        case TGestureKind::Redo:
            FScreen.RedoStep();
            break;
        }
    }
}

namespace {

// A finger or a pen stays with the widget it landed on by itself; grabbing the mouse for its
// stroke, as the canvas asks, would take the real mouse away instead.
template <class F> void WithoutCapture(TPainter& Painter, F&& Work) {
    auto Capture = std::exchange(Painter.OnCapturePointer, nullptr);
    try {
        Work();
    } catch (...) {
        Painter.OnCapturePointer = std::move(Capture);
        throw;
    }
    Painter.OnCapturePointer = std::move(Capture);
}

} // namespace

void TPainterTouch::Stroke(TGestureKind Kind, QPointF Global) {
    const QPointF Local = FScreen.PainterHost->mapFromGlobal(Global);
    const int X = int(std::floor(Local.x())), Y = int(std::floor(Local.y()));
    TPainter& Painter = FScreen.Painter;
    WithoutCapture(Painter, [&] {
        if (Kind == TGestureKind::StrokeDown)
            Painter.MouseDown(TMouseButton::Left, TShiftState{}, X, Y);
        else if (Kind == TGestureKind::StrokeMove)
            Painter.MouseMove(TShiftState{}, X, Y);
        else
            Painter.MouseUp(TMouseButton::Left, TShiftState{}, X, Y);
    });
}

void TPainterTouch::ShowPointer(QPointF Global) {
    static_cast<TFingerPointer*>(FFingerPointer)
        ->ShowAt(TCursorTable::Instance().Cursor(FScreen.Painter.CursorId),
                 FScreen.mapFromGlobal(Global).toPoint());
}

// ---- Zoom and scroll by two fingers ------------------------------------------------------

void TPainterTouch::BeginView(QPointF Global) {
    FViewScale = FScreen.Painter.ViewScale();
    FViewPicturePoint = FScreen.PainterHost->mapFromGlobal(Global) / FViewScale;
    FPinching = false;
}

// Between the opening view (the fit, or 1 when fitting is off) and 8.
double TPainterTouch::ClampedScale(double Ratio) const {
    const TViewRatio Fit = FScreen.PageFit();
    const double Smallest = std::min(double(Fit.Num) / Fit.Den, double(MaxScaleFactor));
    return std::clamp(FViewScale * Ratio, Smallest, double(MaxScaleFactor));
}

void TPainterTouch::MoveView(QPointF Global, double Ratio) {
    const double Scale = ClampedScale(Ratio);
    if (!FPinching && std::abs(Scale / FViewScale - 1) < PinchStart) {
        ScrollPictureTo(FViewPicturePoint, Global);
        return;
    }
    auto* Preview = static_cast<TPinchPreview*>(FPreview);
    if (!FPinching) {
        FPinching = true;
        QScrollArea& Scroll = *FScreen.sbPainter;
        const QRect Page(FScreen.PageRect.Left, FScreen.PageRect.Top, FScreen.PageRect.Width(),
                         FScreen.PageRect.Height());
        // Where the picture point under the fingers is now, after any scrolling so far.
        const QPointF Anchor =
            FScreen.mapFromGlobal(FScreen.PainterHost->mapToGlobal(FViewPicturePoint * FViewScale));
        Preview->Begin(Page.united(Scroll.geometry()), FScreen.Background, Scroll.grab(),
                       Scroll.pos(), Anchor);
    }
    Preview->Stretch(FScreen.mapFromGlobal(Global), Scale / FViewScale);
}

// The pinch settles on the zoom step nearest to where the fingers left it: the picture is
// drawn sharp at whole steps only, and the buttons step between the same ones.
void TPainterTouch::EndView(QPointF Global, double Ratio) {
    if (FPinching) {
        const double Wanted = ClampedScale(Ratio);
        std::vector<TViewRatio> Steps{FScreen.PageFit()};
        for (TViewRatio Next = ZoomInStep(Steps.back(), MaxScaleFactor); !(Next == Steps.back());
             Next = ZoomInStep(Steps.back(), MaxScaleFactor))
            Steps.push_back(Next);
        const auto Distance = [Wanted](TViewRatio R) {
            return std::abs(std::log(double(R.Num) / R.Den / Wanted));
        };
        const auto Nearest =
            std::min_element(Steps.begin(), Steps.end(), [&Distance](TViewRatio A, TViewRatio B) {
                return Distance(A) < Distance(B);
            });
        FScreen.Painter.SetViewRatio(*Nearest);
        FScreen.LayoutPainter();
        FPreview->hide();
        FPinching = false;
    }
    ScrollPictureTo(FViewPicturePoint, Global);
}

void TPainterTouch::ScrollPictureTo(QPointF PicturePoint, QPointF Global) {
    QScrollArea& Scroll = *FScreen.sbPainter;
    const QPointF InView = Scroll.viewport()->mapFromGlobal(Global);
    const QPointF OnPicture = PicturePoint * FScreen.Painter.ViewScale();
    Scroll.horizontalScrollBar()->setValue(int(std::lround(OnPicture.x() - InView.x())));
    Scroll.verticalScrollBar()->setValue(int(std::lround(OnPicture.y() - InView.y())));
}

// ---- Pens ----------------------------------------------------------------------------------

bool TPainterTouch::TabletEvent(QTabletEvent* Event) {
    const QPointF Local = Event->position();
    const int X = int(std::floor(Local.x())), Y = int(std::floor(Local.y()));
    TPainter& Painter = FScreen.Painter;
    switch (Event->type()) {
    case QEvent::TabletPress:
        if (FPenDown)
            break;
        FPenDown = true;
        if (Event->pointerType() == QPointingDevice::PointerType::Eraser)
            FScreen.Model.BorrowTool(pmEraser);
        WithoutCapture(Painter,
                       [&] { Painter.MouseDown(TMouseButton::Left, TShiftState{}, X, Y); });
        break;
    case QEvent::TabletMove:
        Painter.MouseMove(TShiftState{}, X, Y);
        break;
    case QEvent::TabletRelease:
        if (!FPenDown)
            break;
        FPenDown = false;
        WithoutCapture(Painter, [&] { Painter.MouseUp(TMouseButton::Left, TShiftState{}, X, Y); });
        FScreen.Model.ReturnTool();
        break;
    default:
        break;
    }
    Event->accept();
    return true;
}
