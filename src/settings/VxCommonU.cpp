// The colouring settings, folders, catalogue and remembered picture, and the per-user store
// that keeps the remembered picture from one run to the next.
#include "settings/VxCommonU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/UserDataFolderU.h"
#include "files/Utf8U.h"
#include "palettes/PaletteU.h"
#include "settings/ChildrenU.h"
#include "settings/PasswordU.h"

#include <algorithm>
#include <cstdlib>
#include <pwd.h>
#include <set>
#include <stdexcept>
#include <unistd.h>

namespace {

const char* const UserGroup = "3";
const char* const CurrentPictureKey = "CurrentPicture";

// HOME wins, but a variable set to nothing counts as unset; the password database comes next. The
// last resort is ".", so the result is not empty when nothing is known and DefaultUserStoreFile
// does not end up with "/.config" at the root.
std::string HomeFolder() {
    if (const char* Home = std::getenv("HOME"); Home && *Home)
        return Home;
    if (const passwd* User = getpwuid(getuid()); User && User->pw_dir)
        return User->pw_dir;
    return ".";
}

// A folder setting: macros expanded, '/' separated, with a trailing '/'.
std::string FolderSetting(const std::string& Value) {
    std::string Folder = NativePath(ExpandPathMacros(Value));
    // An empty value stays empty; adding '/' would turn it into the root folder.
    if (!Folder.empty() && Folder.back() != '/')
        Folder += '/';
    return Folder;
}

} // namespace

// --- the settings-value escapes ---

std::string EscapeSettingsValue(const std::string& Value) {
    static const char Hex[] = "0123456789abcdef";
    std::string Text = Value.starts_with('@') ? "@" + Value : Value; // "@" marks typed values
    std::string Out;
    bool NeedsQuotes = false;
    bool EscapeNextHex = false; // a hex digit after "\x.." would join the escape
    for (char C : Text) {
        const auto U = static_cast<unsigned char>(C);
        if (C == ';' || C == ',' || C == '=')
            NeedsQuotes = true;
        // A byte 0x01 followed by 'a' must become "\x1\x61": written as "\x1a" it would read back
        // as the one code 0x1A. The flag stays set on this path, so a run of hex digits is escaped
        // to its end.
        if (EscapeNextHex && HexDigitValue(C) >= 0) {
            Out += "\\x";
            Out += Hex[U >> 4];
            Out += Hex[U & 15];
            continue;
        }
        EscapeNextHex = false;
        switch (C) {
        case '\a':
            Out += "\\a";
            break;
        case '\b':
            Out += "\\b";
            break;
        case '\f':
            Out += "\\f";
            break;
        case '\n':
            Out += "\\n";
            break;
        case '\r':
            Out += "\\r";
            break;
        case '\t':
            Out += "\\t";
            break;
        case '\v':
            Out += "\\v";
            break;
        case '"':
        case '\\':
            Out += '\\';
            Out += C;
            break;
        default:
            // U is unsigned, so the bytes of a UTF-8 sequence (0x80 and up) miss this test and go
            // out as they are.
            if (U <= 0x1F) {
                Out += "\\x";
                if (U >= 16)
                    Out += Hex[U >> 4];
                Out += Hex[U & 15];
                EscapeNextHex = true;
            } else {
                Out += C;
            }
        }
    }
    // UnescapeSettingsValue trims bare blanks at both ends, so a value that starts or ends with a
    // space needs the quotes to keep it. A tab needs no test here, being "\t" by now, and quotes
    // inside the value already carry a backslash.
    if (NeedsQuotes || (!Out.empty() && (Out.front() == ' ' || Out.back() == ' ')))
        Out = "\"" + Out + "\"";
    return Out;
}

