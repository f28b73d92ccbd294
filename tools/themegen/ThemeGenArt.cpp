// Pictograms and button faces, drawn with antialiasing in a 100x100 design box per picture.
#include "ThemeGenArt.h"

#include "ThemeGenStickers.h"

#include "painting/StickerTableU.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <map>
#include <string_view>

namespace themegen {

namespace {

// The palette shared by the pictograms. Ink is the outline colour that InkPen() hands out, so a
// change here reaches nearly every picture.
const QColor Ink(0x2B, 0x2D, 0x42);
const QColor Wood(0xF2, 0xA6, 0x5A);
const QColor Steel(0xC5, 0xCF, 0xDA);
const QColor Glass(0xE3, 0xF4, 0xFF);
const QColor Water(0x4F, 0xC3, 0xF7);
const QColor Leaf(0x66, 0xBB, 0x6A);
const QColor Sun(0xFF, 0xD5, 0x4F);
const QColor Orange(0xFF, 0x98, 0x00);

// Width is in the units of the current painter transform, so outlines scale with the picture: the
// default 4.5 becomes 2.25 pixels when the 100-unit box is drawn 50 pixels wide.
QPen InkPen(double Width = 4.5) {
    return QPen(Ink, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Fills and outlines in one call. An Outline of 0 or less means no pen. The pen and brush stay set
// on the painter afterwards, and some callers go on drawing with them. The outline is centred on
// the path, so half of it lies inside the shape.
void Shape(QPainter& P, const QPainterPath& Path, QColor Fill, double Outline = 4.5) {
    P.setPen(Outline > 0 ? InkPen(Outline) : Qt::NoPen);
    P.setBrush(Fill);
    P.drawPath(Path);
}

QPainterPath RoundRect(double X, double Y, double W, double H, double R) {
    QPainterPath Path;
    Path.addRoundedRect(QRectF(X, Y, W, H), R, R);
    return Path;
}

QPainterPath Ellipse(QPointF C, double Rx, double Ry) {
    QPainterPath Path;
    Path.addEllipse(C, Rx, Ry);
    return Path;
}

QPainterPath Polygon(std::initializer_list<QPointF> Points) {
    QPainterPath Path;
    Path.addPolygon(QPolygonF(QList<QPointF>(Points)));
    Path.closeSubpath();
    return Path;
}

// A line drawn as a coloured band with an ink border.
void Band(QPainter& P, const QPainterPath& Path, QColor Color, double Width) {
    // The path is stroked twice, the wide ink line first. Its extra 9 units leave 4.5 showing on
    // each side, the same as the default outline; a Width of 13 gives a 22-unit ink line beneath.
    P.setBrush(Qt::NoBrush);
    P.setPen(QPen(Ink, Width + 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Path);
    P.setPen(QPen(Color, Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.drawPath(Path);
}

// A brush lying along +x with its tip at the origin.
void BrushAlongX(QPainter& P) {
    // Parts go from the far end to the tip, each covering the end of the one before: the handle
    // starts at 42, and the metal sleeve spans 28 to 45 and hides that joint. The callers place
    // the tip with translate() and then rotate the whole brush about it.
    Shape(P, RoundRect(42, -7, 56, 14, 7), Wood);
    P.setPen(QPen(QColor(255, 255, 255, 150), 3, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(52, -2.5), QPointF(88, -2.5));
    Shape(P, RoundRect(28, -9.5, 17, 19, 3), Steel);
    QPainterPath Bristles;
    Bristles.moveTo(0, 0);
    Bristles.cubicTo(8, -4, 18, -10, 30, -8.5);
    Bristles.lineTo(30, 8.5);
    Bristles.cubicTo(18, 10, 8, 4, 0, 0);
    Shape(P, Bristles, QColor(0xF6, 0xD2, 0x8B));
    // Dips the tip in paint. The rectangle ends at x = 14, and the clip keeps it within the
    // bristles. The save and restore drop the clip again, since otherwise it would cut off
    // everything drawn later.
    P.save();
    P.setClipPath(Bristles);
    P.setPen(Qt::NoPen);
    P.setBrush(PictoPaint);
    P.drawRect(QRectF(-2, -12, 16, 24));
    P.restore();
    // The paint covered the inner half of the bristles' outline, so the outline is drawn once more
    // on top. The other pictures that fill through a clip do the same.
    P.setPen(InkPen());
    P.setBrush(Qt::NoBrush);
    P.drawPath(Bristles);
}

void DrawFill(QPainter& P) {
    P.setPen(InkPen());
    P.setBrush(PictoPaint);
    P.drawEllipse(QPointF(32, 87), 25, 8);
    QPainterPath Stream;
    Stream.moveTo(33, 50);
    Stream.cubicTo(28, 62, 34, 74, 25, 86);
    Stream.lineTo(39, 86);
    Stream.cubicTo(46, 74, 46, 62, 50, 52);
    Stream.closeSubpath();
    Shape(P, Stream, PictoPaint);
    // These two splashes use the ink pen and paint brush left behind by the Shape() call above.
    P.drawEllipse(QPointF(14, 74), 3.5, 3.5);
    P.drawEllipse(QPointF(55, 78), 3, 3);

    // The bucket is built upright around its own centre, then tipped 125 degrees
    // counter-clockwise. Its mouth at (0, -26) ends up near (43, 51), right where the stream
    // begins, so a change to the angle or the position has to be matched in Stream.
    P.save();
    P.translate(64, 36);
    P.rotate(-125);
    QPainterPath Handle;
    Handle.moveTo(-24, -20);
    Handle.quadTo(0, 36, 24, -20);
    P.setPen(InkPen(4));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Handle);
    QPainterPath Body;
    Body.moveTo(-26, -26);
    Body.lineTo(26, -26);
    Body.lineTo(19, 26);
    Body.quadTo(0, 31, -19, 26);
    Body.closeSubpath();
    Shape(P, Body, QColor(0x5A, 0xB9, 0xEA));
    P.setPen(QPen(QColor(0x2F, 0x8C, 0xC6), 6));
    P.drawLine(QPointF(-21, 12), QPointF(21, 12));
    // The mouth comes last so that its ellipse covers the straight top edge of the body.
    Shape(P, Ellipse(QPointF(0, -26), 26, 9), PictoPaint);
    P.restore();
}

void DrawBrush(QPainter& P) {
    QPainterPath Swoosh;
    Swoosh.moveTo(6, 93);
    Swoosh.cubicTo(14, 84, 22, 97, 30, 88);
    P.setPen(QPen(PictoPaint, 7, Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Swoosh);
    // Puts the tip at (22, 80) and turns the brush to point up and to the right. The handle's end
    // at x = 98 lands near (91, 11), still inside the design box.
    P.save();
    P.translate(22, 80);
    P.rotate(-45);
    BrushAlongX(P);
    P.restore();
}

void DrawMBrush(QPainter& P) {
    P.setBrush(QColor(0xFF, 0xD6, 0xDE));
    P.setPen(Qt::NoPen);
    P.drawEllipse(QPointF(36, 64), 30, 30);
    P.setBrush(PictoPaint);
    P.drawEllipse(QPointF(33, 70), 14, 10);
    // Qt measures dash patterns in pen widths, so with a width of 5 the dashes are 6 units long
    // and the gaps 8. The round caps add 2.5 at each end, which leaves about 3 units of visible
    // gap.
    QPen Dashed(QColor(0x7E, 0x57, 0xC2), 5, Qt::CustomDashLine, Qt::RoundCap);
    Dashed.setDashPattern({1.2, 1.6});
    P.setPen(Dashed);
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QPointF(36, 64), 30, 30);
    P.save();
    P.translate(34, 68);
    P.rotate(-45);
    // The scale also thins the brush's outlines, from 4.5 to about 3.7 units. It shortens the
    // brush enough for the handle to end near (91, 11), although the tip sits further in than in
    // DrawBrush().
    P.scale(0.82, 0.82);
    BrushAlongX(P);
    P.restore();
}

void DrawDropper(QPainter& P) {
    Shape(P, TeardropPath(QPointF(11, 94), 4), PictoPaint, 3.5);
    P.save();
    P.translate(17, 83);
    P.rotate(-45);
    const QPainterPath Tube =
        Polygon({{0, -2.5}, {10, -5.5}, {46, -8}, {46, 8}, {10, 5.5}, {0, 2.5}});
    Shape(P, Tube, Glass);
    // A nested save: restoring it removes the clip but keeps the rotation, which the sleeve and
    // the bulb below still need. The liquid fills the tube from the tip up to x = 28.
    P.save();
    P.setClipPath(Tube);
    P.setPen(Qt::NoPen);
    P.setBrush(PictoPaint);
    P.drawRect(QRectF(-2, -10, 30, 20));
    P.restore();
    P.setPen(InkPen());
    P.setBrush(Qt::NoBrush);
    P.drawPath(Tube);
    Shape(P, RoundRect(44, -11, 9, 22, 3), Steel);
    Shape(P, RoundRect(51, -14, 42, 28, 14), QColor(0xF0, 0x54, 0x4F));
    P.setPen(QPen(QColor(255, 255, 255, 170), 4, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(62, -6), QPointF(80, -6));
    P.restore();
}

void DrawMarker(QPainter& P) {
    QPainterPath Line;
    Line.moveTo(20, 86);
    Line.cubicTo(32, 99, 42, 74, 54, 88);
    Line.cubicTo(62, 97, 72, 80, 88, 90);
    P.setPen(QPen(Ink, 4.5, Qt::SolidLine, Qt::RoundCap));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Line);
    P.save();
    P.translate(18, 80);
    P.rotate(-45);
    // The nib is drawn first so that the barrel, starting at x = 12, overlaps its base at 14 and
    // no gap shows between them.
    Shape(P, Polygon({{0, 0}, {14, -6}, {14, 6}}), Ink);
    Shape(P, RoundRect(12, -10, 62, 20, 7), QColor(0x8E, 0x6B, 0xEF));
    Shape(P, RoundRect(28, -10, 18, 20, 2), QColor(0xFF, 0xFF, 0xFF));
    Shape(P, RoundRect(70, -11.5, 26, 23, 8), QColor(0x3A, 0x3A, 0x55));
    P.restore();
}

void DrawEraser(QPainter& P) {
    P.setPen(InkPen(3));
    P.setBrush(QColor(0xFF, 0x8F, 0xB1));
    P.drawEllipse(QPointF(16, 86), 3.5, 3.5);
    P.drawEllipse(QPointF(28, 92), 3, 3);
    P.drawEllipse(QPointF(10, 94), 2.5, 2.5);
    P.save();
    P.translate(52, 52);
    P.rotate(-35);
    const QPainterPath Block = RoundRect(-34, -17, 68, 34, 8);
    Shape(P, Block, QColor(0x64, 0xB5, 0xF6));
    P.save();
    // The block is filled blue as a whole and its left part is painted over in pink up to x = -2.
    // The dividing line further down is drawn at the same x, so the two must move together.
    P.setClipPath(Block);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0x8F, 0xB1));
    P.drawRect(QRectF(-36, -20, 34, 40));
    P.restore();
    P.setPen(InkPen());
    P.setBrush(Qt::NoBrush);
    P.drawPath(Block);
    P.drawLine(QPointF(-2, -17), QPointF(-2, 17));
    P.restore();
}

// A sheet with a star sticker on it and its corner peeling up.
void DrawStickerTool(QPainter& P) {
    QPainterPath Sheet;
    Sheet.moveTo(14, 12);
    Sheet.lineTo(86, 12);
    Sheet.lineTo(86, 66);
    Sheet.lineTo(66, 88);
    Sheet.lineTo(14, 88);
    Sheet.closeSubpath();
    Shape(P, Sheet, QColor(0xFF, 0xFF, 0xFF));
    // The folded corner shares the slanted edge from (86, 66) to (66, 88) with Sheet; if the cut
    // moves, both outlines need the new points.
    Shape(P, Polygon({{86, 66}, {70, 70}, {66, 88}}), QColor(0xD6, 0xE4, 0xF0));
    // Looks the sticker up by name, so reordering the table does no harm. string_view makes this a
    // comparison of text, not of pointers. The search stops at the last index, so without a match
    // the last sticker is drawn instead of reading past the table.
    int Star = 0;
    while (Star + 1 < StickerCount && std::string_view(StickerName(Star)) != "Star")
        ++Star;
    P.save();
    // A picture 100 units wide and high lands on x 20 to 78 and y 16 to 74, which keeps it on the
    // sheet.
    P.translate(20, 16);
    P.scale(0.58, 0.58);
    DrawStickerArt(P, Star);
    P.restore();
}

void DrawTap(QPainter& P) {
    Shape(P, TeardropPath(QPointF(56, 72), 5.5), Water, 3.5);
    Shape(P, TeardropPath(QPointF(56, 91), 4.5), Water, 3.5);
    Shape(P, RoundRect(27, 14, 10, 16, 2), Steel);
    Shape(P, Ellipse(QPointF(32, 13), 16, 6.5), QColor(0xEF, 0x53, 0x50));
    // united() merges the pipe and the spout into one path, so no ink line crosses the place where
    // they meet. The pipe is drawn after the stem and hides its lower end.
    QPainterPath Pipe = RoundRect(12, 27, 52, 17, 7).united(RoundRect(47, 30, 17, 30, 5));
    Shape(P, Pipe, Steel);
    Shape(P, RoundRect(4, 20, 11, 31, 3), QColor(0x90, 0xA4, 0xAE));
}

// A little picture card with a sun and a hill.
void PictureCard(QPainter& P) {
    const QPainterPath Card = RoundRect(22, 12, 58, 46, 5);
    Shape(P, Card, QColor(0xFF, 0xFF, 0xFF));
    // The sky and the hill are clipped to the card's rounded corners. The hill is an ellipse
    // centred below the card: its top is at y = 46 and the card ends at 58, so just a 12-unit cap
    // shows.
    P.save();
    P.setClipPath(Card);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xD4, 0xEE, 0xFF));
    P.drawRect(QRectF(22, 12, 58, 46));
    P.setBrush(Leaf);
    P.drawEllipse(QPointF(62, 66), 34, 20);
    P.restore();
    P.setPen(InkPen(3));
    P.setBrush(Sun);
    P.drawEllipse(QPointF(38, 27), 7, 7);
    P.setPen(InkPen());
    P.setBrush(Qt::NoBrush);
    P.drawPath(Card);
}

// X and Y give the middle of the tail, and Length runs from there to the tip. The head is Head
// long and reaches 0.8 * Head to each side. RightArrow(8, 50, 84, 34, 46) has a shaft from x = 8
// to 46, its tip at 92, and a head from y = 13.2 to 86.8. Head should stay below Length, and 0.8 *
// Head above Thick / 2, or the outline stops looking like an arrow.
QPainterPath RightArrow(double X, double Y, double Length, double Thick, double Head) {
    QPainterPath Path;
    Path.moveTo(X, Y - Thick / 2);
    Path.lineTo(X + Length - Head, Y - Thick / 2);
    Path.lineTo(X + Length - Head, Y - Head * 0.8);
    Path.lineTo(X + Length, Y);
    Path.lineTo(X + Length - Head, Y + Head * 0.8);
    Path.lineTo(X + Length - Head, Y + Thick / 2);
    Path.lineTo(X, Y + Thick / 2);
    Path.closeSubpath();
    return Path;
}

// A fat arrow pointing the way the picture's view moves, turned by Degrees from the right.
void DrawPanArrow(QPainter& P, double Degrees) {
    P.save();
    // Rotates about the centre of the box. The arrow runs from 8 to 92, evenly around 50, so it
    // stays inside the box at each quarter turn. With y pointing down, -90 degrees means up.
    P.translate(50, 50);
    P.rotate(Degrees);
    P.translate(-50, -50);
    Shape(P, RightArrow(8, 50, 84, 34, 46), Water);
    P.restore();
}

void DrawPicArrow(QPainter& P, bool Next) {
    P.save();
    // Mirrors x to 100 - x, so the arrow's tip moves from 90 to 10. The card is mirrored as well,
    // which puts its sun on the other side.
    if (!Next) {
        P.translate(100, 0);
        P.scale(-1, 1);
    }
    PictureCard(P);
    Shape(P, RightArrow(14, 76, 76, 16, 24), Leaf);
    P.restore();
}

// Drawn in a tall box: x from 0 to 100, y from -75 to 75.
void DrawPalArrow(QPainter& P, bool Next) {
    QPainterPath Board;
    Board.addEllipse(QRectF(4, -72, 92, 56));
    QPainterPath Hole;
    Hole.addEllipse(QPointF(68, -30), 8, 7);
    // The thumb hole is really cut out of the board, so whatever is behind the pictogram shows
    // through it.
    Shape(P, Board.subtracted(Hole), QColor(0xF6, 0xD2, 0x9B));
    const QColor Dots[4] = {QColor(0xEF, 0x53, 0x50), QColor(0xFF, 0xD5, 0x4F),
                            QColor(0x42, 0xA5, 0xF5), Leaf};
    const QPointF Places[4] = {{26, -52}, {50, -60}, {74, -52}, {30, -30}};
    for (int i = 0; i < 4; ++i)
        Shape(P, Ellipse(Places[i], 9, 9), Dots[i], 3);
    // The mirroring starts after the board and its dots are drawn, so the palette looks the same
    // in both directions and just the arrow flips.
    P.save();
    if (!Next) {
        P.translate(100, 0);
        P.scale(-1, 1);
    }
    Shape(P, RightArrow(6, 34, 88, 24, 40), Orange);
    P.restore();
}

// Four little picture cards side by side: all the pictures at once.
void DrawChoose(QPainter& P) {
    const QColor Skies[4] = {QColor(0xD4, 0xEE, 0xFF), QColor(0xFF, 0xE0, 0xEC),
                             QColor(0xFF, 0xF3, 0xC4), QColor(0xDC, 0xF5, 0xDC)};
    for (int i = 0; i < 4; ++i) {
        // Indexes 0 to 3 fill a two by two grid row by row: i = 3 gives column 1 and row 1, so its
        // card starts at (52, 52).
        const int Column = i % 2, Row = i / 2;
        const double X = 10 + Column * 42, Y = 12 + Row * 40;
        const QPainterPath Card = RoundRect(X, Y, 36, 34, 4);
        Shape(P, Card, Skies[i], 3.5);
        P.save();
        P.setClipPath(Card);
        P.setPen(Qt::NoPen);
        P.setBrush(i == 1 ? QColor(0xFF, 0x8A, 0x65) : Leaf);
        P.drawEllipse(QPointF(X + 24, Y + 40), 20, 13);
        P.restore();
        P.setPen(InkPen(3.5));
        P.setBrush(Qt::NoBrush);
        P.drawPath(Card);
    }
}

// The child's own pictures: a painting in a golden frame, with a heart on its corner.
void DrawMine(QPainter& P) {
    Shape(P, RoundRect(10, 14, 80, 68, 6), QColor(0xFF, 0xC1, 0x07));
    const QPainterPath Canvas = RoundRect(21, 25, 58, 46, 3);
    Shape(P, Canvas, QColor(0xD4, 0xEE, 0xFF), 3);
    P.save();
    P.setClipPath(Canvas);
    P.setPen(Qt::NoPen);
    P.setBrush(Leaf);
    P.drawEllipse(QPointF(40, 80), 34, 20);
    P.setBrush(QColor(0xFF, 0xD5, 0x4F));
    P.drawEllipse(QPointF(64, 38), 7, 7);
    P.restore();
    P.setPen(InkPen(3));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Canvas);
    QPainterPath Heart;
    // The outline starts and ends at the bottom point (80, 94), with the notch at (80, 73). The
    // control points mirror each other around x = 80, so a change on one side needs its
    // counterpart on the other.
    Heart.moveTo(80, 94);
    Heart.cubicTo(62, 82, 64, 66, 73, 66);
    Heart.cubicTo(77, 66, 80, 70, 80, 73);
    Heart.cubicTo(80, 70, 83, 66, 87, 66);
    Heart.cubicTo(96, 66, 98, 82, 80, 94);
    Shape(P, Heart, QColor(0xEF, 0x53, 0x50));
}

// Drawn in a tall box: x from 0 to 100, y from -75 to 75. A pile of cards and a big arrow.
void DrawPageArrow(QPainter& P, bool Next) {
    P.save();
    if (!Next) {
        P.translate(100, 0);
        P.scale(-1, 1);
    }
    // Counts down so that the rear cards are drawn first and the white one ends up in front. Each
    // step back shifts the card by 9 to the right and 7 down; the rearmost spans x 36 to 88.
    for (int i = 2; i >= 0; --i)
        Shape(P, RoundRect(18 + i * 9, -66 + i * 7, 52, 44, 5),
              i == 0 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE3, 0xEC, 0xF7), 3.5);
    P.setPen(InkPen(3));
    P.setBrush(Sun);
    P.drawEllipse(QPointF(32, -52), 6, 6);
    Shape(P, RightArrow(4, 24, 92, 30, 46), Orange);
    P.restore();
}

void DrawSave(QPainter& P) {
    QPainterPath Disk;
    Disk.moveTo(22, 14);
    Disk.lineTo(72, 14);
    Disk.lineTo(86, 28);
    Disk.lineTo(86, 80);
    Disk.quadTo(86, 86, 80, 86);
    Disk.lineTo(20, 86);
    Disk.quadTo(14, 86, 14, 80);
    Disk.lineTo(14, 20);
    Disk.quadTo(14, 14, 22, 14);
    Shape(P, Disk, QColor(0x3F, 0x8E, 0xF0));
    Shape(P, RoundRect(30, 14, 36, 25, 2), Steel);
    // Outline 0 leaves this slot without an ink border, which would take up much of its 8-unit
    // width.
    Shape(P, RoundRect(53, 19, 8, 15, 1.5), QColor(0x45, 0x5A, 0x74), 0);
    Shape(P, RoundRect(24, 50, 52, 32, 4), QColor(0xFF, 0xFF, 0xFF));
    P.setPen(QPen(QColor(0xFF, 0x80, 0x9A), 4, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(32, 60), QPointF(68, 60));
    P.setPen(QPen(QColor(0x9C, 0xCC, 0x65), 4, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(32, 71), QPointF(60, 71));
}

void DrawPrint(QPainter& P) {
    Shape(P, RoundRect(28, 8, 44, 32, 2), QColor(0xFF, 0xFF, 0xFF));
    Shape(P, RoundRect(10, 32, 80, 38, 9), QColor(0x90, 0xA4, 0xAE));
    Shape(P, Ellipse(QPointF(78, 44), 4, 4), QColor(0x76, 0xFF, 0x03), 2.5);
    // The slot has to come before the sheet: the sheet starts at y = 60, inside the slot's 58 to
    // 65, and by covering its lower part seems to slide out of it.
    Shape(P, RoundRect(20, 58, 60, 7, 3), Ink, 0);
    const QPainterPath Sheet = RoundRect(26, 60, 48, 34, 2);
    Shape(P, Sheet, QColor(0xFF, 0xFF, 0xFF));
    P.save();
    P.setClipPath(Sheet);
    P.setPen(Qt::NoPen);
    P.setBrush(Leaf);
    P.drawEllipse(QPointF(58, 100), 30, 16);
    P.restore();
    Shape(P, Ellipse(QPointF(38, 74), 5.5, 5.5), Sun, 2.5);
    P.setPen(InkPen());
    P.setBrush(Qt::NoBrush);
    P.drawPath(Sheet);
}

void DrawInfo(QPainter& P) {
    Shape(P, Ellipse(QPointF(50, 50), 40, 40), QColor(0x42, 0xA5, 0xF5));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawEllipse(QPointF(50, 29), 7, 7);
    P.drawRoundedRect(QRectF(43.5, 41, 13, 36), 5, 5);
}

void DrawUndo(QPainter& P) {
    // One outlined shape: a thick arc turning back to the left, ending in an arrowhead.
    const QRectF Circle(30, 26, 52, 52);
    QPainterPath Arc;
    // Qt counts these angles counter-clockwise from three o'clock. The arc starts at the lower
    // right, passes over the top and ends at 180 degrees, the circle's leftmost point (30, 52),
    // where it is heading down. That is why the arrowhead points down.
    Arc.arcMoveTo(Circle, -50);
    Arc.arcTo(Circle, -50, 230);
    const QPointF End = Arc.currentPosition();
    QPainterPathStroker Stroker;
    Stroker.setWidth(13);
    Stroker.setCapStyle(Qt::FlatCap);
    QPainterPath Arrow = Stroker.createStroke(Arc);
    // The flat end of the arc at y = 52 overlaps the head, which starts at 50, so no seam can open
    // between them. An odd-even fill would leave that strip empty. simplified() then merges both
    // into one outline, so no ink line runs through the arrow.
    Arrow.setFillRule(Qt::WindingFill);
    Arrow.addPath(Polygon(
        {{End.x() - 17, End.y() - 2}, {End.x() + 17, End.y() - 2}, {End.x(), End.y() + 24}}));
    Shape(P, Arrow.simplified(), Orange);
}

// Undo's arrow turned the other way.
void DrawRedo(QPainter& P) {
    // Mirrors the painter without restoring it. This relies on DrawPictogram(), which wraps each
    // picture in save() and restore().
    P.translate(100, 0);
    P.scale(-1, 1);
    DrawUndo(P);
}

void DrawZoom(QPainter& P, bool In) {
    QPainterPath Handle;
    Handle.moveTo(62, 62);
    Handle.lineTo(86, 86);
    // The handle goes first because the lens has to cover its upper end: it starts at (62, 62),
    // just inside the rim, which crosses the diagonal at about 63.
    Band(P, Handle, QColor(0x8D, 0x6E, 0x63), 13);
    Shape(P, Ellipse(QPointF(42, 42), 30, 30), QColor(0x5C, 0x6B, 0xC0));
    Shape(P, Ellipse(QPointF(42, 42), 21, 21), QColor(0xE1, 0xF5, 0xFF), 3);
    P.setPen(Qt::NoPen);
    P.setBrush(Ink);
    // This bar alone is the minus sign; zooming in adds the upright bar to make a plus. Both are
    // centred on the lens at (42, 42).
    P.drawRoundedRect(QRectF(29, 38, 26, 8), 3, 3);
    if (In)
        P.drawRoundedRect(QRectF(38, 29, 8, 26), 3, 3);
}

void DrawDoor(QPainter& P) {
    Shape(P, RoundRect(24, 10, 44, 82, 3), QColor(0x3E, 0x4A, 0x61));
    Shape(P, Polygon({{24, 10}, {46, 17}, {46, 86}, {24, 92}}), QColor(0xFF, 0xB7, 0x4D));
    Shape(P, Ellipse(QPointF(40, 52), 3.5, 3.5), Sun, 2.5);
    Shape(P, RightArrow(44, 52, 50, 14, 22), Leaf);
}

// DotSize is a diameter in the caller's own coordinates, not in design units, so a value of 20
// draws a dot 20 units across whatever the size of Box. A dot larger than the box runs over its
// edge.
void DrawSizeDot(QPainter& P, const QRectF& Box, int DotSize) {
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0x2E, 0x3A, 0x59));
    P.drawEllipse(Box.center(), DotSize / 2.0, DotSize / 2.0);
}

// White symbols for the coloured balls and pills.
QPen WhiteStroke(double Width) {
    return QPen(QColor(0xFF, 0xFF, 0xFF), Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawPlay(QPainter& P) {
    // The pen has the same white as the fill, so it makes the triangle 5 units bigger all round
    // and gives it rounded corners.
    P.setPen(WhiteStroke(10));
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawPolygon(QPolygonF({QPointF(40, 28), QPointF(74, 50), QPointF(40, 72)}));
}

// Draws the text as a path so that it can be measured: it is scaled to a height of 58 and centred
// by its real outline, whatever margins the font has. An outline 72.5 high gets a scale of 0.8.
// Text must contain something visible, because its height is the divisor.
void DrawGlyph(QPainter& P, const QString& Text) {
    QFont Font(ThemeFontName);
    Font.setBold(true);
    Font.setPixelSize(100);
    QPainterPath Path;
    Path.addText(0, 0, Font, Text);
    const QRectF B = Path.boundingRect();
    const double Scale = 58.0 / B.height();
    P.save();
    P.translate(50, 50);
    P.scale(Scale, Scale);
    // Painter transforms act on points in reverse order of the calls: the outline's centre moves
    // to the origin first, then it is scaled, then placed at (50, 50).
    P.translate(-B.center());
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawPath(Path);
    P.restore();
}

void DrawParent(QPainter& P) {
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawEllipse(QPointF(38, 30), 11, 11);
    P.drawRoundedRect(QRectF(24, 44, 28, 38), 13, 13);
    P.drawEllipse(QPointF(66, 48), 8.5, 8.5);
    P.drawRoundedRect(QRectF(55, 59, 22, 23), 10, 10);
}

void DrawWeb(QPainter& P) {
    P.setPen(WhiteStroke(6));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QPointF(50, 50), 31, 31);
    P.drawEllipse(QPointF(50, 50), 13, 31);
    P.drawLine(QPointF(19, 50), QPointF(81, 50));
    // At 16 units above or below the centre the globe's circle is about 26.5 units wide to each
    // side. The line reaches 24, and its round cap of 3 carries it on to the ring.
    P.drawLine(QPointF(26, 34), QPointF(74, 34));
    P.drawLine(QPointF(26, 66), QPointF(74, 66));
}

void DrawQuit(QPainter& P) {
    P.setPen(WhiteStroke(7));
    P.setBrush(Qt::NoBrush);
    P.drawRoundedRect(QRectF(24, 22, 32, 58), 3, 3);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0xFF, 0xFF));
    P.drawEllipse(QPointF(48, 52), 4, 4);
    P.drawPath(RightArrow(52, 52, 34, 11, 17));
}

