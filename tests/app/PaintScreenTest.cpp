// The paint screen as a whole: hotspot routing, layout and zoom, the dialogs of vanished
// pictures, closing and a failed save, and the sounds the screen plays. The paging and
// colouring rules are the model's, tested in tests/model.
#include "AppTests.h"
#include "LittleEndian.h"
#include "PaintFixture.h"
#include "SettingLines.h"
#include "UiTestHelpers.h"

#include "app/ChooserF.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/VxGraphicU.h"
#include "files/WaveFileU.h"
#include "palettes/ColorNamesU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>

namespace {

// Drives a real paint screen through clicks, keys and closing, and checks what it shows, saves,
// prints and plays. Each test writes its pictures, settings and extra texts into the fixture's
// folder, then opens the settings, makes the screen and acts on it. State is read through Probe,
// from the fixture's recorders and from the files left on disk. Tests about restarts let the first
// screen go and make a second one on the same folder, so files and remembered values carry over
// while everything in memory is new.
const std::vector<std::string> ThreePictures = {"a.twk", "b.twk", "c.twk"};

constexpr TColor White = clWhite;

// The same number the fixture gives the platform, so expected boxes hold for whatever style the
// tests run under.
int ScrollBarExtent() {
    return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

} // namespace

// QTest runs the private slots as tests, takes those ending in _data as the source of their rows,
// and puts init and cleanup around each row. WritePictures stands under plain private so that it
// is not taken for a test.
class TPaintScreenTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void hotspotsRouteById();
    void genericHotspotActsByItsId();
    void zoomAndLayout_data();
    void zoomAndLayout();
    void zoomStepsFromTheFitView();
    void zoomAtItsLimitsChangesNothing();
    void scrollCornerHasTheScrollBarsColour();
    void picturesSpeakTheScreensLanguage();
    void startingReadsEachSettingsFileAtMostTwice();
    void missingPictureIsReportedOnceAndDropped_data();
    void missingPictureIsReportedOnceAndDropped();
    void missingStartPictureStillStartsTheScreen();
    void damagedPictureIsToldAndPagingGoesOn();
    void emptyCatalogueLeavesSaveInfoAndPrintIdle();
    void keptColourings_data();
    void keptColourings();
    void noOnClosingKeepsEverything();
    void closingPassesTheGateWhenAsked();
    void grabbedKeyboardGoesToAModalWindowAndBack();
    void failedSaveKeepsTheWork();
    void closingSaysWhatCouldNotBeKept_data();
    void closingSaysWhatCouldNotBeKept();
    void soundRequests();
    void missingSoundFileIsSilent();
    void brokenSoundsAreNamedInOneWarning();
    void voicesAreHeardUnlessTurnedOff();
    void impossibleThemeAreasAreNamedAndThePageStillWorks();
    void chooserHandsKeysAndClicksToTheModel();

private:
    std::unique_ptr<TPaintFixture> F;
    void WritePictures(const std::vector<std::string>& Names);
};

void TPaintScreenTests::init() {
    // A new folder for each row: files, remembered picture and recorded calls start out fresh.
    F = std::make_unique<TPaintFixture>();
}

void TPaintScreenTests::cleanup() {
    // By now the screens, local to the test functions, are gone, so none of them outlives the
    // folder and the recorders it uses.
    F.reset();
}

// Replaces the catalogue with exactly these names, in this order. Tests that need a different list
// write the catalogue again afterwards.
void TPaintScreenTests::WritePictures(const std::vector<std::string>& Names) {
    for (const std::string& Name : Names)
        F->WritePicture(Name);
    F->WriteCatalog(Names);
}

// ---- Routing -----------------------------------------------------------------------------

void TPaintScreenTests::hotspotsRouteById() {
    // Before brings the screen into a state where the click has something to do, and Done looks
    // for the effect that belongs to this hotspot.
    struct TCase {
        int Id;
        std::function<void(TfrmPaint&)> Before;
        std::function<bool(TfrmPaint&, TPaintFixture&)> Done;
    };
    auto Nothing = [](TfrmPaint&) {};
    // Paging wraps around: one step back from picture 0 of three ends on 2. With two palettes a
    // step either way from 0 ends on 1, so both palette cases expect the same index.
    std::vector<TCase> Cases = {
        {paStop, Nothing,
         [](TfrmPaint& S, TPaintFixture& Fx) {
             // The robot answers No in this test, so the question must have been asked and the
             // screen must still be there.
             return Fx.Dialogs.Shown == std::vector<std::string>{"close"} && S.isVisible();
         }},
        {paPrevPic, Nothing,
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Model().PictureIndex() == 2; }},
        {paNextPic, Nothing,
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Model().PictureIndex() == 1; }},
        {paPrevPal, Nothing,
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Model().PaletteIndex() == 1; }},
        {paNextPal, Nothing,
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Model().PaletteIndex() == 1; }},
        {paSave, Nothing,
         [](TfrmPaint&, TPaintFixture& Fx) { return Fx.Exists("saved/a.001.gif"); }},
        {paPrint, Nothing, [](TfrmPaint&, TPaintFixture& Fx) { return !Fx.PrintCalls.empty(); }},
        {paInfo, Nothing,
         [](TfrmPaint&, TPaintFixture& Fx) {
             return Fx.Dialogs.Shown ==
                    std::vector<std::string>{"info: Title of a.twk | About a.twk | Ann"};
         }},
        {paUndo, [](TfrmPaint& S) { ClickPainter(S, LeftArea); },
         [](TfrmPaint& S, TPaintFixture&) {
             // One fill is undone, so nothing is left to undo and the area is white again.
             return !Probe(S).Painter().CanUndo() && ColorOf(S, LeftArea) == White;
         }},
        {paRedo,
         [](TfrmPaint& S) {
             // Redo needs something that was undone, hence a fill and an undo before the click.
             ClickPainter(S, LeftArea);
             ClickHotSpot(S, paUndo);
         },
         [](TfrmPaint& S, TPaintFixture&) {
             return !Probe(S).Painter().CanRedo() && ColorOf(S, LeftArea) != White;
         }},
        // The 40 x 30 pictures open at the page's fit, 5 times; the next step is 8.
        {paZoomOut, [](TfrmPaint& S) { ClickHotSpot(S, paZoomIn); },
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Painter().Scale() == 5; }},
        {paZoomIn, Nothing,
         [](TfrmPaint& S, TPaintFixture&) { return Probe(S).Painter().Scale() == 8; }},
    };
    // The seven brush sizes have consecutive ids from paSize0 on, in the order of BrushSizes. The
    // brush is chosen first so that the size is set with that tool in hand.
    for (int I = 0; I < 7; ++I)
        Cases.push_back({paSize0 + I, [](TfrmPaint& S) { ClickHotSpot(S, ToolAction(pmBrush)); },
                         [I](TfrmPaint& S, TPaintFixture&) {
                             return Probe(S).Painter().BrushSize() == BrushSizes[std::size_t(I)];
                         }});
    // The screen starts with the fill tool. Switching to pmTap first makes the click on fill a
    // real change instead of a check of the starting state.
    for (const TToolTraits& Tool : ToolTable)
        Cases.push_back({Tool.ActionId, [](TfrmPaint& S) { ClickHotSpot(S, ToolAction(pmTap)); },
                         [Mode = Tool.Mode](TfrmPaint& S, TPaintFixture&) {
                             return Probe(S).Painter().PaintMode() == Mode;
                         }});

    WritePictures(ThreePictures);
    F->Open();
    // A screen of its own for each case, on one shared folder. None of them is closed with yes, so
    // no current picture is remembered and each case starts on picture 0.
    for (const TCase& Case : Cases) {
        F->Dialogs.AnswerYes = false;
        F->Dialogs.Shown.clear();
        auto Screen = F->MakeScreen();
        Case.Before(*Screen);
        ClickHotSpot(*Screen, Case.Id);
        QVERIFY2(Case.Done(*Screen, *F),
                 qPrintable(QStringLiteral("hotspot %1").arg(PaintHotspotNames[Case.Id])));
    }
}

