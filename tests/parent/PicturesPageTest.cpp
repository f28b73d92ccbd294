// The pictures page over a shipped catalogue and a user's data folder: a picture added from
// a drawing reaches the program's book and colours without leaking, and the parent's order,
// hidden and removed pictures stay, kept apart from the shipped catalogue.
#include "FakePlatform.h"
#include "ParentTests.h"
#include "TempFolder.h"
#include "Warnings.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"
#include "files/VxGraphicU.h"
#include "painting/RasterOpsU.h"
#include "parent/AddPictureDialogU.h"
#include "parent/PicturesPageU.h"
#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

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

QStringList Texts(const QListWidget* List) {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
        Result << List->item(I)->text();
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
    void orderHiddenAndRemovedAreKeptPerUser();
    void exportWritesAPictureFile();
    void unwritableCatalogueIsSaidAndNothingChanges();

private:
    std::string Data() const { return FDir.path().toStdString() + "/data/"; }
    std::string UserData() const { return FDir.path().toStdString() + "/user/"; }
    void WritePicture(const std::string& Name);
    void OpenPage();
    QListWidget* List() { return FPage->findChild<QListWidget*>("PictureList"); }
    // Adds the drawing through the add dialog, as a parent does, with CloseGaps set.
    void AddThroughDialog(const QString& Drawing, const QString& Title, int CloseGaps);
    // Answers the page's yes/no questions with Yes.
    void AnswerYes();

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
    WriteTextFile(Data() + "tintwick.ini", "[System]\nApp=settings.ini\nLang=English\n");
    WriteTextFile(Data() + "settings.ini", "[Path]\nCatalog=[ProgramFolder]\\pictures\\\n");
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
    FPage = std::make_unique<TPicturesPage>(std::make_unique<TParentCatalog>(
        VxIni().Catalog(), [](const std::string& Name) { return VxIni().CatalogFile(Name); }));
}

void TPicturesPageTests::AddThroughDialog(const QString& Drawing, const QString& Title,
                                          int CloseGaps) {
    FPage->PrepareAddDialog = [=](TAddPictureDialog& Dialog) {
        QVERIFY(Dialog.LoadDrawing(Drawing));
        Dialog.findChild<QLineEdit*>("Title")->setText(Title);
        Dialog.findChild<QSpinBox*>("CloseGaps")->setValue(CloseGaps);
        QTimer::singleShot(0, &Dialog, &QDialog::accept);
    };
    FPage->AddPicture();
}

void TPicturesPageTests::AnswerYes() {
    (*FPlatform)->AnswerYes = true;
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
        QCOMPARE(List()->currentRow(), List()->count() - 1);
    }
    QCOMPARE(Texts(List()).mid(3), (QStringList{"Open square", "My square!"}));
    QCOMPARE(ReadTextFile(Data() + "catalog.ini"), FShippedCatalog);
    QVERIFY(!std::filesystem::exists(Data() + "pictures/my_square.twk"));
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

std::unique_ptr<QObject> MakePicturesPageTests() {
    return std::make_unique<TPicturesPageTests>();
}

#include "PicturesPageTest.moc"
