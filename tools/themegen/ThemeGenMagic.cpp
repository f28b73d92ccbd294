// The magic palette page's swatches and mark, drawn for every theme copy.
#include "ThemeGenMagic.h"

#include "painting/MagicPaintU.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace themegen {

namespace {

// Each paint shown in a colour of its own where it takes the paint colour.
TColor SwatchColour(TMagicPaint Paint) {
    switch (Paint) {
    case TMagicPaint::Gradient:
        return RGB(30, 110, 230);
    case TMagicPaint::Glitter:
        return RGB(150, 60, 200);
    case TMagicPaint::Crayon:
        return RGB(240, 120, 20);
    case TMagicPaint::Stripes:
        return RGB(30, 130, 230);
    case TMagicPaint::Dots:
        return RGB(230, 40, 50);
    case TMagicPaint::Stars:
        return RGB(250, 170, 0);
    case TMagicPaint::Hearts:
        return RGB(235, 60, 140);
    case TMagicPaint::Checks:
        return RGB(40, 160, 70);
    default:
        return RGB(230, 40, 50);
    }
}

// A chip two blobs wide in the middle of its swatch, which may be wider.
QRect ChipRect(const QRect& Swatch, int Cell) {
    const int W = std::min(Swatch.width(), 2 * Cell);
    return QRect(Swatch.left() + (Swatch.width() - W) / 2, Swatch.top(), W, Swatch.height());
}

QPainterPath ChipPath(const QRect& Swatch, int Cell) {
    const double Inset = Cell * 0.09;
    QPainterPath Path;
    const QRectF Chip = QRectF(ChipRect(Swatch, Cell)).adjusted(Inset, Inset, -Inset, -Inset);
    Path.addRoundedRect(Chip, Cell * 0.22, Cell * 0.22);
    return Path;
}

// At most Count colours: the most used ones after a light rounding (each bin drawn in the
// first exact colour met in it, so that a flat colour stays exact), every pixel drawn in the
// nearest of them (a GIF holds no more).
QImage ReduceColours(const QImage& Argb, std::size_t Count) {
    QImage Image = Argb.convertToFormat(QImage::Format_ARGB32);
    auto Round = [](QRgb C) { return qRgb(qRed(C) & 0xF8, qGreen(C) & 0xF8, qBlue(C) & 0xF8); };
    std::map<QRgb, std::pair<int, QRgb>> Uses; // by bin: how often, and its colour
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X)
            if (const QRgb C = Image.pixel(X, Y); qAlpha(C) >= 128) {
                auto& Bin = Uses.try_emplace(Round(C), 0, C | 0xFF000000u).first->second;
                ++Bin.first;
            }
    std::vector<std::pair<int, QRgb>> ByUse;
    for (const auto& [Rounded, Bin] : Uses)
        ByUse.push_back(Bin);
    std::sort(ByUse.begin(), ByUse.end(), [](auto A, auto B) { return A.first > B.first; });
    ByUse.resize(std::min(ByUse.size(), Count));
    for (int Y = 0; Y < Image.height(); ++Y)
        for (int X = 0; X < Image.width(); ++X) {
            const QRgb C = Image.pixel(X, Y);
            if (qAlpha(C) < 128) {
                Image.setPixel(X, Y, qRgba(0, 0, 0, 0));
                continue;
            }
            QRgb Best = ByUse.front().second;
            int BestDistance = 1 << 30;
            for (const auto& [Used, Colour] : ByUse) {
                const int DR = qRed(C) - qRed(Colour), DG = qGreen(C) - qGreen(Colour),
                          DB = qBlue(C) - qBlue(Colour);
                const int Distance = DR * DR + DG * DG + DB * DB;
                if (Distance < BestDistance)
                    BestDistance = Distance, Best = Colour;
            }
            Image.setPixel(X, Y, Best | 0xFF000000u);
        }
    return Image;
}

// The chip's pixels as the magic paint lays them down on white paper, in the swatch's
// colour and with the gradient running to white, as a fill of the chip would give them. A
// pattern is shown from a point that puts one of its shapes in the middle of the chip.
QImage PaintedChip(TMagicPaint Paint, const QRect& Swatch) {
    const TRect Area{0, 0, Swatch.width(), Swatch.height()};
    const TMagicInk Ink = TMagicInk::ForFill(Paint, SwatchColour(Paint), clWhite, mmOver, Area,
                                             TPoint{Swatch.left(), Swatch.top()});
    constexpr int ShapeMiddle = 16; // of the stars', hearts' and dots' first cell
    const bool Running = Paint == TMagicPaint::Rainbow || Paint == TMagicPaint::Gradient;
    const int FromX = Running ? 0 : ShapeMiddle - Swatch.width() / 2;
    const int FromY = Running ? 0 : ShapeMiddle - Swatch.height() / 2;
    QImage Chip(Swatch.size(), QImage::Format_ARGB32);
    for (int Y = 0; Y < Swatch.height(); ++Y)
        for (int X = 0; X < Swatch.width(); ++X) {
            const TColor C = Ink.ColorAt(FromX + X, FromY + Y);
            Chip.setPixel(X, Y,
                          C == clNone ? qRgb(255, 255, 255)
                                      : qRgb(GetRValue(C), GetGValue(C), GetBValue(C)));
        }
    return Chip;
}

