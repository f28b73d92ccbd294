// The places: a house with a garden path, and a castle with towers and a drawbridge.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A door or window with a round top, standing on Bottom.
QPainterPath Arched(qreal Left, qreal Bottom, qreal Width, qreal Height) {
    QPainterPath Path(QPointF(Left, Bottom));
    Path.lineTo(Left, Bottom - Height + Width / 2);
    Path.arcTo(QRectF(Left, Bottom - Height, Width, Width), 180, -180);
    Path.lineTo(Left + Width, Bottom);
    Path.closeSubpath();
    return Path;
}

// A window of four panes.
void Window(TSketch& S, QRectF Rect) {
    S.Shape(Box(Rect));
    S.Line({Rect.center().x(), Rect.top()}, {Rect.center().x(), Rect.bottom()});
    S.Line({Rect.left(), Rect.center().y()}, {Rect.right(), Rect.center().y()});
}

// A flag flying from a pole whose foot is at Foot.
void Flag(TSketch& S, QPointF Foot, qreal Height) {
    const QPointF Top = Foot - QPointF(0, Height);
    S.Line(Foot, Top);
    S.Shape(Polygon({Top, Top + QPointF(62, 20), Top + QPointF(0, 40)}));
}

} // namespace

void DrawHouse(TSketch& S) {
    Sun(S, {90, 90}, 48);
    S.Shape(Cloud(QRectF(560, 30, 190, 100)));
    Bird(S, {230, 70}, 56);
    // A tree beside the house.
    S.Shape(Thick(Curve({{700, 500}, {702, 400}, {698, 330}}), 40));
    S.Shape(Box(QRectF(440, 110, 54, 110)));
    S.Shape(Ground(480, {800, 600}, 4, 5));
    S.Shape(Crown({700, 280}, 75));
    for (const QPointF P : {QPointF(670, 250), QPointF(730, 280), QPointF(690, 320)})
        S.Shape(Circle(P, 18));
    // Smoke from the chimney.
    S.Shape(Circle({470, 85}, 18));
    S.Shape(Circle({500, 50}, 24));
    S.Shape(Circle({545, 25}, 28));
    // The house: walls, roof with a round window, windows and the door.
    S.Shape(Box(QRectF(170, 250, 400, 250)));
    S.Shape(Polygon({{140, 262}, {370, 105}, {600, 262}}));
    S.Shape(Circle({370, 195}, 34));
    S.Line({336, 195}, {404, 195});
    S.Line({370, 161}, {370, 229});
    Window(S, QRectF(200, 300, 110, 100));
    Window(S, QRectF(430, 300, 110, 100));
    S.Shape(Box(QRectF(192, 400, 126, 22), 4));
    S.Shape(Box(QRectF(422, 400, 126, 22), 4));
    S.Shape(Arched(330, 500, 80, 170));
    S.Dot({395, 420}, 7);
    // The path to the door, and flowers along the wall.
    QPainterPath Path(QPointF(330, 500));
    Path.lineTo(410, 500);
    Path.cubicTo(420, 540, 470, 570, 500, 610);
    Path.lineTo(250, 610);
    Path.cubicTo(290, 570, 330, 540, 330, 500);
    Path.closeSubpath();
    S.Shape(Path);
    for (const qreal X : {90, 205, 530, 640})
        Flower(S, {X, 545}, 50, 5);
}

void DrawCastle(TSketch& S) {
    S.Shape(Cloud(QRectF(165, 15, 115, 65)));
    Bird(S, {420, 40}, 50);
    Bird(S, {30, 60}, 40);
    S.Shape(Ground(660, {600, 800}, 3, 6));
    // Flags, then the middle tower with its battlements.
    Flag(S, {300, 150}, 110);
    for (int I = 0; I < 3; ++I)
        S.Shape(Box(QRectF(220 + I * 62, 140, 36, 40)));
    S.Shape(Box(QRectF(210, 170, 180, 200)));
    S.Shape(Arched(275, 290, 50, 80));
    // The wall between the side towers.
    for (int I = 0; I < 5; ++I)
        S.Shape(Box(QRectF(160 + I * 62, 330, 36, 40)));
    S.Shape(Box(QRectF(150, 360, 300, 310)));
    // Side towers with pointed roofs and flags.
    for (const qreal X : {100, 500}) {
        Flag(S, {X, 140}, 90);
        S.Shape(Box(QRectF(X - 65, 270, 130, 400)));
        S.Shape(Polygon({{X - 85, 280}, {X, 130}, {X + 85, 280}}));
        S.Shape(Arched(X - 25, 400, 50, 80));
        S.Shape(Arched(X - 25, 540, 50, 80));
    }
    // The gate with its portcullis.
    S.Shape(Arched(235, 670, 130, 190));
    for (const qreal X : {268, 300, 332})
        S.Line({X, 470}, {X, 670});
    S.Line({237, 560}, {363, 560});
    S.Line({237, 615}, {363, 615});
    // The moat, and the drawbridge over it.
    QPainterPath Moat = Scallops({-20, 705}, {620, 705}, 7, 10);
    Moat.lineTo(620, 760);
    Moat.cubicTo(450, 770, 150, 750, -20, 760);
    Moat.closeSubpath();
    S.Shape(Moat);
    S.Shape(Polygon({{235, 670}, {365, 670}, {385, 775}, {215, 775}}));
    for (const qreal T : {0.33, 0.66})
        S.Line({235 - 20 * T, 670 + 105 * T}, {365 + 20 * T, 670 + 105 * T});
}
