// twkpack set-password: reads the new password without showing it and writes its hash into
// section [Coloring] of the settings file, removing the plain password.
#include "SetPasswordCommand.h"

#include "TwkPackU.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/IniFileU.h"
#include "settings/PasswordU.h"
#include "settings/SettingsTableU.h"
#include "settings/VxCommonU.h"

#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

// Turns the terminal's echo off for as long as it lives.
class TEchoOff {
public:
    // When standard input is no terminal, tcgetattr fails, FActive stays false and the destructor
    // leaves everything alone.
    TEchoOff() {
        if (tcgetattr(STDIN_FILENO, &FSaved) != 0)
            return;
        // The change goes into a copy, so FSaved keeps the settings exactly as found for the
        // destructor to put back.
        termios Quiet = FSaved;
        Quiet.c_lflag &= ~tcflag_t(ECHO);
        // TCSAFLUSH also discards input typed but not yet read, so keys pressed before the prompt
        // do not end up in the password. FActive records whether there is anything to undo.
        FActive = tcsetattr(STDIN_FILENO, TCSAFLUSH, &Quiet) == 0;
    }
    ~TEchoOff() {
        if (FActive)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &FSaved);
    }
    // A copy would restore the terminal a second time, possibly while another object still needs
    // the echo off.
    TEchoOff(const TEchoOff&) = delete;
    TEchoOff& operator=(const TEchoOff&) = delete;

private:
    termios FSaved{};
    bool FActive = false;
};

// One line without its line break; nullopt at the end of input.
std::optional<std::string> ReadLine(std::istream& In) {
    std::string Line;
    Line.reserve(256); // keeps short passwords from leaving copies behind in grown buffers
    // A last line without a line break still counts as a line, and an empty line gives an empty
    // string; only input that ends before any character gives nullopt.
    if (!std::getline(In, Line))
        return std::nullopt;
    // Input with Windows line ends would otherwise carry the carriage return into the password:
    // "abc\r" becomes "abc".
    if (!Line.empty() && Line.back() == '\r')
        Line.pop_back();
    return Line;
}

// The prompt goes to Err, which keeps it out of redirected standard output.
std::optional<std::string> ReadHidden(const char* Prompt, std::ostream& Err) {
    Err << Prompt << std::flush;
    std::optional<std::string> Line;
    {
        // The inner block ends the object's life right after the read, so the echo is back on
        // before anything else happens, also when the read fails.
        TEchoOff Quiet;
        Line = ReadLine(std::cin);
    }
    // The user's Enter was not echoed either, so the cursor still stands behind the prompt.
    Err << "\n";
    return Line;
}

// The hash and the emptied plain password in one atomic write. The user's own file is made
// private; another file named (the computer's) keeps its permissions, as every user's
// program must read it.
void StoreHash(const std::string& SettingsFile, const std::string& Hash, TFileAccess Access) {
    ForceDirectories(ExtractFileDir(SettingsFile));
    // A failed load throws before anything is written, and SetPasswordMain reports it; the other
    // settings in the file are carried over through Text.
    TIniText Text = LoadIniFileOrThrow(SettingsFile);
    const TSetting& Plain = Settings::ParentPassword;
    const TSetting& Hashed = Settings::ParentPasswordHash;
    Text.WriteString(Hashed.Section, Hashed.Key, Hash);
    // Only an existing plain entry is emptied; a file without one does not gain an empty key.
    if (Text.Find(Plain.Section, Plain.Key))
        Text.WriteString(Plain.Section, Plain.Key, "");
    const std::string Bytes = Text.ToString();
    WriteFileAtomic(SettingsFile, Bytes.data(), Bytes.size(), Access);
}

// The first of Files (other than Target) that locks the password, or empty.
std::string FileLockingThePassword(const std::vector<std::string>& Files,
                                   const std::string& Target) {
    for (const std::string& File : Files) {
        if (ResolvePath(File) == Target)
            continue;
        // Each file is tested alone as the single lower layer under Target, which is how the
        // message can name the very file that holds the lock.
        if (IsSettingLocked(TIniFile(Target, {File}), Settings::ParentPasswordHash))
            return File;
    }
    return {};
}

} // namespace

// With the program at /usr/bin/twkpack, the two ExtractFileDir calls give /usr, and the places are
// looked up as if for /usr/lib/tintwick/twkpack. An empty result means there is no lower file to
// check for a lock.
std::vector<std::string> InstalledSettingsFiles() {
    // twkpack lives in PREFIX/bin, the programs in PREFIX/lib/tintwick.
    const std::string Prefix = ExtractFileDir(ExtractFileDir(ExeFileName()));
    const TProgramPlaces Places = FindProgramPlaces(Prefix + "/lib/tintwick/twkpack");
    if (Places.SystemSettingsFolder.empty())
        return {};
    return {Places.DataFolder + "settings.ini", Places.SystemSettingsFolder + "settings.ini"};
}