// Blanks after the last content are copied at first and cut at the end by TrimTo. A raw text of "a
// b " in its quotes, followed by two blanks, fills Out with six characters while TrimTo stays at
// 4, so the quoted blank survives and the two outside go.
std::string UnescapeSettingsValue(const std::string& Raw) {
    std::string Out;
    bool Quoted = false;
    std::size_t TrimTo = 0; // length of Out without trailing unquoted blanks
    std::size_t I = 0;
    while (I < Raw.size() && (Raw[I] == ' ' || Raw[I] == '\t'))
        ++I;
    for (; I < Raw.size(); ++I) {
        const char C = Raw[I];
        if (C == '"') {
            Quoted = !Quoted;
            TrimTo = Out.size();
            continue;
        }
        // A backslash that ends the text has nothing to escape and is kept as an ordinary
        // character.
        if (C == '\\' && I + 1 < Raw.size()) {
            const char E = Raw[++I];
            switch (E) {
            case 'a':
                Out += '\a';
                break;
            case 'b':
                Out += '\b';
                break;
            case 'f':
                Out += '\f';
                break;
            case 'n':
                Out += '\n';
                break;
            case 'r':
                Out += '\r';
                break;
            case 't':
                Out += '\t';
                break;
            case 'v':
                Out += '\v';
                break;
            case 'x': {
                std::uint32_t Code = 0;
                // The limit is tested before each digit, so Code ends at 0xFFFFF at most and
                // cannot overflow; digits left over are read as plain text.
                while (I + 1 < Raw.size() && HexDigitValue(Raw[I + 1]) >= 0 && Code < 0x10000)
                    Code = Code * 16 + std::uint32_t(HexDigitValue(Raw[++I]));
                AppendUtf8(Out, Code);
                break;
            }
            default:
                if (E >= '0' && E <= '7') {
                    std::uint32_t Code = std::uint32_t(E - '0');
                    // E was the first octal digit. "\101" runs through 1, 8 and 65, which is 'A'.
                    while (I + 1 < Raw.size() && Raw[I + 1] >= '0' && Raw[I + 1] <= '7' &&
                           Code < 0x1000)
                        Code = Code * 8 + std::uint32_t(Raw[++I] - '0');
                    AppendUtf8(Out, Code);
                } else {
                    Out += E; // \" \' \\ \? and anything else: the character itself
                }
            }
            // An escaped character is content even when it is a blank, so a final "\t" is not
            // trimmed.
            TrimTo = Out.size();
            continue;
        }
        Out += C;
        if (Quoted || (C != ' ' && C != '\t'))
            TrimTo = Out.size();
    }
    Out.resize(TrimTo);
    // Takes off the '@' that EscapeSettingsValue put in front: "@x" is stored as "@@x". A single
    // '@' at the start is left alone.
    if (Out.starts_with("@@"))
        Out.erase(0, 1);
    return Out;
}

// --- the per-user store ---

std::string TFileUserStore::ReadValue(const std::string& Group, const std::string& Key) {
    std::optional<std::string> Raw = TIniFile(FFileName).Load().FindRaw(Group, Key);
    return Raw ? UnescapeSettingsValue(*Raw) : std::string();
}

void TFileUserStore::WriteValue(const std::string& Group, const std::string& Key,
                                const std::string& Value) {
    // The folder may not exist yet on a first run, so it is made before the file is written.
    ForceDirectories(ExtractFileDir(FFileName));
    TIniFile(FFileName).WriteString(Group, Key, EscapeSettingsValue(Value));
}

std::string DefaultUserStoreFile() {
    // A relative or empty XDG_CONFIG_HOME is ignored, as the XDG rules ask.
    const char* Config = std::getenv("XDG_CONFIG_HOME");
    const std::string Folder =
        Config && Config[0] == '/' ? std::string(Config) : HomeFolder() + "/.config";
    return Folder + "/Varnok/Tintwick.conf";
}

namespace {

// A static inside a function is built at its first use, so the store can be asked for during
// start-up whatever the order in which other globals are built.
std::shared_ptr<TUserStore>& InstalledStore() {
    static std::shared_ptr<TUserStore> Store;
    return Store;
}

} // namespace

