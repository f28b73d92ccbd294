// Program-wide helpers: folders and path macros, refusals and messages, size arithmetic.
// The shell services live in AppUtilsUShell.cpp.
#include "files/AppUtilsU.h"

#include "files/FileIoU.h"
#include "files/FolderNameU.h"
#include "files/UserDataFolderU.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <pwd.h>
#include <unistd.h>
#include <utility>

// Works out where the program's files live and offers the text and message helpers built on that.
// InitProgramFolders fills these four globals from the executable's place and the environment;
// ProgramSettingsFile and ExpandPathMacros read them, so it has to run first. Messages go through
// FormatText and the installed platform, and a refusal shows its text before it throws
// ESilentAbort, which carries none. The folder helpers report trouble by an empty text or a
// fallback instead of an exception.
std::string ProgramFolder;
std::string SystemSettingsFolder;
std::string UserSettingsFolder;
std::string UserDataFolder;

// ---------------------------------------------------------------------------------------------
// Folders

namespace {

// A lone "/" is kept, since stripping it would turn the root into an empty path: "/usr//" gives
// "/usr" and "//" gives "/".
std::string WithoutTrailingSlash(std::string Path) {
    while (Path.size() > 1 && Path.back() == '/')
        Path.pop_back();
    return Path;
}

// The error-code form does not throw for a current folder that cannot be read, such as a deleted
// one; "." then stands in.
std::string CurrentFolder() {
    std::error_code Error;
    std::filesystem::path Current = std::filesystem::current_path(Error);
    return Error ? std::string(".") : Current.string();
}

// Unset and empty look the same to callers. The null test matters, as a std::string must not be
// built from a null pointer.
std::string EnvOrEmpty(const char* Name) {
    const char* Value = std::getenv(Name);
    return Value ? Value : "";
}

// The value of XDG_<Name>_DIR in user-dirs.dirs: "$HOME/..." or an absolute path.
std::string ReadXdgUserDir(const std::string& Home, const std::string& Name) {
    std::string Config = EnvOrEmpty("XDG_CONFIG_HOME");
    if (Config.empty())
        Config = Home + "/.config";
    std::ifstream File(Config + "/user-dirs.dirs");
    const std::string Prefix = "XDG_" + Name + "_DIR=";
    std::string Line;
    // The first usable line wins. The key must stand at the very start of the line, so commented
    // or indented lines do not match, and a line with a relative value is passed over while the
    // search goes on.
    while (std::getline(File, Line)) {
        if (Line.rfind(Prefix, 0) != 0)
            continue;
        std::string Value = Line.substr(Prefix.size());
        if (Value.size() >= 2 && Value.front() == '"' && Value.back() == '"')
            Value = Value.substr(1, Value.size() - 2);
        // Five characters are the length of "$HOME": "$HOME/Bilder" becomes Home plus "/Bilder",
        // and "$HOME" alone becomes Home. Asking for the slash keeps a name like "$HOMES" from
        // matching.
        if (Value == "$HOME" || Value.rfind("$HOME/", 0) == 0)
            return Home + Value.substr(5);
        if (!Value.empty() && Value.front() == '/')
            return Value;
    }
    return {};
}

// A user folder: from user-dirs.dirs, else the usual name in the home folder, else the
// current folder when there is no home at all.
std::string UserFolder(const std::string& XdgName, const std::string& DefaultName) {
    const std::string Home = EnvOrEmpty("HOME");
    if (Home.empty())
        return CurrentFolder();
    std::string Folder = ReadXdgUserDir(Home, XdgName);
    if (Folder.empty())
        Folder = Home + "/" + DefaultName;
    return WithoutTrailingSlash(Folder);
}

} // namespace

// The kernel's link names the running file however it was started. Empty when the link cannot be
// read, which FindProgramPlaces answers with the current folder.
std::string ExeFileName() {
    std::error_code Error;
    std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : Exe.string();
}

