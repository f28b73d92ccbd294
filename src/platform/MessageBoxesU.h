// The platform's standard boxes: a warning with one OK button, a yes/no question and the
// error report shown when an unexpected error reaches the event loop.
#pragma once

#include <string>

void ShowWarningBox(const std::string& Text);
bool AskYesNo(const std::string& Text);
void ShowErrorBox(const std::string& Text);
