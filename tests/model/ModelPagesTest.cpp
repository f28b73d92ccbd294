// The model's pictures: paging and its store-then-load order, vanished, unreadable and
// refused entries, kept colourings, the start picture, save numbering and the password.
#include "ModelFixture.h"
#include "SettingLines.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <tuple>

namespace {

using TLog = std::vector<std::string>;
const std::vector<std::string> ThreePictures = {"a.twk", "b.twk", "c.twk"};

class ModelPages : public ModelTest {};

// ---- Paging -------------------------------------------------------------------------------

TEST_F(ModelPages, PagingWrapsBothWaysAndIsHeardOnceStarted) {
    WritePictures(ThreePictures);
    TPaintModel& M = Start();
    EXPECT_EQ(M.PictureIndex(), 0);
    M.StepPicture(-1);
    EXPECT_EQ(M.PictureIndex(), 2);
    M.StepPicture(+1);
    EXPECT_EQ(M.PictureIndex(), 0);
    EXPECT_EQ(View.Log, (TLog{"play PageTurn", "picture Title of c.twk", "play PageTurn",
                              "picture Title of a.twk"}));
}

// The colouring on screen is stored before the next picture is loaded, so paging onto the
// same entry shows it again, with no history.
TEST_F(ModelPages, OneEntryShowsItselfAgainWithEmptyHistory) {
    WritePictures({"a.twk"});
    TPaintModel& M = Start();
    Click(LeftArea);
    EXPECT_TRUE(M.Painter.CanUndo());
    for (int Delta : {+1, -1}) {
        M.StepPicture(Delta);
        EXPECT_EQ(M.PictureIndex(), 0);
        EXPECT_EQ(ColorAt(LeftArea), Red);
        EXPECT_FALSE(M.Painter.CanUndo());
        EXPECT_FALSE(M.ColoringChanged());
    }
    EXPECT_TRUE(Exists("saved/a.gif"));
    EXPECT_FALSE(Exists("saved/a.Mask.gif")); // no outline was drawn
}

TEST_F(ModelPages, StartsOnTheRememberedPictureInAnyCapitals) {
    struct TCase {
        std::string Remembered;
        int Index;
    };
    const std::vector<TCase> Cases = {{"", 0},        {"b.twk", 1},    {"B.TWK", 1},
                                      {"Éte.twk", 2}, {"gone.twk", 0}, {"b.twk.", 0}};
    WritePictures({"a.twk", "b.twk", "éTE.twk"});
    for (const TCase& Case : Cases) {
        Open();
        Settings().WriteCurrentPicture(Case.Remembered);
        EXPECT_EQ(Start().PictureIndex(), Case.Index) << Case.Remembered;
    }
}

// A vanished picture is said once, taken off the list (and the file), and the one now at
// its place is shown; the last one gone shows the one before it.
TEST_F(ModelPages, MissingPictureIsReportedOnceAndDropped) {
    for (const auto& [Missing, Step, IndexAfter] :
         {std::tuple{"b.twk", +1, 1}, std::tuple{"c.twk", -1, 1}}) {
        SCOPED_TRACE(Missing);
        WritePictures(ThreePictures);
        std::filesystem::remove(Prog.Path() + "pictures/" + Missing);
        TPaintModel& M = Start();
        EXPECT_THROW(M.StepPicture(Step), ESilentAbort);
        std::vector<std::string> Left = ThreePictures;
        Left.erase(std::find(Left.begin(), Left.end(), Missing));
        EXPECT_EQ(View.Only("message"),
                  TLog{"message Missing | Gone: " + std::string(Missing) + " | "});
        EXPECT_EQ(View.Only("picture"), (TLog{"picture none", "picture Title of " + Left[1]}));
        EXPECT_EQ(M.PictureIndex(), IndexAfter);
        EXPECT_EQ(M.Catalog(), Left);
        EXPECT_EQ(CatalogFile(), Left);
        EXPECT_TRUE(Warnings.empty());
    }
}

TEST_F(ModelPages, MissingStartPictureStillStarts) {
    WritePictures({"a.twk"});
    WriteCatalog({"gone.twk", "a.twk"});
    Open();
    Model = std::make_unique<TPaintModel>(View, Settings());
    Model->Start();
    EXPECT_TRUE(Model->Started());
    EXPECT_EQ(Model->Painter.PaintMode(), pmFill);
    EXPECT_EQ(View.Only("message"), TLog{"message Missing | Gone: gone.twk | "});
    EXPECT_EQ(View.Only("picture").back(), "picture Title of a.twk");
    // Choosing the first colour and showing the first picture are silent; the tool is heard.
    EXPECT_EQ(View.Only("play"), TLog{"play ToolChange"});
}

// An entry that cannot be shown leaves the picture on screen under its own entry; paging
// goes on from the entry passed over, in either direction.
TEST_F(ModelPages, UnreadablePictureIsSteppedPast) {
    WritePictures(ThreePictures);
    Prog.Write("pictures/b.twk", "not a picture at all");
    TPaintModel& M = Start();
    Click(LeftArea);
    EXPECT_THROW(M.StepPicture(+1), std::exception);
    EXPECT_EQ(M.PictureIndex(), 0);
    EXPECT_TRUE(View.Only("picture").empty()); // the screen goes on showing entry 0
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_TRUE(Exists("saved/a.gif")); // stored before the load was tried
    M.StepPicture(+1);
    EXPECT_EQ(M.PictureIndex(), 2);
    EXPECT_THROW(M.StepPicture(-1), std::exception);
    EXPECT_EQ(M.PictureIndex(), 2);
    M.StepPicture(-1);
    EXPECT_EQ(M.PictureIndex(), 0);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_FALSE(Exists("saved/b.gif"));
}

// Kept colourings are written and deleted only inside the save folder.
TEST_F(ModelPages, EntriesOutsideTheFoldersAreRefused) {
    WritePictures({"a.twk"});
    Prog.Write("outside.twk", "");
    Prog.Write("outside.gif", "kept by someone else");
    WriteCatalog({"../outside.twk", "a.twk", "/tmp/elsewhere.twk"});
    SetColoring(SettingLine(Settings::StayColored, "1"));
    TPaintModel& M = Start();
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_EQ(M.PictureIndex(), -1);
    EXPECT_FALSE(M.ColoringFiles(0));
    EXPECT_TRUE(M.ColoringFiles(1));
    EXPECT_FALSE(M.ColoringFiles(2));
    M.StepPicture(+1);
    EXPECT_EQ(M.PictureIndex(), 1);
    for (std::size_t Refused = 2; Refused <= 3; ++Refused) { // past the end, round to entry 0
        EXPECT_THROW(M.StepPicture(+1), ESilentAbort);
        EXPECT_EQ(Warnings.size(), Refused);
        EXPECT_EQ(M.PictureIndex(), 1);
    }
    M.Close();
    EXPECT_TRUE(Exists("outside.gif"));
}

// A catalogue folder that is not there (a typo, a drive not plugged in) is said once, and the
// catalogue keeps every entry; once it is back, paging goes on from where it stopped.
TEST_F(ModelPages, MissingCatalogueFolderDropsNothing) {
    WriteCatalog(ThreePictures);
    TPaintModel& M = Start();
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("pictures/"), std::string::npos);
    EXPECT_EQ(M.PictureIndex(), -1);
    for (int Delta : {+1, +1, -1})
        EXPECT_THROW(M.StepPicture(Delta), ESilentAbort);
    M.SavePicture();
    M.ShowPictureInfo();
    EXPECT_EQ(Warnings.size(), 1u);
    EXPECT_TRUE(View.Only("message").empty());
    EXPECT_EQ(M.Catalog(), ThreePictures);
    EXPECT_EQ(CatalogFile(), ThreePictures);
    WritePictures(ThreePictures);
    M.StepPicture(+1); // on from entry 1, where the last step stopped
    EXPECT_EQ(View.Only("picture"), TLog{"picture Title of c.twk"});
}

