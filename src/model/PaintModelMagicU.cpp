// The magic paints as the child chooses them: their page after the last palette, a swatch
// taken by a click or by the colour keys, and the gradient's far colour from the mixer.
#include "model/PaintModelU.h"

void TPaintModel::SetUpMagicPage() {
    MagicPage.SetAutoSize(true);
    MagicPage.SetTinted(false); // the theme's swatches show each paint as it looks
    MagicPage.SetPaletteSize(MagicPaintCount);
    for (int I = 0; I < MagicPaintCount; ++I)
        MagicPage.SetColor(I, clWhite); // a swatch to show, not a colour
}

void TPaintModel::SelectMagicPaint(int Index) {
    if (Index < 0 || Index >= MagicPaintCount)
        return;
    const TMagicPaintTraits& Paint = MagicPaintTable[std::size_t(Index)];
    FColorIndex = Index;
    UpdateGradientEnd();
    Painter.SetMagicPaint(Paint.Paint);
    if (FStarted) {
        FView.PlayEffect(seGetPaint);
        FView.Say(std::string("frmPaintMagic") + Paint.Name); // the swatch's hint
    }
    UpdateMarkedColor(OnMagicPage() ? Index : -1);
}

// Only a tool that takes paint from the palette takes a magic paint; the dropper carries
// colours, and a swatch is none.
void TPaintModel::MagicPageClickIndex(int Index) {
    if (ToolTraits(Painter.PaintMode()).PaletteClick == TBlobClick::TakePaint)
        SelectMagicPaint(Index);
}

void TPaintModel::UpdateGradientEnd() {
    const TColor First = Mixer.PaletteSize() > 0 ? Mixer.GetColor(0) : clNone;
    Painter.SetMagicEndColor(First == clNone ? clWhite : First);
}
