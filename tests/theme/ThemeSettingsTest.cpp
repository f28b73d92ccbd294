// The theme settings object: its four files, the choice of the theme copy for the display,
// message texts and the point, rectangle, font and alignment readers.
#include "theme/ThemeSettingsU.h"

#include "FakePlatform.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A program folder with "tintwick.ini" naming "settings.ini"; the display size is the test
// platform's.
class ThemeSettingsTest : public testing::Test {
protected:
    TTempFolder Prog;
    TInstalledPlatform<> Platform;

    // Only tintwick.ini is written here; settings.ini appears when a test calls Settings. A test
    // that writes tintwick.ini again without the App line makes that one file serve for both.
    void SetUp() override {
        Prog.Write("tintwick.ini", "[System]\nApp=settings.ini\n");
        SetDisplay(1024, 768);
    }

    // Call it before building a TIniSet whose choice of copy should depend on the display.
    void SetDisplay(int W, int H) { Platform->Screen = TScreenMode{W, H, 32, 60}; }
    void Settings(const std::string& Text) const { Prog.Write("settings.ini", Text); }
    // The section makes the file count as settings text, and the odd width of 1 lets a test tell
    // that this file was the one read.
    void ThemeCopy(const std::string& Folder) const {
        Prog.Write(Folder + "/theme.ini", "[Screen]\nw=1\n");
    }
    // No program is written at this name; it tells TIniSet the folder to look in.
    std::string ExePath() const { return Prog.Path() + "tintwick"; }
};

// --- the resolution choice ---

struct TResolutionCase {
    const char* Case;
    // Each line is a copy's name and its width and height; the name takes the place of <res> in
    // the Theme setting.
    const char* ThemeRes; // lines of section "ThemeRes"
    const char* Copies;   // folders under themes/ holding theme.ini, separated by blanks
    int DisplayW, DisplayH;
    const char* Expected; // ThemeDir
};

// A copy fits when neither side exceeds the display. Among those that fit the choice is not by
// area: on 1280x1024, 1280x600 (768000 pixels) stays ahead of the later 1024x768 (786432), which
// is narrower. Equal sizes go to the later line. A missing number takes the display's, so "w=800"
// on 1024x600 means 800x600. Text counts as 0 and so fits anywhere, while -1 compared unsigned is
// larger than any display. $320 and 0x258 are 800 and 600.
const TResolutionCase ResolutionCases[] = {
    {"the big copy fits the big display", "small=800,600\nbig=1024,768\n", "t_small t_big", 1024,
     768, "themes\\t_big"},
    {"the small copy fits the small display", "small=800,600\nbig=1024,768\n", "t_small t_big", 800,
     600, "themes\\t_small"},
    {"nothing fits a tiny display", "small=800,600\nbig=1024,768\n", "t_small t_big", 640, 480, ""},
    {"a copy without theme.ini is never chosen", "small=800,600\nbig=1024,768\n", "t_small", 1920,
     1080, "themes\\t_small"},
    {"the later of two equal sizes wins", "one=800,600\ntwo=800 600\n", "t_one t_two", 1024, 768,
     "themes\\t_two"},
    {"a wider copy is not replaced by a taller one", "wide=1280,600\ntall=1024,768\n",
     "t_wide t_tall", 1280, 1024, "themes\\t_wide"},
    {"an empty value takes the display's size", "small=800,600\nany=\n", "t_small t_any", 1366, 768,
     "themes\\t_any"},
    {"a line after the display-sized one loses", "any=\nsmall=800,600\n", "t_small t_any", 1366,
     768, "themes\\t_any"},
    {"a missing height takes the display's", "w=800\nbig=1024,768\n", "t_w t_big", 1024, 600,
     "themes\\t_w"},
    {"an item that is no number counts as 0", "bad=abc,def\n", "t_bad", 640, 480, "themes\\t_bad"},
    {"negative sizes compare unsigned and never fit", "neg=-1,600\n", "t_neg", 1024, 768, ""},
    {"hexadecimal sizes", "hex=$320,0x258\nbig=1024,768\n", "t_hex t_big", 800, 600,
     "themes\\t_hex"},
    {"a quoted item is one item", "q=\"800\" , 600\n", "t_q", 800, 600, "themes\\t_q"},
    {"an empty ThemeRes section", "", "t_small", 1024, 768, ""},
};

class ResolutionChoice : public ThemeSettingsTest,
                         public testing::WithParamInterface<TResolutionCase> {};

