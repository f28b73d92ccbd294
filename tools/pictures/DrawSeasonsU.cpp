// The seasons and holidays: Easter eggs, a day at the beach, autumn leaves, a Halloween
// pumpkin and a Christmas tree.
#include "PicturesU.h"
#include "SceneryU.h"

#include <tuple>

namespace {

// An egg standing on its wide end.
QPainterPath Egg(QPointF Centre, qreal Size) {
    // The six points mirror each other across a vertical line through Centre. The widest pair sits
    // below the middle, which makes the blunt end: with Size 75 the top point is 75 above Centre,
    // the bottom one about 64 below, and the widest pair 54 to either side.
    return Blob({Centre + QPointF(0, -Size), Centre + QPointF(Size * 0.62, -Size * 0.35),
                 Centre + QPointF(Size * 0.72, Size * 0.4), Centre + QPointF(0, Size * 0.85),
                 Centre + QPointF(-Size * 0.72, Size * 0.4),
                 Centre + QPointF(-Size * 0.62, -Size * 0.35)});
}

// A wrapped present with ribbon and a bow.
void Present(TSketch& S, QRectF Box_, qreal Turn = 0) {
    // The parameter is spelled Box_ because the body calls the function Box, which a parameter of
    // that name would hide.
    const QPointF Mid = Box_.center();
    S.Shape(Turned(Box(Box_, 6), Mid, Turn));
    S.Shape(Turned(Box(QRectF(Mid.x() - 12, Box_.top(), 24, Box_.height())), Mid, Turn));
    // The bow must follow the lid when the present is tilted, so a path holding just its start
    // point goes through the same turn as the box, and elementAt(0) reads the moved point back.
    // With Turn 0 and the box (70, 645, 130, 110), Top is (135, 645).
    const QPointF Top = Turned(QPainterPath(QPointF(Mid.x(), Box_.top())), Mid, Turn).elementAt(0);
    S.Shape(Turned(Ellipse(Top + QPointF(-22, -14), 24, 16), Top, Turn - 20));
    S.Shape(Turned(Ellipse(Top + QPointF(22, -14), 24, 16), Top, Turn + 20));
}

// An oak-ish leaf: a wavy blob round a stem.
void AutumnLeaf(TSketch& S, QPointF Centre, qreal Size, qreal Turn) {
    // Ten points, mirrored left and right, alternate between lobes and notches: the half width
    // goes from 0.45 of Size in to 0.3 and out again to 0.55. Outline and vein are turned by the
    // same angle about the same Centre, so they stay aligned.
    const QPainterPath Outline = Turned(
        Blob({Centre + QPointF(0, -Size), Centre + QPointF(Size * 0.45, -Size * 0.55),
              Centre + QPointF(Size * 0.3, -Size * 0.2), Centre + QPointF(Size * 0.55, Size * 0.15),
              Centre + QPointF(Size * 0.25, Size * 0.5), Centre + QPointF(0, Size * 0.75),
              Centre + QPointF(-Size * 0.25, Size * 0.5),
              Centre + QPointF(-Size * 0.55, Size * 0.15),
              Centre + QPointF(-Size * 0.3, -Size * 0.2),
              Centre + QPointF(-Size * 0.45, -Size * 0.55)}),
        Centre, Turn);
    S.Shape(Outline);
    // No clip path is passed here, because the stem has to stick out: at Size 50 the lowest
    // outline point is 37.5 below Centre and the stroke runs on to 50.
    S.Stroke(Turned(Curve({Centre + QPointF(0, Size * 1.0), Centre + QPointF(0, -Size * 0.7)}),
                    Centre, Turn));
}

} // namespace

