// The pictures page over a shipped catalogue and a user's data folder: a picture added from
// a drawing reaches the program's book and colours without leaking, and the parent's order,
// hidden and removed pictures stay, kept apart from the shipped catalogue.
#include "FakePlatform.h"
#include "ParentTests.h"
#include "SettingLines.h"
#include "TempFolder.h"
#include "Warnings.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"
#include "files/VxGraphicU.h"
#include "lineart/BookSizeU.h"
#include "painting/RasterOpsU.h"
#include "parent/AddPictureDialogU.h"
#include "parent/PictureListModelU.h"
#include "parent/PicturesPageU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// A square outline on a transparent page, with a gap of two pixels in its right side: the
// fill leaks through it unless the gap is closed.
void WriteDrawingWithGap(const QString& FileName) {
    QImage Drawing(24, 24, QImage::Format_ARGB32);
    Drawing.fill(Qt::transparent);
    for (int I = 4; I < 20; ++I) {
        Drawing.setPixel(I, 4, qRgb(20, 20, 20));
        Drawing.setPixel(I, 19, qRgb(20, 20, 20));
        Drawing.setPixel(4, I, qRgb(20, 20, 20));
        if (I != 11 && I != 12)
            Drawing.setPixel(19, I, qRgb(20, 20, 20));
    }
    QVERIFY(Drawing.save(FileName, "PNG"));
}

// The titles once every picture's file has been read (the list reads them as it shows them).
QStringList Texts(const QListView* List) {
    const auto* Model = static_cast<const TPictureListModel*>(List->model());
    auto AllMade = [&] {
        bool Made = true;
        for (int I = 0; I < Model->rowCount(); ++I)
            if (!Model->IsMade(I)) {
                Model->index(I).data(Qt::DecorationRole); // asks for it
                Made = false;
            }
        return Made;
    };
    QDeadlineTimer Deadline(5000);
    while (!AllMade() && !Deadline.hasExpired())
        QCoreApplication::processEvents();
    QStringList Result;
    for (int I = 0; I < Model->rowCount(); ++I)
        Result << Model->index(I).data().toString();
    return Result;
}

std::vector<std::string> Names(const TParentCatalog& Catalog) {
    std::vector<std::string> Result;
    for (const TParentPicture& Picture : Catalog.Pictures())
        Result.push_back(Picture.Name + (Picture.Hidden ? " hidden" : ""));
    return Result;
}

} // namespace

class TPicturesPageTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addedPictureIsInTheBookAndItsFillStaysInside();
    void addedPictureIsFittedIntoTheBooksSize();
    void orderHiddenAndRemovedAreKeptPerUser();
    void exportWritesAPictureFile();
    void unwritableCatalogueIsSaidAndNothingChanges();
    void longBookShowsItsFirstPageWithoutMakingTheRest();
    void droppedPictureMovesInTheBook();
    void toTheFrontAndToTheBack();
    void removedShippedPictureComesBack();
    void childWorkFindsThePicturesTitle();

private:
    std::string Data() const { return FDir.path().toStdString() + "/data/"; }
    std::string UserData() const { return FDir.path().toStdString() + "/user/"; }
    void WritePicture(const std::string& Name);
    void OpenPage();
    QListView* List() { return FPage->findChild<QListView*>("PictureList"); }
    // Adds the drawing through the add dialog, as a parent does, with CloseGaps set, at its
    // own size or (Fitted) fitted as the dialog proposes.
    void AddThroughDialog(const QString& Drawing, const QString& Title, int CloseGaps,
                          bool Fitted = false);
    // Answers the page's yes/no questions with Yes.
    void AnswerYes();
    // Drops Data as the list does; false when the model refuses it.
    bool Drop(const QMimeData& Data, int Row, int OnRow);

    QTemporaryDir FDir;
    std::string FOldProgram, FOldUserData;
    std::string FShippedCatalog;
    std::unique_ptr<TInstalledPlatform<>> FPlatform; // answers no until told otherwise
    std::unique_ptr<TIniSet> FIniSet;
    std::unique_ptr<TPicturesPage> FPage;
};

