// Folders, path macros, refusals, message formatting, the platform's defaults and its
// replacement, starting programs, the shell and size arithmetic.
#include "FilesTestSupport.h"
#include "Warnings.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/FolderNameU.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

namespace {

// Records warnings instead of printing them on a recording platform, and puts the one before
// back afterwards.
class OnRecordingPlatform : public testing::Test {
protected:
    // Declared first because the two references below bind into it, and members are built in the
    // order they are declared. Moving it down would bind them to an object that does not exist
    // yet.
    TWarningCollector Collected;
    TRecordingPlatform& Platform = *Collected.Platform;
    std::vector<std::string>& Warnings = Collected.Warnings;
};

// One row of the table below: the format text, the arguments handed over with it, and the exact
// text that must come out.
struct TFormatCase {
    const char* Format;
    TFormatArgs Args;
    const char* Expected;
};

} // namespace

class FormatTextCases : public testing::TestWithParam<TFormatCase> {};

TEST_P(FormatTextCases, FormatsAndNeverFails) {
    EXPECT_EQ(FormatText(GetParam().Format, GetParam().Args), GetParam().Expected);
}

// Precision counts digits and leaves out the sign, so -7 under %.3d gives -007, while 12345 is
// longer than three digits and is not cut. Width pads with spaces, on the left for %5s and on the
// right for %-3s. The later rows pin the forgiving side: a missing argument becomes nothing, one
// of the other type is written as it is, a percent sign that starts no complete directive is
// copied, and spare arguments are ignored.
INSTANTIATE_TEST_SUITE_P(
    Directives, FormatTextCases,
    testing::Values(
        TFormatCase{"File \"%s\" not found.", {std::string("a.twk")}, "File \"a.twk\" not found."},
        TFormatCase{"%d of %d", {std::int64_t(3), std::int64_t(12)}, "3 of 12"},
        TFormatCase{"pic%.3d.gif", {std::int64_t(7)}, "pic007.gif"},
        TFormatCase{"%.3d", {std::int64_t(-7)}, "-007"},
        TFormatCase{"%.3d", {std::int64_t(12345)}, "12345"}, TFormatCase{"100%%", {}, "100%"},
        TFormatCase{"[%5s|%-3s]", {std::string("ab"), std::string("c")}, "[   ab|c  ]"},
        TFormatCase{"%x", {std::int64_t(255)}, "ff"},
        // mismatches and mistakes
        TFormatCase{"%s and %s", {std::string("one")}, "one and "},
        TFormatCase{"%d", {std::string("text")}, "text"},
        TFormatCase{"%s", {std::int64_t(42)}, "42"}, TFormatCase{"50% off", {}, "50% off"},
        TFormatCase{"ends with %", {}, "ends with %"}, TFormatCase{"%.3", {std::int64_t(1)}, "%.3"},
        TFormatCase{"plain", {std::string("unused")}, "plain"}));

// The width asked for does not fit in 32 bits, so this also covers reading the number itself. Only
// the upper bound of the result is fixed, not its text.
TEST(FormatText, AbsurdWidthIsCapped) {
    EXPECT_LE(FormatText("%999999999999d", {std::int64_t(1)}).size(), 1024u);
}

TEST_F(OnRecordingPlatform, AbortHelpersWarnOnceThenAbortSilently) {
    EXPECT_THROW(AbortWithText("plain"), ESilentAbort);
    EXPECT_THROW(AbortWithFormat("File not found \"%s\"", {std::string("x")}), ESilentAbort);
    // Without a language the key itself is the text.
    EXPECT_THROW(AbortWithMessage("msgNoTheme"), ESilentAbort);
    // The looked-up text is itself a format: errCorrupt turns into "[errCorrupt %s]", and the
    // argument then fills it to "[errCorrupt a.twk]". This proves that the lookup comes before the
    // formatting.
    Platform.Messages = [](const std::string& Key) { return "[" + Key + " %s]"; };
    EXPECT_THROW(AbortWithMessageFmt("errCorrupt", {std::string("a.twk")}), ESilentAbort);
    // Comparing the whole list shows that each of the four calls warned exactly once, and in
    // order. A second warning for one abort would make it longer.
    EXPECT_EQ(Warnings, (std::vector<std::string>{"plain", "File not found \"x\"", "msgNoTheme",
                                                  "[errCorrupt a.twk]"}));
}

