// The sticker sheet: one group of stickers at a time on a card from the theme, the chosen one
// ringed. A click on a sticker reports its index among all the stickers. On a screen of more
// than one device pixel to a control pixel it paints the device pixels itself: the card from
// the theme's finer copy, the stickers fitted from their full-size art, the ring as fine.
#pragma once

#include "painting/StickerTableU.h"
#include "painting/StickerU.h"
#include "painting/WindowlessControlU.h"

#include <array>
#include <functional>
#include <vector>

class TStickerSheet : public TWindowlessControl {
public:
    using TClickIndex = std::function<void(TStickerSheet* Sender, int Index)>;

    // The card sets the control's size; without one the sheet is a plain white card of the
    // size it was given.
    void SetCard(TBitmap Card);
    // The card drawn twice as fine, for screens of two device pixels to a control pixel (and
    // enlarged from it at more). One of another size than twice the card's is not used: the
    // card is enlarged instead.
    void SetFineCard(TBitmap Card);
    // Cell rectangles in control coordinates, one per sticker of a group.
    void SetCellRect(int Cell, const TRect& R);
    TRect CellRect(int Cell) const;
    // The art of every sticker, by index; missing art leaves its cell empty.
    void SetArt(std::vector<TStickerArt> Art);
    const TStickerArt& Art(int Index) const;

    // The ring round the chosen sticker.
    void SetMarkColor(TColor Color);
    int Group() const { return FGroup; }
    int Chosen() const { return FChosen; }
    void SetChosen(int Index); // also shows its group; -1 for none

    TClickIndex OnClickIndex;

    void Paint(const TPixelView32& View) override;
    bool Opaque() const override { return true; }
    bool PaintDevicePixels(const TPixelView32& View, int Ratio) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // The stickers fitted to their cells at Ratio pixels to a control pixel, a group at a time
    // as it is first shown, so painting only copies.
    struct TThumbnails {
        int Ratio = 0;
        std::vector<TStickerArt> Art;
        std::vector<bool> Fitted; // by group
    };

    // Everything in View.Area, given in pixels Ratio times as fine as the control's.
    void PaintAt(const TPixelView32& View, int Ratio, TThumbnails& Thumbnails);
    void FitGroup(TThumbnails& Thumbnails, int Ratio) const;
    void PaintCard(const TPixelView32& View, int Ratio) const;
    // Box is the cell at Ratio.
    void PaintThumbnail(const TPixelView32& View, int Ratio, const TRect& Box,
                        const TStickerArt& Thumb) const;
    void PaintRing(const TPixelView32& View, int Ratio, const TRect& Box) const;

    TBitmap FCard;
    TBitmap FFineCard;
    std::array<TRect, StickersPerGroup> FCells{};
    std::vector<TStickerArt> FArt;
    TThumbnails FThumbnails;       // at the control's own pixels
    TThumbnails FDeviceThumbnails; // at the device pixels, fitted when first painted
    TColor FMarkColor = RGB(255, 143, 0);
    int FGroup = 0;
    int FChosen = -1;
};