void TPicturesPageTests::init() {
    std::filesystem::remove_all(FDir.path().toStdString());
    std::filesystem::create_directories(FDir.path().toStdString());
    FOldProgram = ProgramFolder;
    FOldUserData = UserDataFolder;
    FPlatform = std::make_unique<TInstalledPlatform<>>();
    ProgramFolder = Data();
    UserDataFolder = UserData();
    WriteTextFile(Data() + "tintwick.ini", "[System]\n" +
                                               SettingLine(Settings::App, "settings.ini") +
                                               SettingLine(Settings::Lang, "English"));
    WriteTextFile(Data() + "settings.ini",
                  "[Path]\n" + SettingLine(Settings::CatalogFolder, "[ProgramFolder]\\pictures\\"));
    WriteTextFile(Data() + "tintwick_English.ini",
                  ReadTextFile(std::string(TINTWICK_DATA_DIR) + "tintwick_English.ini"));
    FShippedCatalog = "[Catalog]\nsun.twk=\nhouse.twk=\nboat.twk=\n";
    WriteTextFile(Data() + "catalog.ini", FShippedCatalog);
    for (const char* Name : {"sun.twk", "house.twk", "boat.twk"})
        WritePicture(Name);
    FIniSet = std::make_unique<TIniSet>(Data() + "tintwick");
    ThemeSettings = FIniSet.get();
    OpenPage();
}

void TPicturesPageTests::cleanup() {
    FPage.reset();
    ThemeSettings = nullptr;
    FIniSet.reset();
    ProgramFolder = FOldProgram;
    UserDataFolder = FOldUserData;
    FPlatform.reset();
}

void TPicturesPageTests::WritePicture(const std::string& Name) {
    TBitmap Image(8, 6);
    Image.Fill(clWhite);
    Image.SetPixel(3, 3, clBlack);
    ForceDirectories(Data() + "pictures");
    SaveVxGraphic(Data() + "pictures/" + Name, ChangeFileExt(Name, ""), "Ann", "", Image);
}

void TPicturesPageTests::OpenPage() {
    FPage = std::make_unique<TPicturesPage>(
        std::make_unique<TParentCatalog>(
            VxIni().Catalog(), [](const std::string& Name) { return VxIni().CatalogFile(Name); }),
        FDir.path().toStdString() + "/thumbnails/");
}

void TPicturesPageTests::AddThroughDialog(const QString& Drawing, const QString& Title,
                                          int CloseGaps, bool Fitted) {
    FPage->PrepareAddDialog = [=](TAddPictureDialog& Dialog) {
        QVERIFY(Dialog.LoadDrawing(Drawing));
        QVERIFY(Dialog.findChild<QCheckBox*>("Fit")->isChecked()); // proposed for every drawing
        Dialog.findChild<QCheckBox*>("Fit")->setChecked(Fitted);
        Dialog.findChild<QLineEdit*>("Title")->setText(Title);
        Dialog.findChild<QSpinBox*>("CloseGaps")->setValue(CloseGaps);
        QTimer::singleShot(0, &Dialog, &QDialog::accept);
    };
    FPage->AddPicture();
}

void TPicturesPageTests::AnswerYes() {
    (*FPlatform)->AnswerYes = true;
}

// As the list hands a drop to its model: onto a picture (Row -1, Parent the picture), or
// between two (Row the place before, Parent none). A drag between windows needs a desktop.
bool TPicturesPageTests::Drop(const QMimeData& Data, int Row, int OnRow) {
    QAbstractItemModel* Model = List()->model();
    const QModelIndex On = OnRow >= 0 ? Model->index(OnRow, 0) : QModelIndex();
    if (!Model->canDropMimeData(&Data, Qt::MoveAction, Row, 0, On))
        return false;
    Model->dropMimeData(&Data, Qt::MoveAction, Row, 0, On);
    return true;
}

