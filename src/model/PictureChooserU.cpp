// Paging and marking in the picture chooser, and turning to the chosen picture.
#include "model/PictureChooserU.h"

#include "settings/VxCommonU.h"
#include <algorithm>

namespace {

int Wrapped(int Value, int Count) {
    // The remainder of a negative value is negative or zero in C++, so Count is added before a
    // second remainder: -1 of 5 gives -1, then 4. A Count of 0 returns 0 instead of dividing by
    // it.
    return Count <= 0 ? 0 : ((Value % Count) + Count) % Count;
}

} // namespace

TPictureChooser::TPictureChooser(TPaintModel& Model, TChooserView& View,
                                 const TThumbnailCache& Cache, int Columns, int Rows)
    : FModel(Model), FView(View), FCache(Cache), FColumns(std::max(1, Columns)),
      FRows(std::max(1, Rows)) {}

void TPictureChooser::Open() {
    FUnreadable.clear();
    FMine = false;
    FSlide = -1;
    // Done before the page shows: Thumbnail works from the kept files or the copy in memory, not
    // from the canvas.
    FModel.StoreColoring();
    // With no picture shown the model's index is -1, which the clamp turns into the first entry.
    // An empty list is handled apart, since a clamp from 0 to -1 is not defined.
    FMarked = Count() == 0 ? -1 : std::clamp(FModel.PictureIndex(), 0, Count() - 1);
    FPage = FMarked < 0 ? 0 : FMarked / PageSize();
    FView.ShowChooserPage();
}

int TPictureChooser::PageCount() const {
    // Rounds up: 13 entries at 6 a page give 18 / 6 = 3 pages. An empty list still counts as one
    // page.
    return std::max(1, (Count() + PageSize() - 1) / PageSize());
}

int TPictureChooser::IndexInCell(int Cell) const {
    if (Cell < 0 || Cell >= PageSize())
        return -1;
    const int Index = FPage * PageSize() + Cell;
    // Cells past the last entry of a partly filled page give -1.
    return Index < Count() ? Index : -1;
}

void TPictureChooser::StepPage(int Delta) {
    if (FSlide >= 0) {
        StepSlide(Delta);
        return;
    }
    if (Count() == 0 || PageCount() == 1)
        return;
    const int Cell = std::max(0, MarkedCell());
    FPage = Wrapped(FPage + Delta, PageCount());
    // The mark keeps its cell on the new page, or falls back to the last entry. With 13 entries at
    // 6 a page, cell 4 of the last page would be 16, so 12 is marked.
    FMarked = std::min(FPage * PageSize() + Cell, Count() - 1);
    SayMarked();
    FView.PlayEffect(sePageTurn);
    FView.ShowChooserPage();
}

void TPictureChooser::MoveMark(int Delta) {
    if (FSlide >= 0) {
        // While a single saved picture is shown, a step of any other length is swallowed.
        if (Delta == -1 || Delta == +1)
            StepSlide(Delta);
        return;
    }
    if (Count() == 0)
        return;
    FMarked = Wrapped(FMarked + Delta, Count());
    SayMarked();
    const int Page = FMarked / PageSize();
    if (Page == FPage) {
        FView.ShowMark();
        return;
    }
    FPage = Page;
    FView.PlayEffect(sePageTurn);
    FView.ShowChooserPage();
}

void TPictureChooser::MarkCell(int Cell) {
    if (FSlide >= 0)
        return;
    const int Index = IndexInCell(Cell);
    // Marking the marked cell again does nothing, so its title is not repeated.
    if (Index < 0 || Index == FMarked)
        return;
    FMarked = Index;
    SayMarked();
    FView.ShowMark();
}

// On My pictures the mark is on a saved file: its picture's title is heard.
void TPictureChooser::SayMarked() {
    // FMarked is not checked here: each caller first makes sure that there is an entry to mark.
    const int Picture = FMine ? FSaved[std::size_t(FMarked)].Picture : FMarked;
    FView.Say(TPaintModel::PictureVoiceKey(FModel.CatalogEntry(Picture)));
}

void TPictureChooser::ChooseCell(int Cell) {
    if (FSlide >= 0)
        return;
    const int Index = IndexInCell(Cell);
    if (Index >= 0)
        Choose(Index);
}

