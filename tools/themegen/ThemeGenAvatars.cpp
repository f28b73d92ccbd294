// The avatars, drawn in a 100x100 design box with an ink outline like the pictograms.
#include "ThemeGenAvatars.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace themegen {

namespace {

// Builds the avatars as vector paths in a 100 by 100 design space and renders the chosen one onto
// a transparent image. Some functions return a bare outline that AvatarImage fills through Shape,
// while pictures made of several parts paint themselves straight onto the painter. Shape leaves
// its pen and brush set, and some of those pictures rely on that for the strokes that follow.
const QColor Ink(0x2B, 0x2D, 0x42);

void Shape(QPainter& P, const QPainterPath& Path, QColor Fill) {
    P.setPen(QPen(Ink, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Fill);
    P.drawPath(Path);
}

QPainterPath Star() {
    QPainterPath Path;
    for (int I = 0; I < 10; ++I) {
        // Ten corners 36 degrees apart start straight up, with radii 44 and 19 in turn. Centre y
        // 54 puts the top corner at 10 and the lowest at about 89.6, so the star sits evenly in
        // the box.
        const double A = -M_PI / 2 + I * M_PI / 5;
        const double R = I % 2 ? 19 : 44;
        const QPointF Pt(50 + R * std::cos(A), 54 + R * std::sin(A));
        I ? Path.lineTo(Pt) : Path.moveTo(Pt);
    }
    Path.closeSubpath();
    return Path;
}

QPainterPath Heart() {
    QPainterPath Path;
    Path.moveTo(50, 88);
    Path.cubicTo(8, 60, 6, 30, 28, 20);
    Path.cubicTo(40, 15, 48, 24, 50, 32);
    Path.cubicTo(52, 24, 60, 15, 72, 20);
    Path.cubicTo(94, 30, 92, 60, 50, 88);
    return Path;
}

QPainterPath Moon() {
    QPainterPath Full;
    Full.addEllipse(QPointF(50, 50), 40, 40);
    QPainterPath Bite;
    Bite.addEllipse(QPointF(68, 40), 32, 32);
    return Full.subtracted(Bite);
}

QPainterPath Circle(QPointF C, double R) {
    QPainterPath Path;
    Path.addEllipse(C, R, R);
    return Path;
}

void Flower(QPainter& P) {
    // Petal centres lie about 28 apart with a radius of 17, so neighbours overlap; the middle is
    // drawn last to cover where they meet.
    for (int I = 0; I < 5; ++I) {
        const double A = -M_PI / 2 + I * 2 * M_PI / 5;
        Shape(P, Circle(QPointF(50 + 24 * std::cos(A), 52 + 24 * std::sin(A)), 17),
              QColor(0xF4, 0x8F, 0xB1));
    }
    Shape(P, Circle(QPointF(50, 52), 14), QColor(0xFF, 0xD5, 0x4F));
}

void Fish(QPainter& P) {
    QPainterPath Body;
    Body.moveTo(12, 50);
    Body.cubicTo(30, 20, 62, 20, 76, 50);
    Body.cubicTo(62, 80, 30, 80, 12, 50);
    QPainterPath Tail;
    Tail.moveTo(72, 50);
    Tail.lineTo(94, 30);
    Tail.lineTo(94, 70);
    Tail.closeSubpath();
    // The tail goes down first so that the body, which reaches x 76, hides its tip at x 72.
    Shape(P, Tail, QColor(0xFF, 0x70, 0x43));
    Shape(P, Body, QColor(0xFF, 0x98, 0x00));
    // Shape's thick ink pen is still set, so the eye comes out about 6.25 in radius, not 4.
    P.setBrush(Ink);
    P.drawEllipse(QPointF(30, 46), 4, 4);
}

void Leaf(QPainter& P) {
    QPainterPath Blade;
    Blade.moveTo(20, 84);
    Blade.cubicTo(10, 40, 40, 12, 86, 14);
    Blade.cubicTo(88, 60, 60, 90, 20, 84);
    Shape(P, Blade, QColor(0x66, 0xBB, 0x6A));
    QPainterPath Vein;
    Vein.moveTo(22, 82);
    Vein.quadTo(50, 50, 78, 22);
    // With the leaf's brush still set, the open vein would be filled with green.
    P.setBrush(Qt::NoBrush);
    P.drawPath(Vein);
}

void Balloon(QPainter& P) {
    QPainterPath String;
    String.moveTo(50, 74);
    String.cubicTo(40, 84, 60, 88, 48, 98);
    P.setPen(QPen(Ink, 3));
    P.setBrush(Qt::NoBrush);
    P.drawPath(String);
    QPainterPath Knot;
    Knot.moveTo(50, 70);
    Knot.lineTo(44, 78);
    Knot.lineTo(56, 78);
    Knot.closeSubpath();
    Shape(P, Knot, QColor(0x7E, 0x57, 0xC2));
    QPainterPath Ball;
    Ball.addEllipse(QPointF(50, 40), 30, 34);
    Shape(P, Ball, QColor(0x7E, 0x57, 0xC2));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 150));
    P.drawEllipse(QPointF(38, 28), 7, 10);
}

void Drop(QPainter& P) {
    QPainterPath Path;
    Path.moveTo(50, 8);
    Path.cubicTo(66, 36, 82, 52, 82, 66);
    Path.cubicTo(82, 84, 66, 94, 50, 94);
    Path.cubicTo(34, 94, 18, 84, 18, 66);
    Path.cubicTo(18, 52, 34, 36, 50, 8);
    Shape(P, Path, QColor(0x29, 0xB6, 0xF6));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 150));
    P.drawEllipse(QPointF(38, 66), 6, 10);
}

} // namespace

QImage AvatarImage(int Index, int Side) {
    QImage Img(Side, Side, QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    QPainter P(&Img);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Side / 100.0, Side / 100.0);
    // The remainder brings an index past the end back into range, 9 giving the heart like 1; index
    // 7 reaches the drop through the default.
    switch (Index % AvatarCount) {
    case 0:
        Shape(P, Star(), QColor(0xFF, 0xC1, 0x07));
        break;
    case 1:
        Shape(P, Heart(), QColor(0xEF, 0x53, 0x50));
        break;
    case 2:
        Shape(P, Moon(), QColor(0x5C, 0x6B, 0xC0));
        break;
    case 3:
        Flower(P);
        break;
    case 4:
        Fish(P);
        break;
    case 5:
        Leaf(P);
        break;
    case 6:
        Balloon(P);
        break;
    default:
        Drop(P);
        break;
    }
    return Img;
}

} // namespace themegen
