// Draws Tintwick's menu icon, a paint palette with four drops of colour, at each bitmap size
// the desktop asks for: DIR/NxN/tintwick.png. packaging/tintwick.svg is the same drawing on
// a 256-unit square; keep the two alike.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <string>

namespace {

constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};

QPainterPath PaletteOutline() {
    QPainterPath Path({128, 24});
    Path.cubicTo(214, 24, 244, 84, 236, 134);
    Path.cubicTo(228, 180, 188, 176, 168, 170);
    Path.cubicTo(146, 163, 138, 186, 150, 206);
    Path.cubicTo(162, 228, 140, 238, 118, 236);
    Path.cubicTo(54, 232, 16, 188, 20, 128);
    Path.cubicTo(24, 66, 66, 24, 128, 24);
    Path.closeSubpath();
    return Path;
}

struct TDrop {
    QPointF Centre;
    double Radius;
    QColor Paint;
};

// The four drops of paint and the thumb hole, with a shine on each drop.
constexpr TDrop Drops[] = {
    {{78, 92}, 20, QColor(0xe8, 0x34, 0x4e)},   {{132, 68}, 20, QColor(0xff, 0xc2, 0x1a)},
    {{186, 96}, 20, QColor(0x2b, 0xb2, 0x4c)},  {{70, 156}, 20, QColor(0x2a, 0x7d, 0xe1)},
    {{126, 148}, 12, QColor(0xf4, 0xd7, 0xa1)},
};
constexpr QPointF Shines[] = {{72, 86}, {126, 62}, {180, 90}, {64, 150}};

QImage DrawIcon(int Size) {
    QImage Icon(Size, Size, QImage::Format_ARGB32);
    Icon.fill(Qt::transparent);
    QPainter P(&Icon);
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Size / 256.0, Size / 256.0);
    P.setPen(QPen(QColor(0x8a, 0x5a, 0x2b), 8));
    P.setBrush(QColor(0xf4, 0xd7, 0xa1));
    P.drawPath(PaletteOutline());
    P.setPen(QPen(QColor(0x5a, 0x3a, 0x1b), 4));
    for (const TDrop& Drop : Drops) {
        P.setBrush(Drop.Paint);
        P.drawEllipse(Drop.Centre, Drop.Radius, Drop.Radius);
    }
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 178));
    for (const QPointF& Shine : Shines)
        P.drawEllipse(Shine, 6, 6);
    return Icon;
}

int Usage() {
    std::fprintf(stderr, "usage: tintwick_icon DIR\n"
                         "  draws the menu icon into DIR/NxN/tintwick.png at 16 to 256 pixels\n");
    return 2;
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc != 2 || Argv[1][0] == '-')
        return Usage();
    QGuiApplication App(Argc, Argv);
    const QString Folder = QString::fromLocal8Bit(Argv[1]);
    for (const int Size : IconSizes) {
        const QString SizeFolder = Folder + QString("/%1x%1").arg(Size);
        if (!QDir().mkpath(SizeFolder) ||
            !DrawIcon(Size).save(SizeFolder + "/tintwick.png", "PNG")) {
            std::fprintf(stderr, "tintwick_icon: cannot write %s\n",
                         SizeFolder.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