void TPicturesPageTests::addedPictureIsInTheBookAndItsFillStaysInside() {
    const QString Drawing = FDir.filePath(QStringLiteral("square.png"));
    WriteDrawingWithGap(Drawing);
    struct TCase {
        const char* Title;
        int CloseGaps;
        const char* Name;
        bool Leaks;
    };
    for (const TCase& Case : {TCase{"Open square", 0, "open_square.twk", true},
                              TCase{"My square!", 2, "my_square.twk", false}}) {
        AddThroughDialog(Drawing, QString::fromLatin1(Case.Title), Case.CloseGaps);
        // The program's own catalogue reading finds it at the end of the book.
        const std::vector<std::string> Book = VxIni().ReadCatalog();
        QCOMPARE(QString::fromStdString(Book.back()), QString::fromLatin1(Case.Name));
        const std::string File = VxIni().CatalogFile(Book.back());
        QCOMPARE(QString::fromStdString(File),
                 QString::fromStdString(UserData() + "pictures/" + Case.Name));
        TVxGraphic Picture;
        Picture.LoadFromFile(File);
        QCOMPARE(QString::fromStdString(Picture.Title()), QString::fromLatin1(Case.Title));
        TBitmap Page = Picture.Image().Pixels;
        QCOMPARE(Page.Pixel(19, 5), clBlack); // the outline is there, the transparency white
        QCOMPARE(Page.Pixel(1, 1), clWhite);
        FloodFillBorder(Page, TPoint{10, 10}, clBlack, RGB(255, 0, 0), mmOver);
        QCOMPARE(Page.Pixel(10, 10), RGB(255, 0, 0));
        QVERIFY2((Page.Pixel(1, 1) != clWhite) == Case.Leaks, Case.Title);
        QCOMPARE(List()->currentIndex().row(), List()->model()->rowCount() - 1);
    }
    QCOMPARE(Texts(List()).mid(3), (QStringList{"Open square", "My square!"}));
    QCOMPARE(ReadTextFile(Data() + "catalog.ini"), FShippedCatalog);
    QVERIFY(!std::filesystem::exists(Data() + "pictures/my_square.twk"));
}

// A drawing of any size is fitted into the book's size for its orientation, as the shipped
// pictures are made, unless the parent says otherwise.
void TPicturesPageTests::addedPictureIsFittedIntoTheBooksSize() {
    struct TCase {
        int Width, Height;
        const char* Name;
        TBookSize Expected;
    };
    for (const TCase& Case : {TCase{40, 30, "small_wide.twk", BookLandscape},
                              TCase{30, 40, "small_tall.twk", BookPortrait},
                              TCase{2000, 1000, "large_wide.twk", {1600, 800}}}) {
        const QString Drawing = FDir.filePath(QString::fromLatin1(Case.Name) + ".png");
        QImage Image(Case.Width, Case.Height, QImage::Format_RGB32);
        Image.fill(Qt::white);
        for (int X = 0; X < Case.Width; ++X)
            Image.setPixel(X, Case.Height / 2, qRgb(0, 0, 0));
        QVERIFY(Image.save(Drawing, "PNG"));
        AddThroughDialog(Drawing, QString::fromLatin1(Case.Name).chopped(4), 0, true);
        TVxGraphic Picture;
        Picture.LoadFromFile(VxIni().CatalogFile(VxIni().ReadCatalog().back()));
        QCOMPARE(Picture.Width(), Case.Expected.Width);
        QCOMPARE(Picture.Height(), Case.Expected.Height);
    }
}

void TPicturesPageTests::orderHiddenAndRemovedAreKeptPerUser() {
    AnswerYes();
    FPage->Select(2); // boat
    FPage->MoveSelected(-1);
    FPage->Select(0); // sun
    FPage->ToggleHidden();
    QCOMPARE(Texts(List()), (QStringList{"sun (hidden)", "boat", "house"}));
    FPage->Select(2); // house
    FPage->RemoveSelected();

    OpenPage(); // read back afresh
    QCOMPARE(Names(FPage->Catalog()), (std::vector<std::string>{"sun.twk hidden", "boat.twk"}));
    QCOMPARE(VxIni().ReadCatalog(), (std::vector<std::string>{"boat.twk"}));
    QCOMPARE(ReadTextFile(Data() + "catalog.ini"), FShippedCatalog);
    QVERIFY(FileExists(Data() + "pictures/house.twk"));

    // A picture shipped later joins at the end; the removed one stays away.
    WriteTextFile(Data() + "catalog.ini", FShippedCatalog + "kite.twk=\n");
    WritePicture("kite.twk");
    // The paint screen drops a picture whose file has gone; the hidden one stays hidden.
    VxIni().WriteCatalog({"kite.twk"});
    FPage->Refresh();
    QCOMPARE(Names(FPage->Catalog()), (std::vector<std::string>{"sun.twk hidden", "kite.twk"}));

    // An own picture removed takes its file along.
    const TBitmap Image(5, 5);
    const int Own = int(FPage->Catalog().Pictures().size());
    TParentCatalog Editing(VxIni().Catalog(),
                           [](const std::string& Name) { return VxIni().CatalogFile(Name); });
    QCOMPARE(Editing.Add({"Kite", "", ""}, Image), Own);
    const std::string OwnFile = UserData() + "pictures/kite_2.twk";
    QVERIFY(FileExists(OwnFile)); // "kite" is shipped, so the new one takes the next name
    FPage->Refresh();
    FPage->Select(Own);
    FPage->RemoveSelected();
    QVERIFY(!FileExists(OwnFile));
    QCOMPARE(Names(FPage->Catalog()), (std::vector<std::string>{"sun.twk hidden", "kite.twk"}));
}

