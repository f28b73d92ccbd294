// The child's work page over a save folder: what it lists, and that what a parent deletes
// or clears is gone, while a No keeps it.
#include "FakePlatform.h"
#include "ParentTests.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/ImageFilesU.h"
#include "parent/WorkPageU.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

void WriteImage(const std::string& FileName) {
    TBitmap Image(4, 3);
    Image.SetPixel(1, 1, RGB(200, 30, 30));
    TMemorySink Bytes;
    if (FileName.ends_with(".bmp"))
        EncodeBmp24(Image, Bytes);
    else
        EncodeGif(Image, Bytes);
    std::ofstream(FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.Bytes.data()),
               std::streamsize(Bytes.Bytes.size()));
}

QStringList Names(const QListWidget* List) {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
        Result << List->item(I)->text();
    return Result;
}

} // namespace

class TWorkPageTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsSavedPicturesAndKeptColourings();
    void deletedSaveIsGone();
    void clearedColouringTakesItsLinesAlong();

private:
    std::string Folder() const { return FDir.path().toStdString() + "/"; }
    QListWidget* List(const char* Name) { return FPage->findChild<QListWidget*>(Name); }
    // Selects Row of the list and answers the question with Yes or No.
    void DeleteRow(const char* ListName, int Row, bool Yes);

    QTemporaryDir FDir;
    std::unique_ptr<TInstalledPlatform<>> FPlatform; // answers no until told otherwise
    std::unique_ptr<TWorkPage> FPage;
};

void TWorkPageTests::init() {
    for (const char* Name :
         {"cat.001.gif", "cat.002.bmp", "cat.gif", "cat.Mask.gif", "dog.gif", ".dog.gif.Ab12Cd"})
        WriteImage(Folder() + Name);
    std::ofstream(Folder() + "notes.txt") << "not a picture";
    FPlatform = std::make_unique<TInstalledPlatform<>>();
    FPage = std::make_unique<TWorkPage>(Folder());
}

void TWorkPageTests::cleanup() {
    FPage.reset();
    FPlatform.reset();
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
}

void TWorkPageTests::DeleteRow(const char* ListName, int Row, bool Yes) {
    (*FPlatform)->Questions.clear();
    (*FPlatform)->AnswerYes = Yes;
    List(ListName)->setCurrentRow(Row);
    QPushButton* Delete = FPage->findChild<QPushButton*>("Delete");
    QVERIFY(Delete->isEnabled());
    Delete->click();
    QCOMPARE((*FPlatform)->Questions.size(), std::size_t(1));
}

void TWorkPageTests::listsSavedPicturesAndKeptColourings() {
    QCOMPARE(Names(List("SavedList")), (QStringList{"cat.001.gif", "cat.002.bmp"}));
    QCOMPARE(Names(List("KeptList")), (QStringList{"cat.gif", "dog.gif"}));
    QVERIFY2(!FPage->findChild<QPushButton*>("Delete")->isEnabled(), "nothing chosen");
    QVERIFY(!List("SavedList")->item(0)->icon().isNull());
}

void TWorkPageTests::deletedSaveIsGone() {
    DeleteRow("SavedList", 0, false);
    QVERIFY(std::filesystem::exists(Folder() + "cat.001.gif"));
    DeleteRow("SavedList", 0, true);
    QVERIFY(!std::filesystem::exists(Folder() + "cat.001.gif"));
    QCOMPARE(Names(List("SavedList")), QStringList{"cat.002.bmp"});
    QVERIFY2(std::filesystem::exists(Folder() + "cat.gif"), "the colouring is another file");
    // A page opened afresh does not find it either.
    FPage = std::make_unique<TWorkPage>(Folder());
    QCOMPARE(Names(List("SavedList")), QStringList{"cat.002.bmp"});
}

void TWorkPageTests::clearedColouringTakesItsLinesAlong() {
    DeleteRow("KeptList", 0, true);
    QVERIFY(!std::filesystem::exists(Folder() + "cat.gif"));
    QVERIFY(!std::filesystem::exists(Folder() + "cat.Mask.gif"));
    QVERIFY(std::filesystem::exists(Folder() + "cat.001.gif"));
    QCOMPARE(Names(List("KeptList")), QStringList{"dog.gif"});
}

std::unique_ptr<QObject> MakeWorkPageTests() {
    return std::make_unique<TWorkPageTests>();
}

#include "WorkPageTest.moc"
