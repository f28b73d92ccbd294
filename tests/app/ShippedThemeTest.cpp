// The shipped theme as the program shows it, copy by copy: every screen and dialog is built
// over the real program folder and every hint is shown where the pointer would call it up.
#include "AppTests.h"
#include "PaintFixture.h"
#include "PaintScreenProbe.h"
#include "UiTestHelpers.h"
#include "Warnings.h"

#include "app/ChooserF.h"
#include "app/PaintFRM.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/BaseFHint.h"
#include "forms/DlgCloseF.h"
#include "forms/DlgInfoF.h"
#include "platform/ControlHostU.h"
#include "platform/QtConvertU.h"
#include "theme/ScreenModeU.h"
#include "theme/ThemeSettingsU.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const std::string ProgramData = std::string(TINTWICK_DATA_DIR) + "/";

// What the hints of Form's hotspots and text areas cover that lies outside the form.
std::vector<std::string> HintsOutside(TfrmBaseGfx& Form) {
    std::vector<std::string> Outside;
    const QRect Screen(Form.mapToGlobal(QPoint(0, 0)), Form.size());
    auto Check = [&](const std::string& Name, const std::string& Hint, const TRect& R) {
        if (Hint.empty())
            return;
        Form.ShowHintAt(Hint, R);
        const QRect Shown = Form.HintWindow()->geometry();
        if (!Screen.contains(Shown))
            Outside.push_back(Form.FormName() + " " + Name + ": \"" + Hint + "\"");
        Form.HideHint();
    };
    for (int I = 0; I < Form.HotSpots.Count(); ++I) {
        const THotSpot& H = Form.HotSpots.Items(I);
        Check(H.Name, H.Hint, H.BoundsRect());
    }
    for (int I = 0; I < Form.TextAreas.Count(); ++I) {
        const TTextArea& A = Form.TextAreas.Items(I);
        Check(A.Name, A.Hint, A.Rect);
    }
    return Outside;
}

// The theme's mark colour, the orange of the current colour's band.
const QRgb MarkOrange = qRgb(0xFF, 0x8F, 0x00);

// How many pixels of each blob's rectangle show the mark colour on the palette's screen.
std::vector<int> MarkPixelsPerBlob(const TfrmPaint& Screen) {
    const TPaintBlobs& Palette = Probe(Screen).Palette();
    const QImage Shown =
        Probe(Screen).PaletteHost()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<int> Counts;
    for (int I = 0; I < Palette.PaletteSize(); ++I) {
        const TRect R = Palette.BlobRect(I);
        int Count = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                Count += Shown.valid(X, Y) && Shown.pixel(X, Y) == MarkOrange;
        Counts.push_back(Count);
    }
    return Counts;
}

// How many pixels of each rectangle of Blobs show the mark colour in what Host shows.
std::vector<int> MarkPixels(const TPaintBlobs& Blobs, TControlHost& Host) {
    const QImage Shown = Host.grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<int> Counts;
    for (int I = 0; I < Blobs.PaletteSize(); ++I) {
        const TRect R = Blobs.BlobRect(I);
        int Count = 0;
        for (int Y = R.Top; Y < R.Bottom; ++Y)
            for (int X = R.Left; X < R.Right; ++X)
                Count += Shown.valid(X, Y) && Shown.pixel(X, Y) == MarkOrange;
        Counts.push_back(Count);
    }
    return Counts;
}

} // namespace

class TShippedThemeTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyHintStaysOnTheScreen_data();
    void everyHintStaysOnTheScreen();
    void theCurrentColourIsMarkedBoldly_data();
    void theCurrentColourIsMarkedBoldly();
    void theMagicPageTakesThePalettesPlace_data();
    void theMagicPageTakesThePalettesPlace();

private:
    std::unique_ptr<TWarningCollector> FCollector;
};

void TShippedThemeTests::init() {
    FCollector = std::make_unique<TWarningCollector>();
    FCollector->Platform->Messages = ThemeLanguageMessage;
}

