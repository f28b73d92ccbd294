// The area check that guards our pictures: what it counts as one area, how thick, and which
// pinholes and slivers it closes.
#include "RegionCheckU.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// '#' is outline, anything else is paintable.
TLineArt Art(const std::vector<std::string>& Rows) {
    TLineArt Result{int(Rows[0].size()), int(Rows.size()), {}};
    for (const std::string& Row : Rows)
        for (const char C : Row)
            Result.White.push_back(C == '#' ? 0 : 1);
    return Result;
}

std::vector<int> Areas(const TLineArt& A) {
    std::vector<int> Result;
    for (const TWhiteRegion& R : FindWhiteRegions(A))
        Result.push_back(R.Area);
    return Result;
}

struct TRegionCase {
    const char* Name;
    std::vector<std::string> Rows;
    std::vector<int> Areas; // in reading order of each area's first pixel
    std::vector<int> Thickness;
};

class RegionCase : public testing::TestWithParam<TRegionCase> {};

TEST_P(RegionCase, FindsAreasAsTheFillSpreads) {
    const TRegionCase& Case = GetParam();
    const std::vector<TWhiteRegion> Regions = FindWhiteRegions(Art(Case.Rows));
    std::vector<int> Thickness;
    for (const TWhiteRegion& R : Regions)
        Thickness.push_back(R.Thickness);
    EXPECT_EQ(Areas(Art(Case.Rows)), Case.Areas);
    EXPECT_EQ(Thickness, Case.Thickness);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RegionCase,
    testing::Values(
        // A closed ring: the outside and the hole are separate areas.
        TRegionCase{"Ring",
                    {".......", ".#####.", ".#...#.", ".#...#.", ".#...#.", ".#####.", "......."},
                    {24, 9},
                    {1, 3}},
        // A diagonal stair of outline holds the fill: it spreads only across edges.
        TRegionCase{
            "DiagonalHolds", {"#....", ".#...", "..#..", "...#.", "....#"}, {10, 10}, {1, 1}},
        // One missing outline pixel lets the fill through.
        TRegionCase{"GapLeaks", {".....", "##.##", "....."}, {11}, {1}},
        // A band three pixels wide is three thick however long it is; the edge counts as outline.
        TRegionCase{
            "Band",
            {"############", "............", "............", "............", "############"},
            {36},
            {3}}),
    [](const testing::TestParamInfo<TRegionCase>& Info) { return std::string(Info.param.Name); });

TEST(RegionFaults, NamesSmallAndThinAreasOnly) {
    // A big open area, a 2 x 2 pocket and a slot one pixel high.
    const TLineArt A =
        Art({"................", "................", "................", "..####..........",
             "..#..#..########", "..#..#..#......#", "..####..########", "................"});
    const std::vector<std::string> Faults = RegionFaults(A, TRegionRules{5, 2});
    ASSERT_EQ(Faults.size(), 2u);
    EXPECT_EQ(Faults[0].rfind("small area of 4 px", 0), 0u) << Faults[0];
    EXPECT_EQ(Faults[1].rfind("thin area of 6 px", 0), 0u) << Faults[1];
}

TEST(SealPinholes, ClosesPinholesAndKeepsAreas) {
    // Boxes holding 1, 4 and 2 white pixels.
    TLineArt A = Art({"..........", ".###.####.", ".#.#.#..#.", ".###.#..#.", ".....####.",
                      "....####..", "....#..#..", "....####.."});
    EXPECT_EQ(SealPinholes(A, 3), 2);
    EXPECT_EQ(Areas(A), (std::vector<int>{43, 4}));
}

TEST(SealSlivers, ClosesSmallThinAreasOnly) {
    // A slot one pixel high (small and thin), a 3 x 3 pocket (small but thick) and a long slot
    // (thin but large): only the first is a sliver.
    TLineArt A = Art({"....................", ".#####..#####.......", ".#...#..#...#.......",
                      ".#####..#...#.......", "........#...#.......", "........#####.......",
                      "####################", "....................", "####################"});
    EXPECT_EQ(SealSlivers(A, 12, 1), 1);
    EXPECT_EQ(Areas(A), (std::vector<int>{80, 9, 20}));
}

} // namespace
