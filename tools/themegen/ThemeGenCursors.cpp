// Tool cursors drawn pixel-sharp at 32x32 (the mask is one bit deep), each with one flat
// colour area for the paint so the program can flood-fill it with the current colour.
#include "ThemeGenCursors.h"

#include "ThemeGenFiles.h"

#include "painting/ToolTableU.h"

#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace themegen {

namespace {

// Draws the tool pointers and three general cursors in a 32 by 32 design, scaled by a ratio, and
// writes them to disk. MakeToolCursors picks the art for a pointer, scales its two points, hardens
// the alpha, joins loose paint when the ratio exceeds 1 and then checks the result. WriteCursors
// splits those pictures into mask and colour bitmaps and adds the .cur files; it must get the
// ratio the cursors were made with. Tool art is drawn without antialiasing because its paint area
// is found by exact colour, while the .cur pictures are smoothed, as their format carries alpha.
constexpr int Side = 32;
const QColor Ink(0x1F, 0x22, 0x3A);
const QColor PaintKey(0xE8, 0x3A, 0x4C); // the area the program tints
const QColor Wood(0xF2, 0xA6, 0x5A);
const QColor Steel(0xB8, 0xC4, 0xD0);
const QColor GlassC(0xD8, 0xF0, 0xFF);

// R device pixels to a pointer pixel: the pointer is drawn R times as fine, in the same
// 32 x 32 design.
QImage Blank(int R) {
    QImage Img(Side * R, Side * R, QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    return Img;
}

// A thick line with a one-pixel ink border.
void Capsule(QPainter& P, QPointF A, QPointF B, double Width, QColor Fill,
             Qt::PenCapStyle Cap = Qt::RoundCap) {
    // The ink line is two units wider, which leaves one on either side of the fill. With a flat
    // cap the ink does not extend past the ends, so just the long sides get a border.
    P.setPen(QPen(Ink, Width + 2, Qt::SolidLine, Cap));
    P.drawLine(A, B);
    P.setPen(QPen(Fill, Width, Qt::SolidLine, Cap));
    P.drawLine(A, B);
}

void InkedPolygon(QPainter& P, const QPolygonF& Poly, QColor Fill) {
    P.setPen(QPen(Ink, 1));
    P.setBrush(Fill);
    P.drawPolygon(Poly);
}

QPointF Along(QPointF A, QPointF B, double T) {
    return A + (B - A) * T;
}

void BrushShape(QPainter& P) {
    Capsule(P, QPointF(28, 3), QPointF(17.5, 13.5), 4, Wood);
    Capsule(P, QPointF(17, 14), QPointF(13.5, 17.5), 6, Steel, Qt::FlatCap);
    // The hot spot (2, 29) and tint point (9, 21) in Brush and MBrush refer to this polygon, so
    // moving it means changing them in both.
    InkedPolygon(P,
                 QPolygonF({QPointF(16, 20), QPointF(10, 14), QPointF(5, 22), QPointF(2, 29),
                            QPointF(9, 26)}),
                 PaintKey);
}

TCursorSpec Fill(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    // The paint (mouth, stream and puddle) is one area: its ink rim goes down first, the
    // bucket over it, and the paint last so that no outline cuts it in two.
    QPainterPath Paint;
    // Winding fill keeps the overlaps of stream, puddle and mouth solid; the default odd-even rule
    // would cut holes where two of them cross.
    Paint.setFillRule(Qt::WindingFill);
    Paint.addPolygon(QPolygonF({QPointF(10, 14), QPointF(14, 16), QPointF(9, 27), QPointF(6, 27)}));
    Paint.addEllipse(QPointF(7.5, 28), 5, 2.2);
    QPainterPath Mouth;
    Mouth.addEllipse(QPointF(0, 0), 6.5, 2.3);
    // The transform turns the ellipse about the origin first and then moves it to (11, 12.5),
    // which is why it is built around (0, 0).
    Paint.addPath(QTransform().translate(11, 12.5).rotate(51.5).map(Mouth));
    Paint = Paint.simplified();
    P.setPen(QPen(Ink, 2));
    P.setBrush(Ink);
    P.drawPath(Paint);
    InkedPolygon(P,
                 QPolygonF({QPointF(6.5, 8), QPointF(15.5, 18), QPointF(25, 9), QPointF(18, 0.5)}),
                 QColor(0x5A, 0xB9, 0xEA));
    // No pen here: the 2-unit ink stroke under the paint reaches one unit beyond the outline, and
    // that is the rim left showing.
    P.setPen(Qt::NoPen);
    P.setBrush(PaintKey);
    P.drawPath(Paint);
    P.end();
    return {{}, Img, QPoint(7, 28), QPoint(8, 22)};
}

TCursorSpec Brush(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    BrushShape(P);
    P.end();
    return {{}, Img, QPoint(2, 29), QPoint(9, 21)};
}

TCursorSpec MBrush(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    BrushShape(P);
    // A dotted frame in the corner: the stroke keeps inside its area.
    P.setPen(Qt::NoPen);
    // The dots sit at 1, 3 and so on up to 11 along the four sides of a square. Their 3 by 3 white
    // squares overlap into an unbroken band from 0 to 12, which sets the dots off from what lies
    // behind.
    for (int i = 0; i <= 10; i += 2) {
        for (QPoint Dot :
             {QPoint(1 + i, 1), QPoint(1 + i, 11), QPoint(1, 1 + i), QPoint(11, 1 + i)}) {
            P.fillRect(QRect(Dot.x() - 1, Dot.y() - 1, 3, 3), Qt::white);
        }
    }
    for (int i = 0; i <= 10; i += 2)
        for (QPoint Dot :
             {QPoint(1 + i, 1), QPoint(1 + i, 11), QPoint(1, 1 + i), QPoint(11, 1 + i)})
            P.fillRect(QRect(Dot, QSize(1, 1)), QColor(0x7E, 0x57, 0xC2));
    P.end();
    return {{}, Img, QPoint(2, 29), QPoint(9, 21)};
}

TCursorSpec Dropper(int Level, int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    const QPointF Tip(3, 28);
    const QPointF Top(19, 12);
    Capsule(P, QPointF(27, 4), QPointF(22.5, 8.5), 7, QColor(0xF0, 0x54, 0x4F));
    Capsule(P, QPointF(21.5, 9.5), QPointF(19.5, 11.5), 8, Steel, Qt::FlatCap);
    P.setPen(QPen(Ink, 7, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(Tip, Top);
    // The glass is 4 wide over 7 of ink, a border of 1.5 on either side, and starts 5% along so
    // that the tip stays ink.
    P.setPen(QPen(GlassC, 4, Qt::SolidLine, Qt::FlatCap));
    P.drawLine(Along(Tip, Top, 0.05), Top);
    if (Level > 0) {
        P.setPen(QPen(PaintKey, 4, Qt::SolidLine, Qt::FlatCap));
        // The paint column ends 0.29 of the way up for level 1 and 0.46 for level 2, 0.17 more per
        // level.
        P.drawLine(Along(Tip, Top, 0.05), Along(Tip, Top, 0.12 + 0.17 * Level));
    }
    P.end();
    // The point 0.12 along is (4.92, 26.08), rounded to (5, 26). It lies in the paint for levels
    // above 0 and on bare glass at level 0.
    const QPoint Color = Along(Tip, Top, 0.12).toPoint();
    return {{}, Img, QPoint(3, 28), Color};
}

TCursorSpec Marker(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    Capsule(P, QPointF(27.5, 4.5), QPointF(23.5, 8.5), 7, QColor(0x3A, 0x3A, 0x55));
    Capsule(P, QPointF(22, 10), QPointF(11, 21), 7, QColor(0x8E, 0x6B, 0xEF), Qt::FlatCap);
    InkedPolygon(P, QPolygonF({QPointF(13, 23), QPointF(9, 19), QPointF(3, 28)}), Ink);
    P.end();
    // This picture has no PaintKey area; its tint point lands on the violet body, so JoinPaintArea
    // leaves it alone and CheckCursor skips the split test.
    return {{}, Img, QPoint(3, 28), QPoint(17, 15)};
}

TCursorSpec Eraser(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    const QPolygonF Pink(
        {QPointF(2.5, 22.5), QPointF(9.5, 29.5), QPointF(16.5, 22.5), QPointF(9.5, 15.5)});
    const QPolygonF Blue(
        {QPointF(9.5, 15.5), QPointF(16.5, 22.5), QPointF(27.5, 11.5), QPointF(20.5, 4.5)});
    InkedPolygon(P, Blue, QColor(0x64, 0xB5, 0xF6));
    InkedPolygon(P, Pink, QColor(0xFF, 0x8F, 0xB1));
    P.end();
    return {{}, Img, QPoint(6, 26), QPoint(9, 22)};
}

TCursorSpec Tap(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    P.setPen(QPen(Ink, 1));
    P.setBrush(QColor(0xEF, 0x53, 0x50));
    P.drawEllipse(QPointF(10, 3.5), 5, 2.5);
    P.setBrush(Steel);
    P.drawRect(QRectF(8.5, 5.5, 3, 3));
    QPainterPath Pipe;
    Pipe.setFillRule(Qt::WindingFill);
    Pipe.addRect(QRectF(2.5, 8.5, 19, 5));
    Pipe.addRect(QRectF(16.5, 8.5, 5, 10));
    P.drawPath(Pipe.simplified());
    QPainterPath Drop;
    Drop.moveTo(19, 21);
    Drop.lineTo(22, 26);
    // The rectangle's right middle is (22, 26), where the line above ends, so the arc joins on
    // without a step. The negative sweep goes round below to (16, 26), and closing the path
    // returns to the tip.
    Drop.arcTo(QRectF(16, 23, 6, 6), 0, -180);
    Drop.closeSubpath();
    P.setBrush(QColor(0x4F, 0xC3, 0xF7));
    P.drawPath(Drop);
    P.end();
    return {{}, Img, QPoint(19, 29), QPoint(19, 26)};
}

// A star sticker with its corner lifting; it lands centred on the hot spot.
TCursorSpec Sticker(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    QPolygonF Star;
    for (int I = 0; I < 10; ++I) {
        const double A = -M_PI / 2 + I * M_PI / 5;
        const double Radius = I % 2 ? 5.5 : 13;
        Star << QPointF(15.5 + Radius * std::cos(A), 16.5 + Radius * std::sin(A));
    }
    // This wide white stroke goes under the ink outline, so a white edge shows around the star
    // like cut paper.
    P.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::white);
    P.drawPolygon(Star);
    InkedPolygon(P, Star, QColor(0xFF, 0xD5, 0x4F));
    InkedPolygon(P, QPolygonF({QPointF(24, 26), QPointF(30, 26), QPointF(27, 31)}), GlassC);
    P.end();
    return {{}, Img, QPoint(15, 16), QPoint(15, 16)};
}

// 4-connected area of ColorPoint's exact colour: the area the program's fill will tint.
int FloodArea(const QImage& Img, QPoint Seed) {
    const QRgb Target = Img.pixel(Seed);
    const int N = Img.width();
    std::vector<bool> Seen(std::size_t(N * N), false);
    std::vector<QPoint> Stack{Seed};
    int Count = 0;
    // Pixels are marked when popped, not when pushed, so one may wait on the stack several times
    // and still be counted once. N serves as both width and height, so the image must be square.
    while (!Stack.empty()) {
        const QPoint Pt = Stack.back();
        Stack.pop_back();
        if (Pt.x() < 0 || Pt.y() < 0 || Pt.x() >= N || Pt.y() >= N)
            continue;
        if (Seen[std::size_t(Pt.y() * N + Pt.x())] || Img.pixel(Pt) != Target)
            continue;
        Seen[std::size_t(Pt.y() * N + Pt.x())] = true;
        ++Count;
        Stack.insert(Stack.end(),
                     {Pt + QPoint(1, 0), Pt - QPoint(1, 0), Pt + QPoint(0, 1), Pt - QPoint(0, 1)});
    }
    return Count;
}

// Drawn finer, a sliver of paint may come loose from its area where a line crosses it; the
// program would leave it untinted, so it takes the ink of the line instead.
void JoinPaintArea(TCursorSpec& C) {
    const QRgb Key = PaintKey.rgb();
    if (C.Image.pixel(C.ColorPoint) != Key)
        return;
    QImage Reached = C.Image.copy();
    std::vector<QPoint> Stack{C.ColorPoint};
    while (!Stack.empty()) {
        const QPoint Pt = Stack.back();
        Stack.pop_back();
        if (!Reached.valid(Pt) || Reached.pixel(Pt) != Key)
            continue;
        Reached.setPixel(Pt, qRgba(0, 0, 0, 0)); // seen
        Stack.insert(Stack.end(),
                     {Pt + QPoint(1, 0), Pt - QPoint(1, 0), Pt + QPoint(0, 1), Pt - QPoint(0, 1)});
    }
    // The fill cleared the pixels it reached in the copy, so key-coloured pixels still left there
    // are the loose ones; the real picture is changed at those alone.
    for (int y = 0; y < C.Image.height(); ++y)
        for (int x = 0; x < C.Image.width(); ++x)
            if (Reached.pixel(x, y) == Key)
                C.Image.setPixel(x, y, Ink.rgb());
}

void CheckCursor(const TCursorSpec& C) {
    const QRgb Key = PaintKey.rgb();
    int KeyPixels = 0;
    for (int y = 0; y < C.Image.height(); ++y)
        for (int x = 0; x < C.Image.width(); ++x)
            if (C.Image.pixel(x, y) == Key)
                ++KeyPixels;
    // A problem is just reported on stderr and the cursor is kept. The tint point must be fully
    // opaque and the hot spot not fully transparent; after Harden the two tests come to the same
    // thing.
    if (qAlpha(C.Image.pixel(C.ColorPoint)) != 255 || qAlpha(C.Image.pixel(C.HotSpot)) == 0)
        std::fprintf(stderr, "cursor %s: hot spot or colour point off the picture\n",
                     C.Name.c_str());
    // The whole paint area must be reachable from the tint point by sideways and vertical steps;
    // parts that touch only at corners count as split.
    if (KeyPixels > 0 && FloodArea(C.Image, C.ColorPoint) != KeyPixels)
        std::fprintf(stderr, "cursor %s: paint area split (%d of %d pixels reached)\n",
                     C.Name.c_str(), FloodArea(C.Image, C.ColorPoint), KeyPixels);
}

// Only fully opaque or fully transparent pixels: the mask has one bit.
QImage Harden(QImage Img) {
    for (int y = 0; y < Img.height(); ++y)
        for (int x = 0; x < Img.width(); ++x) {
            const QRgb P = Img.pixel(x, y);
            // Alpha 127 becomes clear black, while 128 becomes opaque with its colour kept.
            Img.setPixel(x, y, qAlpha(P) < 128 ? qRgba(0, 0, 0, 0) : (P | 0xFF000000u));
        }
    return Img;
}

// ---- The three cursor files -------------------------------------------------------------

const QColor CurInk(0x1F, 0x2D, 0x5C);

QImage ArrowCursor(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(CurInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::white);
    P.drawPolygon(QPolygonF({QPointF(2, 2), QPointF(2, 24), QPointF(8, 19), QPointF(12.5, 28.5),
                             QPointF(17, 26.5), QPointF(12.5, 17.5), QPointF(20, 17.5)}));
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(0xFF, 0xC1, 0x07));
    P.drawEllipse(QPointF(6.5, 13), 2, 2);
    return Img;
}

QImage HandCursor(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    P.setRenderHint(QPainter::Antialiasing);
    QPainterPath Hand;
    Hand.setFillRule(Qt::WindingFill);
    Hand.addRoundedRect(QRectF(8.5, 1.5, 6, 18), 3, 3);  // pointing finger
    Hand.addRoundedRect(QRectF(14, 11, 5, 9), 2.5, 2.5); // folded fingers
    Hand.addRoundedRect(QRectF(18.5, 12, 5, 9), 2.5, 2.5);
    Hand.addRoundedRect(QRectF(23, 13.5, 4.5, 8), 2.2, 2.2);
    Hand.addRoundedRect(QRectF(8.5, 15, 19, 14.5), 6, 6); // palm
    Hand.addRoundedRect(QRectF(3, 15, 8, 5), 2.5, 2.5);   // thumb
    // Half of the 3.2-wide stroke falls outside the outline. The white fill drawn next covers the
    // inner half, which leaves a border of 1.6 around the hand.
    P.setPen(QPen(CurInk, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    P.setBrush(Qt::NoBrush);
    P.drawPath(Hand.simplified());
    P.setPen(Qt::NoPen);
    P.setBrush(Qt::white);
    P.drawPath(Hand.simplified());
    P.setPen(QPen(CurInk, 1.1, Qt::SolidLine, Qt::RoundCap));
    P.drawLine(QPointF(18.5, 14), QPointF(18.5, 18));
    P.drawLine(QPointF(23, 15), QPointF(23, 18.5));
    return Img;
}

QImage NoCursor(int R) {
    QImage Img = Blank(R);
    QPainter P(&Img);
    P.scale(R, R);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Qt::white, 8));
    P.setBrush(Qt::NoBrush);
    P.drawEllipse(QPointF(16, 16), 11, 11);
    P.setPen(QPen(QColor(0xE5, 0x39, 0x35), 4.5));
    P.drawEllipse(QPointF(16, 16), 11, 11);
    P.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::FlatCap));
    P.drawLine(QPointF(9, 9), QPointF(23, 23));
    P.setPen(QPen(QColor(0xE5, 0x39, 0x35), 4.5, Qt::SolidLine, Qt::FlatCap));
    // The red bar runs half a unit further at both ends than the white one, reaching back into the
    // ring where the white strip painted over it.
    P.drawLine(QPointF(8.5, 8.5), QPointF(23.5, 23.5));
    return Img;
}

