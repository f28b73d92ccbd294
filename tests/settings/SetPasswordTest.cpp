// twkpack set-password: the hash lands in [Coloring], the plain password goes, and nothing
// changes when no usable password was given.
#include "TempFolder.h"

#include "SetPasswordCommand.h"
#include "TwkPackU.h"
#include "files/IniFileU.h"
#include "settings/PasswordU.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace {

const char* const Settings = "; the parent's settings\n"
                             "[Coloring]\n"
                             "PasswordSave=1\n"
                             "ParentPassword=Rose\n"
                             "[Path]\n"
                             "Save=[MyPicturesFolder]\\Tintwick\\saved\\\n";

class SetPassword : public ::testing::Test {
protected:
    SetPassword() { Folder.Write("settings.ini", Settings); }

    // Clears both streams first, so a check sees only the latest run's text. Typed is what the
    // password prompt returns, and nullopt means that nothing could be read.
    int Run(const std::vector<std::string>& Args, std::optional<std::string> Typed,
            const std::vector<std::string>& LowerFiles = {}) {
        Out.str("");
        Err.str("");
        return SetPasswordMain(
            Args, [&](std::ostream&) { return Typed; }, Out, Err, LowerFiles);
    }
    // Runs with XDG_CONFIG_HOME in the folder, so the user's own file is config/tintwick/.
    int RunAsUser(const std::vector<std::string>& Args, std::optional<std::string> Typed,
                  const std::vector<std::string>& LowerFiles) {
        const char* Saved = std::getenv("XDG_CONFIG_HOME");
        // Copied at once, because setenv may invalidate the pointer from getenv. After that Saved
        // only tells whether the variable was set, since unset and empty are different states to
        // restore.
        const std::string Restore = Saved ? Saved : "";
        ::setenv("XDG_CONFIG_HOME", Folder.Path("config").c_str(), 1);
        const int Result = Run(Args, std::move(Typed), LowerFiles);
        if (Saved)
            ::setenv("XDG_CONFIG_HOME", Restore.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        return Result;
    }
    std::string File() const { return Folder.Path("settings.ini"); }
    std::string Value(const std::string& Key) const {
        return TIniFile(File()).ReadString("Coloring", Key, "<none>");
    }

    TTempFolder Folder;
    std::ostringstream Out;
    std::ostringstream Err;
};

TEST_F(SetPassword, WritesAHashThatMatchesAndEmptiesThePlainPassword) {
    ASSERT_EQ(Run({File()}, "Tulip 7"), kTwkPackOk) << Err.str();
    const std::string Hash = Value("ParentPasswordHash");
    EXPECT_EQ(Hash.rfind("$y$", 0), 0u) << Hash;
    EXPECT_EQ(Value("ParentPassword"), "");
    const TParentPassword Stored{Value("ParentPassword"), Hash};
    EXPECT_TRUE(Stored.Matches("Tulip 7"));
    EXPECT_FALSE(Stored.Matches("Rose"));

    // Searches the raw text, so neither password may remain anywhere in the file, comments
    // included.
    const std::string Text = Folder.Read("settings.ini");
    EXPECT_EQ(Text.find("Tulip"), std::string::npos);
    EXPECT_EQ(Text.find("Rose"), std::string::npos);
    // The comment and the [Path] section must come through the rewrite unchanged.
    EXPECT_NE(Text.find("; the parent's settings"), std::string::npos);
    EXPECT_EQ(TIniFile(File()).ReadString("Path", "Save", ""),
              "[MyPicturesFolder]\\Tintwick\\saved\\");
    EXPECT_EQ(Out.str().find("Tulip"), std::string::npos);
}

TEST_F(SetPassword, NothingChangesWithoutAUsablePassword) {
    struct TCase {
        const char* Name;
        std::optional<std::string> Typed;
    };
    // An empty line and no line at all are different inputs, but both must fail and leave the file
    // byte for byte as it was.
    for (const TCase& Case : {TCase{"empty", std::string()}, TCase{"none read", std::nullopt}}) {
        EXPECT_EQ(Run({File()}, Case.Typed), kTwkPackFailed) << Case.Name;
        EXPECT_EQ(Folder.Read("settings.ini"), Settings) << Case.Name;
        EXPECT_NE(Err.str().find("nothing was changed"), std::string::npos) << Err.str();
    }
}

// Without a file the password goes into the user's own settings, made with their folder,
// and wins over the computer's plain password beneath.
TEST_F(SetPassword, WithoutAFileTheUsersOwnSettingsAreMade) {
    ASSERT_EQ(RunAsUser({}, "Tulip 7", {File()}), kTwkPackOk) << Err.str();

    // Reads as the program would, with the user's file on top and the computer's file beneath it.
    const TIniFile Layered(Folder.Path("config/tintwick/settings.ini"), {File()});
    const TParentPassword Stored{Layered.ReadString("Coloring", "ParentPassword", ""),
                                 Layered.ReadString("Coloring", "ParentPasswordHash", "")};
    EXPECT_TRUE(Stored.Matches("Tulip 7"));
    // "Rose" is still in the computer's file, so it is refused only because the user's layer wins.
    EXPECT_FALSE(Stored.Matches("Rose"));
    // Only the computer's file sets PasswordSave, so this shows that keys the user's file lacks
    // still come from below.
    EXPECT_TRUE(Layered.ReadBool("Coloring", "PasswordSave", false));
    EXPECT_EQ(Folder.Read("settings.ini"), Settings); // the computer's file is untouched
    // The file holding the hash is the user's alone, also when it is rewritten.
    for (int Round = 0; Round < 2; ++Round) {
        const auto Mode =
            std::filesystem::status(Folder.Path("config/tintwick/settings.ini")).permissions();
        EXPECT_EQ(Mode, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // Opens the file to group and others, so that the next round proves a rewrite narrows the
        // rights again and does not just keep what it finds.
        std::filesystem::permissions(
            Folder.Path("config/tintwick/settings.ini"),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read | std::filesystem::perms::others_read);
        ASSERT_EQ(RunAsUser({}, "Tulip 8", {File()}), kTwkPackOk) << Err.str();
    }
}

// A password the computer's file locks is refused from the user's account; only the file
// that locks it may change it.
TEST_F(SetPassword, ALockedPasswordIsRefusedOutsideTheFileThatLocksIt) {
    // The [$i] after the key marks it as locked for the layers above this file.
    const std::string Computer =
        Folder.Write("etc.ini", "[Coloring]\nParentPasswordHash[$i]=$y$old\nPasswordSave=1\n");
    Folder.Write("config/tintwick/settings.ini", "[Coloring]\nPasswordSave=0\n");
    struct TCase {
        const char* What;
        std::vector<std::string> Args;
        int Result;
    };
    // The order matters: both refusals come before the last case, which replaces the hash in the
    // locking file.
    const TCase Cases[] = {
        {"the user's own file", {}, kTwkPackFailed},
        {"the user's file named", {Folder.Path("config/tintwick/settings.ini")}, kTwkPackFailed},
        {"the file that locks it", {Computer}, kTwkPackOk},
    };
    for (const TCase& C : Cases) {
        EXPECT_EQ(RunAsUser(C.Args, "Tulip 7", {File(), Computer}), C.Result)
            << C.What << ": " << Err.str();
        if (C.Result != kTwkPackOk) {
            // The message has to name the locking file, so the user learns where the password can
            // be changed.
            EXPECT_NE(Err.str().find("locked by \"" + Computer + "\""), std::string::npos)
                << Err.str();
        }
    }
    // Neither refusal may have touched the user's file.
    EXPECT_EQ(Folder.Read("config/tintwick/settings.ini"), "[Coloring]\nPasswordSave=0\n");
    const std::string Locking = Folder.Read("etc.ini");
    // The lock mark must survive the change. At least 20 characters are asked for after $y$, so
    // the old value "$y$old" cannot pass.
    EXPECT_TRUE(std::regex_search(Locking, std::regex(R"(ParentPasswordHash\[\$i\]=\$y\$\S{20,})")))
        << Locking;
}

TEST_F(SetPassword, CommandLineMistakes) {
    EXPECT_EQ(Run({File(), File()}, "x"), kTwkPackUsage);
    EXPECT_EQ(Run({"--force", File()}, "x"), kTwkPackUsage);
    // A file named on the command line must exist already. Unlike the user's own settings it is
    // not created, so a mistyped name leaves no stray file.
    EXPECT_EQ(Run({Folder.Path("missing.ini")}, "x"), kTwkPackFailed);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path("missing.ini")));
    EXPECT_EQ(Folder.Read("settings.ini"), Settings);
    // Help succeeds although no password can be read.
    EXPECT_EQ(Run({"--help"}, std::nullopt), kTwkPackOk);
    EXPECT_NE(Out.str().find("twkpack set-password [SETTINGS.ini]"), std::string::npos);
}

// The shipped tool, fed from a pipe as a script would.
TEST_F(SetPassword, TheShippedToolReadsOneLineFromAPipe) {
    // Single quotes keep paths with spaces whole for the shell that popen starts.
    const std::string Command =
        std::string("'") + TWKPACK_PATH + "' set-password '" + File() + "' > /dev/null 2>&1";
    FILE* Pipe = popen(Command.c_str(), "w");
    ASSERT_NE(Pipe, nullptr);
    std::fputs("Tulip 7\n", Pipe);
    // pclose ends the input and waits for the tool, so the settings file is finished before it is
    // read below.
    const int Status = pclose(Pipe);
    // The exit code means something only if the process ended by itself, so this is checked first.
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), kTwkPackOk);
    EXPECT_TRUE(
        (TParentPassword{Value("ParentPassword"), Value("ParentPasswordHash")}.Matches("Tulip 7")));

    std::ostringstream HelpOut, HelpErr;
    // The tool's general help must list the subcommand too, or nobody would find it.
    EXPECT_EQ(TwkPackMain({"--help"}, HelpOut, HelpErr), kTwkPackOk);
    EXPECT_NE(HelpOut.str().find("set-password"), std::string::npos);
}

} // namespace
