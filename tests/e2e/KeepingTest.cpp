// Keeping the child's work when the disk will not take it, in a real window: the save folder
// cannot be written (its place is taken by a file, which stops root too), the child colours
// and turns the page and is told; the folder is freed, the child closes, and the colouring is
// on the disk. Before that, the temporaries a kill left in the user's folders go at start.
#include "E2eFixture.h"
#include "E2eTests.h"
#include "PictureChecks.h"

#include "files/FileIoU.h"
#include "files/ImageFilesU.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <filesystem>

namespace {

const QString Paint = QStringLiteral("frmPaint");
const QString Splash = QStringLiteral("frmVxSplash");

// A temporary of an atomic write, and whether it is old enough to be a crash's leftover.
struct TLeftover {
    QString File; // below the home folder
    bool Stale;
};

const TLeftover Leftovers[] = {
    {".config/tintwick/.settings.ini.a1B2c3", true},
    {".config/tintwick/.settings.ini.Fresh1", false}, // another copy writing now
    {".config/Varnok/.Tintwick.conf.a1B2c3", true},
    {".local/share/tintwick/.catalog.ini.a1B2c3", true},
    {".local/share/tintwick/pictures/.house.twk.a1B2c3", true},
    {".cache/tintwick/thumbnails/.0a1b-2c3d.bmp.a1B2c3", true},
};

class TKeepingTest : public TE2eFixture {
    Q_OBJECT
public:
    TKeepingTest(QString DisplayName, QString ProgramFolder)
        : TE2eFixture(std::move(DisplayName)), FSourceFolder(std::move(ProgramFolder)) {}

private slots:
    void initTestCase();
    void leftoversGoAtStart();
    void colourWithTheSaveFolderFull();
    void turningThePageSaysItCannotBeKept();
    void closingAfterTheFolderIsFreedKeepsIt();

private:
    QString FSourceFolder;
    std::unique_ptr<TProgramCopy> FProgram;
    QStringList FCatalog;
    std::vector<TColor> FPalette;
    TWindow FStart;
    TWindow FPaint;
    TShownPicture FShown;
    QPoint FFilled; // in picture coordinates

    // Where the save folder's parent should be: a file, so no folder can be made below it.
    QString Blocker() const { return Sandbox.Home() + "/Pictures/Full"; }
    QString KeptFile() const {
        return Blocker() + "/saved/" + QFileInfo(FCatalog[0]).completeBaseName() + ".gif";
    }
};

void TKeepingTest::initTestCase() {
    FProgram = std::make_unique<TProgramCopy>(FSourceFolder, Sandbox);
    FProgram->PutBlankPagesLast();
    FProgram->SetSetting(Settings::HideTaskbar, "0");
    FProgram->SetSetting(Settings::FitPicture, "0");
    FProgram->SetSetting(Settings::SaveFolder, "[MyPicturesFolder]\\Full\\saved\\");
    Theme = std::make_unique<TThemeLayout>(FProgram->Folder() + ScreenTheme);
    FCatalog = CatalogEntries(FProgram->Folder());
    QVERIFY(FCatalog.size() >= 2);
    FPalette = FirstPalette(FProgram->Folder());

    QVERIFY(QDir().mkpath(Sandbox.Home() + "/Pictures"));
    QFile Block(Blocker());
    QVERIFY(Block.open(QIODevice::WriteOnly));
    Block.write("a file where the save folder's parent should be");
    Block.close();

    const auto LongAgo =
        std::filesystem::file_time_type::clock::now() - std::chrono::seconds(StaleTemporaryAge * 2);
    for (const TLeftover& Each : Leftovers) {
        const QString Path = Sandbox.Home() + "/" + Each.File;
        QVERIFY(QDir().mkpath(QFileInfo(Path).path()));
        QFile File(Path);
        QVERIFY(File.open(QIODevice::WriteOnly));
        File.write("half written");
        File.close();
        if (Each.Stale)
            std::filesystem::last_write_time(Path.toStdString(), LongAgo);
    }
}

void TKeepingTest::leftoversGoAtStart() {
    StartProgram({FProgram->Executable()});
    E2E_STEP(WaitForForm(Splash, FStart));
    for (const TLeftover& Each : Leftovers)
        QVERIFY2(QFile::exists(Sandbox.Home() + "/" + Each.File) != Each.Stale,
                 qPrintable(Each.File + (Each.Stale ? " stayed" : " went")));
}

void TKeepingTest::colourWithTheSaveFolderFull() {
    Desktop.Focus(FStart);
    Desktop.Key("Return"); // plays
    E2E_STEP(WaitForForm(Paint, FPaint));
    ParkPointer();
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[0]), FShown));
    const std::vector<TWhiteArea> Areas = WhiteAreas(Desktop.Grab(), FShown.Visible, 400);
    QVERIFY2(!Areas.empty(), "the first picture has no area to paint in");
    Desktop.Click(Areas[0].Seed);
    const unsigned Colour = ScreenColour(FPalette[0]);
    QVERIFY2(Desktop.WaitForScreen([&](const QImage& Screen) {
        return CountColour(Screen, Areas[0].Pixels, Colour) == int(Areas[0].Pixels.size());
    }),
             "no fill");
    FFilled = Areas[0].Seed - FShown.Origin;
}

// The warning is the desktop's own box, the one window that is neither the paint screen nor
// its hint.
void TKeepingTest::turningThePageSaysItCannotBeKept() {
    Desktop.Focus(FPaint);
    Desktop.Key("Page_Down");
    const auto FindWarning = [&] {
        std::optional<TWindow> Warning;
        for (const TWindow& Window : Desktop.VisibleWindows(Run->Pid()))
            if (Window.Id != FPaint.Id && Window.Geometry.width() > 100)
                Warning = Window;
        return Warning;
    };
    QVERIFY2(Desktop.WaitForScreen([&](const QImage&) { return bool(FindWarning()); }),
             "turning the page said nothing");
    bool Answered = false;
    for (int Attempt = 0; Attempt < 5 && !Answered; ++Attempt) {
        if (const std::optional<TWindow> Warning = FindWarning()) {
            Desktop.Focus(*Warning);
            Desktop.Key("Return");
        }
        Answered = bool(Desktop.WaitForScreen([&](const QImage&) { return !FindWarning(); }, 3000));
    }
    QVERIFY2(Answered, "the warning stayed");
    TShownPicture Second;
    E2E_STEP(FindShownPicture(FPaint, PictureImage(FProgram->Folder(), FCatalog[1]), Second));
    QVERIFY2(!QFile::exists(KeptFile()), "written where no folder can be");
}

void TKeepingTest::closingAfterTheFolderIsFreedKeepsIt() {
    QVERIFY(QFile::remove(Blocker()));
    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog()); // the goodbye, and nothing before it
    E2E_STEP(ExpectCleanExit());
    QVERIFY2(QFile::exists(KeptFile()), qPrintable("the colouring is not at " + KeptFile()));
    const TBitmap Kept = LoadImageFile(KeptFile().toStdString());
    QCOMPARE(QSize(Kept.Width(), Kept.Height()), FShown.Outlines.size());
    QCOMPARE(ScreenColour(Kept.Pixel(FFilled.x(), FFilled.y())), ScreenColour(FPalette[0]));
}

} // namespace

std::unique_ptr<QObject> MakeKeepingTest(const QString& DisplayName, const QString& ProgramFolder) {
    return std::make_unique<TKeepingTest>(DisplayName, ProgramFolder);
}

#include "KeepingTest.moc"
