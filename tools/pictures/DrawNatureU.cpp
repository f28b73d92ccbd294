// The nature pictures: a tree, a garden, under the sea, a sunny day and a snowman.
#include "PicturesU.h"
#include "SceneryU.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace {

// An apple with a stalk and a leaf.
void Apple(TSketch& S, QPointF Centre, qreal Radius) {
    // Offsets are in units of Radius from Centre, and y grows downwards: with Radius 30, P(0,
    // -0.6) lies 18 above the centre.
    auto P = [&](qreal Dx, qreal Dy) { return Centre + QPointF(Dx * Radius, Dy * Radius); };
    // The stalk starts inside the apple, below the dip at -0.7, and goes first so that the body
    // covers its lower end.
    S.Line(P(0, -0.6), P(-0.1, -1.35));
    // DrawTree passes 30, so its apples get a stalk but no leaf.
    if (Radius >= 40) // a leaf big enough to colour
        S.Shape(Leaf(P(0.02, -1.0), P(1.15, -1.45), Radius * 0.5));
    S.Shape(Blob({P(0, -0.7), P(0.7, -0.95), P(1.0, -0.1), P(0.6, 0.85), P(0, 0.95), P(-0.6, 0.85),
                  P(-1.0, -0.1), P(-0.7, -0.95)}));
}

// A small fish facing left (Facing -1) or right (1), with an eye and a striped tail.
void SmallFish(TSketch& S, QPointF Centre, qreal Size, qreal Facing) {
    // Points are given for a fish facing right. Facing multiplies only the x offset, so -1 mirrors
    // the fish, and a value other than 1 or -1 would also stretch it.
    auto P = [&](qreal Dx, qreal Dy) { return Centre + QPointF(Facing * Dx * Size, Dy * Size); };
    // The tail's front point at -0.7 reaches inside the body, which ends at -0.85, so the body
    // drawn next hides the joint.
    S.Shape(Polygon({P(-0.7, 0), P(-1.25, -0.45), P(-1.15, 0), P(-1.25, 0.45)}));
    S.Shape(Blob(
        {P(-0.85, 0), P(-0.2, -0.5), P(0.45, -0.42), P(0.85, 0), P(0.45, 0.42), P(-0.2, 0.5)}));
    S.Shape(Leaf(P(-0.05, -0.42), P(-0.45, -0.78), Size * 0.2));
    S.Dot(P(0.45, -0.1), Size * 0.08);
    S.Stroke(Arc(P(0.55, 0.12), Size * 0.15, Size * 0.1, 20, 120));
    // The same points as the body drawn above, used here to clip the tail stripe. Change both
    // lists together, or the stripe will no longer match the outline.
    const QPainterPath Body =
        Blob({P(-0.85, 0), P(-0.2, -0.5), P(0.45, -0.42), P(0.85, 0), P(0.45, 0.42), P(-0.2, 0.5)});
    S.Stroke(Arc(P(-0.55, 0), Size * 0.5, Size * 0.6, -60, 120), Body);
}

} // namespace

void DrawTree(TSketch& S) {
    Sun(S, {90, 90}, 45);
    Bird(S, {470, 70}, 60);
    Bird(S, {540, 120}, 44);
    // Swing ropes, trunk and the branch they hang from.
    S.Line({430, 540}, {430, 650});
    S.Line({520, 520}, {520, 650});
    S.Shape(Polygon({{225, 740}, {262, 600}, {268, 420}, {332, 420}, {338, 600}, {375, 740}}));
    // Drawn after the ropes to cover their top ends: the centre line passes (430, 545) and reaches
    // 15 to either side, over the left rope's start at y = 540.
    S.Shape(Thick(Curve({{320, 575}, {430, 545}, {560, 508}}), 30));
    S.Shape(Box(QRectF(405, 645, 140, 26), 10));
    // The trunk goes down to y = 740, below the ground's 705, so the grass has to come after it to
    // hide the flat foot.
    S.Shape(Ground(705, {600, 800}, 3, 8));
    Tuft(S, {60, 740}, 36);
    Tuft(S, {560, 750}, 36);
    // Crown with apples.
    S.Shape(Crown({300, 300}, 165));
    // The centres keep within 135 of the crown's centre (300, 300), which leaves room for apples
    // of radius 30 inside its 165.
    for (const QPointF P : {QPointF(220, 230), QPointF(380, 210), QPointF(300, 330),
                            QPointF(180, 360), QPointF(420, 350), QPointF(300, 170)})
        Apple(S, P, 30);
}

