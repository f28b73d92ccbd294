// Labels white areas with a 4-connected flood, then sizes each by area and largest square.
#include "RegionCheckU.h"

#include <algorithm>

// Splits the white pixels of a line picture into areas, measures them, reports those too small or
// too thin, and blackens tiny leftovers. The labelling is the base of it all: numbers are given in
// reading order of each area's first pixel, and the measuring and sealing functions use them as
// indices into their own lists. Sealing changes the picture in place, so labels and measurements
// taken before it no longer describe the picture afterwards.
std::vector<int> LabelWhiteRegions(const TLineArt& Art) {
    const int W = Art.Width;
    const int H = Art.Height;
    std::vector<int> Labels(std::size_t(W) * H, -1);
    std::vector<int> Pending;
    int Next = 0;
    for (int Start = 0; Start < W * H; ++Start) {
        if (Labels[Start] >= 0 || Art.White[Start] == 0)
            continue;
        // Labelled when pushed, not when popped, so a pixel enters Pending at most once.
        Labels[Start] = Next;
        Pending.push_back(Start);
        while (!Pending.empty()) {
            const int P = Pending.back();
            Pending.pop_back();
            const int X = P % W;
            const int Y = P / W;
            auto Visit = [&](int Q) {
                if (Labels[Q] < 0 && Art.White[Q] != 0) {
                    Labels[Q] = Next;
                    Pending.push_back(Q);
                }
            };
            // The edge tests keep P - 1 and P + 1 from running on into the neighbouring row, and
            // the row steps from leaving the array. Diagonal neighbours are not visited, so a fill
            // does not leak between two black pixels that touch at a corner.
            if (X > 0)
                Visit(P - 1);
            if (X + 1 < W)
                Visit(P + 1);
            if (Y > 0)
                Visit(P - W);
            if (Y + 1 < H)
                Visit(P + W);
        }
        ++Next;
    }
    return Labels;
}

namespace {

// Chamfer distance (3 per straight step, 4 per diagonal) from each white pixel to the nearest
// black pixel or the picture's edge, in two passes.
std::vector<int> DistanceToOutline(const TLineArt& Art) {
    const int W = Art.Width;
    const int H = Art.Height;
    std::vector<int> D(std::size_t(W) * H);
    // Outside the picture counts as distance 0, so the edge acts as an outline and the first pass
    // needs no large starting value.
    auto At = [&](int X, int Y) { return X < 0 || Y < 0 || X >= W || Y >= H ? 0 : D[Y * W + X]; };
    // Going down and right, each pixel reads neighbours to the left and above, which already hold
    // their values from this pass.
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            D[Y * W + X] = Art.IsWhite(X, Y)
                               ? std::min({At(X - 1, Y) + 3, At(X, Y - 1) + 3, At(X - 1, Y - 1) + 4,
                                           At(X + 1, Y - 1) + 4})
                               : 0;
    // Going back up and left brings in the outlines to the right and below. Black pixels stay 0; a
    // white one is at least 3.
    for (int Y = H - 1; Y >= 0; --Y)
        for (int X = W - 1; X >= 0; --X)
            if (D[Y * W + X] > 0)
                D[Y * W + X] = std::min({D[Y * W + X], At(X + 1, Y) + 3, At(X, Y + 1) + 3,
                                         At(X + 1, Y + 1) + 4, At(X - 1, Y + 1) + 4});
    return D;
}

} // namespace

std::vector<TWhiteRegion> FindWhiteRegions(const TLineArt& Art) {
    const std::vector<int> Labels = LabelWhiteRegions(Art);
    const std::vector<int> Distance = DistanceToOutline(Art);
    std::vector<TWhiteRegion> Regions;
    std::vector<int> Deepest;
    for (std::size_t P = 0; P < Labels.size(); ++P) {
        const int Label = Labels[P];
        if (Label < 0)
            continue;
        // Labels first turn up in the order 0, 1, 2, so an unknown one equals the list's size, and
        // the pixel at hand is the area's seed.
        if (Label == int(Regions.size())) {
            Regions.push_back(TWhiteRegion{0, 0, int(P % Art.Width), int(P / Art.Width)});
            Deepest.push_back(0);
        }
        ++Regions[Label].Area;
        // The deepest pixel sets the thickness: a depth of 3 gives 2 * 3 / 3 - 1 = 1 pixel, 24
        // gives 15. Integer division rounds down, so 22 gives 13 and 23 gives 14.
        Deepest[Label] = std::max(Deepest[Label], Distance[P]);
    }
    // A pixel k steps from the outline lies in a band about 2k - 1 pixels wide.
    for (std::size_t I = 0; I < Regions.size(); ++I)
        Regions[I].Thickness = std::max(1, 2 * Deepest[I] / 3 - 1);
    return Regions;
}

std::vector<std::string> RegionFaults(const TLineArt& Art, const TRegionRules& Rules) {
    std::vector<std::string> Faults;
    for (const TWhiteRegion& Region : FindWhiteRegions(Art)) {
        const bool TooSmall = Region.Area < Rules.MinArea;
        const bool TooThin = Region.Thickness < Rules.MinThickness;
        if (!TooSmall && !TooThin)
            continue;
        // An area that breaks both rules is reported as small; its thickness is still in the text.
        Faults.push_back(std::string(TooSmall ? "small" : "thin") + " area of " +
                         std::to_string(Region.Area) + " px, " + std::to_string(Region.Thickness) +
                         " px thick, at (" + std::to_string(Region.SeedX) + ", " +
                         std::to_string(Region.SeedY) + ")");
    }
    return Faults;
}

int SealPinholes(TLineArt& Art, int MaxArea) {
    const std::vector<int> Labels = LabelWhiteRegions(Art);
    std::vector<int> Areas;
    for (const int Label : Labels) {
        if (Label < 0)
            continue;
        if (Label >= int(Areas.size()))
            Areas.resize(Label + 1, 0);
        ++Areas[Label];
    }
    // The limit itself is spared: with MaxArea 20, an area of 19 pixels goes black and one of 20
    // stays.
    for (std::size_t P = 0; P < Labels.size(); ++P)
        if (Labels[P] >= 0 && Areas[Labels[P]] < MaxArea)
            Art.White[P] = 0;
    return int(std::count_if(Areas.begin(), Areas.end(), [&](int A) { return A < MaxArea; }));
}

int SealSlivers(TLineArt& Art, int MaxArea, int MaxThickness) {
    const std::vector<TWhiteRegion> Regions = FindWhiteRegions(Art);
    std::vector<bool> Sliver(Regions.size());
    for (std::size_t I = 0; I < Regions.size(); ++I)
        Sliver[I] = Regions[I].Area < MaxArea && Regions[I].Thickness <= MaxThickness;
    // The picture has not changed since Regions was made, so these labels index the same areas.
    const std::vector<int> Labels = LabelWhiteRegions(Art);
    for (std::size_t P = 0; P < Labels.size(); ++P)
        if (Labels[P] >= 0 && Sliver[Labels[P]])
            Art.White[P] = 0;
    return int(std::count(Sliver.begin(), Sliver.end(), true));
}