TEST_P(ResolutionChoice, PicksTheLargestCopyThatFits) {
    const TResolutionCase& C = GetParam();
    // The theme name holds the marker in each case, so the expected folder shows which line of
    // ThemeRes was taken.
    Settings(std::string("[System]\nTheme=themes\\t_<res>\n[ThemeRes]\n") + C.ThemeRes);
    std::istringstream Copies(C.Copies);
    // Reading by words splits the list at blanks; an empty list would write no copy.
    for (std::string Copy; Copies >> Copy;)
        ThemeCopy("themes/" + Copy);
    SetDisplay(C.DisplayW, C.DisplayH);

    TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeDir, C.Expected) << C.Case;
    // The first character is zero only in an empty string, so HasTheme must agree with whether a
    // folder is expected.
    EXPECT_EQ(Set.HasTheme(), *C.Expected != 0) << C.Case;
}

INSTANTIATE_TEST_SUITE_P(Table, ResolutionChoice, testing::ValuesIn(ResolutionCases));

// The fixture's 1024x768 display has room for the 800x600 copy. The name and the numbers are
// separate here: the key fills the marker, and the value is what is compared with the display.
TEST_F(ThemeSettingsTest, AChosenCopyOpensItsThemeFile) {
    Settings("[System]\nTheme=Themes\\Default_<RES>\n[ThemeRes]\n800x600=800,600\n");
    Prog.Write("Themes/Default_800x600/Theme.ini", "[Screen]\nw=800\nh=600\nbpp=24\nfreq=75\n");
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeFolder, Prog.Path() + "Themes/Default_800x600/");
    const TScreenMode Mode = Set.ReadScreenMode();
    EXPECT_EQ(Mode.Width, 800);
    EXPECT_EQ(Mode.Height, 600);
    EXPECT_EQ(Mode.Bpp, 24);
    EXPECT_EQ(Mode.Freq, 75);
}

TEST_F(ThemeSettingsTest, WithoutAThemeTheSystemFileStandsInForTheThemeFile) {
    Settings("[System]\nTheme=themes\\t_<res>\n[ThemeRes]\nbig=1024,768\n[Screen]\nw=5\n");
    // Smaller than the only copy, 1024x768, so nothing can be chosen.
    SetDisplay(800, 600);
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeDir, "");
    EXPECT_EQ(Set.ThemeIni, Set.SystemIni);
    EXPECT_EQ(Set.ThemeFolder, Prog.Path());
    EXPECT_EQ(Set.ReadScreenMode().Width, 5);
}

TEST_F(ThemeSettingsTest, AFixedResolutionReplacesEveryMarkerInAnyCase) {
    // UseRes names the copy itself, so no ThemeRes section is needed. The two markers differ in
    // case and both have to become 800x600.
    Settings("[System]\nTheme=themes\\x_<res>\\<RES>\nUseRes=800x600\n");
    ThemeCopy("themes/x_800x600/800x600");
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeDir, "themes\\x_800x600\\800x600");
    EXPECT_EQ(Set.ThemeFolder, Prog.Path() + "themes/x_800x600/800x600/");
    // The 1 written by ThemeCopy proves that the nested theme.ini was opened, not merely named.
    EXPECT_EQ(Set.ReadScreenMode().Width, 1);
    EXPECT_EQ(Set.BrokenThemeFile, "");
}

TEST_F(ThemeSettingsTest, AutomaticIsCaseSensitive) {
    Settings("[System]\nTheme=t_<res>\nUseRes=automatic\n[ThemeRes]\nbig=1024,768\n");
    ThemeCopy("t_big");
    // Both folders exist, so the result depends only on how the word is read: as the automatic
    // choice it would give t_big, which fits the display exactly; as a plain name it gives
    // t_automatic.
    ThemeCopy("t_automatic");
    EXPECT_EQ(TIniSet(ExePath()).ThemeDir, "t_automatic");
}

// A theme file that is missing or holds no settings text is named, and the copy that fits the
// display stands in where there is one.
struct TBrokenThemeCase {
    const char* Case;
    // These lines follow the section heading directly, so each needs its own line break.
    const char* System;    // section "System" lines
    const char* BadFolder; // its theme.ini gets BadText, if not null
    const char* BadText;
    const char* Expected;   // ThemeDir
    const char* BrokenFile; // relative to the program folder; empty for none
};

