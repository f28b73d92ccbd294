// The children page: what it writes is what the program reads, a name that would share or
// leave a folder is refused, and removing asks and deletes nothing.
#include "FakePlatform.h"
#include "ParentTests.h"

#include "parent/ChildrenPageU.h"
#include "settings/ChildrenU.h"
#include "theme/ThemeSettingsU.h"

#include "SettingLines.h"
#include "TempFolder.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

namespace {

// Drives the children page through its own calls and its checkboxes, then reads the list file back
// with the program's reader to see what was really stored. The folder and account-switch callbacks
// given to each page come from the fixture, so a test can change the account's switches and make a
// new page to see them. Every test function gets a fresh platform and settings, but the temporary
// folder is shared by them all, so those that add children first remove the list file.
class TChildrenPageTests : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addsChangesAndRemovesWhatTheProgramReads();
    void refusesNamesThatShareOrHaveNoFolder_data();
    void refusesNamesThatShareOrHaveNoFolder();
    void keepsEachChildsSoundSwitches();

private:
    std::string ListFile() const { return FDir.path().toStdString() + "/user/children.ini"; }
    std::string SaveFolder() const { return FDir.path().toStdString() + "/saved/"; }
    TChildrenPage MakePage() const {
        const std::string Saved = SaveFolder();
        // The folder callback owns its copy of the path, while the switch callback reads this
        // object's fields when called. A child with an empty folder saves straight into saved/,
        // one with folder Ben into saved/Ben/.
        return TChildrenPage(
            ListFile(),
            [Saved](const TChild& Child) {
                return Child.Folder.empty() ? Saved : Saved + Child.Folder + "/";
            },
            [this](const TSetting& Row) {
                // Rows are told apart by address, so the page must pass the setting object itself
                // and not a copy; any row but Sounds gets the voices switch.
                return &Row == &Settings::Sounds ? FAccountSounds : FAccountVoices;
            });
    }
    QCheckBox* Switch(const TChildrenPage& Page, const TSetting& Row) const {
        // The checkbox is found by its object name, which has to equal the setting's key.
        return Page.findChild<QCheckBox*>(QString::fromUtf8(Row.Key));
    }
    TRecordingPlatform& Platform() { return **FPlatform; }

    QTemporaryDir FDir;
    // The first value is the account's state, the second whether it is locked: {false, true} is
    // off and not to be changed.
    TAccountSwitch FAccountSounds, FAccountVoices;
    std::unique_ptr<TInstalledPlatform<>> FPlatform;
    // ThemeSettings points into this object between init and cleanup.
    std::unique_ptr<TIniSet> FIniSet;
};

// The English texts, as the window speaks them.
void TChildrenPageTests::init() {
    FPlatform = std::make_unique<TInstalledPlatform<>>();
    FAccountSounds = FAccountVoices = {};
    const std::string Data = FDir.path().toStdString() + "/data/";
    WriteTextFile(Data + "tintwick.ini", "[System]\n" + SettingLine(Settings::Lang, "English"));
    WriteTextFile(Data + "tintwick_English.ini",
                  ReadTextFile(std::string(TINTWICK_DATA_DIR) + "tintwick_English.ini"));
    // The ini files must be written before this, as the set is opened over them.
    FIniSet = std::make_unique<TIniSet>(Data + "tintwick");
    ThemeSettings = FIniSet.get();
}

// The switches stand for the selected child and are written with them; a child without a
// choice shows the account's; a locked switch and a lone child take no choice.
void TChildrenPageTests::keepsEachChildsSoundSwitches() {
    std::filesystem::remove(ListFile());
    FAccountSounds = {true, false};
    FAccountVoices = {false, false};
    TChildrenPage Page = MakePage();
    QVERIFY(Page.AddNamed("Anna", 0));
    QVERIFY(!Switch(Page, Settings::Sounds)->isEnabled()); // one child colours as the account
    QVERIFY(Page.AddNamed("Ben", 1));
    QVERIFY(Switch(Page, Settings::Sounds)->isEnabled());

    Page.Select(0);
    // Anna has no choice yet and shows the account's on, so one click stores off for her and
    // leaves Ben without a choice.
    Switch(Page, Settings::Sounds)->click();
    Page.Select(1);
    QVERIFY(Switch(Page, Settings::Sounds)->isChecked());
    QVERIFY(!Switch(Page, Settings::Voices)->isChecked());
    Switch(Page, Settings::Voices)->click();
    const std::vector<TChild> Written = ReadChildren(ListFile());
    QCOMPARE(Written[0].Sounds, std::optional<bool>(false));
    QCOMPARE(Written[0].Voices, std::optional<bool>());
    QCOMPARE(Written[1].Sounds, std::optional<bool>());
    QCOMPARE(Written[1].Voices, std::optional<bool>(true));

    // Read back by a new page, as the window shows them next time.
    TChildrenPage Again = MakePage();
    Again.Select(0);
    // The account still has sounds on, so an unchecked box can only come from Anna's stored
    // choice.
    QVERIFY(!Switch(Again, Settings::Sounds)->isChecked());
    Again.Select(1);
    QVERIFY(Switch(Again, Settings::Voices)->isChecked());

    FAccountSounds = {false, true};
    TChildrenPage Locked = MakePage();
    Locked.Select(1);
    QVERIFY(!Switch(Locked, Settings::Sounds)->isEnabled());
    QVERIFY(!Switch(Locked, Settings::Sounds)->isChecked());
    // The call is refused as well as the checkbox disabled, and the next line checks that Ben's
    // entry still holds no choice.
    QVERIFY(!Locked.SetSelectedSwitch(Settings::Sounds, true));
    QCOMPARE(ReadChildren(ListFile())[1].Sounds, std::optional<bool>());

    // The one child left colours as the account does again.
    Platform().AnswerYes = true;
    Locked.Select(1);
    QVERIFY(Locked.RemoveSelected());
    // The expected entry carries no switch choice, although Anna's sounds were stored as off
    // above.
    QCOMPARE(ReadChildren(ListFile()), (std::vector<TChild>{{"Anna", 0, ""}}));
    // Voices are not locked for the account; it is being the only child that refuses the choice.
    QVERIFY(!Locked.SetSelectedSwitch(Settings::Voices, true));
}

