// The dinosaur pictures: a big T. rex, a triceratops and a stegosaurus.
#include "PicturesU.h"
#include "SceneryU.h"

#include <tuple>

namespace {

// A fern: big fronds fanning out of the ground at Foot. Draw the ground over its foot.
void Fern(TSketch& S, QPointF Foot, qreal Height, qreal Lean) {
    // The four fronds turn about a point 40 below Foot, which keeps their bases together. For Foot
    // (110, 450) with Height 110 and Lean 0, the unturned leaf runs from (110, 490) to (110, 340).
    // The angles are about 33 degrees apart and none is 0, so no frond stands exactly on that
    // line.
    for (const qreal Turn : {-50, -17, 17, 50})
        S.Shape(Turned(Leaf(Foot + QPointF(0, 40), Foot + QPointF(Lean, -Height), Height * 0.15),
                       Foot + QPointF(0, 40), Turn));
}

} // namespace

void DrawTRex(TSketch& S) {
    Sun(S, {700, 90}, 45);
    S.Shape(Cloud(QRectF(420, 40, 170, 90)));
    // A volcano far away, and ferns.
    S.Shape(Polygon({{-20, 500}, {70, 280}, {140, 280}, {250, 500}}));
    S.Shape(Cloud(QRectF(50, 190, 110, 70)));
    // The horizon is at about 490 and the volcano's foot at 500, so the ground has to follow the
    // volcano to hide its lower edge.
    S.Shape(Ground(490, {800, 600}, 4, 6));
    Tuft(S, {620, 560}, 40);
    Tuft(S, {740, 570}, 40);
    // Far leg, then the body leaning forward with its tail on the ground.
    S.Shape(Box(QRectF(345, 380, 60, 160), 26));
    S.Shape(Ellipse({380, 545}, 55, 20));
    const QPainterPath Body = Blob({{260, 230},
                                    {360, 200},
                                    {470, 260},
                                    {560, 350},
                                    {700, 440},
                                    {790, 500},
                                    {640, 470},
                                    {500, 430},
                                    {380, 410},
                                    {290, 340}});
    // The body covers the top of the far leg, and the near leg is drawn after it to stand in
    // front. The outline is also used to trim the spots, so they follow any change to it.
    S.Shape(Body);
    for (const QPointF P : {QPointF(400, 250), QPointF(480, 310), QPointF(570, 380)})
        S.Shape(Ellipse(P, 28, 18).intersected(Body));
    // Near leg: a strong thigh and a foot with toes.
    S.Shape(Box(QRectF(440, 400, 64, 150), 26));
    // The thigh reaches down to y = 431 and the leg begins at 400, so drawing it second hides the
    // leg's square top.
    S.Shape(Ellipse({455, 355}, 66, 76));
    S.Shape(Ellipse({485, 555}, 62, 22));
    // Tiny arms, then the big head with a grin.
    S.Shape(Thick(Curve({{300, 320}, {340, 345}, {345, 370}}), 20));
    S.Shape(
        Blob({{140, 150}, {250, 100}, {330, 140}, {340, 230}, {280, 270}, {140, 260}, {110, 200}}));
    S.Blot(Ellipse({260, 160}, 11, 15));
    S.Dot({135, 180}, 5);
    S.Stroke(Curve({{125, 225}, {200, 245}, {290, 220}}));
}

