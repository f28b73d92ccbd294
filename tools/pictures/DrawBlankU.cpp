// The blank pages at the start of the book: a white page, sky and grass, and a night sky.
// Each is a few big areas the fill paints in one click, with room to draw on with the marker
// and the brushes.
#include "PicturesU.h"
#include "SceneryU.h"

// Nothing but the white sheet.
void DrawBlankWhite(TSketch&) {}

// A plain sun in the corner over a gently waving horizon.
void DrawBlankSkyAndGrass(TSketch& S) {
    S.Shape(Circle({700, 95}, 55));
    S.Shape(Ground(400, {800, 600}, 3, 14));
}

// A crescent moon and a few stars over two dark hills.
void DrawBlankNight(TSketch& S) {
    const QPainterPath Moon = Circle({650, 120}, 70).subtracted(Circle({685, 95}, 60)).simplified();
    S.Shape(Moon);
    for (const QPointF P : {QPointF(110, 90), QPointF(300, 60), QPointF(430, 170),
                            QPointF(200, 230), QPointF(540, 260)})
        S.Shape(Star(P, 26, 12, 5));
    QPainterPath Hills(QPointF(-20, 470));
    Hills.quadTo(220, 340, 460, 450);
    Hills.quadTo(640, 380, 820, 430);
    Hills.lineTo(820, 620);
    Hills.lineTo(-20, 620);
    Hills.closeSubpath();
    S.Shape(Hills);
}
