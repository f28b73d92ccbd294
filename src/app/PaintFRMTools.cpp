// The tool in the hand as the screen shows it: its button and size, and the tool pointers,
// tinted in the paint colour, over the canvas, the palette and the mixer.
#include "app/PaintFRM.h"

#include "forms/ThemeArtU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/CursorsU.h"
#include "platform/PointerU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

namespace {

bool UseImageCursors() {
    return VxIni().UseImgCursors();
}

} // namespace

void TfrmPaint::ShowSelection(TPaintMode Tool, int SizeIndex) {
    for (const TToolTraits& Row : ToolTable)
        ActionSpots[std::size_t(Row.ActionId)]->SetSelected(Row.Mode == Tool);
    for (int I = 0; I < int(BrushSizes.size()); ++I)
        ActionSpots[std::size_t(paSize0 + I)]->SetSelected(I == SizeIndex);
}

void TfrmPaint::ShowCurrentColor(int Position) {
    const bool Magic = Model.OnMagicPage();
    const int PaletteBlobs = Magic ? MagicPage.PaletteSize() : Palette.PaletteSize();
    Palette.SetMarked(!Magic && Position < PaletteBlobs ? Position : -1);
    MagicPage.SetMarked(Magic && Position < PaletteBlobs ? Position : -1);
    Mixer.SetMarked(Position >= PaletteBlobs ? Position - PaletteBlobs : -1);
}

void TfrmPaint::NextTool() {
    Model.NextTool();
    KeyPointer->Refresh();
}

// Where a click does nothing for the tool in the hand, the control shows the no-entry pointer.
void TfrmPaint::ShowToolPointer(int Pointer, bool OverPalette, bool OverMixer) {
    const int Id = Pointer + 1;
    Painter.CursorId = Id;
    Mixer.CursorId = OverMixer ? Id : crNo;
    Palette.CursorId = OverPalette ? Id : crNo;
    // A swatch gives a tool only the paint it takes; the dropper carries colours alone.
    const bool TakesMagic = ToolTraits(Painter.PaintMode()).PaletteClick == TBlobClick::TakePaint;
    MagicPage.CursorId = TakesMagic ? Id : crNo;
    RefreshControlCursors();
}

void TfrmPaint::TintPointer(int Pointer, TColor Color) {
    if (Pointer < 0 || Pointer >= int(Cursors.size()))
        return;
    if (const auto& Cursor = Cursors[std::size_t(Pointer)])
        Cursor->Tint(ColorPoints[std::size_t(Pointer)], Color, true);
    KeyPointer->Refresh();
}

// The palette's place shows one of three: the sticker sheet while the sticker tool is in the
// hand, else the magic page when it is turned to, else the palette.
void TfrmPaint::ShowPalettePlace() {
    if (StickerHost)
        StickerHost->setVisible(StickerSheetUp);
    if (MagicHost)
        MagicHost->setVisible(!StickerSheetUp && MagicPageUp);
    if (PaletteHost)
        PaletteHost->setVisible(!StickerSheetUp && !(MagicPageUp && MagicHost));
}

void TfrmPaint::RefreshControlCursors() {
    for (TControlHost* Host :
         {PainterHost, PaletteHost.get(), MixerHost.get(), StickerHost.get(), MagicHost.get()})
        if (Host)
            Host->RefreshCursor();
}

void TfrmPaint::LoadCursors() {
    const TIniFile& Theme = *ThemeSettings->ThemeIni;
    const double Ratio = devicePixelRatioF();
    if (UseImageCursors()) {
        for (std::size_t I = 0; I < Cursors.size(); ++I) {
            const std::string Stem = ToolPointerName(int(I));
            auto Cursor = std::make_unique<TColorCursor>(int(I) + 1);
            std::string MaskFile = ThemeSettings->ThemeFile("Cursors", Stem + "M.bmp");
            std::string ColorFile = ThemeSettings->ThemeFile("Cursors", Stem + "C.bmp");
            // The pointer drawn for a HiDPI screen, when the theme has both of its images;
            // its hot spot and tint point lie at twice the theme's.
            const std::string FineMask = ThemeArtFile(MaskFile, Ratio);
            const std::string FineColor = ThemeArtFile(ColorFile, Ratio);
            const int Scale = FineMask != MaskFile && FineColor != ColorFile ? 2 : 1;
            if (Scale == 2) {
                MaskFile = FineMask;
                ColorFile = FineColor;
            }
            std::string Reading = MaskFile;
            try {
                Cursor->LoadMask(MaskFile);
                Reading = ColorFile;
                Cursor->LoadColor(ColorFile);
            } catch (const EImageError& Error) {
                ReportThemeImageError(Reading, Error); // this tool keeps the standard pointer
                continue;
            }
            const TPoint Hot = ReadPoint(Theme, ClientSize(), "CursorPoint" + Stem);
            const TPoint Tint = ReadPoint(Theme, ClientSize(), "ColorPoint" + Stem);
            Cursor->SetHotspot(TPoint{Hot.x * Scale, Hot.y * Scale});
            Cursor->SetRatio(Scale);
            Cursor->Rebuild();
            Cursors[I] = std::move(Cursor);
            ColorPoints[I] = TPoint{Tint.x * Scale, Tint.y * Scale};
        }
    }
    for (const auto& [Id, Name] :
         {std::pair{crHandPoint, "vx_hand.cur"}, std::pair{crArrow, "vx_arrow.cur"},
          std::pair{crNo, "vx_no.cur"}}) {
        const std::string File = ThemeSettings->ThemeFile("Cursors", Name);
        const std::string Fine = ThemeArtFile(File, Ratio);
        ReplaceStandardCursor(Id, Fine, Fine != File ? 2 : 1);
    }
}

void TfrmPaint::FreeCursors() {
    for (auto& Cursor : Cursors)
        Cursor.reset();
}
