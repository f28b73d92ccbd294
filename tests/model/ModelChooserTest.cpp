// The picture chooser: its pages and mark, what choosing does to the paint screen's picture
// and colouring, and its thumbnails with the kept colouring, made once and made again when
// the picture or the colouring changes.
#include "ModelFixture.h"

#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "model/PictureChooserU.h"
#include "settings/VxCommonU.h"

#include <chrono>
#include <filesystem>
#include <functional>

namespace {

using TLog = std::vector<std::string>;

// Writes down what the chooser asks of its screen, beside the paint screen's log.
class TRecordingChooserView : public TChooserView {
public:
    explicit TRecordingChooserView(TLog& ALog) : Log(ALog) {}
    TLog& Log;
    void PlayEffect(TSoundEffect Effect) override {
        Log.push_back(std::string("chooser play ") + SoundNames[std::size_t(Effect)]);
    }
    void ShowChooserPage() override { Log.push_back("chooser page"); }
    void ShowMark() override { Log.push_back("chooser mark"); }
    void CloseChooser() override { Log.push_back("chooser closed"); }
    void Say(const std::string& VoiceKey) override { Said.push_back(VoiceKey); }
    std::vector<std::string> Said;
};

class ModelChooser : public ModelTest {
protected:
    TRecordingChooserView ChooserView{View.Log};
    std::unique_ptr<TThumbnailCache> Cache;
    std::unique_ptr<TPictureChooser> Chooser;

    // N pictures p0.twk ... and the model started on Shown, the chooser on a 3 x 2 grid open.
    TPictureChooser& OpenOver(int N, int Shown = 0) {
        std::vector<std::string> Names;
        for (int I = 0; I < N; ++I)
            Names.push_back("p" + std::to_string(I) + ".twk");
        WritePictures(Names);
        Start();
        if (Shown != 0)
            Model->ShowPicture(Shown);
        return Reopen();
    }
    TPictureChooser& Reopen() {
        Cache = std::make_unique<TThumbnailCache>(Prog.Path() + "cache", 20, 20);
        Chooser = std::make_unique<TPictureChooser>(*Model, ChooserView, *Cache, 3, 2);
        Chooser->Open();
        View.Log.clear();
        return *Chooser;
    }
    std::vector<std::string> CacheFiles() const {
        std::vector<std::string> Names;
        std::error_code Error;
        for (const auto& Item : std::filesystem::directory_iterator(Prog.Path() + "cache", Error))
            Names.push_back(Item.path().filename().string());
        return Names;
    }
};

// ---- Pages and the mark -------------------------------------------------------------------

TEST_F(ModelChooser, OpensOnThePageOfThePictureShownWithItMarked) {
    TPictureChooser& C = OpenOver(14, 8);
    EXPECT_EQ(C.PageCount(), 3);
    EXPECT_EQ(C.Page(), 1);
    EXPECT_EQ(C.Marked(), 8);
    EXPECT_EQ(C.MarkedCell(), 2);
    EXPECT_EQ(C.IndexInCell(0), 6);
    // The last page holds two pictures; its other cells are empty.
    C.StepPage(+1);
    EXPECT_EQ(C.IndexInCell(1), 13);
    EXPECT_EQ(C.IndexInCell(2), -1);
    EXPECT_EQ(C.IndexInCell(6), -1);
}

// 14 pictures in pages of 3 x 2: 0-5, 6-11, 12-13.
TEST_F(ModelChooser, MarkAndPagesMoveTogether) {
    struct TCase {
        const char* What;
        int From;
        std::function<void(TPictureChooser&)> Act;
        int Page, Marked;
        TLog Log;
    };
    const TLog Mark{"chooser mark"};
    const TLog Turn{"chooser play PageTurn", "chooser page"};
    const std::vector<TCase> Cases = {
        {"right within the page", 0, [](auto& Ch) { Ch.MoveMarkRight(); }, 0, 1, Mark},
        {"down a row", 1, [](auto& Ch) { Ch.MoveMarkDown(); }, 0, 4, Mark},
        {"right off the page", 5, [](auto& Ch) { Ch.MoveMarkRight(); }, 1, 6, Turn},
        {"down off the page", 4, [](auto& Ch) { Ch.MoveMarkDown(); }, 1, 7, Turn},
        {"up off the page", 7, [](auto& Ch) { Ch.MoveMarkUp(); }, 0, 4, Turn},
        {"left round the start", 0, [](auto& Ch) { Ch.MoveMarkLeft(); }, 2, 13, Turn},
        {"right round the end", 13, [](auto& Ch) { Ch.MoveMarkRight(); }, 0, 0, Turn},
        {"next page keeps the cell", 4, [](auto& Ch) { Ch.StepPage(+1); }, 1, 10, Turn},
        {"onto a short page", 4, [](auto& Ch) { Ch.StepPage(-1); }, 2, 13, Turn},
        {"back round the start", 1, [](auto& Ch) { Ch.StepPage(-1); }, 2, 13, Turn},
        {"pointer over a cell", 0, [](auto& Ch) { Ch.MarkCell(5); }, 0, 5, Mark},
        {"pointer over the marked", 0, [](auto& Ch) { Ch.MarkCell(0); }, 0, 0, {}},
        {"pointer over an empty cell", 12, [](auto& Ch) { Ch.MarkCell(4); }, 2, 12, {}},
    };
    TPictureChooser& C = OpenOver(14);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.What);
        C.StepPage(Case.From / 6 - C.Page());
        C.MarkCell(Case.From % 6);
        View.Log.clear();
        ChooserView.Said.clear();
        Case.Act(C);
        EXPECT_EQ(C.Page(), Case.Page);
        EXPECT_EQ(C.Marked(), Case.Marked);
        EXPECT_EQ(View.Log, Case.Log);
        // The newly marked picture's title is heard.
        EXPECT_EQ(ChooserView.Said,
                  Case.Log.empty() ? TLog{} : TLog{"p" + std::to_string(Case.Marked) + ".twk"});
    }
}

