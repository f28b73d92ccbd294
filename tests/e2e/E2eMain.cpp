// Starts the test's own X server, then runs one end-to-end scenario against the program.
//   tintwick_e2e colouring PROGRAM_FOLDER [-- Qt Test options]
#include "E2eFixture.h"
#include "E2eTests.h"
#include "XvfbServer.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

int Usage() {
    std::fprintf(stderr, "usage: tintwick_e2e colouring PROGRAM_FOLDER [-- QTEST_OPTIONS]\n");
    return 2;
}

} // namespace

int main(int Argc, char** Argv) {
    if (Argc < 3)
        return Usage();
    const QString Scenario = QString::fromLocal8Bit(Argv[1]);
    const QString Target = QString::fromLocal8Bit(Argv[2]);
    std::vector<char*> TestArgs{Argv[0]};
    for (int I = 3; I < Argc; ++I)
        if (QByteArray(Argv[I]) != "--")
            TestArgs.push_back(Argv[I]);
    try {
        TXvfbServer Server(ScreenWidth, ScreenHeight);
        QTemporaryDir RuntimeDir; // the harness is an X client too, with its own runtime folder
        qputenv("XDG_RUNTIME_DIR", RuntimeDir.path().toLocal8Bit());
        // The harness itself looks at that display (for screenshots) and at no other.
        qputenv("DISPLAY", Server.Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        int QtArgc = 1;
        QGuiApplication Application(QtArgc, Argv);
        std::unique_ptr<QObject> Test;
        if (Scenario == "colouring")
            Test = MakeColouringTest(Server.Display(), Target);
        else
            return Usage();
        return QTest::qExec(Test.get(), int(TestArgs.size()), TestArgs.data());
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "tintwick_e2e: %s\n", Error.what());
        return 1;
    }
}
