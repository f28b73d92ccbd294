// Theme art on a screen of two device pixels to a screen pixel (the test runs with
// QT_SCALE_FACTOR=2): which file is chosen at each ratio, a form showing the @2x background
// and buttons at the size of their 1x images, and a broken @2x copy giving way.
#include "FixtureTheme.h"
#include "forms/BaseF.h"
#include "forms/ThemeArtU.h"
#include "platform/ApplicationU.h"

#include <QFile>
#include <QTest>

namespace {

// QImage::save picks the format from the file name's ending. The helper returns void because
// QVERIFY leaves a failed function with a bare return.
void SaveImage(const std::string& File, QSize Size, QColor Colour) {
    QImage Image(Size, QImage::Format_RGB32);
    Image.fill(Colour);
    QVERIFY(Image.save(QString::fromStdString(File)));
}

// Opening for writing is enough to create an empty file; the choice among the files goes by name
// and ratio, not by content.
void Touch(const std::string& File) {
    QFile Out(QString::fromStdString(File));
    QVERIFY(Out.open(QIODevice::WriteOnly));
}

// This and the next colour differ from those of the 1x images, so a single pixel tells which file
// was drawn. The fine images are saved as PNG, which keeps colours exact where JPEG may shift
// them.
const QColor FineButton(220, 0, 0);
const QColor FineBackground(0, 160, 0);

// A 100 x 60 form with one 20 x 10 button at 10, 10.
void WriteForm(TFixtureTheme& Theme) {
    Theme.WriteTheme("[HS_frmArt]\nbtnA=\n[btnA]\nx=10\ny=10\n");
    Theme.WriteButton("btnA", 20, 10);
    // The form takes its size from this image, so the background's 100 x 60 is also the size the
    // tests expect of the form.
    SaveImage(Theme.ThemeFolder() + "frmArtBg.jpg", QSize(100, 60), Qt::blue);
}

} // namespace

// These tests need a process that runs at ratio 2, so they have a main of their own instead of
// joining the suites in FormsTestMain.
class THiDpiArtTests : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void artForTheRatio_data();
    void artForTheRatio();
    void formShowsItsFineArtAtItsOwnSize();
    void brokenFineArtGivesWayToTheOther();
};

void THiDpiArtTests::initTestCase() {
    // When initTestCase fails, Qt Test runs none of the tests, so a missing scale factor shows up
    // here and not as a row of puzzling pixel errors.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void THiDpiArtTests::artForTheRatio_data() {
    // The first name in Files is the one asked for, and the others merely lie beside it in the
    // theme folder.
    QTest::addColumn<QStringList>("Files");
    QTest::addColumn<double>("Ratio");
    QTest::addColumn<QString>("Chosen");
    const QStringList Both = {"b.bmp", "b@2x.bmp"};
    QTest::newRow("ratio 1 keeps the 1x image") << Both << 1.0 << "b.bmp";
    QTest::newRow("ratio 1.25 keeps the 1x image") << Both << 1.25 << "b.bmp";
    QTest::newRow("ratio 2 takes the @2x copy") << Both << 2.0 << "b@2x.bmp";
    QTest::newRow("ratio 3 takes the @2x copy too") << Both << 3.0 << "b@2x.bmp";
    QTest::newRow("a PNG copy of a BMP") << QStringList{"b.bmp", "b@2x.png"} << 2.0 << "b@2x.png";
    // With two @2x copies present, the one with the asked file's own ending wins over the PNG.
    QTest::newRow("the same format first")
        << QStringList{"b.jpg", "b@2x.jpg", "b@2x.png"} << 2.0 << "b@2x.jpg";
    QTest::newRow("no @2x copy") << QStringList{"b.bmp"} << 2.0 << "b.bmp";
}

