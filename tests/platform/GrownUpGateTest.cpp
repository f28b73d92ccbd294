// The grown-up gate: a tap, a short press, a press let go or dragged off, and a wrong sum
// keep it shut; a press held for three seconds (mouse or space bar) or the right sum open it.
// The dialog runs on a clock of the test's own, so no test waits three seconds.
#include "FixtureTheme.h"
#include "ServicesTests.h"

#include "platform/GrownUpGateU.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// The hold button's timer runs several times within this, and a released space bar stops
// waiting for a repeat.
constexpr int TicksMs = 200;

class TGateUnderTest {
public:
    TGateUnderTest()
        : FGate(
              nullptr, [this] { return FNow; }, 7) {
        FGate.show();
        QVERIFY(QTest::qWaitForWindowExposed(&FGate));
    }
    TGrownUpGate& Gate() { return FGate; }
    THoldButton& Hold() { return *FGate.HoldButton(); }
    void Pass(qint64 Ms) {
        FNow += Ms;
        QTest::qWait(TicksMs);
    }
    bool Accepted() const { return FGate.result() == QDialog::Accepted; }

private:
    qint64 FNow = 1000;
    TGrownUpGate FGate;
};

} // namespace

class TGrownUpGateTests : public QObject {
    Q_OBJECT
private slots:
    void heldPressesOnly_data();
    void heldPressesOnly();
    void heldSpaceBarPasses();
    void rightSumPassesAndAWrongOneAsksAnother();
    void sumIsInTheLanguagesWords();
};

void TGrownUpGateTests::heldPressesOnly_data() {
    QTest::addColumn<int>("HeldMs");
    QTest::addColumn<QString>("Then"); // "release", "drag off" or "hold on"
    QTest::addColumn<bool>("Passes");
    QTest::newRow("a single click") << 0 << "release" << false;
    QTest::newRow("a short press") << 1000 << "release" << false;
    QTest::newRow("let go just before") << THoldButton::HoldMs - 100 << "release" << false;
    QTest::newRow("dragged off the button") << 2000 << "drag off" << false;
    QTest::newRow("held three seconds") << THoldButton::HoldMs << "hold on" << true;
}

// After a press that ends early the ring is empty again, and time passing later opens nothing.
void TGrownUpGateTests::heldPressesOnly() {
    QFETCH(int, HeldMs);
    QFETCH(QString, Then);
    QFETCH(bool, Passes);
    TGateUnderTest T;
    THoldButton& Hold = T.Hold();
    const QPoint Middle = Hold.rect().center();
    QTest::mousePress(&Hold, Qt::LeftButton, {}, Middle);
    T.Pass(HeldMs / 2);
    if (HeldMs > 0)
        QVERIFY(T.Hold().Progress() > 0);
    T.Pass(HeldMs - HeldMs / 2);
    if (Then == "release") {
        QTest::mouseRelease(&Hold, Qt::LeftButton, {}, Middle);
    } else if (Then == "drag off") {
        QMouseEvent Off(QEvent::MouseMove, QPointF(-50, -50), Hold.mapToGlobal(QPointF(-50, -50)),
                        Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&Hold, &Off);
    }
    if (!Passes) {
        QCOMPARE(Hold.Progress(), 0.0);
        T.Pass(10 * THoldButton::HoldMs);
    }
    QCOMPARE(T.Accepted(), Passes);
    QCOMPARE(T.Gate().isVisible(), !Passes);
}