void DrawTriceratops(TSketch& S) {
    S.Shape(Cloud(QRectF(120, 40, 180, 90)));
    S.Shape(Cloud(QRectF(520, 60, 160, 80)));
    Sun(S, {720, 80}, 40);
    S.Shape(Ground(440, {800, 600}, 4, 6));
    for (const qreal X : {60, 130, 700})
        Tuft(S, {X, 540}, 40);
    // Far legs, tail, body, near legs.
    for (const qreal X : {420, 600})
        S.Shape(Box(QRectF(X - 30, 380, 60, 140), 24));
    // The two left corners, at x = 620, lie inside the body's ellipse. The body is drawn next and
    // hides them, so the tail seems to grow out of it.
    S.Shape(Polygon({{620, 320}, {760, 390}, {620, 400}}));
    const QPainterPath Body = Ellipse({500, 350}, 180, 105);
    S.Shape(Body);
    for (const QPointF P : {QPointF(470, 300), QPointF(560, 290), QPointF(620, 350)})
        S.Shape(Circle(P, 26).intersected(Body));
    for (const qreal X : {380, 560})
        S.Shape(Box(QRectF(X - 32, 400, 64, 140), 24));
    // The frill, horns and head.
    QPainterPath Frill = Circle({320, 245}, 110);
    // Nine knobs are set on the frill's edge from -120 to 120 degrees in steps of 30, the fifth
    // one at the top, leaving the bottom plain. Neighbours are about 57 apart with radius 22, so
    // they stay separate bumps.
    for (int I = 0; I < 9; ++I)
        Frill = Frill.united(Turned(Circle({320, 245 - 110}, 22), {320, 245}, -120 + I * 30));
    S.Shape(Frill.simplified());
    S.Shape(Polygon({{215, 260}, {120, 170}, {250, 235}}));
    S.Shape(Polygon({{280, 250}, {230, 120}, {310, 235}}));
    // The head covers the bases of the two long horns drawn before it. The small horn follows the
    // head and lies on top.
    S.Shape(Blob({{210, 230}, {300, 250}, {320, 320}, {250, 360}, {160, 340}, {140, 290}}));
    S.Shape(Polygon({{178, 305}, {105, 262}, {188, 272}}));
    S.Blot(Ellipse({250, 270}, 9, 13));
    S.Stroke(Curve({{160, 325}, {200, 335}, {240, 325}}));
}

// The plates along the back are four-cornered: X = 280, Y = 260, H = 70 gives a tip at (280, 220)
// and a lowest point at (280, 330). The tuples use 280.0 and not 280 so that they all have one
// type, which the loop's list needs.
void DrawStegosaurus(TSketch& S) {
    Sun(S, {90, 90}, 45);
    S.Shape(Cloud(QRectF(500, 40, 190, 90)));
    Fern(S, {110, 450}, 110, 0);
    S.Shape(Ground(450, {800, 600}, 4, 6));
    // Plates along the back, then the tail spikes.
    for (const auto& [X, Y, H] : {std::tuple{280.0, 260.0, 70.0}, std::tuple{360.0, 220.0, 90.0},
                                  std::tuple{450.0, 210.0, 95.0}, std::tuple{540.0, 230.0, 85.0},
                                  std::tuple{615.0, 275.0, 65.0}})
        S.Shape(Polygon({{X - 45, Y + 50}, {X, Y - H + 30}, {X + 45, Y + 50}, {X, Y + 70}}));
    S.Shape(Polygon({{680, 345}, {700, 260}, {725, 355}}));
    S.Shape(Polygon({{730, 365}, {790, 300}, {770, 385}}));
    for (const qreal X : {360, 560})
        S.Shape(Box(QRectF(X - 28, 380, 56, 140), 22));
    const QPainterPath Body = Blob({{200, 360},
                                    {300, 270},
                                    {450, 245},
                                    {590, 280},
                                    {680, 340},
                                    {780, 380},
                                    {650, 400},
                                    {450, 420},
                                    {280, 410}});
    // Drawn after the plates, spikes and far legs, the body hides their inner ends. Moving it
    // earlier would show the plates' lower points on its side.
    S.Shape(Body);
    for (const qreal X : {320, 560})
        S.Shape(Box(QRectF(X - 30, 395, 60, 140), 22));
    // Neck and the little head.
    S.Shape(Blob({{110, 330}, {170, 300}, {240, 320}, {250, 380}, {180, 390}, {100, 375}}));
    S.Blot(Ellipse({150, 335}, 8, 12));
    S.Stroke(Arc({135, 360}, 25, 14, 30, 110));
    S.Stroke(Curve({{330, 320}, {450, 300}, {580, 330}}), Body);
}