void DrawEasterEggs(TSketch& S) {
    Sun(S, {700, 90}, 45);
    // X is declared qreal although the list holds ints, since a non-constant int inside the braces
    // of {X, 430} would be a narrowing error.
    for (const qreal X : {70, 730})
        StemFlower(S, {X, 430}, 150, 56, 5);
    S.Shape(Ground(420, {800, 600}, 4, 6));
    // The basket's handle, eggs in it, then its front.
    S.Shape(Thick(Arc({400, 330}, 200, 200, 180, 180), 30));
    // Pattern picks the decoration in the chain of ifs below, from 0 to 3. Another value would
    // leave the shell plain.
    struct TEgg {
        QPointF Centre;
        int Pattern;
    };
    // The order is the stacking order: the three eggs at the back come first, then the two at y
    // 320 that sit in the gaps before them.
    for (const TEgg& E : {TEgg{{260, 300}, 0}, TEgg{{400, 275}, 1}, TEgg{{540, 300}, 2},
                          TEgg{{330, 320}, 3}, TEgg{{470, 320}, 0}}) {
        // The shell is kept because it also bounds the bands. They run 70 to each side of the
        // centre, while the egg's widest points are 54 out, so unbounded ends would hang in the
        // air.
        const QPainterPath Shell = Egg(E.Centre, 75);
        S.Shape(Shell);
        if (E.Pattern == 0)
            S.Stroke(Wave(E.Centre + QPointF(-70, -30), E.Centre + QPointF(70, -30), 4, 10), Shell);
        if (E.Pattern == 1) {
            S.Stroke(Curve({E.Centre + QPointF(-70, -30), E.Centre + QPointF(70, -30)}), Shell);
            S.Stroke(Curve({E.Centre + QPointF(-70, 10), E.Centre + QPointF(70, 10)}), Shell);
        }
        if (E.Pattern == 2)
            S.Shape(Star(E.Centre + QPointF(0, -5), 28, 13, 5));
        if (E.Pattern == 3)
            S.Shape(Heart(E.Centre + QPointF(0, -10), 44));
    }
    // Painted after the eggs so that it hides their lower ends; the front pair reaches down to
    // about y 384, well below the basket's top edge at 350.
    const QPainterPath Basket = Polygon({{170, 350}, {630, 350}, {580, 540}, {220, 540}});
    S.Shape(Basket);
    // The weave lines are wider than the basket on purpose and are cut to its slanting sides. At y
    // 410 the left side is near x 186, while the line starts at 150.
    for (const qreal Y : {410, 470})
        S.Stroke(Curve({{150, Y}, {650, Y}}), Basket);
    // The rim comes last to cover the basket's top edge, and it overhangs that edge by 15 at both
    // ends.
    S.Shape(Box(QRectF(155, 335, 490, 34), 14));
}

