// The canvas's undo and redo history: steps begin here; the tools save what they are about to
// change.
#include "painting/PainterU.h"

void TPainter::PushHistory() {
    FHistory.BeginStep(MaxHistory, FColorLayer.Width(), FColorLayer.Height());
}

void TPainter::Undo() {
    TRect Changed;
    if (FHistory.Undo(FColorLayer, FLineMask, Changed))
        ShowHistoryChange(Changed);
}

void TPainter::Redo() {
    TRect Changed;
    if (FHistory.Redo(FColorLayer, FLineMask, Changed))
        ShowHistoryChange(Changed);
}

// After an undo or redo wrote Changed back: the picture's size may differ, and a stroke
// under way paints nowhere.
void TPainter::ShowHistoryChange(const TRect& Changed) {
    if (FColorLayer.Width() != FPictureWidth || FColorLayer.Height() != FPictureHeight) {
        FPictureWidth = FColorLayer.Width();
        FPictureHeight = FColorLayer.Height();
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
