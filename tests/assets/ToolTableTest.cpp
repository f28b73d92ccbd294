// The tool table against what is written elsewhere: the paint screen's hotspot ids that
// themes were made for, the sources (which take every tool name from the table) and the help
// pages (a row per tool, with its key).
#include "painting/MagicPaintU.h"
#include "painting/ToolTableU.h"
#include "settings/VxCommonU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path SourceFolder = TINTWICK_SOURCE_DIR;

std::string ReadText(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// The C++ files of the program, its tools and its tests, below the source folder.
std::vector<fs::path> CppFiles() {
    std::vector<fs::path> Files;
    for (const char* Folder : {"src", "tools", "tests", "bench", "fuzz"})
        for (const auto& Entry : fs::recursive_directory_iterator(SourceFolder / Folder)) {
            const std::string Ext = Entry.path().extension().string();
            if (Entry.is_regular_file() && (Ext == ".cpp" || Ext == ".h"))
                Files.push_back(fs::relative(Entry.path(), SourceFolder));
        }
    return Files;
}

} // namespace

// A theme's generic hotspots act by their place in its list, so these ids are part of the
// theme format: the first 25 are those themes were written for, and every later action takes
// an id after them.
TEST(ToolTable, PaintHotspotIdsKeepTheirWrittenNames) {
    const std::vector<std::string> Written = {
        "Stop",    "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",  "Print",
        "Info",    "Undo",    "ZoomOut", "ZoomIn",  "Size0",   "Size1", "Size2",
        "Size3",   "Size4",   "Size5",   "Size6",   "Fill",    "Brush", "MBrush",
        "Dropper", "Marker",  "Eraser",  "Tap",     "Redo",    "Choose"};
    ASSERT_GE(PaintHotspotNames.size(), Written.size());
    for (std::size_t Id = 0; Id < Written.size(); ++Id)
        EXPECT_EQ(PaintHotspotNames[Id], Written[Id]) << "hotspot id " << Id;
}

// Each tool is described once: its quoted name appears in the table and in no other C++ file
// (this test's list of the written ids aside), so nothing keeps a list of its own.
TEST(ToolTable, ToolNamesAreWrittenOnlyInTheTable) {
    const fs::path Table = "src/painting/ToolTableU.h";
    const fs::path ThisTest = "tests/assets/ToolTableTest.cpp";
    std::vector<std::pair<fs::path, std::string>> Sources;
    for (const fs::path& File : CppFiles())
        Sources.emplace_back(File, ReadText(SourceFolder / File));
    ASSERT_GT(Sources.size(), 100u) << "no sources below " << SourceFolder;

    std::set<std::string> Names;
    for (const TToolTraits& Tool : ToolTable)
        Names.insert(Tool.Name);
    for (int Pointer = 0; Pointer < ToolPointerCount; ++Pointer)
        Names.insert(ToolPointerName(Pointer));
    for (const std::string& Name : Names) {
        const std::string Quoted = "\"" + Name + "\"";
        std::vector<std::string> Found;
        for (const auto& [File, Text] : Sources)
            if (File != Table && File != ThisTest && Text.find(Quoted) != std::string::npos)
                Found.push_back(File.string());
        EXPECT_TRUE(Found.empty())
            << Quoted << " is also written in " << testing::PrintToString(Found);
    }
    const std::string TableText = ReadText(SourceFolder / Table);
    for (const TToolTraits& Tool : ToolTable)
        EXPECT_NE(TableText.find("\"" + std::string(Tool.Name) + "\""), std::string::npos);
}

// Every help page has a row for every tool, which gives the key the theme gives its button,
// and one for every magic paint.
TEST(ToolTable, EveryHelpPageHasARowForEachToolWithItsKey) {
    int Pages = 0;
    for (const auto& Entry : fs::directory_iterator(SourceFolder / "data/help")) {
        if (Entry.path().extension() != ".html")
            continue;
        ++Pages;
        const std::string Page = ReadText(Entry.path());
        for (const TToolTraits& Tool : ToolTable) {
            SCOPED_TRACE(Entry.path().filename().string() + " " + Tool.Name);
            const std::regex Row(std::string("<tr id=\"") + Tool.HelpKey + "\">(.*?)</tr>");
            std::smatch Match;
            ASSERT_TRUE(std::regex_search(Page, Match, Row)) << "no row " << Tool.HelpKey;
            EXPECT_NE(Match[1].str().find(std::string("<kbd>") + Tool.Key + "</kbd>"),
                      std::string::npos)
                << "the row does not give the key " << Tool.Key;
        }
        for (const TMagicPaintTraits& Paint : MagicPaintTable)
            EXPECT_NE(Page.find(std::string("<tr id=\"") + Paint.HelpKey + "\">"),
                      std::string::npos)
                << Entry.path().filename() << " has no row " << Paint.HelpKey;
    }
    EXPECT_GT(Pages, 0);
}
