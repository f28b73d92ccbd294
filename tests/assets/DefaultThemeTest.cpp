// Walks the program folder as the build stages it (data/ and what the tools draw into it)
// and fails on anything a screen would look up and not find: theme copies, images,
// blob templates, cursors, sounds, palettes, pictures and language texts.
#include "files/ByteSourceU.h"
#include "files/ImageFilesU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "files/WaveFileU.h"
#include "lineart/BookSizeU.h"
#include "painting/MagicPaintU.h"
#include "painting/PainterU.h"
#include "painting/RasterOpsU.h"
#include "painting/StickerTableU.h"
#include "painting/ToolTableU.h"
#include "palettes/ColorNamesU.h"
#include "settings/VxCommonU.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path ProgramFolder = TINTWICK_DATA_DIR;

// The program's own settings reader, with the few questions this test asks of it.
class TIni {
public:
    // Exists records whether the file was there at construction. The getters answer a missing key
    // with a default, so a test that needs the file itself must check Exists first.
    explicit TIni(const fs::path& File) : Exists(fs::is_regular_file(File)), FIni(File.string()) {}

    bool Exists;

    // Keeps a missing key apart from one that is present but empty, which Str cannot do because it
    // gives an empty string for both. Language texts that may be blank but must be listed are
    // checked through this.
    std::optional<std::string> Get(const std::string& Section, const std::string& Key) const {
        if (!FIni.ValueExists(Section, Key))
            return std::nullopt;
        return FIni.ReadString(Section, Key, "");
    }
    std::string Str(const std::string& Section, const std::string& Key) const {
        return FIni.ReadString(Section, Key, "");
    }
    int Int(const std::string& Section, const std::string& Key, int Default) const {
        return FIni.ReadInteger(Section, Key, Default);
    }
    bool HasSection(const std::string& Section) const { return FIni.SectionExists(Section); }
    // Splits each line at its first equals sign, so "a=b=c" gives the key "a" and the value "b=c".
    // A line without the sign becomes a key with an empty value, which lets plain lists of names
    // be read the same way. The strings are copies and stay valid after the TIni is gone.
    std::vector<std::pair<std::string, std::string>> Lines(const std::string& Section) const {
        std::vector<std::pair<std::string, std::string>> Out;
        for (const std::string& Line : FIni.ReadSectionValues(Section)) {
            const auto Eq = Line.find('=');
            Out.emplace_back(Line.substr(0, Eq),
                             Eq == std::string::npos ? "" : Line.substr(Eq + 1));
        }
        return Out;
    }

private:
    TIniFile FIni;
};

// Settings write folders with backslashes.
fs::path InProgram(std::string Relative) {
    // The stripped separators matter as much as the turned ones: path's / operator throws away its
    // left side when the right one is absolute, so "\themes\a" would otherwise leave the program
    // folder. It ends here as themes/a below ProgramFolder.
    std::replace(Relative.begin(), Relative.end(), '\\', '/');
    // A macro-expanded folder starts with a separator; it is still below the program folder.
    while (!Relative.empty() && Relative.front() == '/')
        Relative.erase(0, 1);
    return ProgramFolder / Relative;
}

// A file that cannot be opened gives an empty vector, not an error. The callers' length checks
// then turn that into a failed expectation.
std::vector<std::uint8_t> Bytes(const fs::path& File) {
    std::ifstream In(File, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(In), {});
}

// Reads Count bytes, at most 4, as a little-endian number, starting from the highest byte. The
// bytes 10 02 (hex) give 02 first, then 0210, which is 528. Reading past the end throws through
// at(), so callers test the length beforehand.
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

// The size of an image as the program's own decoder reads it; 0 x 0 when it cannot.
template <typename TDecode> TSize ImageSize(const fs::path& File, TDecode Decode) {
    // Any standard exception from opening or decoding becomes 0 x 0. Callers therefore test for a
    // width above 0 before they rely on the size, and one bad file is reported by name instead of
    // ending the test with a bare exception.
    try {
        TFileSource Source(File.string());
        const auto Image = Decode(Source);
        return {Image.Width(), Image.Height()};
    } catch (const std::exception&) {
        return {};
    }
}

TSize BmpSize(const fs::path& File) {
    return ImageSize(File, DecodeBmp);
}
TSize JpegSize(const fs::path& File) {
    return ImageSize(File, DecodeJpeg);
}

