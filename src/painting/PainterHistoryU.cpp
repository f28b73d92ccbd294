// The canvas's undo history: whole-layer snapshots of the colour layer and the line mask.
#include "painting/PainterU.h"

#include <algorithm>

void TPainter::PushHistory() {
    const std::size_t Max = std::size_t(std::max(MaxHistory, 0));
    if (Max == 0)
        return;
    // When full, the oldest step's buffers take the new snapshot: an undo step then costs
    // one copy of the layers, without fresh memory.
    THistoryStep Step;
    if (FHistory.size() >= Max) {
        Step = std::move(FHistory.front());
        while (FHistory.size() >= Max)
            FHistory.pop_front();
    }
    Step.Color = FColorLayer;
    Step.Mask = FLineMask;
    FHistory.push_back(std::move(Step));
}

void TPainter::Undo() {
    if (FHistory.empty())
        return;
    THistoryStep Step = std::move(FHistory.back());
    FHistory.pop_back();
    InstallLayers(std::move(Step.Color), std::move(Step.Mask));
}

std::size_t TPainter::HistoryBytes() const {
    std::size_t Bytes = 0;
    for (const THistoryStep& Step : FHistory)
        Bytes += Step.Color.Size() + Step.Mask.Size();
    return Bytes;
}

void TPainter::RestorePicture() {
    if (FBasePicture.Empty()) // nothing was ever loaded to go back to
        return;
    PushHistory();
    LoadBitmap(FBasePicture, true);
}
