// The colouring settings, the working folders, the catalogue and the remembered picture.
#include "settings/VxCommonU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include "FakePlatform.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>

namespace {

// Each test writes small ini files into a scratch folder, builds the settings object on them and
// checks what it answers, so a case is its file text plus the expected values. The program folder,
// the platform, the user store and the chosen child are shared state outside that object. The
// fixture points the first two at test values before each test and afterwards restores the program
// folder and clears the store. A test that chooses a child or sets the theme settings has to reset
// them itself. The last tests check the escaping of stored values and the store's default place.
class VxCommonTest : public testing::Test {
protected:
    TTempFolder Prog;
    // Copied while the fixture is constructed, before SetUp changes the global, so TearDown has
    // the real value to put back.
    std::string SavedProgramFolder = ProgramFolder;
    TInstalledPlatform<> Platform;

    void SetUp() override {
        ProgramFolder = Prog.Path();
        Platform->Pictures = "/home/kid/Pictures";
        Platform->Documents = "/home/kid/Documents";
    }
    void TearDown() override {
        ProgramFolder = SavedProgramFolder;
        SetUserStore(nullptr);
    }
    void Settings(const std::string& Text) const { Prog.Write("settings.ini", Text); }
    TVxIni Vx() const { return TVxIni(TIniFile(Prog.Path() + "settings.ini"), Prog.Path()); }
};

// The scratch folder is empty here, so every value comes from the defaults built into the code.
TEST_F(VxCommonTest, ColoringDefaultsWithoutASettingsFile) {
    const TVxIni V = Vx();
    EXPECT_TRUE(V.HideTaskbar());
    EXPECT_EQ(V.MaxHistory(), 10);
    EXPECT_EQ(V.MixSize(), 8);
    EXPECT_TRUE(V.MixToBrush());
    EXPECT_EQ(V.PalSize(), 20);
    EXPECT_EQ(V.ParentPassword(), "");
    EXPECT_FALSE(V.PasswordPrint());
    EXPECT_FALSE(V.PasswordSave());
    EXPECT_EQ(V.SaveMode(), 0);
    EXPECT_TRUE(V.ShowPrintDlg());
    EXPECT_TRUE(V.ShowSaveDlg());
    EXPECT_EQ(V.StayColored(), 2);
    EXPECT_TRUE(V.UseImgCursors());
}

// The computer's file locks the password: what the child's own file says of it, or of its
// switches, does not count. Unlocked, the child's file wins as it always did; a switch
// without a password asks nothing.
TEST_F(VxCommonTest, ALockedPasswordAndItsSwitchesHoldAgainstTheUsersFile) {
    struct TCase {
        const char* What;
        const char* Computer;
        const char* User;
        bool PasswordSet, AsksOnSave, AsksOnPrint;
    };
    // The user's file tries to clear the password in both its forms and to switch off both
    // questions. A case that still asks therefore shows the lock at work.
    const char* const Emptied = "[Coloring]\nParentPasswordHash=\nParentPassword=\n"
                                "PasswordSave=0\nPasswordPrint=0\n";
    // In "group locked" the mark on the section header covers the password: printing asks because
    // the computer's file says 1, saving does not because that file leaves it out and the shipped
    // 0 stands. In the next case only PasswordSave is locked, yet the user's empty ParentPassword
    // is ignored too, or the locked question would have no password to ask for.
    const TCase Cases[] = {
        {"hash locked",
         "[Coloring]\nParentPasswordHash[$i]=$y$h\nPasswordSave=1\nPasswordPrint=1\n", Emptied,
         true, true, true},
        {"plain locked", "[Coloring]\nParentPassword[$i]=p\nPasswordSave=1\n", Emptied, true, true,
         false},
        {"group locked", "[Coloring][$i]\nParentPassword=p\nPasswordPrint=1\n", Emptied, true,
         false, true},
        {"a locked switch keeps the password", "[Coloring]\nParentPassword=p\nPasswordSave[$i]=1\n",
         Emptied, true, true, false},
        {"nothing locked", "[Coloring]\nParentPassword=p\nPasswordSave=1\nPasswordPrint=1\n",
         Emptied, false, false, false},
        {"switches without a password", "[Coloring]\nPasswordSave=1\n",
         "[Coloring]\nPasswordPrint=1\n", false, false, false},
    };
    for (const TCase& C : Cases) {
        Prog.Write("etc/settings.ini", C.Computer);
        Prog.Write("user/settings.ini", C.User);
        // The user's file comes first, then the files beneath it, the shipped one before the
        // computer's. In "plain locked" PasswordSave is 0 as shipped, 1 for the computer and 0 for
        // the user. The locked password discards the user's 0 and the computer's value beats the
        // shipped one, so saving asks.
        const TVxIni V(TIniFile(Prog.Path("user/settings.ini"),
                                {Prog.Write("settings.ini", "[Coloring]\nPasswordSave=0\n"),
                                 Prog.Path("etc/settings.ini")}),
                       Prog.Path());
        EXPECT_EQ(V.PasswordIsSet(), C.PasswordSet) << C.What;
        EXPECT_EQ(V.PasswordSave(), C.AsksOnSave) << C.What;
        EXPECT_EQ(V.PasswordPrint(), C.AsksOnPrint) << C.What;
    }
}

// Each child hears what their own switches say; a child without a choice, and no child at
// all, what the account says; a switch the computer locks holds for every child.
TEST_F(VxCommonTest, EachChildHasTheirOwnSoundsUnlessTheComputerLocksThem) {
    // An empty optional means the child made no choice, which differs from choosing false.
    struct TOwn {
        std::optional<bool> Sounds, Voices;
    };
    struct TCase {
        const char* What;
        const char* Computer;
        const char* User;
        TOwn Anna, Ben;
        // Sounds and Voices with no child chosen, for Anna and for Ben.
        std::array<bool, 6> Heard;
    };
    // In "own choices" Anna turns sounds off and leaves voices open, so her pair is false, true,
    // the second taken from the account. In "locked off" the computer's 0 beats both the account's
    // 1 and Anna's true, while Voices stays free: no file names it, so it is on until Ben turns it
    // off.
    const TCase Cases[] = {
        {"own choices",
         "",
         "[Coloring]\nSounds=1\nVoices=1\n",
         {false, {}},
         {{}, false},
         {true, true, false, true, true, false}},
        {"a child turns on what the account turns off",
         "",
         "[Coloring]\nSounds=0\nVoices=0\n",
         {true, true},
         {},
         {false, false, true, true, false, false}},
        {"locked off",
         "[Coloring]\nSounds[$i]=0\n",
         "[Coloring]\nSounds=1\n",
         {true, true},
         {false, false},
         {false, true, false, true, false, false}},
        {"group locked",
         "[Coloring][$i]\nVoices=1\n",
         "[Coloring]\nSounds=0\n",
         {false, false},
         {true, true},
         {true, true, true, true, true, true}},
    };
    for (const TCase& C : Cases) {
        Prog.Write("etc/settings.ini", C.Computer);
        Prog.Write("user/settings.ini", C.User);
        const TVxIni V(TIniFile(Prog.Path("user/settings.ini"),
                                {Prog.Write("settings.ini", ""), Prog.Path("etc/settings.ini")}),
                       Prog.Path());
        const std::optional<TChild> Children[] = {
            std::nullopt, TChild{"Anna", 0, "", C.Anna.Sounds, C.Anna.Voices},
            TChild{"Ben", 1, "Ben", C.Ben.Sounds, C.Ben.Voices}};
        for (std::size_t I = 0; I < std::size(Children); ++I) {
            // The child is chosen after V was built, so V has to look up the current child at each
            // call.
            ChooseChild(Children[I]);
            EXPECT_EQ(V.Sounds(), C.Heard[2 * I]) << C.What << ", child " << I;
            EXPECT_EQ(V.Voices(), C.Heard[2 * I + 1]) << C.What << ", child " << I;
        }
    }
    // The choice outlives V and this test; left in place, it would change the sounds that later
    // tests hear.
    ChooseChild(std::nullopt);
}

TEST_F(VxCommonTest, ColoringValuesAreReadAtEveryCall) {
    // A leading $ marks a hexadecimal number, so $20 reads as 32. A switch is on for any value but
    // 0, so -1 counts as on. SaveMode keeps the low byte of 257, which is 257 - 256 = 1.
    Settings("[Coloring]\nHideTaskbar=0\nMaxHistory=$20\nMixSize=4\nMixToBrush=0\nPalSize=12\n"
             "PasswordPrint=1\nPasswordSave=-1\nParentPassword=p\nSaveMode=257\nShowPrintDlg=0\n"
             "ShowSaveDlg=0\n"
             "StayColored=-1\nUseImgCursors=0\n");
    const TVxIni V = Vx();
    EXPECT_FALSE(V.HideTaskbar());
    EXPECT_EQ(V.MaxHistory(), 32);
    EXPECT_EQ(V.MixSize(), 4);
    EXPECT_FALSE(V.MixToBrush());
    EXPECT_EQ(V.PalSize(), 12);
    EXPECT_TRUE(V.PasswordPrint());
    EXPECT_TRUE(V.PasswordSave());
    EXPECT_EQ(V.ParentPassword(), "p");
    EXPECT_EQ(V.SaveMode(), 1);      // lowest 8 bits
    EXPECT_EQ(V.StayColored(), 255); // lowest 8 bits of -1
    EXPECT_FALSE(V.ShowPrintDlg());
    EXPECT_FALSE(V.ShowSaveDlg());
    EXPECT_FALSE(V.UseImgCursors());

    // The same V must see the new file; a value kept from the first read would still give 32.
    Settings("[Coloring]\nMaxHistory=3\n");
    EXPECT_EQ(V.MaxHistory(), 3);
}

TEST_F(VxCommonTest, FoldersExpandTheirMacros) {
    EXPECT_EQ(Vx().CatalogFolder(), "/home/kid/Pictures/Tintwick/catalog/");
    EXPECT_EQ(Vx().SaveFolder(), "/home/kid/Pictures/Tintwick/saved/");

    // Macro names match in lower case too, backslashes become '/', and a missing final separator
    // is added. The program folder already ends in '/', so the backslash after its macro must not
    // add a second one.
    Settings("[Path]\nCatalog=[ProgramFolder]\\pictures\\\nSave=[mydocumentsfolder]\\My Saves\n");
    EXPECT_EQ(Vx().CatalogFolder(), Prog.Path() + "pictures/"); // no doubled separator
    EXPECT_EQ(Vx().SaveFolder(), "/home/kid/Documents/My Saves/");
}

TEST_F(VxCommonTest, CatalogFilesAreFoundWithoutRegardToCase) {
    // The setting says Pictures while the disk has pictures, so the folder is matched without
    // regard to case as well as the file. The result carries the spelling on the disk, which a
    // case-sensitive file system needs.
    Settings("[Path]\nCatalog=[ProgramFolder]\\Pictures\\\n");
    Prog.Write("pictures/Animals/Cat.twk", "x");
    EXPECT_EQ(Vx().CatalogFile("animals\\cat.TWK"), Prog.Path() + "pictures/Animals/Cat.twk");
}

TEST_F(VxCommonTest, CatalogueRoundTripKeepsTheOrder) {
    TVxIni V = Vx();
    EXPECT_TRUE(V.ReadCatalog().empty()); // no catalog.ini yet
    // The names are out of alphabetical order on purpose, so a writer or reader that sorted them
    // would fail.
    const std::vector<std::string> List{"zebra.twk", "apple.twk", "farm\\cow.twk"};
    V.WriteCatalog(List);
    EXPECT_EQ(V.ReadCatalog(), List);
    EXPECT_EQ(Prog.Read("catalog.ini"), "[Catalog]\nzebra.twk=\napple.twk=\nfarm\\cow.twk=\n");
}

TEST_F(VxCommonTest, ALargeCatalogueIsWrittenBackWhole) {
    std::vector<std::string> List;
    for (int I = 0; I < 1000; ++I)
        List.push_back("pictures-" + std::to_string(10000 + I) + ".twk"); // 20 KB of names
    TVxIni V = Vx();
    V.WriteCatalog(List);
    std::vector<std::string> Read = V.ReadCatalog();
    ASSERT_EQ(Read, List);
    // Index 500 is pictures-10500.twk, so 999 names remain and the last one is unchanged; a write
    // cut short would lose it.
    Read.erase(Read.begin() + 500); // the paint screen drops a picture that has gone
    V.WriteCatalog(Read);
    EXPECT_EQ(V.ReadCatalog(), Read);
    EXPECT_EQ(V.ReadCatalog().back(), "pictures-10999.twk");
}

// The catalogue has a reader of its own, for speed; it must read what the settings reader
// reads: line breaks of every kind, a byte-order mark, comments, blanks, quotes, keys without
// '=', keys outside the section, repeated sections, Windows-1252 text and long names.
TEST_F(VxCommonTest, TheCatalogueIsReadAsTheSettingsReaderReadsIt) {
    const std::string Texts[] = {
        "[Catalog]\r\na.twk=\r\nb.twk=Hidden\r\n",
        "[Catalog]\ra.twk=\rb.twk=hidden\r",
        "\xEF\xBB\xBF[Catalog]\na.twk=\n",
        "; note\n[ catalog ]\n  a.twk  =  \"Hidden\" \n;b.twk=\nc.twk\n=x\n\td.twk\t=\t'hidden'\n",
        "x.twk=\n[Catalog]\na.twk=\n[Other]\nb.twk=\n[CATALOG]\nc.twk=Hidden now\nd.twk=HIDDEN",
        "[Catalog]\n\xE9t\xE9.twk=\nna\xEFve.twk=Hidden\n",
        "[Catalog\na.twk=\n",
        "",
        "[Catalog]\n" + std::string(254, 'a') + "=\n" + std::string(255, 'b') + "=Hidden\n" +
            std::string(300, 'c') + "\nd.twk=\n" + std::string(70000, 'e'),
    };
    // The expected list is built with the general reader instead of being spelled out, so a change
    // to that reader's rules also changes what is asked of the catalogue's own. An entry is hidden
    // only if its whole value is "hidden" in any case: "HIDDEN" counts, "Hidden now" does not.
    for (const std::string& Text : Texts) {
        Prog.Write("catalog.ini", Text);
        const TIniText Reference = TIniFile(Prog.Path() + "catalog.ini").Load();
        std::vector<TCatalogEntry> Expected;
        for (const std::string& Name : Reference.ReadWholeSection("Catalog"))
            Expected.push_back(
                {Name, SameTextAscii(Reference.ReadString("Catalog", Name, ""), "hidden")});
        const std::vector<TCatalogEntry> Read =
            TPictureCatalog(Prog.Path() + "catalog.ini", "").Read();
        ASSERT_EQ(Read.size(), Expected.size()) << Text;
        for (std::size_t I = 0; I < Read.size(); ++I) {
            EXPECT_EQ(Read[I].Name, Expected[I].Name) << Text;
            EXPECT_EQ(Read[I].Hidden, Expected[I].Hidden) << Text << " " << Read[I].Name;
        }
    }
}

TEST_F(VxCommonTest, WritingTheCatalogueKeepsOtherSectionsAndAnEmptyListRemovesIt) {
    Prog.Write("catalog.ini", "[Notes]\nby=parent\n\n[Catalog]\na.twk=\nb.twk=\n");
    TVxIni V = Vx();
    V.WriteCatalog({"b.twk"});
    EXPECT_EQ(V.ReadCatalog(), std::vector<std::string>{"b.twk"});
    // An empty list takes away the section header as well, while the other section keeps its text
    // and its blank line.
    V.WriteCatalog({});
    EXPECT_EQ(Prog.Read("catalog.ini"), "[Notes]\nby=parent\n\n");
    EXPECT_FALSE(V.CatalogIni.SectionExists("Catalog"));
}

TEST_F(VxCommonTest, AFailedCatalogueWriteReachesTheCaller) {
    // A folder standing where the file should be makes the write fail, whatever rights the test
    // runs with.
    std::filesystem::create_directory(Prog.Path() + "catalog.ini");
    TVxIni V = Vx();
    EXPECT_ANY_THROW(V.WriteCatalog({"a.twk"}));
}

TEST_F(VxCommonTest, TheRememberedPictureSurvivesANewStore) {
    const std::string File = Prog.Path() + "config/Varnok/Tintwick.conf";
    SetUserStore(std::make_shared<TFileUserStore>(File));
    EXPECT_EQ(Vx().ReadCurrentPicture(), "");
    // The backslash is stored doubled and the semicolon puts the value in quotes; the UTF-8 letter
    // is stored as it is.
    Vx().WriteCurrentPicture("Farm\\B\xC3\xA4r; Cow.twk");

    SetUserStore(std::make_shared<TFileUserStore>(File)); // as the next run would
    EXPECT_EQ(Vx().ReadCurrentPicture(), "Farm\\B\xC3\xA4r; Cow.twk");
    EXPECT_EQ(Prog.Read("config/Varnok/Tintwick.conf"),
              "[3]\nCurrentPicture=\"Farm\\\\B\xC3\xA4r; Cow.twk\"\n");
}

TEST_F(VxCommonTest, TheUserStoreKeepsOtherValuesOfItsFile) {
    const std::string File = Prog.Write("Tintwick.conf", "[General]\nx=1\n\n[3]\nOther=2\n");
    TFileUserStore Store(File);
    Store.WriteValue("3", "CurrentPicture", "a.twk");
    // The second write has to replace the line of the first, not add another with the same key.
    Store.WriteValue("3", "CurrentPicture", "b.twk");
    EXPECT_EQ(Prog.Read("Tintwick.conf"), "[General]\nx=1\n\n[3]\nOther=2\nCurrentPicture=b.twk\n");
}

TEST(SettingsEscapes, ValuesAreWrittenAsTheQtSettingsClassWritesThem) {
    // In the \x01 case the letter after the control character is itself a hex digit. Written
    // plainly it would read back as \x1a, so it is escaped as \x61 too. The string is built from
    // two pieces because the C++ compiler would join the digits in the same way.
    const std::pair<std::string, std::string> Cases[] = {
        {"cat.twk", "cat.twk"},
        {"a;b", "\"a;b\""},
        {"a,b=c", "\"a,b=c\""},
        {" lead", "\" lead\""},
        {"back\\slash", "back\\\\slash"},
        {"say \"hi\"", "say \\\"hi\\\""},
        {"@at", "@@at"},
        {"two\nlines\ttab", "two\\nlines\\ttab"},
        {std::string("\x01") + "a", "\\x1\\x61"},
        {"B\xC3\xA4r", "B\xC3\xA4r"},
        {"", ""},
    };
    for (const auto& [Value, Written] : Cases) {
        EXPECT_EQ(EscapeSettingsValue(Value), Written) << Value;
        EXPECT_EQ(UnescapeSettingsValue(Written), Value) << Written;
    }
    // These forms are only read, so they have no way back: blanks around an unquoted value are
    // dropped, hex escapes become UTF-8 of three or four bytes, and octal 101 is 65, the letter A.
    EXPECT_EQ(UnescapeSettingsValue("  padded  "), "padded");
    EXPECT_EQ(UnescapeSettingsValue("\\x20ac"), "\xE2\x82\xAC");
    EXPECT_EQ(UnescapeSettingsValue("\\x1f600"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(UnescapeSettingsValue("\\101"), "A");
}

TEST(UserStoreFile, FollowsTheXdgConfigFolder) {
    const char* Saved = std::getenv("XDG_CONFIG_HOME");
    // The text is copied before setenv, which may invalidate the pointer from getenv. The pointer
    // itself then only tells whether the variable was set, so an unset one is removed again and
    // not left empty.
    const std::string Restore = Saved ? Saved : "";
    setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(DefaultUserStoreFile(), "/cfg/Varnok/Tintwick.conf");
    setenv("XDG_CONFIG_HOME", "relative", 1); // not absolute: ignored
    EXPECT_EQ(DefaultUserStoreFile(),
              std::string(std::getenv("HOME")) + "/.config/Varnok/Tintwick.conf");
    if (Saved)
        setenv("XDG_CONFIG_HOME", Restore.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

TEST_F(VxCommonTest, VxIniReadsTheSystemFileOfTheThemeSettings) {
    Prog.Write("tintwick.ini", "[System]\nApp=settings.ini\n");
    Settings("[Coloring]\nMaxHistory=7\n");
    TIniSet Set(Prog.Path() + "tintwick");
    // ThemeSettings borrows a local object here, so it has to be null again before the test
    // returns.
    ThemeSettings = &Set;
    EXPECT_EQ(VxIni().MaxHistory(), 7);
    EXPECT_EQ(VxIni().CatalogIni.FileName(), Prog.Path() + "catalog.ini");

    TTempFolder Other; // a later run beside another program file
    TIniSet OtherSet(Other.Path() + "tintwick");
    // VxIni() must follow the new settings; an object kept from the first call would still name
    // the old folder's catalogue.
    ThemeSettings = &OtherSet;
    EXPECT_EQ(VxIni().CatalogIni.FileName(), Other.Path() + "catalog.ini");
    ThemeSettings = nullptr;
}

} // namespace