// A button the theme adds to the form acts by its position in the theme's list.
void TPaintScreenTests::genericHotspotActsByItsId() {
    WritePictures(ThreePictures);
    // Three names are listed but only the third gets a place and a picture. It must still have id
    // 2, its position in the list, although the two before it have no area.
    F->ExtendTheme("[HS_frmPaint]\nfrmPaintExtraA=\nfrmPaintExtraB=\nfrmPaintExtraC=\n"
                   "[frmPaintExtraC]\nx=10\ny=250\n");
    F->WriteButton("frmPaintExtraC");
    F->Open();
    auto Screen = F->MakeScreen();
    THotSpot* Extra = Screen->HotSpots.FindById(2);
    QCOMPARE(Extra->Name, std::string("frmPaintExtraC"));
    // Two pixels inside the 12 x 12 button, clear of its edge.
    const QPoint At(Extra->Left + 2, Extra->Top + 2);
    MoveTo(Screen.get(), At);
    Press(Screen.get(), At);
    Release(Screen.get(), At);
    QCOMPARE(Probe(*Screen).Model().PictureIndex(), 1); // what "NextPic" does
}

// ---- Layout and zoom ---------------------------------------------------------------------

void TPaintScreenTests::zoomAndLayout_data() {
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    QTest::addColumn<int>("ZoomIns");
    QTest::addColumn<QRect>("Box");
    QTest::addColumn<bool>("HorzBar");
    QTest::addColumn<bool>("VertBar");
    QTest::addColumn<bool>("Fit"); // the FitPicture setting
    QTest::addColumn<double>("Scale");
    const int E = ScrollBarExtent();
    // The page is 200 x 150 with its corner at (100, 40); the expected boxes below are worked out
    // from that.
    const TRect P = FixturePage;
    // Centred at scale 1: 100 + (200 - 40) / 2 = 180 across and 40 + (150 - 30) / 2 = 100 down.
    QTest::newRow("small picture centred")
        << 40 << 30 << 0 << QRect(180, 100, 40, 30) << false << false << false << 1.0;
    // Two steps lead from 1 over 2 to 4, which makes 160 x 120 and leaves 20 pixels at the sides
    // and 15 above and below.
    QTest::newRow("zoom 4 still fits")
        << 40 << 30 << 2 << QRect(120, 55, 160, 120) << false << false << false << 4.0;
    // The third step gives 320 x 240, larger than the page both ways, so the view takes the whole
    // page.
    QTest::newRow("zoom 8 fills the page with both bars")
        << 40 << 30 << 3 << QRect(P.Left, P.Top, P.Width(), P.Height()) << true << true << false
        << 8.0;
    // Fitting enlarges too: 40 x 30 fills the 200 x 150 page five times over, 60 x 40 shows
    // 200 x 134 (133.3 rounded up) at 10 / 3, and one step in is 4.
    QTest::newRow("small picture opens enlarged to the page")
        << 40 << 30 << 0 << QRect(P.Left, P.Top, P.Width(), P.Height()) << false << false << true
        << 5.0;
    // The width decides, since 200 / 60 is less than 150 / 40. The height of 134 leaves 16 pixels,
    // 8 of them above.
    QTest::newRow("enlarged between steps")
        << 60 << 40 << 0 << QRect(P.Left, P.Top + 8, P.Width(), 134) << false << false << true
        << 10.0 / 3;
    // At 4 the picture measures 240 x 160 and passes the page in both directions.
    QTest::newRow("from between steps to the next step")
        << 60 << 40 << 1 << QRect(P.Left, P.Top, P.Width(), P.Height()) << true << true << true
        << 4.0;
    // The bar needs room below the picture, so the box is 20 + E high and is centred at that
    // height.
    QTest::newRow("too wide: a horizontal bar")
        << 300 << 20 << 0 << QRect(P.Left, P.Top + (P.Height() - 20 - E) / 2, P.Width(), 20 + E)
        << true << false << false << 1.0;
    // The same turned around: the box becomes E wider for the vertical bar.
    QTest::newRow("too tall: a vertical bar")
        << 20 << 300 << 0 << QRect(P.Left + (P.Width() - 20 - E) / 2, P.Top, 20 + E, P.Height())
        << false << true << false << 1.0;
    // The width of 200 - E / 2 would fit by itself. The height forces a vertical bar, which leaves
    // only 200 - E, and that in turn forces the horizontal one.
    QTest::newRow("tall and nearly as wide: both bars")
        << P.Width() - E / 2 << 300 << 0 << QRect(P.Left, P.Top, P.Width(), P.Height()) << true
        << true << false << 1.0;
    // Fitting: 300 x 20 shows 200 x 14 (13.3 rounded up), 20 x 300 shows 10 x 150.
    QTest::newRow("too wide opens reduced to the page's width")
        << 300 << 20 << 0 << QRect(P.Left, P.Top + (P.Height() - 14) / 2, P.Width(), 14) << false
        << false << true << 2.0 / 3;
    // The height decides: 150 / 300 is 0.5, so the width shrinks to 10.
    QTest::newRow("too tall opens reduced to the page's height")
        << 20 << 300 << 0 << QRect(P.Left + (P.Width() - 10) / 2, P.Top, 10, P.Height()) << false
        << false << true << 0.5;
}