const TBrokenThemeCase BrokenThemeCases[] = {
    {"fixed copy without theme.ini", "Theme=t_<res>\nUseRes=640x480\n", nullptr, nullptr, "t_big",
     "t_640x480/theme.ini"},
    {"fixed copy of garbage", "Theme=t_<res>\nUseRes=640x480\n", "t_640x480",
     "\xFF\xD8\xFF\xE0 JFIF\nx=1\n", "t_big", "t_640x480/theme.ini"},
    {"automatic: a garbage copy is passed over", "Theme=t_<res>\n", "t_huge", "w=1\nh=1\n", "t_big",
     "t_huge/theme.ini"},
    {"one theme of garbage: no theme", "Theme=plain\n", "plain", "garbage\n", "",
     "plain/theme.ini"},
    {"one theme without theme.ini: no theme", "Theme=plain\n", nullptr, nullptr, "",
     "plain/theme.ini"},
    {"an empty theme file is a theme", "Theme=plain\n", "plain", "", "plain", ""},
    {"comments only are a theme", "Theme=plain\n", "plain", "; later\n\n", "plain", ""},
};

class BrokenThemeFiles : public ThemeSettingsTest,
                         public testing::WithParamInterface<TBrokenThemeCase> {};

TEST_P(BrokenThemeFiles, AreNamedAndGiveWayToACopyThatFits) {
    const TBrokenThemeCase& C = GetParam();
    // big and huge have the same size and huge comes later, so it would win the tie if its file
    // were good. That makes the garbage in t_huge matter.
    Settings(std::string("[System]\n") + C.System + "[ThemeRes]\nbig=1024,768\nhuge=1024,768\n");
    ThemeCopy("t_big");
    // With no folder given the theme file stays missing, which is the other way for it to be
    // broken.
    if (C.BadFolder)
        Prog.Write(std::string(C.BadFolder) + "/theme.ini", C.BadText);
    const TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeDir, C.Expected) << C.Case;
    EXPECT_EQ(Set.HasTheme(), *C.Expected != 0) << C.Case;
    // The file is reported by its full name. In the cases with a fixed copy t_huge is missing as
    // well, yet the fixed copy's file is the one named.
    EXPECT_EQ(Set.BrokenThemeFile, *C.BrokenFile ? Prog.Path() + C.BrokenFile : "") << C.Case;
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenThemeFiles, testing::ValuesIn(BrokenThemeCases));

TEST_F(ThemeSettingsTest, ReloadThemeSeesTheSettingsAsTheyAreNow) {
    Settings("[System]\nTheme=one\n");
    ThemeCopy("one");
    ThemeCopy("two");
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.ThemeDir, "one");
    // Set was built while the file still said "one", so the new folder can come only from reading
    // the settings again.
    Settings("[System]\nTheme=two\n");
    Set.ReloadTheme();
    EXPECT_EQ(Set.ThemeDir, "two");
    EXPECT_EQ(Set.ThemeFolder, Prog.Path() + "two/");
}

TEST_F(ThemeSettingsTest, WithoutAppTheApplicationFileIsTheSystemFile) {
    // This replaces the fixture's file and drops its App line.
    Prog.Write("tintwick.ini", "[System]\nTheme=t\nShowSplash=0\n");
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.SystemIni, Set.AppIni);
    // Theme is the setting as written; it is kept although no folder "t" exists.
    EXPECT_EQ(Set.Theme, "t");
    EXPECT_FALSE(Set.WantsSplash());
}

TEST_F(ThemeSettingsTest, WantsSplashUnlessSwitchedOffByANumber) {
    // Value is a whole settings line, and the blank one stands for a missing key. "yes" is no
    // number, so the default of showing the splash remains.
    for (const auto& [Value, Expected] :
         {std::pair{"", true}, std::pair{"ShowSplash=1", true}, std::pair{"ShowSplash=0", false},
          std::pair{"ShowSplash=yes", true}}) {
        Settings(std::string("[System]\n") + Value + "\n");
        // A new object each time round, because the settings file has just been rewritten.
        EXPECT_EQ(TIniSet(ExePath()).WantsSplash(), Expected) << Value;
    }
}

// --- language ---

TEST_F(ThemeSettingsTest, MessagesComeFromTheLanguageFile) {
    // msgA is here too, with other text, to show that the language file is preferred once Lang is
    // set.
    Prog.Write("tintwick.ini", "[System]\nLang=English\n[Message]\nmsgA=from the app file\n");
    Prog.Write("tintwick_English.ini", "[Message]\nmsgA=First.|Second.\nmsgEmpty=\n"
                                       "msgFmt=Picture %s of %d\n");
    TIniSet Set(ExePath());
    EXPECT_EQ(Set.Lang, "English");
    // The name is found in any case, and the bar in the text becomes a line break.
    EXPECT_EQ(Set.MessageText("msga"), "First.\r\nSecond.");
    EXPECT_EQ(Set.MessageText("msgNone"), "Message: msgNone");
    // A message with no text is treated like a missing one: its name is shown, so the user never
    // gets a blank message.
    EXPECT_EQ(Set.MessageText("msgEmpty"), "Message: msgEmpty");
    EXPECT_EQ(Set.MessageFmt("msgFmt", {std::string("cat.twk"), std::int64_t(3)}),
              "Picture cat.twk of 3");
}

