// The jobs: a firefighter, a doctor, a chef and a builder, each with the things of the job.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A person standing on the ground at Foot, facing us, with hands at LeftHand and RightHand;
// the head's centre is 370 units above Foot. Hats and tools go on afterwards.
void Person(TSketch& S, QPointF Foot, QPointF LeftHand, QPointF RightHand, bool Coat = false) {
    auto P = [&](qreal Dx, qreal Dy) { return Foot + QPointF(Dx, Dy); };
    S.Shape(Box(QRectF(P(-52, -150), P(-12, 0)), 14));
    S.Shape(Box(QRectF(P(12, -150), P(52, 0)), 14));
    S.Shape(Ellipse(P(-38, 0), 30, 16));
    S.Shape(Ellipse(P(38, 0), 30, 16));
    for (const QPointF Hand : {LeftHand, RightHand}) {
        const qreal Side = Hand.x() < Foot.x() ? -1 : 1;
        S.Shape(Thick(Curve({P(Side * 45, -245),
                             (P(Side * 45, -245) + Hand) / 2 + QPointF(Side * 20, 10), Hand}),
                      34));
        S.Shape(Circle(Hand, 20));
    }
    S.Shape(Box(QRectF(P(-65, Coat ? -280 : -285), P(65, Coat ? -80 : -130)), 26));
    S.Shape(Box(QRectF(P(-16, -300), P(16, -262))));
    S.Shape(Circle(P(0, -350), 58));
    S.Face(P(0, -345), 44);
}

} // namespace

void DrawFirefighter(TSketch& S) {
    // A burning house with a few flames and smoke.
    S.Shape(Cloud(QRectF(510, 20, 180, 90)));
    S.Shape(Box(QRectF(520, 230, 220, 250)));
    S.Shape(Polygon({{500, 240}, {630, 130}, {760, 240}}));
    for (const QPointF P : {QPointF(580, 320), QPointF(680, 320)}) {
        S.Shape(Box(QRectF(P.x() - 35, P.y() - 35, 70, 70), 6));
        S.Shape(Turned(Drop(P + QPointF(0, 10), 26), P + QPointF(0, 10), 0));
    }
    S.Shape(Box(QRectF(600, 390, 60, 90), 6));
    S.Shape(Ground(480, {800, 600}, 4, 6));
    // The hose from a hydrant, and the water.
    S.Shape(Thick(Curve({{70, 520}, {150, 540}, {200, 430}}), 24));
    S.Shape(Box(QRectF(30, 450, 50, 100), 14));
    S.Shape(Box(QRectF(20, 435, 70, 24), 10));
    S.Shape(Polygon({{190, 440}, {175, 330}, {215, 330}, {222, 425}}));
    for (const QPointF P : {QPointF(190, 250), QPointF(140, 180), QPointF(240, 170)})
        S.Shape(Drop(P, 28));
    // The firefighter in a long coat with bright stripes, helmet on.
    Person(S, {300, 560}, {205, 420}, {390, 300}, true);
    for (const qreal Y : {360, 420})
        S.Shape(Box(QRectF(200, Y, 200, 22)).intersected(Box(QRectF(235, 280, 130, 200), 26)));
    S.Shape(Ellipse({300, 170}, 85, 20));
    S.Shape(Ellipse({300, 160}, 62, 55).subtracted(Box(QRectF(230, 165, 140, 60))));
    S.Shape(Box(QRectF(285, 110, 30, 55), 8));
}

