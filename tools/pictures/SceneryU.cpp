// Shared scenery, drawn from the same simple shapes as the pictures themselves.
#include "SceneryU.h"

// Builds scenery from the basic shapes in two ways. Some functions draw straight onto the sketch
// and rely on its painting order, where a later shape hides the ends of an earlier one; others
// return a path that the caller draws when its turn comes. Sizes and offsets are fractions of a
// radius, size or height given by the caller, so a piece mostly keeps its proportions at any
// scale.
void Sun(TSketch& S, QPointF Centre, qreal Radius) {
    const int Rays = 12;
    for (int I = 0; I < Rays; ++I)
        S.Stroke(Turned(Curve({Centre + QPointF(0, -Radius * 1.25),
                               Centre + QPointF(0, -Radius * (I % 2 == 0 ? 1.7 : 1.55))}),
                        Centre, I * 360.0 / Rays));
    S.Shape(Circle(Centre, Radius));
    S.Face(Centre + QPointF(0, Radius * 0.05), Radius * 0.7);
}

QPainterPath Crown(QPointF Centre, qreal Radius) {
    // The nine circles sit 40 degrees apart and overlap their neighbours, reaching 1.27 Radius
    // from the centre. Merging leaves one outline, so the crown is a single area to fill.
    QPainterPath Path = Circle(Centre, Radius);
    for (int I = 0; I < 9; ++I)
        Path = Path.united(
            Turned(Circle(Centre + QPointF(0, -Radius * 0.85), Radius * 0.42), Centre, I * 40.0));
    return Path.simplified();
}

void Flower(TSketch& S, QPointF Centre, qreal Size, int Petals) {
    for (int I = 0; I < Petals; ++I)
        S.Shape(Turned(Ellipse(Centre + QPointF(0, -Size * 0.62), Size * 0.32, Size * 0.45), Centre,
                       I * 360.0 / Petals));
    // Drawn last to cover the petals' inner ends, which start 0.17 Size from the centre.
    S.Shape(Circle(Centre, Size * 0.36));
}

void StemFlower(TSketch& S, QPointF Foot, qreal Height, qreal Size, int Petals) {
    const QPointF Top = Foot - QPointF(0, Height);
    // The leaf goes first so that the stem hides its base, and the flower last so that it hides
    // the stem's top. With Height 100 and Size 40 the leaf's tip is 34 above Foot and the petals
    // end about 57 above it.
    S.Shape(Leaf(Foot + QPointF(3, -Height * 0.12), Foot + QPointF(Size * 1.05, -Height * 0.34),
                 Size * 0.36));
    S.Shape(Thick(Curve({Foot + QPointF(0, 30), Foot + QPointF(6, -Height / 2), Top}), 18));
    Flower(S, Top, Size, Petals);
}

QPainterPath Ground(qreal Y, QSizeF Sheet, int Humps, qreal Height) {
    // The sides and bottom lie 20 units off the sheet, so of the closed outline just the waving
    // top shows.
    QPainterPath Path = Wave({-20, Y}, {Sheet.width() + 20, Y}, Humps, Height);
    Path.lineTo(Sheet.width() + 20, Sheet.height() + 20);
    Path.lineTo(-20, Sheet.height() + 20);
    Path.closeSubpath();
    return Path;
}

void Tuft(TSketch& S, QPointF Foot, qreal Height) {
    S.Stroke(Curve({Foot, Foot + QPointF(-Height * 0.2, -Height * 0.6),
                    Foot + QPointF(-Height * 0.45, -Height)}));
    S.Stroke(Curve({Foot, Foot + QPointF(Height * 0.05, -Height * 1.1)}));
    S.Stroke(Curve({Foot, Foot + QPointF(Height * 0.2, -Height * 0.6),
                    Foot + QPointF(Height * 0.45, -Height * 0.9)}));
}

void Bird(TSketch& S, QPointF Centre, qreal Width) {
    // Starting at 180 degrees and turning 180 clockwise gives an upper half; the two halves meet
    // at Centre.
    S.Stroke(Arc(Centre + QPointF(-Width / 4, 0), Width / 4, Width / 5, 180, 180));
    S.Stroke(Arc(Centre + QPointF(Width / 4, 0), Width / 4, Width / 5, 180, 180));
}

QPainterPath Drop(QPointF Centre, qreal Size) {
    // The point is Size above Centre and the round bottom about 0.79 Size below it, so Centre is
    // not the middle of the height.
    QPainterPath Path(Centre + QPointF(0, -Size));
    Path.cubicTo(Centre + QPointF(Size * 0.2, -Size * 0.5), Centre + QPointF(Size * 0.75, 0),
                 Centre + QPointF(Size * 0.6, Size * 0.45));
    Path.cubicTo(Centre + QPointF(Size * 0.4, Size * 0.9),
                 Centre + QPointF(-Size * 0.4, Size * 0.9),
                 Centre + QPointF(-Size * 0.6, Size * 0.45));
    Path.cubicTo(Centre + QPointF(-Size * 0.75, 0), Centre + QPointF(-Size * 0.2, -Size * 0.5),
                 Centre + QPointF(0, -Size));
    Path.closeSubpath();
    return Path;
}
