// themegen: writes the default theme into a data folder, and on request preview pictures
// of every screen and cursor. Usage: themegen <data folder> [--preview <folder>]
#include "ThemeGenCursors.h"
#include "ThemeGenLayout.h"
#include "ThemeGenScreens.h"
#include "ThemeGenSounds.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>

using namespace themegen;

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (Args.size() != 2 && !(Args.size() == 4 && Args[2] == "--preview")) {
        std::fprintf(stderr, "Usage: themegen <data folder> [--preview <folder>]\n");
        return 2;
    }
    const QString DataDir = Args[1];
    const QString PreviewDir = Args.size() == 4 ? Args[3] : QString();
    try {
        const std::vector<TCursorSpec> Cursors = MakeToolCursors();
        WriteCursors(Cursors, DataDir + "/themes/common/Cursors");
        WriteSounds(DataDir + "/themes/common/Sounds");
        WritePalettes(DataDir);
        for (QSize Screen : {QSize(800, 600), QSize(1024, 768), QSize(1366, 768)}) {
            const TThemeLayout Layout = MakeLayout(Screen.width(), Screen.height());
            WriteThemeCopy(Layout, Cursors, DataDir);
            if (!PreviewDir.isEmpty())
                WritePreviews(Layout, DataDir, PreviewDir);
        }
        if (!PreviewDir.isEmpty())
            WriteCursorPreview(Cursors, PreviewDir + "/cursors.png");
    } catch (const std::exception& E) {
        std::fprintf(stderr, "themegen: %s\n", E.what());
        return 1;
    }
    return 0;
}
