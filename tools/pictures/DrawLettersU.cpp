// Letters and numbers: A B C building blocks, counting 1 2 3, and A for apple.
#include "PicturesU.h"
#include "SceneryU.h"

namespace {

// A fat letter or digit to colour in: its strokes, given in a box of 100 x 100, drawn as one
// outline Width wide, scaled by Size and placed with its top left at At.
QPainterPath Glyph(char Letter, QPointF At, qreal Size, qreal Width) {
    QPainterPath Line;
    auto M = [&](qreal X, qreal Y) { Line.moveTo(At + QPointF(X, Y) * Size / 100); };
    auto L = [&](qreal X, qreal Y) { Line.lineTo(At + QPointF(X, Y) * Size / 100); };
    auto Q = [&](qreal Cx, qreal Cy, qreal X, qreal Y) {
        Line.quadTo(At + QPointF(Cx, Cy) * Size / 100, At + QPointF(X, Y) * Size / 100);
    };
    switch (Letter) {
    case 'A':
        M(10, 100);
        L(50, 0);
        L(90, 100);
        M(28, 62);
        L(72, 62);
        break;
    case 'B':
        M(20, 100);
        L(20, 0);
        L(55, 0);
        Q(85, 0, 85, 25);
        Q(85, 48, 55, 48);
        L(20, 48);
        M(55, 48);
        Q(90, 48, 90, 74);
        Q(90, 100, 55, 100);
        L(20, 100);
        break;
    case 'C':
        M(85, 15);
        Q(70, 0, 50, 0);
        Q(10, 0, 10, 50);
        Q(10, 100, 50, 100);
        Q(70, 100, 85, 85);
        break;
    case '1':
        M(25, 25);
        L(55, 0);
        L(55, 100);
        break;
    case '2':
        M(15, 25);
        Q(20, 0, 50, 0);
        Q(85, 0, 85, 30);
        Q(85, 55, 15, 100);
        L(90, 100);
        break;
    case '3':
        M(15, 10);
        Q(40, 0, 55, 0);
        Q(85, 0, 85, 25);
        Q(85, 48, 45, 48);
        M(45, 48);
        Q(90, 48, 90, 74);
        Q(90, 100, 50, 100);
        Q(30, 100, 12, 88);
        break;
    case 'a':
        Line.addEllipse(QRectF(At + QPointF(15, 45) * Size / 100, QSizeF(58, 55) * Size / 100));
        M(78, 40);
        L(78, 100);
        break;
    default:
        break;
    }
    return Thick(Line, Width);
}

// A toy block seen a little from above, with a letter on its face.
void Block(TSketch& S, QRectF Face, char Letter) {
    const qreal D = Face.width() * 0.22;
    S.Shape(Polygon({Face.topLeft(), Face.topLeft() + QPointF(D, -D),
                     Face.topRight() + QPointF(D, -D), Face.topRight()}));
    S.Shape(Polygon({Face.topRight(), Face.topRight() + QPointF(D, -D),
                     Face.bottomRight() + QPointF(D, -D), Face.bottomRight()}));
    S.Shape(Box(Face));
    const qreal Size = Face.width() * 0.6;
    S.Shape(Glyph(Letter, Face.center() - QPointF(Size / 2, Size / 2), Size, Size * 0.28));
}

// An apple with a stalk and a leaf.
void Apple(TSketch& S, QPointF Centre, qreal Radius) {
    auto P = [&](qreal Dx, qreal Dy) { return Centre + QPointF(Dx * Radius, Dy * Radius); };
    S.Line(P(0, -0.6), P(-0.1, -1.35));
    if (Radius >= 40) // a leaf big enough to colour
        S.Shape(Leaf(P(-0.07, -1.15), P(0.9, -1.5), Radius * 0.45));
    S.Shape(Blob({P(0, -0.7), P(0.7, -0.95), P(1.0, -0.1), P(0.6, 0.85), P(0, 0.95), P(-0.6, 0.85),
                  P(-1.0, -0.1), P(-0.7, -0.95)}));
}

} // namespace

void DrawAbcBlocks(TSketch& S) {
    Sun(S, {90, 90}, 42);
    S.Shape(Box(QRectF(-20, 500, 840, 120)));
    // A ball and a toy duck beside the pile of blocks.
    const QPainterPath Ball = Circle({690, 430}, 70);
    S.Shape(Ball);
    S.Stroke(Curve({{620, 410}, {690, 440}, {760, 410}}), Ball);
    S.Stroke(Curve({{680, 360}, {700, 430}, {680, 500}}), Ball);
    Block(S, QRectF(140, 330, 170, 170), 'A');
    Block(S, QRectF(350, 330, 170, 170), 'B');
    Block(S, QRectF(245, 120, 170, 170), 'C');
    S.Shape(Ellipse({100, 480}, 60, 34));
    S.Shape(Circle({80, 420}, 32));
    S.Shape(Polygon({{52, 408}, {8, 425}, {52, 442}}));
    S.Dot({75, 412}, 5);
}

void DrawCounting(TSketch& S) {
    // Three rows: a number, then that many things to count.
    S.Shape(Glyph('1', {40, 30}, 150, 40));
    Sun(S, {330, 105}, 55);
    S.Shape(Glyph('2', {40, 220}, 150, 40));
    for (const qreal X : {300, 500}) {
        S.Shape(Polygon({{X - 70, 295}, {X - 110, 260}, {X - 110, 330}}));
        S.Shape(Ellipse({X, 295}, 80, 48));
        S.Dot({X + 40, 285}, 8);
        S.Stroke(Arc({X + 50, 305}, 16, 10, 20, 120));
    }
    S.Shape(Glyph('3', {40, 410}, 150, 40));
    for (const qreal X : {290, 440, 590})
        Apple(S, {X, 500}, 55);
}

void DrawAForApple(TSketch& S) {
    // A big letter A and a small a, with an apple and an apple tree.
    S.Shape(Glyph('A', {40, 60}, 300, 70));
    S.Shape(Glyph('a', {330, 150}, 200, 55));
    S.Shape(Box(QRectF(-20, 520, 840, 100)));
    S.Shape(Box(QRectF(675, 290, 40, 240)));
    S.Shape(Crown({695, 200}, 95));
    for (const QPointF P : {QPointF(655, 180), QPointF(735, 215), QPointF(690, 265)})
        Apple(S, P, 22);
    Apple(S, {500, 470}, 60);
}
