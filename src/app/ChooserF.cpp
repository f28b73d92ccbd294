// The picture chooser screen: its grid from the theme, the page's thumbnails, the mark, and
// the keys and clicks handed to the model.
#include "app/ChooserF.h"

#include "app/PaintFRM.h"
#include "files/ImageFilesU.h"
#include "platform/CursorTableU.h"
#include "platform/KeyCodesU.h"
#include "platform/QtConvertU.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <utility>

namespace {

// Draws the chooser and passes input on; the decisions are left to the model, FChooser. Keys,
// hotspots, swipes and clicks become calls on it, and it answers through the TChooserView methods
// that the form implements. ShowChooserPage loads what the page needs into FThumbnails and
// FSlideImage, and paintEvent only draws from those. Slide() splits the work in two: at 0 or above
// one saved picture fills the grid's area, below 0 the cells show.
constexpr const char* FormNameOfChooser = "frmChooser";

} // namespace

// Static, because the constructor's initialiser list calls it to fill FLook before the members
// after it exist. The rectangle is read apart from the other keys, since it depends on the form's
// size.
TfrmChooser::TGridLook TfrmChooser::ReadGridLook(const TIniFile& Theme, TClientSize Form) {
    const std::string Section = std::string(FormNameOfChooser) + "Grid";
    TGridLook Look = ReadCardGridKeys(Theme, Section, TGridLook{});
    Look.Rect = ToQRect(ReadRect(Theme, Form, Section));
    return Look;
}

// The order of the members in the class matters here: CellRect reads FLook to size FCache, and
// FChooser is given both. Thumbnails get the cell less the padding on both sides, so a cell 100
// wide with a padding of 10 gives 80. A padding larger than the cell would give a negative size,
// hence the floor of 1.
TfrmChooser::TfrmChooser(TfrmPaint& Paint)
    : TfrmGraphicDlg(FormNameOfChooser, &Paint), FPaint(Paint),
      FLook(ReadGridLook(*ThemeSettings->ThemeIni, ClientSize())),
      FCache(DefaultThumbnailFolder(), std::max(1, CellRect(0).width() - 2 * FLook.Padding),
             std::max(1, CellRect(0).height() - 2 * FLook.Padding)),
      FChooser(Paint.Model, *this, FCache, FLook.Columns, FLook.Rows) {
    setWindowTitle(QStringLiteral("Tintwick"));
    AddHotSpot(caPrevPage, FormName() + "PrevPage");
    AddHotSpot(caNextPage, FormName() + "NextPage");
    AddHotSpot(caBack, FormName() + "Back");
    FMineSpot = AddHotSpot(caMine, FormName() + "Mine");
    AddHotSpot(caColour, FormName() + "Colour");
    FTitleArea = AddTextArea(0, FormName() + "Title");
    FPageArea = AddTextArea(1, FormName() + "Page");
    SetFormCursor(crArrow);
    // Must stay last: ShowTitle and ShowChooserPage write through FMineSpot, FTitleArea and
    // FPageArea, which are null until the lines above have run.
    FChooser.Open();
}

// Uses FLook alone, so it can be called before FChooser is constructed.
QRect TfrmChooser::CellRect(int Cell) const {
    return GridCardRect(FLook, Cell);
}

// Goes by geometry only: a cell without a picture is still returned, and a point in a gap between
// cards gives -1.
int TfrmChooser::CellAt(int X, int Y) const {
    for (int Cell = 0; Cell < FChooser.PageSize(); ++Cell)
        if (CellRect(Cell).contains(X, Y))
            return Cell;
    return -1;
}

void TfrmChooser::HotSpotClick(THotSpot& HotSpot) {
    switch (HotSpot.Id) {
    case caPrevPage:
        FChooser.StepPage(-1);
        break;
    case caNextPage:
        FChooser.StepPage(+1);
        break;
    case caBack:
        FChooser.Cancel();
        break;
    case caMine:
        FChooser.ToggleMine();
        break;
    case caColour:
        FChooser.ColourMarked();
        break;
    default:
        break;
    }
}

std::vector<TAccessibleItem> TfrmChooser::AccessibleItems() {
    std::vector<TAccessibleItem> Items = TfrmBaseGfx::AccessibleItems();
    const std::string Format =
        ThemeSettings->LangIni->ReadString("Hint", FormName() + "Cell", "Picture %d");
    // While a saved picture shows large the cells are not on the screen, so none are listed.
    for (int Cell = 0; Cell < FChooser.PageSize() && FChooser.Slide() < 0; ++Cell) {
        const int Index = FChooser.IndexInCell(Cell);
        if (Index < 0)
            continue;
        // The label counts from 1, so index 0 reads as picture 1. The action keeps the cell and
        // not the index, so it picks whatever that cell holds when it runs.
        Items.push_back({TAccessibleItem::akButton, FormatText(Format, {std::int64_t(Index + 1)}),
                         ToTRect(CellRect(Cell)), [this, Cell] { FChooser.ChooseCell(Cell); }});
    }
    return Items;
}

