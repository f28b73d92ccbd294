// The pictures page's list and actions.
#include "parent/PicturesPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"
#include "parent/AddPictureDialogU.h"
#include "parent/ParentTextsU.h"
#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int ThumbnailSize = 128;

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// The picture as the child sees it, or an empty frame when its file cannot be read; a
// hidden picture is shown faded.
QPixmap Thumbnail(const TParentPicture& Picture, QString& Title) {
    QPixmap Shown(ThumbnailSize, ThumbnailSize);
    Shown.fill(Qt::transparent);
    try {
        TVxGraphic Loaded;
        Loaded.LoadFromFile(Picture.FileName);
        // In the language of the screens, as the paint screen shows it.
        Title = Q(ThemeSettings ? ThemeSettings->PictureTitle(Picture.Name, Loaded.Title())
                                : Loaded.Title());
        const QImage Image = ToQImage(Loaded.Image().Pixels)
                                 .scaled(ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
        QPainter Painter(&Shown);
        if (Picture.Hidden)
            Painter.setOpacity(0.35);
        Painter.drawImage((ThumbnailSize - Image.width()) / 2, (ThumbnailSize - Image.height()) / 2,
                          Image);
    } catch (...) {
        // A picture that cannot be read is still listed, to be removed.
    }
    return Shown;
}

} // namespace

TPicturesPage::TPicturesPage(std::unique_ptr<TParentCatalog> Catalog, QWidget* Parent)
    : QWidget(Parent), FCatalog(std::move(Catalog)) {
    FList = new QListWidget;
    FList->setObjectName(QStringLiteral("PictureList"));
    FList->setViewMode(QListView::IconMode);
    FList->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    FList->setGridSize(QSize(ThumbnailSize + 32, ThumbnailSize + 44));
    FList->setResizeMode(QListView::Adjust);
    FList->setMovement(QListView::Static);
    FList->setWordWrap(true);
    FList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(FList, &QListWidget::itemSelectionChanged, this, &TPicturesPage::ShowButtons);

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
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Help);
    Layout->addWidget(FList, 1);
    Layout->addLayout(Buttons);
    Refresh();
}

TPicturesPage::~TPicturesPage() = default;

void TPicturesPage::Refresh() {
    const int Selected = SelectedIndex();
    FCatalog->Reload();
    FList->clear();
    const std::vector<TParentPicture>& Pictures = FCatalog->Pictures();
    for (std::size_t I = 0; I < Pictures.size(); ++I) {
        const TParentPicture& Picture = Pictures[I];
        QString Title = Q(ChangeFileExt(Picture.Name, ""));
        const QPixmap Shown = Thumbnail(Picture, Title);
        auto* Item = new QListWidgetItem(
            QIcon(Shown), Picture.Hidden ? ParentText("PicturesHidden", Title) : Title);
        Item->setToolTip(Q(Picture.FileName));
        FList->addItem(Item);
    }
    Select(Selected);
    ShowButtons();
}

int TPicturesPage::SelectedIndex() const {
    const QList<QListWidgetItem*> Chosen = FList->selectedItems();
    return Chosen.isEmpty() ? -1 : FList->row(Chosen.front());
}

void TPicturesPage::Select(int Index) {
    if (Index < 0 || Index >= FList->count())
        return;
    FList->setCurrentRow(Index);
    FList->scrollToItem(FList->item(Index));
}

void TPicturesPage::ShowButtons() {
    const int Index = SelectedIndex();
    const bool Any = Index >= 0;
    FEarlier->setEnabled(Any && Index > 0);
    FLater->setEnabled(Any && Index + 1 < FList->count());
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
    Select(std::min(SelectAfter, FList->count() - 1));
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
    const TParentPicture& Picture = FCatalog->Pictures()[std::size_t(Index)];
    const QString Question =
        ParentText(Picture.Own ? "PicturesRemoveOwnQuestion" : "PicturesRemoveQuestion",
                   FList->item(Index)->text());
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