void DrawCheck(QPainter& P) {
    P.setPen(WhiteStroke(13));
    P.setBrush(Qt::NoBrush);
    P.drawPolyline(QPolygonF({QPointF(27, 52), QPointF(43, 68), QPointF(74, 33)}));
}

void DrawCross(QPainter& P) {
    P.setPen(WhiteStroke(13));
    P.drawLine(QPointF(31, 31), QPointF(69, 69));
    P.drawLine(QPointF(69, 31), QPointF(31, 69));
}

using TDraw = std::function<void(QPainter&)>;

// Maps the pictograms that use the square design box to their drawing code. The table is built on
// the first call and kept. The size dot and the palette and page arrows are absent because
// DrawPictogram() handles them itself; a new square picture needs an entry here, as the lookup
// with at() throws for a missing one.
const std::map<TPicto, TDraw>& SquarePictograms() {
    static const std::map<TPicto, TDraw> Table = {
        {TPicto::Stop, DrawDoor},
        {TPicto::PanLeft, [](QPainter& P) { DrawPanArrow(P, 180); }},
        {TPicto::PanRight, [](QPainter& P) { DrawPanArrow(P, 0); }},
        {TPicto::PanUp, [](QPainter& P) { DrawPanArrow(P, -90); }},
        {TPicto::PanDown, [](QPainter& P) { DrawPanArrow(P, 90); }},
        {TPicto::PrevPic, [](QPainter& P) { DrawPicArrow(P, false); }},
        {TPicto::NextPic, [](QPainter& P) { DrawPicArrow(P, true); }},
        {TPicto::Save, DrawSave},
        {TPicto::Print, DrawPrint},
        {TPicto::Info, DrawInfo},
        {TPicto::Choose, DrawChoose},
        {TPicto::Mine, DrawMine},
        {TPicto::Undo, DrawUndo},
        {TPicto::Redo, DrawRedo},
        {TPicto::ZoomOut, [](QPainter& P) { DrawZoom(P, false); }},
        {TPicto::ZoomIn, [](QPainter& P) { DrawZoom(P, true); }},
        {TPicto::Fill, DrawFill},
        {TPicto::Brush, DrawBrush},
        {TPicto::MBrush, DrawMBrush},
        {TPicto::Dropper, DrawDropper},
        {TPicto::Marker, DrawMarker},
        {TPicto::Eraser, DrawEraser},
        {TPicto::Tap, DrawTap},
        {TPicto::Sticker, DrawStickerTool},
        {TPicto::Play, DrawPlay},
        {TPicto::Help, [](QPainter& P) { DrawGlyph(P, "?"); }},
        {TPicto::Parent, DrawParent},
        {TPicto::Web, DrawWeb},
        {TPicto::Quit, DrawQuit},
        {TPicto::Ok, DrawCheck},
        {TPicto::Yes, DrawCheck},
        {TPicto::No, DrawCross},
    };
    return Table;
}

} // namespace

