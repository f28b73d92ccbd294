// themegen: writes the default theme into a data folder, and on request preview pictures
// of every screen and cursor.
//   themegen <data folder> [--preview <folder>]     the committed part of the theme
//   themegen <program folder> --copies WxH[,WxH...]  further copies, made by the build
#include "ThemeGenCursors.h"
#include "ThemeGenLayout.h"
#include "ThemeGenScreens.h"
#include "ThemeGenSounds.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <stdexcept>

using namespace themegen;

int main(int argc, char** argv) {
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    const bool Copies = Args.size() == 4 && Args[2] == "--copies";
    if (Args.size() != 2 && !(Args.size() == 4 && (Args[2] == "--preview" || Copies))) {
        std::fprintf(stderr, "Usage: themegen <data folder> [--preview <folder>]\n"
                             "       themegen <program folder> --copies WxH[,WxH...]\n");
        return 2;
    }
    const QString DataDir = Args[1];
    const QString PreviewDir = Args.size() == 4 && !Copies ? Args[3] : QString();
    try {
        if (Copies) {
            const std::vector<TCursorSpec> Cursors = MakeToolCursors();
            for (const QString& Size : Args[3].split(',', Qt::SkipEmptyParts)) {
                const QStringList Sides = Size.split('x');
                if (Sides.size() != 2 || Sides[0].toInt() <= 0 || Sides[1].toInt() <= 0)
                    throw std::runtime_error("not a screen size: " + Size.toStdString());
                WriteThemeCopy(MakeLayout(Sides[0].toInt(), Sides[1].toInt()), Cursors, DataDir);
            }
            return 0;
        }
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
