// The parent password: kept plain or as a salted slow hash in the settings, and compared in
// time that does not depend on the answer.
#pragma once

#include <string>

struct TParentPassword {
    std::string Plain;
    std::string Hash;

    bool IsSet() const { return !Plain.empty() || !Hash.empty(); }
    // The hash wins when both are set. An empty answer matches only when none is set.
    bool Matches(const std::string& Answer) const;
};

class TVxIni;

// The plain password and the hash, as Settings read them.
TParentPassword ReadParentPassword(const TVxIni& Settings);

// A salted yescrypt hash ("$y$...") of Password, random salt each call. Throws
// std::runtime_error when the system cannot make one.
std::string HashParentPassword(const std::string& Password);

// Overwrites a secret's characters before the string lets go of them.
void ClearSecret(std::string& Secret);
