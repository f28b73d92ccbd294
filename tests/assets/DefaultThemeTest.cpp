// Walks the program folder as shipped (data/) and fails on anything a screen would look up
// and not find: theme copies, images, blob templates, cursors, sounds, palettes, pictures
// and language texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path ProgramFolder = TINTWICK_DATA_DIR;

std::string Lower(std::string S) {
    std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return std::tolower(C); });
    return S;
}

std::string Trim(const std::string& S) {
    const auto B = S.find_first_not_of(" \t\r");
    if (B == std::string::npos)
        return "";
    return S.substr(B, S.find_last_not_of(" \t\r") - B + 1);
}

// Enough of the settings-file rules for a check: sections and keys without regard to case,
// trimmed values, keys in file order, lines starting with ';' ignored.
class TIni {
public:
    explicit TIni(const fs::path& File) {
        std::ifstream In(File);
        Exists = bool(In);
        std::string Line, Section;
        while (std::getline(In, Line)) {
            Line = Trim(Line);
            if (Line.empty() || Line[0] == ';')
                continue;
            if (Line.front() == '[' && Line.back() == ']') {
                Section = Lower(Line.substr(1, Line.size() - 2));
                FSections[Section];
            } else if (const auto Eq = Line.find('='); Eq != std::string::npos) {
                FSections[Section].emplace_back(Trim(Line.substr(0, Eq)),
                                                Trim(Line.substr(Eq + 1)));
            }
        }
    }

    bool Exists = false;

    std::optional<std::string> Get(const std::string& Section, const std::string& Key) const {
        const auto S = FSections.find(Lower(Section));
        if (S == FSections.end())
            return std::nullopt;
        for (const auto& [K, V] : S->second)
            if (Lower(K) == Lower(Key))
                return V;
        return std::nullopt;
    }
    std::string Str(const std::string& Section, const std::string& Key) const {
        return Get(Section, Key).value_or("");
    }
    int Int(const std::string& Section, const std::string& Key, int Default) const {
        const auto V = Get(Section, Key);
        if (!V || V->empty())
            return Default;
        try {
            if (V->rfind("0x", 0) == 0 || V->rfind("0X", 0) == 0)
                return int(std::stoul(V->substr(2), nullptr, 16));
            if ((*V)[0] == '$')
                return int(std::stoul(V->substr(1), nullptr, 16));
            return std::stoi(*V);
        } catch (const std::exception&) {
            return Default;
        }
    }
    bool HasSection(const std::string& Section) const { return FSections.count(Lower(Section)); }
    std::vector<std::pair<std::string, std::string>> Lines(const std::string& Section) const {
        const auto S = FSections.find(Lower(Section));
        return S == FSections.end() ? std::vector<std::pair<std::string, std::string>>{}
                                    : S->second;
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> FSections;
};

// Settings write folders with backslashes.
fs::path InProgram(std::string Relative) {
    std::replace(Relative.begin(), Relative.end(), '\\', '/');
    return ProgramFolder / Relative;
}

std::vector<std::uint8_t> Bytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(In), {});
}

std::uint32_t Le(const std::vector<std::uint8_t>& B, std::size_t At, int Count) {
    std::uint32_t V = 0;
    for (int i = Count - 1; i >= 0; --i)
        V = (V << 8) | B.at(At + std::size_t(i));
    return V;
}

struct TSize {
    int W = 0;
    int H = 0;
};

TSize BmpSize(const std::vector<std::uint8_t>& B) {
    if (B.size() < 54 || B[0] != 'B' || B[1] != 'M')
        return {};
    return {int(Le(B, 18, 4)), std::abs(int(Le(B, 22, 4)))};
}

TSize JpegSize(const std::vector<std::uint8_t>& B) {
    if (B.size() < 4 || B[0] != 0xFF || B[1] != 0xD8)
        return {};
    for (std::size_t i = 2; i + 9 < B.size();) {
        if (B[i] != 0xFF)
            return {};
        const std::uint8_t Marker = B[i + 1];
        const std::size_t Length = std::size_t(B[i + 2]) << 8 | B[i + 3];
        if (Marker >= 0xC0 && Marker <= 0xC2)
            return {int(B[i + 7]) << 8 | B[i + 8], int(B[i + 5]) << 8 | B[i + 6]};
        i += 2 + Length;
    }
    return {};
}

TSize GifSize(const std::vector<std::uint8_t>& B) {
    if (B.size() < 13 || std::string(B.begin(), B.begin() + 6) != "GIF89a")
        return {};
    return {int(Le(B, 6, 2)), int(Le(B, 8, 2))};
}

