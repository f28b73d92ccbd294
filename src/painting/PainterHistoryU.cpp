// The canvas's undo and redo history: steps begin here; the tools' changes (TLayerChange) save
// what they are about to write.
#include "painting/PainterU.h"

void TPainter::PushHistory() {
    FLayers.History().BeginStep(MaxHistory, FLayers.Width(), FLayers.Height());
}

void TPainter::Undo() {
    TRect Changed;
    if (FLayers.Undo(Changed))
        ShowHistoryChange(Changed);
}

void TPainter::Redo() {
    TRect Changed;
    if (FLayers.Redo(Changed))
        ShowHistoryChange(Changed);
}

// After an undo or redo wrote Changed back: the picture's size may differ, and a stroke
// under way paints nowhere.
void TPainter::ShowHistoryChange(const TRect& Changed) {
    if (FLayers.Width() != FPictureWidth || FLayers.Height() != FPictureHeight) {
        FPictureWidth = FLayers.Width();
        FPictureHeight = FLayers.Height();
        UpdateScaledSize();
        FitBrushToPicture();
        FRegionMask = TMonoBitmap(FPictureWidth, FPictureHeight, true);
        InvalidateAll();
        return;
    }
    if (FDrawing) // a masked stroke goes on painting nowhere; a new one rebuilds the mask
        FRegionMask.Fill(true);
    InvalidatePicture(Changed);
}

void TPainter::RestorePicture() {
    if (FBasePicture.Empty()) // nothing was ever loaded to go back to
        return;
    PushHistory();
    LoadBitmap(FBasePicture, true);
}