TPicto ToolPicto(TPaintMode Mode) {
    // Without a default case, compilers that check switches over enums can warn when a new mode is
    // not handled. A value that matches no case falls through to the cross.
    switch (Mode) {
    case pmFill:
        return TPicto::Fill;
    case pmBrush:
        return TPicto::Brush;
    case pmMBrush:
        return TPicto::MBrush;
    case pmDropper:
        return TPicto::Dropper;
    case pmMarker:
        return TPicto::Marker;
    case pmEraser:
        return TPicto::Eraser;
    case pmTap:
        return TPicto::Tap;
    case pmSticker:
        return TPicto::Sticker;
    }
    return TPicto::No;
}

// C is the centre of the round part, not of the whole drop. The tip lies 2.2 * R above it and the
// bottom R below, so C = (56, 72) with R = 5.5 reaches from y = 59.9 to 77.5.
QPainterPath TeardropPath(QPointF C, double R) {
    QPainterPath Path;
    Path.moveTo(C.x(), C.y() - 2.2 * R);
    Path.quadTo(C.x() + 1.1 * R, C.y() - 0.6 * R, C.x() + R, C.y());
    // The negative sweep runs clockwise on screen, from the right side through the bottom to the
    // left. A positive one would go over the top and cut across the drop.
    Path.arcTo(QRectF(C.x() - R, C.y() - R, 2 * R, 2 * R), 0, -180);
    Path.quadTo(C.x() - 1.1 * R, C.y() - 0.6 * R, C.x(), C.y() - 2.2 * R);
    Path.closeSubpath();
    return Path;
}

