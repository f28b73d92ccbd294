// The sea pictures: an octopus, a whale and a seahorse.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A bubble with a glint.
void Bubble(TSketch& S, QPointF Centre, qreal Radius) {
    S.Shape(Circle(Centre, Radius));
    if (Radius >= 30)
        S.Stroke(Arc(Centre, Radius * 0.65, Radius * 0.65, 200, 60));
}

} // namespace

void DrawOctopus(TSketch& S) {
    S.Shape(Ground(540, {800, 600}, 5, 6));
    S.Shape(Star({400, 572}, 30, 14, 5));
    Bubble(S, {620, 110}, 34);
    Bubble(S, {680, 190}, 24);
    Bubble(S, {570, 200}, 22);
    // Eight arms fanning out from under the head, each curling at its tip.
    for (int I = 0; I < 8; ++I) {
        const QPointF From(275 + I * 33, 330);
        const QPointF Tip(80 + I * 91, 470 + (I % 2) * 45);
        const qreal Out = (I - 3.5) * 14;
        S.Shape(Thick(Curve({From, (From + Tip) / 2 + QPointF(Out, 30), Tip}), 36));
        S.Shape(Circle(Tip, 20));
    }
    // The head, with a face and spots.
    S.Shape(Ellipse({390, 250}, 150, 140));
    S.Shape(Circle({330, 160}, 26));
    S.Shape(Circle({460, 150}, 20));
    for (const qreal X : {340, 440}) {
        S.Shape(Ellipse({X, 260}, 30, 38));
        S.Dot({X + 5, 268}, 14);
    }
    S.Stroke(Arc({390, 300}, 50, 36, 20, 140));
}

void DrawWhale(TSketch& S) {
    Sun(S, {90, 90}, 45);
    S.Shape(Cloud(QRectF(520, 40, 180, 90)));
    Bird(S, {300, 80}, 50);
    // The spout of water from the blowhole.
    S.Shape(Thick(Curve({{380, 260}, {380, 180}}), 30));
    for (const qreal Side : {-1, 1})
        S.Shape(Thick(Curve({{380, 180}, {380 + Side * 60, 130}, {380 + Side * 110, 170}}), 26));
    S.Shape(Drop({380, 140}, 36));
    // Tail, body and belly.
    S.Shape(Blob({{610, 320}, {700, 200}, {770, 190}, {720, 260}, {790, 300}, {690, 320}}));
    const QPainterPath Body = Blob({{120, 360},
                                    {200, 270},
                                    {380, 250},
                                    {560, 290},
                                    {650, 330},
                                    {560, 420},
                                    {380, 450},
                                    {200, 430}});
    S.Shape(Body);
    S.Shape(
        Blob({{160, 400}, {300, 420}, {480, 410}, {600, 380}, {520, 440}, {340, 460}, {190, 440}})
            .intersected(Body));
    S.Shape(Leaf({380, 410}, {460, 470}, 28));
    S.Blot(Ellipse({230, 330}, 11, 15));
    S.Stroke(Arc({200, 360}, 60, 30, 30, 100));
    // The sea over the lower half, with waves.
    QPainterPath Sea = Scallops({-20, 430}, {820, 430}, 10, -10);
    Sea.lineTo(820, 620);
    Sea.lineTo(-20, 620);
    Sea.closeSubpath();
    S.Shape(Sea);
    S.Stroke(Scallops({80, 510}, {320, 510}, 3, -8));
    S.Stroke(Scallops({480, 540}, {720, 540}, 3, -8));
}

void DrawSeahorse(TSketch& S) {
    // Coral branches growing from the sand.
    for (const qreal X : {100, 500}) {
        S.Shape(Thick(Curve({{X - 5, 640}, {X - 50, 570}, {X - 55, 510}}), 30));
        S.Shape(Thick(Curve({{X + 5, 620}, {X + 45, 560}, {X + 50, 530}}), 30));
        S.Shape(Thick(Curve({{X, 780}, {X, 620}}), 34));
    }
    S.Shape(Ground(730, {600, 800}, 3, 8));
    S.Shape(Star({300, 760}, 32, 15, 5));
    Bubble(S, {470, 140}, 34);
    Bubble(S, {520, 230}, 24);
    Bubble(S, {430, 60}, 22);
    // The seahorse facing left: fin on its back, curled tail, body with ridges, then the head
    // with its long snout and crest.
    S.Shape(Leaf({380, 360}, {470, 420}, 44));
    S.Shape(
        Thick(Curve({{330, 470}, {335, 560}, {300, 640}, {240, 660}, {215, 615}, {250, 585}}), 44));
    const QPainterPath Body = Blob({{290, 170},
                                    {360, 200},
                                    {355, 270},
                                    {395, 350},
                                    {375, 450},
                                    {320, 520},
                                    {260, 480},
                                    {235, 400},
                                    {255, 320},
                                    {245, 250}});
    S.Shape(Body);
    for (const qreal Y : {330, 380, 430})
        S.Stroke(Curve({{220, Y}, {300, Y + 15}}), Body);
    S.Shape(Turned(Box(QRectF(120, 200, 150, 44), 20), {260, 222}, -8));
    S.Shape(Ellipse({295, 210}, 68, 56));
    S.Shape(Circle({305, 200}, 22));
    S.Dot({300, 202}, 10);
    S.Stroke(Arc({250, 240}, 20, 12, 20, 120));
}