void DrawDoctor(TSketch& S) {
    // A chart on the wall and a teddy bear patient.
    S.Shape(Box(QRectF(520, 60, 200, 160), 10));
    for (const qreal Y : {110, 150, 190})
        S.Line({550, Y}, {690, Y});
    S.Shape(Heart({610, 80}, 36));
    S.Shape(Box(QRectF(-20, 520, 840, 100)));
    S.Shape(Box(QRectF(450, 420, 320, 100), 16));
    for (const qreal X : {560, 660})
        S.Shape(Circle({X, 290}, 22));
    S.Shape(Ellipse({610, 380}, 70, 60));
    S.Shape(Circle({610, 320}, 55));
    S.Shape(Ellipse({610, 335}, 24, 18));
    S.Blot(Ellipse({610, 328}, 9, 6));
    S.Dot({590, 310}, 6);
    S.Dot({630, 310}, 6);
    S.Shape(Box(QRectF(570, 385, 80, 24), 6));
    // The doctor in a white coat with a stethoscope and a medicine box.
    Person(S, {260, 560}, {160, 430}, {370, 400}, true);
    S.Stroke(Curve({{232, 282}, {226, 345}, {260, 372}, {294, 345}, {288, 282}}));
    S.Shape(Circle({260, 378}, 17));
    S.Shape(Circle({260, 210}, 58).intersected(Box(QRectF(190, 140, 140, 52))));
    S.Shape(Box(QRectF(350, 380, 90, 70), 10));
    S.Shape(Polygon({{385, 395},
                     {405, 395},
                     {405, 405},
                     {415, 405},
                     {415, 425},
                     {405, 425},
                     {405, 435},
                     {385, 435},
                     {385, 425},
                     {375, 425},
                     {375, 405},
                     {385, 405}}));
    S.Shape(Box(QRectF(60, 460, 70, 60), 8));
    S.Shape(Box(QRectF(65, 440, 60, 24), 8));
}

void DrawChef(TSketch& S) {
    // A kitchen: shelf with pots, and a table with a pie.
    S.Shape(Box(QRectF(460, 140, 320, 20)));
    S.Shape(Box(QRectF(490, 80, 90, 60), 12));
    S.Shape(Box(QRectF(620, 60, 120, 80), 12));
    // The chef with a tall hat, an apron and a wooden spoon.
    Person(S, {300, 580}, {190, 400}, {410, 400});
    S.Shape(Box(QRectF(255, 330, 90, 110), 16));
    S.Shape(Box(QRectF(402, 280, 18, 120), 6));
    S.Shape(Ellipse({411, 265}, 24, 34));
    S.Shape(Circle({410, 400}, 20));
    S.Shape(Thick(Curve({{190, 400}, {140, 330}}), 20));
    S.Shape(Circle({190, 400}, 20));
    S.Shape(Cloud(QRectF(225, 55, 150, 105)));
    S.Shape(Box(QRectF(250, 140, 100, 40)));
    // The counter in front, with a pie on it.
    S.Shape(Box(QRectF(-20, 440, 840, 40)));
    S.Shape(Box(QRectF(-20, 480, 840, 140)));
    for (const qreal X : {100, 500})
        S.Shape(Box(QRectF(X, 500, 200, 80), 10));
    QPainterPath Pie(QPointF(540, 440));
    Pie.cubicTo(540, 350, 740, 350, 740, 440);
    Pie.closeSubpath();
    S.Shape(Pie);
    for (const qreal X : {600, 640, 680})
        S.Line({X, 390}, {X, 430});
}

void DrawBuilder(TSketch& S) {
    Sun(S, {90, 90}, 45);
    // A wall of bricks going up, and a crane.
    S.Shape(Box(QRectF(740, 60, 24, 440)));
    S.Shape(Box(QRectF(460, 60, 330, 22)));
    S.Line({500, 82}, {500, 200});
    S.Shape(Box(QRectF(470, 200, 60, 40), 6));
    S.Shape(Ground(500, {800, 600}, 4, 6));
    for (int Row = 0; Row < 4; ++Row)
        for (int I = 0; I < 4; ++I) {
            const qreal X = 440 + I * 70 - (Row % 2) * 35;
            if (X < 440 || X + 70 > 720)
                continue;
            S.Shape(Box(QRectF(X, 480 - Row * 40, 70, 40)));
        }
    // A wheelbarrow.
    S.Shape(Polygon({{30, 420}, {200, 420}, {170, 480}, {60, 480}}));
    S.Shape(Circle({110, 510}, 30));
    // The builder with a hard hat, a vest and a hammer.
    Person(S, {300, 560}, {220, 430}, {410, 300});
    S.Shape(Box(QRectF(262, 292, 28, 124)));
    S.Shape(Box(QRectF(310, 292, 28, 124)));
    S.Shape(Box(QRectF(401, 190, 18, 110), 6));
    S.Shape(Box(QRectF(370, 170, 80, 38), 8));
    S.Shape(Circle({410, 300}, 20));
    S.Shape(Ellipse({300, 175}, 80, 16));
    S.Shape(Ellipse({300, 165}, 60, 50).subtracted(Box(QRectF(230, 170, 140, 60))));
    S.Line({300, 118}, {300, 165});
}