void DrawGarden(TSketch& S) {
    Sun(S, {700, 85}, 50);
    S.Shape(Cloud(QRectF(330, 30, 180, 100)));
    // A sunflower taller than the fence.
    S.Shape(Thick(Curve({{100, 460}, {105, 300}, {100, 160}}), 16));
    S.Shape(Leaf({103, 330}, {175, 290}, 28));
    // Twelve petals at 30 degrees close the ring. The unturned one spans y = 42 to 114, and the
    // disc's top is at 95, so the disc must follow to hide the inner ends.
    for (int I = 0; I < 12; ++I)
        S.Shape(Turned(Ellipse({100, 140 - 62}, 17, 36), {100, 140}, I * 30.0));
    S.Shape(Circle({100, 140}, 45));
    S.Face({100, 140}, 36);
    // Fence: pointed pickets and a rail.
    for (int I = 0; I < 10; ++I) {
        // The step equals the picket's width, so neighbours share an edge. The last one runs from
        // 774 to 840, past the right edge of the 800 wide page.
        const qreal X = 180 + I * 66;
        S.Shape(Polygon({{X, 450}, {X, 250}, {X + 33, 215}, {X + 66, 250}, {X + 66, 450}}));
    }
    S.Shape(Box(QRectF(170, 310, 650, 34)));
    S.Shape(Ground(405, {800, 600}, 4, 6));
    // Flowers in the grass.
    for (const auto& [X, Y, Petals] :
         {std::tuple{70.0, 500.0, 5}, std::tuple{200.0, 470.0, 8}, std::tuple{330.0, 510.0, 6}}) {
        // The stem starts below the page's bottom edge at 600, so no cut end shows, and it stops
        // at the flower's centre, where the flower drawn next covers it.
        S.Shape(Thick(Curve({{X, 620}, {X + 4, Y + 40}, {X, Y}}), 14));
        Flower(S, {X, Y}, 50, Petals);
    }
    // Tulip.
    S.Shape(Thick(Curve({{735, 620}, {730, 530}, {733, 470}}), 14));
    S.Shape(Leaf({733, 595}, {792, 540}, 30));
    QPainterPath Tulip(QPointF(700, 440));
    for (const QPointF P :
         {QPointF(718, 462), QPointF(735, 425), QPointF(752, 462), QPointF(770, 440)})
        Tulip.lineTo(P);
    // After the zigzag of three tips, two curves go round the base at (735, 520) and return to the
    // starting point.
    Tulip.cubicTo(785, 500, 760, 520, 735, 520);
    Tulip.cubicTo(710, 520, 685, 500, 700, 440);
    Tulip.closeSubpath();
    S.Shape(Tulip);
    // Snail: body with its head raised, feelers, and the shell with a spiral.
    S.Line({640, 485}, {620, 440});
    S.Line({662, 485}, {680, 442});
    S.Dot({620, 440}, 8);
    S.Dot({680, 442}, 8);
    // Half the width is 23, enough for the head end at (650, 500) to cover the roots of both
    // feelers drawn before it.
    S.Shape(Thick(Curve({{440, 568}, {560, 568}, {630, 550}, {650, 500}}), 46));
    S.Dot({655, 505}, 6);
    S.Stroke(Arc({642, 520}, 14, 10, 30, 110));
    const QPainterPath Shell = Circle({530, 505}, 58);
    S.Shape(Shell);
    QPainterPath Spiral(QPointF(530, 505));
    for (qreal T = 0; T <= 2.2 * std::numbers::pi * 2; T += 0.1) {
        // T is an angle in radians, so one turn moves the line out by about 30. R passes the
        // shell's radius of 58 near T = 11.25, well before the loop ends, and the clip to Shell
        // cuts off the rest.
        const qreal R = 4 + T * 4.8;
        Spiral.lineTo(530 + R * std::cos(T), 505 + R * std::sin(T));
    }
    S.Stroke(Spiral, Shell);
}

