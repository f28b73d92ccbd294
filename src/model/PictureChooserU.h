// The picture chooser's state and decisions: the catalogue in pages of a grid, the marked
// picture, paging, and what choosing does. The screen draws what it reports and forwards the
// child's keys and clicks here.
#pragma once

#include "model/PaintModelU.h"
#include "model/ThumbnailsU.h"

#include <set>

// What the chooser asks of its screen.
class TChooserView {
public:
    virtual ~TChooserView() = default;
    virtual void PlayEffect(TSoundEffect Effect) = 0;
    // Another page is shown: every cell is drawn again.
    virtual void ShowChooserPage() = 0;
    // The mark moved within the page.
    virtual void ShowMark() = 0;
    // The chooser goes away; the paint screen is in front again.
    virtual void CloseChooser() = 0;
    // Speaks the language file's text under VoiceKey; a view without voices stays silent.
    virtual void Say(const std::string& VoiceKey) { static_cast<void>(VoiceKey); }
};

class TPictureChooser {
public:
    // A grid of Columns x Rows pictures per page (at least one of each).
    TPictureChooser(TPaintModel& Model, TChooserView& View, const TThumbnailCache& Cache,
                    int Columns, int Rows);

    // On the page of the picture on the canvas, with it marked. Its colouring is kept first,
    // as a page turn keeps it, so its thumbnail shows the colouring as it is now.
    void Open();

    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    int PageSize() const { return FColumns * FRows; }
    int PageCount() const;
    int Page() const { return FPage; }
    // The catalogue index in a cell of the page shown, -1 for an empty cell.
    int IndexInCell(int Cell) const;
    // The marked picture's catalogue index, -1 when the catalogue is empty.
    int Marked() const { return FMarked; }
    int MarkedCell() const { return FMarked < 0 ? -1 : FMarked - FPage * PageSize(); }

    // Pages wrap round at both ends; the mark keeps its cell, or the last one on a short page.
    void StepPage(int Delta);
    // Moves the mark by a number of pictures (one across, a row's worth up or down), round
    // the catalogue's ends; the page follows it.
    void MoveMark(int Delta);
    void MoveMarkLeft() { MoveMark(-1); }
    void MoveMarkRight() { MoveMark(+1); }
    void MoveMarkUp() { MoveMark(-FColumns); }
    void MoveMarkDown() { MoveMark(+FColumns); }
    // The pointer over a cell marks it; an empty cell changes nothing.
    void MarkCell(int Cell);

    // Closes the chooser and turns the paint screen to the picture, as paging would; the
    // picture already on the canvas stays as it is, with its undo steps.
    void ChooseCell(int Cell);
    void ChooseMarked();
    void Cancel();

    // The thumbnail of a catalogue entry, with its kept colouring; empty when the picture
    // cannot be read. A damaged picture is said so once while the chooser is open.
    TBitmap Thumbnail(int Index);

private:
    void Choose(int Index);
    // The marked picture's title is heard, so a child who cannot read knows it.
    void SayMarked();
    int Count() const { return FModel.CatalogSize(); }

    TPaintModel& FModel;
    TChooserView& FView;
    const TThumbnailCache& FCache;
    int FColumns;
    int FRows;
    int FPage = 0;
    int FMarked = -1;
    std::set<int> FUnreadable; // pictures that could not be read since opening
};
