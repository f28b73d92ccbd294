// The child's work page's lists and actions.
#include "parent/WorkPageU.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "painting/GraphicsUtilU.h"
#include "parent/FileDialogsU.h"
#include "parent/ParentTextsU.h"
#include "platform/PrinterU.h"
#include "platform/QtConvertU.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <exception>
#include <map>
#include <stdexcept>

namespace {

// Shows a child's work as thumbnails in two lists, saved and kept, and acts on the one selected
// item. Refresh reads the folder into FItems and gives each list entry its index there; Selected
// turns that index back into an item, and the four actions start from it. Entries and FItems must
// therefore change together, which is why ShowFolder and DeleteSelected end in Refresh. A failed
// action shows a warning, while FNote tells of a print or export that worked.
constexpr int ThumbnailSize = 128;

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

} // namespace

// The lists, labels and buttons must all exist before the Refresh at the end, which fills the
// lists and then sets the state of the buttons. Widgets made here without a parent get this page
// as theirs through the layout.
TWorkPage::TWorkPage(std::string Folder, TTitleLookup TitleOf, QWidget* Parent)
    : QWidget(Parent), FFolder(std::move(Folder)), FTitleOf(std::move(TitleOf)) {
    FSaved = MakeList("SavedList");
    FKept = MakeList("KeptList");
    FEmpty = new QLabel(ParentText("WorkEmpty"));
    FEmpty->setWordWrap(true);
    FNote = new QLabel;
    FNote->setObjectName(QStringLiteral("Note"));
    FNote->setWordWrap(true);
    FOpen = new QPushButton(ParentText("WorkOpen"));
    FPrint = new QPushButton(ParentText("WorkPrint"));
    FExport = new QPushButton(ParentText("WorkExport"));
    FDelete = new QPushButton(ParentText("WorkDelete"));
    FDelete->setObjectName(QStringLiteral("Delete"));
    connect(FOpen, &QPushButton::clicked, this, &TWorkPage::OpenSelected);
    connect(FPrint, &QPushButton::clicked, this, &TWorkPage::PrintSelected);
    connect(FExport, &QPushButton::clicked, this, &TWorkPage::ExportSelected);
    connect(FDelete, &QPushButton::clicked, this, &TWorkPage::DeleteSelected);
    auto* Again = new QPushButton(ParentText("WorkRefresh"));
    connect(Again, &QPushButton::clicked, this, &TWorkPage::Refresh);

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(Again);
    Buttons->addStretch(1);
    for (QPushButton* Button : {FOpen, FPrint, FExport, FDelete})
        Buttons->addWidget(Button);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(new QLabel(ParentText("WorkSaved")));
    Layout->addWidget(FSaved, 1);
    Layout->addWidget(new QLabel(ParentText("WorkKept")));
    Layout->addWidget(FKept, 1);
    Layout->addWidget(FEmpty);
    Layout->addWidget(FNote);
    Layout->addLayout(Buttons);
    Refresh();
}

QListWidget* TWorkPage::MakeList(const char* Name) {
    auto* List = new QListWidget;
    List->setObjectName(QLatin1String(Name));
    List->setViewMode(QListView::IconMode);
    List->setIconSize(QSize(ThumbnailSize, ThumbnailSize));
    // A cell of 160 by 168 leaves room around the 128-pixel icon for the caption of a title and a
    // time.
    List->setGridSize(QSize(ThumbnailSize + 32, ThumbnailSize + 40));
    List->setResizeMode(QListView::Adjust);
    List->setMovement(QListView::Static);
    List->setWordWrap(true);
    List->setSelectionMode(QAbstractItemView::SingleSelection);
    // One selection across both lists: choosing in one clears the other.
    connect(List, &QListWidget::itemSelectionChanged, this, [this, List] {
        // Clearing the other list runs this handler again for that list. It then finds no
        // selection there and clears nothing; without the test, that second call would undo the
        // choice just made.
        if (!List->selectedItems().isEmpty())
            (List == FSaved ? FKept : FSaved)->clearSelection();
        ShowButtons();
    });
    connect(List, &QListWidget::itemActivated, this, &TWorkPage::OpenSelected);
    return List;
}