// ---- Kept colourings ----------------------------------------------------------------------

// Colour the left area, page away and back, colour the right area, close, start again.
TEST_F(ModelPages, KeptColouringsByStayColored) {
    struct TCase {
        int StayColored;
        bool BackColoured;
        TColor LeftAfterRestart, RightAfterRestart;
    };
    const std::vector<TCase> Cases = {
        {0, false, clWhite, clWhite}, // lost on paging
        {1, true, clWhite, clWhite},  // kept while running, deleted at close
        {2, true, Red, Green},        // kept from one run to the next
        {7, true, Red, clWhite},      // kept while paging, nothing done at close
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.StayColored);
        std::filesystem::remove_all(Prog.Path() + "saved");
        WritePictures({"a.twk", "b.twk"});
        SetColoring(SettingLine(Settings::StayColored, std::to_string(Case.StayColored)));
        TPaintModel& M = Start();
        Click(LeftArea);
        M.StepPicture(+1);
        M.StepPicture(-1);
        EXPECT_EQ(ColorAt(LeftArea), Case.BackColoured ? Red : clWhite);
        EXPECT_FALSE(M.Painter.CanUndo());
        ClickPalette(1);
        Click(RightArea);
        TPaintModel& Again = Restart();
        EXPECT_EQ(Again.PictureIndex(), 0);
        EXPECT_EQ(ColorAt(LeftArea), Case.LeftAfterRestart);
        EXPECT_EQ(ColorAt(RightArea), Case.RightAfterRestart);
        EXPECT_EQ(Exists("saved/a.gif"), Case.LeftAfterRestart != clWhite);
    }
}

