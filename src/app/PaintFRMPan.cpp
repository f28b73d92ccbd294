// Moving a zoomed picture on the page the ways a child can: the theme's big arrows at the
// page's edges, dragging it with the middle button held, and Ctrl with the arrow keys.
#include "app/PaintFRM.h"

#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/KeyCodesU.h"

#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

// The arrows by their place in PanArrowNames: the way each moves the view.
constexpr std::array<const char*, 4> PanArrowNames = {"PanLeft", "PanRight", "PanUp", "PanDown"};
constexpr std::array<QPoint, 4> PanWays = {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1),
                                           QPoint(0, 1)};

// An arrow moves the view by half of what it shows, a key by a quarter: the child still
// sees part of what was there, so knows where the view went.
constexpr int ArrowStepDivisor = 2;
constexpr int KeyStepDivisor = 4;

bool CanMove(const QScrollBar& Bar, int Way) {
    return Way < 0 ? Bar.value() > Bar.minimum() : Bar.value() < Bar.maximum();
}

} // namespace

int TfrmPaint::PanArrowId(int Index) {
    return paCount + Index;
}

void TfrmPaint::CreatePanArrows() {
    for (std::size_t I = 0; I < PanSpots.size(); ++I)
        PanSpots[I] = AddHotSpot(PanArrowId(int(I)), FormName() + PanArrowNames[I]);
    for (QScrollBar* Bar : {sbPainter->horizontalScrollBar(), sbPainter->verticalScrollBar()}) {
        connect(Bar, &QScrollBar::valueChanged, this, [this] { ShowPanArrows(); });
        connect(Bar, &QScrollBar::rangeChanged, this, [this] { ShowPanArrows(); });
    }
    ShowPanArrows();
}

// The opening view shows the picture whole, or at its own size when fitting is off: the
// arrows come with zooming in beyond it, so that view keeps the whole page.
bool TfrmPaint::ZoomedIn() const {
    const TViewRatio View = Painter.ViewRatio();
    const TViewRatio Opening = PageFit();
    return static_cast<long long>(View.Num) * Opening.Den >
           static_cast<long long>(Opening.Num) * View.Den;
}

// Zoomed in, the page less the strips of the arrows on the sides where a view of Width x
// Height overflows it; a theme without arrows keeps the whole page.
TRect TfrmPaint::ViewArea(int Width, int Height) const {
    TRect Area = PageRect;
    if (!ZoomedIn())
        return Area;
    bool Wide = Width > Area.Width();
    bool Tall = Height > Area.Height();
    for (int Pass = 0; Pass < 2; ++Pass) {
        Area = PageRect;
        auto Edge = [this](int Index) { return PanSpots[std::size_t(Index)]->BoundsRect(); };
        auto Has = [this](int Index) { return PanSpots[std::size_t(Index)]->Width() > 0; };
        if (Wide) {
            if (Has(0))
                Area.Left = std::max(Area.Left, Edge(0).Right);
            if (Has(1))
                Area.Right = std::min(Area.Right, Edge(1).Left);
        }
        if (Tall) {
            if (Has(2))
                Area.Top = std::max(Area.Top, Edge(2).Bottom);
            if (Has(3))
                Area.Bottom = std::min(Area.Bottom, Edge(3).Top);
        }
        // Giving up one side's strip may make the view overflow the other way too.
        Wide = Wide || Width > Area.Width();
        Tall = Tall || Height > Area.Height();
    }
    return Area;
}

void TfrmPaint::ShowPanArrows() {
    if (!PanSpots.front())
        return;
    const bool Showing = sbPainter->isVisibleTo(this) && ZoomedIn();
    for (std::size_t I = 0; I < PanSpots.size(); ++I) {
        const QPoint Way = PanWays[I];
        const QScrollBar& Bar =
            Way.x() != 0 ? *sbPainter->horizontalScrollBar() : *sbPainter->verticalScrollBar();
        PanSpots[I]->SetShown(Showing && CanMove(Bar, Way.x() + Way.y()));
    }
}

bool TfrmPaint::DragPictureBy(int Dx, int Dy) {
    QScrollBar* Horz = sbPainter->horizontalScrollBar();
    QScrollBar* Vert = sbPainter->verticalScrollBar();
    const QPoint Before(Horz->value(), Vert->value());
    Horz->setValue(Horz->value() - Dx);
    Vert->setValue(Vert->value() - Dy);
    return QPoint(Horz->value(), Vert->value()) != Before;
}

void TfrmPaint::MoveViewBy(QPoint Way, int Divisor) {
    const QSize View = sbPainter->viewport()->size();
    DragPictureBy(-Way.x() * std::max(1, View.width() / Divisor),
                  -Way.y() * std::max(1, View.height() / Divisor));
}

bool TfrmPaint::ClickPanArrow(int Id) {
    const int Index = Id - PanArrowId(0);
    if (Index < 0 || Index >= int(PanSpots.size()))
        return false;
    MoveViewBy(PanWays[std::size_t(Index)], ArrowStepDivisor);
    return true;
}

bool TfrmPaint::PanByKey(int Key) {
    const int Index = Key == vkLeft    ? 0
                      : Key == vkRight ? 1
                      : Key == vkUp    ? 2
                      : Key == vkDown  ? 3
                                       : -1;
    if (Index < 0)
        return false;
    MoveViewBy(PanWays[std::size_t(Index)], KeyStepDivisor);
    return true;
}

// The middle button held down on the picture takes hold of it: the picture follows the
// pointer under the hand pointer until the button goes up, and nothing is painted.
bool TfrmPaint::HandDrag(QEvent* Event) {
    const QEvent::Type Type = Event->type();
    if (Type != QEvent::MouseButtonPress && Type != QEvent::MouseMove &&
        Type != QEvent::MouseButtonRelease && Type != QEvent::MouseButtonDblClick)
        return false;
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    const QPoint At = Mouse->globalPosition().toPoint();
    if (!HandHeld) {
        if ((Type != QEvent::MouseButtonPress && Type != QEvent::MouseButtonDblClick) ||
            Mouse->button() != Qt::MiddleButton)
            return false;
        HandHeld = true;
        HandAt = At;
        PainterHost->setCursor(TCursorTable::Instance().Cursor(crHandPoint));
        return true;
    }
    if (Type == QEvent::MouseMove) {
        DragPictureBy(At.x() - HandAt.x(), At.y() - HandAt.y());
        HandAt = At;
    } else if (Type == QEvent::MouseButtonRelease && Mouse->button() == Qt::MiddleButton) {
        HandHeld = false;
        PainterHost->RefreshCursor();
    }
    return true; // other buttons wait until the hand lets go
}

bool TfrmPaint::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == PainterHost && HandDrag(Event))
        return true;
    return TfrmBaseGfx::eventFilter(Watched, Event);
}
