// The settings reader's rules, read from memory and from files, and the atomic writer.
#include "files/FileIoU.h"
#include "files/IniFileU.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include <climits>
#include <random>

namespace {

// One row of the table for reading from memory. The fields are C strings, so a text ends at its
// first NUL and cannot contain one; Rule is printed when the row fails.
struct TReadCase {
    const char* Rule;
    const char* Text;
    const char* Section;
    const char* Key;
    // The default is a text that no row stores as a value, so an absent key gives "<default>"
    // while "k=" gives "", and the two cannot be confused.
    const char* Expected; // with the default "<default>"
};

// Rows do not depend on each other, since a new TIniText is built for each. The generated test
// names end in the row's index, so a row inserted in the middle renumbers those after it.
const TReadCase ReadCases[] = {
    {"names ignore case", "[System]\nTheme=t\n", "SYSTEM", "theme", "t"},
    {"blanks around name and value", "[S]\n  k  =  two words  \n", "S", "k", "two words"},
    {"blanks inside the brackets", "[ S ]\nk=v\n", "s", "K", "v"},
    {"one pair of double quotes", "[S]\nk=\"  padded  \"\n", "S", "k", "  padded  "},
    {"only one pair", "[S]\nk=\"\"x\"\"\n", "S", "k", "\"x\""},
    {"single quotes", "[S]\nk='x'\n", "S", "k", "x"},
    {"quotes that do not match stay", "[S]\nk=\"x'\n", "S", "k", "\"x'"},
    {"a lone quote stays", "[S]\nk=\"\n", "S", "k", "\""},
    {"present empty value is not the default", "[S]\nk=\n", "S", "k", ""},
    {"blank value is empty too", "[S]\nk=   \n", "S", "k", ""},
    {"absent key gives the default", "[S]\nother=1\n", "S", "k", "<default>"},
    {"line without '=' has no value", "[S]\nk\n", "S", "k", "<default>"},
    {"key of another section", "[A]\nk=a\n[B]\nj=b\n", "B", "k", "<default>"},
    {"lines before any section", "k=top\n[S]\n", "S", "k", "<default>"},
    {"first of two equal keys", "[S]\nk=first\nK=second\n", "S", "k", "first"},
    {"repeated section continues", "[S]\na=1\n[T]\nk=t\n[s]\nk=again\n", "S", "k", "again"},
    {"comment lines", "[S]\n;k=commented\n", "S", "k", "<default>"},
    {"'=' inside the value", "[S]\nk=a=b\n", "S", "k", "a=b"},
    {"CR LF line breaks", "[S]\r\nk=v\r\nj=w\r\n", "S", "j", "w"},
    {"CR line breaks", "[S]\rk=v\rj=w\r", "S", "k", "v"},
    {"no break after the last line", "[S]\nk=last", "S", "k", "last"},
    {"byte order mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
    {"non-ASCII text", "[S]\nk=B\xC3\xA4r\n", "S", "k", "B\xC3\xA4r"},
};

// Empty on purpose: it only ties the row type to the suite name. Without the INSTANTIATE line
// below, the rows would not run.
class IniReadRule : public testing::TestWithParam<TReadCase> {};

TEST_P(IniReadRule, GivesTheExpectedValue) {
    const TReadCase& C = GetParam();
    EXPECT_EQ(TIniText(C.Text).ReadString(C.Section, C.Key, "<default>"), C.Expected) << C.Rule;
}

INSTANTIATE_TEST_SUITE_P(Rules, IniReadRule, testing::ValuesIn(ReadCases));

// The limit counts characters, not bytes. With ASCII the two are the same, so 3000 bytes come back
// as 2047.
TEST(IniRead, LongValuesAreCutAt2047CharactersNeverInsideOne) {
    const std::string Ascii(3000, 'x');
    EXPECT_EQ(TIniText("[S]\nk=" + Ascii).ReadString("S", "k", ""), std::string(2047, 'x'));

    // Two bytes per character tell the two ways of counting apart: 2047 characters are 4094 bytes
    // here, while a cut after 2047 bytes would split the 1024th character.
    std::string Umlauts;
    for (int I = 0; I < 3000; ++I)
        Umlauts += "\xC3\xA4";
    const std::string Cut = TIniText("[S]\nk=" + Umlauts).ReadString("S", "k", "");
    EXPECT_EQ(Cut, Umlauts.substr(0, 2 * 2047));

    // The cut comes after the quotes are removed.
    EXPECT_EQ(TIniText("[S]\nk=\"" + Ascii + "\"").ReadString("S", "k", ""),
              std::string(2047, 'x'));
}

TEST(IniRead, KeyListsAreInFileOrderWithoutCommentsOrOtherSections) {
    // "moon.twk" has no '=' and is still listed, although ReadString would give the default for
    // such a line. The second [catalog] part adds to the first despite its other case.
    const TIniText Text("[Catalog]\nzebra.twk=\n; old.twk=\nApple.twk=1\n[Other]\nx=1\n"
                        "[catalog]\nmoon.twk\n");
    EXPECT_EQ(Text.ReadSection("CATALOG"),
              (std::vector<std::string>{"zebra.twk", "Apple.twk", "moon.twk"}));
    EXPECT_TRUE(Text.ReadSection("Missing").empty());
}

// 200 names of 100 bytes, each with one separator, come to 20200 bytes, so the list has to stop
// early.
TEST(IniRead, KeyListStopsAfter16384BytesOfNames) {
    std::string Text = "[S]\n";
    for (int I = 0; I < 200; ++I) {
        std::string Name = std::to_string(1000 + I) + std::string(96, 'n'); // 100 bytes
        Text += Name + "=\n";
    }
    const std::vector<std::string> Keys = TIniText(Text).ReadSection("S");
    // 16384 / 101 is 162 whole names, or 16362 bytes; a 163rd would reach 16463. The names start
    // at 1000, so the last one kept is 1161. This is an ASSERT because back() on an empty list is
    // undefined.
    ASSERT_EQ(Keys.size(), 16384u / 101u); // each name counts with its separator
    EXPECT_EQ(Keys.back().substr(0, 4), "1161");
}

// Repeated keys are both listed, each with the value of its own line: Dark gives 0 and DARK gives
// 1, where ReadString would stop at the first. A line without '=' comes back as "Bare=", just like
// an empty value.
TEST(IniRead, SectionValuesPairEachLineWithItsOwnCleanedValue) {
    const TIniText Text("[Palettes]\nPastel = 1\nDark=\"0\"\nEmpty=\nBare\nDARK=1\n");
    EXPECT_EQ(Text.ReadSectionValues("palettes"),
              (std::vector<std::string>{"Pastel=1", "Dark=0", "Empty=", "Bare=", "DARK=1"}));
}

struct TIntegerCase {
    const char* Text;
    // No row holds a text that parses to -7, so -7 here means the text was refused. A row for "-7"
    // would prove nothing.
    int Expected; // with the default -7
};

// Decimal must fit a signed int, so 2147483648 is refused. Hex may fill 32 bits and is taken as a
// bit pattern: $FFFFFFFF becomes -1 and 0xFF000005 becomes -16777211, while $100000000 needs a
// 33rd bit. A minus goes with decimal only, and neither a plus nor a leading blank is accepted.
const TIntegerCase IntegerCases[] = {
    {"123", 123},
    {"-5", -5},
    {"0", 0},
    {"-0", 0},
    {"$FF", 255},
    {"$ff", 255},
    {"0xFF", 255},
    {"0Xff", 255},
    {"2147483647", INT_MAX},
    {"-2147483648", INT_MIN},
    {"2147483648", -7},
    {"$FFFFFFFF", -1},
    {"0xFF000005", int(0xFF000005u)},
    {"$000000FF", 255},
    {"$100000000", -7},
    {"", -7},
    {"$", -7},
    {"0x", -7},
    {"-", -7},
    {"12abc", -7},
    {"1.5", -7},
    {"-$5", -7},
    {"+5", -7},
    {" 5", -7},
    {"yes", -7},
    {"$FG", -7},
};

class IniIntegerRule : public testing::TestWithParam<TIntegerCase> {};

// The -7 passed here has to stay the same as the default that the table's Expected column assumes.
TEST_P(IniIntegerRule, ParsesDecimalAndHexOrGivesTheDefault) {
    EXPECT_EQ(ParseIniInteger(GetParam().Text, -7), GetParam().Expected)
        << "\"" << GetParam().Text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Rules, IniIntegerRule, testing::ValuesIn(IntegerCases));

// Nothing is compared: a round passes when no call throws or crashes. Run under a memory checker
// it also shows reads past the end of the text.
TEST(IniRead, ReaderSurvivesArbitraryBytes) {
    // The seed is fixed and the standard defines this generator's output, so a failing round comes
    // back on the next run.
    std::mt19937 Random(1234);
    // Mostly characters with a meaning in the format, plus the letters that can form the sections
    // "a" and "K" read below. The bytes C3 and A4 are drawn separately, so valid and broken UTF-8
    // both occur; FF is never valid in UTF-8.
    const std::string Alphabet = "[]=;\"' \t\r\nabcK0$x\xC3\xA4\xFF";
    for (int Round = 0; Round < 3000; ++Round) {
        std::string Text(Random() % 200, ' ');
        for (char& C : Text)
            C = Alphabet[Random() % Alphabet.size()];
        const TIniText Ini(Text);
        // The keys come from the random text itself, so ReadString is asked for whatever odd names
        // ReadSection produced.
        for (const std::string& Key : Ini.ReadSection("a"))
            (void)ParseIniInteger(Ini.ReadString("a", Key, ""), 0);
        (void)Ini.ReadSectionValues("K");
        (void)Ini.ToString();
    }
}

// --- files ---

class IniFileTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so files from one test are not seen by
    // another. Write returns the path of the file it wrote. Path() is joined to names without a
    // separator, so it must end in one.
    TTempFolder Folder;
};

TEST_F(IniFileTest, IntegersAndBooleansFromAFile) {
    TIniFile Ini(Folder.Write("s.ini", "[C]\nred=255\nhexa=$FF\nhexb=0xFF\nbad=ff\non=1\n"
                                       "minus=-1\noff=0\nword=yes\nempty=\n"));
    // Three spellings of 255. In contrast "ff" without a prefix is no number, so "bad" gives the
    // default just as an absent key does.
    for (const char* Key : {"red", "hexa", "hexb"})
        EXPECT_EQ(Ini.ReadInteger("C", Key, 0), 255) << Key;
    EXPECT_EQ(Ini.ReadInteger("C", "bad", 9), 9);
    EXPECT_EQ(Ini.ReadInteger("C", "absent", 9), 9);
    EXPECT_TRUE(Ini.ReadBool("C", "on", false));
    // Any number other than 0 counts as true, not just 1.
    EXPECT_TRUE(Ini.ReadBool("C", "minus", false));
    EXPECT_FALSE(Ini.ReadBool("C", "off", true));
    // Both defaults are tried, because with one alone a reader that returned a constant would
    // pass.
    for (bool Default : {false, true}) {
        EXPECT_EQ(Ini.ReadBool("C", "word", Default), Default);
        EXPECT_EQ(Ini.ReadBool("C", "empty", Default), Default);
        EXPECT_EQ(Ini.ReadBool("C", "absent", Default), Default);
    }
}

TEST_F(IniFileTest, MissingFileReadsAsEmpty) {
    // The folder is missing too, not just the file; reading still gives defaults and does not
    // throw.
    const TIniFile Ini(Folder.Path() + "nothing/here.ini");
    EXPECT_EQ(Ini.ReadString("S", "k", "d"), "d");
    EXPECT_EQ(Ini.ReadInteger("S", "k", 3), 3);
    EXPECT_TRUE(Ini.ReadSection("S").empty());
    EXPECT_FALSE(Ini.ValueExists("S", "k"));
}

TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
    const TIniFile Ini(Folder.Write("s.ini", "[S]\nk=old\n"));
    EXPECT_EQ(Ini.ReadString("S", "k", ""), "old");
    // The new text is as long as the old and follows at once, so the file's size cannot reveal the
    // change and its time may not either. The same Ini object must still see it.
    Folder.Write("s.ini", "[S]\nk=new\n");
    EXPECT_EQ(Ini.ReadString("S", "k", ""), "new");
    std::filesystem::remove(Folder.Path() + "s.ini");
    EXPECT_EQ(Ini.ReadString("S", "k", "gone"), "gone");
}

