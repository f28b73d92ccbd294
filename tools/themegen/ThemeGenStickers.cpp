// Sticker art: simple, bold drawings a small child knows at a glance, each in a 100x100
// design box with a dark outline, then cut out with a white border like a real sticker.
#include "ThemeGenStickers.h"

#include "ThemeGenFiles.h"

#include "painting/StickerTableU.h"

#include <QDir>
#include <QPainterPath>

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

namespace themegen {

namespace {

// Draws the sticker pictures in code and turns them into cut-out images on a transparent square.
// Small helpers build paths, Fill and Line paint them, and one function per picture calls these
// from back to front, so the order of statements is the order of depth. Drawings maps sticker
// names to these functions, DrawStickerArt looks one up and runs it, StickerImage scales the
// result and adds border and shadow, and WriteStickers saves the files. StickerCard stands apart:
// it makes the panel with the empty cells from a theme background.
const QColor Ink(0x2B, 0x2D, 0x42);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor Pink(0xFF, 0x9E, 0xB5);

// X and Y are the centre and Rx and Ry are radii, so E(50, 54, 34, 30) covers 16 to 84 across and
// 24 to 84 down. RR below takes its top left corner and its full size instead.
QPainterPath E(double X, double Y, double Rx, double Ry) {
    QPainterPath Path;
    Path.addEllipse(QPointF(X, Y), Rx, Ry);
    return Path;
}

QPainterPath RR(double X, double Y, double W, double H, double R) {
    QPainterPath Path;
    Path.addRoundedRect(QRectF(X, Y, W, H), R, R);
    return Path;
}

QPainterPath Poly(std::initializer_list<QPointF> Points) {
    QPainterPath Path;
    Path.addPolygon(QPolygonF(QList<QPointF>(Points)));
    // A polygon added to a path stays open, so without this its last edge would be filled but get
    // no outline.
    Path.closeSubpath();
    return Path;
}

// The outline is centred on the path, so half its width lies outside the shape; leave room for it
// near the edge of the box. Pen and brush stay set on the painter afterwards.
void Fill(QPainter& P, const QPainterPath& Path, QColor Colour, double Outline = 3) {
    // An outline of 0 has to become no pen at all, because Qt draws a pen of width 0 as a line one
    // pixel wide at any scale.
    P.setPen(Outline > 0 ? QPen(Ink, Outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                         : QPen(Qt::NoPen));
    P.setBrush(Colour);
    P.drawPath(Path);
}

void Line(QPainter& P, const QPainterPath& Path, double Width = 3, QColor Colour = Ink) {
    P.setPen(QPen(Colour, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawPath also fills open paths, joining their ends, so a brush left over from an earlier
    // Fill would turn a curved line into a solid patch.
    P.setBrush(Qt::NoBrush);
    P.drawPath(Path);
}

// Angles are in degrees, with 0 at three o'clock and positive spans running anticlockwise. A start
// of 200 with a span of 140 ends at 340 and gives the lower part of the ellipse, as smiles use it.
QPainterPath Arc(double X, double Y, double W, double H, double Start, double Span) {
    QPainterPath Path;
    // arcTo draws a straight line from the current point to the start of the arc, so the path must
    // already stand there.
    Path.arcMoveTo(QRectF(X, Y, W, H), Start);
    Path.arcTo(QRectF(X, Y, W, H), Start, Span);
    return Path;
}

QPainterPath Seg(QPointF A, QPointF B) {
    QPainterPath Path;
    Path.moveTo(A);
    Path.lineTo(B);
    return Path;
}

// A friendly eye: dark with a white glint.
void Eye(QPainter& P, double X, double Y, double R = 4) {
    Fill(P, E(X, Y, R, R * 1.15), Ink, 0);
    // The glint is offset up and to the left by fractions of R, so it keeps its place at different
    // eye sizes: at R 4 it sits 1.4 left and 1.6 up, with a radius of 1.52.
    Fill(P, E(X - R * 0.35, Y - R * 0.4, R * 0.38, R * 0.38), White, 0);
}

void Smile(QPainter& P, double X, double Y, double W) {
    // Y is roughly the height of the mouth's corners, not of its lowest point, which lies 0.3 * W
    // further down. Smile(P, 50, 60, 16) has its corners just below 60 and its lowest point at
    // 64.8.
    Line(P, Arc(X - W / 2, Y - W / 2, W, W * 0.8, 200, 140), 2.6);
}

void Cheeks(QPainter& P, double X1, double X2, double Y, double R = 4) {
    // An alpha of 170 lets the colour underneath tint the cheek, so one pink suits different
    // skins. Cheeks must therefore be drawn after the face they lie on.
    Fill(P, E(X1, Y, R, R * 0.7), QColor(0xFF, 0x8A, 0x9B, 170), 0);
    Fill(P, E(X2, Y, R, R * 0.7), QColor(0xFF, 0x8A, 0x9B, 170), 0);
}

QPainterPath StarPath(double X, double Y, double Outer, double Inner, int Points = 5) {
    QPolygonF Star;
    for (int I = 0; I < 2 * Points; ++I) {
        // Starts at -90 degrees, which is straight up because y grows downwards, then steps half
        // the angle between two tips. With 5 points that is 36 degrees: StarPath(50, 54, 44, 20)
        // begins at the tip (50, 10), and its next corner is the inner one near (61.8, 37.8).
        const double A = -M_PI / 2 + I * M_PI / Points;
        const double R = I % 2 ? Inner : Outer;
        Star << QPointF(X + R * std::cos(A), Y + R * std::sin(A));
    }
    QPainterPath Path;
    Path.addPolygon(Star);
    Path.closeSubpath();
    return Path;
}

// ---- Animals ----

void Cat(QPainter& P) {
    const QColor Fur(0xFF, 0xA7, 0x26);
    // The ears come before the head, whose ellipse then hides their lower corners; drawn later,
    // they would show a dark edge across the forehead.
    Fill(P, Poly({{22, 40}, {24, 12}, {44, 28}}), Fur);
    Fill(P, Poly({{78, 40}, {76, 12}, {56, 28}}), Fur);
    Fill(P, Poly({{27, 33}, {28, 20}, {38, 28}}), Pink, 0);
    Fill(P, Poly({{73, 33}, {72, 20}, {62, 28}}), Pink, 0);
    Fill(P, E(50, 54, 34, 30), Fur);
    Fill(P, Poly({{50, 26}, {44, 27}, {50, 38}, {56, 27}}), QColor(0xE6, 0x7E, 0x00), 0);
    Eye(P, 38, 50);
    Eye(P, 62, 50);
    Fill(P, Poly({{46, 60}, {54, 60}, {50, 65}}), Pink, 2);
    // This arc and the next mirror each other and meet at x 50 just under the tip of the nose,
    // which makes the two halves of the mouth.
    Line(P, Arc(42, 60, 8, 8, 180, 160), 2.4);
    Line(P, Arc(50, 60, 8, 8, 200, 160), 2.4);
    // Dy is doubled at the outer end, so the two whiskers of a side fan out from 6 apart at the
    // face to 12 apart at the tips.
    for (double Dy : {-3.0, 3.0}) {
        Line(P, Seg({30, 62 + Dy}, {10, 60 + Dy * 2}), 2);
        Line(P, Seg({70, 62 + Dy}, {90, 60 + Dy * 2}), 2);
    }
}

void Dog(QPainter& P) {
    const QColor Fur(0xC6, 0x8B, 0x59);
    const QColor Ear(0x8D, 0x5B, 0x3A);
    Fill(P, E(50, 52, 30, 30), Fur);
    QPainterPath Left;
    Left.moveTo(28, 30);
    Left.cubicTo(8, 30, 8, 62, 18, 70);
    Left.cubicTo(26, 64, 30, 48, 34, 36);
    Left.closeSubpath();
    Fill(P, Left, Ear);
    // The left ear mirrored about x 50, with every x turned into 100 - x; change both together to
    // keep the head even. The ears follow the head here so that they hang over its sides.
    QPainterPath Right;
    Right.moveTo(72, 30);
    Right.cubicTo(92, 30, 92, 62, 82, 70);
    Right.cubicTo(74, 64, 70, 48, 66, 36);
    Right.closeSubpath();
    Fill(P, Right, Ear);
    Fill(P, E(50, 66, 16, 12), QColor(0xF3, 0xD9, 0xB1));
    // The pale patch must precede the right eye, which lies partly on it.
    Fill(P, E(62, 42, 8, 9), QColor(0xF3, 0xD9, 0xB1), 0);
    Eye(P, 40, 46);
    Eye(P, 60, 46);
    Fill(P, E(50, 60, 6, 4.5), Ink, 0);
    Line(P, Seg({50, 64}, {50, 70}), 2.4);
    Fill(P, RR(45, 71, 10, 10, 4), QColor(0xFF, 0x6F, 0x91), 2.4);
}

void Rabbit(QPainter& P) {
    const QColor Fur(0xF2, 0xF2, 0xF7);
    // The ears reach down to y 48 while the head starts at y 35, so the head, drawn later, hides
    // their lower ends and those of the pink insides.
    Fill(P, E(36, 26, 8, 22), Fur);
    Fill(P, E(64, 26, 8, 22), Fur);
    Fill(P, E(36, 27, 3.5, 15), Pink, 0);
    Fill(P, E(64, 27, 3.5, 15), Pink, 0);
    Fill(P, E(50, 62, 30, 27), Fur);
    Eye(P, 39, 58);
    Eye(P, 61, 58);
    Fill(P, E(50, 67, 4, 3), Pink, 2);
    Line(P, Arc(43, 66, 7, 7, 200, 140), 2.2);
    Line(P, Arc(50, 66, 7, 7, 200, 140), 2.2);
    Fill(P, RR(46, 73, 8, 7, 2), White, 2);
    Cheeks(P, 31, 69, 68);
}

void Bear(QPainter& P) {
    const QColor Fur(0x9C, 0x6B, 0x43);
    Fill(P, E(24, 28, 11, 11), Fur);
    Fill(P, E(76, 28, 11, 11), Fur);
    Fill(P, E(24, 28, 5, 5), QColor(0xE0, 0xB0, 0x86), 0);
    Fill(P, E(76, 28, 5, 5), QColor(0xE0, 0xB0, 0x86), 0);
    Fill(P, E(50, 55, 34, 31), Fur);
    // The muzzle goes under the nose and the smile, both of which lie within its ellipse.
    Fill(P, E(50, 66, 15, 12), QColor(0xE0, 0xB0, 0x86));
    Eye(P, 37, 50);
    Eye(P, 63, 50);
    Fill(P, E(50, 61, 6, 4.5), Ink, 0);
    Smile(P, 50, 70, 12);
}

void Pig(QPainter& P) {
    const QColor Skin(0xFF, 0xB3, 0xC6);
    Fill(P, Poly({{20, 34}, {22, 12}, {40, 26}}), Skin);
    Fill(P, Poly({{80, 34}, {78, 12}, {60, 26}}), Skin);
    Fill(P, E(50, 55, 35, 31), Skin);
    Fill(P, E(50, 63, 15, 11), QColor(0xFF, 0x8F, 0xAB));
    Fill(P, E(44, 63, 3, 4), QColor(0xB0, 0x3A, 0x5B), 0);
    Fill(P, E(56, 63, 3, 4), QColor(0xB0, 0x3A, 0x5B), 0);
    Eye(P, 36, 46);
    Eye(P, 64, 46);
    Smile(P, 50, 81, 12);
}

void Chick(QPainter& P) {
    const QColor Yellow(0xFF, 0xD6, 0x3A);
    Fill(P, E(50, 56, 32, 32), Yellow);
    QPainterPath Tuft;
    Tuft.moveTo(46, 26);
    Tuft.quadTo(40, 12, 50, 14);
    Tuft.quadTo(56, 10, 54, 26);
    // The tuft is an open path, so it is stroked and not filled. Both its ends stand at y 26, just
    // inside the body, whose top is at 24, and so it looks rooted there.
    Line(P, Tuft, 3);
    Fill(P, Poly({{43, 55}, {57, 55}, {50, 64}}), QColor(0xFF, 0x8F, 0x00), 2.4);
    Eye(P, 39, 46);
    Eye(P, 61, 46);
    Fill(P, E(22, 62, 8, 13), QColor(0xFF, 0xC1, 0x07));
    Fill(P, E(78, 62, 8, 13), QColor(0xFF, 0xC1, 0x07));
    Cheeks(P, 32, 68, 56);
    Line(P, Seg({40, 88}, {40, 95}), 3, QColor(0xFF, 0x8F, 0x00));
    Line(P, Seg({60, 88}, {60, 95}), 3, QColor(0xFF, 0x8F, 0x00));
}

void Mouse(QPainter& P) {
    const QColor Fur(0xB0, 0xB7, 0xC3);
    Fill(P, E(26, 30, 17, 17), Fur);
    Fill(P, E(74, 30, 17, 17), Fur);
    Fill(P, E(26, 30, 10, 10), Pink, 0);
    Fill(P, E(74, 30, 10, 10), Pink, 0);
    Fill(P, E(50, 58, 28, 26), Fur);
    Eye(P, 40, 54);
    Eye(P, 60, 54);
    Fill(P, E(50, 66, 5, 4), QColor(0xFF, 0x6F, 0x91), 2);
    for (double Dy : {-3.0, 3.0}) {
        Line(P, Seg({38, 67 + Dy}, {16, 64 + Dy * 2}), 1.8);
        Line(P, Seg({62, 67 + Dy}, {84, 64 + Dy * 2}), 1.8);
    }
    Smile(P, 50, 78, 10);
}

void Owl(QPainter& P) {
    const QColor Feather(0x8E, 0x6C, 0xC8);
    Fill(P, Poly({{22, 30}, {26, 10}, {40, 24}}), Feather);
    Fill(P, Poly({{78, 30}, {74, 10}, {60, 24}}), Feather);
    Fill(P, RR(18, 18, 64, 76, 30), Feather);
    Fill(P, E(50, 72, 20, 18), QColor(0xD7, 0xC8, 0xF2), 0);
    // Arc boxes 8 wide at a spacing of 8 put the three curves side by side as a row of feathers
    // from 38 to 62.
    for (double X : {42.0, 50.0, 58.0})
        Line(P, Arc(X - 4, 66, 8, 8, 200, 140), 2);
    // The two eye discs end at 49 and start at 51; their outlines reach 1.5 beyond that and so run
    // into one another between the eyes.
    Fill(P, E(37, 42, 12, 12), White);
    Fill(P, E(63, 42, 12, 12), White);
    Eye(P, 37, 43, 5);
    Eye(P, 63, 43, 5);
    Fill(P, Poly({{45, 52}, {55, 52}, {50, 60}}), QColor(0xFF, 0xA0, 0x00), 2.2);
}

// ---- Sea ----

void Fish(QPainter& P) {
    const QColor Body(0xFF, 0x70, 0x43);
    // The tail's point lies at x 78, under the body that reaches to 82, so the body must follow
    // it.
    Fill(P, Poly({{78, 50}, {96, 32}, {96, 68}}), QColor(0xFF, 0xAB, 0x40));
    QPainterPath B;
    B.moveTo(8, 50);
    B.cubicTo(20, 22, 62, 20, 82, 50);
    B.cubicTo(62, 80, 20, 78, 8, 50);
    Fill(P, B, Body);
    Fill(P, Poly({{40, 28}, {52, 14}, {62, 32}}), QColor(0xFF, 0xAB, 0x40));
    // A start of 300 with a span of 120 runs through 0 to 60 degrees, so the curve is the
    // right-hand side of its ellipse and bulges towards the tail.
    Line(P, Arc(38, 34, 16, 32, 300, 120), 2.6);
    Line(P, Arc(50, 36, 14, 28, 300, 120), 2.6, QColor(0xFF, 0xD1, 0x80));
    Eye(P, 24, 46, 4.5);
    Smile(P, 16, 58, 8);
}

void Whale(QPainter& P) {
    const QColor Blue(0x42, 0x8B, 0xE8);
    QPainterPath Body;
    Body.moveTo(8, 62);
    Body.cubicTo(8, 30, 60, 26, 74, 52);
    Body.quadTo(82, 40, 94, 30);
    Body.quadTo(90, 50, 94, 66);
    Body.quadTo(84, 60, 76, 62);
    Body.cubicTo(64, 84, 8, 86, 8, 62);
    Fill(P, Body, Blue);
    // Two curves join the same end points, the lower one sinking to y 76.5 and the upper one to
    // 70.5, which leaves a crescent between them.
    QPainterPath Belly;
    Belly.moveTo(12, 66);
    Belly.cubicTo(24, 80, 56, 80, 68, 66);
    Belly.cubicTo(50, 72, 28, 72, 12, 66);
    Fill(P, Belly, QColor(0xBB, 0xDE, 0xFB), 2);
    Eye(P, 24, 52, 4);
    Smile(P, 22, 66, 10);
    QPainterPath Spout;
    Spout.moveTo(36, 32);
    Spout.quadTo(34, 18, 24, 14);
    // Going back to (36, 32) starts another jet from the same point, so the three jets are one
    // path and are stroked in a single call.
    Spout.moveTo(36, 32);
    Spout.quadTo(38, 16, 48, 12);
    Spout.moveTo(36, 32);
    Spout.lineTo(36, 12);
    Line(P, Spout, 3.5, QColor(0x4F, 0xC3, 0xF7));
}

void Octopus(QPainter& P) {
    const QColor Skin(0xE0, 0x5C, 0xB8);
    for (int I = 0; I < 6; ++I) {
        const double X = 22 + I * 11.2;
        QPainterPath Leg;
        Leg.moveTo(X - 5, 58);
        // Even legs curl left and odd ones right, with feet 4 to either side of X. The path stays
        // open at y 58, so the leg is filled but has no line across its top. The head is painted
        // afterwards, over the tops of the inner legs.
        Leg.cubicTo(X - 8, 76, X + (I % 2 ? 8 : -8), 84, X + (I % 2 ? 4 : -4), 94);
        Leg.cubicTo(X + 8, 86, X + 6, 72, X + 5, 58);
        Fill(P, Leg, Skin, 2.6);
    }
    Fill(P, E(50, 42, 32, 30), Skin);
    Eye(P, 38, 44, 5);
    Eye(P, 62, 44, 5);
    Smile(P, 50, 60, 12);
    Cheeks(P, 30, 70, 54);
    Fill(P, E(62, 24, 5, 4), QColor(0xF4, 0x9F, 0xDB), 0);
}

void Crab(QPainter& P) {
    const QColor Red(0xF4, 0x43, 0x36);
    // S mirrors an x offset about 50, so one body of code draws both sides: an offset of 22 gives
    // 28 on the left and 72 on the right. The legs sit 6 apart at the body and 9 apart at the
    // ends.
    for (double S : {-1.0, 1.0}) {
        for (int I = 0; I < 3; ++I)
            Line(P, Seg({50 + S * 22, 64.0 + I * 6}, {50 + S * 40, 72.0 + I * 9}), 4);
        Line(P, Seg({50 + S * 24, 52}, {50 + S * 32, 34}), 4);
        // A round pincer with a notch cut from its top.
        const double CX = 50 + S * 32;
        // The notch starts above the circle and ends 2 below its centre, so it cuts through the
        // rim and the claw stands open. As it is a real cut, the outline follows it and no
        // background colour is needed.
        const QPainterPath Claw =
            E(CX, 24, 12, 12)
                .subtracted(Poly({{CX, 26}, {CX - S * 2 - 9, 6}, {CX - S * 2 + 7, 6}}));
        Fill(P, Claw, Red);
    }
    Fill(P, E(50, 62, 30, 20), Red);
    Line(P, Seg({42, 44}, {40, 34}), 3);
    Line(P, Seg({58, 44}, {60, 34}), 3);
    Fill(P, E(40, 32, 6, 6), White, 2.6);
    Fill(P, E(60, 32, 6, 6), White, 2.6);
    Eye(P, 40, 33, 3);
    Eye(P, 60, 33, 3);
    Smile(P, 50, 68, 14);
}

void Starfish(QPainter& P) {
    QPainterPath Star = StarPath(50, 54, 44, 20);
    Fill(P, Star, QColor(0xFF, 0x98, 0x3D), 3.5);
    // One dot on each arm. The places are worked out by hand for a star centred on (50, 54), so
    // moving or resizing the star means moving these too.
    for (const QPointF& Dot :
         {QPointF(50, 24), QPointF(24, 46), QPointF(76, 46), QPointF(34, 78), QPointF(66, 78)})
        Fill(P, E(Dot.x(), Dot.y(), 2.5, 2.5), QColor(0xFF, 0xE0, 0xB2), 0);
    Eye(P, 42, 52);
    Eye(P, 58, 52);
    Smile(P, 50, 64, 10);
}

void Turtle(QPainter& P) {
    const QColor Skin(0x9C, 0xCC, 0x65);
    Fill(P, E(86, 56, 10, 9), Skin);
    Fill(P, E(24, 76, 8, 6), Skin);
    Fill(P, E(68, 76, 8, 6), Skin);
    Fill(P, Poly({{10, 62}, {2, 66}, {12, 68}}), Skin, 2.4);
    QPainterPath Shell;
    Shell.moveTo(10, 68);
    Shell.cubicTo(12, 20, 78, 20, 80, 68);
    Shell.closeSubpath();
    Fill(P, Shell, QColor(0x2E, 0x9D, 0x5B));
    Fill(P, Poly({{34, 44}, {45, 36}, {56, 44}, {52, 58}, {38, 58}}), QColor(0x7C, 0xD0, 0x8E),
         2.4);
    // One line from each corner of the middle plate towards the edge. The two lower ones end at y
    // 68 and need the rim drawn after them, which covers y 64 to 72 and hides their ends and the
    // flat edge of the shell.
    Line(P, Seg({34, 44}, {20, 42}), 2.4);
    Line(P, Seg({56, 44}, {70, 42}), 2.4);
    Line(P, Seg({38, 58}, {32, 68}), 2.4);
    Line(P, Seg({52, 58}, {58, 68}), 2.4);
    Line(P, Seg({45, 36}, {45, 26}), 2.4);
    Fill(P, RR(8, 64, 74, 8, 4), QColor(0xC5, 0xE1, 0xA5));
    Eye(P, 88, 53, 2.8);
}

void Shell(QPainter& P) {
    QPainterPath Fan;
    Fan.moveTo(50, 88);
    Fan.lineTo(12, 46);
    Fan.cubicTo(16, 10, 84, 10, 88, 46);
    Fan.closeSubpath();
    Fill(P, Fan, QColor(0xFF, 0xCC, 0xBC));
    // The ribs share one foot and end lower the further they are from the middle, at y 22 for X 50
    // and y 35 for X 24, so they follow the arched edge. The base piece is drawn last, over the
    // place where they meet.
    for (double X : {24.0, 37.0, 50.0, 63.0, 76.0})
        Line(P, Seg({50, 86}, {X, 22.0 + std::abs(X - 50) * 0.5}), 2.6);
    Fill(P, RR(38, 82, 24, 12, 5), QColor(0xFF, 0xAB, 0x91));
}

void Jellyfish(QPainter& P) {
    const QColor Jelly(0xB3, 0x9D, 0xDB);
    // The tentacles start at y 52, above the wavy hem of the bell, and are painted first so that
    // the bell hides their round ends.
    for (int I = 0; I < 5; ++I) {
        const double X = 26 + I * 12;
        QPainterPath T;
        T.moveTo(X, 52);
        T.cubicTo(X - 8, 66, X + 8, 76, X - 2, 94);
        Line(P, T, 4, QColor(0x95, 0x75, 0xCD));
    }
    QPainterPath Bell;
    Bell.moveTo(14, 56);
    Bell.cubicTo(14, 6, 86, 6, 86, 56);
    Bell.quadTo(78, 50, 70, 56);
    Bell.quadTo(62, 50, 54, 56);
    Bell.quadTo(46, 50, 38, 56);
    Bell.quadTo(30, 50, 22, 56);
    Bell.quadTo(18, 52, 14, 56);
    Fill(P, Bell, Jelly);
    Fill(P, E(34, 24, 7, 4), QColor(255, 255, 255, 150), 0);
    Eye(P, 40, 38);
    Eye(P, 60, 38);
    Smile(P, 50, 48, 10);
}

// ---- Space ----

void Rocket(QPainter& P) {
    Fill(P, Poly({{30, 62}, {16, 84}, {34, 78}}), QColor(0xEF, 0x53, 0x50));
    Fill(P, Poly({{70, 62}, {84, 84}, {66, 78}}), QColor(0xEF, 0x53, 0x50));
    QPainterPath Flame;
    Flame.moveTo(40, 80);
    Flame.quadTo(50, 104, 60, 80);
    // The flat top of the flame at y 80 disappears behind the body, which is drawn later and
    // reaches down to 82.
    Flame.closeSubpath();
    Fill(P, Flame, QColor(0xFF, 0xB3, 0x00), 2.4);
    QPainterPath Body;
    Body.moveTo(50, 6);
    Body.cubicTo(76, 22, 72, 62, 64, 82);
    Body.lineTo(36, 82);
    Body.cubicTo(28, 62, 24, 22, 50, 6);
    Fill(P, Body, QColor(0xEC, 0xEF, 0xF1));
    QPainterPath Nose;
    Nose.moveTo(50, 6);
    Nose.cubicTo(60, 12, 65, 18, 67, 24);
    Nose.lineTo(33, 24);
    Nose.cubicTo(35, 18, 40, 12, 50, 6);
    Fill(P, Nose, QColor(0xEF, 0x53, 0x50));
    Fill(P, E(50, 44, 10, 10), QColor(0x4F, 0xC3, 0xF7), 3.5);
    Fill(P, E(47, 41, 3, 3), QColor(255, 255, 255, 200), 0);
    Line(P, Seg({50, 66}, {50, 80}), 3);
}

void Planet(QPainter& P) {
    // The far half of the ring: angles 0 to 180 are the upper part of the ellipse. It must come
    // before the globe, which then hides its middle.
    Line(P, Arc(6, 38, 88, 28, 0, 180), 7, QColor(0xFF, 0xCA, 0x28));
    Fill(P, E(50, 50, 28, 28), QColor(0x7E, 0x57, 0xC2));
    Fill(P, E(40, 40, 6, 4), QColor(0x9F, 0x7F, 0xD8), 0);
    Fill(P, E(60, 60, 5, 3.5), QColor(0x65, 0x40, 0xA8), 0);
    QPainterPath Ring;
    Ring.arcMoveTo(QRectF(6, 38, 88, 28), 180);
    Ring.arcTo(QRectF(6, 38, 88, 28), 180, 180);
    P.setPen(QPen(Ink, 11, Qt::SolidLine, Qt::RoundCap));
    P.drawPath(Ring);
    P.setPen(QPen(QColor(0xFF, 0xCA, 0x28), 6, Qt::SolidLine, Qt::RoundCap));
    P.drawPath(Ring);
}

void Star(QPainter& P) {
    Fill(P, StarPath(50, 54, 44, 20), QColor(0xFF, 0xD5, 0x4F), 3.5);
    Fill(P, StarPath(44, 44, 9, 4), QColor(255, 255, 255, 160), 0);
    Eye(P, 42, 54);
    Eye(P, 58, 54);
    Smile(P, 50, 66, 10);
    Cheeks(P, 34, 66, 62, 3.5);
}

void Moon(QPainter& P) {
    QPainterPath Outer = E(50, 50, 40, 40);
    QPainterPath Bite = E(68, 38, 32, 34);
    // Subtracting leaves a true crescent with the rest transparent. Painting a second disc over
    // the first would need a background colour, and StickerImage would put its border round the
    // whole disc.
    Fill(P, Outer.subtracted(Bite), QColor(0xFF, 0xE0, 0x82), 3.5);
    Fill(P, E(26, 58, 4, 4), QColor(0xF5, 0xC8, 0x42), 0);
    Fill(P, E(40, 76, 5, 5), QColor(0xF5, 0xC8, 0x42), 0);
    Eye(P, 28, 44, 3.5);
    Smile(P, 32, 60, 10);
    Fill(P, StarPath(80, 76, 9, 4), QColor(0xFF, 0xD5, 0x4F), 2.4);
}

void Sun(QPainter& P) {
    for (int I = 0; I < 12; ++I) {
        // Twelve rays at 30 degrees. A base of 0.18 radians to either side is about 20 degrees
        // wide, which leaves gaps of about 10. The bases lie at the radius of the disc, 30, so the
        // disc painted next covers their inner edges.
        const double A = I * M_PI / 6;
        const QPointF C(50, 50);
        Fill(P,
             Poly({C + QPointF(std::cos(A - 0.18), std::sin(A - 0.18)) * 30,
                   C + QPointF(std::cos(A), std::sin(A)) * 46,
                   C + QPointF(std::cos(A + 0.18), std::sin(A + 0.18)) * 30}),
             QColor(0xFF, 0x98, 0x00), 2.4);
    }
    Fill(P, E(50, 50, 30, 30), QColor(0xFF, 0xD5, 0x4F), 3.5);
    Eye(P, 40, 46);
    Eye(P, 60, 46);
    Smile(P, 50, 60, 16);
    Cheeks(P, 34, 66, 56);
}

void Ufo(QPainter& P) {
    Fill(P, E(50, 40, 20, 18), QColor(0xB2, 0xEB, 0xF2));
    Fill(P, E(50, 44, 9, 9), QColor(0x81, 0xC7, 0x84), 2.4);
    Eye(P, 47, 42, 2.2);
    Eye(P, 53, 42, 2.2);
    // The saucer follows the dome and its passenger and hides their lower parts, so that they seem
    // to sit inside it.
    Fill(P, E(50, 56, 42, 14), QColor(0x90, 0xA4, 0xAE));
    Fill(P, E(50, 52, 30, 5), QColor(0xB0, 0xBE, 0xC5), 0);
    for (double X : {24.0, 40.0, 60.0, 76.0})
        Fill(P, E(X, 60, 4, 3), QColor(0xFF, 0xEB, 0x3B), 2);
    // The beam is half clear here, with an alpha of 140. In the finished sticker it lies on white,
    // because StickerImage builds a nearly solid white shape under it.
    Fill(P, Poly({{38, 70}, {62, 70}, {76, 94}, {24, 94}}), QColor(0xFF, 0xF5, 0x9D, 140), 0);
}

void Comet(QPainter& P) {
    QPainterPath Tail;
    Tail.moveTo(60, 30);
    Tail.cubicTo(40, 36, 20, 50, 6, 92);
    Tail.cubicTo(30, 70, 48, 66, 72, 60);
    Tail.closeSubpath();
    Fill(P, Tail, QColor(0x4F, 0xC3, 0xF7));
    QPainterPath Inner;
    Inner.moveTo(62, 38);
    Inner.cubicTo(46, 46, 30, 60, 20, 80);
    Inner.cubicTo(36, 66, 50, 62, 66, 56);
    Inner.closeSubpath();
    Fill(P, Inner, QColor(0xB3, 0xE5, 0xFC), 0);
    // The star comes after both layers of the tail so that it lies over their wide end.
    Fill(P, StarPath(70, 40, 26, 12), QColor(0xFF, 0xD5, 0x4F), 3.2);
    Eye(P, 64, 40, 3);
    Eye(P, 76, 40, 3);
}

void Alien(QPainter& P) {
    const QColor Green(0x8B, 0xD3, 0x4A);
    // The feelers start at y 24, inside the head, and the head painted later hides their feet. The
    // knobs follow the lines for the same reason at the other end.
    Line(P, Seg({38, 24}, {30, 8}), 3);
    Line(P, Seg({62, 24}, {70, 8}), 3);
    Fill(P, E(30, 8, 5, 5), QColor(0xFF, 0x6F, 0x91), 2.4);
    Fill(P, E(70, 8, 5, 5), QColor(0xFF, 0x6F, 0x91), 2.4);
    QPainterPath Head;
    Head.moveTo(50, 18);
    Head.cubicTo(82, 18, 86, 58, 62, 86);
    Head.quadTo(50, 94, 38, 86);
    Head.cubicTo(14, 58, 18, 18, 50, 18);
    Fill(P, Head, Green);
    Fill(P, E(38, 50, 9, 12), Ink, 0);
    Fill(P, E(62, 50, 9, 12), Ink, 0);
    Fill(P, E(35, 45, 3, 4), White, 0);
    Fill(P, E(59, 45, 3, 4), White, 0);
    Smile(P, 50, 74, 12);
}

// ---- Food ----

void Apple(QPainter& P) {
    Line(P, Seg({50, 26}, {54, 10}), 4, QColor(0x79, 0x55, 0x48));
    QPainterPath Leaf;
    Leaf.moveTo(54, 18);
    Leaf.quadTo(66, 4, 80, 12);
    Leaf.quadTo(68, 26, 54, 18);
    Fill(P, Leaf, QColor(0x66, 0xBB, 0x6A), 2.6);
    QPainterPath Body;
    Body.moveTo(50, 28);
    // The outline starts and ends at (50, 28) and rises to either side of it, which makes the dip
    // where the stalk stands.
    Body.cubicTo(70, 14, 96, 30, 86, 62);
    Body.cubicTo(80, 84, 62, 96, 50, 88);
    Body.cubicTo(38, 96, 20, 84, 14, 62);
    Body.cubicTo(4, 30, 30, 14, 50, 28);
    Fill(P, Body, QColor(0xE5, 0x39, 0x35), 3.5);
    Fill(P, E(30, 46, 6, 10), QColor(255, 255, 255, 120), 0);
}

void Strawberry(QPainter& P) {
    QPainterPath Berry;
    Berry.moveTo(50, 94);
    Berry.cubicTo(20, 80, 6, 44, 22, 30);
    Berry.cubicTo(34, 22, 66, 22, 78, 30);
    Berry.cubicTo(94, 44, 80, 80, 50, 94);
    Fill(P, Berry, QColor(0xF4, 0x43, 0x36), 3.5);
    for (const QPointF& S : {QPointF(34, 44), QPointF(50, 42), QPointF(66, 44), QPointF(28, 58),
                             QPointF(42, 58), QPointF(58, 58), QPointF(72, 58), QPointF(38, 72),
                             QPointF(52, 74), QPointF(64, 70), QPointF(50, 86)})
        Fill(P, E(S.x(), S.y(), 2, 3), QColor(0xFF, 0xEB, 0x3B), 0);
    // A star with six points serves as the crown of leaves. It has to follow the berry, whose
    // upper edge it overlaps.
    Fill(P, StarPath(50, 26, 20, 8, 6), QColor(0x43, 0xA0, 0x47), 2.6);
    Line(P, Seg({50, 20}, {50, 6}), 4, QColor(0x2E, 0x7D, 0x32));
}

void Cherries(QPainter& P) {
    QPainterPath Stems;
    Stems.moveTo(30, 64);
    Stems.quadTo(40, 30, 58, 10);
    // Both stalks end at (58, 10), where the leaf is attached. Their lower ends lie inside the two
    // fruits, which are drawn later and hide them.
    Stems.moveTo(70, 60);
    Stems.quadTo(64, 30, 58, 10);
    Line(P, Stems, 3.5, QColor(0x55, 0x8B, 0x2F));
    QPainterPath Leaf;
    Leaf.moveTo(58, 12);
    Leaf.quadTo(74, 2, 86, 14);
    Leaf.quadTo(72, 24, 58, 12);
    Fill(P, Leaf, QColor(0x66, 0xBB, 0x6A), 2.6);
    Fill(P, E(28, 72, 18, 18), QColor(0xC6, 0x28, 0x28), 3.5);
    Fill(P, E(70, 68, 18, 18), QColor(0xD3, 0x2F, 0x2F), 3.5);
    Fill(P, E(22, 66, 4, 5), QColor(255, 255, 255, 150), 0);
    Fill(P, E(64, 62, 4, 5), QColor(255, 255, 255, 150), 0);
}

void Carrot(QPainter& P) {
    for (double A : {-0.5, 0.0, 0.5}) {
        QPainterPath Leaf;
        Leaf.moveTo(50, 28);
        // The sine spreads the leaf tips evenly about the middle: for -0.5, 0 and 0.5 they stand
        // at x 28.9, 50 and 71.1. All the leaves end at (50, 28), behind the top of the root.
        Leaf.quadTo(50 + 40 * std::sin(A) - 8, 4, 50 + 44 * std::sin(A), 4);
        Leaf.quadTo(50 + 40 * std::sin(A) + 8, 14, 50, 28);
        Fill(P, Leaf, QColor(0x66, 0xBB, 0x6A), 2.6);
    }
    QPainterPath Root;
    Root.moveTo(30, 30);
    Root.cubicTo(40, 22, 62, 22, 70, 30);
    Root.cubicTo(66, 54, 56, 80, 50, 96);
    Root.cubicTo(44, 80, 34, 54, 30, 30);
    Fill(P, Root, QColor(0xFF, 0x8F, 0x00), 3.5);
    Line(P, Seg({38, 44}, {48, 46}), 2.4);
    Line(P, Seg({54, 58}, {62, 56}), 2.4);
    Line(P, Seg({44, 70}, {52, 72}), 2.4);
}

void IceCream(QPainter& P) {
    QPainterPath Cone;
    Cone.moveTo(26, 52);
    Cone.lineTo(74, 52);
    Cone.lineTo(50, 96);
    Cone.closeSubpath();
    Fill(P, Cone, QColor(0xE8, 0xB0, 0x6A), 3.5);
    P.save();
    // The hatching lines run well past the cone on both sides and are trimmed by this clip. The
    // restore after the loop must follow, or the scoops would be cut to the cone as well.
    P.setClipPath(Cone);
    for (int I = -3; I < 6; ++I) {
        // The 20.0 makes the sum a double: inside braces C++ refuses to turn an int that is not a
        // constant into one.
        Line(P, Seg({20.0 + I * 10, 52}, {60.0 + I * 10, 100}), 2, QColor(0xB9, 0x7A, 0x3A));
        Line(P, Seg({80.0 - I * 10, 52}, {40.0 - I * 10, 100}), 2, QColor(0xB9, 0x7A, 0x3A));
    }
    P.restore();
    // The pink scoop covers nearly all of this brown one; its foot, which reaches to y 58, shows
    // below the pink hem in the middle.
    Fill(P, E(50, 40, 22, 18), QColor(0x8D, 0x6E, 0x63), 3.5);
    QPainterPath Scoop;
    Scoop.moveTo(22, 54);
    Scoop.cubicTo(14, 40, 24, 30, 34, 30);
    Scoop.cubicTo(36, 14, 64, 14, 66, 30);
    Scoop.cubicTo(76, 30, 86, 40, 78, 54);
    Scoop.quadTo(72, 48, 64, 54);
    Scoop.quadTo(56, 48, 50, 55);
    Scoop.quadTo(44, 48, 36, 54);
    Scoop.quadTo(28, 48, 22, 54);
    Fill(P, Scoop, QColor(0xF8, 0xBB, 0xD0), 3.5);
    Fill(P, E(50, 12, 7, 7), QColor(0xE5, 0x39, 0x35), 2.6);
    for (const QPointF& S : {QPointF(38, 38), QPointF(58, 32), QPointF(66, 44)})
        Fill(P, RR(S.x(), S.y(), 6, 2.5, 1.2), QColor(0x42, 0xA5, 0xF5), 0);
}

void Cupcake(QPainter& P) {
    QPainterPath Case;
    Case.moveTo(22, 56);
    Case.lineTo(78, 56);
    Case.lineTo(70, 92);
    Case.lineTo(30, 92);
    Case.closeSubpath();
    Fill(P, Case, QColor(0x4F, 0xC3, 0xF7), 3.5);
    for (double X : {36.0, 50.0, 64.0})
        Line(P, Seg({X, 58}, {X + (X - 50) * 0.1, 90}), 2.4);
    QPainterPath Icing;
    Icing.moveTo(18, 58);
    Icing.cubicTo(10, 40, 30, 36, 34, 38);
    Icing.cubicTo(34, 18, 66, 18, 66, 38);
    Icing.cubicTo(70, 36, 90, 40, 82, 58);
    Icing.closeSubpath();
    // The icing ends at y 58 and the case begins at 56, so drawing it second hides the upper edge
    // of the case.
    Fill(P, Icing, QColor(0xFF, 0xF0, 0xF5), 3.5);
    Fill(P, E(50, 18, 7, 7), QColor(0xE5, 0x39, 0x35), 2.6);
    Line(P, Seg({50, 11}, {56, 4}), 2.4);
    for (const QPointF& S : {QPointF(30, 46), QPointF(44, 32), QPointF(60, 40), QPointF(70, 50)})
        Fill(P, E(S.x(), S.y(), 2.5, 2.5), QColor(0xFF, 0x98, 0x00), 0);
}

void Pizza(QPainter& P) {
    QPainterPath Slice;
    Slice.moveTo(50, 94);
    Slice.lineTo(14, 24);
    Slice.quadTo(50, 6, 86, 24);
    Slice.closeSubpath();
    Fill(P, Slice, QColor(0xFF, 0xD5, 0x4F), 3.5);
    QPainterPath Crust;
    Crust.moveTo(12, 22);
    Crust.quadTo(50, 2, 88, 22);
    // A thick line has no outline of its own, so the crust is drawn twice: 12 wide in ink, then 7
    // wide in brown, which leaves 2.5 of ink on both sides.
    Line(P, Crust, 12, Ink);
    Line(P, Crust, 7, QColor(0xD8, 0x8C, 0x3A));
    for (const QPointF& S : {QPointF(40, 36), QPointF(60, 40), QPointF(50, 60), QPointF(36, 52)})
        Fill(P, E(S.x(), S.y(), 6, 6), QColor(0xD3, 0x2F, 0x2F), 2.4);
    Fill(P, E(56, 76, 3, 4), QColor(0x43, 0xA0, 0x47), 0);
    Fill(P, E(64, 54, 3, 2), QColor(0x43, 0xA0, 0x47), 0);
}

void Donut(QPainter& P) {
    // The hole is really cut out, so it stays transparent in the art and gets an ink edge of its
    // own.
    QPainterPath Ring = E(50, 52, 40, 36).subtracted(E(50, 52, 13, 11));
    Fill(P, Ring, QColor(0xE0, 0xA8, 0x6A), 3.5);
    QPainterPath Icing;
    Icing.moveTo(14, 50);
    for (int I = 0; I <= 12; ++I) {
        const double A = M_PI + I * M_PI / 6;
        // The radius switches between 31 and 37 at every step of 30 degrees, which gives the icing
        // its uneven edge. Both are below the dough's 40, so a rim of dough shows round it.
        const double R = 33 + (I % 2 ? 4 : -2);
        Icing.lineTo(50 + R * std::cos(A), 52 + R * 0.9 * std::sin(A));
    }
    Icing.closeSubpath();
    Fill(P, Icing.subtracted(E(50, 52, 15, 13)), QColor(0xF0, 0x62, 0x92), 3);
    const QColor Sprinkles[3] = {QColor(0xFF, 0xEB, 0x3B), QColor(0x4F, 0xC3, 0xF7),
                                 QColor(0xFF, 0xFF, 0xFF)};
    for (int I = 0; I < 12; ++I) {
        const double A = I * 2 * M_PI / 12 + 0.3;
        const double R = I % 2 ? 25 : 21;
        const QPointF C(50 + R * std::cos(A), 52 + R * 0.88 * std::sin(A));
        // The angle of a dash is three times that of its place, so neighbours are turned by 90
        // degrees against each other and the sprinkles look scattered, yet come out the same each
        // time.
        Line(P, Seg(C, C + QPointF(std::cos(A * 3) * 4, std::sin(A * 3) * 4)), 2.6,
             Sprinkles[I % 3]);
    }
}

// ---- Vehicles ----

void Wheel(QPainter& P, double X, double Y, double R) {
    Fill(P, E(X, Y, R, R), QColor(0x37, 0x47, 0x4F), 3);
    Fill(P, E(X, Y, R * 0.45, R * 0.45), QColor(0xCF, 0xD8, 0xDC), 2);
}

void Car(QPainter& P) {
    QPainterPath Body;
    Body.moveTo(6, 70);
    Body.lineTo(6, 54);
    Body.quadTo(8, 46, 20, 44);
    Body.lineTo(30, 26);
    Body.quadTo(34, 22, 40, 22);
    Body.lineTo(64, 22);
    Body.quadTo(70, 22, 74, 28);
    Body.lineTo(84, 44);
    Body.quadTo(94, 46, 94, 56);
    Body.lineTo(94, 70);
    Body.closeSubpath();
    Fill(P, Body, QColor(0xE5, 0x39, 0x35), 3.5);
    // The panes stop at x 49 and start again at 55; the strip of body colour between them reads as
    // the door post.
    Fill(P, Poly({{34, 42}, {40, 30}, {49, 30}, {49, 42}}), QColor(0xB3, 0xE5, 0xFC), 2.6);
    Fill(P, Poly({{55, 42}, {55, 30}, {64, 30}, {72, 42}}), QColor(0xB3, 0xE5, 0xFC), 2.6);
    Fill(P, RR(86, 50, 8, 6, 2), QColor(0xFF, 0xEB, 0x3B), 2);
    Wheel(P, 28, 72, 12);
    Wheel(P, 72, 72, 12);
}

void Bus(QPainter& P) {
    Fill(P, RR(6, 20, 88, 56, 10), QColor(0xFF, 0xC1, 0x07), 3.5);
    for (int I = 0; I < 4; ++I)
        Fill(P, RR(12 + I * 18, 28, 14, 16, 3), QColor(0xB3, 0xE5, 0xFC), 2.4);
    Fill(P, RR(80, 28, 10, 30, 3), QColor(0xB3, 0xE5, 0xFC), 2.4);
    Fill(P, RR(6, 52, 88, 6, 0), QColor(0xFF, 0x8F, 0x00), 0);
    Fill(P, RR(86, 62, 8, 6, 2), White, 2);
    Wheel(P, 26, 78, 11);
    Wheel(P, 72, 78, 11);
}

void Train(QPainter& P) {
    Fill(P, RR(54, 16, 36, 50, 4), QColor(0x43, 0xA0, 0x47), 3.5);
    Fill(P, RR(50, 10, 44, 10, 3), QColor(0x2E, 0x7D, 0x32), 3);
    Fill(P, RR(61, 24, 22, 18, 3), QColor(0xB3, 0xE5, 0xFC), 2.6);
    Fill(P, RR(8, 40, 50, 26, 4), QColor(0xE5, 0x39, 0x35), 3.5);
    Fill(P, RR(16, 22, 12, 18, 2), QColor(0x37, 0x47, 0x4F), 3);
    Fill(P, E(22, 14, 9, 6), QColor(0xE0, 0xE0, 0xE0), 2.4);
    Fill(P, E(10, 8, 6, 4), QColor(0xEE, 0xEE, 0xEE), 2);
    Fill(P, Poly({{8, 66}, {2, 80}, {14, 80}}), QColor(0x37, 0x47, 0x4F), 2.4);
    Wheel(P, 26, 76, 11);
    Wheel(P, 50, 76, 11);
    // The rear wheel is larger, so its centre is higher: 74 + 13 and 76 + 11 both give 87, and the
    // three wheels stand on one line.
    Wheel(P, 76, 74, 13);
}

void Plane(QPainter& P) {
    Fill(P, Poly({{44, 48}, {30, 8}, {42, 8}, {66, 48}}), QColor(0x1E, 0x88, 0xE5), 3);
    Fill(P, Poly({{14, 50}, {6, 26}, {16, 26}, {28, 46}}), QColor(0x1E, 0x88, 0xE5), 3);
    QPainterPath Body;
    Body.moveTo(8, 46);
    Body.lineTo(80, 42);
    Body.quadTo(98, 46, 94, 56);
    Body.quadTo(88, 62, 76, 62);
    Body.lineTo(14, 60);
    Body.quadTo(6, 54, 8, 46);
    Fill(P, Body, QColor(0xEC, 0xEF, 0xF1), 3.5);
    // The near wing comes after the body while the far wing and the tail come before it, which is
    // what gives the plane its depth.
    Fill(P, Poly({{44, 56}, {66, 56}, {40, 94}, {28, 94}}), QColor(0x42, 0xA5, 0xF5), 3);
    for (double X : {34.0, 46.0, 58.0, 70.0})
        Fill(P, E(X, 50, 3.5, 3.5), QColor(0x4F, 0xC3, 0xF7), 2);
    Fill(P, Poly({{82, 46}, {90, 47}, {92, 52}, {84, 52}}), QColor(0x4F, 0xC3, 0xF7), 2);
}

void Boat(QPainter& P) {
    Line(P, Seg({50, 8}, {50, 66}), 4);
    Fill(P, Poly({{54, 10}, {54, 60}, {88, 60}}), QColor(0xFF, 0xFF, 0xFF), 3);
    Fill(P, Poly({{46, 16}, {46, 60}, {18, 60}}), QColor(0xFF, 0x70, 0x43), 3);
    Fill(P, Poly({{50, 4}, {66, 9}, {50, 14}}), QColor(0xE5, 0x39, 0x35), 2.4);
    QPainterPath Hull;
    Hull.moveTo(6, 64);
    Hull.lineTo(94, 64);
    Hull.quadTo(86, 84, 72, 86);
    Hull.lineTo(28, 86);
    Hull.quadTo(14, 84, 6, 64);
    Fill(P, Hull, QColor(0x8D, 0x5B, 0x3A), 3.5);
    Line(P, Seg({14, 72}, {86, 72}), 2.4, QColor(0xD7, 0xA0, 0x6A));
    QPainterPath Wave;
    Wave.moveTo(4, 94);
    for (int I = 0; I < 4; ++I)
        Wave.quadTo(16 + I * 24, 86, 28 + I * 24, 94);
    Line(P, Wave, 4, QColor(0x29, 0xB6, 0xF6));
}

void Balloon(QPainter& P) {
    Line(P, Seg({36, 64}, {42, 78}), 2.6);
    Line(P, Seg({64, 64}, {58, 78}), 2.6);
    QPainterPath Envelope;
    Envelope.moveTo(36, 66);
    Envelope.cubicTo(4, 44, 16, 4, 50, 4);
    Envelope.cubicTo(84, 4, 96, 44, 64, 66);
    Envelope.closeSubpath();
    Fill(P, Envelope, QColor(0xFF, 0x52, 0x52), 3.5);
    P.save();
    // The stripes are plain ellipses, and the outer two reach beyond the balloon; the clip trims
    // them to its shape.
    P.setClipPath(Envelope);
    Fill(P, E(50, 34, 12, 36), QColor(0xFF, 0xEB, 0x3B), 2.6);
    Fill(P, E(18, 34, 8, 36), QColor(0x42, 0xA5, 0xF5), 2.6);
    Fill(P, E(82, 34, 8, 36), QColor(0x42, 0xA5, 0xF5), 2.6);
    P.restore();
    // The stripes have painted over the inner half of the outline, so it is drawn again, after the
    // clip is gone; under the clip its outer half would be lost.
    Line(P, Envelope, 3.5);
    Fill(P, RR(38, 78, 24, 16, 4), QColor(0xA1, 0x88, 0x7F), 3);
    Line(P, Seg({38, 84}, {62, 84}), 2, QColor(0x6D, 0x4C, 0x41));
}

void Tractor(QPainter& P) {
    Fill(P, RR(40, 18, 30, 34, 3), QColor(0x43, 0xA0, 0x47), 3.5);
    Fill(P, RR(46, 24, 18, 16, 2), QColor(0xB3, 0xE5, 0xFC), 2.6);
    Fill(P, RR(10, 44, 82, 22, 5), QColor(0x43, 0xA0, 0x47), 3.5);
    Fill(P, RR(76, 26, 6, 18, 2), QColor(0x37, 0x47, 0x4F), 2.4);
    // The wheels are drawn by hand here because Wheel has a fixed grey hub and these need yellow
    // ones.
    Fill(P, E(54, 72, 22, 22), QColor(0x37, 0x47, 0x4F), 3.5);
    Fill(P, E(54, 72, 10, 10), QColor(0xFF, 0xC1, 0x07), 2.4);
    Fill(P, E(18, 78, 13, 13), QColor(0x37, 0x47, 0x4F), 3.5);
    Fill(P, E(18, 78, 6, 6), QColor(0xFF, 0xC1, 0x07), 2.4);
}

void Helicopter(QPainter& P) {
    Line(P, Seg({8, 14}, {92, 14}), 5);
    Line(P, Seg({50, 14}, {50, 30}), 4);
    Fill(P, RR(60, 46, 34, 10, 5), QColor(0xFF, 0x98, 0x00), 3);
    Fill(P, E(92, 44, 6, 10), QColor(0xB0, 0xBE, 0xC5), 2.4);
    // The cabin hides the foot of the rotor mast and the near end of the tail boom, both drawn
    // before it.
    Fill(P, E(44, 52, 30, 24), QColor(0xFF, 0x98, 0x00), 3.5);
    QPainterPath Window;
    Window.moveTo(18, 50);
    Window.quadTo(20, 32, 40, 30);
    Window.lineTo(40, 50);
    Window.closeSubpath();
    Fill(P, Window, QColor(0xB3, 0xE5, 0xFC), 2.6);
    Line(P, Seg({30, 76}, {28, 88}), 3.5);
    Line(P, Seg({58, 76}, {60, 88}), 3.5);
    Line(P, Seg({14, 88}, {74, 88}), 4.5);
}

// ---- Nature ----

void Flower(QPainter& P) {
    Line(P, Seg({50, 56}, {50, 96}), 5, QColor(0x43, 0xA0, 0x47));
    QPainterPath Leaf;
    Leaf.moveTo(50, 82);
    Leaf.quadTo(70, 62, 84, 72);
    Leaf.quadTo(70, 90, 50, 82);
    Fill(P, Leaf, QColor(0x66, 0xBB, 0x6A), 2.6);
    for (int I = 0; I < 6; ++I) {
        const double A = I * M_PI / 3;
        // The petals' centres are 20 apart and their radius is 14, so neighbours overlap and leave
        // no gaps. Together with the middle they also hide the top of the stem.
        Fill(P, E(50 + 20 * std::cos(A), 38 + 20 * std::sin(A), 14, 14), QColor(0xEC, 0x40, 0x7A),
             3);
    }
    Fill(P, E(50, 38, 14, 14), QColor(0xFF, 0xD5, 0x4F), 3);
    Eye(P, 45, 36, 2.6);
    Eye(P, 55, 36, 2.6);
    Smile(P, 50, 44, 7);
}

void Tree(QPainter& P) {
    Fill(P, RR(42, 56, 16, 38, 3), QColor(0x8D, 0x5B, 0x3A), 3.5);
    QPainterPath Crown = E(50, 38, 26, 24);
    // Joining the ellipses into one path gives the crown a single outline; filled one by one, they
    // would show ink lines inside the leaves.
    Crown = Crown.united(E(28, 52, 18, 16));
    Crown = Crown.united(E(72, 52, 18, 16));
    Crown = Crown.united(E(50, 58, 20, 14));
    Fill(P, Crown, QColor(0x43, 0xA0, 0x47), 3.5);
    for (const QPointF& A :
         {QPointF(36, 36), QPointF(62, 30), QPointF(70, 56), QPointF(30, 58), QPointF(50, 52)})
        Fill(P, E(A.x(), A.y(), 5, 5), QColor(0xE5, 0x39, 0x35), 2.2);
}

void Mushroom(QPainter& P) {
    QPainterPath Stem;
    Stem.moveTo(38, 50);
    Stem.lineTo(62, 50);
    Stem.quadTo(66, 80, 62, 92);
    Stem.lineTo(38, 92);
    Stem.quadTo(34, 80, 38, 50);
    Fill(P, Stem, QColor(0xFF, 0xF3, 0xE0), 3.5);
    QPainterPath Cap;
    Cap.moveTo(8, 56);
    Cap.cubicTo(8, 6, 92, 6, 92, 56);
    Cap.closeSubpath();
    // The cap reaches down to y 56 and the stem starts at 50, so the cap must come second to hide
    // the stem's upper edge.
    Fill(P, Cap, QColor(0xE5, 0x39, 0x35), 3.5);
    for (const QPointF& S : {QPointF(30, 34), QPointF(54, 24), QPointF(72, 40), QPointF(48, 46)})
        Fill(P, E(S.x(), S.y(), 6, 5), White, 0);
    Eye(P, 44, 70, 3);
    Eye(P, 56, 70, 3);
    Smile(P, 50, 80, 8);
}

void Butterfly(QPainter& P) {
    for (double S : {-1.0, 1.0}) {
        Fill(P, E(50 + S * 22, 34, 22, 20), QColor(0x7E, 0x57, 0xC2), 3.5);
        Fill(P, E(50 + S * 18, 68, 16, 16), QColor(0xEC, 0x40, 0x7A), 3.5);
        Fill(P, E(50 + S * 24, 32, 8, 8), QColor(0xFF, 0xD5, 0x4F), 0);
        Fill(P, E(50 + S * 18, 70, 6, 6), QColor(0xFF, 0xD5, 0x4F), 0);
    }
    // The wings of both sides meet near x 50, and the body, 10 wide and drawn after them, covers
    // that seam.
    Fill(P, RR(45, 24, 10, 60, 5), Ink, 0);
    Fill(P, E(50, 20, 7, 7), Ink, 0);
    QPainterPath Feelers;
    Feelers.moveTo(47, 16);
    Feelers.quadTo(40, 6, 32, 6);
    Feelers.moveTo(53, 16);
    Feelers.quadTo(60, 6, 68, 6);
    Line(P, Feelers, 2.6);
}

void Rainbow(QPainter& P) {
    const QColor Bands[6] = {QColor(0xE5, 0x39, 0x35), QColor(0xFF, 0x98, 0x00),
                             QColor(0xFF, 0xEB, 0x3B), QColor(0x43, 0xA0, 0x47),
                             QColor(0x1E, 0x88, 0xE5), QColor(0x7E, 0x57, 0xC2)};
    // Ink behind the bands, a little wider, so they get an outline of their own.
    const double Middle = 41 - 2.5 * 6.2;
    QPainterPath Behind = Arc(50 - Middle, 66 - Middle, 2 * Middle, 2 * Middle, 0, 180);
    // The bands have radii from 41 down to 10, so 25.5 is their middle. A width of 41.2 about it
    // reaches from 4.9 to 46.1, while the bands cover 6.8 to 44.2, which leaves 1.9 of ink on both
    // sides.
    P.setPen(QPen(Ink, 6 * 6.2 + 4, Qt::SolidLine, Qt::FlatCap));
    P.drawPath(Behind);
    for (int I = 0; I < 6; ++I) {
        const double R = 41 - I * 6.2;
        // The bands are 6.2 apart but 6.4 wide, so they overlap slightly and no ink shows through
        // between them.
        Line(P, Arc(50 - R, 66 - R, 2 * R, 2 * R, 0, 180), 6.4, Bands[I]);
    }
    Fill(P, E(14, 70, 13, 9).united(E(26, 66, 11, 10)), White, 3);
    Fill(P, E(86, 70, 13, 9).united(E(74, 66, 11, 10)), White, 3);
}

void Cloud(QPainter& P) {
    QPainterPath Puff = E(34, 56, 22, 20);
    Puff = Puff.united(E(56, 44, 26, 26));
    Puff = Puff.united(E(76, 60, 18, 16));
    // The bar fills the dips between the lower puffs and gives a flat base: it ends at y 76, as do
    // the left and right puffs.
    Puff = Puff.united(RR(16, 56, 74, 20, 10));
    Fill(P, Puff, QColor(0xF5, 0xF9, 0xFF), 3.5);
    Eye(P, 44, 56, 3.5);
    Eye(P, 62, 56, 3.5);
    Smile(P, 53, 64, 10);
    Cheeks(P, 36, 70, 62, 3.5);
    for (double X : {36.0, 54.0, 72.0}) {
        QPainterPath Drop;
        // The drops start 6 below the cloud and do not touch it. The white border is about 5 units
        // wide, grown from both sides, so it closes the gap and the sticker stays in one piece.
        Drop.moveTo(X, 82);
        Drop.quadTo(X + 5, 92, X, 94);
        Drop.quadTo(X - 5, 92, X, 82);
        Fill(P, Drop, QColor(0x4F, 0xC3, 0xF7), 2);
    }
}

void Leaf(QPainter& P) {
    QPainterPath Shape;
    Shape.moveTo(14, 88);
    Shape.cubicTo(8, 40, 40, 10, 90, 10);
    Shape.cubicTo(90, 60, 60, 92, 14, 88);
    Fill(P, Shape, QColor(0x7C, 0xB3, 0x42), 3.5);
    QPainterPath Vein;
    // The vein starts outside the leaf's edge at (14, 88), so its first part serves as the stalk.
    Vein.moveTo(8, 94);
    Vein.quadTo(46, 58, 80, 20);
    for (double T : {0.3, 0.5, 0.7}) {
        // The side veins start on the straight line between the vein's ends, which the shallow
        // curve hardly leaves: T 0.5 gives (44, 57), and the curve is at (45, 57.5), less than the
        // width of the line away.
        const QPointF A(8 + 72 * T, 94 - 74 * T);
        Vein.moveTo(A);
        Vein.lineTo(A + QPointF(-4, -16));
        Vein.moveTo(A);
        Vein.lineTo(A + QPointF(16, 4));
    }
    Line(P, Vein, 2.8, QColor(0x33, 0x69, 0x1E));
}

void Ladybird(QPainter& P) {
    Fill(P, E(50, 24, 16, 13), Ink, 0);
    QPainterPath Feelers;
    Feelers.moveTo(44, 14);
    Feelers.quadTo(38, 4, 30, 6);
    Feelers.moveTo(56, 14);
    Feelers.quadTo(62, 4, 70, 6);
    Line(P, Feelers, 2.6);
    Fill(P, E(50, 58, 36, 34), QColor(0xE5, 0x39, 0x35), 3.5);
    Line(P, Seg({50, 26}, {50, 92}), 3);
    for (const QPointF& S : {QPointF(32, 48), QPointF(68, 48), QPointF(30, 70), QPointF(70, 70),
                             QPointF(42, 82), QPointF(58, 82)})
        Fill(P, E(S.x(), S.y(), 6, 6), Ink, 0);
    // The head is ink already, so the dark eyes that Eye draws would not be seen on it; plain
    // white dots stand in for them.
    Fill(P, E(44, 22, 3, 3), White, 0);
    Fill(P, E(56, 22, 3, 3), White, 0);
}

using TDraw = std::function<void(QPainter&)>;

const std::map<std::string, TDraw>& Drawings() {
    // Built once, on the first call. The keys must equal the texts from StickerName letter for
    // letter; a name without an entry is noticed when that sticker is drawn, not at compile time.
    static const std::map<std::string, TDraw> Table = {
        {"Cat", Cat},           {"Dog", Dog},
        {"Rabbit", Rabbit},     {"Bear", Bear},
        {"Pig", Pig},           {"Chick", Chick},
        {"Mouse", Mouse},       {"Owl", Owl},
        {"Fish", Fish},         {"Whale", Whale},
        {"Octopus", Octopus},   {"Crab", Crab},
        {"Starfish", Starfish}, {"Turtle", Turtle},
        {"Shell", Shell},       {"Jellyfish", Jellyfish},
        {"Rocket", Rocket},     {"Planet", Planet},
        {"Star", Star},         {"Moon", Moon},
        {"Sun", Sun},           {"Ufo", Ufo},
        {"Comet", Comet},       {"Alien", Alien},
        {"Apple", Apple},       {"Strawberry", Strawberry},
        {"Cherries", Cherries}, {"Carrot", Carrot},
        {"IceCream", IceCream}, {"Cupcake", Cupcake},
        {"Pizza", Pizza},       {"Donut", Donut},
        {"Car", Car},           {"Bus", Bus},
        {"Train", Train},       {"Plane", Plane},
        {"Boat", Boat},         {"Balloon", Balloon},
        {"Tractor", Tractor},   {"Helicopter", Helicopter},
        {"Flower", Flower},     {"Tree", Tree},
        {"Mushroom", Mushroom}, {"Butterfly", Butterfly},
        {"Rainbow", Rainbow},   {"Cloud", Cloud},
        {"Leaf", Leaf},         {"Ladybird", Ladybird},
    };
    return Table;
}

} // namespace

// Draws in units of the 100 by 100 box through whatever transform the painter has, so the caller
// sets place and size first. A sticker without a drawing throws before the painter is touched.
void DrawStickerArt(QPainter& P, int Index) {
    const auto Found = Drawings().find(StickerName(Index));
    if (Found == Drawings().end())
        throw std::runtime_error(std::string("no drawing for the sticker ") + StickerName(Index));
    // The drawings leave their last pen and brush behind; saving and restoring keeps these and the
    // render hint away from the caller.
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    Found->second(P);
    P.restore();
}

// The art drawn inside a margin, then a white border and a soft shadow from its silhouette.
QImage StickerImage(int Index, int Side) {
    // For a Side of 320 the border is 14.4 pixels and the inset 20.8, so the art gets 278.4
    // pixels, or 2.784 to a unit. The 6.4 pixels beyond the border take the shadow's shift of 4.8.
    const double Border = Side * 0.045;
    const double Inset = Border + Side * 0.02;
    QImage Art(Side, Side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it has to be cleared before anything is blended onto
    // it.
    Art.fill(Qt::transparent);
    {
        QPainter P(&Art);
        P.translate(Inset, Inset);
        P.scale((Side - 2 * Inset) / 100.0, (Side - 2 * Inset) / 100.0);
        DrawStickerArt(P, Index);
    }
    // The silhouette in one colour, drawn round a circle to grow it into a border.
    auto Silhouette = [&Art](QColor Colour) {
        // The copy shares its pixels with Art until the painter below opens it for writing; then
        // it gets its own, and Art keeps its colours.
        QImage S = Art;
        QPainter P(&S);
        // SourceIn keeps the alpha already there and replaces the colour, so smooth edges stay
        // smooth in the silhouette.
        P.setCompositionMode(QPainter::CompositionMode_SourceIn);
        P.fillRect(S.rect(), Colour);
        return S;
    };
    const QImage WhiteShape = Silhouette(Qt::white);
    // The cut-out: the silhouette grown by rings of several radii, so that a small gap inside
    // the art is filled white too.
    QImage Cut(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Cut.fill(Qt::transparent);
    {
        QPainter P(&Cut);
        // Most offsets below are fractions of a pixel; smoothing blends the shape between pixels
        // where it would otherwise jump to whole ones.
        P.setRenderHint(QPainter::SmoothPixmapTransform);
        constexpr int Steps = 24;
        // At a Side of 320 the rings are 14.4, 9.6 and 4.8 pixels wide, and on the outer one the
        // 24 copies lie under 4 pixels apart, so the edge looks round. Half-clear parts of the art
        // turn nearly solid white because so many copies pile up there.
        for (const double R : {Border, Border * 2 / 3, Border / 3})
            for (int I = 0; I < Steps; ++I) {
                const double A = I * 2 * M_PI / Steps;
                P.drawImage(QPointF(R * std::cos(A), R * std::sin(A)), WhiteShape);
            }
        P.drawImage(0, 0, WhiteShape);
    }
    // A faint shadow of the cut-out, once, a little below it.
    QImage Shadow = Cut;
    {
        QPainter P(&Shadow);
        // Recolours the cut-out in place. Its opaque parts come out with an alpha of 70, about
        // 27%, however many copies went into them.
        P.setCompositionMode(QPainter::CompositionMode_SourceIn);
        P.fillRect(Shadow.rect(), QColor(0x20, 0x30, 0x50, 70));
    }
    QImage Out(Side, Side, QImage::Format_ARGB32_Premultiplied);
    Out.fill(Qt::transparent);
    QPainter P(&Out);
    // The shadow must go first: the cut-out then hides all of it but the strip that sticks out at
    // the lower edge. The art goes last, on the white.
    P.drawImage(QPointF(0, Side * 0.015), Shadow);
    P.drawImage(0, 0, Cut);
    P.drawImage(0, 0, Art);
    // The painter has to finish before the image it paints on is converted.
    P.end();
    return Out.convertToFormat(QImage::Format_ARGB32);
}

void WriteStickers(const QString& Folder) {
    QDir().mkpath(Folder);
    constexpr int Side = 320; // the largest sticker size: the art only ever shrinks
    for (int I = 0; I < StickerCount; ++I) {
        // The sound of a sticker is named by the same pattern, with .wav at the end.
        const QString File = Folder + "/sticker-" + StickerName(I) + ".png";
        // PNG loses nothing at any quality value; a low one just asks for stronger compression. A
        // folder that could not be made also ends up here, as a failed save.
        if (!StickerImage(I, Side).save(File, "PNG", 9))
            throw std::runtime_error("cannot write " + File.toStdString());
    }
}

QImage StickerCard(const QImage& Background, const TThemeLayout& L, int Ratio) {
    // Background must already be drawn Ratio times as fine as the layout: at Ratio 2 a panel at
    // (100, 50) of 300 by 200 is copied from (200, 100) at 600 by 400. Starting from this copy
    // keeps the real background visible outside the rounded corners.
    QImage Card = Background.copy(QRect(L.Stickers.topLeft() * Ratio, L.Stickers.size() * Ratio));
    QPainter P(&Card);
    P.setRenderHint(QPainter::Antialiasing);
    // From here on layout units are used and the painter multiplies them, so the copy above is the
    // one place where Ratio is applied by hand.
    P.scale(Ratio, Ratio);
    const double U = L.U;
    P.setPen(QPen(QColor(0x7F, 0xB3, 0xF5), 3 * U));
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(L.Stickers.size()))
                          .adjusted(1.5 * U, 1.5 * U, -1.5 * U, -1.5 * U),
                      12 * U, 12 * U);
    P.setPen(QPen(QColor(0xD9, 0xE1, 0xEC), 1.5 * U, Qt::DashLine));
    P.setBrush(QColor(0xF4, 0xF7, 0xFB));
    // The cells are used as they are, without taking off the panel's corner, so they must be given
    // relative to the card and not to the screen.
    for (const QRect& Cell : L.StickerCells)
        P.drawRoundedRect(QRectF(Cell).adjusted(4 * U, 4 * U, -4 * U, -4 * U), 8 * U, 8 * U);
    // Ends the painter before the image it works on is returned.
    P.end();
    return Card;
}

} // namespace themegen
