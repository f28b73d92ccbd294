// Saving the canvas's layers as BMP and GIF and loading them back.
#include "TempFolder.h"
#include "files/FileIoU.h"
#include "files/PainterFilesU.h"
#include "painting/PainterU.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <map>
#include <random>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Checks that a painter's layers survive a trip through BMP and GIF files. A painter is built in
// memory, saved under the test's own temporary folder, loaded into a fresh TPainter, and the
// layers of the two are compared. On saving, the last argument true writes the line mask and false
// the colour layer; the round trips load with true first and then with false. Further tests cover
// unusual names, refused paths, failed loads and two threads saving at once.
class PainterFiles : public ::testing::Test {
protected:
    std::string PathOf(const std::string& Name) const { return Folder.Path(Name); }

    TTempFolder Folder;
};

// A picture with outline, a stroke of the marker and, for Colours > 0, that many distinct
// colours in its colour layer.
TPainter ColouredPainter(int Colours) {
    TPainter P;
    TBitmap Picture(50, 40);
    Picture.Fill(clWhite);
    DrawLine(Picture, {0, 20}, {49, 20}, 1, clBlack, mmOver);
    P.LoadBitmap(Picture, true);
    P.SetPaintMode(pmMarker);
    P.SetBrushSize(3);
    P.ToolDown({10, 5});
    P.StrokeTo({30, 8});
    P.EndStroke();
    TBitmap Colour = P.ColorLayer();
    // Rows of 50 pixels start at y = 22, clear of the outline at y = 20. Green steps up when red
    // wraps: I = 255 gives (255, 1, 200) and I = 256 gives (0, 41, 200), so the two stay distinct.
    for (int I = 0; I < Colours; ++I)
        Colour.SetPixel(I % 50, 22 + I / 50, RGB(I % 256, I / 256 * 40 + 1, 200));
    P.LoadBitmap(Colour, false);
    return P;
}

std::vector<std::uint8_t> Bytes(const std::string& Path) {
    return ReadWholeFile(Path);
}

// The user's locale switched to Turkish for one test, where the C library's case change
// leaves 'I' and 'i' alone (their partners are the dotted and dotless letters).
class TTurkishLocale {
public:
    // setlocale with a null name only asks for the current locale. The answer is copied into
    // FBefore because a later setlocale call may overwrite the C library's string.
    explicit TTurkishLocale(const TTempFolder& Folder) : FBefore(std::setlocale(LC_ALL, nullptr)) {
        // The locale is compiled into the test folder, so none has to be installed. LOCPATH must
        // point there before setlocale is asked for it by name.
        const std::string Command =
            "localedef -i tr_TR -f UTF-8 '" + Folder.Path("tr_TR.UTF-8") + "' >/dev/null 2>&1";
        if (std::system(Command.c_str()) != 0)
            return;
        ::setenv("LOCPATH", Folder.Path().c_str(), 1);
        FActive = std::setlocale(LC_ALL, "tr_TR.UTF-8") != nullptr;
    }
    // Runs on a skipped test too, so later tests see the former locale. The fixture's folder
    // outlives this object, and with it the locale files.
    ~TTurkishLocale() {
        std::setlocale(LC_ALL, FBefore.c_str());
        ::unsetenv("LOCPATH");
    }
    bool Active() const { return FActive; }

private:
    std::string FBefore;
    bool FActive = false;
};

} // namespace

// A Turkish desktop must not lose the child's work: ".gif" upper-cased by the locale is ".GiF".
TEST_F(PainterFiles, FileNamesKeepTheirFormatInATurkishLocale) {
    const TPainter P = ColouredPainter(3);
    const TTurkishLocale Turkish(Folder);
    if (!Turkish.Active())
        GTEST_SKIP() << "the Turkish locale cannot be made here (Debian package locales)";

    const struct {
        const char* Name;
        std::uint8_t FirstByte;
    } Cases[] = {{"kept.gif", 'G'}, {"KEPT.GIF", 'G'}, {"kept.bmp", 'B'}, {"KEPT.BMP", 'B'}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const std::string Name = PathOf(Case.Name);
        SavePainterFile(P, Name, false);
        // An unknown extension makes a save that writes nothing and raises nothing, so existence
        // is checked before front() touches the bytes.
        ASSERT_TRUE(fs::exists(Name));
        EXPECT_EQ(Bytes(Name).front(), Case.FirstByte);
        TPainter Back;
        LoadPainterFile(Back, Name, true);
        LoadPainterFile(Back, Name, false);
        EXPECT_EQ(Back.ColorLayer(), P.ColorLayer());
        fs::remove(Name);
    }
}

TEST_F(PainterFiles, BmpKeepsTheColourLayerIn24BitsAndTheMaskIn1Bit) {
    const TPainter P = ColouredPainter(300);
    const std::string Colour = PathOf("new/folder/colour.bmp");
    const std::string Mask = PathOf("new/folder/mask.BMP");
    SavePainterFile(P, Colour, false);
    SavePainterFile(P, Mask, true);
    // The 14-byte file header and an offset of 14 in the info header make 28.
    EXPECT_EQ(Bytes(Colour)[28], 24); // bits per pixel of the BMP header
    EXPECT_EQ(Bytes(Mask)[28], 1);

    TPainter Back;
    LoadPainterFile(Back, Mask, true);
    LoadPainterFile(Back, Colour, false);
    EXPECT_EQ(Back.PictureWidth(), 50);
    EXPECT_EQ(Back.LineMask(), P.LineMask());
    EXPECT_EQ(Back.ColorLayer(), P.ColorLayer());
}

