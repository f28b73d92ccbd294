// The language follows the desktop: the language file chosen from the locale, the toolkit's
// own texts in the same language, and the program's messages from the language file.
#include "AppTests.h"

#include "app/TintwickRun.h"
#include "app/VxSplashF.h"
#include "files/AppUtilsU.h"
#include "platform/MessageBoxesU.h"
#include "platform/PrinterU.h"
#include "theme/ThemeSettingsU.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdlib>
#include <optional>
#include <stdexcept>

namespace {

// Runs the program's choice of language under a set of locale variables picked by each test row
// and compares the result with the shipped language files. A test first puts a TLocaleEnvironment
// in place, then asks PickLanguage directly or builds the global ThemeSettings, and only then
// looks at screens, message boxes and error texts. The expected words come from LanguageText,
// which reads the same ini files the program ships with. The environment goes back when the test
// function returns, while ThemeSettings lives on until cleanup deletes it.
const std::string DataFolder = TINTWICK_DATA_DIR "/";

// The four locale variables, set for as long as it lives and put back afterwards.
class TLocaleEnvironment {
public:
    // The position in this list is the link between names, new values and saved values, so
    // {nullptr, nullptr, nullptr, "de_DE.UTF-8"} sets LANG and unsets the other three.
    static constexpr std::array<const char*, 4> Names = {"LANGUAGE", "LC_ALL", "LC_MESSAGES",
                                                         "LANG"};
    // A null pointer and an empty string both unset the variable. An empty cell in a data row
    // therefore means "not set", not "set to nothing".
    explicit TLocaleEnvironment(const std::array<const char*, 4>& Values) {
        for (std::size_t I = 0; I < Names.size(); ++I) {
            const char* Old = std::getenv(Names[I]);
            // The old value is copied before Set runs, because the pointer from getenv may no
            // longer be good once the environment has been changed.
            FSaved[I] = Old ? std::optional<std::string>(Old) : std::nullopt;
            Set(Names[I],
                Values[I] && *Values[I] ? std::optional<std::string>(Values[I]) : std::nullopt);
        }
    }
    // Also runs when a failed check or QSKIP returns early from the test, so the next row starts
    // from the environment the process was launched with.
    ~TLocaleEnvironment() {
        for (std::size_t I = 0; I < Names.size(); ++I)
            Set(Names[I], FSaved[I]);
    }
    // A copy would put the old values back a second time, perhaps in the middle of another test's
    // locale.
    TLocaleEnvironment(const TLocaleEnvironment&) = delete;
    TLocaleEnvironment& operator=(const TLocaleEnvironment&) = delete;

private:
    // Without a value the variable did not exist before and is unset again; an empty text means it
    // existed and was empty.
    std::array<std::optional<std::string>, 4> FSaved;

    // The 1 lets setenv replace a value that is already there.
    static void Set(const char* Name, const std::optional<std::string>& Value) {
        if (Value)
            ::setenv(Name, Value->c_str(), 1);
        else
            ::unsetenv(Name);
    }
};

// A key the file does not have yields the empty default, which is why the German test also checks
// that the hint has any text.
std::string LanguageText(const std::string& Language, const std::string& Section,
                         const std::string& Key) {
    return TIniFile(DataFolder + "tintwick_" + Language + ".ini").ReadString(Section, Key, "");
}

std::string GermanText(const std::string& Section, const std::string& Key) {
    return LanguageText("German", Section, Key);
}

// The buttons of a yes/no box as it opens, answered with No.
QStringList YesNoButtons() {
    QStringList Buttons;
    // AskYesNo does not return until the box is answered, so the timer has to be armed first. It
    // fires from the box's own event loop, when the box is the active modal window. Buttons is
    // still alive then, since this function is waiting inside AskYesNo.
    QTimer::singleShot(0, [&Buttons] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return;
        Buttons << Box->button(QMessageBox::Yes)->text() << Box->button(QMessageBox::No)->text();
        // The click ends the box's loop. Without it AskYesNo would go on waiting and the test
        // would hang.
        Box->button(QMessageBox::No)->click();
    });
    (void)AskYesNo("?");
    return Buttons;
}

} // namespace

class TDesktopLanguageTests : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void languageFromTheLocale_data();
    void languageFromTheLocale();
    void germanDesktopSpeaksGerman();
    void everyLanguageFollowsItsDesktop_data();
    void everyLanguageFollowsItsDesktop();
};