// Each tool's pointer art, by its mode; the level is the paint a holding tool shows.
TCursorSpec ToolCursor(TPaintMode Mode, int Level, int R) {
    switch (Mode) {
    case pmFill:
        return Fill(R);
    case pmBrush:
        return Brush(R);
    case pmMBrush:
        return MBrush(R);
    case pmDropper:
        return Dropper(Level, R);
    case pmMarker:
        return Marker(R);
    case pmEraser:
        return Eraser(R);
    case pmTap:
        return Tap(R);
    case pmSticker:
        return Sticker(R);
    }
    // The switch has no default, so a compiler can warn when a mode is added without art; a mode
    // that slips through stops here.
    throw std::logic_error("no pointer art for a tool");
}

} // namespace

std::vector<TCursorSpec> MakeToolCursors(int Ratio) {
    std::vector<TCursorSpec> Cursors;
    for (int Pointer = 0; Pointer < ToolPointerCount; ++Pointer) {
        int Level = 0;
        const TToolTraits* Tool = ToolOfPointer(Pointer, &Level);
        TCursorSpec C = ToolCursor(Tool->Mode, Level, Ratio);
        // Points are in design units until here: at ratio 2 the bucket's hot spot (7, 28) becomes
        // (14, 56).
        C.HotSpot *= Ratio;
        C.ColorPoint *= Ratio;
        C.Name = ToolPointerName(Pointer);
        // Harden goes first because the later steps compare exact opaque colours, and the checks
        // should see the picture as it will be written.
        C.Image = Harden(C.Image);
        if (Ratio > 1)
            JoinPaintArea(C);
        CheckCursor(C);
        Cursors.push_back(std::move(C));
    }
    return Cursors;
}