void TPaintScreenTests::zoomAndLayout() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    QFETCH(int, ZoomIns);
    QFETCH(QRect, Box);
    QFETCH(bool, HorzBar);
    QFETCH(bool, VertBar);
    QFETCH(bool, Fit);
    QFETCH(double, Scale);
    // Rows that fit leave the setting out and so test its default; the others turn it off and open
    // at scale 1.
    F->SetColoring(Fit ? "" : SettingLine(Settings::FitPicture, "0"));
    F->WritePicture("a.twk", Width, Height);
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    for (int I = 0; I < ZoomIns; ++I)
        ClickHotSpot(*Screen, paZoomIn);
    // QCOMPARE allows doubles a tiny relative difference, which scales such as 10 / 3 need.
    QCOMPARE(Probe(*Screen).Painter().ViewScale(), Scale);
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), Box);
    QCoreApplication::processEvents(); // the scroll bars follow on the next pass
    QCOMPARE(Probe(*Screen).PainterScroll()->horizontalScrollBar()->isVisible(), HorzBar);
    QCOMPARE(Probe(*Screen).PainterScroll()->verticalScrollBar()->isVisible(), VertBar);
}

// A picture larger than the page: fit, 1, 2 and back, each step keeping the middle.
void TPaintScreenTests::zoomStepsFromTheFitView() {
    // Three times as wide as the page, so the fit is a reduction to a third and the steps above it
    // are 1 and 2.
    F->WritePicture("a.twk", 600, 40);
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    QVERIFY(Probe(*Screen).Painter().Reduced());
    const QRect AtFit = Probe(*Screen).PainterScroll()->geometry();
    ClickHotSpot(*Screen, paZoomOut); // nothing below the fit
    QVERIFY(Probe(*Screen).Painter().Reduced());
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), AtFit);
    // Leaves the reduced view for the first whole step, 1, rather than doubling the third.
    ClickHotSpot(*Screen, paZoomIn);
    QVERIFY(!Probe(*Screen).Painter().Reduced());
    QCOMPARE(Probe(*Screen).Painter().Scale(), 1);
    QCoreApplication::processEvents();
    QVERIFY(Probe(*Screen).PainterScroll()->horizontalScrollBar()->isVisible());
    // The middle of the picture stays in the middle of the view (give or take the scroll
    // bar, whose room is settled after the position).
    const int Middle = Probe(*Screen).PainterScroll()->horizontalScrollBar()->value() +
                       Probe(*Screen).PainterScroll()->viewport()->width() / 2;
    // At scale 1 view pixels are picture pixels, so the middle of a picture 600 wide should be at
    // 300.
    QVERIFY2(qAbs(Middle - 300) <= ScrollBarExtent(), qPrintable(QString::number(Middle)));
    ClickHotSpot(*Screen, paZoomIn);
    QCOMPARE(Probe(*Screen).Painter().Scale(), 2);
    // Two steps back, from 2 to 1 and from 1 to the fit, must restore the very box the picture
    // opened in.
    ClickHotSpot(*Screen, paZoomOut);
    ClickHotSpot(*Screen, paZoomOut);
    QVERIFY(Probe(*Screen).Painter().Reduced());
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), AtFit);
    // The next picture opens whole again after zooming in on this one.
    ClickHotSpot(*Screen, paZoomIn);
    // Showing the same index again counts as opening a picture, so the zoom of the last view is
    // dropped.
    Screen->ShowPicture(0);
    QVERIFY(Probe(*Screen).Painter().Reduced());
}

void TPaintScreenTests::zoomAtItsLimitsChangesNothing() {
    F->WritePicture("a.twk", 40, 30);
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    const QRect AtFit = Probe(*Screen).PainterScroll()->geometry();
    // The picture opens at 5, the page's fit. Nothing lies below that, although 4 would be a step
    // for a larger picture.
    ClickHotSpot(*Screen, paZoomOut);
    QCOMPARE(Probe(*Screen).Painter().Scale(), 5);
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), AtFit);

    ClickHotSpot(*Screen, paZoomIn);
    // A position the zoom would not choose by itself, so that a refused step which centred the
    // view again would be noticed.
    Probe(*Screen).PainterScroll()->horizontalScrollBar()->setValue(17);
    const QRect AtEight = Probe(*Screen).PainterScroll()->geometry();
    // 8 is the largest step. The click must leave the scale, the box and the scroll position
    // alone.
    ClickHotSpot(*Screen, paZoomIn);
    QCOMPARE(Probe(*Screen).Painter().Scale(), 8);
    QCOMPARE(Probe(*Screen).PainterScroll()->geometry(), AtEight);
    QCOMPARE(Probe(*Screen).PainterScroll()->horizontalScrollBar()->value(), 17);
}

