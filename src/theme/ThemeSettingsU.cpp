// The theme settings object: which files it reads, which theme copy suits the display, and
// the readers with which every screen takes positions, fonts and texts from the theme.
#include "theme/ThemeSettingsU.h"

#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "settings/SettingsTableU.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <filesystem>

// Opens the application file, the system file it may name, the theme copy suited to the display
// and the language file, then serves texts, paths and layout values from them. The order matters:
// each stage takes its names from readers opened before it. When a stage finds no file of its own,
// its public pointer falls back to an earlier reader, so several pointers may share one object
// while the private unique_ptr members own them. The free readers at the end take any TIniFile and
// turn negative extents into client coordinates.
TIniSet* ThemeSettings = nullptr;

namespace {

const char* const ResMarker = "<res>";

std::string ReadSetting(const TIniFile& Ini, const TSetting& Row) {
    return Ini.ReadString(Row.Section, Row.Key, Row.Default);
}

bool ReadSettingBool(const TIniFile& Ini, const TSetting& Row) {
    // The default is kept as text in the settings row, so it is turned into a number first;
    // anything but 0 counts as true.
    return Ini.ReadBool(Row.Section, Row.Key, ParseIniInteger(Row.Default, 0) != 0);
}

bool ContainsText(const std::string& Source, const std::string& Pattern) {
    return LowerAscii(Source).find(LowerAscii(Pattern)) != std::string::npos;
}

int ReadInteger(const TIniText& Text, const std::string& Section, const char* Key, int Default) {
    std::optional<std::string> Value = Text.Find(Section, Key);
    return Value ? ParseIniInteger(*Value, Default) : Default;
}

// A coordinate or size; a negative one counts back from the client area's far edge.
int ReadExtent(const TIniText& Text, const std::string& Section, const char* Key, int Client) {
    int V = ReadInteger(Text, Section, Key, 0);
    // With a client width of 800, -10 becomes 790; a missing key gives 0 and so the near edge.
    return V < 0 ? V + Client : V;
}

// A far edge from a theme's numbers: any values give a rectangle, never an overflow.
int ClampedSum(int A, int B) {
    // The sum is formed in long long, where two ints cannot overflow, and only then cut to the int
    // range.
    return int(std::clamp<long long>((long long)A + B, INT_MIN, INT_MAX));
}

// Every occurrence of Pattern, compared without regard to case, replaced by Replacement.
std::string ReplaceText(const std::string& Source, const std::string& Pattern,
                        const std::string& Replacement) {
    const std::string Lower = LowerAscii(Source);
    const std::string LowerPattern = LowerAscii(Pattern);
    std::string Result;
    std::size_t From = 0;
    // Positions found in the lowered copy are used to cut the original, which keeps the case of
    // the text between matches. Pattern must not be empty, or From would never advance.
    for (std::size_t At; (At = Lower.find(LowerPattern, From)) != std::string::npos;
         From = At + Pattern.size())
        Result += Source.substr(From, At - From) + Replacement;
    return Result + Source.substr(From);
}

// A folder path from settings (backslashes allowed), looked up without regard to case,
// with a trailing '/'.
std::string FolderPath(const std::string& Path) {
    std::string P = NativePath(Path);
    // Trailing slashes go before the lookup and one is put back after it; the size test keeps a
    // lone "/" as the root.
    while (P.size() > 1 && P.back() == '/')
        P.pop_back();
    P = ResolvePath(P);
    if (P.empty() || P.back() != '/')
        P += '/';
    return P;
}

bool IsItemBlank(char C) {
    return C >= 1 && C <= ' ';
}

// Items separated by commas and/or blanks; a double-quoted item (with "" for a quote) is
// one item even when it holds separators.
std::vector<std::string> SplitItems(std::string_view S) {
    // The text ends at the first NUL, which IsItemBlank does not count as a blank.
    S = S.substr(0, S.find('\0'));
    std::vector<std::string> Items;
    std::size_t P = 0;
    auto SkipBlanks = [&] {
        while (P < S.size() && IsItemBlank(S[P]))
            ++P;
    };
    SkipBlanks();
    while (P < S.size()) {
        std::string Item;
        if (S[P] == '"') {
            // A doubled quote adds one quote and skips both characters; a single one closes the
            // item. Without a closing quote the item runs to the end of the text.
            for (++P; P < S.size(); ++P) {
                if (S[P] != '"') {
                    Item += S[P];
                } else if (P + 1 < S.size() && S[P + 1] == '"') {
                    Item += '"';
                    ++P;
                } else {
                    ++P;
                    break;
                }
            }
        } else {
            std::size_t Start = P;
            while (P < S.size() && !IsItemBlank(S[P]) && S[P] != ',')
                ++P;
            Item = std::string(S.substr(Start, P - Start));
        }
        Items.push_back(std::move(Item));
        SkipBlanks();
        // At most one comma is consumed per item, so "800,,600" gives "800", an empty item and
        // "600", while "800 , 600" gives just two.
        if (P < S.size() && S[P] == ',') {
            if (P + 1 == S.size())
                Items.emplace_back(); // a trailing comma ends in an empty item
            ++P;
            SkipBlanks();
        }
    }
    return Items;
}

} // namespace

