// twkpack set-password: stores a salted hash of a new parent password in the program's
// settings, so the password need not stand there in the clear.
#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Asks for the new password (prompts go to Err); nullopt when none could be read or the two
// entries differ (the reason is already written to Err).
using TNewPasswordReader = std::function<std::optional<std::string>(std::ostream& Err)>;

// Twice without echo from a terminal, or one line from standard input otherwise.
std::optional<std::string> ReadNewPasswordFromConsole(std::ostream& Err);

// The settings files under the user's own, lowest first: for an installed twkpack the data
// folder's and the computer's settings.ini; none for one in a build tree.
std::vector<std::string> InstalledSettingsFiles();

// Args are the words after "set-password"; LowerFiles are the settings files beneath the
// user's own (InstalledSettingsFiles), whose locks it obeys. Returns twkpack's exit codes.
int SetPasswordMain(const std::vector<std::string>& Args, const TNewPasswordReader& Reader,
                    std::ostream& Out, std::ostream& Err,
                    const std::vector<std::string>& LowerFiles);
inline int SetPasswordMain(const std::vector<std::string>& Args, const TNewPasswordReader& Reader,
                           std::ostream& Out, std::ostream& Err) {
    return SetPasswordMain(Args, Reader, Out, Err, InstalledSettingsFiles());
}
std::string SetPasswordUsage();
