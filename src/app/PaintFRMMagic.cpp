// The page of magic paints on the paint screen: its swatches in the palette's place while the
// child has turned to it, and a button for each swatch for the desktop's screen readers.
#include "app/PaintFRM.h"

#include "files/FileIoU.h"
#include "platform/ControlHostU.h"
#include "theme/ProgramSettingsU.h"

void TfrmPaint::CreateMagicPage(std::vector<std::string>& BadAreas) {
    MagicHost = std::make_unique<TControlHost>(MagicPage, this);
    MagicHost->setFocusPolicy(Qt::NoFocus);
    // A theme made before the magic paints has no swatches: the pages are the palettes alone.
    if (!FileExists(ThemeSettings->ThemeFolder + FormName() + "Magic.gif")) {
        Model.OfferMagicPage(false);
        MagicHost->hide();
        return;
    }
    PlaceBlobs(MagicPage, *MagicHost, "Magic", "Magic", BadAreas);
    MagicHost->hide();
}

void TfrmPaint::ShowMagicPage(bool Shown) {
    MagicPageUp = Shown;
    ShowPalettePlace();
}

void TfrmPaint::AddMagicAccessibleItems(std::vector<TAccessibleItem>& Items) const {
    if (!MagicHost || !MagicHost->isVisible())
        return;
    const TIniFile& Lang = *ThemeSettings->LangIni;
    for (int I = 0; I < MagicPage.PaletteSize() && I < MagicPaintCount; ++I) {
        const TRect R = MagicPage.BlobRect(I);
        if (R.IsEmpty())
            continue;
        const std::string Key = std::string("frmPaintMagic") + MagicPaintTable[std::size_t(I)].Name;
        Items.push_back({TAccessibleItem::akButton, Lang.ReadString("Hint", Key, Key),
                         TRect{MagicPage.Left() + R.Left, MagicPage.Top() + R.Top,
                               MagicPage.Left() + R.Right, MagicPage.Top() + R.Bottom},
                         [Control = &MagicPage, I] {
                             if (Control->OnClickIndex)
                                 Control->OnClickIndex(Control, I);
                         }});
    }
}
