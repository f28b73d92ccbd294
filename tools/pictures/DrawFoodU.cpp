// The food pictures: an ice cream cone, a birthday cake and a bowl of fruit.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A scoop of ice cream whose lower edge drips in round drops.
QPainterPath Scoop(QPointF Centre, qreal Rx, qreal Ry) {
    QPainterPath Path = Ellipse(Centre, Rx, Ry);
    Path =
        Path.united(Box(QRectF(Centre.x() - Rx * 1.05, Centre.y(), Rx * 2.1, Ry * 0.55), Ry * 0.2));
    for (int I = 0; I < 4; ++I)
        Path =
            Path.united(Circle(Centre + QPointF(-Rx * 0.8 + I * Rx * 0.53, Ry * 0.55), Rx * 0.27));
    return Path.simplified();
}

// A balloon on a string.
void Balloon(TSketch& S, QPointF Centre, qreal Size) {
    S.Stroke(Curve({Centre + QPointF(0, Size * 1.2), Centre + QPointF(Size * 0.2, Size * 1.8),
                    Centre + QPointF(-Size * 0.15, Size * 2.4), Centre + QPointF(0, Size * 3)}));
    S.Shape(Ellipse(Centre, Size * 0.85, Size * 1.1));
}

// An apple with a stalk.
void Apple(TSketch& S, QPointF Centre, qreal Radius) {
    auto P = [&](qreal Dx, qreal Dy) { return Centre + QPointF(Dx * Radius, Dy * Radius); };
    S.Line(P(0, -0.6), P(0.1, -1.1));
    S.Shape(Blob({P(0, -0.7), P(0.7, -0.95), P(1.0, -0.1), P(0.6, 0.85), P(0, 0.95), P(-0.6, 0.85),
                  P(-1.0, -0.1), P(-0.7, -0.95)}));
}

// A banana lying on its back, tips up, from the left tip to the right tip.
QPainterPath Banana(QPointF Left, QPointF Right, qreal Sag) {
    const QPointF Down(0, Sag);
    QPainterPath Path(Left);
    Path.cubicTo(Left + Down * 1.3, Right + Down * 1.3, Right);
    Path.cubicTo(Right + Down * 0.7 - QPointF(20, 0), Left + Down * 0.7 + QPointF(20, 0), Left);
    Path.closeSubpath();
    return Path;
}

} // namespace

void DrawIceCream(TSketch& S) {
    for (const QPointF P : {QPointF(80, 120), QPointF(520, 160), QPointF(90, 560)})
        S.Shape(Heart(P, 70));
    for (const QPointF P : {QPointF(510, 560), QPointF(480, 40)})
        S.Shape(Star(P, 40, 19, 5));
    // The cone with a criss-cross of waffle lines.
    const QPainterPath Cone = Polygon({{185, 450}, {415, 450}, {300, 770}});
    S.Shape(Cone);
    // The lowest stripe crosses the middle at y = 700, leaving a tip big enough to colour.
    for (int I = -3; I <= 3; ++I)
        S.Stroke(Curve({{300.0 - 100 + I * 70 - 200, 400}, {300.0 - 100 + I * 70 + 200, 800}}),
                 Cone);
    // Three scoops, a face on the middle one, sprinkles and a cherry on top.
    S.Shape(Scoop({300, 420}, 135, 80));
    S.Shape(Scoop({300, 320}, 120, 75));
    S.Face({300, 315}, 60);
    S.Line({300, 150}, {330, 80});
    S.Shape(Leaf({325, 95}, {385, 70}, 26));
    S.Shape(Scoop({300, 220}, 105, 70));
    for (const auto& [X, Y, Turn] :
         {std::tuple{250.0, 190.0, 30.0}, std::tuple{300.0, 175.0, -20.0},
          std::tuple{350.0, 200.0, 60.0}, std::tuple{270.0, 235.0, -50.0},
          std::tuple{335.0, 240.0, 10.0}})
        S.Blot(Turned(Box(QRectF(X - 10, Y - 4, 20, 8), 4), {X, Y}, Turn));
    S.Shape(Circle({300, 140}, 34));
}

void DrawCake(TSketch& S) {
    Balloon(S, {90, 130}, 55);
    Balloon(S, {710, 150}, 55);
    // The plate, the two tiers with their icing, decorations.
    S.Shape(Ellipse({400, 530}, 320, 45));
    S.Shape(Box(QRectF(170, 360, 460, 170), 20));
    QPainterPath Icing = Box(QRectF(170, 360, 460, 40), 20);
    for (int I = 0; I < 6; ++I)
        Icing = Icing.united(Circle({208.0 + I * 77, 400}, 30));
    S.Shape(Icing.simplified());
    for (const qreal X : {250, 400, 550})
        S.Shape(Heart({X, 470}, 56));
    S.Shape(Box(QRectF(250, 250, 300, 120), 16));
    QPainterPath Top = Box(QRectF(250, 250, 300, 34), 16);
    for (int I = 0; I < 4; ++I)
        Top = Top.united(Circle({288.0 + I * 75, 288}, 26));
    S.Shape(Top.simplified());
    for (const qreal X : {320, 400, 480})
        S.Shape(Circle({X, 338}, 19));
    // Candles and their flames.
    for (const qreal X : {320, 400, 480}) {
        S.Shape(Box(QRectF(X - 14, 160, 28, 95), 6));
        S.Shape(Drop({X, 120}, 36));
    }
}

