// The undo history as whole copies, kept by a test beside the canvas's own (which keeps only
// the tiles a step changes): the layers as they were before each step, and before each undo,
// to compare what an undo or a redo gives back with.
#pragma once

#include "painting/GraphicsUtilU.h"

#include <deque>
#include <optional>
#include <vector>

struct TLayerCopy {
    TBitmap Color;
    TMonoBitmap Mask;
    friend bool operator==(const TLayerCopy&, const TLayerCopy&) = default;
};

class TWholeCopyHistory {
public:
    // Keeps no more than MaxSteps steps; MaxSteps <= 0 keeps none.
    explicit TWholeCopyHistory(int MaxSteps) : FMaxSteps(MaxSteps) {}

    // A new step, from the layers as they are before it; the oldest beyond MaxSteps goes.
    void BeginStep(const TLayerCopy& Before) {
        Change();
        if (FMaxSteps <= 0)
            return;
        FSteps.push_back(Before);
        while (int(FSteps.size()) > FMaxSteps)
            FSteps.pop_front();
    }
    // Any change to the layers joins the newest step and forgets what could be redone.
    void Change() { FRedo.clear(); }

    // What an undo must give back, or nothing when there is no step; Current, the layers
    // before the undo, is what the redo must give back.
    std::optional<TLayerCopy> Undo(const TLayerCopy& Current) {
        return Move(FSteps, FRedo, Current);
    }
    std::optional<TLayerCopy> Redo(const TLayerCopy& Current) {
        return Move(FRedo, FSteps, Current);
    }

    int Count() const { return int(FSteps.size()); }
    int RedoCount() const { return int(FRedo.size()); }

private:
    template <class TFrom, class TTo>
    static std::optional<TLayerCopy> Move(TFrom& From, TTo& To, const TLayerCopy& Current) {
        if (From.empty())
            return std::nullopt;
        std::optional<TLayerCopy> Back = std::move(From.back());
        From.pop_back();
        To.push_back(Current);
        return Back;
    }

    int FMaxSteps;
    std::deque<TLayerCopy> FSteps; // oldest first
    std::deque<TLayerCopy> FRedo;  // the next to redo last
};
