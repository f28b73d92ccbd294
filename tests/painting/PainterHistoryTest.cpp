// The undo history: what a change saves before it writes the layers, what the canvas's steps
// keep, and the bounds on them.
#include "LayerCopies.h"
#include "PainterCanvas.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

// ---- Writing through a change ----------------------------------------------------------

namespace {

// Random writes through TLayerChange, each inside the area it names, between new steps,
// undos and redos; every undo and redo must give back what the whole copies kept.
class TChangeRun {
public:
    TChangeRun(unsigned Seed, int MaxSteps)
        : FRandom(Seed), FMaxSteps(MaxSteps), FCopies(MaxSteps) {
        TLayerChange Change(FLayers);
        Resize(Change.All(), 77, 45); // tiles cut by both edges
    }

    // Runs Steps random steps; returns what went wrong first, or nothing.
    std::string Run(int Steps) {
        for (int Step = 0; Step < Steps; ++Step) {
            const std::string Failure = OneStep();
            if (!Failure.empty())
                return "step " + std::to_string(Step) + ": " + Failure;
        }
        return "";
    }

private:
    TPictureLayers FLayers;
    std::mt19937 FRandom;
    int FMaxSteps;
    TWholeCopyHistory FCopies;

    int Next(int Below) { return std::uniform_int_distribution<int>(0, Below - 1)(FRandom); }
    TLayerCopy Copy() const { return {FLayers.Color(), FLayers.Mask()}; }

    std::string OneStep() {
        switch (Next(8)) {
        case 0:
        case 1:
            FCopies.BeginStep(Copy());
            FLayers.History().BeginStep(FMaxSteps, FLayers.Width(), FLayers.Height());
            return "";
        case 2:
            return UndoOrRedo(true);
        case 3:
            return UndoOrRedo(false);
        default:
            Write();
            return "";
        }
    }

    std::string UndoOrRedo(bool Undo) {
        const TLayerCopy Before = Copy();
        TRect Changed;
        const bool Done = Undo ? FLayers.Undo(Changed) : FLayers.Redo(Changed);
        const std::optional<TLayerCopy> Expected =
            Undo ? FCopies.Undo(Before) : FCopies.Redo(Before);
        const char* What = Undo ? "undo" : "redo";
        if (Done != Expected.has_value())
            return std::string(What) + (Done ? " done with nothing to take" : " not done");
        if (Copy() != (Expected ? *Expected : Before))
            return std::string(What) + " gave back other layers than the whole copies";
        return "";
    }

    // One change of one to three writes, each inside the area it names.
    void Write() {
        FCopies.Change();
        TLayerChange Change(FLayers);
        for (int Writes = 1 + Next(3); Writes > 0; --Writes) {
            switch (Next(6)) {
            case 0:
                if (Next(3) == 0)
                    Resize(Change.All(), 20 + Next(70), 20 + Next(50));
                else
                    Scribble(Change.All(), TRect{0, 0, FLayers.Width(), FLayers.Height()});
                break;
            case 1:
            case 2: {
                const TSpans Spans = RandomSpans();
                const TLayerChange::TWritable Layers = Change.Spans(Spans);
                for (const TSpan& S : Spans)
                    Scribble(Layers, TRect{S.Left, S.Y, S.Right, S.Y + 1});
                break;
            }
            default: { // partly beyond the picture now and then
                const TRect R = RandomRect();
                Scribble(Change.Rect(R),
                         IntersectRect(R, TRect{0, 0, FLayers.Width(), FLayers.Height()}));
                break;
            }
            }
        }
    }

    TRect RandomRect() {
        const int Left = Next(FLayers.Width() + 10) - 5, Top = Next(FLayers.Height() + 10) - 5;
        return TRect{Left, Top, Left + 1 + Next(40), Top + 1 + Next(40)};
    }

    TSpans RandomSpans() {
        TSpans Spans;
        for (int I = Next(12); I > 0; --I) {
            const int Left = Next(FLayers.Width());
            Spans.push_back(
                TSpan{Next(FLayers.Height()), Left, Left + 1 + Next(FLayers.Width() - Left)});
        }
        return Spans;
    }

    // Random colours and outline on every pixel of Area.
    void Scribble(TLayerChange::TWritable Layers, const TRect& Area) {
        for (int Y = Area.Top; Y < Area.Bottom; ++Y)
            for (int X = Area.Left; X < Area.Right; ++X) {
                Layers.Color.SetPixel(X, Y, TColor(FRandom() & 0xFFFFFF));
                Layers.Mask.SetBit(X, Y, FRandom() & 1);
            }
    }