QPainterPath SplatPath(QPointF C, double R, int Seed) {
    // A round blob with a few bumps; the seed turns the bumps so splats differ.
    QPainterPath Path;
    const int Points = 48;
    for (int i = 0; i <= Points; ++i) {
        const double A = 2 * M_PI * i / Points;
        // The two waves together stay below 0.19, so with R = 10 the radius remains between 8.1
        // and 11.9. The factors 5 and 9 must be whole numbers, or the outline would jump where it
        // closes. Seed shifts the waves by different amounts, so it changes the shape as well as
        // its direction; equal seeds give equal splats.
        const double Bump = 0.12 * std::sin(5 * A + Seed) + 0.07 * std::sin(9 * A + 2 * Seed);
        const QPointF Pt(C.x() + R * (1 + Bump) * std::cos(A),
                         C.y() + R * (1 + Bump) * std::sin(A));
        if (i == 0)
            Path.moveTo(Pt);
        else
            Path.lineTo(Pt);
    }
    Path.closeSubpath();
    return Path;
}

// Fits a picture into Box without distorting it and centres it there. The save and restore let the
// drawing functions change the transform, pen, brush and clip freely.
void DrawPictogram(QPainter& P, TPicto Picto, const QRectF& Box, int DotSize) {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    if (Picto == TPicto::Size) {
        DrawSizeDot(P, Box, DotSize);
    } else if (Picto == TPicto::PrevPal || Picto == TPicto::NextPal) {
        // These pictures are 100 by 150 units with y = 0 in the middle, so the origin goes to the
        // left edge horizontally but to the centre vertically. A 60 by 120 box gives a scale of
        // min(0.6, 0.8) = 0.6 and a picture of 60 by 90.
        const double Scale = std::min(Box.width() / 100.0, Box.height() / 150.0);
        P.translate(Box.center().x() - 50 * Scale, Box.center().y());
        P.scale(Scale, Scale);
        DrawPalArrow(P, Picto == TPicto::NextPal);
    } else if (Picto == TPicto::PrevPage || Picto == TPicto::NextPage) {
        const double Scale = std::min(Box.width() / 100.0, Box.height() / 150.0);
        P.translate(Box.center().x() - 50 * Scale, Box.center().y());
        P.scale(Scale, Scale);
        DrawPageArrow(P, Picto == TPicto::NextPage);
    } else {
        // The largest centred square is used: in an 80 by 50 box the picture is 50 wide, scaled by
        // 0.5, with 15 free on each side.
        const double Side = std::min(Box.width(), Box.height());
        P.translate(Box.center().x() - Side / 2, Box.center().y() - Side / 2);
        P.scale(Side / 100.0, Side / 100.0);
        SquarePictograms().at(Picto)(P);
    }
    P.restore();
}