void DrawFruitBowl(TSketch& S) {
    // The table.
    S.Line({-20, 520}, {820, 520});
    // Fruit heaped in the bowl, from the back: grapes, a pear, a banana, an apple, an orange.
    // Grapes close enough that no gap shows between three of them.
    S.Line({262, 90}, {275, 45});
    for (int Row = 0; Row < 4; ++Row)
        for (int I = 0; I < 4 - Row; ++I)
            S.Shape(Circle({190.0 + Row * 25 + I * 50, 110.0 + Row * 43}, 32));
    S.Line({430, 130}, {440, 90});
    S.Shape(
        Blob({{420, 130}, {450, 135}, {465, 200}, {505, 270}, {450, 340}, {380, 275}, {405, 200}}));
    S.Shape(Turned(Box(QRectF(700, 205, 24, 40), 6), {712, 225}, 30));
    S.Shape(Banana({535, 235}, {715, 240}, 170));
    Apple(S, {255, 372}, 72);
    S.Shape(Circle({455, 345}, 60));
    S.Dot({455, 295}, 5);
    // The bowl in front, with a stripe and a foot.
    QPainterPath Bowl(QPointF(120, 370));
    Bowl.lineTo(680, 370);
    Bowl.cubicTo(680, 470, 560, 510, 480, 515);
    Bowl.lineTo(320, 515);
    Bowl.cubicTo(240, 510, 120, 470, 120, 370);
    Bowl.closeSubpath();
    S.Shape(Box(QRectF(320, 500, 160, 32), 10));
    S.Shape(Bowl);
    S.Stroke(Curve({{100, 410}, {400, 425}, {700, 410}}), Bowl);
}

void DrawPizza(TSketch& S) {
    // A checked tablecloth corner, then the pizza on its board.
    S.Shape(Box(QRectF(560, 420, 60, 160), 20));
    S.Shape(Circle({400, 300}, 260));
    const QPainterPath Pizza = Circle({400, 300}, 220);
    S.Shape(Pizza);
    S.Shape(Circle({400, 300}, 180));
    // Six slices, topped with salami, mushrooms and olives.
    for (int I = 0; I < 3; ++I)
        S.Stroke(Turned(Curve({{400, 70}, {400, 530}}), {400, 300}, I * 60.0), Pizza);
    // One round of salami and one olive in the middle of each slice.
    for (int I = 0; I < 6; ++I) {
        const QPainterPath Salami = Turned(Circle({400 + 118, 300}, 34), {400, 300}, I * 60.0);
        S.Shape(Salami);
        const QPointF Olive =
            Turned(QPainterPath(QPointF(400 + 62, 300)), {400, 300}, I * 60.0).elementAt(0);
        S.Shape(Circle(Olive, 17));
    }
    // Basil leaves round the board.
    S.Shape(Leaf({60, 540}, {140, 480}, 28));
    S.Shape(Leaf({720, 60}, {650, 120}, 28));
}

void DrawCupcake(TSketch& S) {
    for (const QPointF P :
         {QPointF(80, 110), QPointF(520, 130), QPointF(70, 640), QPointF(530, 660)})
        S.Shape(Heart(P, 64));
    // Plate, paper case with folds, icing swirls and a cherry.
    S.Shape(Ellipse({300, 740}, 240, 36));
    const QPainterPath Case = Polygon({{140, 460}, {460, 460}, {420, 730}, {180, 730}});
    S.Shape(Case);
    for (const qreal X : {-120, -60, 0, 60, 120})
        S.Stroke(Curve({{300 + X * 1.33, 460}, {300 + X, 730}}), Case);
    S.Shape(Scallops({120, 470}, {480, 470}, 6, 30)
                .united(Box(QRectF(120, 470, 360, 20)))
                .united(Ellipse({300, 470}, 180, 30))
                .simplified());
    S.Shape(Ellipse({300, 390}, 150, 70));
    S.Shape(Ellipse({300, 320}, 110, 60));
    S.Shape(Ellipse({300, 255}, 70, 45));
    S.Face({300, 390}, 60);
    S.Stroke(Curve({{300, 200}, {315, 150}, {345, 120}}));
    S.Shape(Circle({300, 200}, 30));
}

void DrawBurger(TSketch& S) {
    S.Shape(Ellipse({400, 540}, 330, 45));
    // Bottom bun, patty, cheese, tomato, lettuce and the top bun with seeds.
    S.Shape(Box(QRectF(170, 440, 460, 80), 36));
    S.Shape(Box(QRectF(150, 370, 500, 80), 40));
    S.Shape(Polygon({{140, 360},
                     {660, 360},
                     {620, 400},
                     {560, 370},
                     {480, 410},
                     {400, 370},
                     {320, 410},
                     {240, 370},
                     {180, 400}}));
    S.Shape(Box(QRectF(180, 320, 200, 40), 18));
    S.Shape(Box(QRectF(420, 320, 200, 40), 18));
    QPainterPath Lettuce = Scallops({130, 300}, {670, 300}, 8, -16);
    Lettuce.lineTo(670, 325);
    Lettuce.lineTo(130, 325);
    Lettuce.closeSubpath();
    S.Shape(Lettuce);
    QPainterPath Top(QPointF(150, 300));
    Top.cubicTo(150, 120, 650, 120, 650, 300);
    Top.closeSubpath();
    S.Shape(Top);
    S.Face({400, 240}, 70);
    for (const QPointF P : {QPointF(260, 220), QPointF(330, 180), QPointF(470, 180),
                            QPointF(540, 220), QPointF(400, 160)})
        S.Shape(Ellipse(P, 22, 14));
    // A drink with a straw.
    S.Shape(Box(QRectF(698, 100, 24, 180)));
    S.Shape(Polygon({{670, 200}, {780, 200}, {770, 500}, {680, 500}}));
    S.Shape(Box(QRectF(660, 190, 130, 30), 8));
}