void WriteCursors(const std::vector<TCursorSpec>& Cursors, const QString& Folder, int Ratio) {
    QDir().mkpath(Folder);
    const QString Suffix = Ratio == 1 ? QString() : QStringLiteral("@%1x").arg(Ratio);
    const int N = Side * Ratio;
    for (const TCursorSpec& C : Cursors) {
        std::vector<bool> Transparent(std::size_t(N * N));
        QImage Color(N, N, QImage::Format_RGB32);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const QRgb P = C.Image.pixel(x, y);
                const bool Clear = qAlpha(P) == 0;
                Transparent[std::size_t(y * N + x)] = Clear;
                // Clear pixels become black here and white in the mask, the pair that leaves the
                // screen unchanged in a classic AND/XOR cursor.
                Color.setPixel(x, y, Clear ? qRgb(0, 0, 0) : P);
            }
        const QString Stem = Folder + "/" + QString::fromStdString(C.Name);
        WriteBmp1(N, N, Transparent, Stem + "M" + Suffix + ".bmp");
        WriteBmp24(Color, Stem + "C" + Suffix + ".bmp");
    }
    WriteCur(HandCursor(Ratio), QPoint(11, 1) * Ratio, Folder + "/vx_hand" + Suffix + ".cur");
    WriteCur(ArrowCursor(Ratio), QPoint(2, 2) * Ratio, Folder + "/vx_arrow" + Suffix + ".cur");
    WriteCur(NoCursor(Ratio), QPoint(16, 16) * Ratio, Folder + "/vx_no" + Suffix + ".cur");
}