// Like ImageSize, but keeps the decoded image for tests that look at its pixels. An empty optional
// means the file was missing or the decoder refused it, so it must be tested before it is
// dereferenced.
template <typename TImage, typename TDecode>
std::optional<TImage> Read(const fs::path& File, TDecode Decode) {
    try {
        TFileSource Source(File.string());
        return Decode(Source);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Walks the RIFF chunks and divides the data chunk's declared size by the byte rate from the fmt
// chunk; -1 means no length was found. With the usual layout, fmt starts at 12 and its byte rate
// lies at 28, the data chunk starts at 36, and a size of 44100 at 22050 bytes a second gives 2
// seconds.
double WavSeconds(const std::vector<std::uint8_t>& B) {
    if (B.size() < 44 || std::string(B.begin(), B.begin() + 4) != "RIFF" ||
        std::string(B.begin() + 8, B.begin() + 12) != "WAVE")
        return -1;
    std::uint32_t ByteRate = 0;
    for (std::size_t i = 12; i + 8 <= B.size();) {
        const std::string Id(B.begin() + long(i), B.begin() + long(i) + 4);
        const std::uint32_t Size = Le(B, i + 4, 4);
        // The byte rate lies 8 bytes into the fmt chunk's body, and the body starts 8 bytes after
        // the chunk, hence 16. A data chunk met before any byte rate is passed over, which also
        // keeps the division below from dividing by zero.
        if (Id == "fmt ")
            ByteRate = Le(B, i + 16, 4);
        else if (Id == "data" && ByteRate > 0)
            return double(Size) / ByteRate;
        // RIFF pads a chunk of odd size with one byte that its size does not count. Without the
        // last term the walk would land one byte early after such a chunk and misread each id that
        // follows.
        i += 8 + Size + (Size & 1);
    }
    return -1;
}

// What the program itself names: its forms, their buttons and text areas, cursors, sounds.
std::vector<std::string> PaintActions() {
    return std::vector<std::string>(PaintHotspotNames.begin(), PaintHotspotNames.end());
}

// The suffixes are joined to Form to make the names used everywhere else: "dlgClose" and "BtnYes"
// give the section dlgCloseBtnYes, its image files and its hint.
struct TFormNames {
    std::string Form;
    std::vector<std::string> HotSpots;  // suffixes
    std::vector<std::string> TextAreas; // suffixes
};

// frmPaint must stay first, because the tests that look for covered buttons take Forms.front() as
// the paint screen. A new form or button added here is at once demanded of each theme copy and
// each language file.
const std::vector<TFormNames> Forms = {
    {"frmPaint", PaintActions(), {"Title", "Author"}},
    {"frmVxSplash", {"Play", "Help", "Parent", "Web", "Quit"}, {"Version", "Motto"}},
    {"dlgInfo", {"BtnOK"}, {"Title", "Prompt", "Subtitle", "OK"}},
    {"dlgClose", {"BtnYes", "BtnNo"}, {"Prompt", "Yes", "No"}},
};

// Joins the names built into the program with those a theme adds in its HS_ or TA_ section, for
// example HS_frmPaint. The theme's keys are full names already and get no prefix; their values are
// not used. A button listed in both places would appear twice and be reported as overlapping
// itself.
std::vector<std::string> WithLists(const TIni& Theme, const TFormNames& F, bool HotSpots) {
    std::vector<std::string> Names;
    for (const std::string& Suffix : HotSpots ? F.HotSpots : F.TextAreas)
        Names.push_back(F.Form + Suffix);
    for (const auto& [Key, Value] : Theme.Lines((HotSpots ? "HS_" : "TA_") + F.Form))
        Names.push_back(Key);
    return Names;
}

// One resolution of the theme: Res is the key from the ThemeRes list, such as 1920x1080, Folder is
// the pattern with that key filled in, and Theme is the theme.ini found there.
struct TThemeCopy {
    std::string Res;
    fs::path Folder;
    TIni Theme;
};

class DefaultTheme : public ::testing::Test {
protected:
    // The order matters: App names the System file, and System holds both the theme pattern and
    // the resolutions. Nothing is asserted here, so a missing file only leaves empty answers
    // behind; SettingsNameEveryResolutionCopy is the test that reports it. The three objects
    // belong to the suite and live until TearDownTestSuite.
    static void SetUpTestSuite() {
        App = new TIni(ProgramFolder / "tintwick.ini");
        System = new TIni(InProgram(App->Str("System", "App")));
        Copies = new std::vector<TThemeCopy>;
        const std::string Theme = System->Str("System", "Theme");
        for (const auto& [Res, Size] : System->Lines("ThemeRes")) {
            // The placeholder is replaced whatever its case, and wherever it stands in the
            // pattern, so a folder may carry the resolution in the middle of its path.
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

    // Each button's rectangle: its place and the size of its normal image.
    static std::vector<std::pair<std::string, TRect>> ButtonRects(const TThemeCopy& C,
                                                                  const TFormNames& F) {
        // HSFormat changes only the extension of the file names. Whatever it says, the content is
        // read with the BMP decoder.
        const std::string Ext = C.Theme.Get(F.Form, "HSFormat").value_or("bmp");
        std::vector<std::pair<std::string, TRect>> Rects;
        for (const std::string& Name : WithLists(C.Theme, F, true)) {
            const TSize Size = BmpSize(ThemeFile(C, F.Form, Name + "0." + Ext));
            const int X = C.Theme.Int(Name, "x", 0), Y = C.Theme.Int(Name, "y", 0);
            Rects.emplace_back(Name, TRect{X, Y, X + Size.W, Y + Size.H});
        }
        return Rects;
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
    // The other tests loop over Copies and would pass without looking at anything if the list were
    // empty, so its length is checked here.
    EXPECT_GE(Copies->size(), 3u);
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        ASSERT_TRUE(C.Theme.Exists) << C.Folder / "theme.ini";
        // The copy is drawn for the size its line asks of the display.
        const auto Size = System->Str("ThemeRes", C.Res);
        // The two are compared as text, so the ThemeRes value must be written as width, comma,
        // height with no space: 1920,1080 for a theme.ini with w=1920 and h=1080.
        EXPECT_EQ(Size, std::to_string(C.Theme.Int("Screen", "w", 0)) + "," +
                            std::to_string(C.Theme.Int("Screen", "h", 0)));
    }
}

TEST_F(DefaultTheme, EveryFormHasItsBackgroundAndThreeImagesPerButton) {
    for (const TThemeCopy& C : *Copies) {
        for (const TFormNames& F : Forms) {
            SCOPED_TRACE(C.Res + " " + F.Form);
            const TSize FormSize = JpegSize(ThemeFile(C, F.Form, F.Form + "Bg.jpg"));
            // The background's size is the limit for every button and text area below, so a
            // missing one ends the test here instead of setting off a misleading failure for each
            // of them.
            ASSERT_GT(FormSize.W, 0) << "no readable " << F.Form << "Bg.jpg";
            // Only the paint screen has to fill the whole screen size. The other forms may have
            // any size, as long as their buttons and text areas fit.
            if (F.Form == "frmPaint") {
                EXPECT_EQ(FormSize.W, C.Theme.Int("Screen", "w", 0));
                EXPECT_EQ(FormSize.H, C.Theme.Int("Screen", "h", 0));
            }
            const std::string Ext = C.Theme.Get(F.Form, "HSFormat").value_or("bmp");
            for (const std::string& Name : WithLists(C.Theme, F, true)) {
                SCOPED_TRACE(Name);
                // A missing section would otherwise go unnoticed, since the defaults below would
                // place the button at 0,0, which is a valid place.
                ASSERT_TRUE(C.Theme.HasSection(Name));
                const int X = C.Theme.Int(Name, "x", 0);
                const int Y = C.Theme.Int(Name, "y", 0);
                // The first image sets the size the other two must match. ButtonRects measures
                // that image alone, so its rectangles hold for the other states only while all
                // three are equal.
                TSize First;
                for (int State = 0; State < 3; ++State) {
                    const TSize Size =
                        BmpSize(ThemeFile(C, F.Form, Name + std::to_string(State) + "." + Ext));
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
            // Each pair is compared once, with j starting after i, so a button is not held against
            // itself and an overlap is reported a single time.
            const auto Buttons = ButtonRects(C, F);
            for (std::size_t i = 0; i < Buttons.size(); ++i)
                for (std::size_t j = i + 1; j < Buttons.size(); ++j)
                    EXPECT_TRUE(IntersectRect(Buttons[i].second, Buttons[j].second).IsEmpty())
                        << Buttons[i].first << " overlaps " << Buttons[j].first;
            for (const std::string& Name : WithLists(C.Theme, F, false)) {
                SCOPED_TRACE(Name);
                // Unlike a button, a text area has no image to give its size, so width and height
                // come from the theme. Their default of 0 makes a missing section fail the test
                // below.
                const int X = C.Theme.Int(Name, "x", 0), Y = C.Theme.Int(Name, "y", 0);
                const int W = C.Theme.Int(Name, "w", 0), H = C.Theme.Int(Name, "h", 0);
                EXPECT_TRUE(W > 0 && H > 0 && X >= 0 && Y >= 0 && X + W <= FormSize.W &&
                            Y + H <= FormSize.H)
                    << "text area empty or outside its form";
                EXPECT_FALSE(C.Theme.Str(Name, "FontName").empty());
                // Only zero is refused, the value a missing key gives; a negative height passes.
                EXPECT_NE(C.Theme.Int(Name, "FontHeight", 0), 0);
            }
        }
    }
}

TEST_F(DefaultTheme, PageAndBlobsLieOnThePaintScreen) {
    // These counts decide how many numbered blob sections each copy must have. With 20 palette
    // blobs the sections run from frmPaintPal0 to frmPaintPal19.
    const int PalSize = System->Int("Coloring", "PalSize", 20);
    const int MixSize = System->Int("Coloring", "MixSize", 8);
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        const int ScreenW = C.Theme.Int("Screen", "w", 0), ScreenH = C.Theme.Int("Screen", "h", 0);
        const int PageW = C.Theme.Int("frmPaintPage", "w", 0);
        const int PageH = C.Theme.Int("frmPaintPage", "h", 0);
        const TRect Page{C.Theme.Int("frmPaintPage", "x", 0), C.Theme.Int("frmPaintPage", "y", 0),
                         C.Theme.Int("frmPaintPage", "x", 0) + PageW,
                         C.Theme.Int("frmPaintPage", "y", 0) + PageH};
        EXPECT_TRUE(PageW > 0 && PageH > 0 && Page.Right <= ScreenW && Page.Bottom <= ScreenH);
        // The painter and the blob controls lie over the form: nothing may hide a button.
        std::vector<std::pair<std::string, TRect>> Covers{{"page", Page}};
        // One pass for the palette and one for the mixing blobs. Stem builds all the names of a
        // pass: Pal gives frmPaintPal.gif, frmPaintPalMark.gif and the sections frmPaintPal and
        // frmPaintPal0 onwards.
        for (const auto& [Stem, Count] :
             {std::pair{std::string("Pal"), PalSize}, {"Mix", MixSize}}) {
            SCOPED_TRACE(Stem);
            const auto Gif = Read<TGifImage>(C.Folder / ("frmPaint" + Stem + ".gif"), DecodeGif);
            ASSERT_TRUE(Gif) << "no readable frmPaint" << Stem << ".gif";
            const TSize Size{Gif->Pixels.Width(), Gif->Pixels.Height()};
            EXPECT_TRUE(Gif->HasTransparency);
            // The current colour's ring lies over the template as it is.
            const auto Mark =
                Read<TGifImage>(C.Folder / ("frmPaint" + Stem + "Mark.gif"), DecodeGif);
            ASSERT_TRUE(Mark) << "no readable frmPaint" << Stem << "Mark.gif";
            EXPECT_EQ(Mark->Pixels.Width(), Size.W);
            EXPECT_EQ(Mark->Pixels.Height(), Size.H);
            ASSERT_TRUE(Mark->HasTransparency);
            const std::string Place = "frmPaint" + Stem;
            const int PlaceX = C.Theme.Int(Place, "x", 0), PlaceY = C.Theme.Int(Place, "y", 0);
            EXPECT_LE(PlaceX + Size.W, ScreenW);
            EXPECT_LE(PlaceY + Size.H, ScreenH);
            Covers.emplace_back(Place, TRect{PlaceX, PlaceY, PlaceX + Size.W, PlaceY + Size.H});
            for (int i = 0; i < Count; ++i) {
                const std::string Blob = Place + std::to_string(i);
                // A blob's place is relative to its template image, not to the screen, so it is
                // held against the image's size. The defaults of -1 and 0 lie outside the accepted
                // range, which makes a missing key fail.
                const int X = C.Theme.Int(Blob, "x", -1), Y = C.Theme.Int(Blob, "y", -1);
                const int W = C.Theme.Int(Blob, "w", 0), H = C.Theme.Int(Blob, "h", 0);
                EXPECT_TRUE(X >= 0 && Y >= 0 && W > 0 && H > 0 && X + W <= Size.W &&
                            Y + H <= Size.H)
                    << Blob << " missing or outside its image";
                // A drop sits in the middle of each blob, its body mid-grey so that a tint
                // shows the paint's own colour.
                const int Cx = X + W / 2, Cy = Y + H / 2;
                EXPECT_FALSE(Gif->Transparency.Bit(Cx, Cy)) << Blob << " has no drop";
                // Only the red channel is measured: 108 to 148 passes. The point is the middle of
                // the blob, so a blob at x 10 with a width of 40 is read at x 30.
                EXPECT_NEAR(GetRValue(Gif->Pixels.Pixel(Cx, Cy)), 128, 20) << Blob;
                // Each blob has its ring, and the ring leaves the paint in the middle seen.
                EXPECT_TRUE(Mark->Transparency.Bit(Cx, Cy)) << Blob << "'s mark hides the paint";
                // Counts the mark's opaque pixels inside the blob's rectangle. A single line
                // across a blob 40 wide has 40 pixels and fails, while an outline round it has
                // well over that; the transparent middle checked above rules out a filled shape
                // there.
                int RingPixels = 0;
                for (int RY = Y; RY < Y + H && RY < Size.H; ++RY)
                    for (int RX = X; RX < X + W && RX < Size.W; ++RX)
                        RingPixels += Mark->Transparency.Bit(RX, RY) ? 0 : 1;
                EXPECT_GT(RingPixels, W) << Blob << " has no ring";
            }
        }
        // Done after both templates are in Covers, so each button of the paint screen is held
        // against the page, the palette and the mixing blobs.
        for (const auto& [Name, Rect] : ButtonRects(C, Forms.front()))
            for (const auto& [Cover, CoverRect] : Covers)
                EXPECT_TRUE(IntersectRect(Rect, CoverRect).IsEmpty()) << Cover << " hides " << Name;
    }
}

TEST_F(DefaultTheme, ToolCursorsHaveMaskColourHotSpotAndTintPoint) {
    for (const TThemeCopy& C : *Copies) {
        for (int Pointer = 0; Pointer < ToolPointerCount; ++Pointer) {
            const std::string Name = ToolPointerName(Pointer);
            SCOPED_TRACE(C.Res + " " + Name);
            const auto Mask =
                Read<TMonoBitmap>(ThemeFile(C, "Cursors", Name + "M.bmp"), DecodeBmpMono);
            const auto Color = Read<TBitmap>(ThemeFile(C, "Cursors", Name + "C.bmp"), DecodeBmp);
            ASSERT_TRUE(Mask && Color) << "mask or colour bitmap missing or unreadable";
            // Different sizes stop the paint screen with the cursor size error.
            EXPECT_EQ(Mask->Width(), Color->Width());
            EXPECT_EQ(Mask->Height(), Color->Height());
            // The first point is the hot spot, the second the tint point, and the flood fill below
            // relies on that order. Both must lie inside the mask before its bits are read.
            TPoint Points[2];
            for (int i = 0; i < 2; ++i) {
                const std::string Section = (i == 0 ? "CursorPoint" : "ColorPoint") + Name;
                ASSERT_TRUE(C.Theme.HasSection(Section)) << Section;
                Points[i] = {C.Theme.Int(Section, "x", -1), C.Theme.Int(Section, "y", -1)};
                ASSERT_TRUE(Points[i].x >= 0 && Points[i].y >= 0 && Points[i].x < Mask->Width() &&
                            Points[i].y < Mask->Height())
                    << Section;
                // Mask bit 1 (white) is a transparent pixel.
                EXPECT_FALSE(Mask->Bit(Points[i].x, Points[i].y))
                    << Section << " not on the cursor";
            }
            // Placed after the point checks, so a pointer that is never tinted still needs both of
            // its sections.
            if (!PointerIsTinted(Pointer))
                continue;
            // The program tints by flood-filling the colour picture at the tint point: the
            // area must be big enough to see and lie wholly on the cursor.
            TBitmap Tint = *Color;
            constexpr TColor Probe = RGB(1, 2, 3);
            FloodFillSurface(Tint, Points[1], Probe);
            int Area = 0;
            for (int y = 0; y < Tint.Height(); ++y)
                for (int x = 0; x < Tint.Width(); ++x)
                    if (Tint.Pixel(x, y) != Color->Pixel(x, y)) {
                        ++Area;
                        // A paint area whose outline has a gap lets the fill run out into the
                        // surround. It then meets pixels the mask makes transparent and fails
                        // here.
                        EXPECT_FALSE(Mask->Bit(x, y)) << "tint reaches a transparent pixel";
                    }
            EXPECT_GE(Area, 6) << "paint area too small";
        }
        for (const std::string Cur : {"vx_hand.cur", "vx_arrow.cur", "vx_no.cur"}) {
            const auto B = Bytes(ThemeFile(C, "Cursors", Cur));
            // A cursor file starts with a zero word, the type 2 (an icon has 1) and the number of
            // images. This header takes 6 bytes and one directory entry 16, so anything beyond 22
            // bytes means there is image data too. The length comes first, so that Le never reads
            // past a short file.
            EXPECT_TRUE(B.size() > 22 && Le(B, 0, 2) == 0 && Le(B, 2, 2) == 2 && Le(B, 4, 2) >= 1)
                << C.Res << " " << Cur << " missing or not a cursor file";
        }
    }
}

TEST_F(DefaultTheme, SoundsAreWavesOfAtMostTwoSeconds) {
    for (const TThemeCopy& C : *Copies) {
        for (const std::string Name : SoundNames) {
            SCOPED_TRACE(C.Res + " " + Name);
            const double Seconds = WavSeconds(Bytes(ThemeFile(C, "Sounds", Name + ".wav")));
            // A file that is missing or not a wave gives -1, and one without sound data gives 0;
            // both fail here. Exactly two seconds still passes below.
            EXPECT_GT(Seconds, 0) << "missing or not a wave file";
            EXPECT_LE(Seconds, 2.0);
        }
    }
}

// Every copy has the sticker sheet's card (and its @2x copy) on the screen, clear of the
// buttons, with a cell for each sticker of a group inside it; every sticker has its art, drawn
// with a see-through surround, and a short sound of its own.
TEST_F(DefaultTheme, StickerSheetArtAndSoundsAreInEveryCopy) {
    std::set<fs::path> Checked; // copies share their stickers' folder: each file once
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        // The card and its double are looked up in the copy's own folder, whereas the sticker art
        // and sounds further down follow the Path of their sections.
        const TSize Card = BmpSize(C.Folder / "frmPaintStickers.bmp");
        ASSERT_GT(Card.W, 0) << "no readable frmPaintStickers.bmp";
        const TSize Fine = ImageSize(C.Folder / "frmPaintStickers@2x.png", DecodePng);
        EXPECT_TRUE(Fine.W == 2 * Card.W && Fine.H == 2 * Card.H)
            << "frmPaintStickers@2x.png missing or not twice the card";
        const int X = C.Theme.Int("frmPaintStickers", "x", -1);
        const int Y = C.Theme.Int("frmPaintStickers", "y", -1);
        EXPECT_TRUE(X >= 0 && Y >= 0 && X + Card.W <= C.Theme.Int("Screen", "w", 0) &&
                    Y + Card.H <= C.Theme.Int("Screen", "h", 0));
        const TRect Sheet{X, Y, X + Card.W, Y + Card.H};
        for (const auto& [Name, Rect] : ButtonRects(C, Forms.front()))
            EXPECT_TRUE(IntersectRect(Rect, Sheet).IsEmpty()) << "the sheet hides " << Name;
        for (int Cell = 0; Cell < StickersPerGroup; ++Cell) {
            const std::string Section = "frmPaintStickers" + std::to_string(Cell);
            // Cells are placed relative to the card, so the card's size is their limit. Each must
            // be at least 24 x 24, and a missing section fails through the defaults.
            const int CX = C.Theme.Int(Section, "x", -1), CY = C.Theme.Int(Section, "y", -1);
            const int W = C.Theme.Int(Section, "w", 0), H = C.Theme.Int(Section, "h", 0);
            EXPECT_TRUE(CX >= 0 && CY >= 0 && W >= 24 && H >= 24 && CX + W <= Card.W &&
                        CY + H <= Card.H)
                << Section << " missing, too small or outside the card";
        }
        for (int I = 0; I < StickerCount; ++I) {
            const std::string Stem = std::string("sticker-") + StickerName(I);
            SCOPED_TRACE(Stem);
            const auto Art =
                Read<TStickerArt>(ThemeFile(C, "Stickers", Stem + ".png"), DecodePngSticker);
            // The art must be square and no smaller than the last entry of StickerSizes. The
            // optional is tested first, so the sizes are not asked of an image that failed to
            // load.
            ASSERT_TRUE(Art && Art->Width() >= StickerSizes.back() && Art->Height() == Art->Width())
                << "missing, unreadable or smaller than the largest sticker";
            // A pixel takes four bytes with its alpha last, so index 3 of row 0 is the alpha of
            // the top left pixel.
            EXPECT_EQ(Art->Row(0)[3], 0) << "the corner is not see-through";
            int Opaque = 0;
            for (int AY = 0; AY < Art->Height(); ++AY)
                for (int AX = 0; AX < Art->Width(); ++AX)
                    Opaque += Art->Row(AY)[std::size_t(AX) * 4 + 3] == 255;
            // Only pixels of full alpha count, not soft edges. Art of 256 x 256 has 65536 pixels
            // and needs more than 16384 opaque ones.
            EXPECT_GT(Opaque, Art->Width() * Art->Height() / 4) << "hardly anything drawn";
            const double Seconds = WavSeconds(Bytes(ThemeFile(C, "Sounds", Stem + ".wav")));
            EXPECT_GT(Seconds, 0) << "no sound";
            EXPECT_LE(Seconds, 1.0);
        }
    }
}

// Every text a child can hear has its voice in every language, where the program looks for
// it: the hints (so every tool's name), the messages and dialog texts, the pictures' titles
// and the colour names, which cover every colour of the shipped palettes.
TEST_F(DefaultTheme, EveryHeardTextHasAVoiceInEveryLanguage) {
    // A set, because the sources overlap: a tool's name can come from the Hint section and from
    // ToolTable, and a colour from several palettes. Each voice is then looked for once per
    // language.
    std::set<std::string> Keys;
    const TIni English(ProgramFolder / "tintwick_English.ini");
    // The English file decides which texts need a voice in all the languages. An entry that is
    // empty there has nothing to speak and is left out.
    for (const char* Section : {"Hint", "Message", "Text", "ExitDlg", "PictureTitle"})
        for (const auto& [Key, Value] : English.Lines(Section))
            if (!Value.empty())
                Keys.insert(Key);
    for (const TToolTraits& Tool : ToolTable)
        Keys.insert(std::string("frmPaint") + Tool.Name);
    for (const TNamedColor& Named : NamedColors)
        Keys.insert(Named.Key);
    // Takes every file in the folder, whether or not the Palettes list turns it on. Each colour is
    // turned into the key of its name, so a colour that leads to a key without a recording fails
    // below.
    for (const auto& Entry : fs::directory_iterator(ProgramFolder / "palettes")) {
        const TIni Palette(Entry.path());
        for (const auto& [Index, Value] : Palette.Lines("Pal"))
            Keys.insert(ColorNameKey(TColor(Palette.Int("Pal", Index, 0))));
    }
    for (const auto& [Entry, Value] : TIni(ProgramFolder / "catalog.ini").Lines("Catalog"))
        Keys.insert(Entry);
    // One known key each for a colour, a tool, a message and a picture. Without this, a renamed
    // section would quietly shorten the list and the test would pass on what was left.
    EXPECT_TRUE(Keys.count("colRed") && Keys.count("frmPaintFill") && Keys.count("msgSave") &&
                Keys.count("animals_cat.twk"));

    int Languages = 0;
    for (const auto& Entry : fs::directory_iterator(ProgramFolder)) {
        const std::string Name = Entry.path().filename().string();
        if (!Name.starts_with("tintwick_") || Entry.path().extension() != ".ini")
            continue;
        ++Languages;
        // The prefix tintwick_ is 9 characters long, so the stem tintwick_English gives English.
        // That is also the name of the language's voice folder.
        const std::string Lang = Entry.path().stem().string().substr(9);
        for (const std::string& Key : Keys) {
            SCOPED_TRACE(Lang + " " + Key);
            const fs::path Voice = ProgramFolder / "themes/common/voices" / Lang / (Key + ".wav");
            // An expectation, not an assertion, so one run lists every missing voice. The length
            // is checked as well, because a playable file can still be too short to hold a word.
            EXPECT_TRUE(IsPlayableWaveFile(Voice.string()));
            EXPECT_GE(WavSeconds(Bytes(Voice)), 0.2);
        }
    }
    EXPECT_GT(Languages, 0);
}

TEST_F(DefaultTheme, EveryListedPaletteHasAllItsColours) {
    const int PalSize = System->Int("Coloring", "PalSize", 20);
    int Used = 0;
    for (const auto& [Name, Flag] : System->Lines("Palettes")) {
        // Only a palette set to 1 is in use and has to be complete. Used makes sure that at least
        // one is.
        if (Flag != "1")
            continue;
        ++Used;
        SCOPED_TRACE(Name);
        const TIni Palette(ProgramFolder / "palettes" / (Name + ".ini"));
        ASSERT_TRUE(Palette.Exists);
        // Palette entries are numbered from 1, unlike the blobs, which start at 0. The default is
        // -1 because 0 is a valid colour, black.
        for (int k = 1; k <= PalSize; ++k)
            EXPECT_GE(Palette.Int("Pal", std::to_string(k), -1), 0) << "colour " << k;
    }
    EXPECT_GE(Used, 1);
}

TEST_F(DefaultTheme, CataloguePicturesExist) {
    const TIni Catalog(ProgramFolder / "catalog.ini");
    // A program folder without a catalogue is accepted, so the test is skipped rather than failed.
    // The two painting tests at the end do the same.
    if (!Catalog.Exists)
        GTEST_SKIP() << "no catalogue in this program folder";
    std::string Folder = System->Str("Path", "Catalog");
    const std::string Macro = "[ProgramFolder]";
    // rfind with position 0 can only match at the very start. The macro has to stand there because
    // its length is cut off next; the separator left in front is removed by InProgram.
    ASSERT_EQ(Folder.rfind(Macro, 0), 0u) << "the samples are found in the program folder";
    Folder = Folder.substr(Macro.size());
    EXPECT_FALSE(Catalog.Lines("Catalog").empty());
    // Folder and Picture are joined with nothing between them, so the setting has to end with its
    // own separator.
    for (const auto& [Picture, Value] : Catalog.Lines("Catalog"))
        EXPECT_TRUE(fs::is_regular_file(InProgram(Folder + Picture))) << Picture;
}

// A "%" directive the program does not fill in would read past its arguments.
int Directives(const std::string& Text) {
    int Count = 0;
    // Counts 1 for each %s and 100 for anything else after a percent sign, so one wrong directive
    // puts the total beyond any count in the table: "%s of %d" gives 101. A doubled percent sign
    // or one at the very end counts 100 too. The step of 2 jumps over the character just judged.
    for (std::size_t i = Text.find('%'); i != std::string::npos; i = Text.find('%', i + 2))
        Count += (i + 1 < Text.size() && Text[i + 1] == 's') ? 1 : 100;
    return Count;
}

// Arguments is the exact number of %s the text must have in every language. Too few fails as well
// as too many, so a translation cannot drop the file name from a message.
struct TMessageKey {
    const char* Key;
    int Arguments;
};

// A message added to the program with a new key belongs here too, with its number of arguments;
// the language test then demands it of each language file. The order of the entries has no effect.
const TMessageKey MessageKeys[] = {
    {"msgNoTheme", 0},
    {"errOpenBadExt", 1},
    {"errOpenNoExist", 1},
    {"errCorrupt", 1},
    {"capNotFound", 0},
    {"msgNotFound", 1},
    {"msgAnon", 0},
    {"capPrint", 0},
    {"msgPrint", 2},
    {"msgPrintWait", 0},
    {"msgPrintDone", 0},
    {"capSave", 0},
    {"msgSave", 2},
    {"msgGotoWebHelp", 1},
    {"msgOutsideCatalog", 1},
    {"msgDamagedColoring", 1},
    {"msgResizedColoring", 1},
    {"msgNoPrinter", 0},
    {"msgPrinterRefused", 0},
    {"msgPrintFileFailed", 1},
    {"msgColoringNotKept", 0},
    {"msgColoringDropped", 1},
    {"capColoringsNotKept", 0},
    {"msgColoringsNotKept", 1},
    {"msgMoreColorings", 1},
    {"msgNoCatalogFolder", 1},
    {"errTooLarge", 1},
    {"errThemeImage", 2},
    {"msgBadTheme", 1},
    {"capDamaged", 0},
    {"msgBadPalette", 2},
    {"msgBadThemeArea", 2},
    {"msgSoundDamaged", 1},
    {"msgSoundTooLarge", 1},
};

TEST_F(DefaultTheme, LanguageFilesHaveEveryTextTheScreensUse) {
    std::vector<std::string> Languages;
    for (const auto& Entry : fs::directory_iterator(ProgramFolder)) {
        const std::string File = Entry.path().filename().string();
        // The 13 characters taken off are the prefix of 9 and the 4 of ".ini":
        // tintwick_English.ini has 20, which leaves the 7 of English.
        if (File.rfind("tintwick_", 0) == 0 && Entry.path().extension() == ".ini")
            Languages.push_back(File.substr(9, File.size() - 13));
    }
    EXPECT_EQ(App->Str("System", "Lang"), "Automatic") << "the desktop's language by default";
    EXPECT_NE(std::find(Languages.begin(), Languages.end(), "English"), Languages.end())
        << "English, the language when the desktop's has no file";
    EXPECT_GE(Languages.size(), 2u) << "English and a second language";
    std::vector<std::string> Codes;
    // The names a theme adds in its own lists are taken from the first copy only and stand for all
    // the copies here.
    const TThemeCopy& Copy = Copies->front();
    for (const std::string& Lang : Languages) {
        SCOPED_TRACE(Lang);
        const TIni L(ProgramFolder / ("tintwick_" + Lang + ".ini"));
        ASSERT_TRUE(L.Exists);
        const std::string Code = L.Str("Language", "Code");
        EXPECT_FALSE(Code.empty()) << "the desktop finds a language by its code";
        // Counted before the code is added to the list, so any earlier file with the same code
        // shows up as 1.
        EXPECT_EQ(std::count(Codes.begin(), Codes.end(), Code), 0) << "two files for " << Code;
        Codes.push_back(Code);
        for (const TMessageKey& M : MessageKeys) {
            const auto Text = L.Get("Message", M.Key);
            // Stops here because the text is dereferenced on the next line. A missing key and an
            // empty text fail alike.
            ASSERT_TRUE(Text && !Text->empty()) << M.Key;
            EXPECT_EQ(Directives(*Text), M.Arguments) << M.Key;
        }
        for (const char* Key : {"dlgPasswordCaption", "dlgPasswordPrompt"})
            EXPECT_FALSE(L.Str("Text", Key).empty()) << Key;
        for (const TFormNames& F : Forms) {
            // A text area's entry must be present but may be left blank, while a hint, checked
            // next, must have words.
            for (const std::string& Name : WithLists(Copy.Theme, F, false))
                EXPECT_TRUE(L.Get("Text", Name)) << Name;
            for (const std::string& Name : WithLists(Copy.Theme, F, true))
                EXPECT_FALSE(L.Str("Hint", Name).empty()) << "hint " << Name;
        }
        for (const char* Key : {"dlgInfoOK", "dlgClosePrompt", "dlgCloseYes", "dlgCloseNo",
                                "frmVxSplashMotto", "dlgHelpTitle", "dlgHelpClose"})
            EXPECT_FALSE(L.Str("Text", Key).empty()) << Key;
        // The one %s is required exactly; a hint with a plain text and no place for the argument
        // fails as well.
        for (const char* Key : {"frmPaintPalBlob", "frmPaintMixBlob"})
            EXPECT_EQ(Directives(L.Str("Hint", Key)), 1) << "hint " << Key;
        // These need only be listed; an empty value passes.
        for (const char* Key : {"Title", "Description", "DescriptionNotKept", "Site"})
            EXPECT_TRUE(L.Get("ExitDlg", Key)) << "ExitDlg " << Key;
        // Help is a page of our own, opened from the program folder.
        const std::string Help = L.Str("URL", "Help");
        ASSERT_FALSE(Help.empty());
        EXPECT_TRUE(fs::is_regular_file(InProgram(Help))) << Help;
    }
}

// The magic page lies where the palette does, a swatch for every magic paint in its image and
// a ring in the mark image for each, on every copy; every language names every paint.
TEST_F(DefaultTheme, TheMagicPageHasASwatchAndAMarkForEachPaint) {
    for (const TThemeCopy& C : *Copies) {
        SCOPED_TRACE(C.Res);
        const auto Page = Read<TGifImage>(C.Folder / "frmPaintMagic.gif", DecodeGif);
        const auto Mark = Read<TGifImage>(C.Folder / "frmPaintMagicMark.gif", DecodeGif);
        const auto Palette = Read<TGifImage>(C.Folder / "frmPaintPal.gif", DecodeGif);
        ASSERT_TRUE(Page && Mark && Palette);
        ASSERT_TRUE(Page->HasTransparency && Mark->HasTransparency);
        const int W = Page->Pixels.Width(), H = Page->Pixels.Height();
        EXPECT_EQ(W, Palette->Pixels.Width()); // so it covers no button the palette leaves free
        EXPECT_EQ(H, Palette->Pixels.Height());
        EXPECT_EQ(Mark->Pixels.Width(), W);
        EXPECT_EQ(Mark->Pixels.Height(), H);
        // The two defaults differ on purpose: with equal ones, a place missing from both sections
        // would compare as equal and pass.
        for (const char* Key : {"x", "y"})
            EXPECT_EQ(C.Theme.Int("frmPaintMagic", Key, -1), C.Theme.Int("frmPaintPal", Key, -2));
        std::set<TColor> Middles;
        for (int I = 0; I < MagicPaintCount; ++I) {
            // Swatch sections go by number, but the hints at the end of this test go by the
            // paint's Name, so a paint needs both entries.
            const std::string Swatch = "frmPaintMagic" + std::to_string(I);
            SCOPED_TRACE(Swatch);
            const int X = C.Theme.Int(Swatch, "x", -1), Y = C.Theme.Int(Swatch, "y", -1);
            const int SW = C.Theme.Int(Swatch, "w", 0), SH = C.Theme.Int(Swatch, "h", 0);
            // Stops the test because the loops below read each pixel of this rectangle from the
            // image. The place is relative to the page image, not to the screen.
            ASSERT_TRUE(X >= 0 && Y >= 0 && SW > 0 && SH > 0 && X + SW <= W && Y + SH <= H);
            int Opaque = 0, Ring = 0;
            std::set<TColor> Colours;
            for (int RY = Y; RY < Y + SH; ++RY)
                for (int RX = X; RX < X + SW; ++RX) {
                    if (!Page->Transparency.Bit(RX, RY)) {
                        ++Opaque;
                        Colours.insert(Page->Pixels.Pixel(RX, RY));
                    }
                    Ring += Mark->Transparency.Bit(RX, RY) ? 0 : 1;
                }
            // For a swatch of 40 x 40 more than 800 pixels must be opaque, and among those there
            // must be at least 3 different colours. The ring is judged as on the blobs, by more
            // mark pixels than the swatch is wide.
            EXPECT_GT(Opaque, SW * SH / 2) << "no swatch";
            EXPECT_GE(Colours.size(), 3u) << "a flat swatch shows no magic";
            EXPECT_GT(Ring, SW) << "no ring";
            EXPECT_TRUE(Mark->Transparency.Bit(X + SW / 2, Y + SH / 2)) << "the mark hides it";
        }
    }
    for (const auto& Entry : fs::directory_iterator(ProgramFolder)) {
        const std::string File = Entry.path().filename().string();
        if (File.rfind("tintwick_", 0) != 0 || Entry.path().extension() != ".ini")
            continue;
        const TIni L(Entry.path());
        for (const TMagicPaintTraits& Paint : MagicPaintTable)
            EXPECT_FALSE(L.Str("Hint", std::string("frmPaintMagic") + Paint.Name).empty())
                << File << " " << Paint.Name;
    }
}

} // namespace

// Every shipped picture on every copy's page, fitted as the paint screen opens it (reduced or
// enlarged), and on the device pixels of a 3840 x 2160 screen at twice the scale, where the
// fit is enlarged: each dark outline pixel of the picture stays dark in the view, where it
// has a view pixel to itself or shares one.
TEST_F(DefaultTheme, OutlinesStayDarkWhenPicturesAreFittedToThePage) {
    const TIni Catalog(ProgramFolder / "catalog.ini");
    if (!Catalog.Exists)
        GTEST_SKIP() << "no catalogue in this program folder";
    const std::string Macro = "[ProgramFolder]";
    const std::string Folder = System->Str("Path", "Catalog").substr(Macro.size());
    // A brightness from 0 to 255 in whole numbers, with green weighing most; the weights 2, 5 and
    // 1 add up to the 8 it is divided by. Pure red gives 510 / 8 = 63 and counts as dark below,
    // pure green gives 159 and does not.
    auto Level = [](std::uint32_t Argb) {
        return (2 * ((Argb >> 16) & 0xFF) + 5 * ((Argb >> 8) & 0xFF) + (Argb & 0xFF)) / 8;
    };
    constexpr std::uint32_t Dark = 96;
    // Each picture gets a painter and a Seen set of its own, since a ratio already checked on one
    // picture says nothing about the lines of another.
    for (const auto& [Entry, Value] : Catalog.Lines("Catalog")) {
        TVxGraphic Picture;
        Picture.LoadFromFile(InProgram(Folder + Entry).string());
        TPainter Painter;
        Painter.SetAutoSize(true);
        Painter.LoadImage(Picture.Image(), true);
        const TBitmap& Lines = Painter.ColorLayer();
        std::set<std::pair<int, int>> Seen; // views of one ratio show alike
        for (const TThemeCopy& C : *Copies) {
            const TViewRatio Fit =
                FitRatio(Painter.PictureWidth(), Painter.PictureHeight(),
                         C.Theme.Int("frmPaintPage", "w", 0), C.Theme.Int("frmPaintPage", "h", 0));
            const TViewRatio Device{2 * Fit.Num, Fit.Den};
            const bool TwiceTheScale = C.Res == "1920x1080"; // on 3840 x 2160 at twice the scale
            // Copies other than 1920x1080 list the same ratio twice, and Seen drops the second.
            // For that one copy the doubled ratio is drawn as well: a fit of 3/4 is also checked
            // at 6/4.
            for (const TViewRatio View : {Fit, TwiceTheScale ? Device : Fit}) {
                // Whole steps repeat pixels, which keeps every one as it is.
                if (!Seen.insert({View.Num, View.Den}).second || View.Whole())
                    continue;
                SCOPED_TRACE(Entry + " on " + C.Res + " at " + std::to_string(View.Num) + "/" +
                             std::to_string(View.Den));
                Painter.SetViewRatio(View);
                // Read after the ratio is set, because the buffer has to match the view at that
                // ratio. The painter writes into Shown with W pixels to a row.
                const int W = Painter.Width(), H = Painter.Height();
                std::vector<std::uint32_t> Shown(std::size_t(W) * H);
                Painter.Paint(TPixelView32{Shown.data(), W, TRect{0, 0, W, H}});
                // Enlarged between steps, a lone outline pixel whose ink the view pixels'
                // edges split shows half dark in each; a line of two pixels or more keeps
                // black ones.
                const std::uint32_t Limit = View.Below1() ? Dark : 129;
                // The view pixels that show each picture column and row.
                std::vector<TRect> Columns, Rows;
                for (int X = 0; X < Painter.PictureWidth(); ++X)
                    Columns.push_back(Painter.PictureToControl(TRect{X, 0, X + 1, 1}));
                for (int Y = 0; Y < Painter.PictureHeight(); ++Y)
                    Rows.push_back(Painter.PictureToControl(TRect{0, Y, 1, Y + 1}));
                int Faded = 0;
                for (int Y = 0; Y < Painter.PictureHeight(); ++Y)
                    for (int X = 0; X < Painter.PictureWidth(); ++X) {
                        const TColor P = Lines.Pixel(X, Y);
                        // Puts the channels in the order Level expects, so the picture's pixels
                        // and the view's are measured alike.
                        const std::uint32_t Argb =
                            (GetRValue(P) << 16) | (GetGValue(P) << 8) | GetBValue(P);
                        if (Level(Argb) >= Dark)
                            continue;
                        // The darkest of the view pixels that show it.
                        const TRect At{Columns[std::size_t(X)].Left, Rows[std::size_t(Y)].Top,
                                       Columns[std::size_t(X)].Right, Rows[std::size_t(Y)].Bottom};
                        // Starts at the lightest value, so an outline pixel that no view pixel
                        // shows keeps 255 and is counted as faded. Taking the minimum lets one
                        // dark view pixel be enough.
                        std::uint32_t Darkest = 255;
                        for (int Vy = At.Top; Vy < At.Bottom; ++Vy)
                            for (int Vx = At.Left; Vx < At.Right; ++Vx)
                                Darkest = std::min(Darkest, Level(Shown[std::size_t(Vy) * W + Vx]));
                        Faded += Darkest >= Limit;
                    }
                EXPECT_EQ(Faded, 0) << "outline pixels shown light";
            }
        }
    }
}

// The book is made at one size for each orientation, so one size button paints about the
// same width on every picture as it opens on one screen: a stroke of the sixth size across
// each picture's page, measured in the view, is within 15% of the middle of them all. On a
// page taller than wide (the 1080 x 1920 copy) a landscape picture is fitted by its width and
// a portrait one by its height, and no pair of sizes keeps them together there and on wide
// pages alike; the book's pair favours the wide pages of nearly every screen.
TEST_F(DefaultTheme, OneSizeButtonPaintsOneWidthOnEveryPictureOfTheBook) {
    const TIni Catalog(ProgramFolder / "catalog.ini");
    if (!Catalog.Exists)
        GTEST_SKIP() << "no catalogue in this program folder";
    const std::string Macro = "[ProgramFolder]";
    const std::string Folder = System->Str("Path", "Catalog").substr(Macro.size());
    // A set, so a size shared by many pictures is painted once per copy. Only the size matters to
    // the stroke, which is why blank pages stand in for the pictures below.
    std::set<std::pair<int, int>> Sizes;
    for (const auto& [Entry, Value] : Catalog.Lines("Catalog")) {
        TVxGraphic Picture;
        Picture.LoadFromFile(InProgram(Folder + Entry).string());
        Sizes.insert({Picture.Width(), Picture.Height()});
        // Each picture must have exactly the size BookSizeFor gives for its own width and height,
        // so any other size fails and is printed.
        const TBookSize Class = BookSizeFor(Picture.Width(), Picture.Height());
        EXPECT_TRUE(Picture.Width() == Class.Width && Picture.Height() == Class.Height)
            << Entry << " is " << Picture.Width() << " x " << Picture.Height();
    }
    const int Size = BrushSizes[5];
    for (const TThemeCopy& C : *Copies) {
        const int PageW = C.Theme.Int("frmPaintPage", "w", 0);
        const int PageH = C.Theme.Int("frmPaintPage", "h", 0);
        if (PageH > PageW)
            continue;
        int Narrowest = INT32_MAX, Widest = 0;
        for (const auto& [PictureW, PictureH] : Sizes) {
            // On a plain white page the black stroke is the only thing that can darken the column
            // counted later.
            TBitmap Page(PictureW, PictureH);
            Page.Fill(clWhite);
            TPainter Painter;
            Painter.SetAutoSize(true);
            Painter.LoadBitmap(Page, true);
            Painter.SetViewRatio(FitRatio(PictureW, PictureH, PageW, PageH));
            Painter.SetPaintMode(pmBrush);
            Painter.SetBrushSize(Size);
            Painter.SetPaintColor(clBlack);
            // A level stroke at half height, from a quarter to three quarters of the width: on a
            // page 800 wide it runs from 200 to 600. The middle column therefore crosses its body,
            // far from the rounded or cut ends.
            Painter.BeginStroke({PictureW / 4, PictureH / 2});
            Painter.StrokeTo({3 * PictureW / 4, PictureH / 2});
            Painter.EndStroke();
            // Down the middle column of the view: the pixels at least half dark.
            const int X = Painter.Width() / 2;
            // Only this one column is painted, so the buffer holds one pixel per row and its row
            // length is 1.
            const TRect Column{X, 0, X + 1, Painter.Height()};
            std::vector<std::uint32_t> Shown(std::size_t(Column.Height()));
            Painter.Paint(TPixelView32{Shown.data(), 1, Column});
            // The green channel alone is enough, because black on white gives only greys. The
            // count of such pixels is the stroke's thickness in the view.
            const int Width = int(std::count_if(Shown.begin(), Shown.end(), [](std::uint32_t P) {
                return ((P >> 8) & 0xFF) < 128;
            }));
            Narrowest = std::min(Narrowest, Width);
            Widest = std::max(Widest, Width);
        }
        // The midpoint of the two extremes, not an average, so both lie equally far from it and
        // one check covers both. From 20 to 26 the middle is 23, and 3 is within 3.45; from 20 to
        // 28 it is 24, and 4 exceeds 3.6.
        const double Middle = (Narrowest + Widest) / 2.0;
        EXPECT_LE(Widest - Middle, 0.15 * Middle)
            << C.Res << ": the stroke is " << Narrowest << " to " << Widest << " view pixels";
    }
}