void DrawSea(TSketch& S) {
    // Surface and sand.
    S.Stroke(Scallops({-20, 70}, {820, 70}, 8, 14));
    for (const qreal X : {80, 740})
        S.Shape(
            Thick(Curve({{X, 560}, {X + 24, 470}, {X - 16, 400}, {X + 20, 330}, {X, 280}}), 30));
    // The seaweed is rooted at y = 560, so the sand must come after it to bury the ends, and
    // before the animals that sit on it.
    S.Shape(Ground(500, {800, 600}, 4, 8));
    // A starfish and a rock on the sand.
    S.Shape(Star({540, 555}, 40, 19, 5, 10));
    S.Shape(Blob({{640, 590}, {650, 540}, {700, 520}, {760, 535}, {790, 590}}));
    // Crab: legs, claws on their arms, eyes on stalks, then the body.
    const QPointF Crab(270, 515);
    // Side mirrors the x offsets about the crab's centre. The eye stalks and arms start inside the
    // body's ellipse, which is drawn after the loop to cover those ends.
    for (const qreal Side : {-1, 1}) {
        for (int I = 0; I < 3; ++I)
            S.Stroke(Curve({Crab + QPointF(Side * 50, 10.0 + I * 14),
                            Crab + QPointF(Side * 100, 5.0 + I * 20),
                            Crab + QPointF(Side * 112, 35.0 + I * 16)}));
        S.Line(Crab + QPointF(Side * 25, -20), Crab + QPointF(Side * 30, -55));
        S.Dot(Crab + QPointF(Side * 30, -57), 10);
        S.Shape(Thick(Curve({Crab + QPointF(Side * 55, -10), Crab + QPointF(Side * 90, -60)}), 18));
        const QPointF Claw = Crab + QPointF(Side * 100, -80);
        // The wedge starts at the claw's centre and reaches over 50 out, beyond the radius of 30,
        // so the notch opens through the rim. Its turn changes sign with Side to keep the claws
        // mirrored.
        S.Shape(Circle(Claw, 30).subtracted(
            Turned(Polygon({Claw, Claw + QPointF(Side * 45, -35), Claw + QPointF(Side * 50, -12)}),
                   Claw, -Side * 30)));
    }
    S.Shape(Ellipse(Crab, 80, 45));
    S.Stroke(Arc(Crab + QPointF(0, -5), 30, 22, 20, 140));
    // Jellyfish.
    for (int I = 0; I < 5; ++I) {
        const qreal X = 500 + I * 34;
        // I - 2 is zero for the middle tentacle and fans the others outwards; the fixed -12 bends
        // them the same way. The tops at y = 300 go under the bell drawn next.
        S.Shape(Thick(Curve({{X, 300},
                             {X + (I - 2) * 14, 350},
                             {X + (I - 2) * 22 - 12, 390},
                             {X + (I - 2) * 28, 420}}),
                      20));
    }
    S.Shape(Blob({{480, 310}, {500, 220}, {568, 180}, {636, 220}, {656, 310}, {568, 330}}));
    S.Face({568, 270}, 50);
    // Fish and bubbles.
    SmallFish(S, {200, 200}, 100, 1);
    SmallFish(S, {340, 360}, 84, -1);
    SmallFish(S, {690, 160}, 80, -1);
    for (const auto& [X, Y, R] : {std::tuple{320.0, 150.0, 18.0}, std::tuple{340.0, 110.0, 14.0},
                                  std::tuple{560.0, 130.0, 16.0}, std::tuple{580.0, 100.0, 12.0}})
        S.Shape(Circle({X, Y}, R));
}

void DrawSunnyDay(TSketch& S) {
    Sun(S, {660, 120}, 62);
    S.Shape(Cloud(QRectF(20, 10, 170, 85)));
    S.Shape(Cloud(QRectF(340, 110, 180, 100)));
    Bird(S, {430, 60}, 60);
    Bird(S, {520, 40}, 44);
    // Two hills, a path and a round tree.
    QPainterPath Far(QPointF(-20, 420));
    Far.quadTo(200, 230, 480, 400);
    Far.lineTo(600, 480);
    Far.lineTo(600, 620);
    Far.lineTo(-20, 620);
    Far.closeSubpath();
    // The trunk ends at y = 340, about 20 below the far hill's crest at this x, so the hill must
    // be drawn after the tree.
    S.Shape(Thick(Curve({{215, 340}, {218, 280}, {214, 240}}), 40));
    S.Shape(Crown({215, 197}, 62));
    S.Shape(Far);
    QPainterPath Near(QPointF(250, 620));
    Near.quadTo(560, 260, 820, 360);
    Near.lineTo(820, 620);
    Near.closeSubpath();
    // Covers the far hill's straight right end at x = 600, which starts at y = 480 while this hill
    // already stands at about 355 there.
    S.Shape(Near);
    QPainterPath Path(QPointF(470, 620));
    Path.quadTo(520, 480, 610, 390);
    Path.quadTo(570, 500, 620, 620);
    Path.closeSubpath();
    S.Shape(Path);
    for (const QPointF P : {QPointF(85, 505), QPointF(235, 430), QPointF(715, 480)})
        Flower(S, P, 72, 5);
}