namespace {

// An empty path becomes "/", the root, so a caller for whom empty means "no folder" must test
// before calling, as XdgProgramFolder does.
std::string WithTrailingSlash(std::string Path) {
    if (Path.empty() || Path.back() != '/')
        Path += '/';
    return Path;
}

// Where the install puts things, relative to the folder of the programs.
#ifndef TINTWICK_DATA_FROM_PROGRAMS
#define TINTWICK_DATA_FROM_PROGRAMS "../../share/tintwick"
#endif
#ifndef TINTWICK_PREFIX_FROM_PROGRAMS
#define TINTWICK_PREFIX_FROM_PROGRAMS "../.."
#endif

// The weak form also accepts paths whose last parts do not exist. It resolves links and "..",
// which lets the caller look at the last folder name of the prefix; on an error the path stays as
// given.
std::string Canonical(const std::string& Path) {
    std::error_code Error;
    std::filesystem::path Result = std::filesystem::weakly_canonical(Path, Error);
    return WithoutTrailingSlash(Error ? Path : Result.string());
}

} // namespace

// DataFolder ends in a slash in both branches, because callers append file names directly.
// SystemSettingsFolder is assigned only for an installed program; ProgramSettingsFile skips it
// when empty.
TProgramPlaces FindProgramPlaces(const std::string& ExePath) {
    TProgramPlaces Places;
    const std::string ExeFolder = ExePath.empty() ? CurrentFolder() : ExtractFileDir(ExePath);
    // With the default macros, programs in /usr/lib/tintwick give /usr/share/tintwick here and the
    // prefix /usr below.
    const std::string Installed = Canonical(ExeFolder + "/" + TINTWICK_DATA_FROM_PROGRAMS);
    // A build tree keeps everything beside the program.
    if (!FileExists(ExeFolder + "/tintwick.ini") && FileExists(Installed + "/tintwick.ini")) {
        Places.DataFolder = WithTrailingSlash(Installed);
        const std::string Prefix = Canonical(ExeFolder + "/" + TINTWICK_PREFIX_FROM_PROGRAMS);
        // /usr keeps its settings in /etc beside it (so does a system tree made elsewhere);
        // any other prefix in PREFIX/etc.
        const bool UsrPrefix = ExtractFileName(Prefix) == "usr";
        // A prefix of /srv/root/usr gives /srv/root/etc/tintwick/, while /usr/local gives
        // /usr/local/etc/tintwick/.
        Places.SystemSettingsFolder =
            (UsrPrefix ? ExtractFileDir(Prefix) : Prefix) + "/etc/tintwick/";
    } else {
        Places.DataFolder = WithTrailingSlash(ExeFolder);
    }
    Places.UserSettingsFolder = UserSettingsFolderOfEnvironment();
    return Places;
}

namespace {

// The program's folder under an XDG base folder: $Variable when absolute, else HomeBase under
// $HOME; empty without a home.
std::string XdgProgramFolder(const char* Variable, const char* HomeBase) {
    // A relative value is treated like an unset one. With HOME=/home/ann and "/.config" the result
    // is /home/ann/.config/tintwick/.
    std::string Base = EnvOrEmpty(Variable);
    if (Base.empty() || Base.front() != '/')
        Base = EnvOrEmpty("HOME").empty() ? std::string() : EnvOrEmpty("HOME") + HomeBase;
    return Base.empty() ? std::string() : WithTrailingSlash(Base) + "tintwick/";
}

} // namespace

std::string UserSettingsFolderOfEnvironment() {
    return XdgProgramFolder("XDG_CONFIG_HOME", "/.config");
}

std::string UserDataFolderOfEnvironment() {
    return XdgProgramFolder("XDG_DATA_HOME", "/.local/share");
}

std::string UserCacheFolderOfEnvironment() {
    return XdgProgramFolder("XDG_CACHE_HOME", "/.cache");
}

