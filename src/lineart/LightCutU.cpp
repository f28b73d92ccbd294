// The cut that follows the light. A photo of a drawing has paper that is bright in the middle
// and dim in a corner, often tinted, and lines that are grey where they are thin: no single
// brightness parts lines from paper everywhere. Each pixel is compared with the paper round
// it instead (a Bradley-style cut over box sums, whose cost does not grow with the window):
// first a generous cut finds what may be ink, then the paper's brightness is the mean of the
// rest of the window, and a pixel is a line where it is darker than a share of that.
#include "lineart/LineArtU.h"
#include "lineart/LineMaskU.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

using TValues = std::vector<std::uint32_t>;

// The sum of Values over the square of 2 R + 1 pixels a side round each pixel, cut at the
// picture's edges: running sums along the rows, then a running row of sums down the columns.
TValues BoxSums(const TValues& Values, int W, int H, int R) {
    TValues Rows(Values.size());
    std::vector<std::uint64_t> Prefix(std::size_t(W) + 1);
    for (int Y = 0; Y < H; ++Y) {
        const std::uint32_t* In = &Values[std::size_t(Y) * W];
        for (int X = 0; X < W; ++X)
            Prefix[std::size_t(X) + 1] = Prefix[std::size_t(X)] + In[X];
        std::uint32_t* Out = &Rows[std::size_t(Y) * W];
        for (int X = 0; X < W; ++X)
            Out[X] = std::uint32_t(Prefix[std::size_t(std::min(W, X + R + 1))] -
                                   Prefix[std::size_t(std::max(0, X - R))]);
    }
    TValues Sums(Values.size());
    std::vector<std::uint64_t> Column(std::size_t(W), 0);
    auto AddRow = [&](int Y, int Sign) {
        const std::uint32_t* Row = &Rows[std::size_t(Y) * W];
        for (int X = 0; X < W; ++X)
            Column[std::size_t(X)] += std::uint64_t(std::int64_t(Sign) * Row[X]);
    };
    for (int Y = 0; Y < std::min(R, H); ++Y)
        AddRow(Y, 1);
    for (int Y = 0; Y < H; ++Y) {
        if (Y + R < H)
            AddRow(Y + R, 1);
        if (Y - R - 1 >= 0)
            AddRow(Y - R - 1, -1);
        std::uint32_t* Out = &Sums[std::size_t(Y) * W];
        for (int X = 0; X < W; ++X)
            Out[X] = std::uint32_t(Column[std::size_t(X)]);
    }
    return Sums;
}

// How many pixels the clipped window round (X, Y) covers.
std::uint32_t WindowArea(int X, int Y, int W, int H, int R) {
    const int Across = std::min(W, X + R + 1) - std::max(0, X - R);
    const int Down = std::min(H, Y + R + 1) - std::max(0, Y - R);
    return std::uint32_t(Across) * std::uint32_t(Down);
}

// Brightness 0 to 255 of each pixel. Not softened: that would wash out lines one pixel wide,
// and the grain of a photo is taken away with the specks.
TValues Brightness(const TBitmap& Image) {
    const int W = Image.Width(), H = Image.Height();
    TValues Values(std::size_t(W) * H);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const TColor C = Image.Pixel(X, Y);
            Values[std::size_t(Y) * W + X] = std::uint32_t(
                (299 * GetRValue(C) + 587 * GetGValue(C) + 114 * GetBValue(C)) / 1000);
        }
    return Values;
}

// Per mille of the paper's brightness below which a pixel is a line: a line's edge, blurred
// by the camera, lies near half way between paper and ink.
int LineShare(int Lines) {
    return 550 + 40 * std::clamp(Lines, -MaxLinesStep, MaxLinesStep);
}

// A pixel darker than this per mille of the window's mean may be ink and takes no part in
// the paper's brightness.
constexpr int MaybeInkShare = 880;

