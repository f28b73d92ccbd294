// One parent's window at a time: which runtime folders are trusted, a socket left by a killed
// window, and two real starts of tintwick-parent, of which the second raises the first and
// ends with 0.
#include "ParentTests.h"

#include "parent/SingleWindowU.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <sys/stat.h>

namespace {

QString MakeFolder(const QTemporaryDir& Root, const QString& Name, mode_t Mode) {
    const QString Folder = Root.filePath(Name);
    QDir().mkpath(Folder);
    ::chmod(QFile::encodeName(Folder).constData(), Mode);
    return Folder;
}

// The real program over a home of its own; its runtime folder is Runtime.
class TParentProgram {
public:
    TParentProgram(const QTemporaryDir& Home, const QString& Runtime) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("HOME", Home.path());
        Env.insert("XDG_CONFIG_HOME", Home.filePath("config"));
        Env.insert("XDG_DATA_HOME", Home.filePath("data"));
        Env.insert("XDG_CACHE_HOME", Home.filePath("cache"));
        Env.insert("XDG_RUNTIME_DIR", Runtime);
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        FProcess.setProcessEnvironment(Env);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(TINTWICK_PARENT_PATH, {});
    }
    ~TParentProgram() {
        if (FProcess.state() != QProcess::NotRunning) {
            FProcess.kill();
            FProcess.waitForFinished(5000);
        }
    }
    QProcess& Process() { return FProcess; }

private:
    QProcess FProcess;
};

// Once a window listens, it holds the lock; a socket file left behind accepts nobody.
bool Listening(const QString& Runtime) {
    return QTest::qWaitFor(
        [&] {
            QLocalSocket Probe;
            Probe.connectToServer(Runtime + "/tintwick-parent.socket");
            return Probe.waitForConnected(100);
        },
        30000);
}

// A further start ends with 0 (the open window said it came to the front), and the open
// window stays.
bool EndsRaising(const QTemporaryDir& Home, const QString& Runtime, TParentProgram& Open) {
    TParentProgram Later(Home, Runtime);
    return Later.Process().waitForFinished(20000) &&
           Later.Process().exitStatus() == QProcess::NormalExit &&
           Later.Process().exitCode() == 0 && Open.Process().state() == QProcess::Running;
}

} // namespace

class TSingleWindowTests : public QObject {
    Q_OBJECT
private slots:
    void trustedFolders_data();
    void trustedFolders();
    void aSecondClaimRaisesTheFirst();
    void aSecondStartRaisesTheFirstAndEnds();
};

void TSingleWindowTests::trustedFolders_data() {
    QTest::addColumn<QString>("Folder");
    QTest::addColumn<int>("Mode");
    QTest::addColumn<bool>("StaleSocket");
    QTest::addColumn<int>("Claim");
    QTest::newRow("private") << "run" << 0700 << false << int(TWindowClaim::First);
    QTest::newRow("a killed window's socket") << "run" << 0700 << true << int(TWindowClaim::First);
    QTest::newRow("open to others") << "run" << 0755 << false << int(TWindowClaim::Unguarded);
    QTest::newRow("missing") << "" << 0 << false << int(TWindowClaim::Unguarded);
}

void TSingleWindowTests::trustedFolders() {
    QFETCH(QString, Folder);
    QFETCH(int, Mode);
    QFETCH(bool, StaleSocket);
    QFETCH(int, Claim);
    QTemporaryDir Root;
    const QString Runtime =
        Folder.isEmpty() ? Root.filePath("none") : MakeFolder(Root, Folder, mode_t(Mode));
    if (StaleSocket) {
        QFile Left(Runtime + "/tintwick-parent.socket");
        QVERIFY(Left.open(QIODevice::WriteOnly));
    }
    TSingleWindow Single;
    QCOMPARE(int(Single.Claim(Runtime)), Claim);
}

// The second claim runs on a thread of its own while this one answers.
void TSingleWindowTests::aSecondClaimRaisesTheFirst() {
    QTemporaryDir Root;
    const QString Runtime = MakeFolder(Root, "run", 0700);
    TSingleWindow First;
    int Raised = 0;
    First.OnRaise = [&Raised] { ++Raised; };
    QCOMPARE(First.Claim(Runtime), TWindowClaim::First);
    auto Second = std::async(std::launch::async, [&Runtime] {
        TSingleWindow Later;
        return Later.Claim(Runtime);
    });
    QVERIFY(QTest::qWaitFor(
        [&] { return Second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    QCOMPARE(Second.get(), TWindowClaim::Raised);
    QCOMPARE(Raised, 1);
}

void TSingleWindowTests::aSecondStartRaisesTheFirstAndEnds() {
    QTemporaryDir Home;
    const QString Runtime = MakeFolder(Home, "run", 0700);
    TParentProgram First(Home, Runtime);
    QVERIFY(First.Process().waitForStarted(10000));
    QVERIFY(Listening(Runtime));
    for (int Start = 0; Start < 2; ++Start)
        QVERIFY(EndsRaising(Home, Runtime, First));
    // Killed, it leaves its socket behind; the next start is the first all the same.
    First.Process().kill();
    QVERIFY(First.Process().waitForFinished(5000));
    TParentProgram Next(Home, Runtime);
    QVERIFY(Next.Process().waitForStarted(10000));
    QVERIFY(Listening(Runtime));
    QVERIFY(EndsRaising(Home, Runtime, Next));
}

std::unique_ptr<QObject> MakeSingleWindowTests() {
    return std::make_unique<TSingleWindowTests>();
}

#include "SingleWindowTest.moc"
