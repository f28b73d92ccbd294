// Line-art drawing on a QPainter with antialiasing off and a cosmetic black pen.
#include "SketchU.h"

#include <QPainterPathStroker>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Wider outlines on larger pictures, always 3 to 5 pixels.
// Eight pixels at the book's height of 1200, for either orientation: the pictures open at one
// scale on a landscape page, so their lines show alike.
int OutlineWidth(const QImage& Target) {
    // Integer division in device pixels: a height of 1200 gives 8, and heights below 450 are held
    // at 3.
    return std::max(3, Target.height() / 150);
}

QPointF PolarPoint(QPointF Centre, qreal Radius, qreal Degrees) {
    // With y growing downwards the angle runs clockwise: 0 is three o'clock, 90 six o'clock and
    // -90 twelve o'clock.
    const qreal A = Degrees * std::numbers::pi / 180.0;
    return Centre + QPointF(Radius * std::cos(A), Radius * std::sin(A));
}

// Cubic segments through the points; Closed joins the last point back to the first.
QPainterPath CatmullRom(const std::vector<QPointF>& P, bool Closed) {
    QPainterPath Path;
    const int N = int(P.size());
    // A single point or none has no direction to draw in, so the path stays empty.
    if (N < 2)
        return Path;
    // Neighbours past the ends: a closed curve wraps round, so index -1 is the last point, while
    // an open one repeats its end point.
    auto At = [&](int I) {
        if (Closed)
            return P[(I % N + N) % N];
        return P[std::clamp(I, 0, N - 1)];
    };
    Path.moveTo(P[0]);
    const int Segments = Closed ? N : N - 1;
    // Each control point lies a sixth of the way along the line between its point's two
    // neighbours, so adjoining segments share a tangent. For an open curve through (0,0), (60,0)
    // and (120,60) the first segment has the controls (10,0) and (40,-10).
    for (int I = 0; I < Segments; ++I) {
        const QPointF P0 = At(I - 1), P1 = At(I), P2 = At(I + 1), P3 = At(I + 2);
        Path.cubicTo(P1 + (P2 - P0) / 6.0, P2 - (P3 - P1) / 6.0, P2);
    }
    if (Closed)
        Path.closeSubpath();
    return Path;
}

} // namespace

