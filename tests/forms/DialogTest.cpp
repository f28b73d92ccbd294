// The themed dialogs: Enter and Escape, the close question's answers, the
// information dialog's subtitle link and its modeless use.
#include "FormsTests.h"
#include "UiTestHelpers.h"

#include "FixtureTheme.h"
#include "forms/DlgCloseF.h"
#include "forms/DlgInfoF.h"

#include <QTest>
#include <QTimer>

namespace {

// Buttons without images; the caption areas are where a click answers.
const char* const DialogTheme = R"(
[dlgCloseYes]
x=10
y=100
w=60
h=20
[dlgCloseNo]
x=100
y=100
w=60
h=20
[dlgInfoSubtitle]
x=10
y=150
w=200
h=20
[dlgInfoOK]
x=10
y=180
w=60
h=20
)";

// Runs Action on the modal dialog once its modal loop is running.
void WhenModal(std::function<void(TfrmBaseGfx&)> Action) {
    // A timer of 0 ms fires when an event loop next runs, which is the dialog's own modal loop.
    // WhenModal therefore has to be called before the call that opens the dialog and blocks.
    QTimer::singleShot(0, [Action] {
        // The cast gives null when no modal widget is active or when it is not a themed form.
        auto* Dialog = qobject_cast<TfrmBaseGfx*>(QApplication::activeModalWidget());
        QVERIFY(Dialog);
        Action(*Dialog);
        // A dialog the action failed to close must not hang the run.
        QTimer::singleShot(3000, [] {
            // Null once the dialog has closed, and then the timer has nothing to do.
            if (QWidget* Still = QApplication::activeModalWidget())
                Still->close();
        });
    });
}

// The move comes first, so the form knows the pointer is over the item before the button goes down
// and up at the same point.
void ClickAt(QWidget* Form, QPoint P) {
    MoveTo(Form, P);
    Press(Form, P);
    Release(Form, P);
}

} // namespace

// Qt Test runs init and cleanup around each test and each data row, and a slot ending in _data
// supplies the rows for the slot of the same name.
class TDialogTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closeQuestionAnswers_data();
    void closeQuestionAnswers();
    void keyClosesInfoWithOkWithoutButtonImage_data();
    void keyClosesInfoWithOkWithoutButtonImage();
    void subtitleBecomesLink_data();
    void subtitleBecomesLink();
    void modelessInfoOnlyRecordsOk();

private:
    // Made anew for each row, so the links recorded in Opened by one row do not count in the next.
    std::unique_ptr<TFixtureTheme> FTheme;
};

void TDialogTests::init() {
    FTheme = std::make_unique<TFixtureTheme>();
    // Written before Open, so that the dialog areas are in place when the theme is opened.
    FTheme->WriteTheme(DialogTheme);
    FTheme->Open();
}

void TDialogTests::cleanup() {
    // Qt Test calls cleanup after a failed test too, so the fixture does not outlive its row.
    FTheme.reset();
}

void TDialogTests::closeQuestionAnswers_data() {
    QTest::addColumn<QString>("Action");
    QTest::addColumn<bool>("Yes");
    QTest::newRow("Enter answers Yes") << "enter" << true;
    // 20,105 lies in the dlgCloseYes area, which spans 10 to 70 across and 100 to 120 down;
    // 110,105 in the next row lies in dlgCloseNo.
    QTest::newRow("the word Yes") << "click 20,105" << true;
    QTest::newRow("the word No") << "click 110,105" << false;
    QTest::newRow("Escape answers No") << "escape" << false;
    QTest::newRow("closed by the window system") << "close" << false;
}

void TDialogTests::closeQuestionAnswers() {
    QFETCH(QString, Action);
    QFETCH(bool, Yes);
    WhenModal([Action](TfrmBaseGfx& Dialog) {
        // A click splits into two steps: "click 20,105" gives "click", which is skipped, and
        // "20,105", which falls through to the last branch as coordinates.
        for (const QString& Step : Action.split(' ')) {
            if (Step == "enter") {
                TypeKey(&Dialog, Qt::Key_Return, QStringLiteral("\r"));
            } else if (Step == "escape") {
                TypeKey(&Dialog, Qt::Key_Escape, QStringLiteral("\x1b"));
            } else if (Step == "close") {
                Dialog.close();
            } else if (Step == "click") {
                continue;
            } else {
                QStringList XY = Step.split(',');
                ClickAt(&Dialog, QPoint(XY[0].toInt(), XY[1].toInt()));
            }
        }
    });
    // Blocks until the dialog is answered, so the script has to be queued by WhenModal beforehand.
    QCOMPARE(ConfirmClose(), Yes);
}

