// The shipped theme as the program shows it, copy by copy: every screen and dialog is built
// over the real program folder and every hint is shown where the pointer would call it up.
#include "AppTests.h"
#include "Warnings.h"

#include "app/ChooserF.h"
#include "app/PaintFRM.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/BaseFHint.h"
#include "forms/DlgCloseF.h"
#include "forms/DlgInfoF.h"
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

} // namespace

class TShippedThemeTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void everyHintStaysOnTheScreen_data();
    void everyHintStaysOnTheScreen();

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

std::unique_ptr<QObject> MakeShippedThemeTests() {
    return std::make_unique<TShippedThemeTests>();
}

#include "ShippedThemeTest.moc"