void TShippedThemeTests::cleanup() {
    delete ThemeSettings;
    ThemeSettings = nullptr;
    FCollector.reset();
}

void TShippedThemeTests::everyHintStaysOnTheScreen_data() {
    QTest::addColumn<int>("Width");
    QTest::addColumn<int>("Height");
    for (const auto& [W, H] : {std::pair{800, 600}, {1024, 768}, {1366, 768}})
        QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(W).arg(H))) << W << H;
}

void TShippedThemeTests::everyHintStaysOnTheScreen() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    FCollector->Platform->Screen = TScreenMode{Width, Height, 32, 60};
    ProgramFolder = ProgramData;
    ThemeSettings = new TIniSet(ProgramData + "tintwick");
    QVERIFY(ThemeSettings->HasTheme());
    QVERIFY(ThemeSettings->ThemeDir.find(std::to_string(Width)) != std::string::npos);

    const std::vector<std::function<std::unique_ptr<TfrmBaseGfx>()>> Forms = {
        [] { return std::make_unique<TfrmVxSplash>(); },
        [] { return std::make_unique<TfrmPaint>(nullptr); },
        [] { return std::make_unique<TdlgInfo>(nullptr); },
        [] { return std::make_unique<TdlgClose>(nullptr); },
    };
    for (const auto& Make : Forms) {
        std::unique_ptr<TfrmBaseGfx> Form = Make();
        QCOMPARE(HintsOutside(*Form), std::vector<std::string>{});
    }

    // The chooser over the paint screen: its cards lie on it, clear of its buttons.
    QTemporaryDir Cache;
    qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
    TfrmPaint Paint(nullptr);
    TfrmChooser Chooser(Paint);
    QCOMPARE(Chooser.size(), Paint.size());
    QCOMPARE(HintsOutside(Chooser), std::vector<std::string>{});
    for (int Cell = 0; Cell < Chooser.Chooser().PageSize(); ++Cell) {
        const QRect Card = Chooser.CellRect(Cell);
        QVERIFY2(Chooser.rect().contains(Card) && Card.width() >= 100 && Card.height() >= 80,
                 qPrintable(QStringLiteral("card %1").arg(Cell)));
        for (int I = 0; I < Chooser.HotSpots.Count(); ++I)
            QVERIFY(!Card.intersects(ToQRect(Chooser.HotSpots.Items(I).BoundsRect())));
        QVERIFY(!Chooser.Thumbnails()[std::size_t(Cell)].isNull());
    }
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(FCollector->Warnings, std::vector<std::string>{});
}

void TShippedThemeTests::theMagicPageTakesThePalettesPlace_data() {
    everyHintStaysOnTheScreen_data();
}

// "[" from the first palette turns to the magic paints in the palette's place; a click on a
// swatch puts its paint on the brush and marks that swatch alone; "]" brings the colours back.
void TShippedThemeTests::theMagicPageTakesThePalettesPlace() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    FCollector->Platform->Screen = TScreenMode{Width, Height, 32, 60};
    ProgramFolder = ProgramData;
    ThemeSettings = new TIniSet(ProgramData + "tintwick");
    QTemporaryDir Cache;
    qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
    TfrmPaint Paint(nullptr);
    Paint.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Paint));
    const TPaintScreenProbe P = Probe(Paint);
    QVERIFY(P.PaletteHost()->isVisible() && !P.MagicHost()->isVisible());
    PressKey(Paint, Qt::Key_BracketLeft, {}, "[");
    ReleaseKey(Paint, Qt::Key_BracketLeft);
    QCoreApplication::processEvents();
    QVERIFY(P.MagicHost()->isVisible() && !P.PaletteHost()->isVisible());
    QCOMPARE(P.MagicHost()->geometry(), P.PaletteHost()->geometry());

    const int Hearts = MagicPaintIndex(TMagicPaint::Hearts);
    const TRect Swatch = P.MagicPage().BlobRect(Hearts);
    const QPoint Middle((Swatch.Left + Swatch.Right) / 2, (Swatch.Top + Swatch.Bottom) / 2);
    Press(P.MagicHost(), Middle);
    Release(P.MagicHost(), Middle);
    QCoreApplication::processEvents();
    QCOMPARE(P.Painter().MagicPaint(), TMagicPaint::Hearts);
    const std::vector<int> Counts = MarkPixels(P.MagicPage(), *P.MagicHost());
    for (std::size_t I = 0; I < Counts.size(); ++I)
        if (int(I) == Hearts)
            QVERIFY2(Counts[I] >= 2 * Swatch.Width(), "the chosen swatch is not marked");
        else
            QVERIFY2(Counts[I] == 0, qPrintable(QStringLiteral("swatch %1 marked").arg(I)));

    PressKey(Paint, Qt::Key_BracketRight, {}, "]");
    ReleaseKey(Paint, Qt::Key_BracketRight);
    QCoreApplication::processEvents();
    QVERIFY(P.PaletteHost()->isVisible() && !P.MagicHost()->isVisible());
    QCOMPARE(P.Painter().MagicPaint(), TMagicPaint::Hearts); // turning pages keeps the paint
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(FCollector->Warnings, std::vector<std::string>{});
}

