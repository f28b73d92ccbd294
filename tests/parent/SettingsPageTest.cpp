// The settings page over a program folder with a computer-wide and a user's layer: what the
// parent changes lands in the user's file, in one piece, and the program reads it back.
#include "FakePlatform.h"
#include "ParentTests.h"
#include "TempFolder.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"
#include "files/UserDataFolderU.h"
#include "parent/ParentSettingsU.h"
#include "parent/ParentTextsU.h"
#include "parent/ParentWindowU.h"
#include "parent/PasswordOfferU.h"
#include "parent/PicturesPageU.h"
#include "parent/SettingsPageU.h"
#include "platform/ParentPasswordU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// This is the lowest of the three layers. The tests count on its values: MaxHistory=10 is what a
// control shows before a change, and SaveMode=0 makes index 1 a real change. A case that alters a
// value here has to alter the expected results with it.
const char* const ShippedSettings = R"([System]
Theme=themes\default_<res>
UseRes=Automatic
ShowSplash=1
[ThemeRes]
800x600=800,600
1024x768=1024,768
[Coloring]
MaxHistory=10
SaveMode=0
StayColored=2
PasswordSave=0
PasswordPrint=0
ParentPassword=
ParentPasswordHash=
PrintFile=
)";

} // namespace

// Each test works on a freshly built folder tree and on global folder variables pointed into it.
// Open() stands for a program start: it reads the files again and builds settings and page on top,
// so calling it after a save shows what really reached the disk. Tests change values through the
// page's controls or directly on FSettings, then check the files, a second TIniSet or a reopened
// page.
class TSettingsPageTests : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() before and cleanup() after each test function, also after a failed one,
    // so the globals are put back in either case.
    void init();
    void cleanup();
    void changesReachTheProgramThroughTheUserFile();
    void onlyChangedKeysAreWritten();
    void computerSettingsShowAndStay();
    void passwordIsStoredAsHashAndGuardsTheWindow();
    void failedSaveKeepsTheChanges();
    void switchesWaitForAPassword();
    void lockedKeysCannotBeChangedHere();
    void everyLanguageHasTheParentTexts();
    void foldersAndPalettesAreWrittenAndReadBack();
    void escAndCtrlQCloseTheWindowAskingForUnsaved();
    void helpTextsShowWholeAtTheDefaultSize();
    void firstOpeningOffersAPasswordOnce();

private:
    // The three folders end in a slash because callers append file names by plain concatenation.
    std::string Data() const { return FDir.path().toStdString() + "/data/"; }
    std::string Etc() const { return FDir.path().toStdString() + "/etc/"; }
    std::string User() const { return FDir.path().toStdString() + "/user/"; }
    // The settings object as the program opens it, over the folders above.
    void Open();
    // The page names the control of a setting after its key, so Settings::X.Key finds it. A
    // missing control ends the run through qFatal, which lets callers use the result without a
    // null check.
    template <typename T> T* Control(const char* Name) {
        T* Found = FPage->findChild<T*>(QLatin1String(Name));
        if (!Found)
            qFatal("no control %s", Name);
        return Found;
    }

    QTemporaryDir FDir;
    // Holds the global folder values from before the test; init() fills these and cleanup() writes
    // them back.
    std::string FOldProgram, FOldSystem, FOldUser, FOldUserData;
    std::unique_ptr<TInstalledPlatform<>> FPlatform;
    // Order matters: the settings are built over the set and the page over the settings, and
    // members are destroyed from the last to the first.
    std::unique_ptr<TIniSet> FIniSet;
    std::unique_ptr<TParentSettings> FSettings;
    std::unique_ptr<TSettingsPage> FPage;
};