void TWorkPage::ShowFolder(std::string Folder, std::vector<std::string> Skipped) {
    FFolder = std::move(Folder);
    FSkipped = std::move(Skipped);
    Refresh();
}

void TWorkPage::Refresh() {
    // The entries go before FItems is replaced, since the index each one holds is good only for
    // the items it was made from.
    FSaved->clear();
    FKept->clear();
    FItems = ListChildWork(FFolder, FSkipped);
    std::map<std::string, std::string> Titles; // many saves of one picture: looked up once
    for (std::size_t I = 0; I < FItems.size(); ++I) {
        const TWorkItem& Item = FItems[I];
        // The transparent square stays when the picture cannot be loaded, so such an entry keeps
        // the same icon space as the others.
        QPixmap Thumbnail(ThumbnailSize, ThumbnailSize);
        Thumbnail.fill(Qt::transparent);
        try {
            const QImage Image = LoadQImage(Item.FileName);
            // The longer side becomes 128 and the shape is kept: a picture of 1600 by 1200 shrinks
            // to 128 by 96.
            Thumbnail = QPixmap::fromImage(Image.scaled(
                ThumbnailSize, ThumbnailSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        } catch (const std::exception&) {
            // A file that cannot be read is still listed, to be deleted.
        }
        const std::string Stem = PictureStemOf(Item);
        // An empty title is remembered too, so a picture the book does not know is also looked up
        // only once per Refresh.
        auto Title = Titles.find(Stem);
        if (Title == Titles.end())
            Title = Titles.emplace(Stem, FTitleOf ? FTitleOf(Stem) : std::string()).first;
        auto* Entry = new QListWidgetItem(QIcon(Thumbnail), Caption(Item, Title->second));
        // The place in FItems, which Selected reads back; it is the only link from an entry to its
        // item.
        Entry->setData(Qt::UserRole, qulonglong(I));
        Entry->setToolTip(Q(Item.FileName));
        (Item.Kind == TWorkKind::Saved ? FSaved : FKept)->addItem(Entry);
    }
    FEmpty->setVisible(FItems.empty());
    ShowButtons();
}

// The time is that of the file's last change, read from the disk at each Refresh and written in
// the short form of the default locale.
QString TWorkPage::Caption(const TWorkItem& Item, const std::string& Title) const {
    const QDateTime When = QFileInfo(Q(Item.FileName)).lastModified();
    return Q(Title.empty() ? PictureStemOf(Item) : Title) + QLatin1Char('\n') +
           QLocale().toString(When, QLocale::ShortFormat);
}

// The pointer leads into FItems, so it must not be kept across a Refresh. The selection handler
// leaves at most one entry chosen in the two lists, so the order of the search does not matter.
const TWorkItem* TWorkPage::Selected() const {
    for (const QListWidget* List : {FSaved, FKept})
        if (const QList<QListWidgetItem*> Chosen = List->selectedItems(); !Chosen.isEmpty())
            return &FItems[std::size_t(Chosen.front()->data(Qt::UserRole).toULongLong())];
    return nullptr;
}

// Runs after each change of selection and after each Refresh. With nothing selected all four
// buttons are off and the last one has its wording for a saved picture.
void TWorkPage::ShowButtons() {
    const TWorkItem* Item = Selected();
    for (QPushButton* Button : {FOpen, FPrint, FExport, FDelete})
        Button->setEnabled(Item != nullptr);
    FDelete->setText(
        ParentText(Item && Item->Kind == TWorkKind::Kept ? "WorkClear" : "WorkDelete"));
}

// Runs from the button and also when an entry is activated, which can happen with nothing
// selected, so the item is tested here as well. The note goes first, so that word of an earlier
// action does not stay beside this one.
void TWorkPage::OpenSelected() {
    FNote->clear();
    if (const TWorkItem* Item = Selected(); Item && !OpenDocument(Item->FileName))
        ShowWarning(ParentText("WorkCannotOpen", Q(Item->Name)).toStdString());
}

void TWorkPage::PrintSelected() {
    const TWorkItem* Item = Selected();
    if (!Item)
        return;
    FNote->clear();
    try {
        // Loaded before the printer is opened, so a file that cannot be read starts no print job.
        const TBitmap Image = LoadImageFile(Item->FileName);
        std::unique_ptr<TPainterPrinter> Printer = OpenPrinter();
        // Only a picture wider than it is high turns the page; a square one prints in portrait.
        Printer->SetOrientation(Image.Width() > Image.Height() ? TPrinterOrientation::poLandscape
                                                               : TPrinterOrientation::poPortrait);
        Printer->SetTitle(Item->Name);
        Printer->BeginDoc();
        // Only failures after BeginDoc come to the inner handler; earlier ones go straight to the
        // outer one, as there is no job to abort yet.
        try {
            int Width = Printer->PageWidth(), Height = Printer->PageHeight();
            FitSize(Image.Width(), Image.Height(), Width, Height);
            // Half of the space left over goes on each side: a width of 1600 on a page 2000 wide
            // gives a Left of 200.
            const int Left = (Printer->PageWidth() - Width) / 2;
            const int Top = (Printer->PageHeight() - Height) / 2;
            Printer->StretchDraw(TRect{Left, Top, Left + Width, Top + Height}, Image);
            Printer->EndDoc();
        } catch (...) {
            // The begun job is given up first, then the error is passed on so that the outer
            // handler can show its reason.
            Printer->Abort();
            throw;
        }
        FNote->setText(ParentText("WorkPrinted", Q(CurrentPrinterName())));
    } catch (const std::exception& Error) {
        ShowWarning(Error.what());
    }
}

void TWorkPage::ExportSelected() {
    const TWorkItem* Item = Selected();
    if (!Item)
        return;
    FNote->clear();
    // The suggestion keeps the file's own name with the new ending, so cat.bmp is offered as
    // cat.png.
    const QString Suggested = DialogStartPath(
        MyPicturesFolder(), Q(ChangeFileExt(ExtractFileName(Item->FileName), ".png")));
    QString Name = QFileDialog::getSaveFileName(this, ParentText("WorkExport"), Suggested,
                                                ParentText("WorkExportFilter"));
    if (Name.isEmpty())
        return;
    // The ending is added, not exchanged: cat becomes cat.png, cat.jpg becomes cat.jpg.png, and
    // cat.PNG stays as it is.
    if (!Name.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        Name += QStringLiteral(".png");
    try {
        const QImage Image = LoadQImage(Item->FileName);
        // Written whole or not at all, like every file the program writes.
        QSaveFile File(Name);
        // The steps stop at the first that fails. The file under Name is replaced only by commit;
        // without it QSaveFile drops what was written.
        if (!File.open(QIODevice::WriteOnly) || !Image.save(&File, "PNG") || !File.commit())
            throw std::runtime_error(File.errorString().toStdString());
        FNote->setText(ParentText("WorkExported", Name));
    } catch (const std::exception& Error) {
        ShowWarning(ParentText("WorkCannotExport", Name).toStdString() + "\n" + Error.what());
    }
}

void TWorkPage::DeleteSelected() {
    const TWorkItem* Item = Selected();
    if (!Item)
        return;
    const char* Question =
        Item->Kind == TWorkKind::Kept ? "WorkClearQuestion" : "WorkDeleteQuestion";
    if (!ConfirmYesNo(ParentText(Question, Q(Item->Name)).toStdString()))
        return;
    FNote->clear();
    try {
        DeleteChildWork(*Item);
    } catch (const std::exception& Error) {
        ShowWarning(Error.what());
    }
    // Runs after a failure too, so the lists show what the folder holds now. Item must not be used
    // after this, as it pointed into the old FItems.
    Refresh();
}
