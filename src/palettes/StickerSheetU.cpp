// Painting the sticker sheet and finding the sticker under a click.
#include "palettes/StickerSheetU.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

std::uint32_t OpaqueArgb(int R, int G, int B) {
    return 0xFF000000u | (std::uint32_t(R) << 16) | (std::uint32_t(G) << 8) | std::uint32_t(B);
}

constexpr int RingWidth = 3;
constexpr int ThumbnailMargin = RingWidth + 1;
const TStickerArt NoArt;

} // namespace

void TStickerSheet::SetCard(TBitmap Card) {
    FCard = std::move(Card);
    if (!FCard.Empty())
        SetSize(FCard.Width(), FCard.Height());
    InvalidateAll();
}

void TStickerSheet::SetCellRect(int Cell, const TRect& R) {
    if (Cell < 0 || Cell >= StickersPerGroup)
        return;
    FCells[std::size_t(Cell)] = R;
    FitThumbnails();
}

TRect TStickerSheet::CellRect(int Cell) const {
    return Cell >= 0 && Cell < StickersPerGroup ? FCells[std::size_t(Cell)] : TRect{};
}

void TStickerSheet::SetArt(std::vector<TStickerArt> Art) {
    FArt = std::move(Art);
    FitThumbnails();
}

const TStickerArt& TStickerSheet::Art(int Index) const {
    return Index >= 0 && Index < int(FArt.size()) ? FArt[std::size_t(Index)] : NoArt;
}

// Each sticker shrunk once to its cell, so painting only copies.
void TStickerSheet::FitThumbnails() {
    FThumbnails.assign(FArt.size(), TStickerArt{});
    for (std::size_t I = 0; I < FArt.size(); ++I) {
        const TRect Cell = FCells[I % StickersPerGroup];
        const int Side = std::min(Cell.Width(), Cell.Height()) - 2 * ThumbnailMargin;
        if (Side > 0 && !FArt[I].Empty())
            FThumbnails[I] = FitSticker(FArt[I], Side);
    }
    InvalidateAll();
}

void TStickerSheet::SetMarkColor(TColor Color) {
    FMarkColor = Color & 0xFFFFFF;
    InvalidateAll();
}

void TStickerSheet::SetChosen(int Index) {
    FChosen = Index >= 0 && Index < StickerCount ? Index : -1;
    if (FChosen >= 0)
        FGroup = FChosen / StickersPerGroup;
    InvalidateAll();
}

void TStickerSheet::Paint(const TPixelView32& View) {
    PaintCard(View);
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell)
        PaintThumbnail(View, Cell);
    if (FChosen >= 0 && FChosen / StickersPerGroup == FGroup)
        PaintRing(View, FChosen % StickersPerGroup);
}

void TStickerSheet::PaintCard(const TPixelView32& View) const {
    const TRect Area = IntersectRect(ClientRect(), View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            const TColor C = FCard.Pixel(X, Y);
            *View.At(X, Y) = C == clNoPixel ? OpaqueArgb(255, 255, 255)
                                            : OpaqueArgb(GetRValue(C), GetGValue(C), GetBValue(C));
        }
}

// The thumbnail centred in its cell, laid over the card.
void TStickerSheet::PaintThumbnail(const TPixelView32& View, int Cell) const {
    const std::size_t Index = std::size_t(FGroup * StickersPerGroup + Cell);
    if (Index >= FThumbnails.size() || FThumbnails[Index].Empty())
        return;
    const TStickerArt& Thumb = FThumbnails[Index];
    const TRect Box = FCells[std::size_t(Cell)];
    const TRect Place =
        StickerRect(Thumb, TPoint{(Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2});
    const TRect Area = IntersectRect(IntersectRect(Place, ClientRect()), View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        const std::uint8_t* In = Thumb.Row(Y - Place.Top) + std::size_t(Area.Left - Place.Left) * 4;
        for (int X = Area.Left; X < Area.Right; ++X, In += 4) {
            if (In[3] == 0)
                continue;
            std::uint32_t& Out = *View.At(X, Y);
            const unsigned Rest = 255u - In[3];
            auto Mix = [&](int Shift, std::uint8_t Art) {
                return int(Art + (((Out >> Shift) & 0xFF) * Rest + 127) / 255);
            };
            Out = OpaqueArgb(Mix(16, In[2]), Mix(8, In[1]), Mix(0, In[0]));
        }
    }
}

// A rounded ring in the theme's mark colour inside the chosen cell.
void TStickerSheet::PaintRing(const TPixelView32& View, int Cell) const {
    const TRect Box = FCells[std::size_t(Cell)];
    const TRect Area = IntersectRect(IntersectRect(Box, ClientRect()), View.Area);
    const int Corner = std::min(Box.Width(), Box.Height()) / 5;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Distance in from the rounded edge.
            const int DX = std::max({Box.Left + Corner - X, X - (Box.Right - 1 - Corner), 0});
            const int DY = std::max({Box.Top + Corner - Y, Y - (Box.Bottom - 1 - Corner), 0});
            const int Straight = std::min(std::min(X - Box.Left, Box.Right - 1 - X),
                                          std::min(Y - Box.Top, Box.Bottom - 1 - Y));
            int In = Straight;
            if (DX > 0 && DY > 0) {
                int Root = 0;
                while ((Root + 1) * (Root + 1) <= DX * DX + DY * DY)
                    ++Root;
                In = Corner - Root;
            }
            if (In >= 0 && In < RingWidth)
                *View.At(X, Y) =
                    OpaqueArgb(GetRValue(FMarkColor), GetGValue(FMarkColor), GetBValue(FMarkColor));
        }
}

void TStickerSheet::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TWindowlessControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::Left)
        return;
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell)
        if (FCells[std::size_t(Cell)].Contains(TPoint{X, Y})) {
            const int Index = FGroup * StickersPerGroup + Cell;
            if (OnClickIndex)
                OnClickIndex(this, Index);
            return;
        }
}