void TShippedThemeTests::theCurrentColourIsMarkedBoldly_data() {
    everyHintStaysOnTheScreen_data();
}

// A child sees the current colour at a glance: a thick band of the mark colour around its
// blob, and around no other, after the colour keys and the palette's page turns.
void TShippedThemeTests::theCurrentColourIsMarkedBoldly() {
    QFETCH(int, Width);
    QFETCH(int, Height);
    FCollector->Platform->Screen = TScreenMode{Width, Height, 32, 60};
    ProgramFolder = ProgramData;
    ThemeSettings = new TIniSet(ProgramData + "tintwick");
    QTemporaryDir Cache;
    qputenv("XDG_CACHE_HOME", Cache.path().toLocal8Bit());
    TfrmPaint Paint(nullptr);
    Paint.show();
    QVERIFY(QTest::qWaitForWindowExposed(&Paint));
    // Another page holds other colours: the paint colour is on none of its blobs, and no blob
    // claims to hold it until a colour is taken there, or the page turns back.
    const struct {
        const char* What;
        int Key;
        QString Text;
        bool Marked;
    } Steps[] = {
        {"next colour", Qt::Key_Period, ".", true},
        {"next colour again", Qt::Key_Period, ".", true},
        {"previous colour", Qt::Key_Comma, ",", true},
        {"next palette page", Qt::Key_BracketRight, "]", false},
        {"back a page", Qt::Key_BracketLeft, "[", true},
        {"next page again", Qt::Key_BracketRight, "]", false},
        {"a colour of the new page", Qt::Key_Period, ".", true},
    };
    for (const auto& Step : Steps) {
        PressKey(Paint, Step.Key, {}, Step.Text);
        ReleaseKey(Paint, Step.Key);
        QCoreApplication::processEvents();
        const int Marked = Probe(Paint).Palette().Marked();
        const std::vector<int> Counts = MarkPixelsPerBlob(Paint);
        const int Blob = Probe(Paint).Palette().BlobRect(0).Width();
        QVERIFY2((Marked >= 0) == Step.Marked, Step.What);
        // A band some pixels wide all round: at least four times the blob's width.
        if (Marked >= 0)
            QVERIFY2(Counts[std::size_t(Marked)] >= 4 * Blob,
                     qPrintable(QStringLiteral("%1: %2 mark pixels on a blob %3 wide")
                                    .arg(Step.What)
                                    .arg(Counts[std::size_t(Marked)])
                                    .arg(Blob)));
        for (std::size_t I = 0; I < Counts.size(); ++I)
            if (int(I) != Marked)
                QVERIFY2(Counts[I] < Blob, Step.What);
    }
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(FCollector->Warnings, std::vector<std::string>{});
}

std::unique_ptr<QObject> MakeShippedThemeTests() {
    return std::make_unique<TShippedThemeTests>();
}

#include "ShippedThemeTest.moc"