// Outline drawn by the marker is kept in a line file of its own, and comes back with it.
TEST_F(ModelPages, KeptOutlineComesBack) {
    WritePictures({"a.twk", "b.twk"});
    TPaintModel& M = Start();
    M.SelectTool(pmMarker);
    Stroke(TPoint{0, 20}, TPoint{19, 20});
    M.StepPicture(+1);
    EXPECT_TRUE(Exists("saved/a.Mask.gif"));
    M.StepPicture(-1);
    M.SelectTool(pmFill);
    Click(LeftArea); // the fill stops at the new line
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_EQ(ColorAt(TPoint{5, 25}), clWhite);
}

// A sticker is colour-layer pixels, of many more colours than a GIF table holds: the kept
// colouring gives it back pixel for pixel, while paging and after a restart.
TEST_F(ModelPages, StickerComesBackPixelForPixel) {
    WritePicture("a.twk", 200, 150);
    WritePicture("b.twk");
    WriteCatalog({"a.twk", "b.twk"});
    SetColoring(SettingLine(Settings::StayColored, "2"));
    TPaintModel& M = Start();
    TStickerArt Art(160, 160);
    for (int Y = 0; Y < 160; ++Y)
        for (int X = 0; X < 160; ++X)
            Art.SetPixel(X, Y, RGB(X, Y, (X * Y) % 256), X < 8 ? 128 : 255);
    std::vector<TStickerArt> Sheet(StickerCount);
    Sheet[0] = Art;
    M.Stickers.SetArt(std::move(Sheet));
    M.SelectSticker(0);
    M.SelectTool(pmSticker);
    M.SelectSize(6); // larger than the picture: cut to it
    Click(TPoint{100, 75});
    const TBitmap Stuck = M.Painter.ColorLayer();
    std::set<TColor> Colours;
    for (int Y = 0; Y < Stuck.Height(); ++Y)
        for (int X = 0; X < Stuck.Width(); ++X)
            Colours.insert(Stuck.Pixel(X, Y));
    ASSERT_GT(Colours.size(), 256u);
    EXPECT_EQ(Stuck.Pixel(100, 40), clBlack); // the picture's line stays on top
    M.StepPicture(+1);
    M.StepPicture(-1);
    EXPECT_EQ(M.Painter.ColorLayer(), Stuck);
    EXPECT_EQ(Restart().Painter.ColorLayer(), Stuck);
}

