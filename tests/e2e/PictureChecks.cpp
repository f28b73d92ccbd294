// Reading the paint screen's picture off a screenshot: where the picture lies, its white
// areas to paint in, and what changed between two screenshots.
#include "PictureChecks.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Works on raw 0xRRGGBB pixel values to place a known picture on a screenshot and to find and
// measure areas in it. FindPicture tries origins near a guess, checking a sparse sample of points
// before the full area. WhiteAreas flood-fills the view and picks a seed for each area by asking
// CountNear for white squares around its pixels; FindWhiteBox uses the same count. Nothing is kept
// between calls. Apart from CountNear, which clips its area to the image, the functions expect
// coordinates that lie inside the images they are given.
constexpr unsigned White = 0xFFFFFF;
constexpr unsigned Black = 0x000000;

// Reads the row as 32-bit words without a bounds check, so the image must have a 32-bit format.
// The mask drops the alpha byte, which would otherwise make opaque white 0xFFFFFFFF and unequal to
// White.
unsigned Pixel(const QImage& Image, int X, int Y) {
    return reinterpret_cast<const QRgb*>(Image.constScanLine(Y))[X] & 0xFFFFFFu;
}

// True when every point of Points (screen) agrees with the picture placed at Origin.
bool AgreesAt(const QImage& Screen, const std::vector<QPoint>& Points, const QImage& Picture,
              int Scale, QPoint Origin, const TPixelMatch& Match) {
    const QRect Placed(Origin, Picture.size() * Scale);
    for (const QPoint& P : Points) {
        // A point outside the placed picture counts as a mismatch, so an origin is accepted only
        // if the picture covers the whole area.
        if (!Placed.contains(P))
            return false;
        const QPoint InPicture = (P - Origin) / Scale;
        if (!Match(Pixel(Screen, P.x(), P.y()), Pixel(Picture, InPicture.x(), InPicture.y())))
            return false;
    }
    return true;
}

// QRect's bottom and right are inclusive. A 20 x 20 area at step 7 gives offsets 0, 7 and 14, so 9
// points instead of 400. An empty area gives none, and AgreesAt then agrees at once.
std::vector<QPoint> PointsOf(QRect Area, int Step) {
    std::vector<QPoint> Points;
    for (int Y = Area.top(); Y <= Area.bottom(); Y += Step)
        for (int X = Area.left(); X <= Area.right(); X += Step)
            Points.emplace_back(X, Y);
    return Points;
}

} // namespace

// Swaps the red and blue ends: 0x000080FF has red FF, green 80 and blue 00, and becomes 0xFF8000.
unsigned ScreenColour(TColor Colour) {
    return (unsigned(GetRValue(Colour)) << 16) | (unsigned(GetGValue(Colour)) << 8) |
           GetBValue(Colour);
}

bool SameOutlines(unsigned Screen, unsigned Picture) {
    // Red on the screen over white in the picture agrees, as neither is black; black over white
    // does not.
    return (Screen == Black) == (Picture == Black);
}

std::optional<QPoint> FindPicture(const QImage& Screen, QRect Area, const QImage& Source, int Scale,
                                  QPoint Guess, int Radius, const TPixelMatch& Match) {
    // Pixel needs 32-bit rows, and picture files may load in another format.
    const QImage Picture = Source.convertToFormat(QImage::Format_RGB32);
    // A sparse sample rules out wrong places quickly; the whole area confirms the right one.
    const std::vector<QPoint> Sample = PointsOf(Area, 7);
    const std::vector<QPoint> Whole = PointsOf(Area, 1);
    std::vector<QPoint> Candidates;
    for (int Dy = -Radius; Dy <= Radius; ++Dy)
        for (int Dx = -Radius; Dx <= Radius; ++Dx)
            Candidates.push_back(Guess + QPoint(Dx, Dy));
    // Nearest to the guess first, so if several origins match, the closest one wins. A radius of 2
    // gives 25 candidates; the stable sort keeps equally distant ones in row order.
    std::stable_sort(Candidates.begin(), Candidates.end(), [&](QPoint A, QPoint B) {
        return (A - Guess).manhattanLength() < (B - Guess).manhattanLength();
    });
    for (const QPoint& Origin : Candidates)
        if (AgreesAt(Screen, Sample, Picture, Scale, Origin, Match) &&
            AgreesAt(Screen, Whole, Picture, Scale, Origin, Match))
            return Origin;
    return std::nullopt;
}

