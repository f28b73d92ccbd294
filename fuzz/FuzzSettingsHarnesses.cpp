// The settings harnesses: each input's files are written into a program folder made once per
// process, then read the way the program reads them at start-up and on the paint screen.
#include "FuzzSettingsHarnesses.h"

#include "FuzzHarnesses.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"
#include "palettes/PaletteU.h"
#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 3> ThemeCopies = {
    "themes/default_800x600/", "themes/default_1024x768/", "themes/default_1366x768/"};
constexpr std::array<TScreenMode, 3> Displays = {
    TScreenMode{800, 600, 32, 60}, TScreenMode{1024, 768, 32, 60}, TScreenMode{1920, 1080, 32, 60}};
// Sections looked at per file: enough for every path, few enough to stay fast.
constexpr std::size_t MaxSections = 6;

void Expect(bool Condition, const char* What) {
    if (!Condition)
        throw std::logic_error(What);
}

// A scratch program folder, removed when the process ends normally.
class TProgramFolder {
public:
    TProgramFolder() {
        const fs::path Base =
            fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string Pattern = (Base / "tintwick-fuzz-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("Cannot make a scratch folder for fuzzing");
        FPath = Pattern + "/";
    }
    ~TProgramFolder() {
        std::error_code Error;
        fs::remove_all(FPath, Error);
    }
    TProgramFolder(const TProgramFolder&) = delete;
    TProgramFolder& operator=(const TProgramFolder&) = delete;

    // A subfolder of its own for each harness, made on first use; trailing '/'.
    std::string Make(const std::string& Name) const {
        fs::create_directories(FPath + Name);
        return FPath + Name;
    }

private:
    std::string FPath;
};

const TProgramFolder& Scratch() {
    static const TProgramFolder Folder;
    return Folder;
}

// False when the file cannot be written (a name the file system refuses).
bool WriteFile(const std::string& Path, std::string_view Bytes) {
    std::FILE* File = std::fopen(Path.c_str(), "wb");
    if (!File)
        return false;
    const bool Written = std::fwrite(Bytes.data(), 1, Bytes.size(), File) == Bytes.size();
    return std::fclose(File) == 0 && Written;
}

std::string_view FileAt(const std::vector<std::string_view>& Files, std::size_t Index) {
    return Index < Files.size() ? Files[Index] : std::string_view();
}

// The settings text as the program sees it: decoded, then split into lines.
TIniText ParseSettings(std::string_view Bytes) {
    return TIniText(DecodeText(std::string(Bytes)));
}

std::vector<std::string> SectionNames(const TIniText& Text) {
    std::vector<std::string> Names;
    for (const TIniLine& Line : Text.Lines())
        if (Line.Kind == TIniLine::ilSection && Names.size() < MaxSections)
            Names.push_back(Line.Name);
    return Names;
}

// Every reader of a settings text, then two writes that must read back as written.
void ExerciseSettingsText(std::string_view Bytes) {
    TIniText Text = ParseSettings(Bytes);
    for (const std::string& Section : SectionNames(Text)) {
        (void)Text.SectionExists(Section);
        (void)Text.ReadSectionValues(Section);
        for (const std::string& Key : Text.ReadSection(Section)) {
            (void)Text.FindRaw(Section, Key);
            if (const std::optional<std::string> Value = Text.Find(Section, Key)) {
                (void)ParseIniInteger(*Value, 0);
                (void)ParseResolution(*Value, Displays[1]);
                (void)BarsToLineBreaks(*Value);
                (void)FormatText(*Value, {std::string("fuzz.twk"), std::int64_t(-42)});
            }
        }
    }

    const std::vector<std::string> Catalog = {"first.twk", "Second.twk"};
    Text.WriteString("Coloring", "MaxHistory", "12");
    Text.WriteSectionKeys("Catalog", Catalog);
    Expect(Text.Find("Coloring", "MaxHistory") == "12", "Settings: a written value is lost");
    Expect(Text.ReadSection("Catalog") == Catalog, "Settings: a written catalogue is lost");
    const std::string Saved = Text.ToString();
    if (Saved.starts_with("\xEF\xBB\xBF"))
        return; // a second byte-order mark becomes the first when read again
    const TIniText Again(Saved);
    Expect(Again.Find("Coloring", "MaxHistory") == "12", "Settings: a saved value is lost");
    Expect(Again.ReadSection("Catalog") == Catalog, "Settings: a saved catalogue is lost");
}

// What the screens read from the settings object and the theme.
void ExerciseThemeSettings(const TIniSet& Set, const std::vector<std::string>& ThemeSections) {
    (void)Set.ReadScreenMode();
    (void)Set.WantsSplash();
    (void)Set.HasTheme();
    (void)Set.MessageFmt("errCorrupt", {std::string("fuzz.twk"), std::int64_t(7)});
    const TClientSize Form{800, 600};
    for (const std::string& Section : ThemeSections) {
        (void)ReadPoint(*Set.ThemeIni, Form, Section);
        (void)ReadRect(*Set.ThemeIni, Form, Section);
        TFontDesc Font;
        ReadFont(*Set.ThemeIni, Section, "", Font);
        (void)ReadAlign(*Set.ThemeIni, Section);
        (void)Set.ThemeFile(Section, "Picture.gif");
    }

    const TVxIni Vx(*Set.SystemIni, Set.ProgramDir());
    (void)Vx.HideTaskbar();
    (void)Vx.MaxHistory();
    (void)Vx.MixSize();
    (void)Vx.MixToBrush();
    (void)Vx.PalSize();
    (void)Vx.PasswordPrint();
    (void)Vx.PasswordSave();
    (void)Vx.SaveMode();
    (void)Vx.ShowPrintDlg();
    (void)Vx.ShowSaveDlg();
    (void)Vx.StayColored();
    (void)Vx.UseImgCursors();
    (void)Vx.CatalogFolder();
    (void)Vx.SaveFolder();
    for (const std::string& Name : Vx.ReadCatalog())
        (void)Vx.CatalogFile(Name);
}

// A palette name that names a file in the palette folder and nothing else.
bool IsPlainFileName(const std::string& Name) {
    return Name.size() < 200 && Name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SameText(const std::string& A, const std::string& B) {
    return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
               return std::tolower(static_cast<unsigned char>(X)) ==
                      std::tolower(static_cast<unsigned char>(Y));
           });
}