std::optional<std::string> ReadNewPasswordFromConsole(std::ostream& Err) {
    // Piped input is read once, with no prompt and no repetition, so scripts can supply the
    // password.
    if (!isatty(STDIN_FILENO))
        return ReadLine(std::cin);
    std::optional<std::string> First = ReadHidden("New parent password: ", Err);
    if (!First)
        return std::nullopt;
    std::optional<std::string> Second = ReadHidden("Type it again: ", Err);
    // The comparison must come before Second is cleared. End of input at the second prompt counts
    // as a mismatch.
    const bool Same = Second && *First == *Second;
    if (Second)
        ClearSecret(*Second);
    if (!Same) {
        ClearSecret(*First);
        Err << "twkpack: the two passwords differ\n";
        return std::nullopt;
    }
    return First;
}

// Arguments, target file and lock are all checked before Reader is called, so nobody types a
// password that could not be stored.
int SetPasswordMain(const std::vector<std::string>& Args, const TNewPasswordReader& Reader,
                    std::ostream& Out, std::ostream& Err,
                    const std::vector<std::string>& LowerFiles) {
    std::string SettingsFile;
    for (const std::string& Word : Args) {
        if (Word == "--help" || Word == "-h") {
            Out << SetPasswordUsage();
            return kTwkPackOk;
        }
        // A second file name or an unknown option ends here; a lone "-" passes as a file name
        // because of the size test.
        if (!SettingsFile.empty() || (Word.size() > 1 && Word[0] == '-')) {
            Err << "twkpack: set-password takes one settings file, not \"" << Word << "\"\n\n"
                << SetPasswordUsage();
            return kTwkPackUsage;
        }
        SettingsFile = Word;
    }
    const std::string Folder = UserSettingsFolderOfEnvironment();
    const std::string UserFile = Folder.empty() ? std::string() : Folder + "settings.ini";
    if (SettingsFile.empty()) {
        // The user's own settings, made when missing: no root needed.
        if (UserFile.empty()) {
            Err << "twkpack: no home folder for the settings; name a settings file\n";
            return kTwkPackUsage;
        }
        SettingsFile = UserFile;
    } else if (!FileExists(SettingsFile)) {
        Err << "twkpack: \"" << SettingsFile << "\" does not exist; nothing was changed\n";
        return kTwkPackFailed;
    }
    // The lock check, the choice of access and the write all use the resolved path, so another
    // spelling of the same file is recognised; messages show the name as given.
    const std::string Target = ResolvePath(SettingsFile);
    if (const std::string Locker = FileLockingThePassword(LowerFiles, Target); !Locker.empty()) {
        Err << "twkpack: the parent password is locked by \"" << Locker
            << "\" ([$i]); only that file can change it. Nothing was changed\n";
        return kTwkPackFailed;
    }
    // The user's own file becomes private even when it was named explicitly on the command line.
    const TFileAccess Access = !UserFile.empty() && Target == ResolvePath(UserFile)
                                   ? TFileAccess::Private
                                   : TFileAccess::Kept;
    std::optional<std::string> Password = Reader(Err);
    if (!Password) {
        Err << "twkpack: no password read; nothing was changed\n";
        return kTwkPackFailed;
    }
    if (Password->empty()) {
        Err << "twkpack: the password is empty; nothing was changed\n";
        return kTwkPackFailed;
    }
    try {
        std::string Hash = HashParentPassword(*Password);
        // The plain text is wiped as soon as the hash exists, before any file work.
        ClearSecret(*Password);
        StoreHash(Target, Hash, Access);
    } catch (const std::exception& E) {
        // Needed for the case where hashing itself throws and the wipe above was never reached.
        ClearSecret(*Password);
        Err << "twkpack: " << E.what() << "\n";
        return kTwkPackFailed;
    }
    Out << "The parent password is set in \"" << SettingsFile << "\".\n";
    return kTwkPackOk;
}

// The key names come from the settings table, so the help text follows it if a key is renamed.
std::string SetPasswordUsage() {
    return R"(Usage: twkpack set-password [SETTINGS.ini]

Sets the parent password that guards saving and printing (when PasswordSave or
PasswordPrint is 1 in section [Coloring]). Without SETTINGS.ini it goes into your
own settings, ~/.config/tintwick/settings.ini ($XDG_CONFIG_HOME/tintwick), which
is made when missing and overrides the computer's settings in /etc/tintwick; an
existing SETTINGS.ini, such as /etc/tintwick/settings.ini, may be named instead.

From a terminal the new password is asked twice and not shown; otherwise one line
is read from standard input. Only a salted, slow hash of it is stored, under
")" + std::string(Settings::ParentPasswordHash.Key) +
           R"(" in section [Coloring]; a plain ")" + Settings::ParentPassword.Key + R"(" there is
emptied. The password cannot be read back from the file. To remove the password,
delete both values. Your own file is made readable by you only; a file named keeps
its permissions.

When the computer's settings lock the password (")" +
           std::string(Settings::ParentPasswordHash.Key) +
           R"([$i]=... or [Coloring][$i]),
it is refused everywhere but in the file that locks it.
)";
}