// Where the two bars meet, the screen shows the bars' own colour, not the form's black.
void TPaintScreenTests::scrollCornerHasTheScrollBarsColour() {
    F->WritePicture("a.twk", 40, 30);
    F->WriteCatalog({"a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    // The first click already goes from 5 to 8, and the other two change nothing.
    for (int I = 0; I < 3; ++I)
        ClickHotSpot(*Screen, paZoomIn);
    // The scroll bars become visible on the next pass of the event loop, so the picture of the
    // screen must not be taken before it.
    QCoreApplication::processEvents();
    QScrollBar* Horz = Probe(*Screen).PainterScroll()->horizontalScrollBar();
    QScrollBar* Vert = Probe(*Screen).PainterScroll()->verticalScrollBar();
    QVERIFY(Horz->isVisible() && Vert->isVisible());
    const QImage Shot = Screen->grab().toImage();
    const QRect Box = Probe(*Screen).PainterScroll()->geometry();
    // One pixel in from the last corner pixel of the view, which lies in the small square between
    // the ends of the two bars.
    const QPoint Corner = Box.bottomRight() - QPoint(1, 1);
    QCOMPARE(Shot.pixelColor(Corner), QApplication::palette().color(QPalette::Button));
}

// ---- Paging ------------------------------------------------------------------------------

// The language file's title and description stand in for the picture's own wherever the
// picture is named; a picture it does not list keeps its own.
void TPaintScreenTests::picturesSpeakTheScreensLanguage() {
    WritePictures({"a.twk", "b.twk"});
    // The entries are found by the picture's file name, and a | in a description becomes a line
    // break in the dialog.
    F->ExtendLanguage("[PictureTitle]\na.twk=Le chat\n"
                      "[PictureDescription]\na.twk=Un chat|sur un tapis\n");
    F->Open();
    auto Screen = F->MakeScreen();
    QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Le chat"));

    ClickHotSpot(*Screen, paInfo);
    ClickHotSpot(*Screen, paSave);
    ClickHotSpot(*Screen, paPrint);
    // Info, save and print each show one dialog, in the order of the clicks, which is why they can
    // be checked by position.
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(3));
    QCOMPARE(F->Dialogs.Shown[0], std::string("info: Le chat | Un chat\r\nsur un tapis | Ann"));
    QVERIFY(F->Dialogs.Shown[1].starts_with("info: Saved | Le chat saved as "));
    // The translated title appears in the message and, as the next check shows, also as the title
    // of the print job.
    QVERIFY(F->Dialogs.Shown[2].starts_with("info: Printing | Le chat on "));
    QVERIFY(std::find(F->PrintCalls.begin(), F->PrintCalls.end(), "begin Le chat") !=
            F->PrintCalls.end());

    F->Dialogs.Shown.clear();
    // This picture has no entry in the added sections, so the title and description stored in its
    // file are shown.
    ClickHotSpot(*Screen, paNextPic);
    QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Title of b.twk"));
    ClickHotSpot(*Screen, paInfo);
    QCOMPARE(F->Dialogs.Shown,
             std::vector<std::string>{"info: Title of b.twk | About b.twk | Ann"});
}

// Settings, theme and language files of an installed program have long settled: starting
// the screen parses each of them once, not once for every value it looks up.
void TPaintScreenTests::startingReadsEachSettingsFileAtMostTwice() {
    WritePictures({"a.twk"});
    const auto LongAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    // The fixture has only just written its files. They are dated back an hour so that they look
    // like those of a program installed some time ago.
    for (const auto& Entry : std::filesystem::recursive_directory_iterator(F->Folder()))
        if (Entry.is_regular_file())
            std::filesystem::last_write_time(Entry.path(), LongAgo);
    std::map<std::string, int> Opened;
    // Counts every reported read of an .ini or .lng file by its path and leaves out pictures and
    // sounds.
    SetFileReadObserver([&](const std::string& Path) {
        if (ExtractFileExt(Path) == ".ini" || ExtractFileExt(Path) == ".lng")
            ++Opened[Path];
    });
    F->Open();
    auto Screen = F->MakeScreen();
    // The observer holds a reference to the local map, so it is removed before the checks below
    // can leave the function.
    SetFileReadObserver(nullptr);
    // Without this an observer that was never called would pass the loop unnoticed.
    QVERIFY(!Opened.empty());
    for (const auto& [Path, Count] : Opened)
        QVERIFY2(Count <= 2, (Path + " was opened " + std::to_string(Count) + " times").c_str());
}

void TPaintScreenTests::missingPictureIsReportedOnceAndDropped_data() {
    QTest::addColumn<QString>("Missing");
    QTest::addColumn<QString>("ShownAfter");
    QTest::addColumn<int>("IndexAfter");
    // When b goes, c moves up into its place, so the index stays at 1. When c goes, the list ends
    // at b, which also has index 1.
    QTest::newRow("the next one is shown") << "b.twk"
                                           << "c.twk" << 1;
    QTest::newRow("the last one gone: the one before it") << "c.twk"
                                                          << "b.twk" << 1;
}

void TPaintScreenTests::missingPictureIsReportedOnceAndDropped() {
    QFETCH(QString, Missing);
    QFETCH(QString, ShownAfter);
    QFETCH(int, IndexAfter);
    WritePictures(ThreePictures);
    // The file is gone but the catalogue still names it, so the screen finds out only when it
    // turns to that page.
    F->Remove("pictures/" + Missing.toStdString());
    std::vector<std::string> Left = ThreePictures;
    Left.erase(std::find(Left.begin(), Left.end(), Missing.toStdString()));
    F->Open();
    {
        auto Screen = F->MakeScreen();
        // Written after the first screen has started, so it takes effect for the second one only.
        VxIni().WriteCurrentPicture("b.twk"); // where the next run starts
        // From picture 0, b is one page on and c is one page back, around the end of the list.
        ClickHotSpot(*Screen, Missing == "b.twk" ? paNextPic : paPrevPic);
        QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{
                                       "info: Missing | Gone: " + Missing.toStdString() + " | "});
        QCOMPARE(Probe(*Screen).Model().PictureIndex(), IndexAfter);
        QCOMPARE(Probe(*Screen).TitleArea()->Text(), "Title of " + ShownAfter.toStdString());
        QVERIFY(Probe(*Screen).PainterScroll()->isVisible());
        QCOMPARE(Probe(*Screen).Model().Catalog(), Left);
        // The entry must be gone from the file as well, or the next start would report the same
        // picture again.
        QCOMPARE(F->CatalogFile(), Left);
    }
    F->Dialogs.Shown.clear();
    auto Again = F->MakeScreen();
    QVERIFY(F->Dialogs.Shown.empty());
    QCOMPARE(Probe(*Again).Model().Catalog(), Left);
    // A remembered entry that has gone starts on the first.
    QCOMPARE(Probe(*Again).Model().PictureIndex(), Missing == "b.twk" ? 0 : 1);
}

void TPaintScreenTests::missingStartPictureStillStartsTheScreen() {
    WritePictures({"a.twk"});
    // Replaces the catalogue written a line above, so that the missing picture comes first and is
    // the one to start on.
    F->WriteCatalog({"gone.twk", "a.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"info: Missing | Gone: gone.twk | "});
    QVERIFY(Probe(*Screen).Model().Started());
    QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Title of a.twk"));
    // Losing the first picture must not cut the start short: the tool is still chosen, its button
    // lit and its sound played.
    QCOMPARE(Probe(*Screen).Painter().PaintMode(), pmFill);
    QVERIFY(Probe(*Screen).ActionSpot(ToolAction(pmFill))->Selected());
    // One sound and no PageTurn, although the start had to pass over an entry to reach its
    // picture.
    QCOMPARE(F->Sounds, std::vector<std::string>{"play ToolChange"});
}

// A picture file whose header reads but whose image does not: told by name, and the pages
// around it still turn, at the start as well as later.
void TPaintScreenTests::damagedPictureIsToldAndPagingGoesOn() {
    // The header is complete, but the image data break off after the GIF signature and the two
    // bytes of the width.
    const std::vector<std::uint8_t> Torn =
        EncodeVxPicture({2, "Torn", "", "", 4, 4}, {'G', 'I', 'F', '8', '9', 'a', 4, 0});
    F->ExtendLanguage("[Message]\ncapDamaged=Damaged\nerrCorrupt=Broken: %s\n");
    WritePictures(ThreePictures);
    // Must come after WritePictures, which has just written a good picture under this name.
    F->WriteFile("pictures/b.twk", std::string(Torn.begin(), Torn.end()));
    F->Open();
    {
        auto Screen = F->MakeScreen();
        ClickHotSpot(*Screen, paNextPic);
        QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"info: Damaged | Broken: b.twk | "});
        // The old picture stays on show when the new one cannot be read, so the page is never left
        // blank.
        QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Title of a.twk"));
        QVERIFY(Probe(*Screen).Model().HasPicture());
        // The paging position has moved to b although a is still on show, so the next click
        // reaches c and does not try b again.
        ClickHotSpot(*Screen, paNextPic);
        QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Title of c.twk"));
        // Two steps are needed because a damaged picture, unlike a missing one, keeps its place in
        // the catalogue.
        ClickHotSpot(*Screen, paPrevPic);
        ClickHotSpot(*Screen, paPrevPic);
        QCOMPARE(Probe(*Screen).TitleArea()->Text(), std::string("Title of a.twk"));
    }
    F->Dialogs.Shown.clear();
    // Now the damaged picture is the one to start on. The screen reports it once and opens the
    // next.
    F->WriteCatalog({"b.twk", "c.twk"});
    auto Again = F->MakeScreen();
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"info: Damaged | Broken: b.twk | "});
    QCOMPARE(Probe(*Again).TitleArea()->Text(), std::string("Title of c.twk"));
    QVERIFY(Probe(*Again).Model().HasPicture());
}

