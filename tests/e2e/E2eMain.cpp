// Starts the test's own X server, then runs one end-to-end scenario against the program.
//   tintwick_e2e SCENARIO PROGRAM_FOLDER [-- QTEST_OPTIONS], SCENARIO one of colouring,
//       keyboard, chooser, keeping, blank, sticker, magic
//   tintwick_e2e screens PROGRAM_FOLDER --size WxH [--every-picture] [--scale 1|2]
//       [-- QTEST_OPTIONS], WxH in device pixels, the program run at that scale factor
//   tintwick_e2e installed PREFIX [--as-user UID:GID] [-- QTEST_OPTIONS]
//   tintwick_e2e read-only PREFIX [--as-user UID:GID] [-- QTEST_OPTIONS]
#include "E2eFixture.h"
#include "E2eTests.h"
#include "XvfbServer.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <exception>

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: tintwick_e2e colouring|keyboard|chooser|keeping|blank|sticker|magic "
                 "PROGRAM_FOLDER [-- QTEST_OPTIONS]\n"
                 "       tintwick_e2e screens PROGRAM_FOLDER --size WxH [--every-picture] "
                 "[--scale 1|2] [-- QTEST_OPTIONS]\n"
                 "       tintwick_e2e installed|read-only PREFIX [--as-user UID:GID] "
                 "[-- QTEST_OPTIONS]\n");
    return 2;
}

struct TArguments {
    QString Scenario;
    QString Target;
    std::optional<TUser> AsUser;
    std::vector<char*> TestArgs; // for Qt Test, the program name first
    QSize Screen{ScreenWidth, ScreenHeight};
    bool EveryPicture = false; // else one picture of each size
    int Ratio = 1;             // the program's scale factor
};

std::optional<TArguments> ParseArguments(int Argc, char** Argv) {
    if (Argc < 3)
        return std::nullopt;
    TArguments Result{
        QString::fromLocal8Bit(Argv[1]), QString::fromLocal8Bit(Argv[2]), {}, {Argv[0]}};
    for (int I = 3; I < Argc; ++I) {
        const QByteArray Arg(Argv[I]);
        if (Arg == "--") {
            for (++I; I < Argc; ++I)
                Result.TestArgs.push_back(Argv[I]);
        } else if (Arg == "--size" && I + 1 < Argc) {
            const QList<QByteArray> Sides = QByteArray(Argv[++I]).split('x');
            if (Sides.size() != 2 || Sides[0].toInt() <= 0 || Sides[1].toInt() <= 0)
                return std::nullopt;
            Result.Screen = QSize(Sides[0].toInt(), Sides[1].toInt());
        } else if (Arg == "--scale" && I + 1 < Argc) {
            const QByteArray Ratio(Argv[++I]);
            if (Ratio != "1" && Ratio != "2")
                return std::nullopt;
            Result.Ratio = Ratio.toInt();
        } else if (Arg == "--every-picture") {
            Result.EveryPicture = true;
        } else if (Arg == "--as-user" && I + 1 < Argc) {
            const QList<QByteArray> Ids = QByteArray(Argv[++I]).split(':');
            if (Ids.size() != 2)
                return std::nullopt;
            Result.AsUser = TUser{Ids[0].toUInt(), Ids[1].toUInt()};
        } else {
            return std::nullopt;
        }
    }
    return Result;
}

} // namespace

int main(int Argc, char** Argv) {
    const std::optional<TArguments> Args = ParseArguments(Argc, Argv);
    if (!Args || !QStringList{"colouring", "keyboard", "chooser", "keeping", "blank", "sticker",
                              "magic", "screens", "installed", "read-only"}
                      .contains(Args->Scenario))
        return Usage();
    try {
        TXvfbServer Server(Args->Screen.width(), Args->Screen.height());
        // The harness is an X client too: it looks at that display (for screenshots) only.
        QTemporaryDir RuntimeDir;
        qputenv("XDG_RUNTIME_DIR", RuntimeDir.path().toLocal8Bit());
        qputenv("DISPLAY", Server.Display().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
        // Screenshots and clicks in the X server's own pixels, whatever the program's scale.
        qunsetenv("QT_SCALE_FACTOR");
        qunsetenv("QT_SCREEN_SCALE_FACTORS");
        int QtArgc = 1;
        QGuiApplication Application(QtArgc, Argv);
        std::unique_ptr<QObject> Test;
        if (Args->Scenario == "colouring")
            Test = MakeColouringTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "keyboard")
            Test = MakeKeyboardTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "chooser")
            Test = MakeChooserTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "blank")
            Test = MakeBlankPageTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "sticker")
            Test = MakeStickerTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "magic")
            Test = MakeMagicPaintTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "keeping")
            Test = MakeKeepingTest(Server.Display(), Args->Target);
        else if (Args->Scenario == "screens")
            Test = MakeScreensTest(Server.Display(), Args->Target, Args->EveryPicture, Args->Ratio);
        else if (Args->Scenario == "installed")
            Test = MakeInstalledTest(Server.Display(), Args->Target, Args->AsUser);
        else
            Test = MakeReadOnlyTest(Server.Display(), Args->Target, Args->AsUser);
        std::vector<char*> TestArgs = Args->TestArgs;
        return QTest::qExec(Test.get(), int(TestArgs.size()), TestArgs.data());
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "tintwick_e2e: %s\n", Error.what());
        return 1;
    }
}
