// Every input that once made a fuzz target fail stays here: data/reliability/<harness>/ holds
// them, and each is replayed through the harness that found it.
#include "FuzzHarnesses.h"

#include "theme/ThemeSettingsU.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

void PrintTo(const TFuzzHarness& Harness, std::ostream* Out) {
    *Out << Harness.Name;
}

namespace {

namespace fs = std::filesystem;

const fs::path RegressionFolder = fs::path(TEST_DATA_DIR) / "reliability";

std::vector<std::uint8_t> FileBytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(In), {});
}

class FuzzRegression : public testing::TestWithParam<TFuzzHarness> {};

TEST_P(FuzzRegression, EveryKeptInputIsHandled) {
    const TFuzzHarness& Harness = GetParam();
    const fs::path Folder = RegressionFolder / Harness.Name;
    if (!fs::is_directory(Folder))
        return; // nothing this harness found so far
    for (const fs::directory_entry& Input : fs::directory_iterator(Folder)) {
        SCOPED_TRACE(Input.path().string());
        const std::vector<std::uint8_t> Bytes = FileBytes(Input.path());
        EXPECT_NO_THROW(Harness.Run(Bytes.data(), Bytes.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Harnesses, FuzzRegression, testing::ValuesIn(FuzzHarnesses()),
                         [](const testing::TestParamInfo<TFuzzHarness>& Info) {
                             return std::string(Info.param.Name);
                         });

TEST(FuzzRegressionFolders, EachIsNamedAfterAHarness) {
    // A misnamed folder would silently never be replayed.
    for (const fs::directory_entry& Folder : fs::directory_iterator(RegressionFolder))
        EXPECT_NE(FindFuzzHarness(Folder.path().filename().string()), nullptr) << Folder.path();
}

TEST(FuzzFiles, SplitAndJoinAreInverse) {
    const std::vector<std::string> Files = {"[System]\nApp=a.ini", "", "x\n;;-\n"};
    const std::string All = JoinFuzzFiles(Files);
    const auto Parts =
        SplitFuzzFiles(reinterpret_cast<const std::uint8_t*>(All.data()), All.size());
    EXPECT_EQ(std::vector<std::string>(Parts.begin(), Parts.end()), Files);
}

// Found by the settings fuzzer: a huge width overflowed the rectangle's right edge.
TEST(ThemeRectangles, HugeSizesClampInsteadOfOverflowing) {
    TTempFolder Folder;
    const TIniFile Theme(
        Folder.Write("theme.ini", "[Big]\nx=-1\ny=$80000000\nw=2147483647\nh=$80000000\n"));
    const TRect Rect = ReadRect(Theme, TClientSize{800, 600}, "Big");
    EXPECT_EQ(Rect.Left, 799);
    EXPECT_EQ(Rect.Right, INT_MAX);
    EXPECT_EQ(Rect.Top, INT_MIN + 600);
    EXPECT_EQ(Rect.Bottom, INT_MIN);
}

} // namespace