    void Resize(TLayerChange::TWritable Layers, int W, int H) {
        Layers.Color = TBitmap(W, H);
        Layers.Mask = TMonoBitmap(W, H, true);
        Scribble(Layers, TRect{0, 0, W, H});
    }
};

} // namespace

TEST(LayerChange, UndoAndRedoGiveBackWhatWholeCopiesKeptAfterRandomWrites) {
    for (const int MaxSteps : {10, 3, 1, 0}) {
        TChangeRun Run(unsigned(100 + MaxSteps), MaxSteps);
        EXPECT_EQ(Run.Run(3000), "") << "MaxSteps " << MaxSteps;
    }
}

// ---- The canvas's steps ----------------------------------------------------------------

TEST(PainterHistory, KeepsAtMostMaxHistoryStepsAndDropsTheOldest) {
    const struct {
        int MaxHistory, Strokes, Undoable;
    } Cases[] = {{10, 11, 10}, {10, 3, 3}, {0, 4, 0}, {-3, 4, 0}, {1, 5, 1}};
    for (const auto& Case : Cases) {
        TCanvas C;
        C.Painter.MaxHistory = Case.MaxHistory;
        C.Painter.SetPaintMode(pmBrush);
        C.Painter.SetBrushSize(1);
        for (int I = 0; I < Case.Strokes; ++I)
            C.Stroke({{1 + I % 4, 1}});
        EXPECT_EQ(C.Painter.HistoryCount(), Case.Undoable) << Case.MaxHistory;
        int Undone = 0;
        for (; C.Painter.CanUndo(); ++Undone)
            C.Painter.Undo();
        EXPECT_EQ(Undone, Case.Undoable);
        C.Painter.Undo(); // nothing left: nothing happens
    }
}

// A white page with a one-pixel grid every 40 pixels: cells of 39 x 39.
TBitmap GridPicture(int W, int H) {
    TBitmap Picture(W, H);
    Picture.Fill(clWhite);
    for (int Y = 0; Y < H; ++Y)
        for (int X = 0; X < W; ++X)
            if (X % 40 == 0 || Y % 40 == 0)
                Picture.SetPixel(X, Y, clBlack);
    return Picture;
}

TEST(PainterHistory, SmallFillsKeepTheirTilesAndTapsKeepWholeCopiesWithinTheBound) {
    constexpr int W = 640, H = 480;
    const std::size_t WholeCopy = std::size_t(3 * W * H + W * H / 8);
    TGifImage Gif;
    Gif.Pixels = GridPicture(W, H);
    TPainter P;
    P.LoadImage(Gif, true);
    for (int I = 0; I < 10; ++I)
        P.FillAt({20 + 40 * I, 60});
    EXPECT_EQ(P.HistoryCount(), 10);
    EXPECT_LE(P.HistoryBytes(), 10 * WholeCopy / 50); // a 39 x 39 cell keeps a few tiles

    for (int I = 0; I < 12; ++I) {
        P.RestorePicture();
        EXPECT_LE(P.HistoryBytes(), 10 * WholeCopy) << "tap " << I;
    }
    EXPECT_EQ(P.HistoryCount(), 10);
}

// Redo only moves steps back: undone steps keep counting against the bound until a new
// action forgets them.
TEST(PainterHistory, UndoAndRedoTogetherStayWithinTheBoundAndANewActionForgetsRedo) {
    constexpr int W = 200, H = 100;
    TGifImage Gif;
    Gif.Pixels = GridPicture(W, H);
    TPainter P;
    P.LoadImage(Gif, true);
    const std::size_t WholeCopy = P.ColorLayer().Size() + P.LineMask().Size();
    for (int I = 0; I < 12; ++I) {
        P.FillAt({20, 20});
        P.RestorePicture();
    }
    const std::size_t Full = P.HistoryBytes();
    for (int I = 0; I < 5; ++I)
        P.Undo();
    for (int I = 0; I < 3; ++I)
        P.Redo();
    EXPECT_EQ(P.HistoryCount(), 8);
    EXPECT_EQ(P.HistoryBytes(), Full);
    EXPECT_LE(P.HistoryBytes(), 10 * WholeCopy);

    P.FillAt({60, 20});
    EXPECT_FALSE(P.CanRedo());
    EXPECT_EQ(P.HistoryCount(), 9);
    EXPECT_LT(P.HistoryBytes(), Full);
    const TBitmap Filled = P.ColorLayer();
    P.Redo(); // nothing to redo: nothing happens
    EXPECT_EQ(P.ColorLayer(), Filled);
}

