// The password question: a modal dialog that hides what is typed, and the hook for tests.
#include "FakePlatform.h"
#include "ServicesTests.h"

#include "platform/ParentPasswordU.h"

#include <QApplication>
#include <QInputDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Runs Answer on the password dialog once it is up.
void WhenDialogShows(std::function<void(QInputDialog&)> Answer) {
    auto* Poll = new QTimer;
    QObject::connect(Poll, &QTimer::timeout, [Poll, Answer] {
        if (auto* Dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            Poll->stop();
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
    void anInstalledPlatformReplacesTheDialog();
};

void TPasswordPromptTests::dialogHidesTheTypedCharacters() {
    QLineEdit::EchoMode Echo = QLineEdit::Normal;
    QString Title, Label;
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
        Dialog.setTextValue(QStringLiteral("half typed"));
        Dialog.reject();
    });
    QCOMPARE(PromptForPassword("Grown-ups", "Password:"), std::optional<std::string>());
}

void TPasswordPromptTests::anInstalledPlatformReplacesTheDialog() {
    class TAskingPlatform : public TPlatformServices {
    public:
        std::optional<std::string> AskPassword(const std::string& Caption,
                                               const std::string& Prompt) override {
            Asked = Caption + "|" + Prompt;
            return std::optional<std::string>("Rose");
        }
        std::string Asked;
    };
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