void TPicturesPageTests::exportWritesAPictureFile() {
    const std::string Exported = FDir.path().toStdString() + "/out/boat copy.twk";
    ForceDirectories(ExtractFileDir(Exported));
    FPage->Catalog().Export(2, Exported);
    TVxGraphic Copy, Original;
    Copy.LoadFromFile(Exported);
    Original.LoadFromFile(Data() + "pictures/boat.twk");
    QCOMPARE(QString::fromStdString(Copy.Title()), QStringLiteral("boat"));
    QVERIFY(Copy.Image().Pixels == Original.Image().Pixels);
}

void TPicturesPageTests::unwritableCatalogueIsSaidAndNothingChanges() {
    // The user's data folder is a file, so nothing can be stored below it.
    WriteTextFile(FDir.path().toStdString() + "/blocker", "");
    UserDataFolder = FDir.path().toStdString() + "/blocker/tintwick/";
    OpenPage();
    TWarningCollector Warnings;
    FPage->Select(1);
    FPage->MoveSelected(1);
    QCOMPARE(Warnings.Warnings.size(), std::size_t(1));
    QCOMPARE(Texts(List()), (QStringList{"sun", "house", "boat"}));
    QCOMPARE(ReadTextFile(Data() + "catalog.ini"), FShippedCatalog);
}

// The rows the list shows within its viewport.
std::vector<int> VisibleRows(const QListView& List) {
    std::vector<int> Rows;
    const QRect View = List.viewport()->rect();
    for (int Row = 0; Row < List.model()->rowCount(); ++Row) {
        const QRect Cell = List.visualRect(List.model()->index(Row, 0));
        if (Cell.intersects(View))
            Rows.push_back(Row);
        else if (!Rows.empty())
            break;
    }
    return Rows;
}

// A user's book of 3,000 entries, of which the first and the last forty are there: the page
// shows its first page having made only those, the pictures scrolled to are made next, and
// the rest is made into the cache in the background, with its progress shown meanwhile and
// nothing of it kept in memory.
void TPicturesPageTests::longBookShowsItsFirstPageWithoutMakingTheRest() {
    constexpr int Count = 3000, Present = 40;
    std::string Catalog = "[Catalog]\n";
    for (int I = 0; I < Count; ++I) {
        const std::string Name = "many/p" + std::to_string(I) + ".twk";
        Catalog += Name + "=\n";
        if (I < Present || I >= Count - Present) {
            TBitmap Image(40, 30);
            Image.Fill(clWhite);
            ForceDirectories(UserData() + "pictures/many");
            SaveVxGraphic(UserData() + "pictures/" + Name, "P" + std::to_string(I), "", "", Image);
        }
    }
    WriteTextFile(UserData() + "catalog.ini", Catalog);
    OpenPage();
    FPage->resize(800, 600);
    FPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
    const TPictureListModel& Model = FPage->ListModel();
    QCOMPARE(Model.rowCount(), Count + 3); // the shipped three at the end

    auto WaitUntilShownAreMade = [&] {
        QDeadlineTimer Deadline(10000);
        for (;;) {
            const std::vector<int> Rows = VisibleRows(*List());
            if (!Rows.empty() &&
                std::all_of(Rows.begin(), Rows.end(), [&](int Row) { return Model.IsMade(Row); }))
                return Rows;
            if (Deadline.hasExpired())
                return std::vector<int>();
            QCoreApplication::processEvents();
        }
    };
    const std::vector<int> FirstPage = WaitUntilShownAreMade();
    QVERIFY(!FirstPage.empty());
    QCOMPARE(FirstPage.front(), 0);
    QVERIFY2(Model.MadeCount() <= int(FirstPage.size()) + 8, "made more than the first page");
    QCOMPARE(Model.index(0).data().toString(), QStringLiteral("P0"));
    auto* Progress = FPage->findChild<QProgressBar*>("ThumbnailProgress");
    QVERIFY(Model.DoneCount() < Model.rowCount());
    QVERIFY(Progress->isVisible());

    List()->scrollTo(Model.index(Count - 1));
    const std::vector<int> Scrolled = WaitUntilShownAreMade();
    QVERIFY(!Scrolled.empty());
    QVERIFY(std::find(Scrolled.begin(), Scrolled.end(), Count - 1) != Scrolled.end());
    QCOMPARE(Model.index(Count - 1).data().toString(), "P" + QString::number(Count - 1));
    const int MadeShown = Model.MadeCount();

    QDeadlineTimer Deadline(60000);
    while (Model.DoneCount() < Model.rowCount() && !Deadline.hasExpired())
        QCoreApplication::processEvents();
    QCOMPARE(Model.DoneCount(), Model.rowCount());
    QVERIFY(!Progress->isVisible());
    QCOMPARE(Model.MadeCount(), MadeShown); // the background kept nothing in memory
    std::size_t Cached = 0;
    for (const auto& File :
         std::filesystem::directory_iterator(FDir.path().toStdString() + "/thumbnails/"))
        Cached += File.path().extension() == ".bmp";
    QCOMPARE(Cached, std::size_t(2 * Present + 3));
}