// A settings file that has settled is parsed once for any number of reads, by any number of
// readers, until it is rewritten.
TEST_F(IniFileTest, ASettledFileIsReadOnceUntilItChanges) {
    const std::string Path = Folder.Write("once.ini", "[S]\nk=first\nn=7\n");
    // Moves the file's time a minute back instead of sleeping. A file written just now could be
    // written again within the same time stamp, so its age decides whether a parse can be kept.
    auto Settle = [&] {
        std::filesystem::last_write_time(Path, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::minutes(1));
    };
    Settle();
    int Opened = 0;
    // Counts opens of this one path; the comparison adds 1 or 0. The lambda refers to the locals
    // Opened and Path, so it has to be removed before they go out of scope.
    SetFileReadObserver([&](const std::string& Read) { Opened += Read == Path; });
    // A new object per round shows that the parse is shared between readers: five objects and
    // fifteen reads, one open.
    for (int I = 0; I < 5; ++I) {
        const TIniFile Ini(Path);
        EXPECT_EQ(Ini.ReadString("S", "k", ""), "first");
        EXPECT_EQ(Ini.ReadInteger("S", "n", 0), 7);
        EXPECT_TRUE(Ini.ValueExists("s", "K"));
    }
    EXPECT_EQ(Opened, 1);

    TIniFile(Path).WriteString("S", "k", "second"); // its own read before writing opens it
    Settle();
    // Drops the open made by the write, so the count below covers the two reads alone.
    Opened = 0;
    EXPECT_EQ(TIniFile(Path).ReadString("S", "k", ""), "second");
    EXPECT_EQ(TIniFile(Path).ReadString("S", "k", ""), "second");
    EXPECT_EQ(Opened, 1);
    SetFileReadObserver(nullptr);
}