// ---- What the chooser asks of the screen ---------------------------------------------------

void TfrmChooser::PlayEffect(TSoundEffect Effect) {
    FPaint.PlayEffect(Effect);
}

// The title says which grid shows, and when My pictures has none yet.
void TfrmChooser::ShowTitle() {
    const std::string Key = !FChooser.ShowsMine()      ? "frmChooserTitle"
                            : FChooser.Saved().empty() ? "frmChooserMineEmpty"
                                                       : "frmChooserMineTitle";
    FTitleArea->SetText(ThemeSettings->LangIni->ReadString("Text", Key, ""));
    FMineSpot->SetSelected(FChooser.ShowsMine()); // pressed while My pictures shows
}

// A file that cannot be read (gone since the list was made) leaves the card empty.
void TfrmChooser::LoadSlide() {
    // Cleared first, so that going back to the grid also lets go of the last large picture.
    FSlideImage = QImage();
    if (FChooser.Slide() < 0)
        return;
    try {
        const QImage Saved =
            ToQImage(LoadImageFile(FChooser.Saved()[std::size_t(FChooser.Slide())].File));
        // The tighter side decides the size: a 300 by 100 picture in a room of 600 by 400 becomes
        // 600 by 200, and paintEvent centres it.
        const QRect Room =
            SlideRect().adjusted(FLook.Padding, FLook.Padding, -FLook.Padding, -FLook.Padding);
        // As large as the grid allows, small pictures too: it is the child's picture show.
        FSlideImage = Saved.scaled(Room.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } catch (const std::exception&) {
        FSlideImage = QImage();
    }
}

QRect TfrmChooser::SlideRect() const {
    return FLook.Rect.adjusted(FLook.Gap / 2, FLook.Gap / 2, -FLook.Gap / 2, -FLook.Gap / 2);
}

// Only the page shown is read: opening costs the same with ten pictures or five hundred.
void TfrmChooser::ShowChooserPage() {
    ShowTitle();
    LoadSlide();
    // One entry for each cell, because paintEvent indexes by cell. Starting from null images keeps
    // the previous page's pictures from lingering in cells that get none.
    FThumbnails.assign(std::size_t(FChooser.PageSize()), QImage());
    for (int Cell = 0; Cell < FChooser.PageSize() && FChooser.Slide() < 0; ++Cell) {
        const TBitmap Thumbnail = FChooser.Thumbnail(FChooser.IndexInCell(Cell));
        if (!Thumbnail.Empty())
            FThumbnails[std::size_t(Cell)] = ToQImage(Thumbnail);
    }
    // Slide 0 of 12 saved pictures reads "1 / 12". In the grid the same form counts pages, and a
    // single page shows no text.
    if (FChooser.Slide() >= 0)
        FPageArea->SetText(std::to_string(FChooser.Slide() + 1) + " / " +
                           std::to_string(FChooser.Saved().size()));
    else
        FPageArea->SetText(FChooser.PageCount() > 1 ? std::to_string(FChooser.Page() + 1) + " / " +
                                                          std::to_string(FChooser.PageCount())
                                                    : std::string());
    update();
}

// The old and the new mark both need repainting, so the whole grid is redrawn, with a margin
// because the mark lies outside its card. No thumbnail is loaded again.
void TfrmChooser::ShowMark() {
    update(FLook.Rect.adjusted(-FLook.MarkWidth - FLook.Gap, -FLook.MarkWidth - FLook.Gap,
                               FLook.MarkWidth + FLook.Gap, FLook.MarkWidth + FLook.Gap));
}

// Leaving by Escape and choosing a picture are not told apart by the result; OpenChooser does not
// read it.
void TfrmChooser::CloseChooser() {
    HideHint();
    SetModalResult(mrOk);
    hide();
}

// ---- Drawing -------------------------------------------------------------------------------

void TfrmChooser::paintEvent(QPaintEvent* Event) {
    TfrmGraphicDlg::paintEvent(Event);
    QPainter Painter(this);
    Painter.setRenderHint(QPainter::Antialiasing);
    const QColor Card = ToQColor(FLook.CardColor);
    const QColor Mark = ToQColor(FLook.MarkColor);
    if (FChooser.Slide() >= 0) {
        const QRect R = SlideRect();
        QPainterPath Shape;
        Shape.addRoundedRect(QRectF(R), FLook.Radius, FLook.Radius);
        Painter.fillPath(Shape, Card);
        if (!FSlideImage.isNull())
            Painter.drawImage(R.left() + (R.width() - FSlideImage.width()) / 2,
                              R.top() + (R.height() - FSlideImage.height()) / 2, FSlideImage);
        return;
    }
    for (int Cell = 0; Cell < FChooser.PageSize(); ++Cell) {
        if (FChooser.IndexInCell(Cell) < 0)
            continue;
        const QRect R = CellRect(Cell);
        // The card's rectangle is grown by the mark's width, or a repaint that touches only the
        // mark would skip the cell and leave the mark undrawn.
        if (!Event->rect().intersects(
                R.adjusted(-FLook.MarkWidth, -FLook.MarkWidth, FLook.MarkWidth, FLook.MarkWidth)))
            continue;
        QPainterPath Shape;
        Shape.addRoundedRect(QRectF(R), FLook.Radius, FLook.Radius);
        Painter.fillPath(Shape, Card);
        const QImage& Thumbnail = FThumbnails[std::size_t(Cell)];
        if (!Thumbnail.isNull())
            Painter.drawImage(R.left() + (R.width() - Thumbnail.width()) / 2,
                              R.top() + (R.height() - Thumbnail.height()) / 2, Thumbnail);
        if (Cell == FChooser.MarkedCell()) {
            // A pen straddles its path, so the path runs half a width outside the card: with a
            // width of 6 it lies 3 out and the line covers 0 to 6, leaving the picture uncovered.
            // The radius grows by the same half to keep the corners parallel.
            const double Half = FLook.MarkWidth / 2.0;
            Painter.setPen(QPen(Mark, FLook.MarkWidth));
            Painter.setBrush(Qt::NoBrush);
            Painter.drawRoundedRect(QRectF(R).adjusted(-Half, -Half, Half, Half),
                                    FLook.Radius + Half, FLook.Radius + Half);
        }
    }
}

// ---- Keys and the pointer ------------------------------------------------------------------

void TfrmChooser::keyPressEvent(QKeyEvent* Event) {
    switch (VirtualKeyCode(*Event)) {
    case vkLeft:
        FChooser.MoveMarkLeft();
        return;
    case vkRight:
        FChooser.MoveMarkRight();
        return;
    case vkUp:
        FChooser.MoveMarkUp();
        return;
    case vkDown:
        FChooser.MoveMarkDown();
        return;
    case vkPrior:
        FChooser.StepPage(-1);
        return;
    case vkNext:
        FChooser.StepPage(+1);
        return;
    case vkReturn:
    case vkSpace:
        // The same keys take two steps on a saved picture: the first choice acts on the marked
        // cell, and once a picture shows large they colour it.
        if (FChooser.Slide() >= 0)
            FChooser.ColourMarked();
        else
            FChooser.ChooseMarked();
        return;
    case vkEscape:
        FChooser.Cancel();
        return;
    default:
        // The theme's keys for the arrows and the way back.
        TfrmBaseGfx::keyPressEvent(Event);
        return;
    }
}

void TfrmChooser::PointerDown(int X, int Y) {
    TfrmGraphicDlg::PointerDown(X, Y);
    FPressedCell = CellAt(X, Y);
}

void TfrmChooser::PointerMove(int X, int Y) {
    TfrmGraphicDlg::PointerMove(X, Y);
    const int Cell = CellAt(X, Y);
    const bool OverPicture = FChooser.IndexInCell(Cell) >= 0;
    // Off the pictures the mark stays where it was, so the keys carry on from the last one pointed
    // at.
    if (OverPicture)
        FChooser.MarkCell(Cell);
    SetFormCursor(OverPicture ? crHandPoint : crArrow);
}

// A finger swiped to the left brings the next page, as a page turned by hand.
void TfrmChooser::Swiped(int Direction) {
    // Forgets the press, so that lifting the finger after the swipe does not choose a card on the
    // new page.
    FPressedCell = -1;
    FChooser.StepPage(-Direction);
}

void TfrmChooser::PointerUp(int X, int Y) {
    TfrmGraphicDlg::PointerUp(X, Y);
    const int Cell = CellAt(X, Y);
    // Cleared whatever the outcome, so a press counts for one release only.
    const int Pressed = std::exchange(FPressedCell, -1);
    // Pressed on cell 2 and let go on cell 3 chooses nothing. The test for 0 or above is needed
    // because a press and release both outside the cards would match as -1.
    if (Cell >= 0 && Cell == Pressed)
        FChooser.ChooseCell(Cell);
}
