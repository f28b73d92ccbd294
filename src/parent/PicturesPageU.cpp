// The pictures page's list and actions.
#include "parent/PicturesPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "parent/AddPictureDialogU.h"
#include "parent/ParentTextsU.h"
#include "parent/PictureListModelU.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

constexpr int ThumbnailSize = 128;

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

TPicturesPage::TPicturesPage(std::unique_ptr<TParentCatalog> Catalog,
                             const std::string& ThumbnailFolder, QWidget* Parent)
    : QWidget(Parent), FCatalog(std::move(Catalog)) {
    FModel = new TPictureListModel(*FCatalog, ThumbnailFolder, ThumbnailSize, this);
    FList = new QListView;
    FList->setObjectName(QStringLiteral("PictureList"));
    FList->setModel(FModel);
    // The list lays out a hundred thousand pictures without asking each one for its size.
    FList->setUniformItemSizes(true);
    FList->setViewMode(QListView::IconMode);
    FList->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    FList->setGridSize(QSize(ThumbnailSize + 32, ThumbnailSize + 44));
    FList->setResizeMode(QListView::Adjust);
    FList->setMovement(QListView::Static);
    FList->setWordWrap(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TPicturesPage::ShowButtons);
    FMaking = new QLabel(ParentText("PicturesMaking"));
    FProgress = new QProgressBar;
    FProgress->setObjectName(QStringLiteral("ThumbnailProgress"));
    FProgress->setFormat(QStringLiteral("%v / %m"));
    connect(FModel, &TPictureListModel::Progress, this, &TPicturesPage::ShowProgress);

    auto* Add = new QPushButton(ParentText("PicturesAdd"));
    Add->setObjectName(QStringLiteral("Add"));
    FEarlier = new QPushButton(ParentText("PicturesEarlier"));
    FLater = new QPushButton(ParentText("PicturesLater"));
    FHide = new QPushButton(ParentText("PicturesHide"));
    FRemove = new QPushButton(ParentText("PicturesRemove"));
    FExport = new QPushButton(ParentText("PicturesExport"));
    connect(Add, &QPushButton::clicked, this, &TPicturesPage::AddPicture);
    connect(FEarlier, &QPushButton::clicked, this, [this] { MoveSelected(-1); });
    connect(FLater, &QPushButton::clicked, this, [this] { MoveSelected(1); });
    connect(FHide, &QPushButton::clicked, this, &TPicturesPage::ToggleHidden);
    connect(FRemove, &QPushButton::clicked, this, &TPicturesPage::RemoveSelected);
    connect(FExport, &QPushButton::clicked, this, &TPicturesPage::ExportSelected);
    // From the keyboard in the list: Ctrl+Left/Right move, Delete removes.
    auto Key = [this](QKeySequence Sequence, auto Action) {
        auto* Shortcut = new QShortcut(Sequence, FList);
        Shortcut->setContext(Qt::WidgetShortcut);
        connect(Shortcut, &QShortcut::activated, this, Action);
    };
    Key(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { MoveSelected(-1); });
    Key(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { MoveSelected(1); });
    Key(QKeySequence::Delete, [this] { RemoveSelected(); });

    auto* Help = new QLabel(ParentText("PicturesHelp"));
    Help->setWordWrap(true);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(Add);
    Buttons->addStretch(1);
    for (QPushButton* Button : {FEarlier, FLater, FHide, FRemove, FExport})
        Buttons->addWidget(Button);
    auto* Making = new QHBoxLayout;
    Making->addWidget(FMaking);
    Making->addWidget(FProgress, 1);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Help);
    Layout->addWidget(FList, 1);
    Layout->addLayout(Making);
    Layout->addLayout(Buttons);
    ShowProgress(FModel->DoneCount(), FModel->rowCount());
    ShowButtons();
}

TPicturesPage::~TPicturesPage() = default;

void TPicturesPage::Refresh() {
    const int Selected = SelectedIndex();
    FCatalog->Reload();
    FModel->CatalogChanged();
    Select(Selected);
    ShowButtons();
}

int TPicturesPage::SelectedIndex() const {
    const QModelIndexList Chosen = FList->selectionModel()->selectedIndexes();
    return Chosen.isEmpty() ? -1 : Chosen.front().row();
}

void TPicturesPage::Select(int Index) {
    if (Index < 0 || Index >= FModel->rowCount())
        return;
    const QModelIndex Item = FModel->index(Index);
    FList->setCurrentIndex(Item);
    FList->scrollTo(Item);
}

// Shown while small pictures are still being made in the background.
void TPicturesPage::ShowProgress(int Done, int Count) {
    FProgress->setRange(0, std::max(1, Count));
    FProgress->setValue(Done);
    FMaking->setVisible(Done < Count);
    FProgress->setVisible(Done < Count);
}

void TPicturesPage::ShowButtons() {
    const int Index = SelectedIndex();
    const bool Any = Index >= 0;
    FEarlier->setEnabled(Any && Index > 0);
    FLater->setEnabled(Any && Index + 1 < FModel->rowCount());
    for (QPushButton* Button : {FHide, FRemove, FExport})
        Button->setEnabled(Any);
    const bool Hidden = Any && FCatalog->Pictures()[std::size_t(Index)].Hidden;
    FHide->setText(ParentText(Hidden ? "PicturesShow" : "PicturesHide"));
}

void TPicturesPage::Change(const std::function<void()>& Edit, int SelectAfter) {
    try {
        Edit();
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("PicturesCannotChange").toStdString() + "\n" + Error.what());
    }
    FList->clearSelection();
    Refresh();
    Select(std::min(SelectAfter, FModel->rowCount() - 1));
}

void TPicturesPage::AddPicture() {
    TAddPictureDialog Dialog(this);
    if (PrepareAddDialog)
        PrepareAddDialog(Dialog);
    if (Dialog.exec() != QDialog::Accepted)
        return;
    int Added = -1;
    Change([&] { Added = FCatalog->Add(Dialog.Texts(), Dialog.Picture()); }, 0);
    Select(Added >= 0 ? Added : SelectedIndex());
}

void TPicturesPage::MoveSelected(int Delta) {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    Change([&] { FCatalog->Move(Index, Delta); }, std::max(0, Index + Delta));
}

void TPicturesPage::ToggleHidden() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
    const bool Hidden = FCatalog->Pictures()[std::size_t(Index)].Hidden;
    Change([&] { FCatalog->SetHidden(Index, !Hidden); }, Index);
}

void TPicturesPage::RemoveSelected() {
    const int Index = SelectedIndex();
    if (Index < 0)
        return;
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
    QString Name =
        QFileDialog::getSaveFileName(this, ParentText("PicturesExport"),
                                     Q(MyPicturesFolder() + "/" + ExtractFileName(Picture.Name)),
                                     ParentText("PicturesExportFilter"));
    if (Name.isEmpty())
        return;
    if (!Name.endsWith(QStringLiteral(".twk"), Qt::CaseInsensitive))
        Name += QStringLiteral(".twk");
    try {
        FCatalog->Export(Index, Name.toStdString());
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("WorkCannotExport", Name).toStdString() + "\n" + Error.what());
    }
}
