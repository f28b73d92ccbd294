// A long random run of the canvas: presses of every tool, strokes, mode, mix and colour
// changes, undos, redos, restores, page loads and zoom changes. After each step undo and redo
// together stay within MaxHistory, the outline under a stroke is black, an undo gives back
// exactly the layers from before the step it takes back and a redo exactly those from before
// the undo (compared with snapshots this test keeps itself).
#include "LayerCopies.h"
#include "painting/PainterU.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using TLayers = TLayerCopy;

// Line art of W x H: a black frame and cross, a grey line (outline that is not yet black),
// and a gap in the cross so a fill runs through two quarters.
TBitmap Picture(int W = 48, int H = 36) {
    TBitmap Image(W, H);
    Image.Fill(clWhite);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X) {
            const bool Frame = X == 0 || Y == 0 || X == W - 1 || Y == H - 1;
            const bool Cross = (X == W / 2 && Y != 5) || Y == H / 2;
            if (Frame || Cross)
                Image.SetPixel(X, Y, clBlack);
            else if (X == 10 && Y > 20)
                Image.SetPixel(X, Y, RGB(128, 128, 128));
        }
    return Image;
}

constexpr int BrushSizeChoices[] = {1, 2, 4, 6, 8, 12, 20, 30};
constexpr TPaintMode Modes[] = {pmFill, pmBrush, pmMBrush, pmDropper, pmMarker, pmEraser, pmTap};
constexpr TPaintMixMode MixModes[] = {mmOver, mmDarken, mmLighten};

class TSoak {
public:
    TSoak(unsigned Seed, int MaxHistory)
        : FRandom(Seed), FMaxHistory(MaxHistory), FExpected(MaxHistory) {
        FPainter.MaxHistory = MaxHistory;
        FPainter.LoadImage(TGifImage{Picture(), {}, false}, true);
        FPicture = Layers();
    }

    // Runs Steps random steps; returns what went wrong first, or nothing.
    std::string Run(int Steps) {
        for (FStep = 0; FStep < Steps && FFailure.empty(); ++FStep) {
            OneStep();
            CheckHistory();
        }
        return FFailure;
    }

private:
    TPainter FPainter;
    std::mt19937 FRandom;
    int FMaxHistory;
    TLayers FPicture;
    TWholeCopyHistory FExpected; // the layers before each step and each undo, kept whole
    TPoint FLastPoint;
    int FStep = 0;
    std::string FOperation;
    std::string FFailure;

    int Next(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(FRandom); }
    template <typename T, std::size_t N> T Pick(const T (&Choices)[N]) {
        return Choices[Next(int(N))];
    }
    TLayers Layers() const { return {FPainter.ColorLayer(), FPainter.LineMask()}; }
    // Mostly on the picture, now and then beyond its edges.
    TPoint RandomPoint() {
        return TPoint{Next(FPainter.PictureWidth() + 10) - 5,
                      Next(FPainter.PictureHeight() + 10) - 5};
    }

    void Fail(const std::string& What) {
        if (!FFailure.empty())
            return;
        std::ostringstream Text;
        Text << "step " << FStep << " (" << FOperation << "): " << What;
        FFailure = Text.str();
    }

    // The canvas records the layers as they were before a step that changes them.
    void ExpectStep(const TLayers& Before) { FExpected.BeginStep(Before); }

    void CheckHistory() {
        if (FPainter.HistoryCount() + FExpected.RedoCount() > std::max(FMaxHistory, 0))
            Fail("undo and redo hold more than MaxHistory steps");
        if (FPainter.CanRedo() != (FExpected.RedoCount() > 0))
            Fail(FPainter.CanRedo() ? "a redo is offered that should not be" : "the redo is lost");
        if (FPainter.HistoryCount() != FExpected.Count())
            Fail("the history holds " + std::to_string(FPainter.HistoryCount()) + " steps, not " +
                 std::to_string(FExpected.Count()));
    }

    void OneStep() {
        if (FPainter.Drawing()) {
            StepWhileDrawing();
            return;
        }
        switch (Next(11)) {
        case 0:
        case 1:
        case 2:
            Press();
            break;
        case 3:
            Undo();
            break;
        case 4:
            Restore();
            break;
        case 5:
            Load();
            break;
        case 6:
            Redo();
            break;
        default:
            ChangeSetting();
            break;
        }
    }

    void StepWhileDrawing() {
        const int Choice = Next(12);
        if (Choice < 8)
            Move();
        else if (Choice == 8)
            Release();
        else if (Choice == 9)
            Next(2) == 0 ? Undo() : Redo();
        else
            ChangeSetting();
    }

    void ChangeSetting() {
        switch (Next(5)) {
        case 0:
            FOperation = "mode";
            FPainter.SetPaintMode(Pick(Modes));
            break;
        case 1:
            FOperation = "mix mode";
            FPainter.SetMixMode(Pick(MixModes));
            break;
        case 2:
            FOperation = "colour";
            FPainter.SetPaintColor(Next(4) == 0 ? clBlack : TColor(Next(0x1000000)));
            break;
        case 3:
            FOperation = "brush size";
            FPainter.SetBrushSize(Pick(BrushSizeChoices));
            break;
        default:
            FOperation = "scale";
            FPainter.SetScale(1 + Next(8));
            break;
        }
    }

    // A random point of the control, and the picture point it maps to.
    TPoint RandomControlPoint(TPoint& Control) {
        const TPoint P = RandomPoint();
        const int Scale = FPainter.Scale();
        Control = TPoint{P.x * Scale + Next(Scale), P.y * Scale + Next(Scale)};
        return FPainter.ControlToPicture(Control.x, Control.y);
    }