void THiDpiArtTests::artForTheRatio() {
    QFETCH(QStringList, Files);
    QFETCH(double, Ratio);
    QFETCH(QString, Chosen);
    TFixtureTheme Theme;
    for (const QString& File : Files)
        Touch(Theme.ThemeFolder() + File.toStdString());
    // Callers ask by the 1x name; ThemeArtFile returns the path to load, which is the asked one
    // again when no finer copy fits.
    const std::string Asked = Theme.ThemeFolder() + Files.front().toStdString();
    QCOMPARE(QString::fromStdString(ThemeArtFile(Asked, Ratio)),
             QString::fromStdString(Theme.ThemeFolder()) + Chosen);
}

void THiDpiArtTests::formShowsItsFineArtAtItsOwnSize() {
    TFixtureTheme Theme;
    WriteForm(Theme);
    // Twice the pixels of the 1x images: 40 x 20 at ratio 2 covers 20 x 10 on the form, and 200 x
    // 120 covers 100 x 60.
    SaveImage(Theme.ThemeFolder() + "btnA0@2x.png", QSize(40, 20), FineButton);
    SaveImage(Theme.ThemeFolder() + "frmArtBg@2x.png", QSize(200, 120), FineBackground);
    Theme.Open();
    TfrmBaseGfx Form("frmArt", nullptr);
    QCOMPARE(Form.size(), QSize(100, 60));
    // Right and bottom lie just past the button: 10 + 20 = 30 and 10 + 10 = 20. Taking the image's
    // pixel size instead would give 50 and 30.
    QCOMPARE(Form.HotSpots.Items(0).BoundsRect(), (TRect{10, 10, 30, 20}));
    QCOMPARE(Form.HotSpots.Items(0).Image(0).devicePixelRatio(), 2.0);
    QCOMPARE(Form.HotSpots.Items(0).Image(1).devicePixelRatio(), 1.0); // it has no @2x copy
    // Drawn at device pixels: the fine images' colours, each over its own place.
    const QImage Shot = Form.grab().toImage();
    QCOMPARE(Shot.size(), QSize(200, 120));
    // The grabbed image counts device pixels, so form positions are doubled: 15,15 is read at
    // 30,30.
    QCOMPARE(Shot.pixelColor(2 * 15, 2 * 15), FineButton);
    // Were the 40 x 20 image drawn without its ratio, it would reach form position 50 and cover
    // this point.
    QCOMPARE(Shot.pixelColor(2 * 31, 2 * 15), FineBackground); // just right of the button
    QCOMPARE(Shot.pixelColor(2 * 90, 2 * 50), FineBackground);
    QCOMPARE(Theme.Warnings, std::vector<std::string>{});
}

void THiDpiArtTests::brokenFineArtGivesWayToTheOther() {
    TFixtureTheme Theme;
    WriteForm(Theme);
    // The name fits a @2x copy but the content cannot be decoded, so the choice by name succeeds
    // and the loading fails.
    Theme.WriteFile("themes/test/btnA0@2x.bmp", "not a picture");
    Theme.Open();
    TfrmBaseGfx Form("frmArt", nullptr);
    // One warning for the one broken file; the form is still built.
    QCOMPARE(Theme.Warnings.size(), std::size_t(1));
    QVERIFY(Theme.Warnings.front().find("btnA0@2x.bmp") != std::string::npos);
    QCOMPARE(Form.HotSpots.Items(0).Image(0).devicePixelRatio(), 1.0);
    QCOMPARE(Form.HotSpots.Items(0).BoundsRect(), (TRect{10, 10, 30, 20}));
    // The 1x image's colour at the button's place shows that the fallback was drawn, not just that
    // its ratio was reported.
    QCOMPARE(Form.grab().toImage().pixelColor(2 * 15, 2 * 15).rgb(),
             QColor(GetRValue(NormalColor), GetGValue(NormalColor), GetBValue(NormalColor)).rgb());
}

int main(int Argc, char** Argv) {
    // Qt needs the application object before any widget or pixmap is made, so it comes ahead of
    // the tests.
    TTintwickApplication Application(Argc, Argv);
    THiDpiArtTests Tests;
    return QTest::qExec(&Tests, Argc, Argv);
}

#include "HiDpiArtTest.moc"