// Expects cursors made at ratio 1: the marks multiply the points by Zoom alone, so points of a
// finer set would land outside their own cells or on the wrong spot.
void WriteCursorPreview(const std::vector<TCursorSpec>& Cursors, const QString& FileName) {
    constexpr int Zoom = 6;
    const int Cell = Side * Zoom + 12;
    std::vector<QImage> Shown;
    for (const TCursorSpec& C : Cursors)
        Shown.push_back(C.Image);
    Shown.push_back(HandCursor(1));
    Shown.push_back(ArrowCursor(1));
    Shown.push_back(NoCursor(1));
    // The row count rounds up: 11 pictures give 18 / 8 = 2 rows of eight cells.
    QImage Sheet(Cell * 8, Cell * int((Shown.size() + 7) / 8), QImage::Format_RGB32);
    Sheet.fill(QColor(0xE0, 0xE8, 0xF0));
    QPainter P(&Sheet);
    for (std::size_t i = 0; i < Shown.size(); ++i) {
        const QPoint At(int(i % 8) * Cell + 6, int(i / 8) * Cell + 6);
        // A checkerboard of 4-pixel squares goes underneath, so transparent parts can be told from
        // white ones.
        for (int y = 0; y < Side; y += 4)
            for (int x = 0; x < Side; x += 4)
                P.fillRect(QRect(At + QPoint(x, y) * Zoom, QSize(4, 4) * Zoom),
                           ((x + y) / 4) % 2 ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC8, 0xD0, 0xDA));
        P.drawImage(QRect(At, QSize(Side, Side) * Zoom), Shown[i]);
        // The hand, arrow and sign come after the tool cursors and carry no points, so just the
        // earlier entries get the green hot spot and blue tint mark.
        if (i < Cursors.size()) {
            P.setPen(QPen(QColor(0, 200, 0), 2));
            P.drawRect(QRect(At + Cursors[i].HotSpot * Zoom, QSize(Zoom, Zoom)));
            P.setPen(QPen(QColor(0, 0, 255), 2));
            P.drawRect(QRect(At + Cursors[i].ColorPoint * Zoom, QSize(Zoom, Zoom)));
        }
    }
    P.end();
    Sheet.save(FileName);
}

} // namespace themegen
