// Asking a parent for the password with the typed characters hidden.
#pragma once

#include <optional>
#include <string>

// The installed platform's question (Platform().AskPassword): the answer, or nullopt when the
// parent cancels.
std::optional<std::string> PromptForPassword(const std::string& Caption, const std::string& Prompt);

// The password dialog itself.
std::optional<std::string> AskPasswordInDialog(const std::string& Caption,
                                               const std::string& Prompt);