TEST_F(ModelPages, TapThenPageAwayLeavesNoKeptFiles) {
    WritePictures({"a.twk", "b.twk"});
    TPaintModel& M = Start();
    Click(LeftArea);
    M.StepPicture(+1);
    M.StepPicture(-1);
    EXPECT_TRUE(Exists("saved/a.gif"));
    M.SelectTool(pmTap);
    Click(RightArea);
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
    EXPECT_FALSE(Exists("saved/a.gif"));
    M.StepPicture(+1);
    M.StepPicture(-1);
    EXPECT_FALSE(Exists("saved/a.gif"));
    EXPECT_FALSE(Exists("saved/a.Mask.gif"));
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
}

TEST_F(ModelPages, DamagedOrResizedKeptColouringIsPutAside) {
    for (const std::string Kept : {"saved/a.gif", "saved/a.Mask.gif"})
        for (const bool Garbage : {true, false}) {
            SCOPED_TRACE(Kept + (Garbage ? " garbage" : " other size"));
            Warnings.clear();
            std::filesystem::remove_all(Prog.Path() + "saved");
            WritePictures({"a.twk", "b.twk"});
            if (Garbage) {
                Prog.Write(Kept, "GIF89a and then nothing useful");
            } else {
                TBitmap Other(PictureWidth + 1, PictureHeight);
                Other.Fill(Red);
                TMemorySink Sink;
                EncodeGif(Other, Sink);
                Prog.Write(Kept, std::string(Sink.Bytes.begin(), Sink.Bytes.end()));
            }
            // A picture made again at a new size leaves its kept colouring at the old one: put
            // aside under a name of its own, and said so, never shown stretched.
            const std::string Aside = Garbage ? ".damaged" : ".resized";
            Prog.Write(Kept + Aside, "put aside on an earlier day");
            TPaintModel& M = Start();
            ASSERT_EQ(Warnings.size(), 1u);
            EXPECT_NE(Warnings[0].find(Garbage ? "damaged" : "made anew"), std::string::npos);
            if (!Garbage) {
                EXPECT_NE(Warnings[0].find(M.PictureTitle()), std::string::npos);
            }
            EXPECT_EQ(M.Painter.PictureWidth(), PictureWidth);
            EXPECT_EQ(ColorAt(LeftArea), clWhite);
            EXPECT_FALSE(Exists(Kept));
            EXPECT_TRUE(Exists(Kept + ".2" + Aside));
            EXPECT_EQ(Prog.Read(Kept + Aside), "put aside on an earlier day");
            M.StepPicture(+1);
            M.StepPicture(-1);
            EXPECT_EQ(Warnings.size(), 1u);
        }
}

// A save folder that cannot take the kept colourings is said once; they are kept in memory,
// and paging goes on.
TEST_F(ModelPages, UnwritableKeptColouringsAreSaidOnceAndKeptInMemory) {
    WritePictures({"a.twk", "b.twk"});
    Prog.Write("saved", "a file where the save folder should be");
    TPaintModel& M = Start();
    Click(LeftArea);
    M.StepPicture(+1);
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("cannot be kept"), std::string::npos);
    EXPECT_EQ(Warnings[0].find(Prog.Path()), std::string::npos); // no technical path
    // Heard too, between the two pictures' titles.
    EXPECT_EQ(View.Said, (std::vector<std::string>{"a.twk", "msgColoringNotKept", "b.twk"}));
    EXPECT_EQ(M.PictureIndex(), 1);
    Click(RightArea);
    M.StepPicture(-1);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    M.StepPicture(+1);
    EXPECT_EQ(ColorAt(RightArea), Red);
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
    // The tap forgets the one in memory as it would the files.
    M.SelectTool(pmTap);
    Click(LeftArea);
    M.StepPicture(-1);
    M.StepPicture(+1);
    EXPECT_EQ(ColorAt(RightArea), clWhite);
    EXPECT_EQ(Warnings.size(), 1u);
}