TEST_F(ModelChooser, OnePageDoesNotTurnAndAnEmptyCatalogueHasNothingToMark) {
    TPictureChooser& C = OpenOver(4);
    C.StepPage(+1);
    EXPECT_EQ(C.Page(), 0);
    EXPECT_TRUE(View.Log.empty());

    WriteCatalog({});
    Start();
    TPictureChooser& Empty = Reopen();
    EXPECT_EQ(Empty.Marked(), -1);
    Empty.MoveMarkRight();
    Empty.StepPage(+1);
    Empty.ChooseMarked();
    EXPECT_EQ(View.Log, TLog{});
    EXPECT_TRUE(Empty.Thumbnail(0).Empty());
}

// ---- Choosing -----------------------------------------------------------------------------

// The chooser is gone before the picture turns, and the turn is a page turn: the colouring
// left behind is kept and comes back with it.
TEST_F(ModelChooser, ChoosingTurnsToThePictureAsPagingDoes) {
    TPictureChooser& C = OpenOver(14);
    Click(LeftArea);
    View.Log.clear();
    C.ChooseCell(3);
    EXPECT_EQ(View.Log, (TLog{"chooser closed", "play PageTurn", "picture Title of p3.twk"}));
    EXPECT_EQ(Model->PictureIndex(), 3);
    EXPECT_TRUE(Exists("saved/p0.gif"));

    Reopen().MoveMarkLeft();
    Chooser->MoveMarkLeft();
    Chooser->MoveMarkLeft();
    Chooser->ChooseMarked();
    EXPECT_EQ(Model->PictureIndex(), 0);
    EXPECT_EQ(ColorAt(LeftArea), Red);
}

TEST_F(ModelChooser, ChoosingThePictureShownOrCancellingLeavesItAsItIs) {
    TPictureChooser& C = OpenOver(5);
    Click(LeftArea);
    View.Log.clear();
    C.ChooseCell(0);
    C.ChooseCell(5); // empty: nothing happens
    EXPECT_EQ(View.Log, TLog{"chooser closed"});
    Reopen().Cancel();
    EXPECT_EQ(View.Log, TLog{"chooser closed"});
    EXPECT_TRUE(Model->Painter.CanUndo());
    EXPECT_EQ(ColorAt(LeftArea), Red);
}

// A picture that has gone is reported over the paint screen, after the chooser closed.
TEST_F(ModelChooser, AVanishedChoiceIsReportedAfterTheChooserCloses) {
    TPictureChooser& C = OpenOver(5);
    std::filesystem::remove(Prog.Path("pictures/p2.twk"));
    EXPECT_THROW(C.ChooseCell(2), ESilentAbort);
    ASSERT_FALSE(View.Log.empty());
    EXPECT_EQ(View.Log.front(), "chooser closed");
    EXPECT_EQ(View.Only("message").size(), 1u);
}

// ---- My pictures ---------------------------------------------------------------------------