TEST_F(OnRecordingPlatform, RequireFileNamesTheAbsoluteMissingFile) {
    TTempFolder Folder;
    WriteBytes(Folder.Path("Arrow.cur"), {0});
    EXPECT_NO_THROW(RequireFile(Folder.Path("arrow.CUR"))); // found ignoring case
    EXPECT_TRUE(Warnings.empty());
    // The temporary folder's full path is kept in a variable because the warning must quote it
    // unchanged.
    const std::string Missing = Folder.Path("missing.cur");
    EXPECT_THROW(RequireFile(Missing), ESilentAbort);
    EXPECT_EQ(Warnings, std::vector<std::string>{"File not found \"" + Missing + "\""});
}

// One computer-wide file points every pupil, and every child of a family, at a folder of
// their own; no name can climb out of the folder it is put in, nor turn into a macro.
TEST_F(OnRecordingPlatform, ExpandPathMacrosReplacesEveryMacroInAnyCase) {
    // The folder is set with a closing slash, yet the first case expects "/opt/tintwick" followed
    // directly by the backslash of the path. The macro's value therefore loses its trailing
    // separator, and the backslashes around it are left as written.
    ProgramFolder = "/opt/tintwick/";
    Platform.Pictures = "/home/kid/Pictures";
    Platform.Documents = "/home/kid/Documents";
    Platform.Home = "/home/kid";
    // User and Child are the raw names before cleaning. "../../etc" must arrive as "etc" and
    // "[HomeFolder]" as "HomeFolder", without the brackets that would make it a macro again. An
    // empty name leaves two slashes side by side, and an unknown or unclosed bracket stays in the
    // text.
    struct {
        const char* User;
        const char* Child;
        const char* Path;
        const char* Expected;
    } const Cases[] = {
        {"kid", "", "[ProgramFolder]\\pictures\\", "/opt/tintwick\\pictures\\"},
        {"kid", "", "[MyPicturesFolder]\\Tintwick\\saved\\",
         "/home/kid/Pictures\\Tintwick\\saved\\"},
        {"kid", "", "[mypicturesFOLDER]/a/[MYPICTURESFOLDER]",
         "/home/kid/Pictures/a//home/kid/Pictures"},
        {"kid", "", "[MyDocumentsFolder]", "/home/kid/Documents"},
        {"kid", "", "[HomeFolder]/Tintwick", "/home/kid/Tintwick"},
        {"pupil07", "", "\\\\school\\pupils\\[UserName]\\", "\\\\school\\pupils\\pupil07\\"},
        {"pupil07", "Anna", "/srv/[username]/[CHILDNAME]/", "/srv/pupil07/Anna/"},
        {"kid", "Zoë Ünal", "[ChildName]", "Zoë Ünal"},
        {"kid", "", "/saved/[ChildName]/", "/saved//"}, // no child chosen
        {"kid", "../../etc", "/saved/[ChildName]/", "/saved/etc/"},
        {"kid", "a/b\\c", "/saved/[ChildName]/", "/saved/abc/"},
        {"kid", "..", "/saved/[ChildName]/", "/saved//"},
        {"kid", "[HomeFolder]", "/saved/[ChildName]/", "/saved/HomeFolder/"},
        {"../root", "", "/srv/[UserName]/", "/srv/root/"},
        {"kid", "", "no macros [here]", "no macros [here]"},
        {"kid", "", "[ChildName", "[ChildName"},
        {"kid", "", "", ""},
    };
    // The user name is asked of the platform and the child's name is set through a function, so
    // both are renewed before each expansion.
    for (const auto& Case : Cases) {
        Platform.User = Case.User;
        SetMacroChildName(Case.Child);
        EXPECT_EQ(ExpandPathMacros(Case.Path), Case.Expected) << Case.Path << " " << Case.Child;
    }
    // The child's name is kept outside the fixture, so it is cleared by hand to stop the last case
    // from reaching later tests.
    SetMacroChildName("");
}