bool GifHasTransparency(const std::vector<std::uint8_t>& B) {
    for (std::size_t i = 13; i + 3 < B.size(); ++i)
        if (B[i] == 0x21 && B[i + 1] == 0xF9 && B[i + 2] == 4)
            return B[i + 3] & 1;
    return false;
}

// True where a 1-bit mask bitmap is black, that is where the cursor is opaque.
bool MaskOpaqueAt(const std::vector<std::uint8_t>& B, int X, int Y) {
    const int W = int(Le(B, 18, 4));
    const int H = int(Le(B, 22, 4));
    const std::size_t Row = std::size_t((W + 31) / 32 * 4);
    const std::size_t Pixels = Le(B, 10, 4);
    const int FileRow = H > 0 ? H - 1 - Y : Y;
    const bool Bit = B.at(Pixels + FileRow * Row + std::size_t(X / 8)) & (0x80 >> (X % 8));
    const std::size_t Palette = 14 + Le(B, 14, 4) + (Bit ? 4 : 0);
    return B.at(Palette) == 0 && B.at(Palette + 1) == 0 && B.at(Palette + 2) == 0;
}

double WavSeconds(const std::vector<std::uint8_t>& B) {
    if (B.size() < 44 || std::string(B.begin(), B.begin() + 4) != "RIFF" ||
        std::string(B.begin() + 8, B.begin() + 12) != "WAVE")
        return -1;
    std::uint32_t ByteRate = 0;
    for (std::size_t i = 12; i + 8 <= B.size();) {
        const std::string Id(B.begin() + long(i), B.begin() + long(i) + 4);
        const std::uint32_t Size = Le(B, i + 4, 4);
        if (Id == "fmt ")
            ByteRate = Le(B, i + 16, 4);
        else if (Id == "data" && ByteRate > 0)
            return double(Size) / ByteRate;
        i += 8 + Size + (Size & 1);
    }
    return -1;
}

// What the program itself names: its forms, their buttons and text areas, cursors, sounds.
const std::vector<std::string> PaintActions = {
    "Stop",    "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",   "Print", "Info",  "Undo",
    "ZoomOut", "ZoomIn",  "Size0",   "Size1",   "Size2",   "Size3",  "Size4", "Size5", "Size6",
    "Fill",    "Brush",   "MBrush",  "Dropper", "Marker",  "Eraser", "Tap"};

struct TFormNames {
    std::string Form;
    std::vector<std::string> HotSpots;  // suffixes
    std::vector<std::string> TextAreas; // suffixes
};

const std::vector<TFormNames> Forms = {
    {"frmPaint", PaintActions, {"Title", "Author"}},
    {"frmVxSplash", {"Play", "Help", "Parent", "Web", "Quit"}, {"Version", "Motto"}},
    {"dlgInfo", {"BtnOK"}, {"Title", "Prompt", "Subtitle", "OK"}},
    {"dlgClose", {"BtnYes", "BtnNo"}, {"Prompt", "Yes", "No"}},
};

const std::vector<std::string> CursorNames = {"Fill",     "Brush",    "MBrush",   "Dropper0",
                                              "Dropper1", "Dropper2", "Dropper3", "Dropper4",
                                              "Dropper5", "Marker",   "Eraser",   "Tap"};
const std::vector<std::string> SoundNames = {"DropperIn",  "DropperOut", "Splash", "StrokeUp",
                                             "StrokeDown", "GetPaint",   "Wash",   "PageTurn",
                                             "ToolChange", "Undo"};

std::vector<std::string> WithLists(const TIni& Theme, const TFormNames& F, bool HotSpots) {
    std::vector<std::string> Names;
    for (const std::string& Suffix : HotSpots ? F.HotSpots : F.TextAreas)
        Names.push_back(F.Form + Suffix);
    for (const auto& [Key, Value] : Theme.Lines((HotSpots ? "HS_" : "TA_") + F.Form))
        Names.push_back(Key);
    return Names;
}

struct TThemeCopy {
    std::string Res;
    fs::path Folder;
    TIni Theme;
};