void TPaintScreenTests::emptyCatalogueLeavesSaveInfoAndPrintIdle() {
    // Lies in the picture folder without being listed, and must not be taken up when the catalogue
    // runs empty.
    F->WritePicture("unlisted.twk");
    F->WriteCatalog({"gone.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    // Drops the report about gone.twk, so that what is recorded from here on comes from the
    // clicks.
    F->Dialogs.Shown.clear();
    // No picture is shown as index -1, while the screen itself still counts as started.
    QCOMPARE(Probe(*Screen).Model().PictureIndex(), -1);
    QVERIFY(Probe(*Screen).Model().Catalog().empty());
    QVERIFY(!Probe(*Screen).PainterScroll()->isVisible());
    QVERIFY(Probe(*Screen).Model().Started());
    for (int Id : {paSave, paPrint, paInfo, paNextPic, paPrevPic})
        ClickHotSpot(*Screen, Id);
    QVERIFY(F->Dialogs.Shown.empty());
    QVERIFY(F->PrintCalls.empty());
    // Not even the folder may appear, since there was nothing to save.
    QVERIFY(!F->Exists("saved"));
}

// ---- Kept colourings ---------------------------------------------------------------------

void TPaintScreenTests::keptColourings_data() {
    QTest::addColumn<int>("StayColored");
    QTest::addColumn<bool>("BackColoured");
    QTest::addColumn<TColor>("LeftAfterRestart");
    QTest::addColumn<TColor>("RightAfterRestart");
    QTest::newRow("0: lost on paging") << 0 << false << White << White;
    // The colouring comes back on paging but its file is removed at close, so the next run starts
    // white.
    QTest::newRow("1: kept while running, deleted at close") << 1 << true << White << White;
    QTest::newRow("2: kept from one run to the next")
        << 2 << true << PaletteOne[0] << PaletteOne[1];
    // Paging away saved the left area. The right one was coloured after that and close writes
    // nothing, so only the left one returns.
    QTest::newRow("other: kept while paging, nothing at close")
        << 7 << true << PaletteOne[0] << White;
}

// Colour the left area, page away and back, colour the right area, close, start again.
void TPaintScreenTests::keptColourings() {
    QFETCH(int, StayColored);
    QFETCH(bool, BackColoured);
    QFETCH(TColor, LeftAfterRestart);
    QFETCH(TColor, RightAfterRestart);
    WritePictures({"a.twk", "b.twk"});
    F->SetColoring(SettingLine(Settings::StayColored, std::to_string(StayColored)));
    F->Open();
    {
        auto Screen = F->MakeScreen();
        ClickPainter(*Screen, LeftArea);
        ClickHotSpot(*Screen, paNextPic);
        ClickHotSpot(*Screen, paPrevPic);
        QCOMPARE(ColorOf(*Screen, LeftArea), BackColoured ? PaletteOne[0] : White);
        // Coming back to a page starts a new undo history, even where the colouring itself was
        // kept.
        QVERIFY(!Probe(*Screen).Painter().CanUndo());
        // Blob 1 holds PaletteOne[1], so the two areas have different colours and can be told
        // apart after the restart.
        ClickBlob(*Screen, Probe(*Screen).Palette(), 1);
        ClickPainter(*Screen, RightArea);
        QVERIFY(Screen->close());
        // The question comes first and the goodbye after the yes. The | in the goodbye's text has
        // turned into a line break.
        QCOMPARE(F->Dialogs.Shown,
                 (std::vector<std::string>{"close", "info: Bye | See you\r\nsoon | "}));
    }
    auto Again = F->MakeScreen();
    QCOMPARE(Probe(*Again).Model().PictureIndex(), 0);
    QCOMPARE(ColorOf(*Again, LeftArea), LeftAfterRestart);
    QCOMPARE(ColorOf(*Again, RightArea), RightAfterRestart);
    // Whether the left area returns and whether the file exists must agree, so the expected colour
    // also says if a.gif should be there.
    QCOMPARE(F->Exists("saved/a.gif"), LeftAfterRestart != White);
}

void TPaintScreenTests::noOnClosingKeepsEverything() {
    WritePictures({"a.twk", "b.twk"});
    // With this value a yes would delete the kept files at close, so a.gif shows whether the no
    // was respected.
    F->SetColoring(SettingLine(Settings::StayColored, "1"));
    F->Open();
    auto Screen = F->MakeScreen();
    ClickPainter(*Screen, LeftArea);
    ClickHotSpot(*Screen, paNextPic);
    F->Dialogs.AnswerYes = false;
    QVERIFY(!Screen->close());
    QVERIFY(Screen->isVisible());
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"close"});
    QVERIFY(F->Exists("saved/a.gif"));
    // The picture to start with next time is not remembered either when closing was refused.
    QVERIFY(VxIni().ReadCurrentPicture().empty());
}