// A drag carries the picture's row; the drop stores the new order at once.
void TPicturesPageTests::droppedPictureMovesInTheBook() {
    for (const char* Name : {"kite.twk", "tree.twk", "moon.twk"}) {
        WritePicture(Name);
        FShippedCatalog += std::string(Name) + "=\n";
    }
    WriteTextFile(Data() + "catalog.ini", FShippedCatalog);
    OpenPage();
    const QStringList Start{"sun", "house", "boat", "kite", "tree", "moon"};
    QCOMPARE(Texts(List()), Start);
    QCOMPARE(List()->dragDropMode(), QAbstractItemView::DragDrop);
    QVERIFY(List()->dragEnabled());
    struct TCase {
        const char* Name;
        int From;
        int Row;   // the place before which it is dropped, -1 for none
        int OnRow; // the picture it is dropped on, -1 for none
        QStringList Book;
    };
    const TCase Cases[] = {
        {"the last onto the first", 5, -1, 0, {"moon", "sun", "house", "boat", "kite", "tree"}},
        {"the first onto a later one", 0, -1, 3, {"house", "boat", "kite", "sun", "tree", "moon"}},
        {"between two, forward", 1, 4, -1, {"sun", "boat", "kite", "house", "tree", "moon"}},
        {"between two, back", 4, 1, -1, {"sun", "tree", "house", "boat", "kite", "moon"}},
        {"after the last", 1, -1, -1, {"sun", "boat", "kite", "tree", "moon", "house"}},
    };
    for (const TCase& Case : Cases) {
        std::filesystem::remove(UserData() + "catalog.ini"); // the shipped order again
        FPage->Refresh();
        QCOMPARE(Texts(List()), Start);
        QAbstractItemModel* Model = List()->model();
        std::unique_ptr<QMimeData> Dragged(Model->mimeData({Model->index(Case.From, 0)}));
        QVERIFY(Dragged);
        QVERIFY(Drop(*Dragged, Case.Row, Case.OnRow));
        QVERIFY2(Texts(List()) == Case.Book, Case.Name);
        QCOMPARE(FPage->SelectedIndex(), int(Case.Book.indexOf(Start[Case.From])));
        OpenPage(); // stored
        QVERIFY2(Texts(List()) == Case.Book, Case.Name);
    }

    // What is not a picture of this list, or one dragged before the book changed, is refused.
    QMimeData Text;
    Text.setText(QStringLiteral("moon"));
    QVERIFY(!Drop(Text, -1, 0));
    QAbstractItemModel* Model = List()->model();
    std::unique_ptr<QMimeData> Stale(Model->mimeData({Model->index(4, 0)}));
    FPage->Select(4);
    FPage->MoveSelected(-1);
    const QStringList Moved = Texts(List());
    QVERIFY(!Drop(*Stale, -1, 0));
    QCOMPARE(Texts(List()), Moved);
}