TEST_F(ThemeSettingsTest, MessageFormattingNeverFailsOnArgumentsThatDoNotFit) {
    Prog.Write("tintwick.ini", "[Message]\nmsgFmt=%d and %s and %s\n");
    TIniSet Set(ExePath());
    // The text meets %d and nothing is left for the two %s. Only the absence of an exception is
    // checked, not the resulting text.
    EXPECT_NO_THROW((void)Set.MessageFmt("msgFmt", {std::string("text")}));
    EXPECT_NO_THROW((void)Set.MessageFmt("msgFmt", {}));
}

TEST_F(ThemeSettingsTest, WithoutLangTheLanguageSectionsComeFromTheApplicationFile) {
    Prog.Write("tintwick.ini", "[System]\nApp=settings.ini\n[Message]\nmsgNoTheme=No theme\n");
    TIniSet Set(ExePath());
    // AppIni is tintwick.ini, not the settings.ini that its App line names.
    EXPECT_EQ(Set.LangIni, Set.AppIni);
    EXPECT_EQ(Set.MessageText("msgNoTheme"), "No theme");
}

// --- theme files ---

TEST_F(ThemeSettingsTest, ThemeFileUsesASectionsPathOrElseTheThemeFolder) {
    Settings("[System]\nTheme=themes\\main\n");
    // Path counts from the program folder, not from the theme's own. One path ends in a backslash
    // and the other does not; both must give a single separator.
    Prog.Write("themes/main/theme.ini", "[Cursors]\nPath=Shared\\Cursors\n[Sounds]\nPath=snd\\\n");
    Prog.Write("shared/cursors/FillM.bmp", "x");
    TIniSet Set(ExePath());
    // Folder and file are found whatever their case, and the result has the spelling on disk. The
    // sound below does not exist, so its name comes back as it was asked for.
    EXPECT_EQ(Set.ThemeFile("Cursors", "fillm.bmp"), Prog.Path() + "shared/cursors/FillM.bmp");
    EXPECT_EQ(Set.ThemeFile("Sounds", "Splash.wav"), Prog.Path() + "snd/Splash.wav");
    EXPECT_EQ(Set.ThemeFile("frmPaint", "frmPaintBg.jpg"),
              Prog.Path() + "themes/main/frmPaintBg.jpg");
}

// --- readers ---

class ThemeReaderTest : public testing::Test {
protected:
    // Must stay ahead of Ini, whose initializer writes its file through Folder; members are
    // initialized in the order they are declared.
    TTempFolder Folder;
    TIniFile Ini{Folder.Write("theme.ini", "[Area]\nx=-100\ny=-10\nw=-20\nh=30\n"
                                           "[Pos]\nx=5\ny=abc\n"
                                           "[Font]\nFontName=Sans\nFontHeight=-16\nFontBold=yes\n"
                                           "FontColor=255\nHiFontColor=$FF\nHiFontBold=1\n"
                                           "[Hex]\nFontColor=0xFF\nFontBold=0\n"
                                           "[c]\nalign=c\n[center]\nalign=Center\n[r]\nalign=r\n"
                                           "[right]\nalign=Right\n[empty]\nalign=\n")};
    TClientSize Form{800, 600};
};

