// themegen: writes the default theme into a data folder, and on request preview pictures
// of every screen and cursor.
//   themegen <data folder> [--preview <folder>]     the committed part of the theme
//   themegen <program folder> --copies WxH[,WxH...]  further copies, made by the build,
//                                                    each with its art for HiDPI screens
//   themegen <program folder> --hidpi WxH[,WxH...]   only the HiDPI art of copies that exist
//   themegen --help
#include "ThemeGenCursors.h"
#include "ThemeGenLayout.h"
#include "ThemeGenScreens.h"
#include "ThemeGenSounds.h"
#include "ThemeGenStickers.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <exception>
#include <stdexcept>

using namespace themegen;

namespace {

const char* const UsageText = "Usage: themegen <data folder> [--preview <folder>]\n"
                              "       themegen <program folder> --copies WxH[,WxH...]\n"
                              "       themegen <program folder> --hidpi WxH[,WxH...]\n"
                              "       themegen --help\n";

// A folder is never written for a command line that is not one of the forms above: a
// mistyped option must not become the name of a folder full of theme files.
bool IsValidCommandLine(const QStringList& Args) {
    if (Args.size() != 2 && Args.size() != 4)
        return false;
    if (Args[1].startsWith('-'))
        return false;
    return Args.size() == 2 ||
           ((Args[2] == "--preview" || Args[2] == "--copies" || Args[2] == "--hidpi") &&
            !Args[3].startsWith('-'));
}

} // namespace

int main(int argc, char** argv) {
    for (int I = 1; I < argc; ++I)
        if (std::strcmp(argv[I], "--help") == 0 || std::strcmp(argv[I], "-h") == 0) {
            std::fputs(UsageText, stdout);
            return 0;
        }
    // Fonts need a GUI application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    const QStringList Args = App.arguments();
    if (!IsValidCommandLine(Args)) {
        std::fputs(UsageText, stderr);
        return 2;
    }
    const bool HiDpiOnly = Args.size() == 4 && Args[2] == "--hidpi";
    const bool Copies = Args.size() == 4 && (Args[2] == "--copies" || HiDpiOnly);
    const QString DataDir = Args[1];
    const QString PreviewDir = Args.size() == 4 && !Copies ? Args[3] : QString();
    try {
        if (Copies) {
            const std::vector<TCursorSpec> Cursors = MakeToolCursors();
            for (const QString& Size : Args[3].split(',', Qt::SkipEmptyParts)) {
                const QStringList Sides = Size.split('x');
                if (Sides.size() != 2 || Sides[0].toInt() <= 0 || Sides[1].toInt() <= 0)
                    throw std::runtime_error("not a screen size: " + Size.toStdString());
                const TThemeLayout Layout = MakeLayout(Sides[0].toInt(), Sides[1].toInt());
                if (!HiDpiOnly)
                    WriteThemeCopy(Layout, Cursors, DataDir);
                WriteHiDpiArt(Layout, DataDir);
            }
            // Pointers are shared by every copy.
            WriteCursors(MakeToolCursors(2), DataDir + "/themes/common/Cursors", 2);
            return 0;
        }
        const std::vector<TCursorSpec> Cursors = MakeToolCursors();
        WriteCursors(Cursors, DataDir + "/themes/common/Cursors");
        WriteSounds(DataDir + "/themes/common/Sounds");
        WriteStickers(DataDir + "/themes/common/Stickers");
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