// The temporary folder keeps its path for the whole class, so it is emptied here, and files of an
// earlier test cannot leak into the next.
void TSettingsPageTests::init() {
    QDir(FDir.path()).removeRecursively();
    QDir().mkpath(FDir.path());
    FOldProgram = ProgramFolder;
    FOldSystem = SystemSettingsFolder;
    FOldUser = UserSettingsFolder;
    FPlatform = std::make_unique<TInstalledPlatform<>>();
    (*FPlatform)->Documents = FDir.path().toStdString() + "/docs";
    WriteTextFile(Data() + "tintwick.ini", "[System]\nApp=settings.ini\nLang=English\n");
    WriteTextFile(Data() + "settings.ini", ShippedSettings);
    WriteTextFile(Data() + "tintwick_English.ini", "[Language]\nCode=en\n");
    WriteTextFile(Data() + "tintwick_German.ini", "[Language]\nCode=de\n");
    // The two default_ folders are one theme in two sizes, matching default_<res> in the shipped
    // settings. Three folders therefore give two choices in the theme list.
    for (const char* Copy : {"default_800x600", "default_1024x768", "mine"})
        WriteTextFile(Data() + "themes/" + Copy + "/theme.ini", "[Screen]\n");
    // The computer's folder exists but is empty, so a test can check that nothing was added. The
    // user's folder is not made here, so a first save has to cope without it.
    std::filesystem::create_directories(Etc());
    ProgramFolder = Data();
    SystemSettingsFolder = Etc();
    UserSettingsFolder = User();
    FOldUserData = UserDataFolder;
    UserDataFolder = FDir.path().toStdString() + "/userdata/";
}

// Tears down from the top: page, settings, then the set they read. ThemeSettings is cleared before
// the set is deleted, so the global does not point at a dead object.
void TSettingsPageTests::cleanup() {
    FPage.reset();
    FSettings.reset();
    ThemeSettings = nullptr;
    FIniSet.reset();
    ProgramFolder = FOldProgram;
    SystemSettingsFolder = FOldSystem;
    UserSettingsFolder = FOldUser;
    UserDataFolder = FOldUserData;
    FPlatform.reset();
}

// The old page and settings must go first, because assigning the new set deletes the one they were
// built on. ThemeSettings is then pointed at the new set before anything is built on it.
void TSettingsPageTests::Open() {
    FPage.reset();
    FSettings.reset();
    FIniSet = std::make_unique<TIniSet>(Data() + "tintwick");
    ThemeSettings = FIniSet.get();
    FSettings = std::make_unique<TParentSettings>(*FIniSet);
    FPage = std::make_unique<TSettingsPage>(*FSettings);
}