// A colouring the save folder could not take is written as soon as the folder takes it again:
// at the next page turn, or at closing. One never written is named at closing, and the next
// run knows nothing of it.
TEST_F(ModelPages, HeldColouringsAreWrittenOnceTheFolderTakesThem) {
    enum class TFreed { BeforePaging, BeforeClosing, Never };
    for (const TFreed Freed : {TFreed::BeforePaging, TFreed::BeforeClosing, TFreed::Never}) {
        SCOPED_TRACE(int(Freed));
        std::filesystem::remove_all(Prog.Path() + "saved");
        std::filesystem::remove(Prog.Path() + "user.conf"); // each run starts on a.twk
        Prog.Write("saved", "a file where the save folder should be");
        WritePictures({"a.twk", "b.twk", "c.twk"});
        Warnings.clear();
        TPaintModel& M = Start();
        Click(LeftArea);
        M.SelectTool(pmMarker);
        Stroke({2, 20}, {10, 20}); // a line of its own, in the line file
        M.StepPicture(+1);
        M.SelectTool(pmFill);
        Click(RightArea);
        if (Freed == TFreed::BeforePaging)
            std::filesystem::remove(Prog.Path() + "saved");
        M.StepPicture(+1);
        EXPECT_EQ(Exists("saved/a.gif") && Exists("saved/b.gif"), Freed == TFreed::BeforePaging);
        if (Freed == TFreed::BeforeClosing)
            std::filesystem::remove(Prog.Path() + "saved");
        View.Log.clear();
        M.Close();
        const bool Kept = Freed != TFreed::Never;
        EXPECT_EQ(M.ColoringLost(), !Kept);
        EXPECT_EQ(View.Only("message"),
                  Kept ? TLog{}
                       : TLog{"message Not kept | These colourings could not be kept: the "
                              "folder for them is full or locked.\r\nTitle of a.twk, Title of "
                              "b.twk | "});
        EXPECT_EQ(Warnings.size(), 1u);
        for (const char* File : {"saved/a.gif", "saved/a.Mask.gif", "saved/b.gif"})
            EXPECT_EQ(Exists(File), Kept) << File;
        EXPECT_FALSE(Exists("saved/b.Mask.gif")); // its lines are the picture's own
        Model.reset();
        if (!Kept)
            std::filesystem::remove(Prog.Path() + "saved"); // the blocker
        TPaintModel& Next = Start();
        Next.ShowPicture(0);
        EXPECT_EQ(ColorAt(LeftArea), Kept ? Red : clWhite);
        EXPECT_EQ(Next.Painter.LineMask().Pixel(5, 20), Kept ? clBlack : clWhite); // the marker
        Next.ShowPicture(1);
        EXPECT_EQ(ColorAt(RightArea), Kept ? Red : clWhite);
        Model.reset();
    }
}

// Once the folder took them all, a new failure is said again.
TEST_F(ModelPages, AFolderThatFailsAgainIsSaidAgain) {
    WritePictures({"a.twk", "b.twk"});
    Prog.Write("saved", "a file where the save folder should be");
    TPaintModel& M = Start();
    Click(LeftArea);
    M.StepPicture(+1);
    std::filesystem::remove(Prog.Path() + "saved");
    M.StepPicture(+1);
    EXPECT_TRUE(Exists("saved/a.gif"));
    EXPECT_EQ(Warnings.size(), 1u);
    std::filesystem::remove_all(Prog.Path() + "saved");
    Prog.Write("saved", "full again");
    Click(RightArea);
    M.StepPicture(+1);
    EXPECT_EQ(Warnings.size(), 2u);
}

// Memory holds colourings up to a limit: the oldest is given up beyond it, and the child is
// told which; the one in hand is kept whatever its size, and the goodbye knows.
TEST_F(ModelPages, HeldColouringsBeyondTheLimitAreGivenUpAndSaid) {
    WritePictures(ThreePictures);
    Prog.Write("saved", "a file where the save folder should be");
    TPaintModel& M = Start();
    M.ColoringMemoryLimit = 1;
    Click(LeftArea);
    M.StepPicture(+1);
    EXPECT_EQ(Warnings.size(), 1u); // cannot be kept
    Click(LeftArea);
    M.StepPicture(+1);
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_EQ(Warnings[1], "The colouring of \"Title of a.twk\" could not be kept: there is no "
                           "room left to hold it.");
    EXPECT_TRUE(M.ColoringLost());
    EXPECT_EQ(M.ColoringInMemory(0), nullptr);
    ASSERT_NE(M.ColoringInMemory(1), nullptr);
    M.StepPicture(-2);
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
    M.StepPicture(+1);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    View.Log.clear();
    M.Close();
    ASSERT_EQ(View.Only("message").size(), 1u);
    EXPECT_NE(View.Log[0].find("Title of b.twk | "), std::string::npos);
    EXPECT_EQ(View.Log[0].find("Title of a.twk"), std::string::npos);
}