void DrawBeach(TSketch& S) {
    Sun(S, {90, 90}, 45);
    S.Shape(Cloud(QRectF(540, 40, 170, 90)));
    // The sea with a sailing boat, then the sand.
    S.Shape(Box(QRectF(-20, 250, 840, 200)));
    S.Stroke(Scallops({60, 300}, {240, 300}, 3, -8));
    S.Line({640, 250}, {640, 150});
    S.Shape(Polygon({{640, 150}, {640, 240}, {700, 240}}));
    S.Shape(Polygon({{590, 250}, {720, 250}, {700, 280}, {605, 280}}));
    S.Shape(Ground(360, {800, 600}, 4, 10));
    // The beach umbrella.
    S.Line({150, 520}, {150, 230});
    // The scalloped hem runs left to right and the quadTo returns over the top to its start. A
    // quadratic curve does not reach its control point: with the ends at y 240 and the control at
    // 110, the canopy peaks at y 175.
    QPainterPath Umbrella = Scallops({30, 240}, {270, 240}, 4, 10);
    Umbrella.quadTo(150, 110, 30, 240);
    Umbrella.closeSubpath();
    S.Shape(Umbrella);
    // Both seams start at y 140, above the canopy's peak, and rely on the clip to begin at its
    // edge.
    S.Stroke(Curve({{150, 140}, {110, 240}}), Umbrella);
    S.Stroke(Curve({{150, 140}, {190, 240}}), Umbrella);
    // Sandcastle with a flag, a bucket and spade, a ball and a starfish.
    S.Line({460, 280}, {460, 205});
    S.Shape(Polygon({{460, 205}, {518, 228}, {460, 250}}));
    S.Shape(Box(QRectF(330, 380, 260, 130)));
    S.Shape(Box(QRectF(400, 280, 120, 100)));
    for (const qreal X : {400, 460})
        S.Shape(Box(QRectF(X, 262, 30, 26)));
    QPainterPath Door(QPointF(430, 510));
    Door.lineTo(430, 460);
    // The arc starts at 180 degrees, the left end of the circle, exactly where the line before it
    // stopped, so no extra segment appears. The negative sweep goes clockwise over the top to
    // (490, 460). Moving the door means changing the rectangle and the lines together.
    Door.arcTo(QRectF(430, 430, 60, 60), 180, -180);
    Door.lineTo(490, 510);
    Door.closeSubpath();
    S.Shape(Door);
    S.Shape(Polygon({{640, 420}, {730, 420}, {715, 520}, {655, 520}}));
    // The handle's half width of 45 matches the bucket's rim, so its ends meet the corners at x
    // 640 and 730.
    S.Stroke(Arc({685, 420}, 45, 40, 180, 180));
    S.Shape(Box(QRectF(600, 440, 18, 90), 6));
    S.Shape(Polygon({{585, 520}, {635, 520}, {625, 570}, {595, 570}}));
    const QPainterPath Ball = Circle({250, 520}, 50);
    S.Shape(Ball);
    S.Stroke(Curve({{200, 500}, {250, 520}, {300, 500}}), Ball);
    S.Stroke(Curve({{250, 470}, {250, 570}}), Ball);
    S.Shape(Star({80, 540}, 36, 17, 5, 15));
}

void DrawAutumn(TSketch& S) {
    S.Shape(Cloud(QRectF(460, 30, 180, 90)));
    // A tree losing its leaves.
    S.Shape(Polygon({{90, 470}, {125, 340}, {130, 200}, {180, 200}, {185, 340}, {220, 470}}));
    S.Shape(Crown({155, 160}, 120));
    // The numbers need their decimal points: std::tuple takes its type from them, and one plain
    // int would give the list elements of different types, which does not compile.
    for (const auto& [X, Y, T] : {std::tuple{380.0, 120.0, 20.0}, std::tuple{330.0, 260.0, -30.0},
                                  std::tuple{560.0, 220.0, 60.0}, std::tuple{720.0, 200.0, -10.0}})
        AutumnLeaf(S, {X, Y}, 50, T);
    S.Shape(Ground(430, {800, 600}, 4, 6));
    // A hedgehog in a pile of leaves, and mushrooms.
    for (const auto& [X, Y, T] : {std::tuple{80.0, 530.0, -70.0}, std::tuple{640.0, 540.0, 60.0}})
        AutumnLeaf(S, {X, Y}, 46, T);
    QPainterPath Spiky = Ellipse({430, 470}, 150, 80);
    // Spikes stand 40 apart but are 60 wide, so neighbours overlap and leave no gaps. Odd ones are
    // 15 taller: I = 1 gives X = 350 with its tip at y 340. Uniting them with the body yields one
    // silhouette without lines across it.
    for (int I = 0; I < 7; ++I) {
        const qreal X = 310 + I * 40;
        // 355.0 keeps the expression a qreal; as an int it would be refused inside the braces.
        Spiky = Spiky.united(Polygon({{X - 30, 440}, {X, 355.0 - (I % 2) * 15}, {X + 30, 440}}));
    }
    S.Shape(Spiky.simplified());
    S.Shape(Blob({{280, 430}, {220, 470}, {180, 500}, {230, 530}, {300, 530}}));
    S.Dot({180, 500}, 10);
    S.Dot({240, 475}, 7);
    S.Shape(Ellipse({340, 545}, 36, 16));
    S.Shape(Ellipse({520, 545}, 36, 16));
    for (const QPointF P : {QPointF(640, 380), QPointF(740, 395)}) {
        S.Shape(Box(QRectF(P.x() - 16, P.y(), 32, 60), 10));
        QPainterPath Cap(P + QPointF(-50, 5));
        // The control point is 80 above P, but the cap rises just 37.5 above it, halfway between
        // the control point and the ends.
        Cap.quadTo(P + QPointF(0, -80), P + QPointF(50, 5));
        Cap.closeSubpath();
        S.Shape(Cap);
    }
}