// A reference taken earlier from UserStore() may dangle after this call, as the old store dies
// with its last owner.
void SetUserStore(std::shared_ptr<TUserStore> Store) {
    InstalledStore() = std::move(Store);
}

TUserStore& UserStore() {
    if (!InstalledStore())
        InstalledStore() = std::make_shared<TFileUserStore>(DefaultUserStoreFile());
    return *InstalledStore();
}

// --- locked rows ---

bool IsSettingLocked(const TIniFile& Ini, const TSetting& Row) {
    // Own is not a set: without this early return, the search below would match all Own rows and
    // one locked key would lock them all.
    if (Row.LockSet == TLockSet::Own)
        return Ini.IsLocked(Row.Section, Row.Key);
    // With only ParentPasswordHash locked, ParentPassword, PasswordSave and PasswordPrint count as
    // locked too. Rows of the other settings file are passed over, since Ini does not speak for
    // them.
    return std::any_of(SettingsTable.begin(), SettingsTable.end(), [&](const TSetting* Other) {
        return Other->LockSet == Row.LockSet && Other->File == Row.File &&
               Ini.IsLocked(Other->Section, Other->Key);
    });
}

std::string ReadSetting(const TIniFile& Ini, const TSetting& Row) {
    // The whole set is read beneath the user's file, not just the key that is locked. If only the
    // hash is locked, a PasswordSave=1 in the user's file is ignored and the value comes from the
    // files below, or is the default "0".
    if (IsSettingLocked(Ini, Row))
        return Ini.Beneath().ReadString(Row.Section, Row.Key, Row.Default);
    return Ini.ReadString(Row.Section, Row.Key, Row.Default);
}

// --- TVxIni ---

TVxIni::TVxIni(TIniFile ASystemIni, const std::string& AProgramDir)
    : CatalogIni(AProgramDir + "catalog.ini"), FSystemIni(std::move(ASystemIni)),
      FProgramDir(AProgramDir) {}

bool TVxIni::Bool(const TSetting& Row) const {
    return Integer(Row) != 0;
}

int TVxIni::Integer(const TSetting& Row) const {
    const int Value =
        ParseIniInteger(ReadSetting(FSystemIni, Row), ParseIniInteger(Row.Default, 0));
    // Only Clamped rows are held to Min and Max: a PrintPause of 500 gives 240. A LowByte row
    // turns 257 into 1 but lets 7 through, so callers must expect values outside the row's range.
    switch (Row.Kind) {
    case TSettingKind::Clamped:
        return std::clamp(Value, Row.Min, Row.Max);
    case TSettingKind::LowByte:
        return Value & 0xFF;
    default:
        return Value;
    }
}

std::string TVxIni::Text(const TSetting& Row) const {
    return ReadSetting(FSystemIni, Row);
}

bool TVxIni::PasswordIsSet() const {
    return TParentPassword{ParentPassword(), ParentPasswordHash()}.IsSet();
}

// PrintFile is a Text row and names a file, so it must not get the trailing '/' of a folder.
std::string TVxIni::Path(const TSetting& Row) const {
    const std::string Value = Text(Row);
    return Row.Kind == TSettingKind::Folder ? FolderSetting(Value)
                                            : NativePath(ExpandPathMacros(Value));
}

TAccountSwitch TVxIni::AccountSwitch(const TSetting& Row) const {
    return {Bool(Row), IsSettingLocked(FSystemIni, Row)};
}

bool TVxIni::Sounds() const {
    const std::optional<TChild>& Child = ChosenChild();
    return ChildSwitchOn(AccountSwitch(Settings::Sounds), Child ? Child->Sounds : std::nullopt);
}

bool TVxIni::Voices() const {
    const std::optional<TChild>& Child = ChosenChild();
    return ChildSwitchOn(AccountSwitch(Settings::Voices), Child ? Child->Voices : std::nullopt);
}