TEST(SafeFolderName, KeepsLettersAndDropsWhatCouldLeaveTheFolder) {
    // Separators, control characters, wildcards, brackets and broken UTF-8 bytes are dropped from
    // anywhere in the name, but dots and spaces only from its ends. So "../../x" loses its slashes
    // and then the leading dots, leaving "x", while "Ömer & Zoë" keeps its inner spaces. The "bad"
    // row is joined from two pieces because the b of "byte" would otherwise be read as one more
    // hex digit of the escape before it.
    const std::pair<std::string, std::string> Cases[] = {
        {"Anna", "Anna"},
        {"Ömer & Zoë", "Ömer & Zoë"},
        {"..", ""},
        {".", ""},
        {"", ""},
        {"   ", ""},
        {"../../x", "x"},
        {"/etc/passwd", "etcpasswd"},
        {"C:\\Windows", "CWindows"},
        {" .hidden. ", "hidden"},
        {"tab\tthere\n", "tabthere"},
        {"what?*<>|\"", "what"},
        {"[UserName]", "UserName"},
        {std::string("bad\xff\xfe") + "byte", "badbyte"},
        {std::string(100, 'a'), std::string(MaxFolderNameBytes, 'a')},
        // cut between characters: 63 bytes of 'a' and a two-byte letter that would not fit
        {std::string(63, 'a') + "é", std::string(63, 'a')},
    };
    for (const auto& [Name, Expected] : Cases)
        EXPECT_EQ(SafeFolderName(Name), Expected) << Name;
}