TEST_F(PainterFiles, GifStoresEveryColourExactlyEvenBeyondTwoHundredFiftySix) {
    // A GIF colour table holds at most 256 entries, so the second round needs more than one table
    // to stay exact.
    for (const int Colours : {0, 1000}) {
        const TPainter P = ColouredPainter(Colours);
        const std::string Colour = PathOf("kept.Gif");
        const std::string Mask = PathOf("kept_mask.gif");
        SavePainterFile(P, Colour, false);
        SavePainterFile(P, Mask, true);
        const auto Written = Bytes(Colour);
        EXPECT_EQ(std::string(Written.begin(), Written.begin() + 3), "GIF");

        TPainter Back;
        LoadPainterFile(Back, Mask, true);
        LoadPainterFile(Back, Colour, false);
        EXPECT_EQ(Back.LineMask(), P.LineMask()) << Colours;
        EXPECT_EQ(Back.ColorLayer(), P.ColorLayer()) << Colours;
    }
}

TEST_F(PainterFiles, OtherExtensionsWriteNothingAndAPathWithoutFolderIsRefused) {
    const TPainter P = ColouredPainter(0);
    SavePainterFile(P, PathOf("picture.png"), false);
    EXPECT_FALSE(fs::exists(PathOf("picture.png")));
    try {
        SavePainterFile(P, "picture.gif", false);
        ADD_FAILURE() << "saved without a folder";
    } catch (const std::exception& E) {
        EXPECT_STREQ(E.what(), "Unable to create directory");
    }
}

TEST_F(PainterFiles, ASaveOverwritesAndAFailedLoadLeavesTheCanvasAlone) {
    TPainter P = ColouredPainter(0);
    const std::string Path = PathOf("twice.bmp");
    SavePainterFile(P, Path, false);
    P.SetPaintColor(RGB(0, 0, 255));
    // The outline crosses the full width at y = 20, so this fill stays in the lower half and marks
    // the second save.
    P.FillAt({5, 30});
    SavePainterFile(P, Path, false);
    TPainter Back;
    LoadPainterFile(Back, Path, true);
    EXPECT_EQ(Back.ColorAt({5, 30}), RGB(0, 0, 255));

    const TBitmap Before = Back.ColorLayer();
    EXPECT_ANY_THROW(LoadPainterFile(Back, PathOf("missing.gif"), true));
    {
        // A bare GIF signature with nothing after it; closing the file flushes it before the load.
        std::FILE* F = std::fopen(PathOf("broken.gif").c_str(), "wb");
        ASSERT_NE(F, nullptr);
        std::fputs("GIF89a", F);
        std::fclose(F);
    }
    EXPECT_ANY_THROW(LoadPainterFile(Back, PathOf("broken.gif"), true));
    EXPECT_ANY_THROW(LoadPainterFile(Back, PathOf("picture.tif"), true));
    EXPECT_EQ(Back.ColorLayer(), Before);
    EXPECT_EQ(Back.PictureWidth(), 50);
}

// Two copies of the program saving the same picture at the same moment.
TEST_F(PainterFiles, TwoWritersSavingAtOnceEachKeepTheirOwnNumberedFile) {
    constexpr int Rounds = 6;
    TPainter Red = ColouredPainter(0);
    TPainter Blue = ColouredPainter(0);
    Red.SetPaintColor(RGB(220, 0, 0));
    Red.FillAt({5, 30});
    Blue.SetPaintColor(RGB(0, 0, 220));
    Blue.FillAt({5, 30});
    const std::string Stem = PathOf("saved/cat");

    std::map<std::string, const TPainter*> Writers;
    for (int Round = 0; Round < Rounds; ++Round) {
        // A latch cannot be reused, so a new one for each round releases both threads together.
        std::latch Start(2);
        std::string RedName, BlueName;
        auto Save = [&](const TPainter& P, std::string& Name) {
            Start.arrive_and_wait();
            Name = SavePainterNumbered(P, Stem, ".gif");
        };
        std::thread First(Save, std::cref(Red), std::ref(RedName));
        std::thread Second(Save, std::cref(Blue), std::ref(BlueName));
        First.join();
        Second.join();
        // emplace reports false for a name already in the map, so this catches a number handed out
        // twice, in this round or an earlier one.
        EXPECT_TRUE(Writers.emplace(RedName, &Red).second) << RedName;
        EXPECT_TRUE(Writers.emplace(BlueName, &Blue).second) << BlueName;
    }
    // Twelve saves must leave exactly twelve entries, so a leftover temporary file would fail here
    // as well.
    EXPECT_EQ(std::distance(fs::directory_iterator(PathOf("saved")), fs::directory_iterator()),
              2 * Rounds);
    for (const auto& [Name, Writer] : Writers) {
        TPainter Back;
        LoadPainterFile(Back, Name, true);
        EXPECT_EQ(Back.ColorLayer(), Writer->ColorLayer()) << Name;
    }
    // Which thread gets which number is open, but the run must begin at 1 and reach 12.
    EXPECT_TRUE(Writers.count(Stem + ".001.gif") &&
                Writers.count(NumberedFileName(Stem, 2 * Rounds, ".gif")));
}
