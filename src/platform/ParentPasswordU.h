// Asking a parent for the password with the typed characters hidden.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Returns the answer, or nullopt when the parent cancels.
using TPasswordPrompt = std::function<std::optional<std::string>(const std::string& Caption,
                                                                 const std::string& Prompt)>;

// Replaces the prompt (tests); an empty prompt restores the password dialog.
void SetPasswordPrompt(TPasswordPrompt Prompt);

std::optional<std::string> PromptForPassword(const std::string& Caption, const std::string& Prompt);
