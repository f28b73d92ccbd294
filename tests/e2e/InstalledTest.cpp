// The installed program, started by its command in PREFIX/bin the way the menu starts it.
#include "E2eFixture.h"
#include "E2eTests.h"

namespace {

class TInstalledTest : public TE2eFixture {
    Q_OBJECT
public:
    TInstalledTest(QString DisplayName, QString Prefix, std::optional<TUser> AsUser)
        : TE2eFixture(std::move(DisplayName)), FPrefix(std::move(Prefix)), FAsUser(AsUser) {}

private slots:
    void initTestCase();
    void startsThroughCommand();
    void quit();

private:
    QString FPrefix;
    std::optional<TUser> FAsUser;
    QStringList FWrapper; // in front of the command: the change of user, if any
    TWindow FStart;
};

void TInstalledTest::initTestCase() {
    Theme = std::make_unique<TThemeLayout>(FPrefix + "/lib/tintwick/" + ScreenTheme);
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

void TInstalledTest::quit() {
    ClickHotSpot(FStart, "frmVxSplash", "Quit");
    E2E_STEP(ExpectCleanExit());
}

} // namespace

std::unique_ptr<QObject> MakeInstalledTest(const QString& DisplayName, const QString& Prefix,
                                           std::optional<TUser> AsUser) {
    return std::make_unique<TInstalledTest>(DisplayName, Prefix, AsUser);
}

#include "InstalledTest.moc"
