// Finds the areas a fill would colour in a line picture and judges whether small hands can hit
// them; shared by the picture generator and the picture tests, so it knows nothing of Qt.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// One area of white pixels, 4-connected as the fill spreads.
struct TWhiteRegion {
    int Area = 0;      // pixels
    int Thickness = 0; // width of the widest round dab that fits inside it, in pixels
    int SeedX = 0;     // its first pixel in reading order
    int SeedY = 0;
};

// How large an area must be for a child's fill click.
struct TRegionRules {
    int MinArea = 900;     // about 30 x 30 pixels
    int MinThickness = 14; // no slivers: a dab 14 pixels wide must fit somewhere inside
};

// A picture seen as outline (black) and paintable (white) pixels; row-major.
struct TLineArt {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> White; // 1 = white, 0 = black

    bool IsWhite(int X, int Y) const { return White[std::size_t(Y) * Width + X] != 0; }
};

// Every white area, in reading order of their first pixels.
std::vector<TWhiteRegion> FindWhiteRegions(const TLineArt& Art);

// The areas that break the rules, each described in one line ("area 412 px at (120, 88)").
std::vector<std::string> RegionFaults(const TLineArt& Art, const TRegionRules& Rules = {});

// Turns white pinholes of fewer than MaxArea pixels black: where strokes meet at a sharp angle
// the rasteriser can leave a pixel or two uncovered, too small to see or to fill. Returns how
// many pinholes it closed.
int SealPinholes(TLineArt& Art, int MaxArea = 20);

// Turns black the slivers left where a line meets another at a shallow angle: areas of fewer
// than MaxArea pixels in which no dab wider than MaxThickness fits. They read as part of the
// line, and no child could fill them. Returns how many it closed.
int SealSlivers(TLineArt& Art, int MaxArea = 300, int MaxThickness = 7);

// Labels per pixel (-1 for black, else the region's index in FindWhiteRegions order); for
// showing the areas in false colours while drawing a new picture.
std::vector<int> LabelWhiteRegions(const TLineArt& Art);