// A huge picture may not fill the machine's memory with whole copies: past the memory
// limit the oldest steps go, and those kept still undo exactly.
TEST(PainterHistory, TheMemoryLimitKeepsFewerStepsAndTheNewestStillUndo) {
    TGifImage Gif;
    Gif.Pixels = GridPicture(200, 100);
    TPainter P;
    P.LoadImage(Gif, true);
    const std::size_t WholeCopy = P.ColorLayer().Size() + P.LineMask().Size();
    P.SetHistoryMemoryLimit(3 * WholeCopy);
    std::vector<TBitmap> Filled;
    for (int I = 0; I < 10; ++I) {
        P.SetPaintColor(RGB(10 * I, 100, 200));
        P.FillAt({20 + 40 * (I % 5), 20 + 40 * (I / 5)});
        Filled.push_back(P.ColorLayer());
        P.RestorePicture(); // a tap: a whole copy
        EXPECT_LE(P.HistoryBytes(), 3 * WholeCopy);
    }
    // Three whole copies do not fit beside the fills between them: two taps and their fills.
    ASSERT_EQ(P.HistoryCount(), 4);
    for (int I = 9; I >= 8; --I) {
        P.Undo();
        EXPECT_EQ(P.ColorLayer(), Filled[std::size_t(I)]);
        P.Undo();
        EXPECT_EQ(P.ColorLayer(), Gif.Pixels);
    }
    EXPECT_FALSE(P.CanUndo());
}

TEST(PainterHistory, UndoRestoresTheMaskAsWellAsTheColour) {
    TCanvas C;
    C.Painter.FillAt({1, 1});
    const TBitmap Filled = C.Painter.ColorLayer();
    const TMonoBitmap Lines = C.Painter.LineMask();
    C.Painter.SetPaintMode(pmMarker);
    C.Painter.SetBrushSize(1);
    C.Stroke({{1, 3}, {4, 3}});
    C.Painter.SetPaintMode(pmEraser);
    C.Stroke({{5, 2}});
    ASSERT_NE(C.Painter.LineMask(), Lines);
    C.Painter.Undo();
    C.Painter.Undo();
    EXPECT_EQ(C.Painter.LineMask(), Lines);
    EXPECT_EQ(C.Painter.ColorLayer(), Filled);
    C.Painter.Undo();
    EXPECT_EQ(C.Painter.ColorLayer(), ImageFromText(TwoAreas));
}

TEST(PainterHistory, UndoAfterRestoringThePictureBringsBackTheColouring) {
    TPainter P;
    TGifImage Gif;
    Gif.Pixels = ImageFromText(TwoAreas);
    P.LoadImage(Gif, true);
    P.SetPaintColor(Red);
    P.FillAt({1, 1});
    P.SetPaintMode(pmMarker);
    P.SetBrushSize(1);
    P.ToolDown({7, 1});
    P.EndStroke();
    const TBitmap Coloured = P.ColorLayer();
    const TMonoBitmap Lines = P.LineMask();

    P.RestorePicture();
    EXPECT_EQ(P.ColorLayer(), Gif.Pixels);
    P.Undo();
    EXPECT_EQ(P.ColorLayer(), Coloured);
    EXPECT_EQ(P.LineMask(), Lines);
}

TEST(PainterHistory, RestoreIgnoresTheColourOnlyImageAndTransparencyIsPaper) {
    TPainter P;
    TGifImage Gif;
    Gif.Pixels = ImageFromText({"#rr", "..."});
    Gif.HasTransparency = true;
    Gif.Transparency = TMonoBitmap(3, 2, false);
    Gif.Transparency.SetBit(1, 0, true);
    P.LoadImage(Gif, true);
    EXPECT_EQ(P.ColorAt({1, 0}), clWhite);
    EXPECT_TRUE(P.LineMask().Bit(1, 0));

    TGifImage Colours;
    Colours.Pixels = ImageFromText({"#bb", "bbb"});
    P.LoadImage(Colours, false);
    EXPECT_EQ(P.ColorAt({2, 1}), Blue);
    P.RestorePicture();
    EXPECT_EQ(P.ColorAt({2, 1}), clWhite);
    EXPECT_EQ(P.ColorAt({2, 0}), Red);
}