// With GateQuit, the yes to the close question is followed by the grown-up gate, or by the
// password when one is set; a shut gate keeps the screen open.
void TPaintScreenTests::closingPassesTheGateWhenAsked() {
    WritePictures({"a.twk"});
    F->ExtendLanguage("[Message]\ncapWrongPassword=Wrong\nmsgWrongPassword=Try again\n");
    F->SetColoring(SettingLine(Settings::GateQuit, "1"));
    F->Open();
    TRecordingPlatform& Platform = F->Platform();
    auto Screen = F->MakeScreen();
    // The robot says yes to the question, but the gate does not let anyone through yet, so close
    // must fail.
    QVERIFY(!Screen->close());
    QVERIFY(Screen->isVisible());
    QCOMPARE(Platform.GrownUpGates, 1);
    QCOMPARE(F->Dialogs.Shown, std::vector<std::string>{"close"});
    Platform.GrownUpPasses = true;
    QVERIFY(Screen->close());
    QCOMPARE(Platform.GrownUpGates, 2);

    F->SetColoring(SettingLine(Settings::GateQuit, "1") +
                   SettingLine(Settings::ParentPassword, "p"));
    F->Dialogs.Shown.clear();
    // The first answer is wrong and the second right, so one refusal and then the way out are both
    // seen.
    F->PasswordAnswers = {std::string("q"), std::string("p")};
    auto Again = F->MakeScreen();
    QVERIFY(Again->close());
    QCOMPARE(F->PasswordPrompts, 2);
    // Still 2 from before: with a password set, the gate is not asked in addition.
    QCOMPARE(Platform.GrownUpGates, 2);
    // The close question, the wrong password and the goodbye.
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(3));
    QCOMPARE(F->Dialogs.Shown[1], std::string("info: Wrong | Try again | "));
}

// With GrabKeyboard the shown screen holds the keyboard; a modal window over it (the password,
// the gate, a question) has it while it shows, and a hidden screen holds nothing.
void TPaintScreenTests::grabbedKeyboardGoesToAModalWindowAndBack() {
    WritePictures({"a.twk"});
    F->SetColoring(SettingLine(Settings::GrabKeyboard, "1"));
    F->Open();
    auto Screen = F->MakeScreen();
    QCOMPARE(QWidget::keyboardGrabber(), Screen.get());
    {
        QDialog Question(Screen.get());
        Question.setModal(true);
        Question.show();
        // The screen has to let go of the keyboard, since a grab would keep the typed keys away
        // from the dialog's field.
        QCOMPARE(QWidget::keyboardGrabber(), nullptr);
        // Declared after its parent, so it is destroyed first and the dialog has nothing left to
        // delete.
        QLineEdit Field(&Question);
        QTest::keyClicks(&Field, "ok");
        QCOMPARE(Field.text(), QString("ok"));
    }
    // The block has destroyed the dialog, and the screen takes the keyboard back without being
    // asked.
    QCOMPARE(QWidget::keyboardGrabber(), Screen.get());
    Screen->hide();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);

    F->SetColoring("");
    // The same screen without the setting must never take the keyboard.
    auto Free = F->MakeScreen();
    QCOMPARE(QWidget::keyboardGrabber(), nullptr);
}

// A save into a place that cannot take it says so, and says nothing of success.
void TPaintScreenTests::failedSaveKeepsTheWork() {
    WritePictures({"a.twk"});
    // A plain file with this name keeps the save folder from being created, so saving fails on any
    // system without touching permissions.
    F->WriteFile("saved", "a file where the save folder should be");
    F->Open();
    auto Screen = F->MakeScreen();
    ClickPainter(*Screen, LeftArea);
    ClickHotSpot(*Screen, paSave);
    QCOMPARE(F->Dialogs.Shown.size(), std::size_t(1));
    // A plain message box, not the themed info dialog that reports a save, and the size check
    // above rules out both appearing.
    QVERIFY(F->Dialogs.Shown[0].rfind("box: ", 0) == 0);
    QCOMPARE(ColorOf(*Screen, LeftArea), PaletteOne[0]);
    // The colouring and its undo steps are untouched, so the user can go on or try the save again.
    QVERIFY(Probe(*Screen).Painter().CanUndo());
}

void TPaintScreenTests::closingSaysWhatCouldNotBeKept_data() {
    QTest::addColumn<bool>("Freed");
    QTest::newRow("the folder takes it before closing") << true;
    QTest::newRow("the folder never takes it") << false;
}

// A colouring the save folder could not take is written at closing once it can; one it never
// took is named, and the goodbye does not promise it.
void TPaintScreenTests::closingSaysWhatCouldNotBeKept() {
    QFETCH(bool, Freed);
    WritePictures({"a.twk", "b.twk"});
    // Has no section header on purpose: the fixture's language text ends in [ExitDlg], and the
    // line continues that section.
    F->ExtendLanguage("DescriptionNotKept=Not all|kept\n");
    F->WriteFile("saved", "a file where the save folder should be");
    F->Open();
    auto Screen = F->MakeScreen();
    ClickPainter(*Screen, LeftArea);
    // Turning the page tries to write the colouring, fails and raises the warning checked below.
    ClickHotSpot(*Screen, paNextPic);
    if (Freed)
        F->Remove("saved");
    // Closing tries once more what could not be written. It succeeds either way, since a full
    // folder must not lock the user in.
    QVERIFY(Screen->close());
    // The second attempt, at closing, must not repeat the warning.
    QCOMPARE(F->Warnings().size(), std::size_t(1));
    QVERIFY(F->Warnings()[0].starts_with("Your colouring cannot be kept"));
    using TShown = std::vector<std::string>;
    // When the folder was freed, the usual goodbye is enough. Otherwise the lost picture is listed
    // by its title first, and the goodbye uses DescriptionNotKept.
    QCOMPARE(F->Dialogs.Shown,
             Freed ? (TShown{"close", "info: Bye | See you\r\nsoon | "})
                   : (TShown{"close",
                             "info: Not kept | These colourings could not be kept: the folder "
                             "for them is full or locked.\r\nTitle of a.twk | ",
                             "info: Bye | Not all\r\nkept | "}));
    QCOMPARE(F->Exists("saved/a.gif"), Freed);
}

// ---- Sounds ------------------------------------------------------------------------------