void DrawPumpkin(TSketch& S) {
    // The second circle is shifted up and to the right and reaches past the first one's edge, so
    // the cut is open there and a crescent remains, about 53 across at its thickest.
    S.Shape(Circle({680, 110}, 70).subtracted(Circle({715, 85}, 60)));
    for (const QPointF P : {QPointF(80, 80), QPointF(470, 60)})
        S.Shape(Star(P, 32, 15, 5));
    // A friendly ghost.
    QPainterPath Ghost(QPointF(90, 420));
    Ghost.lineTo(90, 250);
    Ghost.arcTo(QRectF(90, 170, 150, 160), 180, -180);
    Ghost.lineTo(240, 420);
    // Three waves of width 50 lead back from x 240 to the starting point, which closes the
    // outline. Each rises to y 397.5, not to its control points at 390.
    Ghost.cubicTo(215, 390, 200, 390, 190, 420);
    Ghost.cubicTo(175, 390, 155, 390, 140, 420);
    Ghost.cubicTo(125, 390, 105, 390, 90, 420);
    S.Shape(Ghost);
    S.Face({165, 270}, 44);
    S.Shape(Ground(480, {800, 600}, 4, 6));
    // The pumpkin: stalk, ribs and a cheerful carved face.
    S.Shape(Polygon({{390, 230}, {385, 160}, {430, 150}, {415, 230}}));
    S.Shape(Leaf({420, 200}, {500, 170}, 26));
    S.Shape(Ellipse({310, 380}, 140, 150));
    S.Shape(Ellipse({510, 380}, 140, 150));
    // The middle rib goes over the inner edges of the side ribs, and the face after it, since the
    // features lie across it.
    S.Shape(Ellipse({410, 380}, 120, 160));
    S.Shape(Polygon({{335, 300}, {375, 360}, {295, 360}}));
    S.Shape(Polygon({{485, 300}, {525, 360}, {445, 360}}));
    S.Shape(Polygon({{410, 362}, {442, 412}, {378, 412}}));
    S.Shape(Polygon(
        {{320, 430}, {500, 430}, {470, 470}, {440, 460}, {410, 490}, {380, 460}, {350, 470}}));
}

void DrawChristmasTree(TSketch& S) {
    for (const QPointF P :
         {QPointF(70, 90), QPointF(520, 120), QPointF(90, 330), QPointF(530, 350)})
        S.Shape(Star(P, 28, 12, 6));
    S.Shape(Ground(680, {600, 800}, 3, 6));
    // Trunk, three tiers, garland, baubles and the star on top.
    S.Shape(Box(QRectF(265, 580, 70, 110)));
    // The tiers are painted from the bottom up so that each covers the tip of the one below: the
    // middle tier's base is at y 450, the lower tip at 380.
    S.Shape(Polygon({{110, 600}, {300, 380}, {490, 600}}));
    S.Shape(Polygon({{150, 450}, {300, 250}, {450, 450}}));
    S.Shape(Polygon({{190, 310}, {300, 140}, {410, 310}}));
    S.Stroke(Curve({{200, 520}, {300, 545}, {420, 510}}));
    S.Stroke(Curve({{215, 400}, {300, 420}, {385, 390}}));
    for (const QPointF P :
         {QPointF(200, 570), QPointF(390, 560), QPointF(300, 480), QPointF(240, 430),
          QPointF(360, 440), QPointF(300, 280), QPointF(250, 300)})
        S.Shape(Circle(P, 18));
    S.Shape(Star({300, 130}, 52, 24, 5));
    // Presents under the tree.
    Present(S, QRectF(70, 645, 130, 110));
    Present(S, QRectF(390, 652, 150, 110));
    Present(S, QRectF(230, 680, 120, 80));
}
