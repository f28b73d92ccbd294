// The canvas's undo and redo history. A step keeps only the tiles of the layers that its
// action changes, each saved just before it is first written; an action that replaces the
// whole picture (or changes its size) keeps whole copies. Undo puts back exactly the layers as
// they were before the step's action, and keeps what it replaced so that redo can put the
// action's result back: both exchange the step's pixels with the layers'.
//
// Every change to the layers must be announced (Save...) before it is made; the canvas's
// TLayerChange (painting/LayerChangeU.h) does so for each of its writes. A change made
// while no new step is begun joins the newest step, so that undoing that step still gives
// back the layers from before it. Any announced change, and any new step, drops the steps
// that could be redone.
//
// Undo and redo steps together are at most MaxSteps and hold at most MemoryLimit bytes:
// redo only moves steps between the two sides.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/RasterOpsU.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <utility>
#include <vector>

class TLayerHistory {
public:
    // Tiles are TileSize x TileSize pixels; those at the right and bottom edges may be smaller.
    static constexpr int TileSize = 32;
    // Count tiles side by side in one row of tiles, saved together.
    struct TTileRun {
        std::int32_t Row, Column, Count;
    };

    // A quarter of the machine's physical memory: the most a history holds by default.
    static std::size_t DefaultMemoryLimit();

    // Begins a new, empty step for layers of Width x Height. The oldest steps are dropped so that
    // no more than MaxSteps are kept; MaxSteps <= 0 keeps none.
    void BeginStep(int MaxSteps, int Width, int Height);

    // Saves, into the newest step, the tiles a change of these pixels will write.
    void SaveRect(const TRect& R, const TBitmap& Color, const TMonoBitmap& Mask);
    void SaveSpans(std::span<const TSpan> Spans, const TBitmap& Color, const TMonoBitmap& Mask);
    // Before every pixel changes, or the size does: the newest step keeps whole copies.
    void SaveAll(const TBitmap& Color, const TMonoBitmap& Mask);
    // After a change that saved in many small parts (a fill saving as it searches): the room
    // the newest step grew beyond what it holds is given back.
    void FitNewestStep();

    // Puts back the layers from before the newest step and drops it; false when there is
    // none. Changed is the part of the picture that was written back (the whole picture
    // when the size changed).
    bool Undo(TBitmap& Color, TMonoBitmap& Mask, TRect& Changed);
    // Puts back the layers as the newest undone step left them; false when there is none.
    bool Redo(TBitmap& Color, TMonoBitmap& Mask, TRect& Changed);

    void Clear();
    bool Empty() const { return FSteps.empty(); }
    int Count() const { return int(FSteps.size()); }
    int RedoCount() const { return int(FRedoSteps.size()); }
    // The bytes of pixels the undo and redo steps hold.
    std::size_t Bytes() const { return FBytes; }

    // The most bytes the steps may hold. When a step would pass it, the oldest steps are
    // dropped (never the newest). A step never holds more than a whole copy of its layers.
    std::size_t MemoryLimit = DefaultMemoryLimit();

private:
    // A step's saved pixels, never cleared. They grow by realloc, which hands a large block's
    // pages over instead of copying them.
    class TSavedPixels {
    public:
        TSavedPixels() = default;
        TSavedPixels(TSavedPixels&& Other) noexcept
            : FData(std::exchange(Other.FData, nullptr)), FSize(std::exchange(Other.FSize, 0)) {}
        TSavedPixels& operator=(TSavedPixels&& Other) noexcept;
        ~TSavedPixels();

        std::uint8_t* Data() { return FData; }
        std::size_t Size() const { return FSize; }
        // Keeps the first bytes up to the new size; throws std::bad_alloc, unchanged, when
        // there is no memory.
        void Resize(std::size_t Bytes);

    private:
        std::uint8_t* FData = nullptr;
        std::size_t FSize = 0;
    };

    struct TStep {
        bool Whole = false;
        bool Grown = false; // Pixels grew since the step began
        // Whole copies.
        TBitmap Color;
        TMonoBitmap Mask;
        // Saved tiles: a flag per tile of the picture, the runs of tiles in saving order, and
        // their pixels in that order (each run's colour rows, then its mask rows).
        int TilesAcross = 0;
        std::vector<std::uint8_t> Saved;
        std::vector<TTileRun> Tiles;
        TSavedPixels Pixels; // the first Used bytes hold them
        std::size_t Used = 0;

        std::size_t Bytes() const;
    };

    void Exchange(TStep& Step, TBitmap& Color, TMonoBitmap& Mask, TRect& Changed);
    void DropRedo();
    void ListTileRange(TStep& Step, std::size_t First, int Row, int FirstColumn, int LastColumn);
    void PackNewTiles(TStep& Step, std::size_t First, const TBitmap& Color,
                      const TMonoBitmap& Mask);
    void KeepWithinLimit();
    void Retire(TStep&& Step);
    void ReleaseSpares();

    std::deque<TStep> FSteps;      // oldest first
    std::vector<TStep> FRedoSteps; // the next to redo last
    // A dropped step whose buffers the next step reuses, and the whole copies' buffers of
    // such a step, kept for the next whole step: no step allocates in the steady state.
    TStep FSpare;
    TBitmap FSpareColor;
    TMonoBitmap FSpareMask;
    std::size_t FBytes = 0;
    bool FLimitReported = false;
};