class DefaultTheme : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        App = new TIni(ProgramFolder / "tintwick.ini");
        System = new TIni(InProgram(App->Str("System", "App")));
        Copies = new std::vector<TThemeCopy>;
        const std::string Theme = System->Str("System", "Theme");
        for (const auto& [Res, Size] : System->Lines("ThemeRes")) {
            const std::string Dir =
                std::regex_replace(Theme, std::regex("<res>", std::regex::icase), Res);
            Copies->push_back({Res, InProgram(Dir), TIni(InProgram(Dir) / "theme.ini")});
        }
    }
    static void TearDownTestSuite() {
        delete App;
        delete System;
        delete Copies;
    }

    // The theme's own lookup: a section's "Path" below the program folder, else the theme.
    static fs::path ThemeFile(const TThemeCopy& C, const std::string& Section,
                              const std::string& Name) {
        const std::string Path = C.Theme.Str(Section, "Path");
        return (Path.empty() ? C.Folder : InProgram(Path)) / Name;
    }

    static TIni* App;
    static TIni* System;
    static std::vector<TThemeCopy>* Copies;
};

TIni* DefaultTheme::App = nullptr;
TIni* DefaultTheme::System = nullptr;
std::vector<TThemeCopy>* DefaultTheme::Copies = nullptr;

TEST_F(DefaultTheme, SettingsNameEveryResolutionCopy) {
    ASSERT_TRUE(App->Exists);
    ASSERT_TRUE(System->Exists) << "the App file " << App->Str("System", "App");
    EXPECT_NE(System->Str("System", "Theme").find("<res>"), std::string::npos);
    EXPECT_GE(Copies->size(), 3u);
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        ASSERT_TRUE(C.Theme.Exists) << C.Folder / "theme.ini";
        // The copy is drawn for the size its line asks of the display.
        const auto Size = System->Str("ThemeRes", C.Res);
        EXPECT_EQ(Size, std::to_string(C.Theme.Int("Screen", "w", 0)) + "," +
                            std::to_string(C.Theme.Int("Screen", "h", 0)));
    }
}

TEST_F(DefaultTheme, EveryFormHasItsBackgroundAndThreeImagesPerButton) {
    for (const TThemeCopy& C : *Copies) {
        for (const TFormNames& F : Forms) {
            SCOPED_TRACE(C.Res + " " + F.Form);
            const auto Background = Bytes(ThemeFile(C, F.Form, F.Form + "Bg.jpg"));
            const TSize FormSize = JpegSize(Background);
            ASSERT_GT(FormSize.W, 0) << "no readable " << F.Form << "Bg.jpg";
            if (F.Form == "frmPaint") {
                EXPECT_EQ(FormSize.W, C.Theme.Int("Screen", "w", 0));
                EXPECT_EQ(FormSize.H, C.Theme.Int("Screen", "h", 0));
            }
            const std::string Ext = C.Theme.Get(F.Form, "HSFormat").value_or("bmp");
            for (const std::string& Name : WithLists(C.Theme, F, true)) {
                SCOPED_TRACE(Name);
                ASSERT_TRUE(C.Theme.HasSection(Name));
                const int X = C.Theme.Int(Name, "x", 0);
                const int Y = C.Theme.Int(Name, "y", 0);
                TSize First;
                for (int State = 0; State < 3; ++State) {
                    const TSize Size = BmpSize(
                        Bytes(ThemeFile(C, F.Form, Name + std::to_string(State) + "." + Ext)));
                    ASSERT_GT(Size.W, 0) << "image " << State << " missing or unreadable";
                    if (State == 0)
                        First = Size;
                    EXPECT_EQ(Size.W, First.W);
                    EXPECT_EQ(Size.H, First.H);
                }
                EXPECT_TRUE(X >= 0 && Y >= 0 && X + First.W <= FormSize.W &&
                            Y + First.H <= FormSize.H)
                    << "button outside its form";
            }
            for (const std::string& Name : WithLists(C.Theme, F, false)) {
                SCOPED_TRACE(Name);
                const int X = C.Theme.Int(Name, "x", 0), Y = C.Theme.Int(Name, "y", 0);
                const int W = C.Theme.Int(Name, "w", 0), H = C.Theme.Int(Name, "h", 0);
                EXPECT_TRUE(W > 0 && H > 0 && X >= 0 && Y >= 0 && X + W <= FormSize.W &&
                            Y + H <= FormSize.H)
                    << "text area empty or outside its form";
                EXPECT_FALSE(C.Theme.Str(Name, "FontName").empty());
                EXPECT_NE(C.Theme.Int(Name, "FontHeight", 0), 0);
            }
        }
    }
}