// Shipped defaults, the computer's file and the user's file, each over the one before.
TEST_F(IniFileTest, LayersOverrideKeyByKeyAndWritesGoToTheTopOnly) {
    const std::string Shipped =
        Folder.Write("share/s.ini", "; shipped\n[System]\nTheme=t\n"
                                    "[Coloring]\nPasswordSave=0\n"
                                    "MaxHistory=10\n[Palettes]\nA=1\nB=1\n");
    // The lower-case names check that layers are matched without regard to case: maxhistory=20 has
    // to replace the shipped MaxHistory=10.
    const std::string Computer =
        Folder.Write("etc/s.ini", "[coloring]\nmaxhistory=20\nSaveMode=1\nSaveMode=0\n");
    // The list runs from the lowest layer to the highest, and the first argument lies above them
    // all. Neither that file nor its folder exists yet, so the first round of reads sees the lower
    // two alone.
    const TIniFile Ini(Folder.Path() + "user/tintwick/s.ini", {Shipped, Computer});
    struct TCase {
        const char* Section;
        const char* Key;
        const char* Expected;
    };
    const TCase Before[] = {{"System", "Theme", "t"},
                            {"Coloring", "MaxHistory", "20"},
                            {"Coloring", "SaveMode", "1"}, // a repeated key: the first counts
                            {"Coloring", "PasswordSave", "0"}};
    for (const TCase& C : Before)
        EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "<none>"), C.Expected) << C.Key;

    // The user's file is made with its folder on the first write.
    TIniFile(Ini).WriteString("Coloring", "PasswordSave", "1");
    // Adds to the user's file from outside the class, keeping the PasswordSave line just written.
    // The added text starts with a section header, so it relies on the file ending in a line
    // break.
    Folder.Write("user/tintwick/s.ini",
                 Folder.Read("user/tintwick/s.ini") + "[Palettes]\nA=0\nC=1\n[Own]\nk=v\n");
    const TCase After[] = {{"Coloring", "PasswordSave", "1"},
                           {"Coloring", "MaxHistory", "20"},
                           {"Palettes", "A", "0"},
                           {"Palettes", "C", "1"},
                           {"Own", "k", "v"},
                           {"System", "Theme", "t"}};
    for (const TCase& C : After)
        EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "<none>"), C.Expected) << C.Key;
    // Key lists are merged across layers: A is in two files but listed once, and C, found only in
    // the user's file, comes after the shipped names.
    EXPECT_EQ(Ini.ReadSection("Palettes"), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Folder.Read("etc/s.ini"), "[coloring]\nmaxhistory=20\nSaveMode=1\nSaveMode=0\n");
    EXPECT_EQ(Folder.Read("share/s.ini").find("PasswordSave=1"), std::string::npos);
}

