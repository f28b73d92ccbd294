// The child's work page over a save folder: what it lists (by the picture's title, with the
// date), that what a parent deletes or clears is gone while a No keeps it, and that a print
// is confirmed.
#include "FakePlatform.h"
#include "ParentTests.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/ImageFilesU.h"
#include "parent/FileDialogsU.h"
#include "parent/WorkPageU.h"

#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// The name alone picks the format: a name ending in .bmp gets bitmap bytes, and any other gets a
// GIF, so ".dog.gif.Ab12Cd" holds a whole GIF too.
void WriteImage(const std::string& FileName) {
    TBitmap Image(4, 3);
    Image.SetPixel(1, 1, RGB(200, 30, 30));
    TMemorySink Bytes;
    if (FileName.ends_with(".bmp"))
        EncodeBmp24(Image, Bytes);
    else
        EncodeGif(Image, Bytes);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before a page reads it.
    std::ofstream(FileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes.Bytes.data()),
               std::streamsize(Bytes.Bytes.size()));
}

// The titles: each item's first line.
QStringList Names(const QListWidget* List) {
    QStringList Result;
    for (int I = 0; I < List->count(); ++I)
        Result << List->item(I)->text().section(QLatin1Char('\n'), 0, 0);
    return Result;
}

// Counts finished documents and draws nothing. The page takes ownership of the printer, so the
// test cannot ask it afterwards; the count therefore goes into a variable of the test's through a
// reference, which must outlive the printer.
class TCountingPrinter : public TPainterPrinter {
public:
    explicit TCountingPrinter(int& Ended) : FEnded(Ended) {}
    void SetOrientation(TPrinterOrientation) override {}
    void SetTitle(const std::string&) override {}
    void BeginDoc() override {}
    int PageWidth() const override { return 400; }
    int PageHeight() const override { return 300; }
    void StretchDraw(const TRect&, const TBitmap&) override {}
    void FrameRect(const TRect&) override {}
    void EndDoc() override { ++FEnded; }
    void Abort() override {}

private:
    int& FEnded;
};

} // namespace

// Qt Test runs each private slot but init and cleanup as a test, on this one object, with init
// before and cleanup after each. The folder is thus shared by the tests, and its contents are made
// anew every time.
class TWorkPageTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void listsSavedPicturesAndKeptColourings();
    void eachChildSeesOnlyTheirOwnWork();
    void deletedSaveIsGone();
    void clearedColouringTakesItsLinesAlong();
    void itemsShowThePicturesTitleAndDate();
    void printIsConfirmedAndAFailureSaid();
    void dialogsStartInAFolderThatExists();

private:
    // Ends in a slash, so that a file name can be appended directly.
    std::string Folder() const { return FDir.path().toStdString() + "/"; }
    // Finds the list by its Qt object name and gives null if the page has no such list, so the
    // names used here must match those the page sets.
    QListWidget* List(const char* Name) { return FPage->findChild<QListWidget*>(Name); }
    // Selects Row of the list and answers the question with Yes or No.
    void DeleteRow(const char* ListName, int Row, bool Yes);

    // Members are destroyed in reverse order: the page goes first, then the platform it asks, and
    // the folder last.
    QTemporaryDir FDir;
    std::unique_ptr<TInstalledPlatform<>> FPlatform; // answers no until told otherwise
    std::unique_ptr<TWorkPage> FPage;
};

void TWorkPageTests::init() {
    // Two numbered saves and two colourings should be listed. The Mask file belongs to cat.gif,
    // and neither the dot file nor the text file may show up as an item.
    for (const char* Name :
         {"cat.001.gif", "cat.002.bmp", "cat.gif", "cat.Mask.gif", "dog.gif", ".dog.gif.Ab12Cd"})
        WriteImage(Folder() + Name);
    std::ofstream(Folder() + "notes.txt") << "not a picture";
    FPlatform = std::make_unique<TInstalledPlatform<>>();
    // The page fills its lists as it is made, so the files and the platform have to be there
    // before it.
    FPage = std::make_unique<TWorkPage>(Folder());
}