void TSettingsPageTests::changesReachTheProgramThroughTheUserFile() {
    // A password, so that its switches are offered.
    WriteTextFile(User() + "settings.ini", "[Coloring]\nParentPassword=p\n");
    Open();
    // With nothing changed there is nothing to save; the same button is checked again after the
    // edits, when it has to be enabled.
    QVERIFY(!Control<QPushButton>("Save")->isEnabled());
    Control<QComboBox>(Settings::SaveMode.Key)->setCurrentIndex(1);
    Control<QSpinBox>(Settings::MaxHistory.Key)->setValue(25);
    Control<QComboBox>(Settings::StayColored.Key)->setCurrentIndex(0);
    Control<QCheckBox>(Settings::Sounds.Key)->setChecked(false);
    Control<QCheckBox>(Settings::PasswordPrint.Key)->setChecked(true);
    Control<QCheckBox>(Settings::ShowSplash.Key)->setChecked(false);
    Control<QRadioButton>("PrintPdf")->setChecked(true);
    Control<QComboBox>(Settings::PaperSize.Key)->setCurrentIndex(2);
    Control<QSpinBox>(Settings::PrintPause.Key)->setValue(10);
    Control<QCheckBox>(Settings::AllowPrint.Key)->setChecked(false);
    Control<QCheckBox>(Settings::GateQuit.Key)->setChecked(true);
    Control<QCheckBox>(Settings::OneCopy.Key)->setChecked(false);
    Control<QCheckBox>(Settings::GrabKeyboard.Key)->setChecked(true);
    auto* Lang = Control<QComboBox>(Settings::Lang.Key);
    // Entries are chosen by their stored data, not by position or shown text, so the test does not
    // depend on the order or the wording of the list.
    Lang->setCurrentIndex(Lang->findData(QStringLiteral("German")));
    auto* Theme = Control<QComboBox>(Settings::Theme.Key);
    QCOMPARE(Theme->count(), 2); // the copies of one theme are one choice
    Theme->setCurrentIndex(Theme->findData(QStringLiteral("themes\\mine")));
    auto* Size = Control<QComboBox>(Settings::UseRes.Key);
    Size->setCurrentIndex(Size->findData(QStringLiteral("800x600")));
    QVERIFY(Control<QPushButton>("Save")->isEnabled());
    QVERIFY(FPage->Save());
    QVERIFY(!FSettings->HasChanges());

    // The program's own settings code, opened afresh, reads what was chosen.
    TIniSet Program(Data() + "tintwick");
    // A separate TIniSet reads the files from disk, so these checks cannot pass on values still
    // held in the page's own settings object.
    TVxIni Ini(*Program.SystemIni, Data());
    QCOMPARE(Ini.SaveMode(), 1);
    QCOMPARE(Ini.MaxHistory(), 25);
    QCOMPARE(Ini.StayColored(), 0);
    QCOMPARE(Ini.Sounds(), false);
    QCOMPARE(Ini.PasswordPrint(), true);
    // This switch was not touched above. It has to keep the shipped 0 although its neighbour
    // PasswordPrint was turned on.
    QCOMPARE(Ini.PasswordSave(), false);
    // The stored text is [MyDocumentsFolder]\tintwick.pdf; reading it puts in the platform's
    // Documents folder and forward slashes, giving a path that ends in /docs/tintwick.pdf. The
    // page itself shows the stored form, as the end of this test checks.
    QVERIFY2(Ini.PrintFile().ends_with("/docs/tintwick.pdf"), Ini.PrintFile().c_str());
    QCOMPARE(Ini.PaperSize(), 2);
    QCOMPARE(Ini.PrintPause(), 10);
    QCOMPARE(Ini.AllowPrint(), false);
    QCOMPARE(Ini.GateQuit(), true);
    QCOMPARE(Ini.OneCopy(), false);
    QCOMPARE(Ini.GrabKeyboard(), true);
    QCOMPARE(Program.WantsSplash(), false);
    QCOMPARE(Program.Lang, std::string("German"));
    QCOMPARE(Program.SystemIni->ReadString("System", "Theme", ""), std::string("themes\\mine"));
    QCOMPARE(Program.UseRes, std::string("800x600"));
    // Written only where a parent without root may write; no temporary left behind.
    QCOMPARE(ReadTextFile(Data() + "settings.ini"), std::string(ShippedSettings));
    QVERIFY(std::filesystem::is_empty(Etc()));
    for (const auto& Entry : std::filesystem::directory_iterator(User()))
        QVERIFY2(!IsStaleTemporary(Entry.path().filename().string()), Entry.path().c_str());

    // A second page shows the saved values.
    Open();
    QCOMPARE(Control<QSpinBox>(Settings::MaxHistory.Key)->value(), 25);
    QVERIFY(!Control<QCheckBox>(Settings::Sounds.Key)->isChecked());
    QCOMPARE(Control<QLineEdit>(Settings::PrintFile.Key)->text(),
             QStringLiteral("[MyDocumentsFolder]\\tintwick.pdf"));
}

// A change is measured against the value the program reads, not against the number of edits: 10 to
// 30 counts, and 30 back to 10 leaves nothing to save.
void TSettingsPageTests::onlyChangedKeysAreWritten() {
    Open();
    auto* History = Control<QSpinBox>(Settings::MaxHistory.Key);
    History->setValue(30);
    QVERIFY(FSettings->HasChanges());
    History->setValue(10); // back to what the program reads: no change left
    QVERIFY(!FSettings->HasChanges());
    // No password is set here, so the parent could not click this box, but setChecked() works on a
    // disabled one too.
    Control<QCheckBox>(Settings::PasswordSave.Key)->setChecked(true);
    FPage->Revert();
    QVERIFY(!Control<QCheckBox>(Settings::PasswordSave.Key)->isChecked());
    QVERIFY(!FSettings->HasChanges());

    Control<QComboBox>(Settings::SaveMode.Key)->setCurrentIndex(1);
    QVERIFY(FPage->Save());
    // The whole file is compared, so an extra key fails the test. MaxHistory, changed and set
    // back, and PasswordSave, reverted, must not appear.
    QCOMPARE(ReadTextFile(User() + "settings.ini"), std::string("[Coloring]\nSaveMode=1\n"));
    QVERIFY(!std::filesystem::exists(User() + "tintwick.ini"));
}

