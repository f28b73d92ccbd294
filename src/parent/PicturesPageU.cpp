// The pictures page's list and actions.
#include "parent/PicturesPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "parent/AddPictureDialogU.h"
#include "parent/FileDialogsU.h"
#include "parent/ParentTextsU.h"
#include "parent/PictureListModelU.h"
#include "theme/ThemeSettingsU.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Shows the catalogue's pictures as a grid and turns buttons, keys and drops into edits of the
// catalogue. A row of the list is also the index into the catalogue's Pictures(), so the two must
// be brought up to date together. Edits therefore go through Change, which runs them, reports a
// failure, reads the catalogue again, resets the model and selects a row; an index taken before an
// edit may mean another picture afterwards. Exporting leaves the catalogue as it is and goes its
// own way.
constexpr int ThumbnailSize = 128;

// A list laid out as a grid of small pictures with their titles under them.
class TPictureGrid : public QListView {
protected:
    // In list mode the base class puts the picture beside the title. It is called first because it
    // would overwrite both settings made here.
    void initViewItemOption(QStyleOptionViewItem* Option) const override {
        QListView::initViewItemOption(Option);
        Option->decorationPosition = QStyleOptionViewItem::Top;
        Option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    }
};

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TPicturesPage::TPicturesPage(std::unique_ptr<TParentCatalog> Catalog,
                             const std::string& ThumbnailFolder, QWidget* Parent)
    : QWidget(Parent), FCatalog(std::move(Catalog)) {
    // The model keeps a reference to this catalogue object, so FCatalog is reloaded in place and
    // must not be replaced while the model is in use.
    FModel = new TPictureListModel(*FCatalog, ThumbnailFolder, ThumbnailSize, this);
    FList = new TPictureGrid;
    FList->setObjectName(QStringLiteral("PictureList"));
    FList->setModel(FModel);
    // The list lays out a hundred thousand pictures without asking each one for its size.
    FList->setUniformItemSizes(true);
    // A grid of small pictures laid out as a list, so a drop moves the picture in the book
    // instead of leaving it where it was let go.
    FList->setViewMode(QListView::ListMode);
    FList->setFlow(QListView::LeftToRight);
    FList->setWrapping(true);
    FList->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    // Cells of 160 by 172 for pictures of 128 by 128; the greater spare height leaves room for the
    // title below.
    FList->setGridSize(QSize(ThumbnailSize + 32, ThumbnailSize + 44));
    // Breaks the rows anew when the list changes its width; the default would keep the first
    // layout.
    FList->setResizeMode(QListView::Adjust);
    FList->setWordWrap(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    FList->setDragEnabled(true);
    FList->setAcceptDrops(true);
    FList->setDropIndicatorShown(true);
    FList->setDragDropMode(QAbstractItemView::DragDrop);
    // The model's canDropMimeData refuses every action but a move, so a drag has to propose that
    // one.
    FList->setDefaultDropAction(Qt::MoveAction);
    // Called from within the model's dropMimeData, with To already the final row: row 2 dropped in
    // the gap before row 5 arrives as MoveTo(2, 4), since taking the picture out shifts the gap
    // down by one.
    FModel->MoveRow = [this](int From, int To) { Change([&] { FCatalog->MoveTo(From, To); }, To); };
    // setModel gives the view a new selection model, so this connection must come after it.
    connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPicturesPage::ShowButtons);
    FMaking = new QLabel(ParentText("PicturesMaking"));
    FProgress = new QProgressBar;
    FProgress->setObjectName(QStringLiteral("ThumbnailProgress"));
    FProgress->setFormat(QStringLiteral("%v / %m"));
    connect(FModel, &TPictureListModel::Progress, this, &TPicturesPage::ShowProgress);

    auto* Add = new QPushButton(ParentText("PicturesAdd"));
    Add->setObjectName(QStringLiteral("Add"));
    FFront = new QPushButton(ParentText("PicturesFront"));
    FEarlier = new QPushButton(ParentText("PicturesEarlier"));
    FLater = new QPushButton(ParentText("PicturesLater"));
    FBack = new QPushButton(ParentText("PicturesBack"));
    FBringBack = new QPushButton(ParentText("PicturesBringBack"));
    FBringBack->setObjectName(QStringLiteral("BringBack"));
    FHide = new QPushButton(ParentText("PicturesHide"));
    FRemove = new QPushButton(ParentText("PicturesRemove"));
    FExport = new QPushButton(ParentText("PicturesExport"));
    connect(Add, &QPushButton::clicked, this, &TPicturesPage::AddPicture);
    connect(FFront, &QPushButton::clicked, this, [this] { MoveSelectedTo(0); });
    connect(FEarlier, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(FLater, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(FBack, &QPushButton::clicked, this, [this] { MoveSelectedTo(FModel->rowCount() - 1); });
    connect(FBringBack, &QPushButton::clicked, this, &TPicturesPage::BringBackRemoved);
    connect(FHide, &QPushButton::clicked, this, &TPicturesPage::ToggleHidden);
    connect(FRemove, &QPushButton::clicked, this, &TPicturesPage::RemoveSelected);
    connect(FExport, &QPushButton::clicked, this, &TPicturesPage::ExportSelected);
    // From the keyboard in the list: Ctrl+Left/Right move, Ctrl+Home/End to the front or
    // the back, Delete removes.
    auto Key = [this](QKeySequence Sequence, auto Action) {
        auto* Shortcut = new QShortcut(Sequence, FList);
        // The keys work only while the list itself has the focus; Delete pressed on another
        // control of the page removes nothing.
        Shortcut->setContext(Qt::WidgetShortcut);
        connect(Shortcut, &QShortcut::activated, this, Action);
    };
    Key(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { MoveSelected(-1); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { MoveSelected(1); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { MoveSelectedTo(0); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { MoveSelectedTo(FModel->rowCount() - 1); });
    Key(QKeySequence::Delete, [this] { RemoveSelected(); });

    auto* Help = new QLabel(ParentText("PicturesHelp") + QLatin1Char(' ') +
                            ParentText("PicturesStoredAtOnce"));
    Help->setWordWrap(true);
    FNote = new QLabel;
    FNote->setObjectName(QStringLiteral("Note"));
    FNote->setWordWrap(true);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(Add);
    Buttons->addWidget(FBringBack);
    Buttons->addStretch(1);
    for (QPushButton* Button : {FFront, FEarlier, FLater, FBack, FHide, FRemove, FExport})
        Buttons->addWidget(Button);
    auto* Making = new QHBoxLayout;
    Making->addWidget(FMaking);
    Making->addWidget(FProgress, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Help);
    Layout->addWidget(FList, 1);
    Layout->addLayout(Making);
    Layout->addWidget(FNote);
    Layout->addLayout(Buttons);
    // Kept as a flag because ShowButtons runs at each change of the selection and would otherwise
    // ask the catalogue for the names every time.
    FHasRemoved = !FCatalog->RemovedNames().empty();
    // The model sent its first Progress from its constructor, before the connection above existed,
    // so the bar is set by hand once.
    ShowProgress(FModel->DoneCount(), FModel->rowCount());
    ShowButtons();
}

TPicturesPage::~TPicturesPage() = default;

// The selected row is read first because the model's reset clears it. It is restored by number,
// not by picture, and left unselected when the list has become too short. The reload must come
// before CatalogChanged, which sizes the model's tables from the new Pictures().
void TPicturesPage::Refresh() {
    const int Selected = SelectedIndex();
    FCatalog->Reload();
    FHasRemoved = !FCatalog->RemovedNames().empty();
    FModel->CatalogChanged();
    Select(Selected);
    // A reset clears the selection without emitting selectionChanged, so the buttons would
    // otherwise keep their old state.
    ShowButtons();
}

// -1 when nothing is selected; the list allows one selected row, so the first is the only one.
int TPicturesPage::SelectedIndex() const {
    const QModelIndexList Chosen = FList->selectionModel()->selectedIndexes();
    return Chosen.isEmpty() ? -1 : Chosen.front().row();
}

// Ignores a row out of range, so callers may pass -1 or the last row of an empty list. Setting the
// current index also selects it, which updates the buttons through selectionChanged.
void TPicturesPage::Select(int Index) {
    if (Index < 0 || Index >= FModel->rowCount())
        return;
    const QModelIndex Item = FModel->index(Index);
    FList->setCurrentIndex(Item);
    FList->scrollTo(Item);
}

// Shown while small pictures are still being made in the background.
void TPicturesPage::ShowProgress(int Done, int Count) {
    // A range of 0 to 0 would turn the bar into a busy indicator, hence at least 1 for an empty
    // book.
    FProgress->setRange(0, std::max(1, Count));
    FProgress->setValue(Done);
    // Without a thumbnail folder the model starts with Done equal to Count, so label and bar stay
    // hidden.
    FMaking->setVisible(Done < Count);
    FProgress->setVisible(Done < Count);
}

void TPicturesPage::ShowButtons() {
    const int Index = SelectedIndex();
    const bool Any = Index >= 0;
    // With three pictures, row 0 turns off the two moves forward, and row 2 the two moves back,
    // since 2 + 1 is not below 3.
    FFront->setEnabled(Any && Index > 0);
    FEarlier->setEnabled(Any && Index > 0);
    FLater->setEnabled(Any && Index + 1 < FModel->rowCount());
    FBack->setEnabled(Any && Index + 1 < FModel->rowCount());
    FBringBack->setEnabled(FHasRemoved);
    for (QPushButton* Button : {FHide, FRemove, FExport})
        Button->setEnabled(Any);
    // Any is tested first: with nothing selected, Index is -1 and must not reach Pictures().
    const bool Hidden = Any && FCatalog->Pictures()[std::size_t(Index)].Hidden;
    FHide->setText(ParentText(Hidden ? "PicturesShow" : "PicturesHide"));
}

// Runs Edit and shows the book afresh even when it threw, so the list follows what the catalogue
// holds and not what was attempted. The note is cleared at the start; a caller with something to
// report sets it after this returns.
void TPicturesPage::Change(const std::function<void()>& Edit, int SelectAfter) {
    FNote->clear();
    try {
        Edit();
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("PicturesCannotChange").toStdString() + "\n" + Error.what());
    }
    // Keeps Refresh from selecting the old row again before SelectAfter is applied.
    FList->clearSelection();
    Refresh();
    // Removing row 4 of five leaves four rows, so min(4, 3) selects the new last one; an emptied
    // book gives -1, which Select ignores.
    Select(std::min(SelectAfter, FModel->rowCount() - 1));
}

void TPicturesPage::AddPicture() {
    TAddPictureDialog Dialog(this);
    if (PrepareAddDialog)
        PrepareAddDialog(Dialog);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    // Stays -1 when Add throws; the row that Change selected is then kept.
    int Added = -1;
    Change([&] { Added = FCatalog->Add(Dialog.Texts(), Dialog.Picture()); }, 0);
    Select(Added >= 0 ? Added : SelectedIndex());
}

void TPicturesPage::MoveSelected(int Delta) {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    // The shortcuts are not bound to the buttons' enabled state, so Ctrl+Left on row 0 gets here
    // too: max(0, -1) keeps row 0 selected. Change limits the other end.
    Change([&] { FCatalog->Move(Index, Delta); }, std::max(0, Index + Delta));
}

void TPicturesPage::MoveSelectedTo(int Place) {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    // A selected row means there is at least one picture, so the upper bound is never below 0, as
    // std::clamp requires.
    Change([&] { FCatalog->MoveTo(Index, Place); }, std::clamp(Place, 0, FModel->rowCount() - 1));
}

void TPicturesPage::BringBackRemoved() {
    const std::vector<std::string> Removed = FCatalog->RemovedNames();
    if (Removed.empty())
        return;
    QDialog Dialog(this);
    Dialog.setWindowTitle(ParentText("PicturesBringBackCaption"));
    auto* List = new QListWidget;
    List->setObjectName(QStringLiteral("RemovedList"));
    List->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const std::string& Name : Removed) {
        const std::string Stem = ChangeFileExt(ExtractFileName(NativePath(Name)), "");
        auto* Item =
            new QListWidgetItem(Q(ThemeSettings ? ThemeSettings->PictureTitle(Name, Stem) : Stem));
        // The catalogue is asked by entry name, which cannot be had back from the title shown, so
        // each item carries it.
        Item->setData(Qt::UserRole, Q(Name));
        Item->setToolTip(Q(Name));
        List->addItem(Item);
    }
    // RemovedNames was not empty, so row 0 exists, and OK has a choice from the start.
    List->setCurrentRow(0);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(ParentText("PicturesBringBackOk"));
    auto* Layout = new QVBoxLayout(&Dialog);
    auto* Help = new QLabel(ParentText("PicturesBringBackHelp"));
    Help->setWordWrap(true);
    Layout->addWidget(Help);
    Layout->addWidget(List, 1);
    Layout->addWidget(Buttons);
    connect(Buttons, &QDialogButtonBox::accepted, &Dialog, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, &Dialog, &QDialog::reject);
    connect(List, &QListWidget::itemActivated, &Dialog, &QDialog::accept);
    if (PrepareBringBackDialog)
        PrepareBringBackDialog(Dialog);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    std::vector<std::string> Chosen;
    // Goes by row, so the names keep the catalogue's order whatever order they were clicked in.
    for (int I = 0; I < List->count(); ++I)
        if (List->item(I)->isSelected())
            Chosen.push_back(List->item(I)->data(Qt::UserRole).toString().toStdString());
    BringBack(Chosen);
}

void TPicturesPage::BringBack(const std::vector<std::string>& Names) {
    if (Names.empty())
        return;
    // Only the last row returned is kept, since the grid can select just one picture; -1 leaves
    // the selection made by Change.
    int Last = -1;
    Change(
        [&] {
            for (const std::string& Name : Names)
                Last = FCatalog->BringBack(Name);
        },
        0);
    Select(Last >= 0 ? Last : SelectedIndex());
    if (Last >= 0)
        FNote->setText(ParentText("PicturesBroughtBack", QString::number(Names.size())));
}

void TPicturesPage::ToggleHidden() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    const bool Hidden = FCatalog->Pictures()[std::size_t(Index)].Hidden;
    // The model's key includes the hidden mark, so the entry gets a new small picture, drawn faded
    // when hidden.
    Change([&] { FCatalog->SetHidden(Index, !Hidden); }, Index);
}

void TPicturesPage::RemoveSelected() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    // The name is the list's display text, so a hidden picture is named here as it is in the grid.
    const QString Question =
        ParentText(FCatalog->IsOwn(Index) ? "PicturesRemoveOwnQuestion" : "PicturesRemoveQuestion",
                   FModel->index(Index).data().toString());
    if (!ConfirmYesNo(Question.toStdString()))
        return;
    Change([&] { FCatalog->Remove(Index); }, Index);
}

void TPicturesPage::ExportSelected() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    const TParentPicture& Picture = FCatalog->Pictures()[std::size_t(Index)];
    QString Name = QFileDialog::getSaveFileName(
        this, ParentText("PicturesExport"),
        DialogStartPath(MyPicturesFolder(), Q(ExtractFileName(NativePath(Picture.Name)))),
        ParentText("PicturesExportFilter"));
    if (Name.isEmpty())
        return;
    if (!Name.endsWith(QStringLiteral(".twk"), Qt::CaseInsensitive))
        Name += QStringLiteral(".twk");
    // Nothing in the book changes, so this bypasses Change: the list is not reset and the
    // selection stays.
    try {
        FCatalog->Export(Index, Name.toStdString());
        FNote->setText(ParentText("PicturesExported", Name));
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("WorkCannotExport", Name).toStdString() + "\n" + Error.what());
    }
}