// QTest calls this after each test function and each data row, failed ones included. Deleting null
// is harmless for the rows that set no ThemeSettings, and the reset to null keeps the next call
// from deleting the same object twice.
void TDesktopLanguageTests::cleanup() {
    delete ThemeSettings;
    ThemeSettings = nullptr;
}

// The first four columns stand in the order of TLocaleEnvironment::Names, and the fifth is the
// language file expected to be chosen.
void TDesktopLanguageTests::languageFromTheLocale_data() {
    QTest::addColumn<QString>("Language");
    QTest::addColumn<QString>("All");
    QTest::addColumn<QString>("Messages");
    QTest::addColumn<QString>("Lang");
    QTest::addColumn<QString>("Chosen");
    QTest::newRow("LANG") << ""
                          << ""
                          << ""
                          << "de_DE.UTF-8"
                          << "German";
    QTest::newRow("no file for the language") << ""
                                              << ""
                                              << ""
                                              << "ja_JP.UTF-8"
                                              << "English";
    QTest::newRow("nothing set") << ""
                                 << ""
                                 << ""
                                 << ""
                                 << "English";
    // LANGUAGE is a list separated by colons. There is no file for ja, so the search goes on to
    // de_CH, whose language part finds German before LANG is considered.
    QTest::newRow("LANGUAGE's first with a file") << "ja:de_CH"
                                                  << ""
                                                  << ""
                                                  << "ja_JP.UTF-8"
                                                  << "German";
    // With LC_ALL set to C the locale asks for untranslated texts, and the de in LANGUAGE must not
    // override that.
    QTest::newRow("LANGUAGE ignored in the C locale") << "de"
                                                      << "C"
                                                      << ""
                                                      << ""
                                                      << "English";
    QTest::newRow("LC_ALL over LANG") << ""
                                      << "en_GB.UTF-8"
                                      << ""
                                      << "de_DE.UTF-8"
                                      << "English";
    // Neither the country nor the part after @ may keep de_AT@euro from finding the German file.
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << ""
                                           << "de_AT@euro"
                                           << "en_US.UTF-8"
                                           << "German";
}

void TDesktopLanguageTests::languageFromTheLocale() {
    QFETCH(QString, Language);
    QFETCH(QString, All);
    QFETCH(QString, Messages);
    QFETCH(QString, Lang);
    QFETCH(QString, Chosen);
    // Named strings keep the four c_str pointers valid while the constructor of Locale reads them.
    const std::array<std::string, 4> Values = {Language.toStdString(), All.toStdString(),
                                               Messages.toStdString(), Lang.toStdString()};
    TLocaleEnvironment Locale(
        {Values[0].c_str(), Values[1].c_str(), Values[2].c_str(), Values[3].c_str()});
    QCOMPARE(PickLanguage(DataFolder, "tintwick", DesktopLanguages()), Chosen.toStdString());
}

// The shipped program on a German desktop with Lang left to the desktop: German screens,
// German standard boxes, the German no-printer message.
void TDesktopLanguageTests::germanDesktopSpeaksGerman() {
    // Has to come before the settings are built, because the language is already fixed when Lang
    // is compared right after the constructor.
    TLocaleEnvironment Locale({nullptr, nullptr, nullptr, "de_DE.UTF-8"});
    ProgramFolder = DataFolder;
    ThemeSettings = new TIniSet(DataFolder + "tintwick");
    QCOMPARE(ThemeSettings->Lang, std::string("German"));
    const auto Translation = InstallToolkitTranslation(ThemeSettings->LangCode);
    // Stops here with the name of the package when the toolkit's German texts are not installed,
    // instead of failing later on an English button.
    QVERIFY2(Translation, "the toolkit's German texts (qt6-translations-l10n)");

    {
        // The inner block destroys the start screen before the message box opens.
        TfrmVxSplash Start;
        const THotSpot* Play = Start.HotSpots.FindById(0);
        QVERIFY(Play);
        QCOMPARE(Play->Hint, GermanText("Hint", "frmVxSplashPlay"));
        QVERIFY(!Play->Hint.empty());
    }

    QStringList Buttons;
    QTimer::singleShot(0, [&Buttons] {
        auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!Box)
            return;
        Buttons << Box->button(QMessageBox::Yes)->text() << Box->button(QMessageBox::No)->text();
        Box->button(QMessageBox::No)->click();
    });
    // Unlike YesNoButtons, this also checks the answer: a click on No must come back as false.
    QVERIFY(!AskYesNo("Frage"));
    // These two labels are the toolkit's own, with their & shortcuts. The language file's button
    // texts are not installed in this test.
    QCOMPARE(Buttons, (QStringList{"&Ja", "&Nein"}));

    // The message is raised where no printer is found. The skip comes last so that the checks
    // above have already counted on a computer that has one.
    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this computer has a printer; the no-printer message cannot be seen");
    QString Message;
    try {
        (void)OpenSystemPrinter();
    } catch (const std::runtime_error& Error) {
        Message = QString::fromStdString(Error.what());
    }
    QCOMPARE(Message.toStdString(), GermanText("Message", "msgNoPrinter"));
}