void TChildrenPageTests::cleanup() {
    // Cleared before the set is destroyed, so the global never points at a freed object.
    ThemeSettings = nullptr;
    FIniSet.reset();
    FPlatform.reset();
}

void TChildrenPageTests::addsChangesAndRemovesWhatTheProgramReads() {
    std::filesystem::remove(ListFile());
    TChildrenPage Page = MakePage();
    QVERIFY(Page.AddNamed("Anna", 0));
    QVERIFY(Page.AddNamed(" Ben ", 3));
    // The first child gets the empty folder, the second one named after them, with the spaces
    // around the name trimmed.
    QCOMPARE(ReadChildren(ListFile()), (std::vector<TChild>{{"Anna", 0, ""}, {"Ben", 3, "Ben"}}));
    auto* List = Page.findChild<QListWidget*>(QStringLiteral("Children"));
    QCOMPARE(List->count(), 2);
    QVERIFY(List->item(1)->text().contains(QString::fromStdString(SaveFolder() + "Ben/")));

    // A new name keeps the folder, so the child finds their colourings again.
    Page.Select(1);
    QVERIFY(Page.ChangeSelected("Benjamin", 5));
    QCOMPARE(ReadChildren(ListFile())[1], (TChild{"Benjamin", 5, "Ben"}));

    // Removing asks; No keeps the child, Yes removes them and leaves their folder alone.
    std::filesystem::create_directories(SaveFolder() + "Ben");
    std::ofstream(SaveFolder() + "Ben/a.gif") << "kept";
    Platform().AnswerYes = false;
    QVERIFY(!Page.RemoveSelected());
    QCOMPARE(Page.Children().size(), std::size_t(2));
    Platform().AnswerYes = true;
    QVERIFY(Page.RemoveSelected());
    QCOMPARE(ReadChildren(ListFile()), (std::vector<TChild>{{"Anna", 0, ""}}));
    // Both removals asked, the one answered No included, so index 1 below is the question that was
    // answered Yes.
    QCOMPARE(Platform().Questions.size(), std::size_t(2));
    QVERIFY(Platform().Questions[1].find("Benjamin") != std::string::npos);
    QVERIFY(Platform().Questions[1].find(SaveFolder() + "Ben/") != std::string::npos);
    QVERIFY(std::filesystem::exists(SaveFolder() + "Ben/a.gif"));
    QVERIFY(Platform().Warnings.empty());

    // The list, full, takes no more.
    for (int I = 1; I < int(MaxChildren); ++I)
        QVERIFY(Page.AddNamed("Child " + std::to_string(I), I));
    // Anna was the one child left and the loop added MaxChildren - 1 more, so the list is exactly
    // full here.
    QVERIFY(!Page.AddNamed("One too many", 0));
    QCOMPARE(ReadChildren(ListFile()).size(), MaxChildren);
}

void TChildrenPageTests::refusesNamesThatShareOrHaveNoFolder_data() {
    // The column's name has to match the variable that QFETCH reads in the test. Qt runs the test
    // once for each row, with init and cleanup around each.
    QTest::addColumn<QString>("Name");
    QTest::newRow("the same in other letters") << QStringLiteral("ANNA");
    QTest::newRow("the same once made a folder") << QStringLiteral("Anna.");
    QTest::newRow("only dots") << QStringLiteral("..");
    QTest::newRow("only slashes") << QStringLiteral("//");
    QTest::newRow("nothing") << QString();
}

void TChildrenPageTests::refusesNamesThatShareOrHaveNoFolder() {
    QFETCH(QString, Name);
    std::filesystem::remove(ListFile());
    TChildrenPage Page = MakePage();
    QVERIFY(Page.AddNamed("Anna", 0));
    QVERIFY(!Page.AddNamed(Name.toStdString(), 1));
    // The refusal warns exactly once; init gives each row a new platform, so warnings do not add
    // up over the rows.
    QCOMPARE(Platform().Warnings.size(), std::size_t(1));
    QCOMPARE(ReadChildren(ListFile()).size(), std::size_t(1));
}

} // namespace

// Outside the unnamed namespace so that the test program's main can link to it; the caller owns
// the suite and destroys it after running it.
std::unique_ptr<QObject> MakeChildrenPageTests() {
    return std::make_unique<TChildrenPageTests>();
}

#include "ChildrenPageTest.moc"