// Connected areas of Value (8 neighbours for lines, 4 for paper, so that the two never
// cross) smaller than MinArea take the other value; paper touching the edge stays.
void RemoveSmallAreas(TLineMask& Mask, std::uint8_t Value, std::size_t MinArea) {
    const int W = Mask.Width, H = Mask.Height;
    std::vector<std::uint8_t> Seen(Mask.Black.size(), 0);
    std::vector<std::size_t> Area, Stack;
    for (std::size_t Start = 0; Start < Mask.Black.size(); ++Start) {
        if (Seen[Start] || Mask.Black[Start] != Value)
            continue;
        Area.clear();
        Stack.assign(1, Start);
        Seen[Start] = 1;
        bool TouchesEdge = false;
        while (!Stack.empty()) {
            const std::size_t I = Stack.back();
            Stack.pop_back();
            Area.push_back(I);
            const int X = int(I % std::size_t(W)), Y = int(I / std::size_t(W));
            TouchesEdge = TouchesEdge || X == 0 || Y == 0 || X == W - 1 || Y == H - 1;
            for (int DY = -1; DY <= 1; ++DY)
                for (int DX = -1; DX <= 1; ++DX) {
                    const int NX = X + DX, NY = Y + DY;
                    if ((DX == 0 && DY == 0) || NX < 0 || NY < 0 || NX >= W || NY >= H ||
                        (Value == 0 && DX != 0 && DY != 0))
                        continue;
                    const std::size_t N = std::size_t(NY) * W + NX;
                    if (!Seen[N] && Mask.Black[N] == Value) {
                        Seen[N] = 1;
                        Stack.push_back(N);
                    }
                }
        }
        if (Area.size() < MinArea && !(Value == 0 && TouchesEdge))
            for (const std::size_t I : Area)
                Mask.Black[I] = std::uint8_t(1 - Value);
    }
}

} // namespace

TBitmap FollowLightLineArt(const TBitmap& Image, int Lines) {
    const int W = Image.Width(), H = Image.Height();
    if (Image.Empty())
        return Image;
    const TValues Grey = Brightness(Image);
    // A window wide enough that lines cover little of it, narrow enough that the light
    // changes little across it.
    const int R = std::max(8, std::min(W, H) / 16);
    const TValues Means = BoxSums(Grey, W, H, R);
    TValues Paper(Grey.size()), PaperCount(Grey.size());
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const std::size_t I = std::size_t(Y) * W + X;
            const bool MaybeInk = std::uint64_t(Grey[I]) * 1000 * WindowArea(X, Y, W, H, R) <
                                  std::uint64_t(Means[I]) * MaybeInkShare;
            Paper[I] = MaybeInk ? 0 : Grey[I];
            PaperCount[I] = MaybeInk ? 0 : 1;
        }
    const TValues PaperSums = BoxSums(Paper, W, H, R);
    const TValues PaperCounts = BoxSums(PaperCount, W, H, R);
    const int Share = LineShare(Lines);
    TLineMask Mask{W, H, std::vector<std::uint8_t>(Grey.size())};
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const std::size_t I = std::size_t(Y) * W + X;
            // Where ink fills the whole window, the window's own mean stands for the paper.
            const std::uint64_t Sum = PaperCounts[I] ? PaperSums[I] : Means[I];
            const std::uint64_t Count = PaperCounts[I] ? PaperCounts[I] : WindowArea(X, Y, W, H, R);
            Mask.Black[I] = std::uint64_t(Grey[I]) * 1000 * Count < Sum * std::uint64_t(Share);
        }
    // Specks: noise and dirt, far smaller than any mark a drawing is made of, and pinholes
    // of the same size in the lines.
    const std::size_t Speck = std::max<std::size_t>(6, std::size_t(W) * H / 60000);
    RemoveSmallAreas(Mask, 1, Speck);
    RemoveSmallAreas(Mask, 0, Speck);
    TBitmap Out(W, H);
    PaintMask(Mask, Out);
    return Out;
}