QImage SwatchImage(const TBlobGrid& Pal) {
    QImage Img(Pal.Size(), QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    QPainter P(&Img);
    P.setRenderHint(QPainter::Antialiasing);
    // A tray under the chips, over the palette's empty wells.
    P.setPen(QPen(QColor(0xC9, 0xD6, 0xE6), std::max(1.0, Pal.Cell / 28.0)));
    P.setBrush(QColor(0xF7, 0xF9, 0xFC));
    P.drawRoundedRect(QRectF(Img.rect()).adjusted(1, 1, -1, -1), Pal.Cell * 0.3, Pal.Cell * 0.3);
    const std::vector<QRect> Rects = MagicSwatchRects(Pal);
    for (std::size_t I = 0; I < Rects.size(); ++I) {
        const QPainterPath Chip = ChipPath(Rects[I], Pal.Cell);
        const QRect Painted = ChipRect(Rects[I], Pal.Cell);
        P.save();
        P.setClipPath(Chip);
        P.drawImage(Painted.topLeft(), PaintedChip(MagicPaintTable[I].Paint, Painted));
        // A gloss along the top, as the colour drops have.
        QLinearGradient Gloss(Painted.topLeft(), Painted.bottomLeft());
        Gloss.setColorAt(0, QColor(255, 255, 255, 90));
        Gloss.setColorAt(0.35, QColor(255, 255, 255, 0));
        P.fillPath(Chip, Gloss);
        P.restore();
        P.setPen(QPen(QColor(70, 80, 100), std::max(1.0, Pal.Cell / 28.0)));
        P.setBrush(Qt::NoBrush);
        P.drawPath(Chip);
    }
    P.end();
    return ReduceColours(Img, 255);
}

// A bold band in the mark colour round the chip, dark outside and white inside.
QImage MarkImage(const TBlobGrid& Pal, QColor Colour) {
    QImage Img(Pal.Size(), QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    QPainter P(&Img);
    const double Unit = Pal.Cell / 41.0;
    P.setBrush(Qt::NoBrush);
    for (const QRect& Swatch : MagicSwatchRects(Pal)) {
        const QPainterPath Chip = ChipPath(Swatch, Pal.Cell);
        for (const auto& [Width, Pen] : {std::pair{7.0, QColor(40, 40, 40)}, std::pair{5.0, Colour},
                                         std::pair{1.6, QColor(255, 255, 255)}}) {
            P.setPen(QPen(Pen, Width * Unit));
            P.drawPath(Chip);
        }
    }
    P.end();
    return ReduceColours(Img, 255);
}

} // namespace

std::vector<QRect> MagicSwatchRects(const TBlobGrid& Pal) {
    const int PerRow = Pal.Cols / 2;
    const int Rows = (MagicPaintCount + PerRow - 1) / PerRow;
    const int Width = Pal.Cols * Pal.Cell;
    std::vector<QRect> Rects;
    for (int I = 0; I < MagicPaintCount; ++I) {
        const int Row = I / PerRow, InRow = std::min(PerRow, MagicPaintCount - Row * PerRow);
        const int K = I % PerRow;
        const int Top = Row * Pal.Cell * Pal.Rows / Rows;
        const int Bottom = (Row + 1) * Pal.Cell * Pal.Rows / Rows;
        Rects.emplace_back(QPoint(Width * K / InRow, Top),
                           QPoint(Width * (K + 1) / InRow - 1, Bottom - 1));
    }
    return Rects;
}

void WriteMagicPage(const TThemeLayout& L, const QString& Folder, int Ratio) {
    const TBlobGrid Pal{L.Pal.Pos * Ratio, L.Pal.Cell * Ratio, L.Pal.Cols, L.Pal.Rows};
    const QString Suffix = Ratio == 1 ? QString() : QStringLiteral("@%1x").arg(Ratio);
    WriteColourGif(SwatchImage(Pal), Folder + "/frmPaintMagic" + Suffix + ".gif");
    WriteColourGif(MarkImage(Pal, L.Grid.Mark), Folder + "/frmPaintMagicMark" + Suffix + ".gif");
}

void MagicKeys(TIniText& Ini, const TThemeLayout& L) {
    Ini.Section("frmPaintMagic");
    Ini.Key("x", L.Pal.Pos.x());
    Ini.Key("y", L.Pal.Pos.y());
    const std::vector<QRect> Rects = MagicSwatchRects(L.Pal);
    for (std::size_t I = 0; I < Rects.size(); ++I) {
        Ini.Section("frmPaintMagic" + std::to_string(I));
        Ini.Key("x", Rects[I].x());
        Ini.Key("y", Rects[I].y());
        Ini.Key("w", Rects[I].width());
        Ini.Key("h", Rects[I].height());
    }
}

QImage MagicPagePreview(const QString& Folder, int Marked, const TBlobGrid& Pal) {
    QImage Page = QImage(Folder + "/frmPaintMagic.gif").convertToFormat(QImage::Format_ARGB32);
    const QImage Mark =
        QImage(Folder + "/frmPaintMagicMark.gif").convertToFormat(QImage::Format_ARGB32);
    const QRect Swatch = MagicSwatchRects(Pal)[std::size_t(Marked)];
    QPainter P(&Page);
    P.drawImage(Swatch.topLeft(), Mark.copy(Swatch));
    return Page;
}

} // namespace themegen