TEST_F(DefaultTheme, PageAndBlobsLieOnThePaintScreen) {
    const int PalSize = System->Int("Coloring", "PalSize", 20);
    const int MixSize = System->Int("Coloring", "MixSize", 8);
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        const int ScreenW = C.Theme.Int("Screen", "w", 0), ScreenH = C.Theme.Int("Screen", "h", 0);
        const int PageW = C.Theme.Int("frmPaintPage", "w", 0);
        const int PageH = C.Theme.Int("frmPaintPage", "h", 0);
        EXPECT_TRUE(PageW > 0 && PageH > 0 &&
                    C.Theme.Int("frmPaintPage", "x", 0) + PageW <= ScreenW &&
                    C.Theme.Int("frmPaintPage", "y", 0) + PageH <= ScreenH);
        for (const auto& [Stem, Count] :
             {std::pair{std::string("Pal"), PalSize}, {"Mix", MixSize}}) {
            SCOPED_TRACE(Stem);
            const auto Gif = Bytes(C.Folder / ("frmPaint" + Stem + ".gif"));
            const TSize Size = GifSize(Gif);
            ASSERT_GT(Size.W, 0) << "no readable frmPaint" << Stem << ".gif";
            EXPECT_TRUE(GifHasTransparency(Gif));
            const std::string Place = "frmPaint" + Stem;
            EXPECT_LE(C.Theme.Int(Place, "x", 0) + Size.W, ScreenW);
            EXPECT_LE(C.Theme.Int(Place, "y", 0) + Size.H, ScreenH);
            for (int i = 0; i < Count; ++i) {
                const std::string Blob = Place + std::to_string(i);
                const int X = C.Theme.Int(Blob, "x", -1), Y = C.Theme.Int(Blob, "y", -1);
                const int W = C.Theme.Int(Blob, "w", 0), H = C.Theme.Int(Blob, "h", 0);
                EXPECT_TRUE(X >= 0 && Y >= 0 && W > 0 && H > 0 && X + W <= Size.W &&
                            Y + H <= Size.H)
                    << Blob << " missing or outside its image";
            }
        }
    }
}

TEST_F(DefaultTheme, ToolCursorsHaveMaskColourHotSpotAndTintPoint) {
    for (const TThemeCopy& C : *Copies) {
        for (const std::string& Name : CursorNames) {
            SCOPED_TRACE(C.Res + " " + Name);
            const auto Mask = Bytes(ThemeFile(C, "Cursors", Name + "M.bmp"));
            const auto Color = Bytes(ThemeFile(C, "Cursors", Name + "C.bmp"));
            const TSize MaskSize = BmpSize(Mask), ColorSize = BmpSize(Color);
            ASSERT_GT(MaskSize.W, 0);
            ASSERT_GT(ColorSize.W, 0);
            EXPECT_EQ(Le(Mask, 28, 2), 1u) << "the mask is one bit deep";
            // Different sizes stop the paint screen with the cursor size error.
            EXPECT_EQ(MaskSize.W, ColorSize.W);
            EXPECT_EQ(MaskSize.H, ColorSize.H);
            for (const std::string Point : {"CursorPoint", "ColorPoint"}) {
                ASSERT_TRUE(C.Theme.HasSection(Point + Name)) << Point;
                const int X = C.Theme.Int(Point + Name, "x", -1);
                const int Y = C.Theme.Int(Point + Name, "y", -1);
                ASSERT_TRUE(X >= 0 && Y >= 0 && X < MaskSize.W && Y < MaskSize.H) << Point;
                EXPECT_TRUE(MaskOpaqueAt(Mask, X, Y)) << Point << " on a transparent pixel";
            }
        }
        for (const std::string Cur : {"vx_hand.cur", "vx_arrow.cur", "vx_no.cur"}) {
            const auto B = Bytes(ThemeFile(C, "Cursors", Cur));
            EXPECT_TRUE(B.size() > 22 && Le(B, 0, 2) == 0 && Le(B, 2, 2) == 2 && Le(B, 4, 2) >= 1)
                << C.Res << " " << Cur << " missing or not a cursor file";
        }
    }
}

TEST_F(DefaultTheme, SoundsAreWavesOfAtMostTwoSeconds) {
    for (const TThemeCopy& C : *Copies) {
        for (const std::string& Name : SoundNames) {
            SCOPED_TRACE(C.Res + " " + Name);
            const double Seconds = WavSeconds(Bytes(ThemeFile(C, "Sounds", Name + ".wav")));
            EXPECT_GT(Seconds, 0) << "missing or not a wave file";
            EXPECT_LE(Seconds, 2.0);
        }
    }
}