// Saved files by their names, newest first; a kept colouring, a file that is not a picture
// and one whose picture left the book are not the child's saved pictures.
TEST_F(ModelChooser, MyPicturesListsTheSavedPicturesNewestFirst) {
    OpenOver(5);
    const std::filesystem::file_time_type Now = std::filesystem::file_time_type::clock::now();
    const struct {
        const char* Name;
        int Age; // minutes
    } Files[] = {{"p1.001.gif", 30}, {"p3.001.bmp", 20}, {"p1.002.gif", 10},
                 {"P4.017.GIF", 40}, {"p2.gif", 0},      {"p9.001.gif", 0},
                 {"p0.01.gif", 0},   {"p0.001.txt", 0},  {"p0.abc.gif", 0}};
    for (const auto& File : Files) {
        Prog.Write(std::string("saved/") + File.Name, "123");
        std::filesystem::last_write_time(Prog.Path("saved/") + File.Name,
                                         Now - std::chrono::minutes(File.Age));
    }
    TPictureChooser& C = Reopen();
    C.ToggleMine();
    EXPECT_TRUE(C.ShowsMine());
    std::vector<std::pair<std::string, int>> Listed;
    for (const TSavedPicture& Saved : C.Saved())
        Listed.emplace_back(ExtractFileName(Saved.File), Saved.Picture);
    EXPECT_EQ(Listed,
              (std::vector<std::pair<std::string, int>>{
                  {"p1.002.gif", 1}, {"p3.001.bmp", 3}, {"p1.001.gif", 1}, {"P4.017.GIF", 4}}));
    EXPECT_EQ(C.Marked(), 0);
    EXPECT_EQ(C.PageCount(), 1);
    EXPECT_EQ(C.IndexInCell(3), 3);
    EXPECT_EQ(C.IndexInCell(4), -1);
    // Back to the book, on the picture shown.
    C.ToggleMine();
    EXPECT_FALSE(C.ShowsMine());
    EXPECT_EQ(C.Marked(), 0);
    EXPECT_EQ(C.IndexInCell(4), 4);
}

// Chosen, a saved picture shows large; the arrows step round the saved ones and Cancel goes
// back to the grid. Coloured further, it opens with the saved colours over the kept
// colouring, and the next save takes a new number.
TEST_F(ModelChooser, ASavedPictureShowsLargeAndIsColouredFurther) {
    OpenOver(5, 2);
    Click(LeftArea); // red
    Model->SavePicture();
    ClickPalette(2);
    Click(RightArea); // blue, kept but not saved
    Model->ShowPicture(4);
    Model->SavePicture();
    const std::vector<std::uint8_t> First = ReadWholeFile(Prog.Path("saved/p2.001.gif"));

    TPictureChooser& C = Reopen();
    C.ToggleMine();
    ASSERT_EQ(C.Saved().size(), 2u);
    C.MoveMarkRight();
    C.ChooseMarked();
    EXPECT_EQ(C.Slide(), 1);
    const struct {
        const char* What;
        std::function<void(TPictureChooser&)> Act;
        int Slide, Marked;
    } Steps[] = {
        {"right round the end", [](auto& Ch) { Ch.MoveMarkRight(); }, 0, 0},
        {"a page back", [](auto& Ch) { Ch.StepPage(-1); }, 1, 1},
        {"up does nothing", [](auto& Ch) { Ch.MoveMarkUp(); }, 1, 1},
        {"a cell does nothing", [](auto& Ch) { Ch.ChooseCell(0); }, 1, 1},
        {"back to the grid", [](auto& Ch) { Ch.Cancel(); }, -1, 1},
        {"chosen again", [](auto& Ch) { Ch.ChooseMarked(); }, 1, 1},
    };
    for (const auto& Step : Steps) {
        SCOPED_TRACE(Step.What);
        Step.Act(C);
        EXPECT_EQ(C.Slide(), Step.Slide);
        EXPECT_EQ(C.Marked(), Step.Marked);
    }
    EXPECT_EQ(ExtractFileName(C.Saved()[1].File), "p2.001.gif");
    View.Log.clear();
    C.ColourMarked();
    EXPECT_EQ(View.Log.front(), "chooser closed");
    EXPECT_EQ(Model->PictureIndex(), 2);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_EQ(ColorAt(RightArea), clWhite);
    EXPECT_FALSE(Model->Painter.CanUndo());

    Model->SavePicture();
    EXPECT_TRUE(Exists("saved/p2.002.gif"));
    EXPECT_EQ(ReadWholeFile(Prog.Path("saved/p2.001.gif")), First);
    // Turning the page keeps the saved colours as the picture's colouring.
    Model->ShowPicture(0);
    Model->ShowPicture(2);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_EQ(ColorAt(RightArea), clWhite);
}