std::vector<TWhiteArea> WhiteAreas(const QImage& Screen, QRect Visible, int MinPixels) {
    const int W = Visible.width();
    const int H = Visible.height();
    // -1 means not reached yet; non-white pixels keep it for good.
    std::vector<int> Label(std::size_t(W) * std::size_t(H), -1);
    auto At = [&](int X, int Y) -> int& { return Label[std::size_t(Y) * std::size_t(W) + X]; };
    std::vector<TWhiteArea> Areas;
    std::vector<QPoint> Stack;
    for (int Y0 = 0; Y0 < H; ++Y0)
        for (int X0 = 0; X0 < W; ++X0) {
            if (At(X0, Y0) != -1 || Pixel(Screen, Visible.left() + X0, Visible.top() + Y0) != White)
                continue;
            TWhiteArea Area;
            bool Inside = true;
            const int Id = int(Areas.size());
            Stack.assign(1, QPoint(X0, Y0));
            // Labelled on being pushed, here and below, so a pixel is stacked and listed once.
            At(X0, Y0) = Id;
            while (!Stack.empty()) {
                const QPoint P = Stack.back();
                Stack.pop_back();
                Area.Pixels.push_back(P + Visible.topLeft());
                // Touching the outermost row or column of the view clears the flag, but the fill
                // goes on: the rest of the area must be labelled, or it would be started again as
                // a new, apparently whole one.
                Inside = Inside && P.x() > 0 && P.y() > 0 && P.x() < W - 1 && P.y() < H - 1;
                for (const QPoint D : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint N = P + D;
                    if (N.x() < 0 || N.y() < 0 || N.x() >= W || N.y() >= H ||
                        At(N.x(), N.y()) != -1)
                        continue;
                    if (Pixel(Screen, Visible.left() + N.x(), Visible.top() + N.y()) != White)
                        continue;
                    At(N.x(), N.y()) = Id;
                    Stack.push_back(N);
                }
            }
            // Areas cut by the edge of the view may go on out of sight: left out.
            Areas.push_back(Inside ? std::move(Area) : TWhiteArea());
        }
    std::vector<TWhiteArea> Result;
    for (TWhiteArea& Area : Areas) {
        // This also drops the empty entries that stand for cut areas, provided MinPixels is at
        // least 1.
        if (int(Area.Pixels.size()) < MinPixels)
            continue;
        QRect Bounds;
        for (const QPoint& P : Area.Pixels)
            Bounds |= QRect(P, QSize(1, 1));
        Area.Bounds = Bounds;
        // The seed: the area's pixel with the widest white margin around it (up to 6).
        int Best = -1;
        for (const QPoint& P : Area.Pixels) {
            int Margin = 0;
            // Margin 0 tries a 3 x 3 square, and each success widens it by one pixel on every
            // side; reaching 6 means a 13 x 13 square was white.
            while (Margin < 6) {
                const QRect Around(P - QPoint(Margin + 1, Margin + 1),
                                   QSize(2 * Margin + 3, 2 * Margin + 3));
                if (!Visible.contains(Around) ||
                    CountNear(Screen, Around, White, 0) != Around.width() * Around.height())
                    break;
                ++Margin;
            }
            // Best starts below zero so that even a thin area, where no margin fits, gets a seed.
            // On a tie the earlier pixel stays.
            if (Margin > Best) {
                Best = Margin;
                Area.Seed = P;
            }
            if (Best == 6)
                break;
        }
        Result.push_back(std::move(Area));
    }
    std::sort(Result.begin(), Result.end(), [](const TWhiteArea& A, const TWhiteArea& B) {
        return A.Pixels.size() > B.Pixels.size();
    });
    return Result;
}

// Tries places three pixels apart, row by row from the top left, and returns the first that is
// white throughout. The + 1 makes up for the inclusive edge: a 10 pixel box just fits bounds from
// 0 to 9.
std::optional<QRect> FindWhiteBox(const QImage& Screen, const TWhiteArea& Area, QSize Size) {
    const QRect Bounds = Area.Bounds;
    for (int Y = Bounds.top(); Y + Size.height() <= Bounds.bottom() + 1; Y += 3)
        for (int X = Bounds.left(); X + Size.width() <= Bounds.right() + 1; X += 3) {
            const QRect Box(QPoint(X, Y), Size);
            if (CountNear(Screen, Box, White, 0) == Size.width() * Size.height())
                return Box;
        }
    return std::nullopt;
}

int CountColour(const QImage& Screen, const std::vector<QPoint>& Pixels, unsigned Colour) {
    return int(std::count_if(Pixels.begin(), Pixels.end(), [&](const QPoint& P) {
        return Pixel(Screen, P.x(), P.y()) == Colour;
    }));
}

// Clipping means a rectangle reaching over the edge yields fewer than its full number of pixels,
// so callers asking for a completely white one get a refusal there.
int CountNear(const QImage& Image, QRect Area, unsigned Colour, int Tolerance) {
    Area &= Image.rect();
    int Count = 0;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X) {
            const unsigned P = Pixel(Image, X, Y);
            bool Near = true;
            // All three channels must pass: at tolerance 12, a colour 13 off in blue alone is not
            // counted.
            for (int Shift : {0, 8, 16})
                Near = Near && std::abs(int((P >> Shift) & 0xFF) - int((Colour >> Shift) & 0xFF)) <=
                                   Tolerance;
            Count += Near;
        }
    return Count;
}

// Gives a null rectangle when nothing differs. Area must lie inside both images.
QRect ChangedArea(const QImage& A, const QImage& B, QRect Area) {
    QRect Changed;
    for (int Y = Area.top(); Y <= Area.bottom(); ++Y)
        for (int X = Area.left(); X <= Area.right(); ++X)
            if (Pixel(A, X, Y) != Pixel(B, X, Y))
                Changed |= QRect(X, Y, 1, 1);
    return Changed;
}
