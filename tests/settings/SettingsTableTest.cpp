// The settings table against everything else that describes a setting: the shipped files,
// the README's table for parents, the help pages and the sources, which name no key.
#include "settings/SettingsTableU.h"

#include "files/AsciiTextU.h"
#include "files/IniFileU.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string Source = TINTWICK_SOURCE_DIR "/";

std::string ReadText(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

const char* FileName(TSettingsFileKind File) {
    return File == TSettingsFileKind::App ? "tintwick.ini" : "settings.ini";
}

// "settings.ini [Coloring] MixToBrush", the way the README's table names a setting.
std::string Place(const std::string& File, const std::string& Section, const std::string& Key) {
    return File + " [" + Section + "] " + Key;
}

std::string Place(const TSetting& Row) {
    return Place(FileName(Row.File), Row.Section, Row.Key);
}

std::set<std::string> TablePlaces() {
    std::set<std::string> Places;
    for (const TSetting* Row : SettingsTable)
        Places.insert(Place(*Row));
    return Places;
}

TEST(SettingsTable, RowsAreWhole) {
    std::set<std::string> Seen;
    for (const TSetting* Row : SettingsTable) {
        SCOPED_TRACE(Row->Key);
        EXPECT_TRUE(Seen.insert(LowerAscii(Row->Section + std::string("/") + Row->Key)).second)
            << "named twice";
        const bool Numeric =
            Row->Kind == TSettingKind::Bool || Row->Kind == TSettingKind::Integer ||
            Row->Kind == TSettingKind::Clamped || Row->Kind == TSettingKind::LowByte;
        if (Numeric) {
            EXPECT_EQ(std::to_string(ParseIniInteger(Row->Default, -999)), Row->Default);
        }
        if (Row->Kind != TSettingKind::Bool && Numeric) {
            EXPECT_LT(Row->Min, Row->Max);
            const int Default = ParseIniInteger(Row->Default, 0);
            EXPECT_TRUE(Default >= Row->Min && Default <= Row->Max) << "default out of range";
        }
        if (Row->Group != TParentGroup::None) {
            EXPECT_NE(Row->Label, nullptr) << "on the parent's window without a label";
        }
        for (int Value = Row->Min; Row->Choices[0] && Value <= Row->Max; ++Value)
            EXPECT_NE(Row->Choices[std::size_t(Value - Row->Min)], nullptr) << Value;
    }
}

// The parent's window finds every text a row names in the English language file (the
// language tests hold the other languages to the English one).
TEST(SettingsTable, ParentTextsExist) {
    const TIniFile English(Source + "data/tintwick_English.ini");
    for (const TSetting* Row : SettingsTable) {
        SCOPED_TRACE(Row->Key);
        std::vector<const char*> Texts = {Row->Label, Row->Help};
        Texts.insert(Texts.end(), Row->Choices.begin(), Row->Choices.end());
        for (const char* Text : Texts) {
            if (Text) {
                EXPECT_NE(English.ReadString("Parent", Text, ""), "") << Text;
            }
        }
    }
}

// The shipped files set every row to its shipped value, and hold no key of these sections
// that the table lacks.
TEST(SettingsTable, ShippedFilesHoldEveryRow) {
    std::set<std::string> Shipped;
    for (const TSettingsFileKind File : {TSettingsFileKind::App, TSettingsFileKind::System}) {
        const TIniFile Ini(Source + "data/" + FileName(File));
        std::set<std::string> Sections;
        for (const TSetting* Row : SettingsTable) {
            if (Row->File != File)
                continue;
            Sections.insert(Row->Section);
            SCOPED_TRACE(Place(*Row));
            EXPECT_TRUE(Ini.ValueExists(Row->Section, Row->Key)) << "missing";
            EXPECT_EQ(Ini.ReadString(Row->Section, Row->Key, "(none)"), Row->ShippedValue());
        }
        for (const std::string& Section : Sections)
            for (const std::string& Key : Ini.ReadSection(Section))
                Shipped.insert(Place(FileName(File), Section, Key));
    }
    const std::set<std::string> Table = TablePlaces();
    for (const std::string& Key : Shipped) {
        EXPECT_TRUE(Table.count(Key)) << Key << " is shipped but not in the settings table";
    }
}

// Each row of the README's settings table names the file and section, then the keys.
TEST(SettingsTable, ReadmeListsEveryRow) {
    const std::string Readme = ReadText(Source + "README.md");
    const std::regex Line(R"(^\| (\S+\.ini) \[(\w+)\] \| ([^|]*) \|)");
    const std::regex Key("`(\\w+)`");
    std::set<std::string> Listed;
    std::istringstream In(Readme);
    for (std::string Text; std::getline(In, Text);) {
        std::smatch Match;
        if (!std::regex_search(Text, Match, Line))
            continue;
        const std::string Keys = Match[3];
        for (std::sregex_iterator It(Keys.begin(), Keys.end(), Key), End; It != End; ++It)
            Listed.insert(Place(Match[1], Match[2], (*It)[1]));
    }
    EXPECT_EQ(Listed, TablePlaces());
}

// Every help page describes every setting of settings.ini: the [Coloring] ones in its table
// of keys and shipped values (several keys may share a line: "PalSize, MixSize" / "20, 8";
// an empty value is written in words, in brackets), the others by name.
TEST(SettingsTable, HelpPagesDescribeEverySetting) {
    const std::regex Row(R"(<tr><td>([A-Za-z]+(?:, [A-Za-z]+)*)</td><td>([^<]*)</td>)");
    int Pages = 0;
    for (const auto& Entry : fs::directory_iterator(Source + "data/help")) {
        if (Entry.path().extension() != ".html")
            continue;
        ++Pages;
        SCOPED_TRACE(Entry.path().filename().string());
        const std::string Page = ReadText(Entry.path());
        std::map<std::string, std::string> Described; // key -> value shown
        for (std::sregex_iterator It(Page.begin(), Page.end(), Row), End; It != End; ++It) {
            std::istringstream Keys((*It)[1].str());
            std::istringstream Values((*It)[2].str());
            std::string Name;
            std::string Value;
            while (std::getline(Keys, Name, ',')) {
                if (!std::getline(Values, Value, ','))
                    Value.clear();
                auto Trim = [](std::string S) {
                    S.erase(0, S.find_first_not_of(' '));
                    S.erase(S.find_last_not_of(' ') + 1);
                    return S;
                };
                Described[Trim(Name)] = Trim(Value);
            }
        }
        std::set<std::string> Coloring;
        for (const TSetting* Setting : SettingsTable) {
            if (Setting->File != TSettingsFileKind::System)
                continue;
            SCOPED_TRACE(Setting->Key);
            if (std::string(Setting->Section) != "Coloring") {
                EXPECT_NE(Page.find("<code>" + std::string(Setting->Key) + "</code>"),
                          std::string::npos);
                continue;
            }
            Coloring.insert(Setting->Key);
            const auto Found = Described.find(Setting->Key);
            ASSERT_NE(Found, Described.end()) << "not in the table of keys";
            const std::string Shipped = Setting->ShippedValue();
            if (Shipped.empty()) {
                EXPECT_TRUE(Found->second.starts_with('(') && Found->second.ends_with(')'))
                    << Found->second;
            } else {
                EXPECT_EQ(Found->second, Shipped);
            }
        }
        for (const auto& [Name, Value] : Described) {
            EXPECT_TRUE(Coloring.count(Name)) << Name << " is described but not in the table";
        }
    }
    EXPECT_GT(Pages, 0);
}

// A key is written in quotes only in the table; the code takes it from the row. Some keys
// are also other things' names: "Save" a button, a hotspot and its picture, "Sounds" the
// theme's sound folder, "Voices" the theme's voice folder, "Catalog" the section of catalog.ini.
TEST(SettingsTable, OnlyTheTableNamesAKey) {
    const std::set<std::string> OtherNames = {"Save", "Sounds", "Voices", "Catalog"};
    const fs::path Table = fs::path(Source) / "src/settings/SettingsTableU.h";
    for (const char* Folder : {"src", "tools"})
        for (const auto& Entry : fs::recursive_directory_iterator(Source + Folder)) {
            const std::string Ext = Entry.path().extension().string();
            if ((Ext != ".cpp" && Ext != ".h") || fs::equivalent(Entry.path(), Table))
                continue;
            const std::string Text = ReadText(Entry.path());
            for (const TSetting* Row : SettingsTable) {
                if (!OtherNames.count(Row->Key)) {
                    EXPECT_EQ(Text.find("\"" + std::string(Row->Key) + "\""), std::string::npos)
                        << Entry.path().string() << " names " << Row->Key;
                }
            }
        }
}

} // namespace
