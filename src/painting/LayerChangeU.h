// The picture's layers behind their undo history. Anyone may read the colour layer and the
// line mask; only a TLayerChange hands them out for writing, and it does so only once the
// newest undo step holds what the write may lose, so no tool can change the picture without
// its undo.
#pragma once

#include "painting/GraphicsUtilU.h"
#include "painting/LayerHistoryU.h"
#include "painting/RasterOpsU.h"

#include <cstdint>
#include <span>

class TPictureLayers {
public:
    const TBitmap& Color() const { return FColor; }
    const TMonoBitmap& Mask() const { return FMask; }
    int Width() const { return FColor.Width(); }
    int Height() const { return FColor.Height(); }

    // Steps begin, are counted and bounded here; what a step saves is the change's to say.
    TLayerHistory& History() { return FHistory; }
    const TLayerHistory& History() const { return FHistory; }
    // Undo and redo exchange the layers with a step; Changed is what they wrote back.
    bool Undo(TRect& Changed) {
        ++FWrites;
        return FHistory.Undo(FColor, FMask, Changed);
    }
    bool Redo(TRect& Changed) {
        ++FWrites;
        return FHistory.Redo(FColor, FMask, Changed);
    }
    // Counts the times the layers were handed out for writing or written back, so a tool can
    // tell that nothing else wrote them since its own last write.
    std::uint64_t Writes() const { return FWrites; }

private:
    friend class TLayerChange;

    TBitmap FColor;
    TMonoBitmap FMask;
    TLayerHistory FHistory;
    std::uint64_t FWrites = 0;
};

// One change to the layers, made on the stack by the operation that writes them. Each call
// saves the area it names into the newest undo step (a step begun before, or the one the
// change joins) and then hands out the layers, to be written only inside that area; a tile
// already saved in the step is not saved again. The layers handed out are the change's for
// its life only.
class TLayerChange {
public:
    explicit TLayerChange(TPictureLayers& Layers) : FLayers(Layers) {}
    TLayerChange(const TLayerChange&) = delete;
    TLayerChange& operator=(const TLayerChange&) = delete;

    struct TWritable {
        TBitmap& Color;
        TMonoBitmap& Mask;
    };

    // For writing inside R (clipped to the picture).
    [[nodiscard]] TWritable Rect(const TRect& R) {
        FLayers.FHistory.SaveRect(R, FLayers.FColor, FLayers.FMask);
        return Layers();
    }
    // For writing on the spans' pixels.
    [[nodiscard]] TWritable Spans(std::span<const TSpan> S) {
        FLayers.FHistory.SaveSpans(S, FLayers.FColor, FLayers.FMask);
        return Layers();
    }
    // For writing anywhere, or giving the layers another size: the step keeps whole copies.
    [[nodiscard]] TWritable All() {
        FLayers.FHistory.SaveAll(FLayers.FColor, FLayers.FMask);
        return Layers();
    }

    // Once a change saved in many small parts: the newest step gives back the room it grew
    // beyond what it holds.
    void GiveBackSpareRoom() { FLayers.FHistory.FitNewestStep(); }

private:
    TWritable Layers() {
        ++FLayers.FWrites;
        return TWritable{FLayers.FColor, FLayers.FMask};
    }

    TPictureLayers& FLayers;
};
