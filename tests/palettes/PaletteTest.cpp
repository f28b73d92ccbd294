// Palettes: the named list with its duplicate refusal, and loading from the palette files.
#include "palettes/PaletteU.h"

#include "files/AppUtilsU.h"

#include "TempFolder.h"
#include "Warnings.h"

#include <gtest/gtest.h>

namespace {

// Records warnings instead of showing them.
using WarningRecorder = TWarningCollector;

// Checks the list of named palettes and how LoadPalettes fills it. The [Palettes] section of the
// settings names the palettes and switches them on or off, and a file named after each one
// supplies its colours. The loading tests write these files to a temporary folder, load them and
// compare names, through this helper, and colours in list order.
std::vector<std::string> NamesOf(const TPaintPalettes& P) {
    std::vector<std::string> Names;
    for (int I = 0; I < P.Count(); ++I)
        Names.push_back(P.Names(I));
    return Names;
}

TEST(Palettes, AddAppendsBlackPalettesOrCopies) {
    TPaintPalettes List(3);
    // The second argument is the index of the palette to copy; -1, or an index past the end such
    // as 5 below, gives black. The reference is used again after two more Adds, so growing the
    // list must not move its palettes.
    TPaintPalette& First = List.Add("First", -1);
    EXPECT_EQ(First.Count(), 3);
    EXPECT_EQ(First.GetColor(2), clBlack);
    First.SetColor(1, RGB(1, 2, 3));
    EXPECT_EQ(List.Add("Copy", 0).GetColor(1), RGB(1, 2, 3));
    EXPECT_EQ(List.Add("Beyond", 5).GetColor(1), clBlack);
    EXPECT_EQ(NamesOf(List), (std::vector<std::string>{"First", "Copy", "Beyond"}));
    EXPECT_THROW((void)First.GetColor(3), std::out_of_range);
    List.Clear();
    EXPECT_EQ(List.Count(), 0);
}

TEST(Palettes, ANameDifferingOnlyInCaseIsRefusedWithAWarning) {
    WarningRecorder Recorder;
    TPaintPalettes List(2);
    List.Add("Pastel", -1);
    EXPECT_THROW(List.Add("PASTEL", -1), ESilentAbort);
    // The warning quotes the new spelling, not the one already listed.
    EXPECT_EQ(Recorder.Warnings, std::vector<std::string>{"Palette \"PASTEL\" already exists!"});
    EXPECT_EQ(List.Count(), 1);
}

class PaletteLoading : public testing::Test {
protected:
    TTempFolder Prog;
    // Created before a test writes settings.ini, yet the tests expect its entries, so the file
    // must not be read for good at construction. Prog comes first because its path is needed here.
    TIniFile Settings{Prog.Path() + "settings.ini"};
    WarningRecorder Recorder;

    TPaintPalettes Load(int Size, bool OnlyEnabled) const {
        TPaintPalettes List(Size);
        LoadPalettes(List, Settings, Prog.Path() + "palettes/", OnlyEnabled);
        return List;
    }
};

TEST_F(PaletteLoading, EnabledPalettesInFileOrderWithoutGaps) {
    // Enabled means the number 1, also written as $1; 0, 2, an empty value and a word do not
    // count.
    Prog.Write("settings.ini", "[Palettes]\nWarm=1\nOff=0\nCool=1\nEmpty=\nWord=yes\nTwo=2\n"
                               "Hex=$1\n");
    Prog.Write("palettes/Cool.ini", "[Pal]\n1=$FF0000\n");
    const TPaintPalettes List = Load(2, true);
    EXPECT_EQ(NamesOf(List), (std::vector<std::string>{"Warm", "Cool", "Hex"}));
    // Key 1 is colour 0, and $FF0000 is blue because red is the low byte.
    EXPECT_EQ(List.Items(1).GetColor(0), RGB(0, 0, 255)); // the second palette is Cool's file
    EXPECT_EQ(NamesOf(Load(2, false)),
              (std::vector<std::string>{"Warm", "Off", "Cool", "Empty", "Word", "Two", "Hex"}));
}

TEST_F(PaletteLoading, PaletteFileColoursWithBlackForWhatIsMissing) {
    Prog.Write("settings.ini", "[Palettes]\nMixed=1\nMissing=1\n");
    // Decimal, $ and 0x numbers are read; an unreadable, empty or absent entry gives black, and
    // key 21 lies beyond the 20 colours. The lower-case file name must still be found for "Mixed".
    Prog.Write("palettes/mixed.ini", "[Pal]\n1=255\n2=16711680\n3=0xFF00\n4=nonsense\n"
                                     "6=$FFFFFF\n8=\n21=255\n");
    const TPaintPalettes List = Load(20, true);
    const TPaintPalette& Mixed = List.Items(0);
    const TColor Expected[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 255, 0),
                               clBlack,        clBlack,        clWhite};
    for (int I = 0; I < 6; ++I)
        EXPECT_EQ(Mixed.GetColor(I), Expected[I]) << "colour " << I;
    for (int I = 6; I < 20; ++I)
        EXPECT_EQ(Mixed.GetColor(I), clBlack) << "colour " << I;
    // A palette without a file is still listed, all black.
    for (int I = 0; I < 20; ++I)
        EXPECT_EQ(List.Items(1).GetColor(I), clBlack);
}

TEST_F(PaletteLoading, ADuplicateNameStopsTheLoadingThere) {
    // The disabled b=0 is passed over, so B is added; the later b=1 then clashes with it, and C is
    // never reached.
    Prog.Write("settings.ini", "[Palettes]\nA=1\nb=0\nB=1\nskipped=0\nb=1\nC=1\n");
    TPaintPalettes List(1);
    EXPECT_THROW(LoadPalettes(List, Settings, Prog.Path() + "palettes/", true), ESilentAbort);
    EXPECT_EQ(NamesOf(List), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Recorder.Warnings, std::vector<std::string>{"Palette \"b\" already exists!"});
}

TEST_F(PaletteLoading, NoPalettesSectionGivesAnEmptyList) {
    EXPECT_EQ(Load(20, true).Count(), 0);
}

} // namespace
