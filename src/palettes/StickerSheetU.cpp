// Painting the sticker sheet and finding the sticker under a click.
#include "palettes/StickerSheetU.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Paints one group of stickers over a card image, rings the chosen one, and turns a left click
// into a sticker index. Paint and PaintDevicePixels both go through PaintAt, which first fits the
// shown group's art to its cells, then draws card, thumbnails and ring in that order, since each
// layer lies on the one before. Each of the two paths keeps its own thumbnail cache, so painting
// at one ratio does not throw away the other's work. Cells are stored in control coordinates and
// scaled only while painting; clicks are tested against them unscaled.
std::uint32_t OpaqueArgb(int R, int G, int B) {
    return 0xFF000000u | (std::uint32_t(R) << 16) | (std::uint32_t(G) << 8) | std::uint32_t(B);
}

constexpr int RingWidth = 3;
// One pixel more than the ring, so a fitted sticker does not touch it.
constexpr int ThumbnailMargin = RingWidth + 1;
// Art() returns a reference, so its fallback for a bad index has to outlive the call.
const TStickerArt NoArt;
constexpr int GroupCount = int(StickerGroups.size());

TRect Scaled(const TRect& R, int Ratio) {
    return TRect{R.Left * Ratio, R.Top * Ratio, R.Right * Ratio, R.Bottom * Ratio};
}

} // namespace

void TStickerSheet::SetCard(TBitmap Card) {
    FCard = std::move(Card);
    // An empty card leaves the control at the size it had.
    if (!FCard.Empty())
        SetSize(FCard.Width(), FCard.Height());
    InvalidateAll();
}

void TStickerSheet::SetFineCard(TBitmap Card) {
    // The size is compared with the card's at paint time, so the two cards may be set in either
    // order.
    FFineCard = std::move(Card);
    InvalidateAll();
}

void TStickerSheet::SetCellRect(int Cell, const TRect& R) {
    if (Cell < 0 || Cell >= StickersPerGroup)
        return;
    FCells[std::size_t(Cell)] = R;
    // FitGroup notices only a new ratio or a new number of stickers, so a moved cell has to empty
    // both caches here, or the old thumbnails would stay.
    FThumbnails = {};
    FDeviceThumbnails = {};
    InvalidateAll();
}

TRect TStickerSheet::CellRect(int Cell) const {
    return Cell >= 0 && Cell < StickersPerGroup ? FCells[std::size_t(Cell)] : TRect{};
}

void TStickerSheet::SetArt(std::vector<TStickerArt> Art) {
    FArt = std::move(Art);
    // New art of the same count would look unchanged to FitGroup, hence the explicit reset.
    FThumbnails = {};
    FDeviceThumbnails = {};
    InvalidateAll();
}

const TStickerArt& TStickerSheet::Art(int Index) const {
    return Index >= 0 && Index < int(FArt.size()) ? FArt[std::size_t(Index)] : NoArt;
}

// The shown group's stickers shrunk from their full-size art to their cells at Ratio.
void TStickerSheet::FitGroup(TThumbnails& Thumbnails, int Ratio) const {
    // An emptied cache has Ratio 0, which differs from the ratios painted here (1 or more), so
    // Fitted has its full size before it is indexed below.
    if (Thumbnails.Ratio != Ratio || Thumbnails.Art.size() != FArt.size())
        Thumbnails = {Ratio, std::vector<TStickerArt>(FArt.size()),
                      std::vector<bool>(std::size_t(GroupCount), false)};
    if (FGroup < 0 || FGroup >= GroupCount || Thumbnails.Fitted[std::size_t(FGroup)])
        return;
    Thumbnails.Fitted[std::size_t(FGroup)] = true;
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
        const std::size_t Index = std::size_t(FGroup * StickersPerGroup + Cell);
        const TRect Box = Scaled(FCells[std::size_t(Cell)], Ratio);
        // The margin is taken off both sides: a 50 by 50 cell leaves 50 - 2 * 4 = 42 at ratio 1,
        // and 100 - 16 = 84 at ratio 2. A cell too small for the margin gets no thumbnail.
        const int Side = std::min(Box.Width(), Box.Height()) - 2 * ThumbnailMargin * Ratio;
        if (Index < FArt.size() && Side > 0 && !FArt[Index].Empty())
            Thumbnails.Art[Index] = FitSticker(FArt[Index], Side);
    }
}

void TStickerSheet::SetMarkColor(TColor Color) {
    FMarkColor = Color & 0xFFFFFF;
    InvalidateAll();
}

void TStickerSheet::SetChosen(int Index) {
    // An index out of range becomes -1, which removes the ring but leaves the shown group as it
    // was.
    FChosen = Index >= 0 && Index < StickerCount ? Index : -1;
    if (FChosen >= 0)
        FGroup = FChosen / StickersPerGroup;
    InvalidateAll();
}

void TStickerSheet::Paint(const TPixelView32& View) {
    PaintAt(View, 1, FThumbnails);
}

bool TStickerSheet::PaintDevicePixels(const TPixelView32& View, int Ratio) {
    // False means that nothing was drawn; ratio 1 is Paint's work.
    if (Ratio <= 1)
        return false;
    PaintAt(View, Ratio, FDeviceThumbnails);
    return true;
}