TEST_F(DefaultTheme, EveryListedPaletteHasAllItsColours) {
    const int PalSize = System->Int("Coloring", "PalSize", 20);
    int Used = 0;
    for (const auto& [Name, Flag] : System->Lines("Palettes")) {
        if (Flag != "1")
            continue;
        ++Used;
        SCOPED_TRACE(Name);
        const TIni Palette(ProgramFolder / "palettes" / (Name + ".ini"));
        ASSERT_TRUE(Palette.Exists);
        for (int k = 1; k <= PalSize; ++k)
            EXPECT_GE(Palette.Int("Pal", std::to_string(k), -1), 0) << "colour " << k;
    }
    EXPECT_GE(Used, 1);
}

TEST_F(DefaultTheme, CataloguePicturesExist) {
    const TIni Catalog(ProgramFolder / "catalog.ini");
    if (!Catalog.Exists)
        GTEST_SKIP() << "no catalogue in this program folder";
    std::string Folder = System->Str("Path", "Catalog");
    const std::string Macro = "[ProgramFolder]";
    ASSERT_EQ(Folder.rfind(Macro, 0), 0u) << "the samples are found in the program folder";
    Folder = Folder.substr(Macro.size());
    EXPECT_FALSE(Catalog.Lines("Catalog").empty());
    for (const auto& [Picture, Value] : Catalog.Lines("Catalog"))
        EXPECT_TRUE(fs::is_regular_file(InProgram(Folder + Picture))) << Picture;
}

// A "%" directive the program does not fill in would read past its arguments.
int Directives(const std::string& Text) {
    int Count = 0;
    for (std::size_t i = Text.find('%'); i != std::string::npos; i = Text.find('%', i + 2))
        Count += (i + 1 < Text.size() && Text[i + 1] == 's') ? 1 : 100;
    return Count;
}

struct TMessageKey {
    const char* Key;
    int Arguments;
};

const TMessageKey MessageKeys[] = {
    {"msgNoTheme", 0},  {"errOpenBadExt", 1},  {"errOpenNoExist", 1}, {"errCorrupt", 1},
    {"capNotFound", 0}, {"msgNotFound", 1},    {"msgAnon", 0},        {"capPrint", 0},
    {"msgPrint", 2},    {"msgPrintWait", 0},   {"msgPrintDone", 0},   {"capSave", 0},
    {"msgSave", 2},     {"msgGotoWebHelp", 1},
};

TEST_F(DefaultTheme, LanguageFilesHaveEveryTextTheScreensUse) {
    std::vector<std::string> Languages;
    for (const auto& Entry : fs::directory_iterator(ProgramFolder)) {
        const std::string File = Entry.path().filename().string();
        if (File.rfind("tintwick_", 0) == 0 && Entry.path().extension() == ".ini")
            Languages.push_back(File.substr(9, File.size() - 13));
    }
    EXPECT_NE(std::find(Languages.begin(), Languages.end(), App->Str("System", "Lang")),
              Languages.end())
        << "the language chosen in tintwick.ini";
    EXPECT_GE(Languages.size(), 2u) << "English and a second language";
    const TThemeCopy& Copy = Copies->front();
    for (const std::string& Lang : Languages) {
        SCOPED_TRACE(Lang);
        const TIni L(ProgramFolder / ("tintwick_" + Lang + ".ini"));
        ASSERT_TRUE(L.Exists);
        for (const TMessageKey& M : MessageKeys) {
            const auto Text = L.Get("Message", M.Key);
            ASSERT_TRUE(Text && !Text->empty()) << M.Key;
            EXPECT_EQ(Directives(*Text), M.Arguments) << M.Key;
        }
        for (const char* Key : {"dlgPasswordCaption", "dlgPasswordPrompt"})
            EXPECT_FALSE(L.Str("Text", Key).empty()) << Key;
        for (const TFormNames& F : Forms) {
            for (const std::string& Name : WithLists(Copy.Theme, F, false))
                EXPECT_TRUE(L.Get("Text", Name)) << Name;
            for (const std::string& Name : WithLists(Copy.Theme, F, true))
                EXPECT_FALSE(L.Str("Hint", Name).empty()) << "hint " << Name;
        }
        for (const char* Key :
             {"dlgInfoOK", "dlgClosePrompt", "dlgCloseYes", "dlgCloseNo", "frmVxSplashMotto"})
            EXPECT_FALSE(L.Str("Text", Key).empty()) << Key;
        for (const char* Key : {"Title", "Description", "Site"})
            EXPECT_TRUE(L.Get("ExitDlg", Key)) << "ExitDlg " << Key;
        // Help is a page of our own, opened from the program folder.
        const std::string Help = L.Str("URL", "Help");
        ASSERT_FALSE(Help.empty());
        EXPECT_TRUE(fs::is_regular_file(InProgram(Help))) << Help;
    }
}

} // namespace