void TWorkPageTests::cleanup() {
    FPage.reset();
    FPlatform.reset();
    // FDir lives as long as the test object, so its folder is emptied by hand and made again for
    // the next test.
    std::filesystem::remove_all(Folder());
    std::filesystem::create_directories(Folder());
}

// The question is asked and answered within click(), so the answer is set beforehand. The earlier
// questions are cleared so that a count of one means this click asked exactly once. A failed check
// in here leaves only this helper, and the calling test runs on.
void TWorkPageTests::DeleteRow(const char* ListName, int Row, bool Yes) {
    (*FPlatform)->Questions.clear();
    (*FPlatform)->AnswerYes = Yes;
    List(ListName)->setCurrentRow(Row);
    QPushButton* Delete = FPage->findChild<QPushButton*>("Delete");
    QVERIFY(Delete->isEnabled());
    Delete->click();
    QCOMPARE((*FPlatform)->Questions.size(), std::size_t(1));
}

// The first child's folder is the account's, with a later child's folder below it.
void TWorkPageTests::eachChildSeesOnlyTheirOwnWork() {
    std::filesystem::create_directories(Folder() + "Ben/animals");
    WriteImage(Folder() + "Ben/owl.gif");
    WriteImage(Folder() + "Ben/animals/fox.001.gif");
    std::filesystem::create_directories(Folder() + "animals");
    WriteImage(Folder() + "animals/hen.gif"); // the first child's, of a picture in a folder
    // The list names the subfolders to leave out. The search goes down into folders, as hen shows,
    // so without it Ben's owl would be mixed in with the first child's pictures.
    FPage->ShowFolder(Folder(), {"Ben"});
    QCOMPARE(Names(List("KeptList")), (QStringList{"hen", "cat", "dog"}));
    QCOMPARE(Names(List("SavedList")), (QStringList{"cat", "cat"}));
    // The same page now turns to another folder. The exact comparison also shows that the earlier
    // items are replaced and not added to.
    FPage->ShowFolder(Folder() + "Ben/");
    QCOMPARE(Names(List("KeptList")), QStringList{"owl"});
    QCOMPARE(Names(List("SavedList")), QStringList{"fox"});
}

void TWorkPageTests::listsSavedPicturesAndKeptColourings() {
    // Without a book the file's name stands for the title, its number left off.
    QCOMPARE(Names(List("SavedList")), (QStringList{"cat", "cat"}));
    QCOMPARE(Names(List("KeptList")), (QStringList{"cat", "dog"}));
    // Both items read "cat", and only the tool tip, the full path, tells them apart. It also fixes
    // the order other tests count on: row 0 is cat.001.gif, row 1 is cat.002.bmp.
    QCOMPARE(List("SavedList")->item(1)->toolTip(),
             QString::fromStdString(Folder() + "cat.002.bmp"));
    QVERIFY2(!FPage->findChild<QPushButton*>("Delete")->isEnabled(), "nothing chosen");
    QVERIFY(!List("SavedList")->item(0)->icon().isNull());
}

void TWorkPageTests::deletedSaveIsGone() {
    DeleteRow("SavedList", 0, false);
    QVERIFY(std::filesystem::exists(Folder() + "cat.001.gif"));
    // After the No the file is still row 0, so the same row is chosen again for the Yes.
    DeleteRow("SavedList", 0, true);
    QVERIFY(!std::filesystem::exists(Folder() + "cat.001.gif"));
    // Nobody calls ShowFolder here: the page has to bring its list up to date itself after
    // deleting.
    QCOMPARE(List("SavedList")->count(), 1);
    QVERIFY(List("SavedList")->item(0)->toolTip().endsWith(QStringLiteral("cat.002.bmp")));
    QVERIFY2(std::filesystem::exists(Folder() + "cat.gif"), "the colouring is another file");
    // A page opened afresh does not find it either.
    FPage = std::make_unique<TWorkPage>(Folder());
    QCOMPARE(List("SavedList")->count(), 1);
}

void TWorkPageTests::clearedColouringTakesItsLinesAlong() {
    // Row 0 is cat. Its colouring and its Mask file go together, while the numbered save of the
    // same picture stays.
    DeleteRow("KeptList", 0, true);
    QVERIFY(!std::filesystem::exists(Folder() + "cat.gif"));
    QVERIFY(!std::filesystem::exists(Folder() + "cat.Mask.gif"));
    QVERIFY(std::filesystem::exists(Folder() + "cat.001.gif"));
    QCOMPARE(Names(List("KeptList")), QStringList{"dog"});
}