// UserDataFolder comes straight from the environment, as it is not among the places found from the
// executable.
void InitProgramFolders() {
    TProgramPlaces Places = FindProgramPlaces(ExeFileName());
    ProgramFolder = std::move(Places.DataFolder);
    SystemSettingsFolder = std::move(Places.SystemSettingsFolder);
    UserSettingsFolder = std::move(Places.UserSettingsFolder);
    UserDataFolder = UserDataFolderOfEnvironment();
}

std::string TPlatformServices::PicturesFolder() {
    return UserFolder("PICTURES", "Pictures");
}

std::string TPlatformServices::DocumentsFolder() {
    return UserFolder("DOCUMENTS", "Documents");
}

// The user database is asked before the environment; HomeFolder does it the other way round, so
// that a changed HOME is respected. getpwuid returns null when the user has no entry.
std::string TPlatformServices::UserName() {
    if (const passwd* User = ::getpwuid(::getuid()); User && User->pw_name)
        return User->pw_name;
    return EnvOrEmpty("USER");
}

std::string TPlatformServices::HomeFolder() {
    const std::string Home = EnvOrEmpty("HOME");
    if (!Home.empty())
        return WithoutTrailingSlash(Home);
    if (const passwd* User = ::getpwuid(::getuid()); User && User->pw_dir)
        return WithoutTrailingSlash(User->pw_dir);
    return CurrentFolder();
}

std::string MyPicturesFolder() {
    return Platform().PicturesFolder();
}

std::string MyDocumentsFolder() {
    return Platform().DocumentsFolder();
}

// Files are gathered from the weakest to the strongest: program folder, system, user. An empty
// folder name adds no layer.
TIniFile ProgramSettingsFile(const std::string& Folder, const std::string& Name) {
    std::vector<std::string> Files{WithTrailingSlash(Folder) + Name};
    for (const std::string* Over : {&SystemSettingsFolder, &UserSettingsFolder})
        if (!Over->empty())
            Files.push_back(*Over + Name);
    // The strongest file is passed apart from those beneath it: with all three folders set, Top is
    // the user's file and Files keeps the program's and the system's. The list holds at least the
    // program's file, so back() is valid.
    std::string Top = std::move(Files.back());
    Files.pop_back();
    return TIniFile(std::move(Top), std::move(Files));
}

// ---------------------------------------------------------------------------------------------
// Refusals and messages

namespace {

std::string ArgText(const TFormatArg& Arg) {
    if (const auto* Text = std::get_if<std::string>(&Arg))
        return *Text;
    return std::to_string(std::get<std::int64_t>(Arg));
}

// Widths and precisions beyond this are typing errors in a language file, not wishes.
constexpr int kMaxFieldWidth = 1024;

int ReadNumber(const std::string& Format, std::size_t& I) {
    int Value = 0;
    while (I < Format.size() && Format[I] >= '0' && Format[I] <= '9') {
        Value = std::min(kMaxFieldWidth, Value * 10 + (Format[I] - '0'));
        ++I;
    }
    return Value;
}

std::string FormatInteger(const TFormatArg& Arg, char Type, int Precision) {
    const auto* Value = std::get_if<std::int64_t>(&Arg);
    if (!Value)
        return ArgText(Arg); // a text where a number was expected is shown as it is
    // Only 'd' shows a sign. The other types take the same 64 bits as unsigned, so -1 under 'x'
    // gives sixteen f's.
    const bool Negative = *Value < 0 && Type == 'd';
    // Subtracting in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit the signed type.
    const std::uint64_t Magnitude =
        Negative ? std::uint64_t(0) - std::uint64_t(*Value) : std::uint64_t(*Value);
    std::string Digits;
    const int Base = (Type == 'x' || Type == 'X') ? 16 : 10;
    const char* Alphabet = Type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    std::uint64_t Rest = Magnitude;
    // The body runs at least once, so that zero yields "0" and not an empty text.
    do {
        Digits.insert(Digits.begin(), Alphabet[Rest % Base]);
        Rest /= Base;
    } while (Rest);
    // For numbers the precision is a least count of digits, not counting the sign: "%.3d" turns -7
    // into "-007". An absent precision is -1 and adds nothing.
    if (int(Digits.size()) < Precision)
        Digits.insert(0, std::size_t(Precision) - Digits.size(), '0');
    return Negative ? "-" + Digits : Digits;
}

} // namespace

