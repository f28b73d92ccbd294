// The password question: a large modal dialog in the theme's look that hides what is typed,
// and the hook for tests.
#include "FakePlatform.h"
#include "FixtureTheme.h"
#include "ServicesTests.h"

#include "platform/ParentPasswordU.h"

#include <QApplication>
#include <QFontInfo>
#include <QInputDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs Answer on the password dialog once it is up.
void WhenDialogShows(std::function<void(QInputDialog&)> Answer) {
    // The prompt blocks its caller, so the answer has to come from a timer that runs inside the
    // dialog's own event loop. It has no parent and is freed by its own callback.
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Answer] {
        // Until the dialog is up there is no active modal widget; the cast then gives null and the
        // next tick tries again.
        if (auto* Dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            // Stopped before Answer runs, so that no later tick can answer a second time.
            Poll->stop();
            // The timer is still emitting timeout here, and the running lambda belongs to its
            // connection, so deletion has to wait for the event loop.
            Poll->deleteLater();
            Answer(*Dialog);
        }
    });
    Poll->start(10);
}

class TPasswordPromptTests : public QObject {
    Q_OBJECT

private slots:
    void dialogHidesTheTypedCharacters();
    void cancelGivesNoAnswer();
    void dialogIsLargeInTheThemesLook();
    void anInstalledPlatformReplacesTheDialog();
};

void TPasswordPromptTests::dialogHidesTheTypedCharacters() {
    QLineEdit::EchoMode Echo = QLineEdit::Normal;
    QString Title, Label;
    // The locals captured by reference outlive the callback, because the prompt returns only after
    // the dialog has closed.
    WhenDialogShows([&](QInputDialog& Dialog) {
        Echo = Dialog.textEchoMode();
        Title = Dialog.windowTitle();
        Label = Dialog.labelText();
        QVERIFY(Dialog.textValue().isEmpty());
        Dialog.setTextValue(QStringLiteral("Tulip 7"));
        Dialog.accept();
    });
    const std::optional<std::string> Answer = PromptForPassword("Grown-ups", "Password:");
    QCOMPARE(Answer, std::optional<std::string>("Tulip 7"));
    QCOMPARE(Echo, QLineEdit::Password);
    QCOMPARE(Title, QStringLiteral("Grown-ups"));
    QCOMPARE(Label, QStringLiteral("Password:"));
}

void TPasswordPromptTests::cancelGivesNoAnswer() {
    WhenDialogShows([](QInputDialog& Dialog) {
        // Text is entered before the cancel, so the test would notice if it came back as an
        // answer.
        Dialog.setTextValue(QStringLiteral("half typed"));
        Dialog.reject();
    });
    // Cancel gives an empty optional, which differs from an optional holding an empty string.
    QCOMPARE(PromptForPassword("Grown-ups", "Password:"), std::optional<std::string>());
}

void TPasswordPromptTests::dialogIsLargeInTheThemesLook() {
    TFixtureTheme Theme;
    // Theme colours keep red in the lowest byte: 0x00102030 is red 0x30, green 0x20, blue 0x10.
    // The height -16 means 16 pixels, and 16 * 1.5 gives the 24 expected below.
    Theme.WriteTheme("[HintWindow]\nFontName=DejaVu Sans\nFontHeight=-16\nFontColor=0x00102030\n"
                     "Color=0x00D6F8FF\n");
    Theme.Open();
    QString Family;
    int PixelSize = 0;
    QColor Back, Text;
    int Width = 0;
    int ScreenWidth = 0;
    WhenDialogShows([&](QInputDialog& Dialog) {
        // QFontInfo names the font really in use, so a substitute for a missing family would show
        // up here.
        Family = QFontInfo(Dialog.font()).family();
        PixelSize = Dialog.font().pixelSize();
        Back = Dialog.palette().color(QPalette::Window);
        Text = Dialog.palette().color(QPalette::WindowText);
        Width = Dialog.width();
        ScreenWidth = Dialog.screen()->availableSize().width();
        Dialog.reject();
    });
    AskPasswordInDialog("Grown-ups", "Password:");
    QCOMPARE(Family, QStringLiteral("DejaVu Sans"));
    QCOMPARE(PixelSize, 24); // half as large again as the theme's text boxes
    QCOMPARE(Back, QColor(0xFF, 0xF8, 0xD6));
    QCOMPARE(Text, QColor(0x30, 0x20, 0x10));
    // Measured against the screen the dialog is on, so the check holds for any screen size.
    QVERIFY2(Width >= ScreenWidth / 2,
             qPrintable(QStringLiteral("%1 of %2").arg(Width).arg(ScreenWidth)));
}

void TPasswordPromptTests::anInstalledPlatformReplacesTheDialog() {
    class TAskingPlatform : public TPlatformServices {
    public:
        std::optional<std::string> AskPassword(const std::string& Caption,
                                               const std::string& Prompt) override {
            // Both texts go into one string, so swapped arguments would fail the comparison too.
            Asked = Caption + "|" + Prompt;
            return std::optional<std::string>("Rose");
        }
        std::string Asked;
    };
    // Replaces the platform until the end of this scope; no dialog opens, so nothing has to answer
    // one.
    TInstalledPlatform<TAskingPlatform> Fake;
    const std::optional<std::string> Answer = PromptForPassword("C", "P");
    QCOMPARE(Answer, std::optional<std::string>("Rose"));
    QCOMPARE(Fake->Asked, std::string("C|P"));
}

} // namespace

std::unique_ptr<QObject> MakePasswordPromptTests() {
    return std::make_unique<TPasswordPromptTests>();
}

#include "PasswordPromptTest.moc"