// A theme's numbers that cannot make an area on the form are told apart from those that can.
TEST(ThemeAreas, OnlyRectanglesOnTheFormWithSomeSizeAreTaken) {
    TTempFolder Folder;
    const TIniFile Ini{Folder.Write("theme.ini", "[Fits]\nx=-100\ny=10\nw=100\nh=20\n"
                                                 "[Whole]\nx=0\ny=0\nw=800\nh=600\n"
                                                 "[Overhang]\nx=-100\ny=-10\nw=-20\nh=30\n"
                                                 "[Left]\nx=-5000\ny=0\nw=100\nh=100\n"
                                                 "[Huge]\nx=0\ny=0\nw=1000000000\nh=100\n"
                                                 "[Flat]\nx=10\ny=10\nw=100\nh=0\n")};
    // No value means the area is refused. Fits starts at 800 - 100 = 700 and ends exactly on the
    // right edge, which is still allowed. Overhang also starts at 700, but its width of 800 - 20 =
    // 780 ends at 1480. Left starts at 800 - 5000 = -4200, and Flat has no height.
    const struct {
        const char* Section;
        std::optional<TRect> Area;
    } Cases[] = {
        {"Fits", TRect{700, 10, 800, 30}},
        {"Whole", TRect{0, 0, 800, 600}},
        {"Overhang", std::nullopt},
        {"Left", std::nullopt},
        {"Huge", std::nullopt},
        {"Flat", std::nullopt},
        {"Missing", std::nullopt},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(ReadAreaOnForm(Ini, TClientSize{800, 600}, Case.Section), Case.Area)
            << Case.Section;
}

TEST_F(ThemeReaderTest, NegativeCoordinatesCountFromTheFarEdge) {
    EXPECT_EQ(ReadPoint(Ini, Form, "Area"), (TPoint{700, 590}));
    // A negative width or height is taken from the form's size as well: 800 - 20 = 780. ReadRect
    // does no check against the form, so this rectangle runs past its edge, where ReadAreaOnForm
    // would refuse it.
    EXPECT_EQ(ReadRect(Ini, Form, "Area"), (TRect{700, 590, 700 + 780, 590 + 30}));
    // "abc" is no number and reads as 0.
    EXPECT_EQ(ReadPoint(Ini, Form, "Pos"), (TPoint{5, 0}));
    EXPECT_EQ(ReadRect(Ini, Form, "Missing"), TRect{});
}

TEST_F(ThemeReaderTest, FontsKeepWhatTheThemeDoesNotSay) {
    // Both starting values are tried, so that a boldness left alone cannot be mistaken for one
    // that was set.
    for (bool Bold : {false, true}) {
        TFontDesc Font;
        Font.Bold = Bold;
        ReadFont(Ini, "Font", "", Font);
        EXPECT_EQ(Font.Name, "Sans");
        EXPECT_EQ(Font.Height, -16);
        EXPECT_EQ(Font.Bold, Bold) << "\"yes\" is no number: the boldness stays";
        // Red is the lowest byte of a colour, so 255 is pure red.
        EXPECT_EQ(Font.Color, RGB(255, 0, 0));
    }
    TFontDesc Hi;
    ReadFont(Ini, "Font", "Hi", Hi);
    // The prefix is part of each key. There is no HiFontName or HiFontHeight, so the defaults stay
    // and the plain FontName, Sans, is not borrowed.
    EXPECT_EQ(Hi.Name, "Courier New");
    EXPECT_EQ(Hi.Height, -12);
    EXPECT_TRUE(Hi.Bold);
    EXPECT_EQ(Hi.Color, RGB(255, 0, 0));

    TFontDesc Hex;
    // Set beforehand so that FontBold=0 has something to switch off.
    Hex.Bold = true;
    ReadFont(Ini, "Hex", "", Hex);
    EXPECT_EQ(Hex.Color, RGB(255, 0, 0));
    EXPECT_FALSE(Hex.Bold);
}

TEST_F(ThemeReaderTest, AlignmentIsOneLetter) {
    EXPECT_EQ(ReadAlign(Ini, "c"), taCenter);
    // A whole word is not shortened to its first letter; it falls back to left, as an empty or
    // missing value does.
    EXPECT_EQ(ReadAlign(Ini, "center"), taLeft);
    EXPECT_EQ(ReadAlign(Ini, "r"), taRight);
    EXPECT_EQ(ReadAlign(Ini, "right"), taLeft);
    EXPECT_EQ(ReadAlign(Ini, "empty"), taLeft);
    EXPECT_EQ(ReadAlign(Ini, "missing"), taLeft);
    EXPECT_EQ(ParseAlign("C"), taCenter);
    EXPECT_EQ(ParseAlign("R"), taRight);
}

TEST(ThemeText, BarsBecomeLineBreaks) {
    // Each bar gives its own break, so the two at the end leave a blank line.
    EXPECT_EQ(BarsToLineBreaks("One.|Two.||"), "One.\r\nTwo.\r\n\r\n");
    EXPECT_EQ(BarsToLineBreaks("none"), "none");
}

// Uses no fixture, so no platform is installed. It relies on earlier tests having put back the one
// before theirs.
TEST(ScreenMode, DefaultsTo1024x768WithoutAPlatform) {
    const TScreenMode Mode = GetScreenMode();
    EXPECT_EQ(Mode.Width, 1024);
    EXPECT_EQ(Mode.Height, 768);
    EXPECT_EQ(Mode.Bpp, 32);
    EXPECT_EQ(Mode.Freq, 60);
}

} // namespace