// A long list names the first four pictures left, then how many more.
TEST_F(ModelPages, ManyColouringsNotKeptAreCounted) {
    const std::vector<std::string> Names = {"a.twk", "b.twk", "c.twk", "d.twk", "e.twk", "f.twk"};
    WritePictures(Names);
    Prog.Write("saved", "a file where the save folder should be");
    TPaintModel& M = Start();
    for (std::size_t I = 0; I < Names.size(); ++I) {
        Click(LeftArea);
        M.StepPicture(+1);
    }
    View.Log.clear();
    M.Close();
    EXPECT_EQ(View.Only("message"),
              TLog{"message Not kept | These colourings could not be kept: the folder for them "
                   "is full or locked.\r\nTitle of a.twk, Title of b.twk, Title of c.twk, Title "
                   "of d.twk and 2 more | "});
}

// What a crash left in the save folders goes when the model is made; a temporary young
// enough to belong to another copy writing now stays, and so does everything else.
TEST_F(ModelPages, StaleTemporariesAreRemovedAtStart) {
    WritePictures({"a.twk", "zoo/b.twk"});
    const std::vector<std::pair<std::string, bool>> Files = {
        {"saved/.a.gif.Ab12Cd", true},     {"saved/zoo/.b.Mask.gif.x0Y1z2", true},
        {"saved/.a.001.bmp.QQqq77", true}, {"saved/.notes.txt.Ab12Cd", false},
        {"saved/a.001.gif", false},
    };
    const auto Old =
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(StaleTemporaryAge * 2);
    for (const auto& [Name, Stale] : Files) {
        Prog.Write(Name, "left over");
        std::filesystem::last_write_time(Prog.Path() + Name, Old);
    }
    Prog.Write("saved/.a.gif.Fresh0", "being written by another copy");
    Start();
    for (const auto& [Name, Stale] : Files)
        EXPECT_NE(Exists(Name), Stale) << Name;
    EXPECT_TRUE(Exists("saved/.a.gif.Fresh0"));
}

// Clearing them reads the settings once, whatever the catalogue holds: with a large
// catalogue, a read per entry kept the paint screen black for a minute.
TEST_F(ModelPages, ClearingTemporariesReadsNothingPerCatalogueEntry) {
    auto FilesReadAtStart = [&](int Entries) {
        std::vector<std::string> Names;
        for (int I = 0; I < Entries; ++I)
            Names.push_back("zoo" + std::to_string(I % 3) + "/p" + std::to_string(I) + ".twk");
        WriteCatalog(Names);
        Open();
        int Reads = 0;
        SetFileReadObserver([&](const std::string&) { ++Reads; });
        TPaintModel Counted(View, Settings());
        SetFileReadObserver(nullptr);
        return Reads;
    };
    EXPECT_EQ(FilesReadAtStart(300), FilesReadAtStart(3));
}

// ---- Save, password, information ----------------------------------------------------------

TEST_F(ModelPages, SaveNumbering) {
    WritePictures({"a.twk"});
    TPaintModel& M = Start();
    Click(LeftArea);
    for (int I = 0; I < 3; ++I)
        M.SavePicture();
    EXPECT_TRUE(Exists("saved/a.001.gif") && Exists("saved/a.002.gif") &&
                Exists("saved/a.003.gif"));
    EXPECT_EQ(View.Log.back(),
              "message Saved | Title of a.twk saved as " + Prog.Path() + "saved/a.003.gif | ");
    std::filesystem::remove(Prog.Path() + "saved/a.002.gif");
    M.SavePicture();
    EXPECT_TRUE(Exists("saved/a.002.gif"));
    EXPECT_FALSE(Exists("saved/a.004.gif"));
    // The saved file holds the colours; the kept colouring is a file of its own.
    EXPECT_EQ(LoadImageFile(Prog.Path() + "saved/a.002.gif").Pixel(LeftArea.x, LeftArea.y), Red);
    EXPECT_FALSE(Exists("saved/a.gif"));

    SetColoring(SettingLine(Settings::SaveMode, "1") + SettingLine(Settings::ShowSaveDlg, "0"));
    View.Log.clear();
    M.SavePicture();
    EXPECT_TRUE(Exists("saved/a.001.bmp"));
    EXPECT_TRUE(View.Log.empty());
    SetColoring(SettingLine(Settings::SaveMode, "9") + SettingLine(Settings::ShowSaveDlg, "0"));
    M.SavePicture();
    EXPECT_TRUE(Exists("saved/a.004.gif"));
}

