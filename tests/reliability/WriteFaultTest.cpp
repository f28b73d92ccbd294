// Every file the program writes survives a failed write: the writer reports the error and the
// file that was there before is left byte-for-byte as it was.
#include "WriteFaultSupport.h"
#include "files/PainterFilesU.h"

#include "files/VxGraphicU.h"
#include "painting/PainterU.h"
#include "settings/VxCommonU.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

// Test names and messages show the case by name.
void PrintTo(const TWriteCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}
void PrintTo(TWriteFault Fault, std::ostream* Out) {
    *Out << FaultName(Fault);
}

namespace {

namespace fs = std::filesystem;

// A 40 by 30 white picture with a black line across row 15 and one coloured pixel, so a save has
// lines, flat areas and an odd colour to encode.
TBitmap Drawing() {
    TBitmap Image(40, 30);
    Image.Fill(clWhite);
    for (int X = 0; X < 40; ++X)
        Image.SetPixel(X, 15, clBlack);
    Image.SetPixel(3, 3, RGB(200, 30, 90));
    return Image;
}

// The colour BMP and the GIF case both pass false here, so only the extension in Path tells them
// apart.
void SavePainter(const std::string& Path, bool MaskLayer) {
    TPainter Painter;
    Painter.LoadBitmap(Drawing(), true);
    SavePainterFile(Painter, Path, MaskLayer);
}

// Keeps the slash: "/a/b.ini" gives "/a/". Without a slash, npos + 1 wraps to 0 and the result is
// empty.
std::string FolderOf(const std::string& Path) {
    return Path.substr(0, Path.rfind('/') + 1);
}

const std::vector<TWriteCase>& WriteCases() {
    static const std::vector<TWriteCase> Cases = {
        {"PainterColourBmp", "saved", "picture.bmp",
         [](const std::string& Path) { SavePainter(Path, false); }},
        {"PainterMaskBmp", "saved", "mask.bmp",
         [](const std::string& Path) { SavePainter(Path, true); }},
        {"PainterGif", "saved", "picture.gif",
         [](const std::string& Path) { SavePainter(Path, false); }},
        {"PictureFile", "pictures", "cat.twk",
         [](const std::string& Path) {
             SaveVxGraphic(Path, "Cat", "Tintwick", "A cat.", Drawing());
         }},
        {"Catalogue", "program", "catalog.ini",
         [](const std::string& Path) {
             TVxIni Vx(TIniFile(FolderOf(Path) + "settings.ini"), FolderOf(Path));
             Vx.WriteCatalog({"cat.twk", "dog.twk"});
         }},
        {"UserStore", "Varnok", "Tintwick.conf",
         [](const std::string& Path) {
             // The default store, found as the program finds it (this runs in a child).
             const fs::path Config = fs::path(Path).parent_path().parent_path();
             ::setenv("XDG_CONFIG_HOME", Config.c_str(), 1);
             SetUserStore(nullptr);
             // The case's folder and file name must match the tail of the default path. From
             // S/Varnok/Tintwick.conf, two steps up give S, which was set as the configuration
             // folder above.
             if (DefaultUserStoreFile() != Path)
                 std::abort(); // the test would write elsewhere: fail loudly
             TVxIni Vx(TIniFile(FolderOf(Path) + "settings.ini"), FolderOf(Path));
             Vx.WriteCurrentPicture("cat.twk");
         }},
        {"SettingsValue", "program", "settings.ini",
         [](const std::string& Path) {
             TIniFile(Path).WriteString("Coloring", "MaxHistory", "5");
         }},
    };
    return Cases;
}

// A new value of TWriteFault runs only once it is added here too.
const std::vector<TWriteFault> Faults = {TWriteFault::ReadOnlyFolder, TWriteFault::FileSizeLimit,
                                         TWriteFault::FullFileSystem, TWriteFault::FolderIsAFile,
                                         TWriteFault::TargetIsAFolder};

class WriteFault : public testing::TestWithParam<std::tuple<TWriteCase, TWriteFault>> {};

// Runs one writer under one fault. The child process does the writing and the checks on the files,
// and only its outcome comes back here to be turned into a test result.
TEST_P(WriteFault, ReportsTheErrorAndKeepsTheOldFile) {
    const auto& [Case, Fault] = GetParam();
    TTempFolder Scratch;
    ::chmod(Scratch.Path().c_str(), 0755); // an unprivileged child must reach it
    const TFaultOutcome Outcome = RunWriteUnderFault(Case, Fault, Scratch.Path());
    ::chmod((Scratch.Path() + Case.Folder).c_str(), 0755); // so the folder can be removed
    // GTEST_SKIP and FAIL both return from the test, so those two cases cannot fall through.
    switch (Outcome.Kind) {
    case TFaultOutcome::Skipped:
        GTEST_SKIP() << Outcome.Message;
    case TFaultOutcome::Failed:
        FAIL() << Outcome.Message;
    case TFaultOutcome::Passed:
        // After a pass the message is the writer's own error text. An empty one would leave the
        // user with no reason for the failed save.
        EXPECT_FALSE(Outcome.Message.empty()) << "the error has no text";
        break;
    }
}

// Seven writers times five faults make 35 tests.
INSTANTIATE_TEST_SUITE_P(
    Writers, WriteFault,
    testing::Combine(testing::ValuesIn(WriteCases()), testing::ValuesIn(Faults)),
    [](const testing::TestParamInfo<std::tuple<TWriteCase, TWriteFault>>& Info) {
        // gtest accepts only letters, digits and underscores in these names and wants them unique,
        // so both a case's Name and FaultName must keep to that.
        return std::get<0>(Info.param).Name + "_" + FaultName(std::get<1>(Info.param));
    });

} // namespace