TSketch::TSketch(QImage& Target, QSizeF DesignSize) : FPainter(&Target) {
    FPainter.setRenderHint(QPainter::Antialiasing, false);
    // Cleared before the scale is set, because Target.rect() is in pixels and would otherwise be
    // scaled too.
    FPainter.fillRect(Target.rect(), Qt::white);
    // One factor for both axes keeps circles round, so Target and DesignSize need the same
    // proportions.
    const qreal Scale = Target.width() / DesignSize.width();
    FPainter.setTransform(QTransform::fromScale(Scale, Scale));
    FOutline = QPen(Qt::black, OutlineWidth(Target), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // A cosmetic pen keeps its width in pixels; without this the scale would widen it a second
    // time.
    FOutline.setCosmetic(true);
}

void TSketch::Shape(const QPainterPath& Outline) {
    FPainter.setPen(FOutline);
    // The white fill is what hides earlier drawing. Pen and brush are set on every call, so
    // nothing is carried over from the call before.
    FPainter.setBrush(Qt::white);
    FPainter.drawPath(Outline);
}

void TSketch::Stroke(const QPainterPath& Line) {
    FPainter.setPen(FOutline);
    // Without this a brush left by Shape or Blot would fill the open line as if its ends were
    // joined.
    FPainter.setBrush(Qt::NoBrush);
    FPainter.drawPath(Line);
}

void TSketch::Stroke(const QPainterPath& Line, const QPainterPath& Within) {
    // The clip has to go again after this line, or everything drawn later would be cut to the same
    // shape.
    FPainter.save();
    FPainter.setClipPath(Within);
    Stroke(Line);
    FPainter.restore();
}

void TSketch::Line(QPointF From, QPointF To) {
    QPainterPath Path(From);
    Path.lineTo(To);
    Stroke(Path);
}

void TSketch::Dot(QPointF Centre, qreal Radius) {
    Blot(Circle(Centre, Radius));
}

void TSketch::Blot(const QPainterPath& Area) {
    // The pen runs round the area as well, so the blot comes out half an outline wider on each
    // side than Area.
    FPainter.setPen(FOutline);
    FPainter.setBrush(Qt::black);
    FPainter.drawPath(Area);
}

void TSketch::Face(QPointF Centre, qreal Width) {
    // Eyes keep a radius of at least 4 units, which takes effect for widths under about 33; a
    // width of 100 gives 12.
    const qreal Eye = std::max<qreal>(4, Width * 0.12);
    Dot(Centre + QPointF(-Width / 2, -Width * 0.15), Eye);
    Dot(Centre + QPointF(Width / 2, -Width * 0.15), Eye);
    // From 20 to 160 degrees clockwise the arc passes six o'clock, so the mouth curves up at its
    // ends.
    Stroke(Arc(Centre + QPointF(0, Width * 0.05), Width * 0.4, Width * 0.3, 20, 140));
}

QPainterPath Ellipse(QPointF Centre, qreal Rx, qreal Ry) {
    QPainterPath Path;
    Path.addEllipse(Centre, Rx, Ry);
    return Path;
}

QPainterPath Circle(QPointF Centre, qreal Radius) {
    return Ellipse(Centre, Radius, Radius);
}

QPainterPath Box(QRectF Rect, qreal Corner) {
    QPainterPath Path;
    if (Corner > 0)
        Path.addRoundedRect(Rect, Corner, Corner);
    else
        Path.addRect(Rect);
    return Path;
}

QPainterPath Polygon(std::initializer_list<QPointF> Points) {
    QPainterPath Path;
    Path.addPolygon(QPolygonF(QList<QPointF>(Points)));
    Path.closeSubpath();
    return Path;
}

QPainterPath Star(QPointF Centre, qreal Outer, qreal Inner, int Points, qreal TurnDegrees) {
    QPolygonF Corners;
    // Outer and inner corners alternate from twelve o'clock: five points give ten corners 36
    // degrees apart.
    for (int I = 0; I < Points * 2; ++I)
        Corners << PolarPoint(Centre, I % 2 == 0 ? Outer : Inner,
                              TurnDegrees - 90 + I * 180.0 / Points);
    QPainterPath Path;
    Path.addPolygon(Corners);
    Path.closeSubpath();
    return Path;
}

QPainterPath Heart(QPointF Centre, qreal Size) {
    // Drawn from the notch clockwise, the left half mirroring the right. The widest part is about
    // 0.97 Size and the tip lies 0.95 S below Centre.
    const qreal S = Size / 2;
    QPainterPath Path(Centre + QPointF(0, -S * 0.45));
    Path.cubicTo(Centre + QPointF(S * 0.2, -S * 1.05), Centre + QPointF(S * 1.1, -S * 0.85),
                 Centre + QPointF(S * 0.95, -S * 0.2));
    Path.cubicTo(Centre + QPointF(S * 0.85, S * 0.25), Centre + QPointF(S * 0.35, S * 0.55),
                 Centre + QPointF(0, S * 0.95));
    Path.cubicTo(Centre + QPointF(-S * 0.35, S * 0.55), Centre + QPointF(-S * 0.85, S * 0.25),
                 Centre + QPointF(-S * 0.95, -S * 0.2));
    Path.cubicTo(Centre + QPointF(-S * 1.1, -S * 0.85), Centre + QPointF(-S * 0.2, -S * 1.05),
                 Centre + QPointF(0, -S * 0.45));
    Path.closeSubpath();
    return Path;
}

QPainterPath Cloud(QRectF Rect) {
    const QPointF C = Rect.center();
    const qreal Rx = Rect.width() / 2;
    const qreal Ry = Rect.height() / 2;
    QPainterPath Path = Ellipse(C + QPointF(0, Ry * 0.2), Rx * 0.75, Ry * 0.55);
    // Each row holds a centre as fractions of Rx and Ry, and a radius as a fraction of Ry. In a
    // box of 200 x 100 the second puff sits 20 left of and 12.5 above the middle, with radii 33
    // and 30.
    const qreal Puffs[][3] = {
        {-0.55, 0.25, 0.45}, {-0.2, -0.25, 0.6}, {0.25, -0.15, 0.55}, {0.6, 0.25, 0.42}};
    for (const auto& P : Puffs)
        Path = Path.united(Ellipse(C + QPointF(Rx * P[0], Ry * P[1]), Ry * P[2] * 1.1, Ry * P[2]));
    return Path.simplified();
}

QPainterPath Blob(std::initializer_list<QPointF> Points) {
    return CatmullRom(Points, true);
}

QPainterPath Thick(const QPainterPath& Line, qreal Width) {
    QPainterPathStroker Stroker;
    Stroker.setWidth(Width);
    Stroker.setCapStyle(Qt::RoundCap);
    Stroker.setJoinStyle(Qt::RoundJoin);
    // A stroked outline can cross itself at bends; simplifying merges the overlaps, so no inner
    // lines are drawn.
    return Stroker.createStroke(Line).simplified();
}

QPainterPath Leaf(QPointF Base, QPointF Tip, qreal Width) {
    const QPointF Along = Tip - Base;
    // The sideways vector at right angles to the leaf, Width long. The length divides here, so
    // Base and Tip have to differ. The factors 0.75 and 0.6 below bring each side out by about
    // half of Width.
    const QPointF Side = QPointF(-Along.y(), Along.x()) / std::hypot(Along.x(), Along.y()) * Width;
    QPainterPath Path(Base);
    Path.cubicTo(Base + Along * 0.25 + Side * 0.75, Base + Along * 0.7 + Side * 0.6, Tip);
    Path.cubicTo(Base + Along * 0.7 - Side * 0.6, Base + Along * 0.25 - Side * 0.75, Base);
    Path.closeSubpath();
    return Path;
}

QPainterPath Turned(const QPainterPath& Path, QPointF About, qreal Degrees) {
    // The calls apply to a point in reverse order: it moves so that About is the origin, turns,
    // and moves back. Positive degrees turn clockwise on the screen.
    QTransform T;
    T.translate(About.x(), About.y());
    T.rotate(Degrees);
    T.translate(-About.x(), -About.y());
    return T.map(Path);
}

QPainterPath Arc(QPointF Centre, qreal Rx, qreal Ry, qreal StartDegrees, qreal SpanDegrees) {
    // Degrees count clockwise from three o'clock, as on the screen (y grows downwards).
    const QRectF Bounds(Centre.x() - Rx, Centre.y() - Ry, 2 * Rx, 2 * Ry);
    QPainterPath Path;
    // Qt counts arc degrees anticlockwise, hence the minus signs. Moving to the start first avoids
    // a line from the path's origin to the arc.
    Path.arcMoveTo(Bounds, -StartDegrees);
    Path.arcTo(Bounds, -StartDegrees, -SpanDegrees);
    return Path;
}

QPainterPath Curve(std::initializer_list<QPointF> Points) {
    return CatmullRom(Points, false);
}

QPainterPath Scallops(QPointF From, QPointF To, int Humps, qreal Height) {
    QPainterPath Path(From);
    // Humps has to be at least 1, as it divides the way.
    const QPointF Step = (To - From) / Humps;
    const QPointF Normal(Step.y(), -Step.x());
    const qreal Length = std::hypot(Normal.x(), Normal.y());
    // A cubic whose two control points are both raised by h rises to three quarters of h, so 1.33
    // makes the arch reach Height. When From and To coincide there is no direction, and the zero
    // vector avoids a division by zero.
    const QPointF Up = Length > 0 ? Normal / Length * Height * 1.33 : QPointF();
    for (int I = 0; I < Humps; ++I) {
        const QPointF A = From + Step * I;
        Path.cubicTo(A + Step * 0.1 + Up, A + Step * 0.9 + Up, A + Step);
    }
    return Path;
}

QPainterPath Wave(QPointF From, QPointF To, int Humps, qreal Height) {
    QPainterPath Path(From);
    const QPointF Step = (To - From) / Humps;
    const QPointF Normal(Step.y(), -Step.x()); // to the left of the way, up for left-to-right
    const qreal Length = std::hypot(Normal.x(), Normal.y());
    const QPointF Up = Length > 0 ? Normal / Length * Height : QPointF();
    for (int I = 0; I < Humps; ++I) {
        const QPointF A = From + Step * I;
        // The sign flips on every half-wave, and the controls on both sides of a joint lie on one
        // line through it, so the curve passes smoothly. From (0,0) to (400,0) with 4 humps and
        // Height 8, it crests 8 above at x = 50 and dips 8 below at x = 150.
        const QPointF Bulge = I % 2 == 0 ? Up * 1.33 : -Up * 1.33;
        Path.cubicTo(A + Step * 0.25 + Bulge, A + Step * 0.75 + Bulge, A + Step);
    }
    return Path;
}