namespace {

// State indexes the colour tables below, so it must be 0, 1 or 2: at rest, highlighted or pressed.
// U is the length of one design unit, by which margins, radius and line widths are multiplied.
void DrawTile(QPainter& P, const THotSpotSpec& Spot, int State, double U) {
    const double Shadow = 3 * U;
    const double Radius = 11 * U;
    // The bottom gives up extra room for the shadow. With U = 2, a 100 by 100 spot gets a face of
    // 94 by 88, starting at (3, 3).
    QRectF Face = QRectF(Spot.Rect).adjusted(1.5 * U, 1.5 * U, -1.5 * U, -1.5 * U - Shadow);
    if (State != 2) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0x30, 0x40, 0x70, 45));
        P.drawRoundedRect(Face.translated(0, Shadow), Radius, Radius);
    } else {
        // Pressed, the face loses its shadow and sinks by 70 percent of the shadow's depth into
        // the room kept for it, so it seems to be pushed down.
        Face.translate(0, Shadow * 0.7);
    }
    const QColor Fills[3] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xF6, 0xC8),
                             QColor(0xFF, 0xD8, 0x5A)};
    const QColor Borders[3] = {QColor(0x9C, 0xC7, 0xF0), QColor(0xFF, 0xB3, 0x00),
                               QColor(0xF5, 0x7C, 0x00)};
    const double BorderW[3] = {2.2 * U, 3 * U, 3.4 * U};
    P.setPen(QPen(Borders[State], BorderW[State]));
    P.setBrush(Fills[State]);
    P.drawRoundedRect(Face, Radius, Radius);
    QRectF Box = Face.adjusted(4 * U, 4 * U, -4 * U, -4 * U);
    // The highlighted state enlarges the pictogram by 6 percent about its centre: 0.53 to each
    // side makes 1.06 of the size.
    if (State == 1) {
        const QPointF C = Box.center();
        Box = QRectF(C.x() - Box.width() * 0.53, C.y() - Box.height() * 0.53, Box.width() * 1.06,
                     Box.height() * 1.06);
    }
    DrawPictogram(P, Spot.Picto, Box, Spot.DotSize);
}