// A saved file that no longer fits its picture (the picture was redrawn at another size) or
// cannot be read leaves the picture uncoloured.
TEST_F(ModelChooser, ASavedFileThatDoesNotFitItsPictureIsNotApplied) {
    OpenOver(3);
    Click(LeftArea);
    Model->SavePicture();
    Model->ShowPicture(1);
    WritePicture("p0.twk", PictureWidth * 2, PictureHeight);
    EXPECT_FALSE(Model->ShowSavedColoring(0, Prog.Path("saved/p0.001.gif")));
    EXPECT_EQ(Model->PictureIndex(), 0);
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
    Prog.Write("saved/p1.001.gif", "GIF");
    EXPECT_FALSE(Model->ShowSavedColoring(1, Prog.Path("saved/p1.001.gif")));
    EXPECT_EQ(Model->PictureIndex(), 1);
}

// ---- Thumbnails ---------------------------------------------------------------------------

// The fixture picture (40 x 30, a line down the middle) comes out 20 x 15, the colouring
// kept with it shows, and the line stays black.
TEST_F(ModelChooser, ThumbnailShowsTheKeptColouringReduced) {
    OpenOver(3);
    Click(LeftArea);
    const TBitmap Plain = Reopen().Thumbnail(1);
    ASSERT_EQ(Plain.Width(), 20);
    ASSERT_EQ(Plain.Height(), 15);
    const TBitmap Coloured = Chooser->Thumbnail(0);
    ASSERT_EQ(Coloured.Width(), 20);
    EXPECT_EQ(Coloured.Pixel(3, 3), Red);
    EXPECT_EQ(Coloured.Pixel(16, 3), clWhite);
    EXPECT_EQ(Coloured.Pixel(10, 3), clBlack);
    EXPECT_EQ(Plain.Pixel(3, 3), clWhite);
}

TEST_F(ModelChooser, ThumbnailIsMadeOnceAndAgainWhenTheColouringChanges) {
    TPictureChooser& C = OpenOver(3);
    C.Thumbnail(0);
    ASSERT_EQ(CacheFiles().size(), 1u);
    const std::string First = CacheFiles().front();

    // Kept: what the cache holds is what comes back.
    TBitmap Marker(4, 4);
    Marker.Fill(Blue);
    TMemorySink Sink;
    EncodeBmp24(Marker, Sink);
    WriteBytes(Prog.Path("cache/" + First), Sink.Bytes);
    EXPECT_EQ(C.Thumbnail(0), Marker);

    // Coloured and left: a new thumbnail in place of the old one.
    Click(LeftArea);
    Reopen().ChooseCell(1);
    Reopen();
    EXPECT_EQ(Chooser->Thumbnail(0).Pixel(3, 3), Red);
    ASSERT_EQ(CacheFiles().size(), 1u);
    EXPECT_NE(CacheFiles().front(), First);
}

TEST_F(ModelChooser, ThumbnailCacheSurvivesDamageAndAnUnwritableFolder) {
    OpenOver(3);
    Click(LeftArea);
    Reopen();
    const TThumbnailSource Source{Prog.Path("pictures/p0.twk"), *Model->ColoringFiles(0), nullptr};
    Prog.Write("cache/" + ExtractFileName(Cache->CacheFile(Source)), "not a picture");
    EXPECT_EQ(Chooser->Thumbnail(0).Pixel(3, 3), Red);
    EXPECT_NO_THROW(LoadImageFile(Cache->CacheFile(Source))); // written again, whole

    Prog.Write("blocked", "a file where the folder would be");
    const TThumbnailCache Blocked(Prog.Path("blocked/thumbnails"), 20, 20);
    EXPECT_EQ(Blocked.Thumbnail(Source).Pixel(3, 3), Red);
}

// A damaged picture leaves its card empty and is said once while the chooser is open.
TEST_F(ModelChooser, ADamagedPictureIsSaidOncePerOpening) {
    TPictureChooser& C = OpenOver(3);
    Prog.Write("pictures/p1.twk", "not a picture");
    for (int Round = 0; Round < 2; ++Round)
        EXPECT_TRUE(C.Thumbnail(1).Empty());
    EXPECT_FALSE(C.Thumbnail(2).Empty());
    EXPECT_EQ(Warnings.size(), 1u);
    C.Open();
    C.Thumbnail(1);
    EXPECT_EQ(Warnings.size(), 2u);
}

// An entry outside the picture folder is not read for a thumbnail either.
TEST_F(ModelChooser, NoThumbnailForAnEntryOutsideThePictureFolder) {
    WritePicture("inside.twk");
    WritePicture("../outside.twk");
    WriteCatalog({"inside.twk", "../outside.twk"});
    Start();
    TPictureChooser& C = Reopen();
    EXPECT_FALSE(C.Thumbnail(0).Empty());
    EXPECT_TRUE(C.Thumbnail(1).Empty());
}

} // namespace
