// The installed program, started by its command in PREFIX/bin the way the menu starts it.
#include "E2eFixture.h"
#include "E2eTests.h"

#include "files/IniFileU.h"
#include "painting/PainterU.h"

#include <QFile>
#include <QTest>

namespace {

class TInstalledTest : public TE2eFixture {
    Q_OBJECT
public:
    TInstalledTest(QString DisplayName, QString Prefix, std::optional<TUser> AsUser)
        : TE2eFixture(std::move(DisplayName)), FPrefix(std::move(Prefix)), FAsUser(AsUser) {}

private slots:
    void initTestCase();
    void startsThroughCommand();
    void parentOpensTheParentsWindow();
    void quit();

private:
    QString FPrefix;
    std::optional<TUser> FAsUser;
    QStringList FWrapper; // in front of the command: the change of user, if any
    TWindow FStart;
};

void TInstalledTest::initTestCase() {
    Theme = std::make_unique<TThemeLayout>(FPrefix + "/share/tintwick/" + ScreenTheme);
    if (FAsUser) {
        Sandbox.GiveTo(FAsUser->Uid, FAsUser->Gid);
        FWrapper = {"setpriv", QString("--reuid=%1").arg(FAsUser->Uid),
                    QString("--regid=%1").arg(FAsUser->Gid), "--clear-groups", "--"};
    }
}

void TInstalledTest::startsThroughCommand() {
    // The command is a link: the program must find its folder (and so its theme) behind it.
    StartProgram(FWrapper + QStringList{FPrefix + "/bin/tintwick"});
    E2E_STEP(WaitForForm("frmVxSplash", FStart));
    ParkPointer();
    E2E_STEP(WaitForHotSpotImage(FStart, "frmVxSplash", "Play", 0));
}

// The parent's window is installed beside the program, where the start screen finds it. With
// no password set, a grown-up holds the gate's button down (the space bar, three seconds) first,
// and the window's first opening offers to set a password, which is declined.
void TInstalledTest::parentOpensTheParentsWindow() {
    const QString Title = QStringLiteral("^Tintwick (for parents|für Eltern)");
    ClickHotSpot(FStart, "frmVxSplash", "Parent");
    const std::optional<TWindow> Gate =
        Desktop.WaitForWindowTitled(QStringLiteral("^(For grown-ups|Für Erwachsene)$"));
    QVERIFY2(Gate, "the Parent button showed no grown-up gate");
    Desktop.Focus(*Gate);
    Desktop.KeyDown(QStringLiteral("space"));
    QTest::qWait(3500);
    Desktop.KeyUp(QStringLiteral("space"));
    const QString OfferTitle = QStringLiteral("^(Set a parent password|Ein Elternpasswort setzen)");
    const std::optional<TWindow> Offer = Desktop.WaitForWindowTitled(OfferTitle);
    QVERIFY2(Offer, "the parent's window offered no password");
    Desktop.Focus(*Offer);
    Desktop.Key(QStringLiteral("Escape"));
    QVERIFY2(Desktop.WaitForWindowTitledGone(OfferTitle), "the offer stays open");
    const std::optional<TWindow> Parent = Desktop.WaitForWindowTitled(Title);
    if (!Parent) {
        Desktop.Grab().save(QStringLiteral("e2e-parent.png"));
        QFAIL("the Parent button opened no parent's window");
    }
    QVERIFY2(Parent->Geometry.width() > 300 && Parent->Geometry.height() > 200,
             "the parent's window is too small to use");
    // Closed by its keys, as a parent would; nothing was changed, so nothing is asked.
    Desktop.Focus(*Parent);
    Desktop.Key(QStringLiteral("ctrl+q"));
    QVERIFY2(Desktop.WaitForWindowTitledGone(Title), "the parent's window stays open");
}

void TInstalledTest::quit() {
    ClickHotSpot(FStart, "frmVxSplash", "Quit");
    E2E_STEP(ExpectCleanExit());
}

// A parent's read-only installation from which a picture has gone: the program reports the
// picture, strikes it from the user's own book (the installed catalogue stays as it is), and
// goes on with the next one.
class TReadOnlyTest : public TE2eFixture {
    Q_OBJECT
public:
    TReadOnlyTest(QString DisplayName, QString Prefix, std::optional<TUser> AsUser)
        : TE2eFixture(std::move(DisplayName)), FPrefix(Prefix),
          FFolder(std::move(Prefix) + "/share/tintwick/"), FAsUser(AsUser) {}

private slots:
    void initTestCase();
    void vanishedPictureReported();
    void goneFromTheUsersBook();
    void nextPictureShown();
    void closes();

private:
    QString FPrefix;
    QString FFolder; // the data folder
    std::optional<TUser> FAsUser;
    QStringList FCatalog;
    TWindow FPaint;
};

void TReadOnlyTest::initTestCase() {
    Theme = std::make_unique<TThemeLayout>(FFolder + ScreenTheme);
    FCatalog = CatalogEntries(FFolder);
    QVERIFY2(FCatalog.size() >= 2 && !QFile::exists(FFolder + "pictures/" + FCatalog[0]),
             "the first catalogue picture should have gone");
    QStringList Wrapper;
    if (FAsUser) {
        Sandbox.GiveTo(FAsUser->Uid, FAsUser->Gid);
        Wrapper = {"setpriv", QString("--reuid=%1").arg(FAsUser->Uid),
                   QString("--regid=%1").arg(FAsUser->Gid), "--clear-groups", "--"};
    }
    StartProgram(Wrapper + QStringList{FPrefix + "/bin/tintwick"});
}

void TReadOnlyTest::vanishedPictureReported() {
    TWindow Start;
    E2E_STEP(WaitForForm("frmVxSplash", Start));
    Desktop.Focus(Start);
    Desktop.Key("Return");
    E2E_STEP(WaitForForm("frmPaint", FPaint));
    E2E_STEP(DismissInfoDialog());
}

void TReadOnlyTest::goneFromTheUsersBook() {
    const QString Book = Sandbox.Home() + "/.local/share/tintwick/catalog.ini";
    QTRY_VERIFY2(QFile::exists(Book), "the user's own catalogue was not written");
    QCOMPARE(TIniFile(Book.toStdString()).ReadWholeSection("Removed"),
             std::vector<std::string>{FCatalog[0].toStdString()});
}

// With the default settings a picture larger than the page opens reduced to fit it.
QImage OpeningView(const QImage& Picture, QSize Page) {
    TBitmap Layer(Picture.width(), Picture.height());
    for (int Y = 0; Y < Picture.height(); ++Y)
        for (int X = 0; X < Picture.width(); ++X) {
            const QRgb C = Picture.pixel(X, Y);
            Layer.SetPixel(X, Y, RGB(qRed(C), qGreen(C), qBlue(C)));
        }
    TPainter Painter;
    Painter.SetAutoSize(true);
    Painter.LoadBitmap(Layer, true);
    Painter.SetReduction(
        FitReduction(Picture.width(), Picture.height(), Page.width(), Page.height()));
    QImage View(Painter.Width(), Painter.Height(), QImage::Format_RGB32);
    Painter.Paint(TPixelView32{reinterpret_cast<std::uint32_t*>(View.bits()),
                               int(View.bytesPerLine() / 4),
                               TRect{0, 0, Painter.Width(), Painter.Height()}});
    return View;
}

void TReadOnlyTest::nextPictureShown() {
    TShownPicture Shown;
    E2E_STEP(
        FindShownPicture(FPaint,
                         OpeningView(PictureImage(FFolder, FCatalog[1], FPrefix + "/bin/twkpack"),
                                     PageOnScreen(FPaint).size()),
                         Shown));
}

void TReadOnlyTest::closes() {
    E2E_STEP(CloseAnswering(FPaint, "y"));
    E2E_STEP(DismissInfoDialog());
    E2E_STEP(ExpectCleanExit());
    QCOMPARE(CatalogEntries(FFolder), FCatalog);
}

} // namespace

std::unique_ptr<QObject> MakeReadOnlyTest(const QString& DisplayName, const QString& Prefix,
                                          std::optional<TUser> AsUser) {
    return std::make_unique<TReadOnlyTest>(DisplayName, Prefix, AsUser);
}

std::unique_ptr<QObject> MakeInstalledTest(const QString& DisplayName, const QString& Prefix,
                                           std::optional<TUser> AsUser) {
    return std::make_unique<TInstalledTest>(DisplayName, Prefix, AsUser);
}

#include "InstalledTest.moc"
