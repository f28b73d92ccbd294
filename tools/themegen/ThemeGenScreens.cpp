// One resolution copy of the default theme: every background, button image, blob template
// and theme.ini entry, made from the layout so that pictures and positions always agree.
#include "ThemeGenScreens.h"

#include "ThemeGenMagic.h"

#include "ThemeGenArt.h"
#include "ThemeGenAvatars.h"
#include "ThemeGenFiles.h"
#include "ThemeGenStickers.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>

#include <cmath>
#include <stdexcept>

namespace themegen {

namespace {

// Takes red in the high byte, so 0xE53935 becomes red 229, green 57, blue 53, fully opaque. The
// palette files store their colours the other way round, with blue high, so these literals can't
// be pasted into them.
QColor Hex(unsigned Rgb) {
    return QColor((Rgb >> 16) & 0xFF, (Rgb >> 8) & 0xFF, Rgb & 0xFF);
}

std::vector<QColor> Colors(std::initializer_list<unsigned> Values) {
    std::vector<QColor> Out;
    for (unsigned V : Values)
        Out.push_back(Hex(V));
    return Out;
}

} // namespace

// Built on the first call and then shared by reference, so callers must not expect a fresh list.
// Each palette has 20 colours, and its name becomes a file name. WritePreviews picks palettes by
// the numbers 0 to 2, so the list needs at least three entries, and their order decides which ones
// the previews show.
const std::vector<TPaletteSpec>& DefaultPalettes() {
    static const std::vector<TPaletteSpec> Palettes = {
        {"Bright", Colors({0xE53935, 0xFB8C00, 0xFFEB3B, 0x9CCC65, 0x43A047, 0x00ACC1, 0x4FC3F7,
                           0x1E88E5, 0x283593, 0x8E24AA, 0xF48FB1, 0xD81B60, 0xFFAB91, 0xFFC107,
                           0xD7A86E, 0x8D5524, 0xFFFFFF, 0xBDBDBD, 0x757575, 0x262626})},
        {"Pastel", Colors({0xF8A5A5, 0xFFCC99, 0xFFF3A0, 0xD4F5A0, 0xA8E6A1, 0xA0E7E5, 0xB4E1FF,
                           0xA7C7E7, 0xC3B1E1, 0xE0BBE4, 0xFFC8DD, 0xFFDFD3, 0xF6EAC2, 0xE8D5B9,
                           0xD5ECC2, 0xC7CEEA, 0xB5EAD7, 0xFFDAC1, 0xFFFFFF, 0xE0E0E0})},
        {"Nature", Colors({0x7CB342, 0x2E7D32, 0x33691E, 0x827717, 0xC0CA33, 0x81D4FA, 0x0277BD,
                           0x4DB6AC, 0xF4D58D, 0xFBC02D, 0xFF7043, 0xE65100, 0xD32F2F, 0x9575CD,
                           0x5C6BC0, 0x795548, 0x5D4037, 0x9E9E9E, 0xECEFF1, 0xFFFFFF})},
        {"SkinHair", Colors({0xFFE0C7, 0xF9D4B5, 0xF1C27D, 0xE0AC69, 0xC68642, 0xA0673B, 0x8D5524,
                             0x6B4226, 0x4A2C1A, 0xFFB7C5, 0xF3D36B, 0xE6BE8A, 0xD2691E, 0xB55239,
                             0x8B5A2B, 0x5C3317, 0x3B2416, 0x1C1C1C, 0xA9A9A9, 0xEEEEEE})},
    };
    return Palettes;
}

void WritePalettes(const QString& DataDir) {
    const QString Folder = DataDir + "/palettes";
    QDir().mkpath(Folder);
    for (const TPaletteSpec& Pal : DefaultPalettes()) {
        // A new text for each palette keeps one file's keys out of the next.
        TIniText Ini;
        Ini.Comment("Palette \"" + Pal.Name +
                    "\": colours as 0x00BBGGRR, first row then second row.");
        Ini.Section("Pal");
        // Keys count from 1 while the vector counts from 0: Bright's 0xE53935 goes out under key 1
        // and its last colour, 0x262626, under key 20.
        for (std::size_t i = 0; i < Pal.Colors.size(); ++i)
            Ini.Key(std::to_string(i + 1), HexColor(Pal.Colors[i]));
        WriteText(Ini.Text(), Folder + "/" + QString::fromStdString(Pal.Name) + ".ini");
    }
}

namespace {

// ---- Backgrounds ----------------------------------------------------------------------

// A background of the given size in screen pixels, drawn Ratio times as fine: the painter
// works in screen pixels either way.
QImage Canvas(int Width, int Height, int Ratio) {
    // The new image's pixels are not initialised, so each caller first covers the whole area with
    // a gradient. At Ratio 2 a 1024 by 768 screen gets a 2048 by 1536 image.
    return QImage(Width * Ratio, Height * Ratio, QImage::Format_RGB32);
}

// Must run before the first drawing call: the scale set here is what lets the drawing code keep to
// screen pixels at either ratio.
void StartPainter(QPainter& P, int Ratio) {
    P.setRenderHint(QPainter::Antialiasing);
    P.scale(Ratio, Ratio);
}

void Panel(QPainter& P, const QRect& R, double U) {
    const double Radius = 16 * U;
    P.setPen(Qt::NoPen);
    // The shadow goes down first, 3 U lower than the panel. The panel's white body is translucent
    // too, so both the shadow and the sky tint it.
    P.setBrush(QColor(0x30, 0x50, 0x90, 28));
    P.drawRoundedRect(QRectF(R).translated(0, 3 * U), Radius, Radius);
    P.setPen(QPen(QColor(255, 255, 255, 235), 2 * U));
    P.setBrush(QColor(255, 255, 255, 170));
    P.drawRoundedRect(QRectF(R), Radius, Radius);
}

void Well(QPainter& P, QRectF Cell, double Fraction, QColor Fill, QColor Rim) {
    const QPointF C = Cell.center();
    const double R = Cell.width() * Fraction;
    QRadialGradient Dip(C.x(), C.y() - R * 0.3, R * 1.2);
    Dip.setColorAt(0, Fill);
    Dip.setColorAt(1, Fill.darker(108));
    // The rim scales with the well but stays at least one pixel wide, which takes effect for radii
    // under 12.5.
    P.setPen(QPen(Rim, std::max(1.0, R * 0.08)));
    P.setBrush(Dip);
    P.drawEllipse(C, R, R);
}

// The screens' common ground: a sky from blue above to warm light below.
void PaintSky(QPainter& P, const QRect& Area) {
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: for a height of 768 the
    // gradient runs from 0 to 768.
    QLinearGradient Sky(0, Area.top(), 0, Area.bottom() + 1);
    Sky.setColorAt(0, Hex(0xBEE7FF));
    Sky.setColorAt(1, Hex(0xFFF1D0));
    P.fillRect(Area, Sky);
}

// Paints from the back forwards: sky, panels, desk, palette wells, mixing tray and its wells.
// Buttons are left out, because WriteForm cuts their pieces out of this picture and draws them
// there.
QImage PaintBackground(const TThemeLayout& L, int Ratio) {
    QImage Img = Canvas(L.Width, L.Height, Ratio);
    QPainter P(&Img);
    StartPainter(P, Ratio);
    PaintSky(P, QRect(0, 0, L.Width, L.Height));
    const double U = L.U;
    for (const QRect& R : {L.TopBar, L.LeftBar, L.RightBar, L.BottomBar})
        Panel(P, R, U);

    // The page: a soft desk on which the picture lies.
    P.setPen(QPen(Hex(0xC5D3E6), 2 * U));
    P.setBrush(Hex(0xE6ECF5));
    // The pen is 2 U wide and centred on a path U outside the page, so the outline runs from the
    // page's edge to 2 U beyond it and takes no room from the picture.
    P.drawRoundedRect(QRectF(L.Page).adjusted(-U, -U, U, U), 10 * U, 10 * U);

    // CellRect counts from the grid's own corner, so Pos is added to reach screen coordinates. The
    // drops of BlobTemplate are 0.41 of a cell in half width but only about 0.385 in half height,
    // so a little of the well shows above and below them.
    for (int i = 0; i < L.Pal.Cols * L.Pal.Rows; ++i)
        Well(P, QRectF(L.Pal.CellRect(i).translated(L.Pal.Pos)), 0.40, Hex(0xF1F4F9),
             Hex(0xD9E1EC));
    P.setPen(QPen(Hex(0x7FB3F5), 3 * U));
    // The tray is opaque, so it has to come before the mixing wells or it would hide them.
    P.setBrush(Hex(0xFFFFFF));
    P.drawRoundedRect(QRectF(L.MixTray), 14 * U, 14 * U);
    for (int i = 0; i < L.Mix.Cols * L.Mix.Rows; ++i)
        Well(P, QRectF(L.Mix.CellRect(i).translated(L.Mix.Pos)), 0.42, Hex(0xE9F0F8),
             Hex(0xC9D6E6));
    return Img;
}

QImage ChooserBackground(const TThemeLayout& L, int Ratio) {
    QImage Img = Canvas(L.Width, L.Height, Ratio);
    QPainter P(&Img);
    StartPainter(P, Ratio);
    PaintSky(P, QRect(0, 0, L.Width, L.Height));
    const double U = L.U;
    const int M = int(std::lround(6 * U));
    // M is taken off the height so that the bar ends at 58 U from the top: with U at 1 it starts
    // at 6, is 52 high and ends at 58.
    Panel(P, QRect(M, M, L.Width - 2 * M, int(std::lround(58 * U)) - M), U);
    // A soft tray behind the cards.
    const QRect Tray = L.Grid.Rect.adjusted(-int(8 * U), -int(8 * U), int(8 * U), int(8 * U));
    Panel(P, Tray, U);
    return Img;
}

// Uses the same top bar measures as ChooserBackground, so the bars of the two screens match, but
// puts no tray behind the cards.
QImage ChildrenBackground(const TThemeLayout& L, int Ratio) {
    QImage Img = Canvas(L.Width, L.Height, Ratio);
    QPainter P(&Img);
    StartPainter(P, Ratio);
    PaintSky(P, QRect(0, 0, L.Width, L.Height));
    const double U = L.U;
    const int M = int(std::lround(6 * U));
    Panel(P, QRect(M, M, L.Width - 2 * M, int(std::lround(58 * U)) - M), U);
    return Img;
}

// Each letter is a path of its own, so it can be tilted, shadowed and outlined separately. The
// baseline is the area's bottom less the font's descent, so moving the area moves the title with
// it.
void SplashTitle(QPainter& P, const QRectF& Area, double U) {
    QFont Font(ThemeFontName);
    Font.setBold(true);
    Font.setPixelSize(int(std::lround(104 * U)));
    const QString Title = "Tintwick";
    const QFontMetricsF M(Font);
    const QColor Letters[8] = {Hex(0xFF4F6D), Hex(0xFF9800), Hex(0xFFC107), Hex(0x4CAF50),
                               Hex(0x29B6F6), Hex(0x7E57C2), Hex(0xEC407A), Hex(0x26A69A)};
    // X is the left edge of the next letter. It starts half the title's width left of the middle
    // and grows by each letter's advance.
    double X = Area.center().x() - M.horizontalAdvance(Title) / 2;
    const double Base = Area.bottom() - M.descent();
    for (int i = 0; i < Title.size(); ++i) {
        QPainterPath Glyph;
        Glyph.addText(0, 0, Font, Title.mid(i, 1));
        P.save();
        const double Advance = M.horizontalAdvance(Title.at(i));
        // Moves the origin to the middle of the letter's baseline, so the tilt turns the letter
        // about that point. The later shift by half the advance puts the glyph back around it.
        // Even letters sit 3 U low and lean left, odd ones sit 5 U high and lean right.
        P.translate(X + Advance / 2, Base + ((i % 2) ? -5 : 3) * U);
        P.rotate((i % 2) ? 4 : -4);
        P.translate(-Advance / 2, 0);
        P.setPen(Qt::NoPen);
        P.setBrush(QColor(0x1F, 0x2D, 0x5C, 60));
        P.drawPath(Glyph.translated(3 * U, 5 * U));
        // The white pen reaches 6 U to each side of the outline. The dark outline and the fill
        // must follow it, since they cover the inner half and leave only a white halo outside.
        P.setPen(QPen(QColor(255, 255, 255), 12 * U, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Qt::NoBrush);
        P.drawPath(Glyph);
        P.setPen(QPen(Hex(0x2B2D42), 3 * U, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        P.setBrush(Letters[i % 8]);
        P.drawPath(Glyph);
        // Undoes this letter's shift and tilt, which would otherwise add up from letter to letter.
        P.restore();
        X += Advance;
    }
}

// Five petals of radius 0.75 R sit 72 degrees apart at distance R, so the flower reaches 1.75 R
// from its centre. The yellow heart comes last to cover the place where they meet.
void Flower(QPainter& P, QPointF C, double R, QColor Petal) {
    P.setPen(Qt::NoPen);
    P.setBrush(Petal);
    for (int i = 0; i < 5; ++i) {
        const double A = 2 * M_PI * i / 5;
        P.drawEllipse(QPointF(C.x() + R * std::cos(A), C.y() + R * std::sin(A)), R * 0.75,
                      R * 0.75);
    }
    P.setBrush(Hex(0xFFD54F));
    P.drawEllipse(C, R * 0.6, R * 0.6);
}

// Drawn in the 720 x 520 card's units; a standing card (520 x 720) lowers the rainbow and
// spreads the flowers along its narrower bottom.
QImage SplashBackground(const TThemeLayout& L, int Ratio) {
    const TFormSpec& F = L.Splash;
    const int W = F.Size.width();
    const int H = F.Size.height();
    // U comes from the shorter side, so both a 720 by 520 and a 520 by 720 card give 1.
    // SplashScale must use the same formula, or the buttons would be drawn at another scale than
    // the card.
    const double U = std::min(W, H) / 520.0;
    const bool Standing = H > W;
    // Half of the height a standing card has beyond 520 units: for 520 by 720 that is (720 - 520)
    // / 2 = 100. A lying card gets 0 and keeps its plain measures.
    const double Lower = Standing ? (H / U - 520) / 2 : 0; // the title and rainbow go down
    QImage Img = Canvas(W, H, Ratio);
    QPainter P(&Img);
    StartPainter(P, Ratio);
    QLinearGradient Sky(0, 0, 0, H);
    Sky.setColorAt(0, Hex(0x7FD0FF));
    Sky.setColorAt(0.75, Hex(0xE3F6FF));
    P.fillRect(QRect(0, 0, W, H), Sky);

    // Sun with rays.
    const QPointF SunC(W - 58 * U, 56 * U);
    P.setPen(QPen(Hex(0xFFD54F), 7 * U, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays, 30 degrees apart, turned by 0.2 radians so that none is exactly level or
    // upright. They start at 50 U, clear of the 38 U disc, and those nearest the card's edges are
    // cut off there.
    for (int i = 0; i < 12; ++i) {
        const double A = 2 * M_PI * i / 12 + 0.2;
        P.drawLine(QPointF(SunC.x() + 50 * U * std::cos(A), SunC.y() + 50 * U * std::sin(A)),
                   QPointF(SunC.x() + 62 * U * std::cos(A), SunC.y() + 62 * U * std::sin(A)));
    }
    P.setPen(QPen(Hex(0xFFB300), 3 * U));
    P.setBrush(Hex(0xFFE066));
    P.drawEllipse(SunC, 38 * U, 38 * U);

    // A rainbow behind the title.
    const QColor Bands[6] = {Hex(0xFF6B6B), Hex(0xFFA94D), Hex(0xFFE066),
                             Hex(0x8CE99A), Hex(0x74C0FC), Hex(0xB197FC)};
    const QPointF Arc(W / 2.0, (420 + Lower) * U);
    P.save();
    // Only the part above the ellipses' centre may show, otherwise the rainbow would close into
    // full rings.
    P.setClipRect(QRectF(0, 0, W, Arc.y()));
    for (int i = 0; i < 6; ++i) {
        // The radii shrink by 13 U per band while the pen is 13.5 U wide, so neighbours just
        // overlap at the sides. The stretch by 1.36 lifts the outer band's crown to 250 * 1.36 =
        // 340 U above the centre, which is y = 80 on a lying card.
        const double R = (250 - i * 13) * U;
        QColor C = Bands[i];
        C.setAlpha(150);
        P.setPen(QPen(C, 13.5 * U));
        P.setBrush(Qt::NoBrush);
        P.drawEllipse(Arc, R, R * 1.36);
    }
    P.restore();

    // Clouds.
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 230));
    for (QPointF C : {QPointF(80 * U, 70 * U), QPointF(150 * U, 120 * U)}) {
        P.drawEllipse(C, 36 * U, 20 * U);
        P.drawEllipse(C + QPointF(-26 * U, 6 * U), 22 * U, 15 * U);
        P.drawEllipse(C + QPointF(28 * U, 5 * U), 24 * U, 15 * U);
        P.drawEllipse(C + QPointF(4 * U, -12 * U), 20 * U, 16 * U);
    }

    // Hills with flowers.
    P.setBrush(Hex(0x9BDB7C));
    // The hill's centre lies below the card, so only its top is seen. On a lying card that is 520
    // + 60 - 190 = 390, on a standing one 720 + 60 - 290 = 490. The second hill is painted over
    // the first.
    P.drawEllipse(QPointF(W * 0.2, H + 60 * U), W * 0.55, (190 + Lower) * U);
    P.setBrush(Hex(0x6CC55A));
    P.drawEllipse(QPointF(W * 0.85, H + 70 * U), W * 0.6, (175 + Lower) * U);
    const QColor Petals[4] = {Hex(0xFF8FAB), Hex(0xFFFFFF), Hex(0xB197FC), Hex(0xFF6B6B)};
    const QPointF Flowers[6] = {{150, 392}, {262, 404}, {470, 410},
                                {560, 388}, {640, 400}, {36, 400}};
    // Their places along a card 720 wide, on the hills (higher on a standing card).
    const double Across = Standing ? W / U / 720 : 1;
    // On a 520 by 720 card this is 720 - 520 - 100 = 100, the same distance by which the hill tops
    // move down, so the flowers stay on the hills. The first one goes from 392 to 492, just under
    // the hill top at 490.
    const double Rise = Standing ? H / U - 520 - Lower : 0;
    for (int i = 0; i < 6; ++i)
        Flower(P, QPointF(Flowers[i].x() * Across, Flowers[i].y() + Rise) * U, 6 * U,
               Petals[i % 4]);

    // The title goes down by only half of Lower: on a standing card its area starts at 90 instead
    // of 40, while the rainbow drops by the full 100. The smaller scale allows for the narrower
    // card.
    SplashTitle(P, QRectF(0, (40 + Lower / 2) * U, W, 128 * U), Standing ? 0.86 * U : U);
    return Img;
}

// A card in a coloured frame; the information dialog has a ribbon behind its title, the
// close dialog a door above its question.
QImage DialogBackground(const TFormSpec& F, double U, QColor Frame, bool Ribbon, int Ratio) {
    const int W = F.Size.width();
    const int H = F.Size.height();
    QImage Img = Canvas(W, H, Ratio);
    QPainter P(&Img);
    StartPainter(P, Ratio);
    QLinearGradient Edge(0, 0, 0, H);
    Edge.setColorAt(0, Frame.lighter(118));
    Edge.setColorAt(1, Frame);
    P.fillRect(QRect(0, 0, W, H), Edge);
    // The inset of 9 U leaves the gradient below visible as the coloured frame.
    const QRectF Card = QRectF(0, 0, W, H).adjusted(9 * U, 9 * U, -9 * U, -9 * U);
    P.setPen(QPen(Frame.darker(115), 2 * U));
    P.setBrush(Hex(0xFFFCF0));
    P.drawRoundedRect(Card, 20 * U, 20 * U);
    if (Ribbon) {
        P.setPen(Qt::NoPen);
        P.setBrush(Hex(0xFFE58A));
        P.drawRoundedRect(QRectF(24 * U, 18 * U, W - 48 * U, 42 * U), 21 * U, 21 * U);
    } else {
        DrawPictogram(P, TPicto::Stop, QRectF(W / 2.0 - 34 * U, 14 * U, 68 * U, 68 * U));
    }
    P.setPen(Qt::NoPen);
    // Paint splats in the card's lower corners.
    const QColor Splats[3] = {Hex(0xFF8FAB), Hex(0x74C0FC), Hex(0xFFE066)};
    // Given in units of U and multiplied when drawn. H / U - 28 is therefore 28 units above the
    // bottom edge whatever the dialog's size.
    const QPointF Places[3] = {{26, H / U - 28}, {44, H / U - 46}, {W / U - 30, H / U - 32}};
    for (int i = 0; i < 3; ++i) {
        QColor C = Splats[i];
        C.setAlpha(170);
        P.setBrush(C);
        P.drawPath(SplatPath(Places[i] * U, (i == 1 ? 6 : 9) * U, i * 3 + 1));
    }
    return Img;
}

// ---- Theme files ------------------------------------------------------------------------

void RectKeys(TIniText& Ini, const QRect& R) {
    // Writes into whichever section was opened last, so the caller must open the right one first.
    // The same holds for FontKeys.
    Ini.Key("x", R.x());
    Ini.Key("y", R.y());
    Ini.Key("w", R.width());
    Ini.Key("h", R.height());
}

// A grid of cards: where it lies, its rows and columns, and how its cards look.
void GridKeys(TIniText& Ini, const std::string& Section, const TChooserGrid& Grid) {
    Ini.Section(Section);
    RectKeys(Ini, Grid.Rect);
    Ini.Key("Cols", Grid.Cols);
    Ini.Key("Rows", Grid.Rows);
    Ini.Key("Gap", Grid.Gap);
    Ini.Key("Padding", Grid.Padding);
    Ini.Key("Radius", Grid.Radius);
    Ini.Key("CardColor", HexColor(Grid.Card));
    Ini.Key("MarkColor", HexColor(Grid.Mark));
    Ini.Key("MarkWidth", Grid.MarkWidth);
}

// The prefix lets two fonts share one section, as FormKeys does with plain FontName and
// HiFontName. Font.Height is a negative pixel size: -24 means letters 24 pixels high.
void FontKeys(TIniText& Ini, const std::string& Prefix, const TFontSpec& Font) {
    Ini.Key(Prefix + "FontName", ThemeFontName);
    Ini.Key(Prefix + "FontHeight", Font.Height);
    Ini.Key(Prefix + "FontBold", Font.Bold ? 1 : 0);
    Ini.Key(Prefix + "FontColor", HexColor(Font.Color));
}

void FormKeys(TIniText& Ini, const TFormSpec& F) {
    Ini.Section(F.Name);
    // Must agree with the format in which WriteForm saves the buttons at Ratio 1.
    Ini.Key("HSFormat", "bmp");
    Ini.Section(F.Name + "DragArea");
    RectKeys(Ini, F.DragArea);
    // Only the corner of a button is written. Its width and height are in the images, which
    // WriteForm cuts to exactly this rectangle.
    for (const THotSpotSpec& S : F.HotSpots) {
        Ini.Section(S.Name);
        Ini.Key("x", S.Rect.x());
        Ini.Key("y", S.Rect.y());
        if (!S.Key.empty())
            Ini.Key("Key", S.Key);
    }
    for (const TTextSpec& T : F.Texts) {
        Ini.Section(T.Name);
        RectKeys(Ini, T.Rect);
        FontKeys(Ini, "", T.Font);
        Ini.Key("Active", T.Active ? 1 : 0);
        FontKeys(Ini, "Hi", T.HiFont);
        Ini.Key("align", std::string(1, T.Align));
    }
}

// The grid's section holds its place on the screen, and the numbered ones, counted from 0, hold
// cells relative to it. The same cell rectangles locate the drops inside the template and mark
// images, so all three must come from the same grid.
void BlobKeys(TIniText& Ini, const std::string& Stem, const TBlobGrid& Grid) {
    Ini.Section("frmPaint" + Stem);
    Ini.Key("x", Grid.Pos.x());
    Ini.Key("y", Grid.Pos.y());
    for (int i = 0; i < Grid.Cols * Grid.Rows; ++i) {
        Ini.Section("frmPaint" + Stem + std::to_string(i));
        RectKeys(Ini, Grid.CellRect(i));
    }
}

std::string ThemeIni(const TThemeLayout& L, const std::vector<TCursorSpec>& Cursors) {
    TIniText Ini;
    Ini.Comment("Tintwick default theme, " + L.ResName + ". Made by tools/themegen: change the");
    Ini.Comment("generator and run it again rather than editing this file by hand.");
    Ini.Section("Screen");
    Ini.Key("w", L.Width);
    Ini.Key("h", L.Height);
    Ini.Section("HintWindow");
    FontKeys(Ini, "", L.HintFont);
    Ini.Key("Color", HexColor(L.HintColor));
    Ini.Section("Cursors");
    // The common folders are shared by the copies of every size, so the path is the same in each
    // theme.ini.
    Ini.Key("Path", "themes\\common\\Cursors");
    Ini.Section("Sounds");
    Ini.Key("Path", "themes\\common\\Sounds");
    Ini.Section("Stickers");
    Ini.Key("Path", "themes\\common\\Stickers");

    FormKeys(Ini, L.Paint);
    Ini.Section("frmPaintPage");
    RectKeys(Ini, L.Page);
    BlobKeys(Ini, "Pal", L.Pal);
    BlobKeys(Ini, "Mix", L.Mix);
    Ini.Section("frmPaintStickers");
    Ini.Key("x", L.Stickers.x());
    Ini.Key("y", L.Stickers.y());
    Ini.Key("MarkColor", HexColor(L.Grid.Mark));
    for (std::size_t i = 0; i < L.StickerCells.size(); ++i) {
        Ini.Section("frmPaintStickers" + std::to_string(i));
        RectKeys(Ini, L.StickerCells[i]);
    }
    MagicKeys(Ini, L);
    for (const TCursorSpec& C : Cursors) {
        Ini.Section("CursorPoint" + C.Name);
        Ini.Key("x", C.HotSpot.x());
        Ini.Key("y", C.HotSpot.y());
        Ini.Section("ColorPoint" + C.Name);
        Ini.Key("x", C.ColorPoint.x());
        Ini.Key("y", C.ColorPoint.y());
    }
    FormKeys(Ini, L.Splash);
    FormKeys(Ini, L.Info);
    FormKeys(Ini, L.Close);
    FormKeys(Ini, L.Chooser);
    GridKeys(Ini, "frmChooserGrid", L.Grid);
    FormKeys(Ini, L.Children);
    GridKeys(Ini, "frmChildrenGrid", L.ChildGrid);
    // GridKeys has just opened frmChildrenGrid, and these keys and the font keys below belong to
    // that section. A Section call put in between would move them elsewhere.
    Ini.Key("Avatars", AvatarCount);
    Ini.Key("AvatarSize", L.AvatarSide);
    // The child's name under the avatar.
    FontKeys(Ini, "", TFontSpec{-int(std::lround(24 * L.U)), true, Hex(0x1F2D5C)});
    return Ini.Text();
}

// ---- Images -----------------------------------------------------------------------------

// Red channel = shade: a flat mid-grey body, a glossy highlight and a darker rim, so a tinted
// blob looks like a round drop of paint. Alpha marks the drop itself.
QImage BlobTemplate(const TBlobGrid& Grid) {
    // One image holds the whole grid. Pixels outside the drops keep alpha 0, and those inside get
    // 255 with no soft edge between.
    QImage Img(Grid.Size(), QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    const double R = Grid.Cell * 0.41;
    for (int i = 0; i < Grid.Cols * Grid.Rows; ++i) {
        const QRect Cell = Grid.CellRect(i);
        const QPointF C = QRectF(Cell).center();
        for (int y = Cell.top(); y <= Cell.bottom(); ++y) {
            for (int x = Cell.left(); x <= Cell.right(); ++x) {
                // Measured from the pixel's centre, hence the 0.5, and in units of the drop's
                // radii, so Rho is 0 in the middle and 1 on the edge. The factor 0.94 makes the
                // drop slightly flatter than it is wide.
                const double Dx = (x + 0.5 - C.x()) / R;
                const double Dy = (y + 0.5 - C.y()) / (R * 0.94);
                const double Rho = std::sqrt(Dx * Dx + Dy * Dy);
                if (Rho > 1.0)
                    continue;
                double Shade = 128;
                // Only the outer 24 percent darkens, slowly at first: at Rho 0.88 it loses about
                // 29, at the edge the full 72, leaving 56.
                if (Rho > 0.76)
                    Shade -= 72 * std::pow((Rho - 0.76) / 0.24, 1.3);
                // The sum of Dx and Dy grows towards the lower right, so that side loses up to 14
                // more. The upper left is held at 0 and is not brightened.
                Shade -= 14 * std::max(0.0, (Dx + Dy) / 1.41) * Rho;
                const double Hx = Dx + 0.36;
                const double Hy = Dy + 0.40;
                // A soft round spot centred at -0.36, -0.40, up and to the left. At its centre
                // neither darkening applies, so the shade there is 128 + 112 = 240.
                Shade += 112 * std::exp(-(Hx * Hx + Hy * Hy) / (0.2 * 0.2 * 2));
                // With the present numbers the shade stays between about 42 and 240, so the clamp
                // matters only when they are changed.
                const int V = std::clamp(int(std::lround(Shade)), 0, 254);
                Img.setPixel(x, y, qRgba(V, V, V, 255));
            }
        }
    }
    return Img;
}

// The mark of the current colour: a ring over the rim of each drop, white between two dark
// lines, so that it shows on the pale wells and on dark paint alike. Drawn as the template
// lies, so the blob control takes each blob's ring from the blob's own rectangle.
// The current colour's mark: a bold band in the theme's mark colour over the drop's rim,
// edged dark outside and white then dark inside, so that it shows on every paint.
QImage BlobMark(const TBlobGrid& Grid, QColor Colour) {
    QImage Img(Grid.Size(), QImage::Format_ARGB32);
    Img.fill(Qt::transparent);
    // Must equal the radius in BlobTemplate, as must the 0.94 below, or the band would leave the
    // drop's rim.
    const double R = Grid.Cell * 0.41;
    // The ring widths grow with the cell. In a 41 pixel cell the radius is 16.81 and the mark ends
    // 3.6 further out, at 20.41, just inside the half cell of 20.5. Widening the mark would cut it
    // off at the cell's border.
    const double Unit = Grid.Cell / 41.0; // the 1024x768 copy's blob
    // Distances from the drop's edge, outwards, in pixels: where each ring of the mark starts.
    const double InnerDark = -7.2 * Unit, InnerWhite = -6.0 * Unit, Band = -4.8 * Unit,
                 OuterDark = 2.4 * Unit, End = 3.6 * Unit;
    const QRgb Dark = qRgb(40, 40, 40);
    for (int i = 0; i < Grid.Cols * Grid.Rows; ++i) {
        const QRect Cell = Grid.CellRect(i);
        const QPointF C = QRectF(Cell).center();
        for (int y = Cell.top(); y <= Cell.bottom(); ++y) {
            for (int x = Cell.left(); x <= Cell.right(); ++x) {
                const double Dx = (x + 0.5 - C.x()) / R;
                const double Dy = (y + 0.5 - C.y()) / (R * 0.94);
                // Turns the relative distance into pixels from the drop's edge, negative inside.
                // In a 41 pixel cell, -5 falls in the white ring, 0 in the coloured band and 3 in
                // the outer dark one.
                const double Out = (std::sqrt(Dx * Dx + Dy * Dy) - 1.0) * R;
                // The middle of the drop stays transparent, so the paint shows through the mark.
                if (Out < InnerDark || Out > End)
                    continue;
                const QRgb Pixel = Out < InnerWhite  ? Dark
                                   : Out < Band      ? qRgb(255, 255, 255)
                                   : Out < OuterDark ? Colour.rgb()
                                                     : Dark;
                Img.setPixel(x, y, Pixel);
            }
        }
    }
    return Img;
}

// Throws when the file can't be read, which main reports before ending with exit code 1.
QImage LoadBack(const QString& FileName) {
    QImage Img(FileName);
    if (Img.isNull())
        throw std::runtime_error("Cannot read back " + FileName.toStdString());
    // Qt reads a ratio of 2 from an "@2x" name; the cutting works in the file's own pixels.
    Img.setDevicePixelRatio(1);
    return Img.convertToFormat(QImage::Format_RGB32);
}

// The background goes out as JPEG; each button is cut from the JPEG as decoded, so the
// button images join their surroundings without a seam. The twice-as-fine art for HiDPI
// screens goes beside it under the same names with "@2x", its buttons as PNG: as BMP they
// would make the package several times larger.
void WriteForm(const TFormSpec& F, const QImage& Background, double U, const QString& Folder,
               int Ratio) {
    const QString Suffix = Ratio == 1 ? QString() : QStringLiteral("@%1x").arg(Ratio);
    const QString BgName = Folder + "/" + QString::fromStdString(F.Name) + "Bg" + Suffix + ".jpg";
    WriteJpeg(Background, BgName, 92);
    const QImage Decoded = LoadBack(BgName);
    // Each spot gives three files, its name followed by 0, 1 or 2. Every state starts from a fresh
    // copy of the background, so nothing of one state is left in the next.
    for (const THotSpotSpec& S : F.HotSpots) {
        for (int State = 0; State < 3; ++State) {
            QImage Button = Decoded.copy(QRect(S.Rect.topLeft() * Ratio, S.Rect.size() * Ratio));
            QPainter P(&Button);
            P.setRenderHint(QPainter::Antialiasing);
            // The scale has to come before the shift, so that the shift is in screen pixels as
            // well. With a button at 100, 40 and Ratio 2, the point 110, 40 lands at 20, 0 in the
            // button's image, and DrawButton can use the layout's own coordinates.
            P.scale(Ratio, Ratio);
            P.translate(-S.Rect.topLeft());
            DrawButton(P, S, State, U);
            // The painter must let go of the image before it is saved.
            P.end();
            const QString Stem =
                Folder + "/" + QString::fromStdString(S.Name) + QString::number(State) + Suffix;
            if (Ratio == 1)
                WriteBmp24(Button, Stem + ".bmp");
            else
                WritePng(Button, Stem + ".png");
        }
    }
}

double SplashScale(const TThemeLayout& L) {
    return std::min(L.Splash.Size.width(), L.Splash.Size.height()) / 520.0;
}

// The folder must exist already. Both callers need this to run before they make the sticker card,
// which reads back the paint screen's JPEG written here.
void WriteForms(const TThemeLayout& L, const QString& Folder, int Ratio) {
    WriteForm(L.Paint, PaintBackground(L, Ratio), L.U, Folder, Ratio);
    WriteForm(L.Splash, SplashBackground(L, Ratio), SplashScale(L), Folder, Ratio);
    WriteForm(L.Info, DialogBackground(L.Info, L.U, Hex(0x42A5F5), true, Ratio), L.U, Folder,
              Ratio);
    WriteForm(L.Close, DialogBackground(L.Close, L.U, Hex(0xFFA726), false, Ratio), L.U, Folder,
              Ratio);
    WriteForm(L.Chooser, ChooserBackground(L, Ratio), L.U, Folder, Ratio);
    WriteForm(L.Children, ChildrenBackground(L, Ratio), L.U, Folder, Ratio);
}

} // namespace

void WriteThemeCopy(const TThemeLayout& L, const std::vector<TCursorSpec>& Cursors,
                    const QString& DataDir) {
    const QString Folder = DataDir + "/themes/default_" + QString::fromStdString(L.ResName);
    QDir().mkpath(Folder);
    WriteForms(L, Folder, 1);
    // The card is made from the JPEG as decoded, like the buttons, and not from the picture in
    // memory.
    WriteBmp24(StickerCard(LoadBack(Folder + "/frmPaintBg.jpg"), L, 1),
               Folder + "/frmPaintStickers.bmp");
    // On the card's colour, where the screen draws them.
    for (int Avatar = 0; Avatar < AvatarCount; ++Avatar) {
        QImage OnCard(L.AvatarSide, L.AvatarSide, QImage::Format_RGB32);
        OnCard.fill(L.ChildGrid.Card);
        // The painter is a temporary that ends with this statement, so the image is free for
        // saving on the next line. File names count avatars from 1, the loop from 0.
        QPainter(&OnCard).drawImage(0, 0, AvatarImage(Avatar, L.AvatarSide));
        WriteBmp24(OnCard, Folder + "/frmChildrenAvatar" + QString::number(Avatar + 1) + ".bmp");
    }
    WriteShadeGif(BlobTemplate(L.Pal), Folder + "/frmPaintPal.gif");
    WriteShadeGif(BlobTemplate(L.Mix), Folder + "/frmPaintMix.gif");
    WriteColourGif(BlobMark(L.Pal, L.Grid.Mark), Folder + "/frmPaintPalMark.gif");
    WriteColourGif(BlobMark(L.Mix, L.Grid.Mark), Folder + "/frmPaintMixMark.gif");
    WriteMagicPage(L, Folder, 1);
    WriteText(ThemeIni(L, Cursors), Folder + "/theme.ini");
}

// Writes no theme.ini: the finer pictures go with the positions that WriteThemeCopy wrote in
// screen pixels.
void WriteHiDpiArt(const TThemeLayout& L, const QString& DataDir) {
    const QString Folder = DataDir + "/themes/default_" + QString::fromStdString(L.ResName);
    QDir().mkpath(Folder);
    WriteForms(L, Folder, 2);
    for (const auto& [Grid, Stem] :
         {std::pair{L.Pal, "frmPaintPal"}, std::pair{L.Mix, "frmPaintMix"}}) {
        // Drops and marks are computed anew on a doubled grid instead of being enlarged. BlobMark
        // takes its ring widths from the cell, so a cell of 82 doubles those as well.
        const TBlobGrid Fine{Grid.Pos * 2, Grid.Cell * 2, Grid.Cols, Grid.Rows};
        WriteShadeGif(BlobTemplate(Fine), Folder + "/" + Stem + "@2x.gif");
        WriteColourGif(BlobMark(Fine, L.Grid.Mark), Folder + "/" + Stem + "Mark@2x.gif");
    }
    WriteMagicPage(L, Folder, 2);
    WritePng(StickerCard(LoadBack(Folder + "/frmPaintBg@2x.jpg"), L, 2),
             Folder + "/frmPaintStickers@2x.png");
}

// ---- Previews ---------------------------------------------------------------------------

namespace {

// The blob control's tint: each channel from the template's red shade.
QRgb TintPixel(int Shade, QColor C) {
    // Shades under 128 pull the channel towards black, the others towards white. For a channel of
    // 100, shade 56 gives 43, 128 gives 102, nearly the colour itself, and 240 gives 237. Shade 0
    // is always black and 255 always white.
    auto Channel = [Shade](int V) {
        return Shade < 128 ? (V * Shade) >> 7 : 255 - (((255 - V) * (255 - Shade)) >> 7);
    };
    return qRgb(Channel(C.red()), Channel(C.green()), Channel(C.blue()));
}

void DrawBlobs(QPainter& P, const QString& GifName, const TBlobGrid& Grid,
               const std::vector<QColor>& Colors) {
    // Grid must be the one the template was made from, because its cells are used to address the
    // template's pixels.
    const QImage Template = QImage(GifName).convertToFormat(QImage::Format_ARGB32);
    QImage Tinted(Template.size(), QImage::Format_ARGB32);
    Tinted.fill(Qt::transparent);
    // Stops at the shorter of the grid and the list. An invalid colour inside the list leaves its
    // place transparent, so the empty well shows.
    for (int i = 0; i < Grid.Cols * Grid.Rows && i < int(Colors.size()); ++i) {
        if (!Colors[std::size_t(i)].isValid())
            continue;
        const QRect Cell = Grid.CellRect(i);
        for (int y = Cell.top(); y <= Cell.bottom(); ++y)
            for (int x = Cell.left(); x <= Cell.right(); ++x)
                if (qAlpha(Template.pixel(x, y)) > 0)
                    Tinted.setPixel(x, y,
                                    TintPixel(qRed(Template.pixel(x, y)), Colors[std::size_t(i)]));
    }
    P.drawImage(Grid.Pos, Tinted);
}

// One blob's ring, as the blob control draws the current colour's.
void DrawMark(QPainter& P, const QString& GifName, const TBlobGrid& Grid, int Index) {
    const QImage Mark = QImage(GifName).convertToFormat(QImage::Format_ARGB32);
    const QRect Cell = Grid.CellRect(Index);
    // The mark image has a ring in every cell, so only the wanted cell is cut out and laid over
    // its drop.
    P.drawImage(Grid.Pos + Cell.topLeft(), Mark.copy(Cell));
}

void DrawTexts(QPainter& P, const TFormSpec& F) {
    for (const TTextSpec& T : F.Texts) {
        QFont Font(ThemeFontName);
        // The height is stored negative, and setPixelSize needs a positive number.
        Font.setPixelSize(-T.Font.Height);
        Font.setBold(T.Font.Bold);
        P.setFont(Font);
        P.setPen(T.Font.Color);
        const int Align = (T.Align == 'C'   ? Qt::AlignHCenter
                           : T.Align == 'R' ? Qt::AlignRight
                                            : Qt::AlignLeft);
        P.save();
        // Text too long for its rectangle is cut off there, so a preview shows when a sample
        // doesn't fit.
        P.setClipRect(T.Rect);
        P.drawText(T.Rect, Align | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromStdString(T.Sample).replace("\r\n", "\n"));
        P.restore();
    }
}

// Built from the finished files, with every button in the same state at once. A missing background
// throws through LoadBack, while a missing button image just draws nothing.
QImage Composite(const TFormSpec& F, const QString& Folder, int State) {
    QImage Img = LoadBack(Folder + "/" + QString::fromStdString(F.Name) + "Bg.jpg");
    QPainter P(&Img);
    for (const THotSpotSpec& S : F.HotSpots)
        P.drawImage(S.Rect.topLeft(), QImage(Folder + "/" + QString::fromStdString(S.Name) +
                                             QString::number(State) + ".bmp"));
    DrawTexts(P, F);
    return Img;
}

void SamplePicture(QPainter& P, const QRect& Page) {
    // A sheet of 640 by 480 centred on the page. The clip trims it where the page is smaller.
    const QRect Sheet(Page.center().x() - 320, Page.center().y() - 240, 640, 480);
    P.save();
    P.setClipRect(Page);
    P.fillRect(Sheet, Qt::white);
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(Qt::black, 3));
    P.setBrush(Hex(0xFFE066));
    P.drawEllipse(Sheet.center() + QPoint(-150, -110), 60, 60);
    P.setBrush(Hex(0x8CE99A));
    P.drawRect(Sheet.adjusted(40, 300, -40, -40));
    P.restore();
}

} // namespace

// Reads back what WriteThemeCopy wrote for the same layout, so that must have run first, as it
// does in main. Each layout gives 21 pictures: six screens in three states, plus three of the
// magic page.
void WritePreviews(const TThemeLayout& L, const QString& DataDir, const QString& PreviewDir) {
    const QString Folder = DataDir + "/themes/default_" + QString::fromStdString(L.ResName);
    QDir().mkpath(PreviewDir);
    // The invalid colours are empty places on the mixing tray.
    const std::vector<QColor> Mix = {Hex(0xE53935), Hex(0x43A047), QColor(), Hex(0xFFEB3B),
                                     Hex(0x8E24AA), QColor(),      QColor(), Hex(0x4FC3F7)};
    for (const TFormSpec* F : {&L.Paint, &L.Splash, &L.Info, &L.Close, &L.Chooser, &L.Children}) {
        // State does more than choose the button images: on the paint screen it is also the
        // palette shown, the marked drop and the marked magic swatch, and in the chooser the
        // marked card. All of these need at least three entries.
        for (int State = 0; State < 3; ++State) {
            QImage Img = Composite(*F, Folder, State);
            // Screens are told apart by address, which works because the list above holds pointers
            // to L's own members.
            if (F == &L.Paint) {
                QPainter P(&Img);
                SamplePicture(P, L.Page);
                DrawBlobs(P, Folder + "/frmPaintMix.gif", L.Mix, Mix);
                // The same screen turned to the page of magic paints.
                QImage Magic = Img.copy();
                QPainter M(&Magic);
                M.drawImage(L.Pal.Pos, MagicPagePreview(Folder, State, L.Pal));
                M.end();
                Magic.save(PreviewDir + "/" + QString::fromStdString(L.ResName) +
                           "_frmPaintMagic_" + QString::number(State) + ".png");
                // Drawn only after the magic page took its copy, so the ordinary drops don't
                // appear under the magic swatches. The picture and the mixing tray, drawn before,
                // are in both.
                DrawBlobs(P, Folder + "/frmPaintPal.gif", L.Pal,
                          DefaultPalettes()[std::size_t(State)].Colors);
                DrawMark(P, Folder + "/frmPaintPalMark.gif", L.Pal, State);
            }
            if (F == &L.Chooser) {
                QPainter P(&Img);
                P.setRenderHint(QPainter::Antialiasing);
                // Whole-number division: a grid 1000 wide with 3 columns gives cells of 333 and
                // leaves one pixel unused at the right. Half a gap on each side of a card makes a
                // full gap between neighbours and half a gap along the grid's edge.
                const int W = L.Grid.Rect.width() / L.Grid.Cols;
                const int H = L.Grid.Rect.height() / L.Grid.Rows;
                const int HalfGap = L.Grid.Gap / 2;
                for (int i = 0; i < L.Grid.Cols * L.Grid.Rows; ++i) {
                    const int Column = i % L.Grid.Cols, Row = i / L.Grid.Cols;
                    const QRectF Card(L.Grid.Rect.left() + Column * W + HalfGap,
                                      L.Grid.Rect.top() + Row * H + HalfGap, W - L.Grid.Gap,
                                      H - L.Grid.Gap);
                    P.setPen(Qt::NoPen);
                    P.setBrush(L.Grid.Card);
                    P.drawRoundedRect(Card, L.Grid.Radius, L.Grid.Radius);
                    if (i == State) {
                        // The pen is centred on the card's edge, so half of the mark's width lies
                        // outside the card, in the gap.
                        P.setPen(QPen(L.Grid.Mark, L.Grid.MarkWidth));
                        P.setBrush(Qt::NoBrush);
                        P.drawRoundedRect(Card, L.Grid.Radius, L.Grid.Radius);
                    }
                }
            }
            Img.save(PreviewDir + "/" + QString::fromStdString(L.ResName + "_" + F->Name) + "_" +
                     QString::number(State) + ".png");
        }
    }
}

} // namespace themegen