// "[$i]" in a file under the top locks a key, or a whole section, against every file above:
// neither a value nor an empty one there counts, and writes to it are refused.
TEST_F(IniFileTest, LockedKeysAndSectionsComeFromTheFileThatLocksThem) {
    const std::string Shipped = Folder.Write("share/s.ini", "[Coloring]\nA=data\nB=data\n"
                                                            "[Path]\nSave=data\n");
    // The marks are written with and without blanks around them, and both forms must lock. D has
    // no mark and is the counterexample in the same section.
    const std::string Computer =
        Folder.Write("etc/s.ini", "[Coloring]\nA[$i]=computer\nC [$i] =\nD=computer\n"
                                  "[Path] [$i]\nCatalog=computer\n");
    Folder.Write("user/s.ini", "[Coloring]\nA=user\nB=user\nC=user\nD=user\nE[$i]=user\n"
                               "[Path]\nSave=user\nCatalog=user\n");
    const TIniFile Ini(Folder.Path("user/s.ini"), {Shipped, Computer});
    struct TCase {
        const char* Section;
        const char* Key;
        const char* Expected;
        // Serves twice: it is what IsLocked must return, and it decides whether a write is tried.
        bool Locked;
    };
    const TCase Cases[] = {
        {"Coloring", "A", "computer", true},
        {"coloring", "a", "computer", true}, // names without regard to case, as ever
        {"Coloring", "B", "user", false},
        {"Coloring", "C", "", true},      // locked empty: the user's value does not count
        {"Coloring", "D", "user", false}, // not locked: the user's file wins
        {"Coloring", "E", "user", false}, // the top file's own marks lock nothing
        {"Path", "Save", "data", true},   // a locked section: keys it does not name too
        {"Path", "Catalog", "computer", true},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(Ini.ReadString(C.Section, C.Key, "<none>"), C.Expected) << C.Key;
        EXPECT_EQ(Ini.IsLocked(C.Section, C.Key), C.Locked) << C.Key;
        // Unlocked rows are not written, since a successful write would change the user's file
        // under the rows that follow.
        if (C.Locked) {
            EXPECT_THROW(TIniFile(Ini).WriteString(C.Section, C.Key, "x"), ELockedSetting) << C.Key;
        }
    }
    // Beneath() leaves out the top file, so B shows the shipped "data" rather than the user's
    // "user".
    EXPECT_EQ(Ini.Beneath().ReadString("Coloring", "B", ""), "data");

    // The file that locks a key may change it, and the key stays locked.
    TIniFile(Computer).WriteString("Coloring", "A", "changed");
    EXPECT_NE(Folder.Read("etc/s.ini").find("A[$i]=changed\n"), std::string::npos);
    EXPECT_EQ(Ini.ReadString("Coloring", "A", ""), "changed");
    EXPECT_TRUE(Ini.IsLocked("Coloring", "A"));
}

