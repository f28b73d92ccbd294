// A pen for line art: closed shapes painted white inside a black outline, open strokes and
// solid black dots, drawn without antialiasing so a picture holds only black and white.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <initializer_list>

// Pictures are drawn on a design sheet of 800 x 600 (landscape) or 600 x 800 (portrait)
// units and scaled to the output size, outlines with them.
class TSketch {
public:
    TSketch(QImage& Target, QSizeF DesignSize);

    // Later shapes cover earlier ones, outline and all, like paper cut-outs.
    void Shape(const QPainterPath& Outline);
    void Stroke(const QPainterPath& Line);
    // A line kept inside a shape already drawn: it ends exactly on that shape's outline.
    void Stroke(const QPainterPath& Line, const QPainterPath& Within);
    void Line(QPointF From, QPointF To);
    void Dot(QPointF Centre, qreal Radius);
    void Blot(const QPainterPath& Area); // solid black

    // A face: two dot eyes and a smile, centred on Centre, Width between the eyes.
    void Face(QPointF Centre, qreal Width);

private:
    QPainter FPainter;
    QPen FOutline;
};

// Closed shapes, in design units.
QPainterPath Ellipse(QPointF Centre, qreal Rx, qreal Ry);
QPainterPath Circle(QPointF Centre, qreal Radius);
QPainterPath Box(QRectF Rect, qreal Corner = 0);
QPainterPath Polygon(std::initializer_list<QPointF> Points);
QPainterPath Star(QPointF Centre, qreal Outer, qreal Inner, int Points, qreal TurnDegrees = 0);
QPainterPath Heart(QPointF Centre, qreal Size);
// Puffs of circles along an ellipse, merged into one outline.
QPainterPath Cloud(QRectF Rect);
// A smooth closed curve through the points (Catmull-Rom).
QPainterPath Blob(std::initializer_list<QPointF> Points);
// The outline of a line drawn Width wide with round ends: tails, trunks, stems, legs.
QPainterPath Thick(const QPainterPath& Line, qreal Width);
// A leaf or petal from Base to Tip, Width at its widest.
QPainterPath Leaf(QPointF Base, QPointF Tip, qreal Width);
// The shape rotated about a point.
QPainterPath Turned(const QPainterPath& Path, QPointF About, qreal Degrees);

// Open lines, in design units.
QPainterPath Arc(QPointF Centre, qreal Rx, qreal Ry, qreal StartDegrees, qreal SpanDegrees);
QPainterPath Curve(std::initializer_list<QPointF> Points); // smooth, through every point
// A smooth wave of Humps half-waves; the first bulges to the left of the way from From to To
// (upwards when going right), the next the other way.
QPainterPath Wave(QPointF From, QPointF To, int Humps, qreal Height);
// Arches all bulging the same way, meeting in points: sea waves, scalloped edges.
QPainterPath Scallops(QPointF From, QPointF To, int Humps, qreal Height);