void TDialogTests::keyClosesInfoWithOkWithoutButtonImage_data() {
    QTest::addColumn<int>("Key");
    QTest::addColumn<QString>("Text");
    QTest::newRow("Enter") << int(Qt::Key_Return) << "\r";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b";
}

void TDialogTests::keyClosesInfoWithOkWithoutButtonImage() {
    QFETCH(int, Key);
    QFETCH(QString, Text);
    int Result = -1;
    TdlgInfo Dialog(nullptr);
    // The theme supplies no button image, so the default hotspot has no width and cannot be hit by
    // the pointer. The key has to reach it all the same.
    QCOMPARE(Dialog.DefaultHotSpot->Width(), 0);
    // Capturing the dialog by reference holds because ShowModal runs the timer and returns while
    // Dialog is still in scope.
    QTimer::singleShot(0, [&Dialog, Key, Text] { TypeKey(&Dialog, Key, Text); });
    Result = Dialog.ShowModal();
    // Escape gives mrOk just as Enter does, unlike the close question, where Escape means No.
    QCOMPARE(Result, int(mrOk));
}

void TDialogTests::subtitleBecomesLink_data() {
    QTest::addColumn<QString>("Subtitle");
    QTest::addColumn<bool>("Link");
    // The address has to start the text to make a link, and its case does not matter; the same
    // address after "Visit" stays plain text.
    QTest::newRow("http") << "http://example.org" << true;
    QTest::newRow("www in capitals") << "WWW.EXAMPLE.ORG" << true;
    QTest::newRow("address later in the text") << "Visit www.example.org" << false;
    QTest::newRow("empty") << "" << false;
}

void TDialogTests::subtitleBecomesLink() {
    QFETCH(QString, Subtitle);
    QFETCH(bool, Link);
    std::string Url;
    std::string Shown;
    WhenModal([&Url, &Shown](TfrmBaseGfx& Dialog) {
        // WhenModal has checked for TfrmBaseGfx alone; the narrower cast holds because ShowInfo
        // below is what opens the dialog.
        auto& Info = static_cast<TdlgInfo&>(Dialog);
        // Copied out now, because ShowInfo hands the test no dialog to ask once it has returned.
        Url = Info.SubtitleArea->URL;
        Shown = Info.SubtitleArea->Text();
        ClickAt(&Dialog, QPoint(20, 155)); // the subtitle: a link opens, the dialog stays
        QVERIFY(Dialog.isVisible());
        // 20,185 lies in dlgInfoOK, which spans 180 to 200 down. This click ends the modal loop
        // and lets ShowInfo return.
        ClickAt(&Dialog, QPoint(20, 185)); // the word OK
    });
    ShowInfo("Title", "Prompt", Subtitle.toStdString());
    QCOMPARE(Shown, Subtitle.toStdString());
    // The link target is the subtitle exactly as given: no scheme is put in front of WWW and the
    // capitals stay.
    QCOMPARE(Url, Link ? Subtitle.toStdString() : std::string());
    // Comparing the whole list also catches a link opened twice, or one opened by the click on OK.
    QCOMPARE(FTheme->Opened,
             Link ? std::vector<std::string>{Subtitle.toStdString()} : std::vector<std::string>{});
}

// Shown modeless, the dialog has no modal loop to end, so Enter stores mrOk and leaves the window
// open. The caller owns the dialog, can poll ModalResult and can go on changing its texts.
void TDialogTests::modelessInfoOnlyRecordsOk() {
    std::unique_ptr<TdlgInfo> Dialog = ShowInfoModeless("Printing", "Please wait", "");
    QVERIFY(Dialog->isVisible());
    TypeKey(Dialog.get(), Qt::Key_Return, QStringLiteral("\r"));
    QVERIFY(Dialog->isVisible());
    QCOMPARE(Dialog->ModalResult(), int(mrOk));
    Dialog->SetSubtitle("Done");
    QCOMPARE(Dialog->SubtitleArea->Text(), std::string("Done"));
}

std::unique_ptr<QObject> MakeDialogTests() {
    return std::make_unique<TDialogTests>();
}

#include "DialogTest.moc"