// The space bar, with the window system's times: X11 may hand the repeats of a held key over
// as a release and a press of the same time, which go on holding; a real release ends it.
void TGrownUpGateTests::heldSpaceBarPasses() {
    struct TStep {
        QEvent::Type Type; // KeyPress or KeyRelease; None: only time passes
        quint64 Stamp;
        qint64 Ms; // then this much of the gate's clock passes
    };
    const struct {
        const char* Name;
        std::vector<TStep> Steps;
        bool Passes;
    } Cases[] = {
        {"a tap",
         {{QEvent::KeyPress, 100, 80}, {QEvent::KeyRelease, 180, 10 * THoldButton::HoldMs}},
         false},
        {"held", {{QEvent::KeyPress, 100, THoldButton::HoldMs}}, true},
        {"held, its repeats as release and press",
         {{QEvent::KeyPress, 100, 1000},
          {QEvent::KeyRelease, 1100, 0},
          {QEvent::KeyPress, 1100, THoldButton::HoldMs - 1000}},
         true},
        {"let go and pressed again",
         {{QEvent::KeyPress, 100, 2000},
          {QEvent::KeyRelease, 2100, 0},
          {QEvent::KeyPress, 2150, THoldButton::HoldMs - 2000}},
         false},
    };
    for (const auto& Case : Cases) {
        TGateUnderTest T;
        QVERIFY2(T.Hold().hasFocus(), Case.Name); // the first thing the keyboard reaches
        for (const TStep& Step : Case.Steps) {
            QKeyEvent Key(Step.Type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            Key.setTimestamp(Step.Stamp);
            QApplication::sendEvent(&T.Hold(), &Key);
            // A release counts once the moment for a repeat has gone by.
            if (Step.Type == QEvent::KeyRelease && Step.Ms > 0)
                QTest::qWait(TicksMs);
            if (Step.Ms > 0)
                T.Pass(Step.Ms);
        }
        QVERIFY2(T.Accepted() == Case.Passes, Case.Name);
    }
}

void TGrownUpGateTests::rightSumPassesAndAWrongOneAsksAnother() {
    TGateUnderTest T;
    QLineEdit& Field = *T.Gate().AnswerField();
    const auto [A, B] = T.Gate().Sum();
    QVERIFY(A >= 3 && A <= 9 && B >= 3 && B <= 9);
    QTest::keyClick(&Field, Qt::Key_Return); // nothing typed: nothing happens
    QCOMPARE(T.Gate().Sum(), std::make_pair(A, B));
    QVERIFY(T.Gate().isVisible());
    QTest::keyClicks(&Field, QString::number(A + B + 1));
    QTest::keyClick(&Field, Qt::Key_Return);
    QVERIFY(!T.Accepted());
    QVERIFY(T.Gate().isVisible()); // Enter answers and never cancels
    QVERIFY(Field.text().isEmpty());
    QVERIFY2(T.Gate().QuestionLabel()->text().startsWith("Not quite."),
             qPrintable(T.Gate().QuestionLabel()->text()));
    const auto [C, D] = T.Gate().Sum();
    QTest::keyClicks(&Field, QString::number(C + D));
    QTest::keyClick(&Field, Qt::Key_Return);
    QVERIFY(T.Accepted());
}

void TGrownUpGateTests::sumIsInTheLanguagesWords() {
    TFixtureTheme Theme;
    std::string Words = "[Text]\ndlgGateSum=Wie viel ist %s plus %s?\n";
    const char* Numbers[] = {"eins",  "zwei",   "drei", "vier", "fünf",
                             "sechs", "sieben", "acht", "neun"};
    for (int N = 1; N <= 9; ++N)
        Words += "dlgGateNumber" + std::to_string(N) + "=" + Numbers[N - 1] + "\n";
    Theme.WriteLanguage(Words);
    Theme.Open();
    TGateUnderTest T;
    const auto [A, B] = T.Gate().Sum();
    QCOMPARE(T.Gate().QuestionLabel()->text(),
             QString("Wie viel ist %1 plus %2?")
                 .arg(QString::fromUtf8(Numbers[A - 1]), QString::fromUtf8(Numbers[B - 1])));
}

std::unique_ptr<QObject> MakeGrownUpGateTests() {
    return std::make_unique<TGrownUpGateTests>();
}

#include "GrownUpGateTest.moc"