void ShowWarning(const std::string& Text) {
    Platform().ShowWarning(Text);
}

void WarnAloud(const std::string& VoiceKey, const std::string& Text) {
    Platform().SayAloud(VoiceKey);
    Platform().ShowWarning(Text);
}

bool ConfirmYesNo(const std::string& Question) {
    return Platform().ConfirmYesNo(Question);
}

std::string LookupMessage(const std::string& Key) {
    return Platform().LookupMessage(Key);
}

// Walks the format once and hands out arguments in order. "%%" and unknown directives use up none,
// and surplus arguments are ignored.
std::string FormatText(const std::string& Format, const TFormatArgs& Args) {
    std::string Out;
    std::size_t NextArg = 0;
    for (std::size_t I = 0; I < Format.size();) {
        if (Format[I] != '%') {
            Out += Format[I++];
            continue;
        }
        const std::size_t Start = I++;
        if (I < Format.size() && Format[I] == '%') {
            Out += '%';
            ++I;
            continue;
        }
        const bool LeftAlign = I < Format.size() && Format[I] == '-';
        if (LeftAlign)
            ++I;
        const int Width = ReadNumber(Format, I);
        int Precision = -1;
        if (I < Format.size() && Format[I] == '.') {
            ++I;
            Precision = ReadNumber(Format, I);
        }
        const char Type = I < Format.size() ? Format[I] : '\0';
        if (std::string("sduxX").find(Type) == std::string::npos || Type == '\0') {
            Out.append(Format, Start, I - Start); // not a directive: shown as written
            continue;
        }
        ++I;
        if (NextArg >= Args.size())
            continue; // a missing argument leaves the directive out
        const TFormatArg& Arg = Args[NextArg++];
        std::string Field = Type == 's' ? ArgText(Arg) : FormatInteger(Arg, Type, Precision);
        // For text the precision is an upper limit, the reverse of its meaning for numbers: "%.3s"
        // turns "colour" into "col".
        if (Type == 's' && Precision >= 0 && int(Field.size()) > Precision)
            Field.resize(std::size_t(Precision));
        // The width only pads and never cuts: "%5d" puts three spaces before 42, "%-5d" puts them
        // after it. An absent width is 0 and pads nothing.
        if (int(Field.size()) < Width)
            Field.insert(LeftAlign ? Field.size() : 0, std::size_t(Width) - Field.size(), ' ');
        Out += Field;
    }
    return Out;
}

// Never returns normally. Whoever catches ESilentAbort can end quietly, because the user has
// already been told.
void AbortWithText(const std::string& Text) {
    ShowWarning(Text);
    throw ESilentAbort();
}

void AbortWithFormat(const std::string& Format, const TFormatArgs& Args) {
    AbortWithText(FormatText(Format, Args));
}

void AbortWithMessage(const std::string& Key) {
    AbortWithMessageFmt(Key, {});
}

// One key serves twice, for the spoken message and for the looked-up text, so both must be filed
// under the same name.
void AbortWithMessageFmt(const std::string& Key, const TFormatArgs& Args) {
    WarnAloud(Key, FormatText(LookupMessage(Key), Args));
    throw ESilentAbort();
}

// ---------------------------------------------------------------------------------------------
// Paths