void TPicturesPageTests::toTheFrontAndToTheBack() {
    FPage->Select(2); // boat
    FPage->MoveSelectedTo(0);
    QCOMPARE(Texts(List()), (QStringList{"boat", "sun", "house"}));
    QCOMPARE(FPage->SelectedIndex(), 0);
    FPage->MoveSelectedTo(2);
    QCOMPARE(Texts(List()), (QStringList{"sun", "house", "boat"}));
    // From the keyboard in the list.
    FPage->show();
    QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
    List()->setFocus();
    FPage->Select(1);
    QTest::keyClick(List(), Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Texts(List()), (QStringList{"house", "sun", "boat"}));
    QTest::keyClick(List(), Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Texts(List()), (QStringList{"sun", "boat", "house"}));
    OpenPage();
    QCOMPARE(Texts(List()), (QStringList{"sun", "boat", "house"}));
}

void TPicturesPageTests::removedShippedPictureComesBack() {
    QPushButton* BringBack = FPage->findChild<QPushButton*>("BringBack");
    QVERIFY2(!BringBack->isEnabled(), "nothing removed yet");
    AnswerYes();
    FPage->Select(1); // house
    FPage->RemoveSelected();
    FPage->Select(0); // sun
    FPage->RemoveSelected();
    QCOMPARE(Texts(List()), QStringList{"boat"});
    QVERIFY(BringBack->isEnabled());
    QStringList Offered;
    FPage->PrepareBringBackDialog = [&](QDialog& Dialog) {
        auto* Removed = Dialog.findChild<QListWidget*>("RemovedList");
        for (int I = 0; I < Removed->count(); ++I)
            Offered << Removed->item(I)->text();
        Removed->item(1)->setSelected(true); // house, besides the first chosen already
        QTimer::singleShot(0, &Dialog, &QDialog::accept);
    };
    BringBack->click();
    QCOMPARE(Offered, (QStringList{"sun", "house"})); // in the shipped order
    QCOMPARE(Texts(List()), (QStringList{"boat", "sun", "house"}));
    QCOMPARE(FPage->SelectedIndex(), 2);
    QVERIFY(!BringBack->isEnabled());
    OpenPage();
    QCOMPARE(Texts(List()), (QStringList{"boat", "sun", "house"}));
    QVERIFY(FPage->Catalog().RemovedNames().empty());
    QCOMPARE(VxIni().ReadCatalog(), (std::vector<std::string>{"boat.twk", "sun.twk", "house.twk"}));
    QCOMPARE(ReadTextFile(Data() + "catalog.ini"), FShippedCatalog);

    // One not removed (or no longer shipped) is refused and the book stays.
    FPage->BringBack({"kite.twk"});
    QCOMPARE((*FPlatform)->Warnings.size(), std::size_t(1));
    QCOMPARE(Texts(List()), (QStringList{"boat", "sun", "house"}));
}

// The child's work names a saved picture by the book's title for its file.
void TPicturesPageTests::childWorkFindsThePicturesTitle() {
    struct TCase {
        const char* Stem;
        const char* Title;
    };
    for (const TCase& Case : {TCase{"boat", "boat"}, TCase{"BOAT", "boat"}, TCase{"kite", ""}})
        QCOMPARE(QString::fromStdString(FPage->Catalog().TitleOfStem(Case.Stem)),
                 QString::fromLatin1(Case.Title));
    // The language file's title wins over the file's own.
    WriteTextFile(Data() + "tintwick_English.ini", ReadTextFile(Data() + "tintwick_English.ini") +
                                                       "\n[PictureTitle]\nboat.twk=Sailing boat\n");
    FIniSet = std::make_unique<TIniSet>(Data() + "tintwick");
    ThemeSettings = FIniSet.get();
    QCOMPARE(QString::fromStdString(FPage->Catalog().TitleOfStem("boat")),
             QStringLiteral("Sailing boat"));
}

std::unique_ptr<QObject> MakePicturesPageTests() {
    return std::make_unique<TPicturesPageTests>();
}

#include "PicturesPageTest.moc"