// A wrong answer is said to be wrong and asked again; an empty one or a cancel ends the
// asking. Without a password nothing is asked.
TEST_F(ModelPages, PasswordFlows) {
    struct TCase {
        const char* What;
        std::string Lines;
        std::vector<std::optional<std::string>> Answers;
        int Prompts;
        int SaidWrong;
        bool Saved;
    };
    const std::optional<std::string> Cancel;
    const std::string OnSave = SettingLine(Settings::PasswordSave, "1");
    const std::string OnPrint = SettingLine(Settings::PasswordPrint, "1");
    auto Password = [](const char* Text) { return SettingLine(Settings::ParentPassword, Text); };
    const std::vector<TCase> Cases = {
        {"no password asked", Password("secret"), {}, 0, 0, true},
        {"right at once", OnSave + Password("secret"), {"secret"}, 1, 0, true},
        {"wrong, then right", OnSave + Password("secret"), {"guess", "secret"}, 2, 1, true},
        {"wrong, then cancel", OnSave + Password("secret"), {"guess", Cancel}, 2, 1, false},
        {"letter case counts", OnSave + Password("Secret"), {"secret", ""}, 2, 1, false},
        {"empty answer with a password", OnSave + Password("secret"), {""}, 1, 0, false},
        {"a switch without a password asks nothing", OnSave, {""}, 0, 0, true},
        {"printing asks only for printing", OnPrint + Password("secret"), {}, 0, 0, true},
    };
    WritePictures({"a.twk"});
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        std::filesystem::remove_all(Prog.Path() + "saved");
        SetColoring(Case.Lines + SettingLine(Settings::ShowSaveDlg, "0"));
        TPaintModel& M = Start();
        View.Passwords.assign(Case.Answers.begin(), Case.Answers.end());
        M.SavePicture();
        EXPECT_EQ(int(View.Only("password").size()), Case.Prompts);
        EXPECT_EQ(Exists("saved/a.001.gif"), Case.Saved);
        EXPECT_EQ(int(View.Only("message").size()), Case.SaidWrong);
    }
    // Printing is guarded the same way, and needs a picture.
    SetColoring(SettingLine(Settings::PasswordPrint, "1") +
                SettingLine(Settings::ParentPassword, "secret"));
    TPaintModel& M = Start();
    View.Passwords = {std::string("guess"), Cancel};
    EXPECT_FALSE(M.MayPrint());
    View.Passwords = {std::string("secret")};
    EXPECT_TRUE(M.MayPrint());
    WriteCatalog({});
    EXPECT_FALSE(Start().MayPrint());
    EXPECT_TRUE(View.Only("password").empty());
}

TEST_F(ModelPages, PictureInfoNamesTheAuthorOrSaysAnonymous) {
    WritePictures({"a.twk", "b.twk"});
    TBitmap Blank(PictureWidth, PictureHeight);
    Blank.Fill(clWhite);
    SaveVxGraphic(Prog.Path() + "pictures/b.twk", "Nobody's", " \t", "No one drew it", Blank);
    TPaintModel& M = Start();
    M.ShowPictureInfo();
    M.StepPicture(+1);
    M.ShowPictureInfo();
    EXPECT_EQ(View.Only("message"), (TLog{"message Title of a.twk | About a.twk | Ann",
                                          "message Nobody's | No one drew it | Anonymous"}));
}

} // namespace