void TPaintScreenTests::soundRequests() {
    WritePictures({"a.twk", "b.twk"});
    F->Open();
    auto Screen = F->MakeScreen();
    // Choosing the first colour and showing the first picture are silent; the tool is heard.
    QCOMPARE(F->Sounds, std::vector<std::string>{"play ToolChange"});

    struct TCase {
        const char* What;
        std::function<void(TfrmPaint&)> Action;
        std::vector<std::string> Heard;
    };
    // The cases run on one screen and build on each other. The fill on the outline paints nothing,
    // so the first undo takes back the fill before it and the second finds nothing and stays
    // silent.
    const std::vector<TCase> Cases = {
        {"fill", [](TfrmPaint& S) { ClickPainter(S, LeftArea); }, {"play Splash", "stop StrokeUp"}},
        {"fill on the outline",
         [](TfrmPaint& S) {
             // x = 20 is the black line of the fixture picture, so no Splash is heard; the release
             // still stops the stroke sound.
             ClickPainter(S, TPoint{20, 5});
         },
         {"stop StrokeUp"}},
        {"undo", [](TfrmPaint& S) { ClickHotSpot(S, paUndo); }, {"play Undo"}},
        {"undo with nothing to undo", [](TfrmPaint& S) { ClickHotSpot(S, paUndo); }, {}},
        {"brush tool",
         [](TfrmPaint& S) { ClickHotSpot(S, ToolAction(pmBrush)); },
         {"play ToolChange"}},
        {"stroke",
         [](TfrmPaint& S) {
             // Both ends lie in the left area, and the brush chosen in the case before is still in
             // hand.
             StrokePainter(S, LeftArea, TPoint{10, 10});
         },
         {"play StrokeUp", "stop StrokeUp"}},
        {"page turn", [](TfrmPaint& S) { ClickHotSpot(S, paNextPic); }, {"play PageTurn"}},
        {"other palette", [](TfrmPaint& S) { ClickHotSpot(S, paNextPal); }, {"play PageTurn"}},
        {"colour by palette click",
         [](TfrmPaint& S) { ClickBlob(S, Probe(S).Palette(), 2); },
         {"play GetPaint"}},
        {"zoom", [](TfrmPaint& S) { ClickHotSpot(S, paZoomIn); }, {}},
    };
    for (const TCase& Case : Cases) {
        // Cleared before each action, so a case hears only its own sounds. An empty list is a
        // check as well: it demands silence.
        F->Sounds.clear();
        Case.Action(*Screen);
        QVERIFY2(F->Sounds == Case.Heard, Case.What);
    }
}

void TPaintScreenTests::missingSoundFileIsSilent() {
    WritePictures({"a.twk"});
    // Removed before Open, so the screen never gets a player for this sound.
    F->Remove("themes/test/Splash.wav");
    F->Open();
    auto Screen = F->MakeScreen();
    F->Sounds.clear();
    ClickPainter(*Screen, LeftArea);
    QCOMPARE(F->Sounds, std::vector<std::string>{"stop StrokeUp"});
    // The fill itself must work just as it does with the sound present.
    QCOMPARE(ColorOf(*Screen, LeftArea), PaletteOne[0]);
}

// The spoken words, as the recording platform hears them: a picture's title when it opens, a
// button's hint on hovering, a colour's name and a tool's name when chosen, a message when
// shown. The theme's own recordings and the program's voices both speak; with the setting off
// nothing is said.
void TPaintScreenTests::voicesAreHeardUnlessTurnedOff() {
    WritePictures({"a.twk", "b.twk"});
    F->ExtendLanguage("[Hint]\nfrmPaintSave=Save it\nfrmPaintBrush=Brush\n");
    // Voice files for colours are named after this key; the third colour of the palette is the one
    // clicked below.
    const std::string Blue = ColorNameKey(PaletteOne[2]);
    // Recordings of the theme itself. frmPaintSave also exists among the common voices written
    // next, so the two compete.
    for (const std::string Key : {"frmPaintSave", "frmPaintBrush", "a.twk"})
        F->WriteFile("themes/test/voices/English/" + Key + ".wav", TinyWave());
    for (const std::string& Key :
         {Blue, std::string("b.twk"), std::string("frmPaintSave"), std::string("msgSave")})
        F->WriteFile("themes/common/voices/English/" + Key + ".wav", TinyWave());
    // Returns what was spoken since the last call and empties the list. "play " is five characters
    // long, so substr(5) leaves the bare name, and names of sound effects are passed over.
    const auto Voices = [this] { // what was played that is no sound effect
        std::vector<std::string> Heard;
        for (const std::string& Line : F->Sounds)
            if (Line.starts_with("play ") &&
                std::find(SoundNames.begin(), SoundNames.end(), Line.substr(5)) == SoundNames.end())
                Heard.push_back(Line.substr(5));
        F->Sounds.clear();
        return Heard;
    };
    using TWords = std::vector<std::string>;
    // The same steps run twice. In the second round Said turns each expectation into an empty
    // list, so nothing at all may be spoken.
    for (const bool On : {true, false}) {
        F->SetColoring(On ? "" : SettingLine(Settings::Voices, "0"));
        F->Open();
        auto Screen = F->MakeScreen();
        const auto Said = [On](TWords Words) { return On ? Words : TWords{}; };
        QCOMPARE(Voices(), Said({"a.twk"}));
        // The theme's recording wins over the program's voice.
        QCOMPARE(ThemeSettings->VoiceFile("frmPaintSave"),
                 F->Folder() + "themes/test/voices/English/frmPaintSave.wav");

        const TRect Save = Probe(*Screen).ActionSpot(paSave)->BoundsRect();
        MoveTo(Screen.get(), QPoint(Save.Left + 2, Save.Top + 2));
        QCOMPARE(Voices(), Said({"frmPaintSave"}));
        // The pointer moves within the button, and the hint is spoken on entering only.
        MoveTo(Screen.get(), QPoint(Save.Left + 3, Save.Top + 3)); // still the same button
        QCOMPARE(Voices(), TWords{});

        ClickBlob(*Screen, Probe(*Screen).Palette(), 2);
        QCOMPARE(Voices(), Said({Blue}));
        ClickHotSpot(*Screen, ToolAction(pmBrush)); // its hint on hovering, then its name
        // The same recording twice: once as the hint when the pointer arrives and once as the
        // tool's name when it is chosen.
        QCOMPARE(Voices(), Said({"frmPaintBrush", "frmPaintBrush"}));
        ClickHotSpot(*Screen, paNextPic); // its hint has no voice here
        QCOMPARE(Voices(), Said({"b.twk"}));
        ClickHotSpot(*Screen, paSave); // and the message that says where it went
        // The pointer had left for another button, so the hint is heard again before the message.
        QCOMPARE(Voices(), Said({"frmPaintSave", "msgSave"}));
    }
}

// A truncated, a zeroed and an oversized effect: one warning names each, and the rest play.
void TPaintScreenTests::brokenSoundsAreNamedInOneWarning() {
    F->ExtendLanguage("[Message]\nmsgSoundDamaged=Damaged sound: %s\nmsgSoundTooLarge=Large "
                      "sound: %s\n");
    WritePictures({"a.twk"});
    // The bytes are checked, not just the presence of the file: four letters of a header, a block
    // of zeros, and a good wave made too long.
    F->WriteFile("themes/test/Splash.wav", "RIFF");
    F->WriteFile("themes/test/PageTurn.wav", std::string(44, '\0'));
    // Starts with a valid wave, so only its size can be the reason for refusing it. It passes the
    // limit by the length of that wave.
    F->WriteFile("themes/test/ToolChange.wav", TinyWave() + std::string(kMaxEffectFileBytes, 'x'));
    F->Open();
    auto Screen = F->MakeScreen();
    QCOMPARE(F->Warnings().size(), std::size_t(1));
    // One warning holds both kinds of damage, but a single message key is spoken with it.
    QCOMPARE(F->SaidWithWarnings(), std::vector<std::string>{"msgSoundDamaged"}); // the first
    const std::string& Warning = F->Warnings().front();
    for (const char* Expected :
         {"Damaged sound: ", "Splash.wav", "PageTurn.wav", "Large sound: ", "ToolChange.wav"})
        QVERIFY2(Warning.find(Expected) != std::string::npos, Warning.c_str());
    F->Sounds.clear();
    ClickPainter(*Screen, LeftArea);
    // The damaged Splash is treated like a missing one: the fill goes on without it.
    QCOMPARE(F->Sounds, std::vector<std::string>{"stop StrokeUp"});
}