void TPictureChooser::ChooseMarked() {
    if (FMarked >= 0)
        Choose(FMarked);
}

// Goes back one level: from a single picture to its page, from a page out of the chooser.
void TPictureChooser::Cancel() {
    if (FSlide < 0) {
        FView.CloseChooser();
        return;
    }
    FSlide = -1;
    // StepSlide moves the mark along, so the page opened is the one with the picture last turned
    // to.
    FPage = FMarked / PageSize();
    FView.ShowChooserPage();
}

void TPictureChooser::ToggleMine() {
    // The indexes in it belong to the list being left and would hide other entries in the new one.
    FUnreadable.clear();
    FSlide = -1;
    FMine = !FMine;
    if (FMine) {
        FSaved = ListSavedPictures(FModel.Settings().SaveFolder(), FModel.Catalog());
        FMarked = FSaved.empty() ? -1 : 0;
    } else {
        FSaved.clear();
        FMarked = Count() == 0 ? -1 : std::clamp(FModel.PictureIndex(), 0, Count() - 1);
    }
    FPage = FMarked < 0 ? 0 : FMarked / PageSize();
    FView.PlayEffect(sePageTurn);
    FView.ShowChooserPage();
}

void TPictureChooser::StepSlide(int Delta) {
    FSlide = Wrapped(FSlide + Delta, Count());
    FMarked = FSlide;
    FView.PlayEffect(sePageTurn);
    FView.ShowChooserPage();
}

// Unlike ChooseMarked, this opens a saved file for colouring instead of showing it alone.
void TPictureChooser::ColourMarked() {
    if (FMarked < 0)
        return;
    if (FMine)
        ColourSaved(FMarked);
    else
        Choose(FMarked);
}

// The file is read again when it opens: it may have gone since the list was made.
void TPictureChooser::ColourSaved(int Saved) {
    // A copy, so it holds whatever closing the chooser does to the list.
    const TSavedPicture Picture = FSaved[std::size_t(Saved)];
    FView.CloseChooser();
    FModel.ShowSavedColoring(Picture.Picture, Picture.File);
}

// The chooser is gone before the picture is loaded, so whatever loading has to say (a picture
// that has vanished, say) is said over the paint screen.
void TPictureChooser::Choose(int Index) {
    if (FMine) {
        // An FSlide of 0 or more switches paging, marking and Cancel to the single picture.
        FSlide = Index;
        FView.ShowChooserPage();
        return;
    }
    FView.CloseChooser();
    // Choosing the picture already on the canvas just closes the chooser.
    if (Index != FModel.PictureIndex())
        FModel.ShowPicture(Index);
}

TBitmap TPictureChooser::Thumbnail(int Index) {
    // An entry that gave no thumbnail is not tried again until Open or ToggleMine clears the set.
    if (Index < 0 || Index >= Count() || FUnreadable.contains(Index))
        return TBitmap();
    if (FMine) {
        const TSavedPicture& Saved = FSaved[std::size_t(Index)];
        TThumbnailSource Source;
        Source.PictureFile = FModel.Settings().CatalogFile(FModel.CatalogEntry(Saved.Picture));
        Source.Coloring.ColorFile = Saved.File;
        TBitmap Thumbnail = FCache.Thumbnail(Source);
        if (Thumbnail.Empty())
            FUnreadable.insert(Index);
        return Thumbnail;
    }
    // No entry for a kept colouring is one that would reach outside the picture folder.
    const std::optional<TColoringFiles> Files = FModel.ColoringFiles(Index);
    if (!Files)
        return TBitmap();
    TThumbnailSource Source;
    Source.PictureFile = FModel.Settings().CatalogFile(FModel.CatalogEntry(Index));
    // When colourings are not kept, the source names the picture alone, without colours.
    if (FModel.Settings().StayColored() != 0) {
        Source.Coloring = *Files;
        Source.InMemory = FModel.ColoringInMemory(Index);
    }
    TBitmap Thumbnail = FCache.Thumbnail(Source);
    if (Thumbnail.Empty())
        FUnreadable.insert(Index);
    return Thumbnail;
}
