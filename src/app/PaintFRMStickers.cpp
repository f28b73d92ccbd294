// The sticker sheet on the paint screen: its card (and its finer copy for HiDPI screens), cells
// and art from the theme, shown in the palette's place while the sticker tool is in the hand,
// and each sticker's own sound.
#include "app/PaintFRM.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/WaveFileU.h"
#include "forms/HotspotsU.h"
#include "forms/ThemeArtU.h"
#include "platform/ControlHostU.h"
#include "platform/CursorTableU.h"
#include "platform/SoundPlayerU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string StickerFile(int Index, const char* Ext) {
    return ThemeSettings->ThemeFile("Stickers", std::string("sticker-") + StickerName(Index) + Ext);
}

} // namespace

// A theme without stickers still opens: its cells stay empty and the tool lays nothing down.
// Files that are there but cannot be read are reported.
void TfrmPaint::LoadStickers(std::vector<std::string>& BadAreas) {
    const TIniFile& Theme = *ThemeSettings->ThemeIni;
    const std::string Card = ThemeSettings->ThemeFolder + FormName() + "Stickers.bmp";
    if (FileExists(Card)) {
        try {
            Stickers.SetCard(LoadImageFile(Card));
        } catch (const std::exception& Error) {
            ReportThemeImageError(Card, Error);
        }
        // On a HiDPI screen the card drawn twice as fine, where the theme has it.
        const std::string FineCard = ThemeArtFile(Card, devicePixelRatioF());
        if (FineCard != Card) {
            try {
                Stickers.SetFineCard(LoadImageFile(FineCard));
            } catch (const std::exception& Error) {
                ReportThemeImageError(FineCard, Error); // the card is enlarged instead
            }
        }
    }
    const TPoint At = ReadPoint(Theme, ClientSize(), FormName() + "Stickers");
    Stickers.SetPosition(At.x, At.y);
    Stickers.SetMarkColor(
        TColor(Theme.ReadInteger(FormName() + "Stickers", "MarkColor", int(RGB(255, 143, 0)))));
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
        const std::string Section = FormName() + "Stickers" + std::to_string(Cell);
        const std::optional<TRect> Area = ReadAreaOnForm(Theme, ClientSize(), Section);
        if (!Area && Theme.SectionExists(Section))
            BadAreas.push_back(Section);
        Stickers.SetCellRect(Cell, Area.value_or(TRect{}));
    }
    std::vector<TStickerArt> Art(StickerCount);
    std::string Broken; // one report for the first broken file: the rest are likely the same
    for (int I = 0; I < StickerCount; ++I) {
        const std::string File = StickerFile(I, ".png");
        if (!FileExists(File))
            continue;
        try {
            Art[std::size_t(I)] = LoadStickerFile(File);
        } catch (const std::exception& Error) {
            if (Broken.empty()) {
                Broken = File;
                ReportThemeImageError(File, Error);
            }
        }
    }
    Stickers.SetArt(std::move(Art));
    Stickers.CursorId = crHandPoint;
    StickerSounds.resize(StickerCount);
    StickerHost->hide();
}

void TfrmPaint::ShowStickerSheet(bool Shown) {
    StickerSheetUp = Shown;
    ShowPalettePlace();
}

// Each sound is opened the first time it is wanted, so 48 players are not made at start.
void TfrmPaint::PlayStickerSound(int Sticker) {
    if (Sticker < 0 || Sticker >= int(StickerSounds.size()) || !VxIni().Sounds())
        return;
    auto& Player = StickerSounds[std::size_t(Sticker)];
    try {
        if (!Player.Tried) {
            Player.Tried = true;
            const std::string File = StickerFile(Sticker, ".wav");
            if (WaveFaultMessageKey(CheckEffectFile(File)) == nullptr)
                Player.Player = OpenEffectPlayer(File);
        }
        if (Player.Player) {
            Player.Player->StopAndRewind();
            Player.Player->Play();
        }
    } catch (const std::exception&) {
        Player.Player.reset(); // that sticker stays silent
    }
}

// While the sheet shows, each of its stickers is a button of the screen.
void TfrmPaint::AddStickerItems(std::vector<TAccessibleItem>& Items) {
    if (!StickerHost->isVisible())
        return;
    const std::string Format =
        ThemeSettings->LangIni->ReadString("Hint", "frmPaintStickerCell", "Sticker %s");
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
        const TRect R = Stickers.CellRect(Cell);
        if (R.IsEmpty())
            continue;
        const int Index = Stickers.Group() * StickersPerGroup + Cell;
        Items.push_back({TAccessibleItem::akButton, FormatText(Format, {std::int64_t(Cell + 1)}),
                         TRect{Stickers.Left() + R.Left, Stickers.Top() + R.Top,
                               Stickers.Left() + R.Right, Stickers.Top() + R.Bottom},
                         [this, Index] { Model.SelectSticker(Index); }});
    }
}