// The ball and pill faces share their look: a glossy coloured shape with a white symbol.
void DrawColoured(QPainter& P, const QRectF& Shape, double Radius, QColor Accent, int State,
                  double U) {
    // Within this function the parameter Shape hides the helper of the same name, so that helper
    // can't be called here. Fill follows the state, while the border further down is derived from
    // Accent and stays the same.
    QColor Fill = Accent;
    if (State == 1)
        Fill = Accent.lighter(122);
    else if (State == 2)
        Fill = Accent.darker(112);
    // The yellow ring is drawn before the body, which then covers its inner part. Its line is
    // centred U outside the edge and is 6 * U wide, so it reaches 4 * U out, exactly the margin
    // DrawBall() leaves. Radius grows by U as well, to keep the ring's corners parallel to the
    // body's.
    if (State == 1) {
        P.setPen(QPen(QColor(0xFF, 0xEB, 0x3B), 6 * U));
        P.setBrush(Qt::NoBrush);
        P.drawRoundedRect(Shape.adjusted(-1 * U, -1 * U, 1 * U, 1 * U), Radius + U, Radius + U);
    }
    P.setPen(QPen(Accent.darker(135), 2.5 * U));
    P.setBrush(Fill);
    P.drawRoundedRect(Shape, Radius, Radius);
    // A white glow centred towards the upper left that fades to nothing. It is drawn over the fill
    // and the border, and is weaker when pressed, which makes the surface look duller.
    QRadialGradient Gloss(Shape.left() + Shape.width() * 0.35, Shape.top() + Shape.height() * 0.25,
                          std::max(Shape.width(), Shape.height()) * 0.6);
    Gloss.setColorAt(0, QColor(255, 255, 255, State == 2 ? 40 : 90));
    Gloss.setColorAt(1, QColor(255, 255, 255, 0));
    P.setPen(Qt::NoPen);
    P.setBrush(Gloss);
    P.drawRoundedRect(Shape, Radius, Radius);
}

