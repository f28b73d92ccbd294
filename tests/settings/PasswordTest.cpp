// The parent password: which answers pass, the hash, and reading it from the settings.
#include "TempFolder.h"

#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"
#include "theme/ThemeSettingsU.h"

#include <gtest/gtest.h>

namespace {

// Checks which answers TParentPassword accepts, what a fresh hash looks like, and that both
// password values are read from the settings. A hash is slow to make by design, so one for "Tulip
// 7" is made on first use and shared by the tests that only need a valid hash. The reading test
// goes through the global ThemeSettings, which it sets and clears itself.
const std::string& TulipHash() {
    static const std::string Hash = HashParentPassword("Tulip 7");
    return Hash;
}

struct TMatchCase {
    const char* Name;
    std::string Plain;
    std::string Hash;
    std::string Answer;
    bool Matches;
};

// Each row gives the stored pair, an answer and the verdict. A hash that is not empty decides
// alone: with "Rose" as the plain password beside the hash of "Tulip 7", "Rose" is refused.
TEST(ParentPassword, MatchesExactlyTheStoredPassword) {
    const std::string Tulip = TulipHash();
    const TMatchCase Cases[] = {
        {"no password, empty answer", "", "", "", true},
        {"no password, any other answer", "", "", "x", false},
        {"plain, same", "Tulip 7", "", "Tulip 7", true},
        {"plain, letter case counts", "Tulip 7", "", "tulip 7", false},
        {"plain, a prefix", "Tulip 7", "", "Tulip", false},
        {"plain, longer", "Tulip 7", "", "Tulip 77", false},
        {"plain, last character differs", "Tulip 7", "", "Tulip 8", false},
        {"plain, empty answer", "Tulip 7", "", "", false},
        {"plain, bytes beyond ASCII", "M\xC3\xBChle", "", "M\xC3\xBChle", true},
        {"hash, same", "", Tulip, "Tulip 7", true},
        {"hash, letter case counts", "", Tulip, "tulip 7", false},
        {"hash, empty answer", "", Tulip, "", false},
        {"hash wins over plain, hash's password", "Rose", Tulip, "Tulip 7", true},
        {"hash wins over plain, plain password", "Rose", Tulip, "Rose", false},
        {"damaged hash matches nothing", "", "$y$broken", "Tulip 7", false},
        {"unknown method matches nothing", "", "*0", "*0", false},
        {"hash text itself is no password", "", Tulip, Tulip, false},
    };
    for (const TMatchCase& Case : Cases) {
        const TParentPassword Password{Case.Plain, Case.Hash};
        // Either value makes a password set. A damaged hash therefore still counts as one, though
        // no answer matches it, and does not open the way as an empty password would.
        EXPECT_EQ(Password.IsSet(), !Case.Plain.empty() || !Case.Hash.empty()) << Case.Name;
        EXPECT_EQ(Password.Matches(Case.Answer), Case.Matches) << Case.Name;
    }
}

TEST(ParentPassword, HashIsSaltedYescryptWithoutThePassword) {
    const std::string First = HashParentPassword("Tulip 7");
    const std::string Second = HashParentPassword("Tulip 7");
    // Searching back from position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(First.rfind("$y$", 0), 0u) << First;
    EXPECT_NE(First, Second); // a fresh salt each time
    EXPECT_EQ(First.find("Tulip"), std::string::npos);
    // The salt is part of the hash text, so this second hash matches although it differs from the
    // first.
    EXPECT_TRUE((TParentPassword{"", Second}.Matches("Tulip 7")));
}

TEST(ParentPassword, ClearSecretLeavesNothing) {
    std::string Secret = "Tulip 7";
    ClearSecret(Secret);
    EXPECT_TRUE(Secret.empty());
}

TEST(ParentPassword, ReadFromTheColoringSettings) {
    TTempFolder Prog;
    Prog.Write("tintwick.ini", "[System]\nApp=settings.ini\n");
    Prog.Write("settings.ini",
               "[Coloring]\nParentPassword=Rose\nParentPasswordHash=" + TulipHash() + "\n");
    // The set is named without its extension. Its tintwick.ini points to settings.ini through the
    // App key, and the password is read from there.
    TIniSet Set(Prog.Path("tintwick"));
    ThemeSettings = &Set;
    const TParentPassword Password = ReadParentPassword();
    // Cleared before the checks, because Set is local and the global pointer must not outlive it.
    ThemeSettings = nullptr;
    // The plain value is still handed over beside the hash. Choosing between them is left to
    // Matches.
    EXPECT_EQ(Password.Plain, "Rose");
    EXPECT_EQ(Password.Hash, TulipHash());
    EXPECT_TRUE(Password.Matches("Tulip 7"));
}

} // namespace