TEST_F(IniFileTest, PathsWithBackslashesAndOtherCaseFindTheFile) {
    Folder.Write("Themes/Default/Theme.INI", "[S]\nk=found\n");
    // Both the separators and the case differ from the name on disk, in the folders as well as in
    // the file, so a plain open would fail where file names are case-sensitive.
    const TIniFile Ini(Folder.Path() + "themes\\default\\theme.ini");
    EXPECT_EQ(Ini.ReadString("s", "K", ""), "found");
}

TEST_F(IniFileTest, TextIsUtf8WhenValidElseWindows1252) {
    const TIniFile Utf8(Folder.Write("u.ini", "[S]\nk=B\xC3\xA4r\n"));
    // E4 followed by 'r' is not valid UTF-8, so the whole text is taken as Windows-1252. Byte 80
    // is the euro sign there but a control character in Latin-1, which tells those two apart.
    const TIniFile Ansi(Folder.Write("a.ini", "[S]\nk=B\xE4r \x80\n"));
    EXPECT_EQ(Utf8.ReadString("S", "k", ""), "B\xC3\xA4r");
    EXPECT_EQ(Ansi.ReadString("S", "k", ""), "B\xC3\xA4r \xE2\x82\xAC");
}

TEST_F(IniFileTest, ValueExistsForEmptyValuesButNotForAbsentKeys) {
    const TIniFile Ini(Folder.Write("s.ini", "[S]\nEmpty=\n"));
    EXPECT_TRUE(Ini.ValueExists("s", "empty"));
    EXPECT_FALSE(Ini.ValueExists("S", "Other"));
}