void DrawSnowman(TSketch& S) {
    // Snowflakes in the sky.
    for (const QPointF P :
         {QPointF(70, 90), QPointF(520, 70), QPointF(480, 230), QPointF(70, 240), QPointF(170, 40)})
        for (int I = 0; I < 3; ++I)
            S.Stroke(Turned(Curve({P + QPointF(0, -22), P + QPointF(0, 22)}), P, I * 60.0));
    // Pine trees behind the snow.
    for (const QPointF Foot : {QPointF(70, 640), QPointF(530, 620)}) {
        S.Shape(Box(QRectF(Foot.x() - 18, Foot.y() - 50, 36, 80)));
        for (int I = 0; I < 3; ++I) {
            // Tiers rise by 60 but are 90 high, so they overlap by 30. For a foot at 640 the bases
            // lie at 595, 535 and 475, each 20 narrower than the one below.
            const qreal Y = Foot.y() - 45 - I * 60;
            S.Shape(Polygon(
                {{Foot.x() - 62 + I * 10, Y}, {Foot.x(), Y - 90}, {Foot.x() + 62 - I * 10, Y}}));
        }
    }
    S.Shape(Ground(650, {600, 800}, 3, 10));
    // Stick arms with twigs, then the three snowballs.
    for (const qreal Side : {-1, 1}) {
        // Dx is measured from the middle line x = 300 and mirrored by Side, while Dy is a plain
        // page coordinate: on the left, P(195, 335) is (105, 335).
        auto P = [Side](qreal Dx, qreal Dy) { return QPointF(300 + Side * Dx, Dy); };
        S.Line(P(160, 365), P(178, 298));
        S.Line(P(185, 345), P(240, 318));
        S.Shape(Thick(Curve({P(70, 420), P(150, 370), P(195, 335)}), 20));
    }
    // From the bottom up, each ball overlaps the one before: they span y = 470 to 750, 315 to 525
    // and 175 to 335. The arms' inner ends vanish under the middle ball.
    S.Shape(Circle({300, 610}, 140));
    S.Shape(Circle({300, 420}, 105));
    for (const qreal Y : {390, 440, 490})
        S.Dot({300, Y}, 10);
    S.Shape(Circle({300, 255}, 80));
    // Scarf round the neck, with a hanging end.
    S.Shape(Box(QRectF(338, 320, 46, 112), 12));
    S.Shape(Thick(Curve({{230, 322}, {300, 338}, {370, 322}}), 36));
    // Two fringe lines end at the scarf's lower edge, 320 + 112 = 432, and split its width of 46
    // into strips of 15, 16 and 15.
    S.Line({353, 412}, {353, 432});
    S.Line({369, 412}, {369, 432});
    // Hat.
    S.Shape(Box(QRectF(250, 80, 100, 104), 6));
    S.Shape(Box(QRectF(250, 140, 100, 40)));
    // The brim comes last, as it hides the lower edges of the band at 180 and of the hat at 184.
    S.Shape(Box(QRectF(228, 176, 144, 28), 8));
    // Face: coal eyes and smile, carrot nose.
    S.Dot({270, 235}, 10);
    S.Dot({330, 235}, 10);
    // The outer dots sit at y = 284, the next two at 290 and the middle one at 294, which bends
    // the row into a smile.
    for (int I = 0; I < 5; ++I)
        S.Dot({262.0 + I * 19, 290 + (I == 0 || I == 4 ? -6.0 : I == 2 ? 4.0 : 0.0)}, 5);
    S.Shape(Polygon({{294, 245}, {294, 277}, {378, 268}}));
}