void DrawBall(QPainter& P, const THotSpotSpec& Spot, int State, double U) {
    const double Shadow = 5 * U;
    const double Margin = 4 * U;
    // Reserves both margins and the shadow, 13 * U in total: a 100 by 100 spot with U = 1 gives a
    // ball 87 across. The ball hangs from the top of the spot, so in a tall spot the spare room is
    // below it.
    const double Side = std::min(Spot.Rect.width(), Spot.Rect.height()) - 2 * Margin - Shadow;
    QRectF Ball(Spot.Rect.center().x() + 0.5 - Side / 2, Spot.Rect.top() + Margin, Side, Side);
    if (State != 2) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0x20, 0x30, 0x50, 60));
        P.drawEllipse(Ball.translated(0, Shadow));
    } else {
        Ball.translate(0, Shadow * 0.7);
    }
    DrawColoured(P, Ball, Side / 2, Spot.Accent, State, U);
    // Ball has already been shifted when pressed, so the symbol sinks with it. The inset of 12
    // percent on each side leaves 76 percent of the diameter for the symbol.
    DrawPictogram(P, Spot.Picto,
                  Ball.adjusted(Side * 0.12, Side * 0.12, -Side * 0.12, -Side * 0.12));
}

void DrawPill(QPainter& P, const THotSpotSpec& Spot, int State, double U) {
    const double Shadow = 4 * U;
    const double Margin = 3 * U;
    QRectF Pill = QRectF(Spot.Rect).adjusted(Margin, Margin, -Margin, -Margin - Shadow);
    if (State != 2) {
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0x20, 0x30, 0x50, 60));
        P.drawRoundedRect(Pill.translated(0, Shadow), Pill.height() / 2, Pill.height() / 2);
    } else {
        Pill.translate(0, Shadow * 0.7);
    }
    // Half the height as radius turns the two ends into full half circles; the shadow above uses
    // the same value so that it matches.
    DrawColoured(P, Pill, Pill.height() / 2, Spot.Accent, State, U);
    // The symbol is a square at the left end, sized by the pill's height: at a height of 50 it is
    // 38 wide and starts 11 from the left and 6 from the top. The rest of the pill stays plain
    // here.
    const double Icon = Pill.height();
    DrawPictogram(
        P, Spot.Picto,
        QRectF(Pill.left() + Icon * 0.22, Pill.top() + Icon * 0.12, Icon * 0.76, Icon * 0.76));
}

} // namespace

// Draws one complete button for one state, 0 to 2, choosing the face by Spot.Face. The caller's
// painter settings are restored at the end, so buttons can be drawn one after another on the same
// painter.
void DrawButton(QPainter& P, const THotSpotSpec& Spot, int State, double U) {
    P.save();
    P.setRenderHint(QPainter::Antialiasing);
    switch (Spot.Face) {
    case TFace::Tile:
        DrawTile(P, Spot, State, U);
        break;
    case TFace::Round:
        DrawBall(P, Spot, State, U);
        break;
    case TFace::Pill:
        DrawPill(P, Spot, State, U);
        break;
    }
    P.restore();
}

} // namespace themegen