    // A press, half of the time as the pointer gives it.
    void Press() {
        const bool ByPointer = Next(2) == 0;
        TPoint Control;
        const TPoint P = ByPointer ? RandomControlPoint(Control) : RandomPoint();
        FOperation = "press";
        const TPaintMode Mode = FPainter.PaintMode();
        const bool OnPaper = FPainter.LineMask().Bit(P.x, P.y);
        const bool Records = Mode == pmBrush || Mode == pmMarker || Mode == pmEraser ||
                             ((Mode == pmFill || Mode == pmMBrush) && OnPaper);
        const TLayers Before = Layers();
        if (ByPointer)
            FPainter.MouseDown(TMouseButton::Left, {}, Control.x, Control.y);
        else
            FPainter.ToolDown(P);
        if (Records)
            ExpectStep(Before);
        else if (Layers() != Before)
            Fail("a press that records no step changed the picture");
        if (FPainter.Drawing()) {
            FLastPoint = P;
            CheckOutlineUnder(P, P);
        }
    }

    // Mostly a short way on, now and then a jump; half of the time as the pointer gives it.
    void Move() {
        FOperation = "stroke";
        FExpected.Change(); // every segment is a change, even one that paints nothing
        TPoint P{FLastPoint.x + Next(15) - 7, FLastPoint.y + Next(15) - 7};
        if (Next(3) == 0) {
            TPoint Control;
            P = RandomControlPoint(Control);
            FPainter.MouseMove({}, Control.x, Control.y);
        } else {
            FPainter.StrokeTo(P);
        }
        CheckOutlineUnder(FLastPoint, P);
        FLastPoint = P;
    }

    void Release() {
        FOperation = "release";
        if (Next(2) == 0)
            FPainter.EndStroke();
        else
            FPainter.MouseUp(TMouseButton::Left, {}, 0, 0);
        if (FPainter.Drawing())
            Fail("the stroke did not end");
    }

    void Undo() {
        FOperation = "undo";
        const TLayers Before = Layers();
        FPainter.Undo();
        const std::optional<TLayers> Expected = FExpected.Undo(Before);
        if (!Expected) {
            if (Layers() != Before)
                Fail("an undo without history changed the picture");
            return;
        }
        if (Layers() != *Expected)
            Fail("the undo did not give back the layers from before the step");
    }

    void Redo() {
        FOperation = "redo";
        const TLayers Before = Layers();
        FPainter.Redo();
        const std::optional<TLayers> Expected = FExpected.Redo(Before);
        if (!Expected) {
            if (Layers() != Before)
                Fail("a redo with nothing undone changed the picture");
            return;
        }
        if (Layers() != *Expected)
            Fail("the redo did not give back the layers from before the undo");
    }

    void Restore() {
        FOperation = "restore";
        const TLayers Before = Layers();
        FPainter.RestorePicture();
        ExpectStep(Before);
        if (Layers() != FPicture)
            Fail("restoring did not give back the picture as loaded");
    }

    // Another picture (of another size), or a colouring copied over the colour layer: neither
    // records a step, and an undo afterwards still gives back the layers from before the step.
    void Load() {
        FExpected.Change();
        if (Next(2) == 0) {
            FOperation = "page load";
            const bool Large = FPainter.PictureWidth() == 48;
            FPainter.LoadImage(TGifImage{Large ? Picture(100, 70) : Picture(), {}, false}, true);
            FPicture = Layers();
            return;
        }
        FOperation = "colouring load";
        // One of the picture's size is taken over rather than copied.
        const bool PictureSize = Next(2) == 0;
        const int W = FPainter.PictureWidth(), H = FPainter.PictureHeight();
        TBitmap Coloring(PictureSize ? W : Next(W + 8) + 1, PictureSize ? H : Next(H + 8) + 1);
        Coloring.Fill(TColor(Next(0x1000000)));
        FPainter.LoadBitmap(std::move(Coloring), false);
    }

    // Where the last segment passed, outline pixels (line mask 0) are black.
    void CheckOutlineUnder(TPoint From, TPoint To) {
        const TRect Segment = UnionRect(FPainter.BrushRect(From), FPainter.BrushRect(To));
        const TRect Area =
            IntersectRect(Segment, TRect{0, 0, FPainter.PictureWidth(), FPainter.PictureHeight()});
        for (int Y = Area.Top; Y < Area.Bottom; ++Y)
            for (int X = Area.Left; X < Area.Right; ++X)
                if (!FPainter.LineMask().Bit(X, Y) && FPainter.ColorAt(TPoint{X, Y}) != clBlack) {
                    Fail("outline at " + std::to_string(X) + "," + std::to_string(Y) +
                         " under the stroke is not black");
                    return;
                }
    }
};

struct TSoakRun {
    unsigned Seed;
    int MaxHistory;
    friend void PrintTo(const TSoakRun& Run, std::ostream* Out) {
        *Out << "seed " << Run.Seed << ", MaxHistory " << Run.MaxHistory;
    }
};

class PainterSoak : public testing::TestWithParam<TSoakRun> {};

TEST_P(PainterSoak, ThousandsOfRandomStepsKeepEveryPromise) {
    TSoak Soak(GetParam().Seed, GetParam().MaxHistory);
    const std::string Failure = Soak.Run(4000);
    EXPECT_EQ(Failure, "");
}

INSTANTIATE_TEST_SUITE_P(Runs, PainterSoak,
                         testing::Values(TSoakRun{1, 10}, TSoakRun{2, 3}, TSoakRun{3, 1},
                                         TSoakRun{4, 0}),
                         [](const testing::TestParamInfo<TSoakRun>& Info) {
                             return "Seed" + std::to_string(Info.param.Seed) + "History" +
                                    std::to_string(Info.param.MaxHistory);
                         });

} // namespace
