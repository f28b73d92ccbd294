// Collects the warnings shown while it lives, instead of printing them; the default comes
// back when it ends.
#pragma once

#include "files/AppUtilsU.h"

#include <string>
#include <vector>

class TWarningCollector {
public:
    TWarningCollector() {
        SetWarningHook([this](const std::string& Text) { Warnings.push_back(Text); });
    }
    ~TWarningCollector() { SetWarningHook(nullptr); }
    TWarningCollector(const TWarningCollector&) = delete;
    TWarningCollector& operator=(const TWarningCollector&) = delete;

    std::vector<std::string> Warnings;
};