// --- writing ---

TEST_F(IniFileTest, WriteStringMakesTheFileAndReadsBack) {
    TIniFile Ini(Folder.Path() + "new.ini");
    Ini.WriteString("S", "k", "v");
    // The value is written as given, without quotes to protect its blanks, so the file keeps "
    // spaced" while reading trims it to "spaced". Callers cannot count on leading blanks coming
    // back.
    Ini.WriteString("S", "j", "  spaced");
    EXPECT_EQ(Folder.Read("new.ini"), "[S]\nk=v\nj=  spaced\n");
    EXPECT_EQ(Ini.ReadString("S", "j", ""), "spaced");
}

TEST_F(IniFileTest, WriteStringChangesOnlyItsLineAndKeepsEverythingElse) {
    TIniFile Ini(Folder.Write("s.ini", "; settings\r\n[A]\r\nKey=old\r\nkeep=1\r\n\r\n"
                                       "[B]\r\nx=2\r\n"));
    // Names match without regard to case and the file's own spelling stays: the line becomes
    // "Key=new", not "key=new".
    Ini.WriteString("a", "key", "new");
    // A new key goes after the section's last key and before the blank line that parts it from
    // [B]. Added lines take the CR LF the file already uses.
    Ini.WriteString("A", "added", "3");
    // A new section goes to the end, with a blank line put before it.
    Ini.WriteString("C", "c", "4");
    EXPECT_EQ(Folder.Read("s.ini"), "; settings\r\n[A]\r\nKey=new\r\nkeep=1\r\nadded=3\r\n\r\n"
                                    "[B]\r\nx=2\r\n\r\n[C]\r\nc=4\r\n");
}

TEST_F(IniFileTest, EraseSectionRemovesEveryPartOfIt) {
    TIniFile Ini(Folder.Write("s.ini", "[A]\na=1\n[Catalog]\nx=\n[B]\nb=2\n[catalog]\ny=\n"));
    // Both parts must go. If the second were left, its keys would show up again as the section's
    // content.
    Ini.EraseSection("CATALOG");
    EXPECT_EQ(Folder.Read("s.ini"), "[A]\na=1\n[B]\nb=2\n");
    EXPECT_FALSE(Ini.SectionExists("Catalog"));
}