// MaxHistory is 10 as shipped, 40 for the computer and 5 for the user, and the page shows 5.
// PasswordSave is not in the user's file, so the computer's 1 shows.
void TSettingsPageTests::computerSettingsShowAndStay() {
    WriteTextFile(Etc() + "settings.ini", "[Coloring]\nPasswordSave=1\nMaxHistory=40\n");
    WriteTextFile(User() + "settings.ini", "; mine\n[Coloring]\nMaxHistory=5\n[Other]\nKeep=me\n");
    Open();
    QVERIFY(Control<QCheckBox>(Settings::PasswordSave.Key)->isChecked());
    QCOMPARE(Control<QSpinBox>(Settings::MaxHistory.Key)->value(), 5);
    // The 0 has to be written out. Leaving the key out of the user's file would let the computer's
    // 1 show through again.
    Control<QCheckBox>(Settings::PasswordSave.Key)->setChecked(false);
    QVERIFY(FPage->Save());
    // The save edits the user's file in place: the comment line and the foreign section survive,
    // and the new key goes to the end of its own section, before [Other].
    QCOMPARE(ReadTextFile(User() + "settings.ini"),
             std::string("; mine\n[Coloring]\nMaxHistory=5\nPasswordSave=0\n[Other]\nKeep=me\n"));
    QCOMPARE(ReadTextFile(Etc() + "settings.ini"),
             std::string("[Coloring]\nPasswordSave=1\nMaxHistory=40\n"));
}

// The old password lies in the computer's file, which a save does not touch. Everything that
// replaces or removes it therefore has to happen in the user's layer.
void TSettingsPageTests::passwordIsStoredAsHashAndGuardsTheWindow() {
    // An old plain password from the computer's settings.
    WriteTextFile(Etc() + "settings.ini", "[Coloring]\nParentPassword=old\n");
    Open();
    QVERIFY(FSettings->PasswordIsSet());
    FSettings->SetPassword("new secret");
    QVERIFY(FPage->Save());
    const std::string UserFile = ReadTextFile(User() + "settings.ini");
    QVERIFY2(UserFile.find("new secret") == std::string::npos, UserFile.c_str());
    QVERIFY(std::regex_search(UserFile, std::regex(R"(ParentPasswordHash=\$y\$\S+)")));
    // The plain key is written empty on purpose: the computer's file still says
    // ParentPassword=old, and the empty value in the higher layer hides it.
    QVERIFY(UserFile.find("ParentPassword=\n") != std::string::npos);

    Open();
    // This call takes no argument and so relies on global state, which is why Open() has to come
    // first to bring in the saved files.
    const TParentPassword Program = ReadParentPassword();
    QVERIFY(Program.Matches("new secret"));
    QVERIFY(!Program.Matches("old"));

    // A wrong answer is said and asked again; giving up keeps the window shut.
    struct TRun {
        // The answers are given to the prompts in order; std::nullopt stands for a parent who
        // gives up instead of typing.
        std::vector<std::optional<std::string>> Answers;
        bool Unlocked;
        int Warnings;
    };
    // In the third run the empty answer and "old" are both wrong, which makes two warnings, and
    // the third answer opens the window. In the fourth, one warning follows "wrong", and giving up
    // then ends it with the window shut and no second warning.
    const TRun Runs[] = {
        {{std::string("new secret")}, true, 0},
        {{std::nullopt}, false, 0},
        {{std::string(""), std::string("old"), std::string("new secret")}, true, 2},
        {{std::string("wrong"), std::nullopt}, false, 1}};
    for (const TRun& Run : Runs) {
        TRecordingPlatform& Platform = **FPlatform;
        // The platform object lives through the whole test, so its answers and counters are reset
        // for each run; otherwise the counts would add up.
        Platform.PasswordAnswers.assign(Run.Answers.begin(), Run.Answers.end());
        Platform.PasswordPrompts = 0;
        Platform.Warnings.clear();
        QCOMPARE(UnlockParentWindow(*FSettings), Run.Unlocked);
        // As many prompts as answers means that the asking stopped exactly at the right password
        // or at giving up.
        QCOMPARE(Platform.PasswordPrompts, int(Run.Answers.size()));
        QCOMPARE(int(Platform.Warnings.size()), Run.Warnings);
    }

    FSettings->RemovePassword();
    QVERIFY(FPage->Save());
    Open();
    // After the removal the computer's file still holds "old", so this also checks that the old
    // password does not come back.
    QVERIFY(!ReadParentPassword().IsSet());
    QVERIFY(UnlockParentWindow(*FSettings)); // nothing asked
}