void CheckPalettes(const TPaintPalettes& Palettes) {
    for (int I = 0; I < Palettes.Count(); ++I) {
        Expect(Palettes.Items(I).Count() == Palettes.PaletteSize(),
               "Palettes: a palette has the wrong number of colours");
        for (int K = 0; K < I; ++K)
            Expect(!SameText(Palettes.Names(I), Palettes.Names(K)),
                   "Palettes: two palettes have the same name");
    }
}

} // namespace

void RunSettingsFuzz(const std::uint8_t* Data, std::size_t Size) {
    SilenceWarnings();
    const std::vector<std::string_view> Files = SplitFuzzFiles(Data, Size);
    for (std::string_view File : Files)
        ExerciseSettingsText(File);

    // Settings name files by relative paths, ".." too: they are only read, and a settings
    // file that is a device or huge reads as empty.
    const std::string Folder = Scratch().Make("settings/");
    WriteFile(Folder + "tintwick.ini", FileAt(Files, 0));
    WriteFile(Folder + "settings.ini", FileAt(Files, 1));
    for (const char* Copy : ThemeCopies) {
        fs::create_directories(Folder + Copy);
        WriteFile(Folder + Copy + "theme.ini", FileAt(Files, 2));
    }
    WriteFile(Folder + "tintwick_English.ini", FileAt(Files, 3));
    WriteFile(Folder + "tintwick_German.ini", FileAt(Files, 3));
    WriteFile(Folder + "catalog.ini", FileAt(Files, 4));

    const std::vector<std::string> ThemeSections = SectionNames(ParseSettings(FileAt(Files, 2)));
    // Every read parses its file again, so one display per input keeps the fuzzer quick.
    const TScreenMode Display = Displays[Size % Displays.size()];
    SilenceWarnings(Display);
    const TIniSet Set(Folder + "tintwick");
    ExerciseThemeSettings(Set, ThemeSections);
    SilenceWarnings();
}

void RunPaletteFuzz(const std::uint8_t* Data, std::size_t Size) {
    SilenceWarnings();
    const std::vector<std::string_view> Files = SplitFuzzFiles(Data, Size);
    const std::string Folder = Scratch().Make("palette/");
    const std::string PaletteFolder = Scratch().Make("palette/palettes/");
    WriteFile(Folder + "settings.ini", FileAt(Files, 0));

    std::vector<std::string> Names;
    for (const std::string& Line : ParseSettings(FileAt(Files, 0)).ReadSectionValues("Palettes"))
        Names.push_back(Line.substr(0, Line.find('=')));
    // Only plain names get a file written; the loader still meets every name, ".." and
    // slashes too, and may only read what they reach.
    std::vector<std::string> Written;
    for (std::size_t I = 0; I < Names.size() && I + 1 < Files.size(); ++I)
        if (IsPlainFileName(Names[I]) && WriteFile(PaletteFolder + Names[I] + ".ini", Files[I + 1]))
            Written.push_back(PaletteFolder + Names[I] + ".ini");

    const TIniFile SystemIni(Folder + "settings.ini");
    for (const bool OnlyEnabled : {true, false}) {
        TPaintPalettes Palettes(20);
        try {
            LoadPalettes(Palettes, SystemIni, PaletteFolder, OnlyEnabled);
        } catch (const ESilentAbort&) {
            // a name given twice: the palettes before it stay
        }
        CheckPalettes(Palettes);
    }
    for (const std::string& File : Written)
        std::remove(File.c_str());
}
