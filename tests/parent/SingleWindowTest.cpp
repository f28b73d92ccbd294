// One running copy at a time: which runtime folders are trusted, a socket left by a killed
// copy, and real starts of tintwick-parent and of tintwick, of which a later one raises the
// first and ends with 0.
#include "ParentTests.h"

#include "platform/SingleWindowU.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <sys/stat.h>

namespace {

const QString ParentName = QStringLiteral("tintwick-parent");

QString MakeFolder(const QTemporaryDir& Root, const QString& Name, mode_t Mode) {
    const QString Folder = Root.filePath(Name);
    QDir().mkpath(Folder);
    ::chmod(QFile::encodeName(Folder).constData(), Mode);
    return Folder;
}

// The real program over a home of its own; its runtime folder is Runtime.
class TProgramRun {
public:
    TProgramRun(const QString& Program, const QTemporaryDir& Home, const QString& Runtime) {
        QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
        Env.insert("HOME", Home.path());
        Env.insert("XDG_CONFIG_HOME", Home.filePath("config"));
        Env.insert("XDG_DATA_HOME", Home.filePath("data"));
        Env.insert("XDG_CACHE_HOME", Home.filePath("cache"));
        Env.insert("XDG_RUNTIME_DIR", Runtime);
        Env.insert("QT_QPA_PLATFORM", "offscreen");
        FProcess.setProcessEnvironment(Env);
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(Program, {});
    }
    ~TProgramRun() {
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
bool Listening(const QString& Runtime, const QString& Name) {
    return QTest::qWaitFor(
        [&] {
            QLocalSocket Probe;
            Probe.connectToServer(Runtime + "/" + Name + ".socket");
            return Probe.waitForConnected(100);
        },
        30000);
}

// A further start ends with 0 (the open window said it came to the front), and the open
// window stays.
bool EndsRaising(const QString& Program, const QTemporaryDir& Home, const QString& Runtime,
                 TProgramRun& Open) {
    TProgramRun Later(Program, Home, Runtime);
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
    void aSecondStartRaisesTheFirstAndEnds_data();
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
    TSingleWindow Single(ParentName);
    QCOMPARE(int(Single.Claim(Runtime)), Claim);
}

// The second claim runs on a thread of its own while this one answers.
void TSingleWindowTests::aSecondClaimRaisesTheFirst() {
    QTemporaryDir Root;
    const QString Runtime = MakeFolder(Root, "run", 0700);
    TSingleWindow First(ParentName);
    int Raised = 0;
    First.OnRaise = [&Raised] { ++Raised; };
    QCOMPARE(First.Claim(Runtime), TWindowClaim::First);
    auto Second = std::async(std::launch::async, [&Runtime] {
        TSingleWindow Later(ParentName);
        return Later.Claim(Runtime);
    });
    QVERIFY(QTest::qWaitFor(
        [&] { return Second.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
        10000));
    QCOMPARE(Second.get(), TWindowClaim::Raised);
    QCOMPARE(Raised, 1);
}

void TSingleWindowTests::aSecondStartRaisesTheFirstAndEnds_data() {
    QTest::addColumn<QString>("Program");
    QTest::addColumn<QString>("Name");
    QTest::newRow("the parent's window") << TINTWICK_PARENT_PATH << ParentName;
    QTest::newRow("the program") << TINTWICK_PATH << "tintwick";
}

void TSingleWindowTests::aSecondStartRaisesTheFirstAndEnds() {
    QFETCH(QString, Program);
    QFETCH(QString, Name);
    QTemporaryDir Home;
    const QString Runtime = MakeFolder(Home, "run", 0700);
    TProgramRun First(Program, Home, Runtime);
    QVERIFY(First.Process().waitForStarted(10000));
    QVERIFY(Listening(Runtime, Name));
    for (int Start = 0; Start < 2; ++Start)
        QVERIFY(EndsRaising(Program, Home, Runtime, First));
    // Killed, it leaves its socket behind; the next start is the first all the same.
    First.Process().kill();
    QVERIFY(First.Process().waitForFinished(5000));
    TProgramRun Next(Program, Home, Runtime);
    QVERIFY(Next.Process().waitForStarted(10000));
    QVERIFY(Listening(Runtime, Name));
    QVERIFY(EndsRaising(Program, Home, Runtime, Next));
}

std::unique_ptr<QObject> MakeSingleWindowTests() {
    return std::make_unique<TSingleWindowTests>();
}

#include "SingleWindowTest.moc"