void TWorkPageTests::itemsShowThePicturesTitleAndDate() {
    const QDateTime When(QDate(2024, 3, 5), QTime(10, 30));
    // The file clock may count from another epoch than QDateTime, so the time is set as an age:
    // the file clock's now, less the seconds passed since When. The rounding to whole seconds
    // cannot move 10:30 to another day.
    const auto FileTime = std::filesystem::file_time_type::clock::now() -
                          std::chrono::seconds(When.secsTo(QDateTime::currentDateTime()));
    std::filesystem::last_write_time(Folder() + "cat.001.gif", FileTime);
    std::vector<std::string> Asked;
    // The page made by init has already read the old date and knows no titles, so a new one is
    // opened. It asks for a title by the stem, "cat" for cat.gif as well as cat.001.gif, and an
    // empty answer makes it fall back on the file's name, as for dog.
    FPage = std::make_unique<TWorkPage>(Folder(), [&](const std::string& Stem) {
        Asked.push_back(Stem);
        return Stem == "cat" ? std::string("Cat on a mat") : std::string();
    });
    QCOMPARE(Names(List("SavedList")), (QStringList{"Cat on a mat", "Cat on a mat"}));
    QCOMPARE(Names(List("KeptList")), (QStringList{"Cat on a mat", "dog"}));
    const QString Date = List("SavedList")->item(0)->text().section(QLatin1Char('\n'), 1);
    // The text is read back in the same locale's short format, and only the day is compared.
    QCOMPARE(QLocale().toDateTime(Date, QLocale::ShortFormat).date(), When.date());
    // Shows that dog's name is a fallback after asking and not a title that was never asked for.
    QVERIFY(std::find(Asked.begin(), Asked.end(), "dog") != Asked.end());
}

void TWorkPageTests::printIsConfirmedAndAFailureSaid() {
    int Printed = 0;
    (*FPlatform)->PrinterTitle = "Hall printer";
    (*FPlatform)->Printer = [&] { return std::make_unique<TCountingPrinter>(Printed); };
    List("SavedList")->setCurrentRow(0);
    // The row stays selected, so the second call below prints the same picture, this time with a
    // printer that fails.
    FPage->PrintSelected();
    QCOMPARE(Printed, 1);
    QVERIFY2(!FPage->findChild<QLabel*>("Note")->text().isEmpty(), "the print is confirmed");
    QVERIFY((*FPlatform)->Warnings.empty());

    (*FPlatform)->Printer = []() -> std::unique_ptr<TPainterPrinter> {
        throw std::runtime_error("No printer is installed.");
    };
    FPage->PrintSelected();
    QCOMPARE((*FPlatform)->Warnings.size(), std::size_t(1));
    // The note of the first print must be gone, or the failed one would look confirmed.
    QVERIFY(FPage->findChild<QLabel*>("Note")->text().isEmpty());
}

// A missing folder would be put in the dialog's name field as a file name.
void TWorkPageTests::dialogsStartInAFolderThatExists() {
    const QString Home = QDir::homePath() + QLatin1Char('/');
    const QString Here = QString::fromStdString(Folder());
    struct TCase {
        std::string Folder;
        QString FileName;
        QString Start;
    };
    // Folder() ends in a slash. The second case cuts it off and expects it back, and the third
    // names a folder that was never made, so the home folder takes its place.
    const TCase Cases[] = {
        {Folder(), QStringLiteral("cat.png"), Here + QStringLiteral("cat.png")},
        {Folder().substr(0, Folder().size() - 1), QString(), Here},
        {Folder() + "Pictures", QString(), Home},
        {"", QStringLiteral("cat.twk"), Home + QStringLiteral("cat.twk")},
    };
    for (const TCase& Case : Cases)
        QCOMPARE(DialogStartPath(Case.Folder, Case.FileName), Case.Start);
}

std::unique_ptr<QObject> MakeWorkPageTests() {
    return std::make_unique<TWorkPageTests>();
}

#include "WorkPageTest.moc"