namespace {

// Changes only A to Z, whatever the locale, and keeps the length. ReplaceEachIgnoringCase relies
// on this to use one index for both the lowered and the original text.
std::string LowerAscii(std::string Text) {
    std::transform(Text.begin(), Text.end(), Text.begin(),
                   [](char C) { return (C >= 'A' && C <= 'Z') ? char(C - 'A' + 'a') : C; });
    return Text;
}

// Every occurrence of each macro, in any letter case, in one pass from the left: a value put
// in is not searched again.
template <std::size_t N>
std::string ReplaceEachIgnoringCase(const std::string& Text,
                                    const std::pair<const char*, std::string> (&Macros)[N]) {
    const std::string Lower = LowerAscii(Text);
    std::string Out;
    for (std::size_t At = 0; At < Text.size();) {
        // Near the end of the text compare sees fewer characters than the macro has, which counts
        // as unequal, so no length test is needed.
        const auto* Found = std::find_if(std::begin(Macros), std::end(Macros), [&](const auto& M) {
            return Lower.compare(At, std::strlen(M.first), LowerAscii(M.first)) == 0;
        });
        if (Found == std::end(Macros)) {
            Out += Text[At++];
            continue;
        }
        Out += Found->second;
        // At moves on by the macro's length in the source, not by that of its value; this is what
        // keeps inserted text out of the search.
        At += std::strlen(Found->first);
    }
    return Out;
}

} // namespace

namespace {

// A static inside the function is built on first use, so the name is ready even for code that runs
// before main.
std::string& ChildNameOfMacro() {
    static std::string Name;
    return Name;
}

} // namespace

void SetMacroChildName(const std::string& Name) {
    // The name is made fit for a folder when stored, so MacroChildName and the macro table use it
    // as it is.
    ChildNameOfMacro() = SafeFolderName(Name);
}

std::string MacroChildName() {
    return ChildNameOfMacro();
}

std::string ExpandPathMacros(const std::string& Path) {
    // ProgramFolder ends in a slash and paths write their own after the macro, so
    // "[ProgramFolder]/x" would otherwise get two. For the root the value becomes empty and the
    // path still reads "/x".
    std::string Program = ProgramFolder;
    if (!Program.empty() && (Program.back() == '/' || Program.back() == '\\'))
        Program.pop_back();
    // Each macro's value is put in once and never searched again, so no value, whatever it
    // holds, becomes a macro of its own.
    const std::pair<const char*, std::string> Macros[] = {
        {"[ProgramFolder]", Program},
        {"[MyPicturesFolder]", MyPicturesFolder()},
        {"[MyDocumentsFolder]", MyDocumentsFolder()},
        {"[HomeFolder]", Platform().HomeFolder()},
        {"[UserName]", SafeFolderName(Platform().UserName())},
        {"[ChildName]", MacroChildName()},
    };
    return ReplaceEachIgnoringCase(Path, Macros);
}

void RequireFile(const std::string& FileName) {
    // The message shows the expanded name, which tells where a relative one was looked for. The
    // refusal leaves by exception, so code after RequireFile may count on the file having been
    // found.
    if (!FileExists(FileName))
        AbortWithFormat("File not found \"%s\"", {ExpandFileName(FileName)});
}

// ---------------------------------------------------------------------------------------------
// Sizes

void FitWithScrollBars(int& W, int& H, int MaxW, int MaxH) {
    // Width goes first, because a horizontal bar adds height and can itself cause the vertical
    // one. With 16-pixel bars, 1000x700 in 800x710 becomes 800x716, then the height is cut to 710
    // and the width grows to 816.
    const TScrollBarSizes ScrollBars = Platform().ScrollBarSizes();
    if (MaxW < W) {
        W = MaxW;
        H += ScrollBars.HorzHeight;
    }
    if (H > MaxH) {
        H = MaxH;
        W += ScrollBars.VertWidth;
        // The vertical bar may push the width past its limit again, as 816 over 800 does. Cutting
        // it needs no second look at H, which already stands at MaxH.
        if (MaxW < W)
            W = MaxW;
    }
}
