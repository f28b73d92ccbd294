// The child's choices on the model: sizes per tool, pointers, colours by key and click, the
// dropper and the mixer, what a press changes and the sounds it asks for.
#include "ModelFixture.h"
#include "SettingLines.h"

#include "painting/ColorU.h"
#include "settings/VxCommonU.h"

#include <functional>

namespace {

class ModelColours : public ModelTest {
protected:
    void SetUp() override { WritePictures({"a.twk", "b.twk"}); }
};

using TLog = std::vector<std::string>;

std::string Tint(int Pointer, TColor Color) {
    return "tint " + std::to_string(Pointer) + " " + std::to_string(Color);
}

// ---- Tools and sizes ----------------------------------------------------------------------

// Each tool with a size remembers the one last chosen for it; the two brushes share theirs.
TEST_F(ModelColours, SizeRowFollowsTheTool) {
    constexpr int Keep = -1; // the tool in the hand stays
    struct TStep {
        int Tool; // chosen first
        int Size; // then this size, -1 none
        std::string Shown;
        int BrushSize;
    };
    const std::vector<TStep> Steps = {
        {pmFill, -1, "select Fill -1", 12},
        {pmBrush, -1, "select Brush 4", 12},
        {Keep, 6, "select Brush 6", 30},
        {pmMBrush, -1, "select MBrush 6", 30}, // the masked brush shares the brush's size
        {pmMarker, -1, "select Marker 0", 2},
        {pmEraser, -1, "select Eraser 2", 6},
        {Keep, 1, "select Eraser 1", 4},
        {pmFill, -1, "select Fill -1", 4},
        {Keep, 3, "select Fill -1", 4}, // a size for a tool without one only clears the row
        {pmBrush, -1, "select Brush 6", 30},
        {pmEraser, -1, "select Eraser 1", 4},
        {pmDropper, -1, "select Dropper -1", 4},
        {pmTap, -1, "select Tap -1", 4},
    };
    TPaintModel& M = Start();
    for (std::size_t I = 0; I < Steps.size(); ++I) {
        SCOPED_TRACE("step " + std::to_string(I));
        View.Log.clear();
        if (Steps[I].Tool != Keep)
            M.SelectTool(TPaintMode(Steps[I].Tool));
        if (Steps[I].Size >= 0)
            M.SelectSize(Steps[I].Size);
        EXPECT_EQ(View.Only("select"), TLog{Steps[I].Shown});
        EXPECT_EQ(M.Painter.BrushSize(), Steps[I].BrushSize);
    }
    EXPECT_EQ(M.SizeOf(TSizeSlot::Brush), 6);
    EXPECT_EQ(M.SizeOf(TSizeSlot::Marker), 0);
    EXPECT_EQ(M.SizeOf(TSizeSlot::Eraser), 1);
}

TEST_F(ModelColours, NextToolGoesRoundAndMixModesCycle) {
    TPaintModel& M = Start();
    for (TPaintMode Expected :
         {pmBrush, pmMBrush, pmDropper, pmMarker, pmEraser, pmTap, pmSticker, pmFill}) {
        M.NextTool();
        EXPECT_EQ(M.Painter.PaintMode(), Expected);
    }
    EXPECT_EQ(View.Only("play"), TLog(8, "play ToolChange"));
    for (TPaintMixMode Expected : {mmDarken, mmLighten, mmOver}) {
        M.NextMixMode();
        EXPECT_EQ(M.Painter.MixMode(), Expected);
    }
}

// ---- Pointers -----------------------------------------------------------------------------

TEST_F(ModelColours, PointersSayWhereAClickDoesNothing) {
    const std::vector<std::pair<TPaintMode, std::string>> Cases = {
        {pmFill, "pointer 0 palette mixer"},
        {pmBrush, "pointer 1 palette mixer"},
        {pmMBrush, "pointer 2 palette mixer"},
        {pmDropper, "pointer 3 palette mixer"},
        {pmMarker, "pointer 9"},
        {pmEraser, "pointer 10"},
        {pmTap, "pointer 11 mixer"},
    };
    TPaintModel& M = Start();
    for (const auto& [Tool, Pointer] : Cases) {
        View.Log.clear();
        M.SelectTool(Tool);
        EXPECT_EQ(View.Only("pointer"), TLog{Pointer}) << int(Tool);
    }
    // The dropper's pointer shows its level, tinted in what it holds.
    M.SelectTool(pmDropper);
    View.Log.clear();
    ClickPalette(1);
    ClickPalette(1);
    EXPECT_EQ(View.Only("pointer"), (TLog{"pointer 4 palette mixer", "pointer 5 palette mixer"}));
    EXPECT_EQ(View.Only("tint"), (TLog{Tint(4, Green), Tint(5, Green)}));
}

TEST_F(ModelColours, PaintColourTintsThePaintToolsPointers) {
    TPaintModel& M = Start();
    ClickPalette(2);
    EXPECT_EQ(View.Only("tint"), (TLog{Tint(0, Blue), Tint(1, Blue), Tint(2, Blue)}));
    // Without image pointers nothing is tinted or shown.
    SetColoring(SettingLine(Settings::UseImgCursors, "0"));
    View.Log.clear();
    ClickPalette(1);
    M.SelectTool(pmDropper);
    ClickPalette(1);
    EXPECT_TRUE(View.Only("tint").empty());
    EXPECT_TRUE(View.Only("pointer").empty());
}

// ---- Colours ------------------------------------------------------------------------------

TEST_F(ModelColours, ColourKeysWrapAndSkipEmptyMixerBlobs) {
    TPaintModel& M = Start();
    EXPECT_EQ(M.ColorIndex(), 0);
    EXPECT_EQ(M.Painter.PaintColor(), Red);
    struct TStep {
        int Delta;
        int ColorIndex;
        TColor Color;
    };
    const TColor Mixed = RGB(10, 20, 30);
    // The mixer (positions 4 to 6) is empty.
    for (const TStep& Step :
         std::vector<TStep>{{-1, 3, PaletteOne[3]}, {+1, 0, Red}, {+1, 1, Green}}) {
        M.StepColor(Step.Delta);
        EXPECT_EQ(M.ColorIndex(), Step.ColorIndex);
        EXPECT_EQ(M.Painter.PaintColor(), Step.Color);
    }
    M.Mixer.SetColor(1, Mixed);
    for (const TStep& Step : std::vector<TStep>{
             {-1, 0, Red}, {-1, 5, Mixed}, {-1, 3, PaletteOne[3]}, {+1, 5, Mixed}, {+1, 0, Red}}) {
        M.StepColor(Step.Delta);
        EXPECT_EQ(M.ColorIndex(), Step.ColorIndex);
        EXPECT_EQ(M.Painter.PaintColor(), Step.Color);
    }
}

TEST_F(ModelColours, PaletteClickLeavesTheColourIndexAndPalettesKeepThePaint) {
    TPaintModel& M = Start();
    ClickPalette(2);
    EXPECT_EQ(M.Painter.PaintColor(), Blue);
    EXPECT_EQ(M.ColorIndex(), 0);
    EXPECT_EQ(View.Log,
              (TLog{"play GetPaint", Tint(0, Blue), Tint(1, Blue), Tint(2, Blue), "mark 2"}));
    M.StepColor(+1);
    EXPECT_EQ(M.ColorIndex(), 1);
    EXPECT_EQ(M.Painter.PaintColor(), Green);
    // Another palette shows other colours but keeps the paint; after the last comes the page
    // of magic paints, and both ends wrap.
    View.Log.clear();
    M.StepPalette(+1);
    EXPECT_EQ(M.PaletteIndex(), 1);
    EXPECT_EQ(M.Palette.GetColor(0), TColor(100));
    EXPECT_EQ(M.Painter.PaintColor(), Green);
    M.StepPalette(+1);
    EXPECT_TRUE(M.OnMagicPage());
    EXPECT_EQ(M.Painter.PaintColor(), Green);
    M.StepPalette(+1);
    EXPECT_EQ(M.PaletteIndex(), 0);
    M.StepPalette(-1);
    EXPECT_TRUE(M.OnMagicPage());
    EXPECT_EQ(View.Only("play"), TLog(4, "play PageTurn"));
    EXPECT_EQ(View.Only("magic"),
              (TLog{"magic page off", "magic page on", "magic page off", "magic page on"}));
}

// The blob holding the paint colour is marked: the one the child took it from by key or click,
// or when that one changes, another of the same colour, or none.
TEST_F(ModelColours, TheMarkFollowsThePaintColour) {
    TPaintModel& M = Start();
    EXPECT_EQ(View.Only("mark"), TLog{}); // marked at the start, before the log was cleared
    EXPECT_EQ(M.MarkedColor(), 0);
    struct TStep {
        const char* What;
        std::function<void()> Action;
        int Marked;
        TLog Shown;
    };
    auto Tool = [&M](TPaintMode Mode) { return [&M, Mode] { M.SelectTool(Mode); }; };
    const std::vector<TStep> Steps = {
        {"a colour key", [&M] { M.StepColor(+1); }, 1, {"mark 1"}},
        {"the key back round the end", [&M] { M.StepColor(-2); }, 3, {"mark 3"}},
        {"a palette click", [this] { ClickPalette(0); }, 0, {"mark 0"}},
        {"the same blob again", [this] { ClickPalette(0); }, 0, {}},
        {"keys go on from the colour index", [&M] { M.StepColor(-1); }, 2, {"mark 2"}},
        {"a palette without the paint", [&M] { M.StepPalette(+1); }, -1, {"mark none"}},
        {"the palette with it again", [&M] { M.StepPalette(-1); }, 2, {"mark 2"}},
        {"the dropper takes red", Tool(pmDropper), 2, {}},
        {"", [this] { ClickPalette(0); }, 2, {}},
        {"and drops it into the mixer", [this] { ClickMixer(1); }, 5, {"mark 5"}},
        {"the marked mixer blob washed", Tool(pmTap), 5, {}},
        {"", [this] { ClickMixer(1); }, 0, {"mark 0"}}, // red is on the palette too
        {"a mixer pick",
         [&M] {
             M.Mixer.SetColor(2, Blue);
             M.SelectTool(pmFill);
         },
         0,
         {}},
        {"", [this] { ClickMixer(2); }, 6, {"mark 6"}},
        {"the same colour on the palette", [this] { ClickPalette(2); }, 2, {"mark 2"}},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        View.Log.clear();
        Step.Action();
        EXPECT_EQ(M.MarkedColor(), Step.Marked);
        EXPECT_EQ(View.Only("mark"), Step.Shown);
    }
}

// Paint mixed into the marked blob without reaching the brush leaves the mark nowhere.
TEST_F(ModelColours, MixingIntoTheMarkedBlobTakesTheMarkAway) {
    SetColoring(SettingLine(Settings::MixToBrush, "0"));
    TPaintModel& M = Start();
    M.Mixer.SetColor(0, RGB(1, 2, 3));
    ClickMixer(0);
    ASSERT_EQ(M.MarkedColor(), 4);
    M.SelectTool(pmDropper);
    ClickPalette(2);
    View.Log.clear();
    ClickMixer(0);
    EXPECT_EQ(M.Painter.PaintColor(), RGB(1, 2, 3));
    EXPECT_EQ(M.MarkedColor(), -1);
    EXPECT_EQ(View.Only("mark"), TLog{"mark none"});
}

// ---- Dropper and mixer --------------------------------------------------------------------

TEST_F(ModelColours, DropperFillsAndMixes) {
    TPaintModel& M = Start();
    Click(LeftArea); // red paint on the picture
    M.SelectTool(pmDropper);

    struct TStep {
        const char* What;
        std::function<void()> Action;
        int Level;
        TColor Held;
        TLog Heard;
    };
    auto Palette = [this](int I) { return [this, I] { ClickPalette(I); }; };
    auto Mixer = [this](int I) { return [this, I] { ClickMixer(I); }; };
    const TLog In = {"play DropperIn"};
    // MixToBrush puts the new colour on the brush.
    const TLog Out = {"play DropperOut", "play GetPaint"};
    const std::vector<TStep> Steps = {
        {"outline is never taken", [this] { Click(OnTheLine); }, 0, clNone, {}},
        {"paint from the picture", [this] { Click(LeftArea); }, 1, Red, In},
        {"more of the same", Palette(0), 2, Red, In},
        {"and again", Palette(0), 3, Red, In},
        {"into an empty mixer blob", Mixer(0), 0, clNone, Out},
        {"blue from the palette", Palette(2), 1, Blue, In},
        {"blue into the next blob", Mixer(1), 0, clNone, Out},
        {"red, level 1", Palette(0), 1, Red, In},
        {"red, level 2", Palette(0), 2, Red, In},
        {"red, level 3", Palette(0), 3, Red, In},
        {"red mixed into blue", Mixer(1), 0, clNone, Out},
        {"an empty dropper on an empty blob", Mixer(2), 0, clNone, {}},
        {"the dropper draws from a mixer blob", Mixer(0), 1, Red, In},
        {"and from the blob of its own colour", Mixer(0), 2, Red, In},
        {"up to full",
         [&M] {
             for (int I = 0; I < 3; ++I)
                 M.FillDropper(Red);
         },
         5,
         Red,
         {"play DropperIn", "play DropperIn", "play DropperIn"}},
        {"full takes no more", Palette(0), 5, Red, {}},
        {"other paint replaces it", Palette(1), 1, Green, In},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        View.Log.clear();
        Step.Action();
        EXPECT_EQ(M.DropperLevel(), Step.Level);
        EXPECT_EQ(M.DropperColor(), Step.Held);
        EXPECT_EQ(View.Only("play"), Step.Heard);
        if (std::string(Step.What) == "red mixed into blue") {
            const TColor Mixed = MixColors(Blue, Red, 3 / 6.0);
            EXPECT_EQ(M.Mixer.GetColor(1), Mixed);
            EXPECT_EQ(M.Painter.PaintColor(), Mixed);
            EXPECT_EQ(M.ColorIndex(), 5);
        }
    }
    EXPECT_EQ(M.Mixer.GetColor(0), Red);
    EXPECT_EQ(M.Mixer.GetColor(2), clNone);
    EXPECT_FALSE(M.ColoringChanged() && M.LinesChanged()); // the dropper draws no outline
}

TEST_F(ModelColours, MixingWithoutMixToBrushKeepsThePaint) {
    SetColoring(SettingLine(Settings::MixToBrush, "0"));
    TPaintModel& M = Start();
    M.SelectTool(pmDropper);
    ClickPalette(2);
    ClickMixer(0);
    EXPECT_EQ(M.Mixer.GetColor(0), Blue);
    EXPECT_EQ(M.Painter.PaintColor(), Red);
    EXPECT_EQ(M.ColorIndex(), 0);
    // With the fill, a click on a mixer blob takes its colour and moves the colour index there.
    M.SelectTool(pmFill);
    ClickMixer(0);
    EXPECT_EQ(M.Painter.PaintColor(), Blue);
    EXPECT_EQ(M.ColorIndex(), 4);
}

TEST_F(ModelColours, TapWashesMixerBlobsAndLinesToolsLeaveBlobsAlone) {
    TPaintModel& M = Start();
    M.Mixer.SetColor(0, Green);
    M.SelectTool(pmTap);
    View.Log.clear();
    ClickMixer(1);
    EXPECT_TRUE(View.Log.empty());
    ClickMixer(0);
    EXPECT_EQ(M.Mixer.GetColor(0), clNone);
    EXPECT_EQ(View.Log, TLog{"play Wash"});
    ClickPalette(2);
    EXPECT_EQ(M.Painter.PaintColor(), Red);
    for (TPaintMode Tool : {pmMarker, pmEraser}) {
        M.Mixer.SetColor(0, Green);
        M.SelectTool(Tool);
        ClickMixer(0);
        ClickPalette(2);
        EXPECT_EQ(M.Mixer.GetColor(0), Green);
        EXPECT_EQ(M.Painter.PaintColor(), Red);
    }
}

// ---- Presses: what changes and what is heard ----------------------------------------------

TEST_F(ModelColours, PressesMarkWhatChangedAndAreHeard) {
    struct TCase {
        TPaintMode Tool;
        TPoint At;
        bool Coloring, Lines;
        TLog Heard;
    };
    const std::vector<TCase> Cases = {
        {pmFill, LeftArea, true, false, {"play Splash"}},
        {pmFill, OnTheLine, false, false, {}}, // the outline takes no paint
        {pmBrush, LeftArea, true, false, {"play StrokeUp"}},
        {pmMBrush, LeftArea, true, false, {"play StrokeUp"}},
        {pmMBrush, OnTheLine, false, false, {}},
        {pmMarker, LeftArea, true, true, {"play StrokeUp"}},
        {pmEraser, LeftArea, true, true, {"play StrokeUp"}},
        {pmDropper, LeftArea, false, false, {"play DropperIn"}},
        {pmTap, LeftArea, false, false, {"play Wash"}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(int(Case.Tool));
        TPaintModel& M = Start();
        M.SelectTool(Case.Tool);
        View.Log.clear();
        Click(Case.At);
        EXPECT_EQ(M.ColoringChanged(), Case.Coloring);
        EXPECT_EQ(M.LinesChanged(), Case.Lines);
        EXPECT_EQ(View.Only("play"), Case.Heard);
    }
}

TEST_F(ModelColours, UndoIsHeardOnlyWithSomethingToUndo) {
    TPaintModel& M = Start();
    M.SelectTool(pmBrush);
    Stroke(LeftArea, TPoint{10, 10});
    EXPECT_EQ(ColorAt(TPoint{10, 10}), Red);
    View.Log.clear();
    M.UndoStep();
    EXPECT_EQ(ColorAt(TPoint{10, 10}), clWhite);
    EXPECT_TRUE(M.ColoringChanged() && M.LinesChanged());
    M.UndoStep();
    EXPECT_EQ(View.Log, TLog{"play Undo"});
}

// Redo brings back what undo took, is heard only when it does, and a new press or a page turn
// forgets it.
TEST_F(ModelColours, RedoBringsBackWhatUndoTookUntilSomethingNewHappens) {
    TPaintModel& M = Start();
    M.SelectTool(pmBrush);
    Stroke(LeftArea, TPoint{10, 10});
    M.UndoStep();
    View.Log.clear();
    M.RedoStep();
    EXPECT_EQ(ColorAt(TPoint{10, 10}), Red);
    M.RedoStep();
    EXPECT_EQ(View.Log, TLog{"play Redo"});

    M.UndoStep();
    Click(LeftArea); // a new stroke
    View.Log.clear();
    M.RedoStep();
    EXPECT_EQ(View.Log, TLog{});

    M.UndoStep();
    M.StepPicture(+1);
    EXPECT_FALSE(M.Painter.CanRedo());
}

} // namespace

// ---- Magic paints -------------------------------------------------------------------------

// A swatch of the magic page puts its paint on the fill and the brushes, on the paint colour;
// the colour keys go over the swatches and on into the mixer; any colour chosen is plain.
TEST_F(ModelColours, TheMagicPageGivesMagicPaintsUntilAColourIsChosen) {
    TPaintModel& M = Start();
    ClickPalette(2); // blue
    M.StepPalette(-1);
    ASSERT_TRUE(M.OnMagicPage());
    EXPECT_EQ(M.MarkedColor(), -1); // no swatch holds plain blue
    View.Log.clear();
    M.MagicPage.OnClickIndex(&M.MagicPage, MagicPaintIndex(TMagicPaint::Hearts));
    EXPECT_EQ(M.MagicPaint(), TMagicPaint::Hearts);
    EXPECT_EQ(M.Painter.PaintColor(), Blue);
    EXPECT_EQ(View.Log, (TLog{"play GetPaint", "mark 7"}));
    EXPECT_EQ(View.Said.back(), "frmPaintMagicHearts");

    // The keys: the last swatch, then the mixer's first blob after the swatches.
    M.StepColor(+1);
    EXPECT_EQ(M.MagicPaint(), TMagicPaint::Checks);
    M.Mixer.SetColor(0, RGB(9, 99, 199));
    M.StepColor(+1);
    EXPECT_EQ(M.ColorIndex(), MagicPaintCount);
    EXPECT_EQ(M.MagicPaint(), TMagicPaint::None);
    EXPECT_EQ(M.Painter.PaintColor(), RGB(9, 99, 199));
    EXPECT_EQ(M.MarkedColor(), MagicPaintCount);
    // Turning back to a palette keeps the mixer blob marked at its place there.
    M.StepPalette(+1);
    EXPECT_EQ(M.MarkedColor(), 4);
    EXPECT_EQ(M.ColorIndex(), 4);

    // The dropper takes nothing from a swatch.
    M.StepPalette(-1);
    M.SelectTool(pmDropper);
    M.MagicPage.OnClickIndex(&M.MagicPage, 0);
    EXPECT_EQ(M.MagicPaint(), TMagicPaint::None);
    EXPECT_EQ(M.DropperLevel(), 0);
}

// The gradient runs from the paint colour to the mixer's first blob, or to white.
TEST_F(ModelColours, TheGradientRunsToTheMixersFirstBlob) {
    TPaintModel& M = Start();
    M.StepPalette(-1);
    M.SelectMagicPaint(MagicPaintIndex(TMagicPaint::Gradient));
    EXPECT_EQ(M.Painter.MagicEndColor(), clWhite);
    M.SelectTool(pmDropper);
    ClickPalette(2);
    ClickMixer(0);
    EXPECT_EQ(M.Painter.MagicEndColor(), Blue);
    M.SelectTool(pmFill);
    M.SelectMagicPaint(MagicPaintIndex(TMagicPaint::Gradient));
    Click({5, 1});
    EXPECT_EQ(ColorAt({5, 0}), M.Painter.PaintColor());
    EXPECT_EQ(ColorAt({5, PictureHeight - 1}), Blue);
}

// A theme without the magic page's swatches: the pages are the palettes alone.
TEST_F(ModelColours, WithoutTheMagicPageThePalettesWrap) {
    TPaintModel& M = Start();
    M.OfferMagicPage(false);
    M.StepPalette(-1);
    EXPECT_EQ(M.PaletteIndex(), 1);
    M.StepPalette(+1);
    M.StepPalette(+1);
    EXPECT_EQ(M.PaletteIndex(), 1);
    EXPECT_FALSE(M.OnMagicPage());
}