TResolutionSize ParseResolution(const std::string& Value, TScreenMode Display) {
    const std::vector<std::string> Items = SplitItems(Value);
    // The display's size stands in for missing items: on a 1024 x 768 display "800" gives 800 x
    // 768, but "800," gives 800 x 0 because its empty second item exists. A negative number wraps
    // to a huge unsigned one, which PickResolution then rejects as larger than the display.
    TResolutionSize Size{std::uint32_t(Display.Width), std::uint32_t(Display.Height)};
    if (Items.size() > 0)
        Size.Width = std::uint32_t(ParseIniInteger(Items[0], 0));
    if (Items.size() > 1)
        Size.Height = std::uint32_t(ParseIniInteger(Items[1], 0));
    return Size;
}

// --- languages ---

namespace {

// "de_DE.UTF-8@euro" -> "de_DE"; "C" and "POSIX" are no language.
std::string LocaleLanguage(std::string Locale) {
    Locale = Locale.substr(0, Locale.find_first_of(".@"));
    return (Locale == "C" || Locale == "POSIX") ? std::string() : Locale;
}

std::string EnvText(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

std::string LanguageAlone(const std::string& Code) {
    return Code.substr(0, Code.find_first_of("_-"));
}

} // namespace

std::vector<std::string> DesktopLanguages() {
    std::string Locale;
    // A variable that is set but empty is passed over like an unset one.
    for (const char* Name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (Locale = EnvText(Name); !Locale.empty())
            break;
    std::vector<std::string> Wanted;
    const std::string Main = LocaleLanguage(Locale);
    if (!Main.empty()) {
        const std::string List = EnvText("LANGUAGE");
        // The bound includes List.size() so that the last entry, which has no colon after it, is
        // handled; From then becomes size + 1 and ends the loop. LANGUAGE "fr:en" with LANG
        // "de_DE.UTF-8" gives fr, en, de_DE.
        for (std::size_t From = 0; From <= List.size();) {
            const std::size_t Colon = std::min(List.find(':', From), List.size());
            if (std::string Entry = LocaleLanguage(List.substr(From, Colon - From)); !Entry.empty())
                Wanted.push_back(std::move(Entry));
            From = Colon + 1;
        }
        Wanted.push_back(Main);
    }
    return Wanted;
}

std::string PickLanguage(const std::string& Folder, const std::string& Stem,
                         const std::vector<std::string>& Wanted) {
    const std::string Prefix = LowerAscii(Stem + "_");
    std::vector<std::pair<std::string, std::string>> Files; // code, name part
    std::error_code Error;
    // With the error code overload a folder that cannot be opened gives an empty range instead of
    // an exception, and the result is "English".
    for (const auto& Entry : std::filesystem::directory_iterator(Folder, Error)) {
        const std::string File = Entry.path().filename().string();
        const std::string Lower = LowerAscii(File);
        // At least one character must stand between the prefix and the four of ".ini": for the
        // stem "app", "app_German.ini" yields "German" and "app_.ini" is skipped.
        if (Lower.size() <= Prefix.size() + 4 || Lower.rfind(Prefix, 0) != 0 ||
            !Lower.ends_with(".ini"))
            continue;
        const std::string Code = TIniFile(Entry.path().string()).ReadString("Language", "Code", "");
        if (!Code.empty())
            Files.emplace_back(Code, File.substr(Prefix.size(), File.size() - Prefix.size() - 4));
    }
    // Directory order is no order: the same choice on every computer.
    std::sort(Files.begin(), Files.end());
    // The wanted language is the outermost loop, so its short form still beats the next language:
    // for de_AT, then fr, a file with code "de" wins over one with "fr". Codes are compared whole,
    // so "pt" does not match a file coded "pt_BR".
    for (const std::string& Language : Wanted)
        for (const std::string& Form : {Language, LanguageAlone(Language)})
            for (const auto& [Code, Name] : Files)
                if (LowerAscii(Code) == LowerAscii(Form))
                    return Name;
    return "English";
}

bool IsUsableThemeFile(const std::string& FileName) {
    if (!FileExists(FileName))
        return false;
    const TIniText Text = TIniFile(FileName).Load();
    bool OnlyBlank = true;
    for (const TIniLine& Line : Text.Lines()) {
        // One section settles the matter, whatever lines came before it. An empty file has no
        // lines, leaves OnlyBlank true and is usable.
        if (Line.Kind == TIniLine::ilSection)
            return true;
        const std::size_t First = Line.Text.find_first_not_of(" \t\r");
        if (First != std::string::npos && Line.Text[First] != ';')
            OnlyBlank = false;
    }
    return OnlyBlank;
}

// --- TIniSet ---

TIniSet::TIniSet() : TIniSet(ProgramFolder + ExtractFileName(ExeFileName())) {}

// The application file comes first because it names the system file and the language; the system
// file must be open before ReloadTheme reads the theme name from it. The language is settled
// before OpenLanguage, which builds the file name from Lang. An App setting left empty makes
// SystemIni the same object as AppIni.
TIniSet::TIniSet(const std::string& ExePath)
    : FExePath(ExePath), FProgramDir(ExtractFileDir(ExePath) + "/") {
    FAppIni = std::make_unique<TIniFile>(
        ProgramSettingsFile(FProgramDir, ExtractFileName(ChangeFileExt(FExePath, ".ini"))));
    AppIni = FAppIni.get();
    const std::string App = ReadSetting(*AppIni, Settings::App);
    if (!App.empty()) {
        FSystemIni = std::make_unique<TIniFile>(ProgramSettingsFile(FProgramDir, NativePath(App)));
        SystemIni = FSystemIni.get();
    } else {
        SystemIni = AppIni;
    }
    ReloadTheme();
    Lang = ReadSetting(*AppIni, Settings::Lang);
    if (Lang.empty() || LowerAscii(Lang) == "automatic")
        Lang = PickLanguage(FProgramDir, ExtractFileName(ChangeFileExt(FExePath, "")),
                            DesktopLanguages());
    OpenLanguage();
}

TIniSet::~TIniSet() = default;

// Reads the theme name and resolution choice again, then reopens the theme; the language stays as
// it is. OpenTheme alone works from the present Theme and UseRes values.
void TIniSet::ReloadTheme() {
    Theme = ReadSetting(*SystemIni, Settings::Theme);
    UseRes = ReadSetting(*SystemIni, Settings::UseRes);
    OpenTheme();
}

void TIniSet::OpenTheme() {
    // The public pointer is cleared before its owner frees the reader. Other pointers to a former
    // ThemeIni end here too, so callers must fetch it again after a reload.
    ThemeIni = nullptr;
    FThemeIni.reset();
    BrokenThemeFile.clear();
    ThemeDir = Theme;
    if (ContainsText(ThemeDir, ResMarker)) {
        if (UseRes == "Automatic") { // exactly: "automatic" is a resolution name like any other
            PickResolution(ThemeDir);
        } else {
            // "blue_<res>" with UseRes "800x600" becomes "blue_800x600".
            ThemeDir = ReplaceText(ThemeDir, ResMarker, UseRes);
            // A copy asked for by name that cannot be used gives way to the one that fits.
            if (!IsUsableThemeFile(ThemeFileIn(ThemeDir))) {
                // Noted before PickResolution, which may overwrite it with a broken copy it meets.
                // ThemeDir goes back to Theme because the search needs the marker in place.
                BrokenThemeFile = ThemeFileIn(ThemeDir);
                ThemeDir = Theme;
                PickResolution(ThemeDir);
            }
        }
    } else if (!ThemeDir.empty() && !IsUsableThemeFile(ThemeFileIn(ThemeDir))) {
        // A name without the marker has no other copy to try, so ThemeDir is emptied and the
        // system file serves as the theme file below.
        BrokenThemeFile = ThemeFileIn(ThemeDir);
        ThemeDir.clear();
    }
    if (!ThemeDir.empty()) {
        ThemeFolder = FolderPath(FProgramDir + ThemeDir);
        FThemeIni = std::make_unique<TIniFile>(ThemeFolder + "theme.ini");
        ThemeIni = FThemeIni.get();
    } else {
        ThemeFolder = FProgramDir;
        ThemeIni = SystemIni;
    }
}

void TIniSet::PickResolution(std::string& ThemeName) {
    const TScreenMode Display = GetScreenMode();
    const auto DisplayWidth = std::uint32_t(Display.Width);
    const auto DisplayHeight = std::uint32_t(Display.Height);
    const TIniText Settings = SystemIni->Load();
    // Best starts at 0 x 0, so the first copy that fits the display is accepted.
    TResolutionSize Best;
    std::string Chosen;
    for (const std::string& Res : Settings.ReadSection("ThemeRes")) {
        std::string Candidate = ReplaceText(ThemeName, ResMarker, Res);
        if (!FileExists(ThemeFileIn(Candidate)))
            continue;
        if (!IsUsableThemeFile(ThemeFileIn(Candidate))) {
            BrokenThemeFile = ThemeFileIn(Candidate);
            continue;
        }
        const TResolutionSize Size =
            ParseResolution(Settings.ReadString("ThemeRes", Res, ""), Display);
        // Each bound on its own, never by area: a wider copy is not replaced by a taller one.
        if (Size.Width <= DisplayWidth && Size.Height <= DisplayHeight &&
            Size.Width >= Best.Width && Size.Height >= Best.Height) {
            // On a 1024 x 768 display, 640 x 480 gives way to 800 x 600, and 1280 x 1024 is
            // refused. Of two copies with equal size the later one in the section wins, since the
            // comparison allows equality.
            Chosen = std::move(Candidate);
            Best = Size;
        }
    }
    // Stays empty when no copy fits, which OpenTheme treats as having no theme.
    ThemeName = Chosen;
}

void TIniSet::OpenLanguage() {
    LangIni = nullptr;
    FLangIni.reset();
    // Replacing the extension puts the language file beside the program: "app.exe" and "English"
    // give "app_English.ini".
    const std::string LangFile = ChangeFileExt(FExePath, "_" + Lang + ".ini");
    // Without any language file the application file holds the texts.
    if (!Lang.empty() && FileExists(LangFile)) {
        FLangIni = std::make_unique<TIniFile>(LangFile);
        LangIni = FLangIni.get();
    } else {
        LangIni = AppIni;
    }
    LangCode = LangIni->ReadString("Language", "Code", "");
}

bool TIniSet::WantsSplash() const {
    return ReadSettingBool(*SystemIni, Settings::ShowSplash);
}

TScreenMode TIniSet::ReadScreenMode() const {
    // Loaded once, so the four values come from the same state of the file; a missing key gives 0.
    const TIniText Text = ThemeIni->Load();
    return TScreenMode{ReadInteger(Text, "Screen", "w", 0), ReadInteger(Text, "Screen", "h", 0),
                       ReadInteger(Text, "Screen", "bpp", 0),
                       ReadInteger(Text, "Screen", "freq", 0)};
}

std::string TIniSet::MessageText(const std::string& Name) const {
    // A missing text shows as "Message: " and its name, so the result is not empty.
    std::string Text = LangIni->ReadString("Message", Name, "");
    if (Text.empty())
        Text = "Message: " + Name;
    return BarsToLineBreaks(Text);
}

std::string TIniSet::MessageOr(const std::string& Name, const std::string& Default,
                               const TFormatArgs& Args) const {
    // Works while LangIni is null, by using Default; MessageText needs an open language reader.
    const std::string Text = LangIni ? LangIni->ReadString("Message", Name, "") : std::string();
    // Bars are turned into line breaks before the arguments go in, so a '|' inside an argument
    // stays as it is.
    return FormatText(BarsToLineBreaks(Text.empty() ? Default : Text), Args);
}

std::string TIniSet::PictureTitle(const std::string& Entry, const std::string& Own) const {
    const std::string Text = LangIni->ReadString("PictureTitle", Entry, "");
    return Text.empty() ? Own : Text;
}

std::string TIniSet::PictureDescription(const std::string& Entry, const std::string& Own) const {
    const std::string Text = LangIni->ReadString("PictureDescription", Entry, "");
    // Bars are converted only in the language file's text; the picture's own description is
    // returned unchanged.
    return Text.empty() ? Own : BarsToLineBreaks(Text);
}

std::string TIniSet::ThemeFileIn(const std::string& Dir) const {
    return ResolvePath(FProgramDir + NativePath(Dir) + "/theme.ini");
}

std::string TIniSet::MessageFmt(const std::string& Name, const TFormatArgs& Args) const {
    return FormatText(MessageText(Name), Args);
}

std::string TIniSet::ThemeFile(const std::string& Section, const std::string& FileName) const {
    // A section's Path counts from the program folder, not from the theme folder.
    const std::string Path = ThemeIni->ReadString(Section, "Path", "");
    const std::string Folder = Path.empty() ? ThemeFolder : FolderPath(FProgramDir + Path);
    return ResolvePath(Folder + NativePath(FileName));
}

std::string TIniSet::VoiceFile(const std::string& Key) const {
    // Both parts are needed to form "<Lang>/<Key>.wav"; without either there is nothing to look
    // up.
    if (Key.empty() || Lang.empty())
        return {};
    const std::string Name = Lang + "/" + Key + ".wav";
    std::string File = ResolvePath(ThemeFolder + "voices/" + Name);
    if (FileExists(File))
        return File;
    const std::string Path = ThemeIni->ReadString("Voices", "Path", "themes/common/voices");
    File = ResolvePath(FolderPath(FProgramDir + Path) + NativePath(Name));
    return FileExists(File) ? File : std::string();
}

// --- readers ---

TPoint ReadPoint(const TIniFile& Ini, TClientSize Form, const std::string& Section) {
    const TIniText Text = Ini.Load();
    return TPoint{ReadExtent(Text, Section, "x", Form.Width),
                  ReadExtent(Text, Section, "y", Form.Height)};
}

TRect ReadRect(const TIniFile& Ini, TClientSize Form, const std::string& Section) {
    const TIniText Text = Ini.Load();
    const int X = ReadExtent(Text, Section, "x", Form.Width);
    const int Y = ReadExtent(Text, Section, "y", Form.Height);
    // The size is resolved first and then added to the origin: on a form 800 wide, x = 20 and w =
    // -100 give a width of 700 and a right edge of 720.
    return TRect{X, Y, ClampedSum(X, ReadExtent(Text, Section, "w", Form.Width)),
                 ClampedSum(Y, ReadExtent(Text, Section, "h", Form.Height))};
}

std::optional<TRect> ReadAreaOnForm(const TIniFile& Ini, TClientSize Form,
                                    const std::string& Section) {
    const TRect R = ReadRect(Ini, Form, Section);
    // Edges may touch the form's border, as Right and Bottom lie one past the area; an area with
    // no width or height is refused.
    if (R.Left < 0 || R.Top < 0 || R.Right > Form.Width || R.Bottom > Form.Height ||
        R.Left >= R.Right || R.Top >= R.Bottom)
        return std::nullopt;
    return R;
}

void ReadFont(const TIniFile& Ini, const std::string& Section, const std::string& Prefix,
              TFontDesc& Font) {
    // The caller's Font supplies the defaults, so it must hold the wanted fallback values
    // beforehand; a section with none of the keys leaves them in place.
    Font.Name = Ini.ReadString(Section, Prefix + "FontName", Font.Name);
    Font.Height = Ini.ReadInteger(Section, Prefix + "FontHeight", Font.Height);
    Font.Bold = Ini.ReadBool(Section, Prefix + "FontBold", Font.Bold);
    Font.Color = TColor(Ini.ReadInteger(Section, Prefix + "FontColor", int(Font.Color)));
}

TTextAlign ReadAlign(const TIniFile& Ini, const std::string& Section) {
    return ParseAlign(Ini.ReadString(Section, "align", "L"));
}

TTextAlign ParseAlign(const std::string& Text) {
    const std::string Folded = LowerAscii(Text);
    if (Folded == "c")
        return taCenter;
    if (Folded == "r")
        return taRight;
    return taLeft;
}

std::string BarsToLineBreaks(const std::string& Text) {
    std::string Result;
    for (char C : Text) {
        if (C == '|')
            Result += "\r\n";
        else
            Result += C;
    }
    return Result;
}