// Theme numbers that put the page off the screen or give it no size: one warning names the
// theme file and the section, and the page goes where it can be painted.
void TPaintScreenTests::impossibleThemeAreasAreNamedAndThePageStillWorks() {
    // A page left of the screen, one far wider than any screen, and one without height.
    for (const TRect& Page :
         {TRect{-5000, 0, -4000, 100}, TRect{0, 0, 1000000000, 100}, TRect{10, 10, 200, 10}}) {
        // Must be a separate step. Assigning the new fixture directly would destroy the old one
        // after the new one was built, and its destructor would take the new user store away.
        F.reset(); // each fixture installs its platform over the one before
        F = std::make_unique<TPaintFixture>(Page);
        F->ExtendLanguage("[Message]\nmsgBadThemeArea=Bad areas in %s: %s\n");
        WritePictures({"a.twk"});
        F->Open();
        auto Screen = F->MakeScreen();
        QCOMPARE(F->Warnings().size(), std::size_t(1));
        const std::string& Warning = F->Warnings().front();
        QVERIFY2(Warning.find("theme.ini: [frmPaintPage]") != std::string::npos, Warning.c_str());
        QVERIFY(Probe(*Screen).Model().HasPicture());
        QVERIFY(Probe(*Screen).PainterScroll()->isVisible());
        // The rectangle really used has a size, whatever the theme asked for.
        QVERIFY(Probe(*Screen).PageRect().Width() > 0 && Probe(*Screen).PageRect().Height() > 0);
    }
}

// Eight pictures in pages of 3 x 2; the chooser opens over the first. Its keys, its cards and
// its buttons reach the model, and it closes when a picture is chosen or it is sent away.
void TPaintScreenTests::chooserHandsKeysAndClicksToTheModel() {
    std::vector<std::string> Names;
    for (int I = 0; I < 8; ++I)
        Names.push_back("p" + std::to_string(I) + ".twk");
    WritePictures(Names);
    // Three columns in 300 and two rows in 200 give cells of 100 x 100 that start at (10, 10).
    F->ExtendTheme("[frmChooserGrid]\nx=10\ny=10\nw=300\nh=200\nCols=3\nRows=2\nGap=10\n"
                   "[frmChooserNextPage]\nx=400\ny=10\n[frmChooserBack]\nx=400\ny=40\n");
    F->WriteButton("frmChooserNextPage");
    F->WriteButton("frmChooserBack");
    F->Open();
    QTemporaryDir Cache;
    // Sends what the program caches into a folder that goes away with the test, instead of the
    // user's own cache.
    qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
    auto Screen = F->MakeScreen();

    auto Key = [](int Code, const QString& Text = {}) {
        // Copies the key and the text, since the returned function runs long after these arguments
        // are gone.
        return [=](TfrmChooser& C) { TypeKey(&C, Code, Text); };
    };
    auto Click = [](QPoint At) {
        return [=](TfrmChooser& C) {
            MoveTo(&C, At);
            Press(&C, At);
            Release(&C, At);
        };
    };
    struct TCase {
        const char* What;
        std::vector<std::function<void(TfrmChooser&)>> Steps;
        int Picture;
    };
    // The middle of the cell in the second column and second row: 1 * 3 + 1 is picture 4.
    const QPoint Card4(10 + 100 + 50, 10 + 100 + 50);
    // Page on leads to 6, the first picture of the second page, and right to 7. Down from 0 is 3,
    // and left from there goes back over the row's edge to 2. After the page arrow the first card
    // is picture 6. Escape and the way back leave picture 0, even after the selection has moved.
    const std::vector<TCase> Cases = {
        {"page on, right, Return",
         {Key(Qt::Key_PageDown), Key(Qt::Key_Right), Key(Qt::Key_Return)},
         7},
        {"down, left, Space", {Key(Qt::Key_Down), Key(Qt::Key_Left), Key(Qt::Key_Space, " ")}, 2},
        {"Escape", {Key(Qt::Key_Right), Key(Qt::Key_Escape)}, 0},
        {"a card", {Click(Card4)}, 4},
        {"the page arrow, then a card", {Click(QPoint(406, 16)), Click(QPoint(60, 60))}, 6},
        {"the way back", {Click(QPoint(406, 46))}, 0},
    };
    for (const TCase& Case : Cases) {
        // Each case starts from picture 0, and the chooser must be built after that, since it
        // opens on the current picture.
        Screen->ShowPicture(0);
        TfrmChooser Chooser(*Screen);
        Chooser.show();
        for (const auto& Step : Case.Steps)
            Step(Chooser);
        // Each case ends in a choice or in leaving, and the chooser has to close itself both
        // times.
        QVERIFY2(!Chooser.isVisible(), Case.What);
        QVERIFY2(Probe(*Screen).Model().PictureIndex() == Case.Picture, Case.What);
    }

    // The button on the paint screen opens it over the screen, modally.
    Screen->ShowPicture(0);
    bool Opened = false;
    // Armed before the click, because the click does not return while the modal chooser is open.
    // The robot ignores this window, so the timer must close it.
    QTimer::singleShot(0, [&] {
        auto* Chooser = qobject_cast<TfrmChooser*>(QApplication::activeModalWidget());
        Opened = Chooser != nullptr;
        if (Chooser)
            TypeKey(Chooser, Qt::Key_Escape, {});
    });
    ClickHotSpot(*Screen, paChoose);
    // Checked separately, as the unchanged picture index below would also hold if the chooser had
    // never opened.
    QVERIFY(Opened);
    QCOMPARE(Probe(*Screen).Model().PictureIndex(), 0);
    qunsetenv("XDG_CACHE_HOME");
}

std::unique_ptr<QObject> MakePaintScreenTests() {
    return std::make_unique<TPaintScreenTests>();
}

#include "PaintScreenTest.moc"
#include "SettingLines.h"