TEST(DefaultPlatform, ReadsTheUserFoldersFileAndFallsBackToTheHomeFolder) {
    TTempFolder Home;
    std::filesystem::create_directories(Home.Path(".config"));
    // Covers a comment line, a folder given relative to $HOME, and an absolute one whose closing
    // slash must be gone from the answer.
    const std::string Dirs = "# comment\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                             "XDG_DOCUMENTS_DIR=\"/srv/docs/\"\n";
    WriteBytes(Home.Path(".config/user-dirs.dirs"), {Dirs.begin(), Dirs.end()});
    // Copied into a string because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    const std::string OldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    // The path of the folder itself ends in a slash. It is taken off so that the expected paths,
    // built as HomeDir + "/Bilder", have just one.
    std::string HomeDir = Home.Path("");
    HomeDir.pop_back();
    ::setenv("HOME", HomeDir.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");

    TPlatformServices Default;
    InitProgramFolders();
    EXPECT_EQ(Default.PicturesFolder(), HomeDir + "/Bilder");
    EXPECT_EQ(Default.DocumentsFolder(), "/srv/docs");
    EXPECT_EQ(ProgramFolder, ExtractFileDir(ExeFileName()) + "/");

    // The same object is asked again after the file is gone, so the folders must be looked up at
    // each call and not remembered from the first answer.
    std::filesystem::remove(Home.Path(".config/user-dirs.dirs"));
    EXPECT_EQ(Default.PicturesFolder(), HomeDir + "/Pictures");
    EXPECT_EQ(Default.DocumentsFolder(), HomeDir + "/Documents");
    ::setenv("HOME", OldHome.c_str(), 1);
}

// Without a screen nobody says yes, there is no printer and no sound, and a message is its
// key. A test's platform replaces all of it at once, and the one before comes back whole.
TEST(InstallPlatform, ReplacesEveryServiceAtOnceAndHandsBackThePrevious) {
    // This reference stays valid through the test because the original object is only handed
    // around, never destroyed: first the scope below holds it, then Previous.
    TPlatformServices& Default = Platform();
    EXPECT_FALSE(ConfirmYesNo("Delete?"));
    EXPECT_EQ(LookupMessage("msgNoTheme"), "msgNoTheme");
    EXPECT_THROW((void)Platform().OpenPrinter(), std::runtime_error);
    EXPECT_EQ(Platform().OpenEffectPlayer("Splash.wav"), nullptr);
    EXPECT_EQ(Platform().AskPassword("Grown-ups", "Password:"), std::nullopt);
    EXPECT_EQ(Platform().ScreenMode().Width, 1024);
    {
        // The inner braces matter: the fake is in place until the end of this scope, and leaving
        // it puts the earlier platform back.
        TInstalledPlatform<> Fake;
        Fake->AnswerYes = true;
        Fake->Messages = [](const std::string&) { return std::string("Hallo"); };
        EXPECT_EQ(&Platform(), &*Fake);
        EXPECT_TRUE(ConfirmYesNo("Delete?"));
        EXPECT_EQ(LookupMessage("msgNoTheme"), "Hallo");
        EXPECT_EQ(Fake->Questions, std::vector<std::string>{"Delete?"});
    }
    // Addresses are compared so that a new default with the same answers would not pass for the
    // one that was there before.
    EXPECT_EQ(&Platform(), &Default);
    // Passing null installs a new default and hands over ownership of the old platform. Previous
    // must keep it alive until it is installed again below.
    std::unique_ptr<TPlatformServices> Previous = InstallPlatform(nullptr);
    EXPECT_EQ(Previous.get(), &Default);
    EXPECT_EQ(LookupMessage("msgNoTheme"), "msgNoTheme"); // a fresh default
    InstallPlatform(std::move(Previous));
}

// A build tree keeps its data beside the program and has no computer-wide settings; an
// installed program finds its data and /etc (or PREFIX/etc) from its own folder.
TEST(FindProgramPlaces, BuildTreeAndInstalledLayouts) {
    TTempFolder Root;
    const std::string Top = Root.Path("");
    const std::string Ini = "[System]\n";
    // Only the settings files are created, no program files, so the places must be found from the
    // program's path and these files alone.
    for (const char* File : {"build/prog/tintwick.ini", "usr/share/tintwick/tintwick.ini",
                             "opt/tw/share/tintwick/tintwick.ini"}) {
        std::filesystem::create_directories(std::filesystem::path(Top + File).parent_path());
        WriteBytes(Top + File, {Ini.begin(), Ini.end()});
    }
    const std::string OldConfig =
        std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/home/ann/.cfg", 1);
    // An empty System means that no computer-wide settings folder is expected.
    struct TCase {
        std::string Exe, Data, System;
    };
    // A program under usr takes its settings from etc beside usr, not from usr/etc, whereas one
    // under opt/tw uses the etc inside that prefix.
    const TCase Cases[] = {
        {Top + "build/prog/tintwick", Top + "build/prog/", ""},
        {Top + "usr/lib/tintwick/tintwick", Top + "usr/share/tintwick/", Top + "etc/tintwick/"},
        {Top + "opt/tw/lib/tintwick/tintwick", Top + "opt/tw/share/tintwick/",
         Top + "opt/tw/etc/tintwick/"},
    };
    for (const TCase& C : Cases) {
        const TProgramPlaces Places = FindProgramPlaces(C.Exe);
        EXPECT_EQ(Places.DataFolder, C.Data) << C.Exe;
        EXPECT_EQ(Places.SystemSettingsFolder, C.System) << C.Exe;
        EXPECT_EQ(Places.UserSettingsFolder, "/home/ann/.cfg/tintwick/") << C.Exe;
    }
    // A variable that was not set before is removed again, since setting it to an empty text is
    // not the same to every reader.
    if (OldConfig.empty())
        ::unsetenv("XDG_CONFIG_HOME");
    else
        ::setenv("XDG_CONFIG_HOME", OldConfig.c_str(), 1);
}

TEST_F(OnRecordingPlatform, OpenDocumentResolvesLocalNamesAndPassesAddressesOn) {
    TTempFolder Folder;
    std::filesystem::create_directories(Folder.Path("Help"));
    WriteBytes(Folder.Path("Help/Index.html"), {'<'});
    ProgramFolder = Folder.Path("");
    // A reference, not a copy, so the checks below see each document as it is added.
    const std::vector<std::string>& Opened = Platform.Opened;
    EXPECT_FALSE(OpenDocument(""));
    EXPECT_TRUE(Opened.empty());
    EXPECT_TRUE(OpenDocument("https://example.org/colouring"));
    // Backslashes and the wrong case must still lead to Help/Index.html as it is spelled on disk.
    EXPECT_TRUE(OpenDocument("help\\index.html"));
    EXPECT_TRUE(OpenDocument("[ProgramFolder]\\Help\\index.html"));
    EXPECT_TRUE(OpenDocument("WWW.example.org"));
    EXPECT_EQ(Opened, (std::vector<std::string>{
                          "https://example.org/colouring", Folder.Path("Help/Index.html"),
                          Folder.Path("Help/Index.html"), "http://WWW.example.org"}));
}

// The default platform starts only executable files, and says why it did not.
TEST(DefaultPlatform, RunStartsOnlyAnExecutableFileAndSaysWhyNot) {
    TTempFolder Folder;
    WriteBytes(Folder.Path("plain"), {'#'});
    const std::string Program = Folder.Path("done");
    // A script with nothing but its interpreter line: it can be started and ends at once.
    WriteBytes(Program, {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    std::filesystem::permissions(Program, std::filesystem::perms::owner_all);
    TPlatformServices Default;
    // Three different refusals: no such file, a file without execute permission, and a folder. A
    // folder usually carries execute bits too, so checking permission alone would not refuse it.
    for (const std::string& Refused :
         {Folder.Path("missing"), Folder.Path("plain"), Folder.Path("")}) {
        const TProgramStart Start = Default.Run(Refused);
        EXPECT_FALSE(Start.Started) << Refused;
        EXPECT_FALSE(Start.Error.empty()) << Refused;
    }
    const TProgramStart Start = Default.Run(Program);
    EXPECT_TRUE(Start.Started) << Start.Error;
    EXPECT_TRUE(Start.Error.empty());
}

TEST(RoundDiv, RoundsHalvesAwayFromZeroForPositiveDivisors) {
    // 5 / 2 gives 3, but -5 / 2 gives -2 and -7 / 2 gives -3, so the halves of a negative dividend
    // move towards zero. A divisor of zero gives 0 instead of a crash.
    const int Cases[][3] = {{7, 2, 4},    {5, 2, 3},   {-5, 2, -2}, {-7, 2, -3}, {1, 4, 0},
                            {2, 4, 1},    {3, 4, 1},   {0, 3, 0},   {9, 3, 3},   {5, -2, -2},
                            {100, 8, 13}, {99, 8, 12}, {7, 0, 0}};
    for (const auto& C : Cases)
        EXPECT_EQ(RoundDiv(C[0], C[1]), C[2]) << C[0] << " / " << C[1];
}

TEST(FitSize, KeepsProportionsAndRoundsHalvesToEven) {
    // 300 x 200 in 6600 x 4800 is limited by its width, and 6600 * 200 / 300 gives the height
    // 4400. For 200 x 300 the height is the limit, and 4800 * 200 / 300 gives 3200. A picture with
    // a zero side comes out as 0 x 0.
    const int Cases[][6] = {
        // A, B, box W, box H -> W, H
        {300, 200, 6600, 4800, 6600, 4400},
        {200, 300, 6600, 4800, 3200, 4800},
        {2, 5, 5, 100, 5, 12}, // 12.5 -> 12
        {2, 7, 5, 100, 5, 18}, // 17.5 -> 18
        {10, 10, 7, 9, 7, 7},
        {0, 10, 7, 9, 0, 0},
    };
    for (const auto& C : Cases) {
        // W and H go in as the box and come back as the fitted size, so they are set afresh for
        // each case.
        int W = C[2], H = C[3];
        FitSize(C[0], C[1], W, H);
        EXPECT_EQ(W, C[4]) << C[0] << ":" << C[1];
        EXPECT_EQ(H, C[5]) << C[0] << ":" << C[1];
    }
}

TEST_F(OnRecordingPlatform, FitWithScrollBarsLeavesRoomForTheBarsItNeeds) {
    // Two different sizes, so that mixing them up shows: 17 is the height of the horizontal bar
    // and 15 the width of the vertical one.
    Platform.ScrollBars = TScrollBarSizes{17, 15};
    // 500 x 400 in 300 x 1000 is too wide, so the horizontal bar adds 17 to the height: 417. 200 x
    // 400 in 300 x 300 is too tall and becomes 215 wide. With 290 x 400 the sum would be 305, so
    // the width stops at the maximum of 300.
    const int Cases[][6] = {
        // W, H, MaxW, MaxH -> W, H
        {500, 400, 300, 1000, 300, 417}, {500, 400, 300, 350, 300, 350},
        {200, 100, 300, 300, 200, 100},  {200, 400, 300, 300, 215, 300},
        {290, 400, 300, 300, 300, 300},
    };
    for (const auto& C : Cases) {
        int W = C[0], H = C[1];
        FitWithScrollBars(W, H, C[2], C[3]);
        EXPECT_EQ(W, C[4]) << C[0] << "x" << C[1] << " in " << C[2] << "x" << C[3];
        EXPECT_EQ(H, C[5]) << C[0] << "x" << C[1] << " in " << C[2] << "x" << C[3];
    }
}