TEST_F(IniFileTest, WriteSectionKeysReplacesTheSectionInPlaceInOrder) {
    TIniFile Ini(Folder.Write("s.ini", "[A]\na=1\n\n[Catalog]\nold=\n\n[B]\nb=2\n"));
    // "B.TWK" equals "b.twk" without regard to case, so it is dropped and the first spelling and
    // position stay. The section keeps its place and the blank lines around it.
    Ini.WriteSectionKeys("Catalog", {"b.twk", "a.twk", "B.TWK", "c.twk"});
    EXPECT_EQ(Folder.Read("s.ini"), "[A]\na=1\n\n[Catalog]\nb.twk=\na.twk=\nc.twk=\n\n[B]\nb=2\n");
    EXPECT_EQ(Ini.ReadSection("Catalog"), (std::vector<std::string>{"b.twk", "a.twk", "c.twk"}));
}

TEST_F(IniFileTest, WriteSectionKeysWithNoKeysRemovesTheSection) {
    TIniFile Ini(Folder.Write("s.ini", "[Catalog]\na=\n[B]\nb=2\n"));
    // An empty list removes the header too, rather than leaving an empty section.
    Ini.WriteSectionKeys("Catalog", {});
    EXPECT_EQ(Folder.Read("s.ini"), "[B]\nb=2\n");

    // With nothing to remove, no file may be created either.
    TIniFile Missing(Folder.Path() + "missing.ini");
    Missing.WriteSectionKeys("Catalog", {});
    EXPECT_FALSE(Folder.Exists("missing.ini"));
}

TEST_F(IniFileTest, NamesAndValuesThatWouldBreakTheFileAreRefused) {
    TIniFile Ini(Folder.Write("s.ini", "[S]\nk=v\n"));
    EXPECT_THROW(Ini.WriteString("S", "k", "two\nlines"), std::invalid_argument);
    // Written out, this would be "a=b=v" and read back as key "a" with the value "b=v". Likewise a
    // line break in a value would start a new line, and "[x]" would look like a section header.
    EXPECT_THROW(Ini.WriteString("S", "a=b", "v"), std::invalid_argument);
    EXPECT_THROW(Ini.WriteString("S", "[x]", "v"), std::invalid_argument);
    EXPECT_THROW(Ini.WriteString("S", " ", "v"), std::invalid_argument);
    EXPECT_THROW(Ini.WriteString("S]", "k", "v"), std::invalid_argument);
    // One bad key refuses the whole list; the check of the file below shows that "ok" was not
    // written either.
    EXPECT_THROW(Ini.WriteSectionKeys("S", {"ok", "bad\r"}), std::invalid_argument);
    EXPECT_EQ(Folder.Read("s.ini"), "[S]\nk=v\n");
}

TEST_F(IniFileTest, AFailedWriteReachesTheCallerAndLeavesNoFile) {
    // Without lower layers the missing folders are not created and the write fails, unlike the
    // layered file above, which makes its folder on the first write.
    TIniFile InMissingFolder(Folder.Path() + "no/such/folder/s.ini");
    EXPECT_ANY_THROW(InMissingFolder.WriteString("S", "k", "v"));
    EXPECT_FALSE(Folder.Exists("no"));

    // A folder where the file should be: nothing can replace it.
    std::filesystem::create_directory(Folder.Path() + "taken.ini");
    TIniFile Taken(Folder.Path() + "taken.ini");
    // Any exception will do, as the kind of error is left open; what counts is that the caller
    // learns of it and the folder is still there afterwards.
    EXPECT_ANY_THROW(Taken.WriteSectionKeys("Catalog", {"a.twk"}));
    EXPECT_TRUE(std::filesystem::is_directory(Folder.Path() + "taken.ini"));
}

} // namespace
