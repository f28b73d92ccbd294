// The sticker sheet: one group of stickers at a time on a card from the theme, the chosen one
// ringed. A click on a sticker reports its index among all the stickers.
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
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    void FitThumbnails();
    void PaintCard(const TPixelView32& View) const;
    void PaintThumbnail(const TPixelView32& View, int Cell) const;
    void PaintRing(const TPixelView32& View, int Cell) const;

    TBitmap FCard;
    std::array<TRect, StickersPerGroup> FCells{};
    std::vector<TStickerArt> FArt;
    std::vector<TStickerArt> FThumbnails; // the art fitted to its cell
    TColor FMarkColor = RGB(255, 143, 0);
    int FGroup = 0;
    int FChosen = -1;
};
