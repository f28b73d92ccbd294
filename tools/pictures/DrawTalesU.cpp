// The fairy tale pictures: a friendly dragon, a unicorn and a gingerbread house.
#include "PicturesU.h"
#include "SceneryU.h"

void DrawDragon(TSketch& S) {
    Sun(S, {700, 90}, 42);
    // A tower of the castle where it lives.
    S.Shape(Box(QRectF(30, 200, 140, 330)));
    S.Shape(Polygon({{15, 210}, {100, 70}, {185, 210}}));
    S.Shape(Box(QRectF(75, 270, 50, 70), 20));
    // The ground follows the tower, whose walls run down to y 530, so that its foot is hidden.
    S.Shape(Ground(470, {800, 600}, 4, 6));
    // Tail with its spade tip, wings, legs, body, belly.
    S.Shape(Thick(Curve({{560, 400}, {660, 455}, {720, 400}, {730, 330}}), 34));
    S.Shape(Polygon({{730, 260}, {770, 330}, {730, 350}, {690, 330}}));
    S.Shape(Polygon(
        {{420, 300}, {520, 120}, {560, 180}, {620, 150}, {600, 240}, {650, 250}, {520, 330}}));
    const QPainterPath Body = Ellipse({470, 400}, 130, 90);
    S.Shape(Body);
    // The intersection keeps the belly within the body's outline if either ellipse is moved or
    // resized.
    S.Shape(Ellipse({440, 420}, 70, 55).intersected(Body));
    S.Shape(Box(QRectF(350, 470, 60, 60), 24));
    S.Shape(Box(QRectF(480, 470, 60, 60), 24));
    // Neck, head, horns, a puff of smoke from the nose.
    S.Shape(Thick(Curve({{400, 360}, {330, 300}, {300, 230}}), 70));
    S.Shape(Polygon({{290, 160}, {300, 100}, {330, 160}}));
    S.Shape(Polygon({{330, 170}, {360, 120}, {365, 185}}));
    // The head goes on after the neck and horns to cover the neck's end and the horns' bases; the
    // eye, nostril and mouth must follow it.
    S.Shape(Blob({{230, 190}, {320, 160}, {380, 210}, {350, 270}, {250, 280}, {200, 240}}));
    S.Blot(Ellipse({320, 205}, 9, 13));
    S.Dot({220, 225}, 5);
    S.Stroke(Arc({250, 245}, 35, 20, 30, 110));
    S.Shape(Cloud(QRectF(110, 170, 90, 60)));
    S.Shape(Cloud(QRectF(70, 110, 70, 50)));
}

void DrawUnicorn(TSketch& S) {
    // A rainbow behind, clouds at its ends.
    for (const qreal R : {340, 300, 260, 220})
        S.Shape(Ellipse({400, 440}, R + 40, R).subtracted(Box(QRectF(0, 440, 800, 200))));
    // This continues the series with R = 180 and forms the opening under the innermost band.
    S.Shape(Ellipse({400, 440}, 220, 180).subtracted(Box(QRectF(0, 440, 800, 200))));
    S.Shape(Cloud(QRectF(-10, 360, 180, 100)));
    S.Shape(Cloud(QRectF(630, 360, 180, 100)));
    S.Shape(Ground(470, {800, 600}, 4, 6));
    // Tail of curls, legs, body.
    S.Shape(Thick(Curve({{590, 340}, {645, 300}, {690, 315}}), 36));
    // These are the far legs: they come before the body, are slightly narrower and end at y 540.
    // The near pair is painted after the body and ends at 555, which gives the depth.
    for (const qreal X : {360, 540}) {
        S.Shape(Box(QRectF(X - 22, 380, 44, 160), 18));
        S.Blot(Box(QRectF(X - 22, 522, 44, 18), 6));
    }
    S.Shape(Ellipse({450, 360}, 160, 80));
    for (const qreal X : {320, 500})
        S.Shape(Box(QRectF(X - 24, 390, 48, 165), 18));
    for (const qreal X : {320, 500})
        S.Blot(Box(QRectF(X - 24, 535, 48, 20), 6));
    // Neck and head, the mane in curls, then the horn and face.
    S.Shape(Polygon({{280, 360}, {370, 330}, {320, 170}, {240, 180}}));
    S.Shape(Blob({{180, 200}, {250, 130}, {330, 140}, {340, 210}, {260, 250}, {170, 260}}));
    // The mane follows the neck's right edge and has to come after neck and head to lie over them.
    for (const QPointF P : {QPointF(345, 180), QPointF(360, 230), QPointF(370, 280)})
        S.Shape(Circle(P, 30));
    S.Shape(Polygon({{228, 140}, {220, 50}, {268, 135}}));
    S.Shape(Leaf({282, 150}, {312, 82}, 20));
    S.Stroke(Arc({270, 185}, 14, 11, 200, 140));
    S.Dot({195, 225}, 5);
    S.Stroke(Arc({200, 235}, 22, 14, 30, 110));
    // The stars can come this late because they lie clear of the rainbow; the one at (560, 60)
    // reaches down to y 90, and the rainbow's top is at 100.
    for (const QPointF P : {QPointF(80, 120), QPointF(690, 140), QPointF(560, 60)})
        S.Shape(Star(P, 30, 14, 5));
}

void DrawGingerbreadHouse(TSketch& S) {
    for (const QPointF P : {QPointF(80, 80), QPointF(720, 90), QPointF(640, 200)})
        S.Shape(Star(P, 28, 13, 5));
    S.Shape(Ground(520, {800, 600}, 4, 6));
    // Lollipops beside the path.
    for (const qreal X : {90, 710}) {
        S.Shape(Box(QRectF(X - 8, 380, 16, 170)));
        // The sweet hides the top 30 of the stick, which starts at y 380 while the circle reaches
        // 410. It is kept as a path to bound the swirl too.
        const QPainterPath Sweet = Circle({X, 360}, 50);
        S.Shape(Sweet);
        S.Stroke(Arc({X + 8, 360}, 28, 28, 0, 300), Sweet);
    }
    // The house: walls, roof with icing, a chimney, window, door and sweets.
    S.Shape(Box(QRectF(480, 100, 50, 90)));
    S.Shape(Box(QRectF(210, 250, 380, 280)));
    S.Shape(Polygon({{170, 270}, {400, 90}, {630, 270}}));
    // The icing bar covers the seam where the roof's base at y 270 overlaps the walls.
    S.Shape(Box(QRectF(160, 255, 480, 26), 12));
    for (const QPointF P : {QPointF(330, 200), QPointF(400, 150), QPointF(470, 200)})
        S.Shape(Circle(P, 20));
    QPainterPath Door(QPointF(350, 530));
    Door.lineTo(350, 420);
    // The square's side equals the door's width of 100, so the half circle runs from (350, 420)
    // over y 370 to (450, 420) and meets both sides without a step.
    Door.arcTo(QRectF(350, 370, 100, 100), 180, -180);
    Door.lineTo(450, 530);
    Door.closeSubpath();
    S.Shape(Door);
    S.Dot({430, 470}, 7);
    for (const qreal X : {240, 480}) {
        S.Shape(Box(QRectF(X, 320, 80, 80), 10));
        S.Line({X + 40, 320}, {X + 40, 400});
        S.Line({X, 360}, {X + 80, 360});
    }
    for (const QPointF P :
         {QPointF(260, 460), QPointF(530, 460), QPointF(300, 300), QPointF(500, 300)})
        S.Shape(Heart(P, 40));
}
