// The picture chooser's state and decisions: the catalogue in pages of a grid, the marked
// picture, paging, and what choosing does; and the child's own saved pictures ("My
// pictures") in the same grid, each shown large on its own in turn, to colour further. The screen
// draws what it reports and forwards the child's keys and clicks here.
#pragma once

#include "model/PaintModelU.h"
#include "model/SavedPicturesU.h"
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
    // cannot be read. A damaged picture is said so once while the chooser is open. On My
    // pictures, the index is that of a saved picture, shown over its picture.
    TBitmap Thumbnail(int Index);

    // ---- My pictures ----
    // Switches between the book and My pictures (read afresh, newest first, the first
    // marked); from a picture shown large, back to the book.
    void ToggleMine();
    bool ShowsMine() const { return FMine; }
    const std::vector<TSavedPicture>& Saved() const { return FSaved; }
    // The saved picture shown large, -1 while the grid shows. Choosing a saved picture in the
    // grid shows it large; the page arrows and Left and Right then step through them, round
    // both ends, and Cancel goes back to the grid.
    int Slide() const { return FSlide; }
    // Colours the marked picture: in the book, opens it; on My pictures, opens its picture
    // with the saved colours (a later save writes a new number, the saved file stays).
    void ColourMarked();

private:
    void Choose(int Index);
    void StepSlide(int Delta);
    void ColourSaved(int Saved);
    // The marked picture's title is heard, so a child who cannot read knows it.
    void SayMarked();
    int Count() const { return FMine ? int(FSaved.size()) : FModel.CatalogSize(); }

    TPaintModel& FModel;
    TChooserView& FView;
    const TThumbnailCache& FCache;
    int FColumns;
    int FRows;
    int FPage = 0;
    int FMarked = -1;
    std::set<int> FUnreadable; // pictures that could not be read since opening
    bool FMine = false;
    std::vector<TSavedPicture> FSaved;
    int FSlide = -1;
};