void TDesktopLanguageTests::everyLanguageFollowsItsDesktop_data() {
    QTest::addColumn<QString>("Lang");
    QTest::addColumn<QString>("Chosen");
    // Several countries share one file, as fr_FR and fr_CA do, so the rows show that the language
    // part decides. The locale also serves as the row's name.
    const std::pair<const char*, const char*> Rows[] = {
        {"fr_FR.UTF-8", "French"},  {"fr_CA.UTF-8", "French"},     {"es_ES.UTF-8", "Spanish"},
        {"es_MX.UTF-8", "Spanish"}, {"it_IT.UTF-8", "Italian"},    {"nl_NL.UTF-8", "Dutch"},
        {"nl_BE.UTF-8", "Dutch"},   {"pt_BR.UTF-8", "Portuguese"}, {"pt_PT.UTF-8", "Portuguese"},
        {"pl_PL.UTF-8", "Polish"},  {"sv_SE.UTF-8", "Swedish"},    {"sv_FI.UTF-8", "Swedish"},
        {"tr_TR.UTF-8", "Turkish"}, {"de_DE.UTF-8", "German"},     {"en_US.UTF-8", "English"}};
    for (const auto& [Lang, Chosen] : Rows)
        QTest::newRow(Lang) << Lang << Chosen;
}

// The shipped program with Lang left to the desktop: the screens, the standard boxes' buttons
// and the program's messages all in the desktop's language.
void TDesktopLanguageTests::everyLanguageFollowsItsDesktop() {
    QFETCH(QString, Lang);
    QFETCH(QString, Chosen);
    const std::string LangText = Lang.toStdString();
    const std::string Language = Chosen.toStdString();
    TLocaleEnvironment Locale({nullptr, nullptr, nullptr, LangText.c_str()});
    ProgramFolder = DataFolder;
    ThemeSettings = new TIniSet(DataFolder + "tintwick");
    QCOMPARE(ThemeSettings->Lang, Language);
    // The result is not checked here, because the button texts compared below come from the
    // language file's [Toolkit] section through InstallButtonTranslation.
    const auto Toolkit = InstallToolkitTranslation(ThemeSettings->LangCode);
    const auto Buttons = InstallButtonTranslation(*ThemeSettings->LangIni);
    QVERIFY(Buttons);

    {
        TfrmVxSplash Start;
        const THotSpot* Play = Start.HotSpots.FindById(0);
        QVERIFY(Play);
        QCOMPARE(Play->Hint, LanguageText(Language, "Hint", "frmVxSplashPlay"));
    }
    QCOMPARE(YesNoButtons(),
             (QStringList{QString::fromStdString(LanguageText(Language, "Toolkit", "Yes")),
                          QString::fromStdString(LanguageText(Language, "Toolkit", "No"))}));

    if (!QPrinterInfo::defaultPrinter().isNull())
        QSKIP("this computer has a printer; the no-printer message cannot be seen");
    QString Message;
    try {
        (void)OpenSystemPrinter();
    } catch (const std::runtime_error& Error) {
        // If nothing is thrown, Message stays empty and the comparison below fails.
        Message = QString::fromStdString(Error.what());
    }
    QCOMPARE(Message.toStdString(), LanguageText(Language, "Message", "msgNoPrinter"));
}

std::unique_ptr<QObject> MakeDesktopLanguageTests() {
    return std::make_unique<TDesktopLanguageTests>();
}

#include "DesktopLanguageTest.moc"