void TStickerSheet::PaintAt(const TPixelView32& View, int Ratio, TThumbnails& Thumbnails) {
    FitGroup(Thumbnails, Ratio);
    PaintCard(View, Ratio);
    for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
        const std::size_t Index = std::size_t(FGroup * StickersPerGroup + Cell);
        if (Index < Thumbnails.Art.size())
            PaintThumbnail(View, Ratio, Scaled(FCells[std::size_t(Cell)], Ratio),
                           Thumbnails.Art[Index]);
    }
    if (FChosen >= 0 && FChosen / StickersPerGroup == FGroup)
        PaintRing(View, Ratio, Scaled(FCells[std::size_t(FChosen % StickersPerGroup)], Ratio));
}

// From a ratio of 2 on the fine card (pixel for pixel at 2), else the card, enlarged.
void TStickerSheet::PaintCard(const TPixelView32& View, int Ratio) const {
    // The fine card has to be exactly twice the card both ways, because the lookup below assumes
    // two of its pixels to a control pixel.
    const bool Fine = Ratio >= 2 && !FCard.Empty() && FFineCard.Width() == 2 * FCard.Width() &&
                      FFineCard.Height() == 2 * FCard.Height();
    const TBitmap& Shown = Fine ? FFineCard : FCard;
    const int Scale = Fine ? 2 : 1;
    const TRect Area = IntersectRect(Scaled(ClientRect(), Ratio), View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Integer division picks the nearest source pixel up and left: at ratio 3 the fine
            // card gives X = 5 the column 5 * 2 / 3 = 3, and at ratio 2 X itself.
            const TColor C = Shown.Pixel(X * Scale / Ratio, Y * Scale / Ratio);
            *View.At(X, Y) = C == clNoPixel ? OpaqueArgb(255, 255, 255)
                                            : OpaqueArgb(GetRValue(C), GetGValue(C), GetBValue(C));
        }
}

// The thumbnail centred in its cell, laid over the card.
void TStickerSheet::PaintThumbnail(const TPixelView32& View, int Ratio, const TRect& Box,
                                   const TStickerArt& Thumb) const {
    if (Thumb.Empty())
        return;
    const TRect Place =
        StickerRect(Thumb, TPoint{(Box.Left + Box.Right) / 2, (Box.Top + Box.Bottom) / 2});
    const TRect Area = IntersectRect(IntersectRect(Place, Scaled(ClientRect(), Ratio)), View.Area);
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
        // Starts at the first visible pixel: if clipping moves the left edge from 10 to 14, the
        // first 16 bytes of the row are skipped.
        const std::uint8_t* In = Thumb.Row(Y - Place.Top) + std::size_t(Area.Left - Place.Left) * 4;
        for (int X = Area.Left; X < Area.Right; ++X, In += 4) {
            if (In[3] == 0)
                continue;
            std::uint32_t& Out = *View.At(X, Y);
            const unsigned Rest = 255u - In[3];
            // The art's colours are taken as already multiplied by their alpha, so only the
            // backdrop is weighted; 127 rounds the division. Half-transparent white (128, alpha
            // 128) on white gives 128 + (255 * 127 + 127) / 255 = 255. A colour above its alpha
            // could spill into the next channel.
            auto Mix = [&](int Shift, std::uint8_t Art) {
                return int(Art + (((Out >> Shift) & 0xFF) * Rest + 127) / 255);
            };
            Out = OpaqueArgb(Mix(16, In[2]), Mix(8, In[1]), Mix(0, In[0]));
        }
    }
}

// A rounded ring in the theme's mark colour inside the chosen cell.
void TStickerSheet::PaintRing(const TPixelView32& View, int Ratio, const TRect& Box) const {
    const int Width = RingWidth * Ratio;
    const TRect Area = IntersectRect(IntersectRect(Box, Scaled(ClientRect(), Ratio)), View.Area);
    const int Corner = std::min(Box.Width(), Box.Height()) / 5;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Distance in from the rounded edge.
            const int DX = std::max({Box.Left + Corner - X, X - (Box.Right - 1 - Corner), 0});
            const int DY = std::max({Box.Top + Corner - Y, Y - (Box.Bottom - 1 - Corner), 0});
            const int Straight = std::min(std::min(X - Box.Left, Box.Right - 1 - X),
                                          std::min(Y - Box.Top, Box.Bottom - 1 - Y));
            int In = Straight;
            // Only in the corner squares are both distances positive. With a 50 pixel cell Corner
            // is 10: the outermost pixel has DX = DY = 10, root 14 and depth -4, so it stays
            // unpainted, while 3 pixels in both ways the root is 9 and depth 1, inside the ring.
            if (DX > 0 && DY > 0) {
                int Root = 0;
                while ((Root + 1) * (Root + 1) <= DX * DX + DY * DY)
                    ++Root;
                In = Corner - Root;
            }
            if (In >= 0 && In < Width)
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
            // The index is reported even if the cell has no art, and the choice itself does not
            // change here; that takes a call to SetChosen.
            const int Index = FGroup * StickersPerGroup + Cell;
            if (OnClickIndex)
                OnClickIndex(this, Index);
            return;
        }
}