std::string TVxIni::SaveFolder() const {
    std::string Folder = Path(Settings::SaveFolder);
    // A folder naming the child by its macro is the child's already.
    const std::optional<TChild>& Child = ChosenChild();
    // The macro is looked for in the raw text, as it is gone from Folder after expansion. For a
    // child whose folder is "ben", ".../saved/" becomes ".../saved/ben/".
    if (Child && !Child->Folder.empty() &&
        LowerAscii(Text(Settings::SaveFolder)).find("[childname]") == std::string::npos)
        Folder += Child->Folder + "/";
    return Folder;
}

std::string TVxIni::SaveFolderOf(const std::optional<TChild>& Child) const {
    // SaveFolder() works from the chosen child, so Child is chosen for the length of the call and
    // the former one put back. Before is a copy, not a reference, so choosing Child cannot change
    // it.
    const std::optional<TChild> Before = ChosenChild();
    ChooseChild(Child);
    std::string Folder = SaveFolder();
    ChooseChild(Before);
    return Folder;
}

std::string TVxIni::CatalogFile(const std::string& Name) const {
    if (const std::string Own = Catalog().OwnPictureFolder(); !Own.empty()) {
        const std::string Path = ResolvePath(Own + NativePath(Name));
        if (FileExists(Path))
            return Path;
    }
    // This path is returned without a check that the file exists.
    return ResolvePath(CatalogFolder() + NativePath(Name));
}

TPictureCatalog TVxIni::Catalog() const {
    return TPictureCatalog(CatalogIni.FileName(), UserDataFolder);
}

std::vector<std::string> TVxIni::ReadCatalog() const {
    return Catalog().ShownNames();
}

TCatalogNames TVxIni::ReadCatalogNames() const {
    return Catalog().ShownNameList();
}

void TVxIni::WriteCatalog(const std::vector<std::string>& List) {
    // The shown places take List's names in turn; a hidden picture List names is shown now.
    const std::set<std::string> Shown(List.begin(), List.end());
    std::vector<TCatalogEntry> Entries;
    std::size_t Next = 0;
    for (TCatalogEntry& Entry : Catalog().Read()) {
        if (Entry.Hidden) {
            // A hidden picture that List names gets its place from List; keeping this entry as
            // well would store the name twice.
            if (!Shown.count(Entry.Name))
                Entries.push_back(std::move(Entry));
        } else if (Next < List.size()) {
            // Stored a, h (hidden), b, c with List c, a gives c, h, a: the third shown place finds
            // List used up and is dropped, which is how a removed picture leaves the catalogue.
            Entries.push_back({List[Next++], false});
        }
    }
    // Names beyond the number of shown places go to the end, after any hidden ones.
    for (; Next < List.size(); ++Next)
        Entries.push_back({List[Next], false});
    Catalog().Write(Entries);
}

namespace {

// The first child's, like the account's before there were children, is the plain key.
std::string CurrentPictureKeyOfChild() {
    const std::optional<TChild>& Child = ChosenChild();
    // A child with the folder "ben" gets the key "CurrentPicture.ben". Reading and writing both
    // take the key from here, so they cannot drift apart.
    return Child && !Child->Folder.empty() ? CurrentPictureKey + ("." + Child->Folder)
                                           : CurrentPictureKey;
}

} // namespace

std::string TVxIni::ReadCurrentPicture() const {
    return UserStore().ReadValue(UserGroup, CurrentPictureKeyOfChild());
}

void TVxIni::WriteCurrentPicture(const std::string& Name) {
    UserStore().WriteValue(UserGroup, CurrentPictureKeyOfChild(), Name);
}

// The leading "::" picks the free function; without it the name would be looked up as this method.
void TVxIni::LoadPalettes(TPaintPalettes& Palettes, bool OnlyEnabled) const {
    ::LoadPalettes(Palettes, FSystemIni, FProgramDir + "palettes/", OnlyEnabled);
}