// The switches are offered only once a password is set (the program ignores them without
// one), and the file that then holds the hash is the user's alone.
void TSettingsPageTests::switchesWaitForAPassword() {
    Open();
    auto* OnSave = Control<QCheckBox>(Settings::PasswordSave.Key);
    // Finds the note by its text in the current language. It asks isHidden() because the page is
    // never shown in this test, and isVisible() would then be false for every label.
    const auto NoteShown = [this] {
        for (QLabel* Label : FPage->findChildren<QLabel*>())
            if (Label->text() == ParentText("SwitchesNeedPassword"))
                return !Label->isHidden();
        qFatal("no note on the switches");
    };
    QVERIFY(!OnSave->isEnabled());
    QVERIFY(!Control<QCheckBox>(Settings::PasswordPrint.Key)->isEnabled());
    QVERIFY(NoteShown());

    // The click on SetPassword below returns only when the dialog is closed. The timer is
    // therefore set up beforehand and fires inside the dialog's own event loop, where it fills
    // every field with the same text and presses OK.
    QTimer::singleShot(0, [] {
        auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(Dialog);
        for (QLineEdit* Edit : Dialog->findChildren<QLineEdit*>())
            Edit->setText(QStringLiteral("Tulip 7"));
        Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    Control<QPushButton>("SetPassword")->click();
    QVERIFY(FSettings->PasswordIsSet());
    // The switches open up as soon as a password is set, before it is saved, so both can go out in
    // one save.
    QVERIFY(OnSave->isEnabled());
    QVERIFY(!NoteShown());
    OnSave->setChecked(true);
    QVERIFY(FPage->Save());
    // The comparison is exact: read and write for the owner, and no bit for group or others.
    QCOMPARE(std::filesystem::status(User() + "settings.ini").permissions(),
             std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    TIniSet Program(Data() + "tintwick");
    QVERIFY(TVxIni(*Program.SystemIni, Data()).PasswordSave());
}

// What the computer's file locks stays as it says, whatever the child's own file holds, and
// the window shows it fixed.
void TSettingsPageTests::lockedKeysCannotBeChangedHere() {
    const std::string Hash = HashParentPassword("school");
    // The mark [$i] locks a key. PasswordSave carries no mark of its own, yet it stays at 1
    // against the user's 0 and its control is disabled: a locked password hash locks the switches
    // that depend on it.
    WriteTextFile(Etc() + "settings.ini", "[Coloring]\nParentPasswordHash[$i]=" + Hash +
                                              "\nPasswordSave=1\nMaxHistory[$i]=40\n");
    // The user's file tries to empty the password, turn the switch off and set the history to 5.
    // None of this may win over the locked layer.
    WriteTextFile(User() + "settings.ini", "[Coloring]\nParentPasswordHash=\nParentPassword=\n"
                                           "PasswordSave=0\nMaxHistory=5\n");
    Open();
    QVERIFY(FSettings->PasswordIsSet());
    QVERIFY(FSettings->PasswordMatches("school"));
    QVERIFY(Control<QCheckBox>(Settings::PasswordSave.Key)->isChecked());
    QCOMPARE(Control<QSpinBox>(Settings::MaxHistory.Key)->value(), 40);
    for (const char* Name : {Settings::PasswordSave.Key, Settings::PasswordPrint.Key,
                             Settings::MaxHistory.Key, "SetPassword"})
        QVERIFY2(!Control<QWidget>(Name)->isEnabled(), Name);
    // SaveMode is neither locked nor tied to the password, so it must stay open to change; a page
    // that disabled everything would fail here.
    QVERIFY(Control<QComboBox>(Settings::SaveMode.Key)->isEnabled());
    bool NoteShown = false;
    for (QLabel* Label : FPage->findChildren<QLabel*>())
        NoteShown = NoteShown || (Label->text() == ParentText("LockedNote") && !Label->isHidden());
    QVERIFY(NoteShown);
    // A locked setting is refused by an exception before anything is recorded, so HasChanges()
    // stays false after the three attempts. Code that calls these has to be ready for
    // ELockedSetting.
    QVERIFY_THROWS_EXCEPTION(ELockedSetting, FSettings->SetPassword("mine"));
    QVERIFY_THROWS_EXCEPTION(ELockedSetting, FSettings->RemovePassword());
    QVERIFY_THROWS_EXCEPTION(ELockedSetting, FSettings->SetValue(Settings::PasswordSave, "0"));
    QVERIFY(!FSettings->HasChanges());

    TRecordingPlatform& Platform = **FPlatform;
    Platform.PasswordAnswers = {std::nullopt};
    QVERIFY(!UnlockParentWindow(*FSettings)); // the window still asks
}

void TSettingsPageTests::failedSaveKeepsTheChanges() {
    // An ordinary file stands where a folder is needed, so the folder below it cannot be created.
    // Unlike a folder without write permission, this also fails when the tests run as root.
    WriteTextFile(FDir.path().toStdString() + "/blocker", "a file where the folder should be");
    UserSettingsFolder = FDir.path().toStdString() + "/blocker/tintwick/";
    Open();
    FSettings->SetValue(Settings::MaxHistory, "3");
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, FSettings->Save());
    // The pending change survives the failed save, so it can be tried again; the value read back
    // is the pending 3, not the shipped 10.
    QVERIFY(FSettings->HasChanges());
    QCOMPARE(FSettings->IntValue(Settings::MaxHistory), 3);
}

void TSettingsPageTests::everyLanguageHasTheParentTexts() {
    // These are the real language files from the source data, not the short ones that init()
    // writes.
    const std::string Shipped = TINTWICK_DATA_DIR;
    const TIniFile English(Shipped + "tintwick_English.ini");
    const std::vector<std::string> Keys = English.ReadWholeSection("Parent");
    // Without this check an empty or misnamed English section would give no keys, and the loops
    // below would pass without testing anything.
    QVERIFY(Keys.size() > 20);
    // Counts the places where a value is put in: "%s of %s" gives 2. The search goes on two
    // characters further, just past the match.
    auto Directives = [](const std::string& Text) {
        std::size_t Count = 0;
        for (std::size_t At = Text.find("%s"); At != std::string::npos;
             At = Text.find("%s", At + 2))
            ++Count;
        return Count;
    };
    for (const auto& Entry : std::filesystem::directory_iterator(Shipped)) {
        const std::string Name = Entry.path().filename().string();
        // Takes only names that start with tintwick_ and end in .ini; the main tintwick.ini has no
        // underscore and is skipped.
        if (Name.rfind("tintwick_", 0) != 0 || Entry.path().extension() != ".ini")
            continue;
        const TIniFile Language(Entry.path().string());
        for (const std::string& Key : Keys) {
            // The default is empty, so a missing key and an empty text fail alike. The next check
            // wants as many %s as in English, so that a translation does not lose or add a value;
            // their order is not checked.
            const std::string Text = Language.ReadString("Parent", Key, "");
            QVERIFY2(!Text.empty(), (Name + ": " + Key).c_str());
            QVERIFY2(Directives(Text) == Directives(English.ReadString("Parent", Key, "")),
                     (Name + ": " + Key).c_str());
        }
    }
}

void TSettingsPageTests::foldersAndPalettesAreWrittenAndReadBack() {
    // One palette offered; another one's file is there, not yet offered.
    WriteTextFile(Data() + "settings.ini", std::string(ShippedSettings) + "[Palettes]\nBright=1\n");
    for (const char* Name : {"Bright", "Pastel"})
        WriteTextFile(Data() + "palettes/" + Name + ".ini", "[Pal]\n1=255\n");
    Open();
    QVERIFY(Control<QCheckBox>("Palette_Bright")->isChecked());
    QVERIFY(!Control<QCheckBox>("Palette_Pastel")->isChecked());
    Control<QCheckBox>("Palette_Bright")->setChecked(false);
    Control<QCheckBox>("Palette_Pastel")->setChecked(true);
    const std::string Pictures = FDir.path().toStdString() + "/book pictures/";
    struct TCase {
        const TSetting* Row;
        std::string Typed;
        std::string Read; // the folder the program then uses
    };
    // The first case is a placeholder path with backslashes, which is read as a folder below
    // Documents. The second is typed without its closing slash and contains a space; the program
    // has to read it with the slash added.
    const TCase Cases[] = {
        {&Settings::SaveFolder, "[MyDocumentsFolder]\\kids\\", (*FPlatform)->Documents + "/kids/"},
        {&Settings::CatalogFolder, Pictures.substr(0, Pictures.size() - 1), Pictures},
    };
    for (const TCase& Case : Cases) {
        auto* Edit = Control<QLineEdit>(Case.Row->Key);
        QVERIFY(Control<QPushButton>((std::string(Case.Row->Key) + "Browse").c_str()));
        Edit->setText(QString::fromStdString(Case.Typed));
        // setText() does not send editingFinished(), which a user's Enter or leaving the field
        // would, so it is sent by hand.
        emit Edit->editingFinished();
    }
    QVERIFY(FPage->Save());
    TIniSet Program(Data() + "tintwick");
    TVxIni Ini(*Program.SystemIni, Data());
    for (const TCase& Case : Cases)
        QCOMPARE(QString::fromStdString(Ini.Path(*Case.Row)), QString::fromStdString(Case.Read));
    // A palette turned off is written as 0 and not dropped, because the shipped Bright=1 would
    // show through otherwise. Pastel had no entry before and gains one.
    QCOMPARE(Program.SystemIni->ReadSectionValues("Palettes"),
             (std::vector<std::string>{"Bright=0", "Pastel=1"}));
    Open();
    QVERIFY(!Control<QCheckBox>("Palette_Bright")->isChecked());
    QVERIFY(Control<QCheckBox>("Palette_Pastel")->isChecked());
    // The page shows the folders as they were typed, not the expanded paths that the program uses.
    for (const TCase& Case : Cases)
        QCOMPARE(Control<QLineEdit>(Case.Row->Key)->text(), QString::fromStdString(Case.Typed));
}

void TSettingsPageTests::escAndCtrlQCloseTheWindowAskingForUnsaved() {
    struct TCase {
        const char* Name;
        QKeyCombination Key;
        bool InList; // typed in the pictures list, which keeps Esc for itself
        bool Unsaved;
        QMessageBox::StandardButton Answer;
        bool Closed;
    };
    const TCase Cases[] = {
        {"Esc", Qt::Key_Escape, false, false, QMessageBox::NoButton, true},
        {"Esc in the list", Qt::Key_Escape, true, false, QMessageBox::NoButton, true},
        {"Ctrl+Q", Qt::CTRL | Qt::Key_Q, false, false, QMessageBox::NoButton, true},
        {"Ctrl+Q in the list", Qt::CTRL | Qt::Key_Q, true, false, QMessageBox::NoButton, true},
        {"Esc, then Cancel", Qt::Key_Escape, false, true, QMessageBox::Cancel, false},
        {"Esc, then Discard", Qt::Key_Escape, true, true, QMessageBox::Discard, true},
    };
    for (const TCase& Case : Cases) {
        // Opening afresh for each case drops an unsaved 7 that the Cancel case leaves behind. The
        // window of the previous round is already gone by then, so nothing still uses the replaced
        // settings.
        Open();
        TParentWindow Window(*FSettings);
        QCOMPARE(QGuiApplication::applicationDisplayName(), ParentText("Title"));
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        if (Case.Unsaved)
            Window.SettingsPage()->findChild<QSpinBox*>(Settings::MaxHistory.Key)->setValue(7);
        bool Asked = false;
        // The key press below does not return while a question is open, so the answer is prepared
        // first. With the window as its context, a timer that has not fired by the end of the
        // round goes away with the window and cannot touch Asked later.
        QTimer::singleShot(0, &Window, [&] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Asked = true;
                Box->button(Case.Answer)->click();
            }
        });
        QWidget* Target = &Window;
        if (Case.InList) {
            // The list can take the focus only when its tab is the current one.
            Window.findChild<QTabWidget*>()->setCurrentWidget(Window.PicturesPage());
            Target = Window.PicturesPage()->findChild<QListView*>("PictureList");
            Target->setFocus();
        }
        QTest::keyClick(Target, Case.Key.key(), Case.Key.keyboardModifiers());
        QVERIFY2(Window.isVisible() != Case.Closed, Case.Name);
        QVERIFY2(Asked == Case.Unsaved, Case.Name);
        // Changes remain only where the window stayed open: after Cancel the condition is true,
        // and after Discard it is false because the change was dropped. The title's modified mark
        // has to agree.
        QVERIFY2(FSettings->HasChanges() == (Case.Unsaved && !Case.Closed), Case.Name);
        QVERIFY2(Window.isWindowModified() == FSettings->HasChanges(), Case.Name);
        QVERIFY(!std::filesystem::exists(User() + "settings.ini"));
    }
}

