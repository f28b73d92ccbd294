// The password or the grown-up gate.
#include "app/ParentGateU.h"

#include "files/PlatformServicesU.h"
#include "forms/DlgInfoF.h"
#include "platform/ParentPasswordU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <optional>
#include <string>

namespace {

// Neither the answer nor the password outlives the comparison.
bool IsParentPassword(std::string Answer) {
    TParentPassword Password = ReadParentPassword(VxIni());
    // The verdict is kept in Right because both secrets are wiped before the function returns.
    const bool Right = Password.Matches(Answer);
    ClearSecret(Password.Plain);
    ClearSecret(Answer);
    return Right;
}

} // namespace

bool PassParentGate() {
    if (!VxIni().PasswordIsSet())
        return Platform().PassGrownUpGate();
    // ThemeSettings is dereferenced without a test, so it must be set by now; RunTintwick sets it
    // for the length of the run.
    const TIniFile& Lang = *ThemeSettings->LangIni;
    const std::string Caption = Lang.ReadString("Text", "dlgPasswordCaption", "");
    const std::string Prompt = Lang.ReadString("Text", "dlgPasswordPrompt", "");
    for (;;) {
        std::optional<std::string> Answer = PromptForPassword(Caption, Prompt);
        // The optional is tested first because Answer-> needs a value. An empty text is turned
        // away here and never reaches the comparison.
        if (!Answer || Answer->empty())
            return false;
        // Answer is given away here and not read again; the next round declares a new one.
        if (IsParentPassword(std::move(*Answer)))
            return true;
        ShowInfo(ThemeSettings->MessageText("capWrongPassword"),
                 ThemeSettings->MessageText("msgWrongPassword"), "");
    }
}
