// The colouring pictures we ship, read as the program reads them: the catalogue lists each file
// once in theme groups, and every picture is pure line art whose areas a small hand can fill.
#include "RegionCheckU.h"
#include "Warnings.h"
#include "files/AppUtilsU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "painting/RasterOpsU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string DataDir = PICTURES_DATA_DIR;

// The ShippedPicture tests are made from this list too, so a file missing from the catalogue would
// get no tests of its own. The comparison with the folder below catches that.
std::vector<std::string> Catalogue() {
    return TIniFile(DataDir + "/catalog.ini").ReadSection("Catalog");
}

// The part before the first underscore: "farm_cow" gives "farm". A name without an underscore is
// its own theme.
std::string ThemeOf(const std::string& Name) {
    return Name.substr(0, Name.find('_'));
}

TEST(Catalogue, ListsEveryPictureOnceGroupedByTheme) {
    const std::vector<std::string> Names = Catalogue();
    EXPECT_GE(Names.size(), 60u);
    const std::set<std::string> Listed(Names.begin(), Names.end());
    // A set drops repeats, so it is smaller than the list if a name occurs twice.
    EXPECT_EQ(Listed.size(), Names.size()) << "a picture is listed twice";
    std::set<std::string> Files;
    for (const auto& Entry : std::filesystem::directory_iterator(DataDir + "/pictures"))
        Files.insert(Entry.path().filename().string());
    // Fails both for a listed picture without a file and for a file that is not listed.
    EXPECT_EQ(Listed, Files);
    // A theme that appears again after another one has been split up.
    std::vector<std::string> Runs;
    // Keeps one entry for each unbroken run of a theme. Themes a, a, b, a give the runs a, b, a:
    // three runs but two different themes, so the sizes differ.
    for (const std::string& Name : Names)
        if (Runs.empty() || Runs.back() != ThemeOf(Name))
            Runs.push_back(ThemeOf(Name));
    EXPECT_EQ(std::set<std::string>(Runs.begin(), Runs.end()).size(), Runs.size());
}

class ShippedPicture : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { Picture.LoadFromFile(DataDir + "/pictures/" + GetParam()); }

    // Made before SetUp loads the picture, so that warnings given while loading are caught.
    TWarningCollector Collected;
    // A reference to the collector's own list, so it has to be declared after the collector.
    std::vector<std::string>& Warnings = Collected.Warnings;
    TVxGraphic Picture;
};

TEST_P(ShippedPicture, LoadsWithItsTextsAndSize) {
    EXPECT_EQ(Warnings, std::vector<std::string>{});
    EXPECT_EQ(Picture.Version(), PictureVersion);
    EXPECT_FALSE(Picture.Title().empty());
    EXPECT_EQ(Picture.Author(), "Tintwick");
    EXPECT_FALSE(Picture.Description().empty());
    // Comparing the long and the short side lets upright and wide pictures pass alike: 480 x 640
    // is as good as 640 x 480.
    const int Long = std::max(Picture.Width(), Picture.Height());
    const int Short = std::min(Picture.Width(), Picture.Height());
    EXPECT_TRUE(Long >= 640 && Long <= 1600 && Short >= 480 && Short <= 1200)
        << Picture.Width() << " x " << Picture.Height();
    EXPECT_FALSE(Picture.Image().HasTransparency);
}

TEST_P(ShippedPicture, IsBlackOnWhiteWithAreasBigEnoughToFill) {
    const TBitmap& Pixels = Picture.Image().Pixels;
    ASSERT_FALSE(Pixels.Empty());
    TLineArt Art{Pixels.Width(), Pixels.Height(), {}};
    int Grey = 0;
    // The art is stored row by row, so Y has to be the outer loop.
    for (int Y = 0; Y < Art.Height; ++Y)
        for (int X = 0; X < Art.Width; ++X) {
            const TColor C = Pixels.Pixel(X, Y);
            // Counts each pixel that is neither pure black nor pure white, such as a smoothed
            // edge.
            Grey += C != clBlack && C != clWhite;
            Art.White.push_back(C == clWhite);
        }
    EXPECT_EQ(Grey, 0);
    EXPECT_EQ(RegionFaults(Art), std::vector<std::string>{});

    // The program's fill, which stops only at pure black, colours exactly each area found:
    // every area in its own colour, then count what each colour covers.
    const std::vector<TWhiteRegion> Regions = FindWhiteRegions(Art);
    // The area's number plus one goes into the red byte below, so there must be fewer areas than a
    // byte has values. With at most 249 areas the reds run from 1 to 249, clear of white's 255.
    ASSERT_LT(Regions.size(), 250u);
    TBitmap Page = Pixels;
    for (std::size_t I = 0; I < Regions.size(); ++I)
        FloodFillBorder(Page, {Regions[I].SeedX, Regions[I].SeedY}, clBlack, RGB(int(I) + 1, 7, 7),
                        mmOver);
    std::vector<int> Painted(Regions.size(), 0);
    for (int Y = 0; Y < Page.Height(); ++Y)
        for (int X = 0; X < Page.Width(); ++X)
            if (const TColor C = Page.Pixel(X, Y); C != clBlack)
                ++Painted.at(GetRValue(C) - 1);
    for (std::size_t I = 0; I < Regions.size(); ++I)
        EXPECT_EQ(Painted[I], Regions[I].Area)
            << "area at (" << Regions[I].SeedX << ", " << Regions[I].SeedY << ")";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedPicture, testing::ValuesIn(Catalogue()),
                         [](const testing::TestParamInfo<std::string>& Info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, and each must be unique. "big-cow" becomes "big_cow", so two
                             // pictures may not differ only in such characters or in the
                             // extension.
                             std::string Name = Info.param.substr(0, Info.param.rfind('.'));
                             std::replace_if(
                                 Name.begin(), Name.end(), [](char C) { return !std::isalnum(C); },
                                 '_');
                             return Name;
                         });

} // namespace