// Each help line under a control has the height its words need, in the longer languages too.
void TSettingsPageTests::helpTextsShowWholeAtTheDefaultSize() {
    for (const char* Language : {"English", "German", "French"}) {
        const std::string File = std::string("tintwick_") + Language + ".ini";
        // Puts the real translation over the short file from init(), since only the full texts
        // show whether the space is enough.
        WriteTextFile(Data() + File, ReadTextFile(std::string(TINTWICK_DATA_DIR) + File));
        WriteTextFile(Data() + "tintwick.ini",
                      std::string("[System]\nApp=settings.ini\nLang=") + Language + "\n");
        Open();
        TParentWindow Window(*FSettings);
        Window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Window));
        for (const QLabel* Label : Window.findChildren<QLabel*>()) {
            // Labels on tabs that are not showing are passed over, so only the page in front is
            // measured.
            if (!Label->isVisible() || !Label->wordWrap() || Label->text().isEmpty())
                continue;
            // heightForWidth() gives the height the wrapped text needs at the label's present
            // width; a smaller label would cut off its last lines.
            QVERIFY2(
                Label->height() >= Label->heightForWidth(Label->width()),
                qPrintable(QString::fromLatin1(Language) + QStringLiteral(": ") + Label->text()));
        }
    }
}

// Without a password the first opening offers one, once per user whatever the answer; a yes
// asks for it twice and saves it at once. A password set or fixed by the computer is not
// offered.
void TSettingsPageTests::firstOpeningOffersAPasswordOnce() {
    // The user store is a file in the temporary folder for this test. The small struct resets it
    // on every way out, because a failed QVERIFY returns from the middle of the function.
    SetUserStore(std::make_shared<TFileUserStore>(FDir.path().toStdString() + "/user.conf"));
    struct TStoreBack {
        ~TStoreBack() { SetUserStore(nullptr); }
    } Back;
    // The "no" round has to come first: the "yes" round saves a password in the user's settings,
    // and after that there would be nothing to offer.
    for (const bool Yes : {false, true}) {
        std::filesystem::remove(FDir.path().toStdString() + "/user.conf");
        Open();
        QVERIFY(ShouldOfferPassword(*FSettings));
        bool Asked = false;
        // The timer repeats because a yes brings up two windows in turn, the question and then the
        // password dialog. Each tick deals with the one that is active at that moment.
        QTimer Poll;
        QObject::connect(&Poll, &QTimer::timeout, [&] {
            QWidget* Modal = QApplication::activeModalWidget();
            if (auto* Box = qobject_cast<QMessageBox*>(Modal)) {
                Asked = true;
                Box->button(Yes ? QMessageBox::Yes : QMessageBox::No)->click();
            } else if (Modal) {
                for (QLineEdit* Edit : Modal->findChildren<QLineEdit*>())
                    Edit->setText(QStringLiteral("tulip 7"));
                Modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            }
        });
        Poll.start(10);
        OfferPassword(nullptr, *FPage);
        Poll.stop();
        QVERIFY(Asked);
        QCOMPARE(FSettings->PasswordIsSet(), Yes);
        QCOMPARE(FSettings->HasChanges(), false); // saved at once
        Open();
        QCOMPARE(ReadParentPassword().Matches("tulip 7"), Yes);
        // After a "no" there is still no password, so in that round only the remembered offer can
        // keep it from coming again.
        QVERIFY(!ShouldOfferPassword(*FSettings));
        if (Yes)
            continue;
        // The remembered offer is deleted, so that the refusal below can come only from the locked
        // key.
        std::filesystem::remove(FDir.path().toStdString() + "/user.conf");
        WriteTextFile(Etc() + "settings.ini", "[Coloring]\nParentPasswordHash[$i]=\n");
        Open();
        QVERIFY(!ShouldOfferPassword(*FSettings)); // the computer fixes it: nothing to set
        // The lock must be gone before the "yes" round, which has to be able to set a password.
        std::filesystem::remove(Etc() + "settings.ini");
    }
}

// The test class is known only in this source file, so others get it as a plain QObject that they
// then own.
std::unique_ptr<QObject> MakeSettingsPageTests() {
    return std::make_unique<TSettingsPageTests>();
}

#include "SettingsPageTest.moc"
