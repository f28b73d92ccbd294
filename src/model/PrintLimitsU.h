// Whether the child may print now: printing may be switched off, and after a print a pause
// may be due. The last print's time is kept in the user's store, so that starting the
// program again does not cut the pause short.
#pragma once

#include <cstdint>
#include <string>

class TVxIni;

enum class TPrintRefusal { None, Off, Pause };

struct TPrintCheck {
    TPrintRefusal Refusal = TPrintRefusal::None;
    int MinutesLeft = 0; // of the pause, rounded up
};

// NowSeconds: the wall clock in seconds since 1970. A last print later than now (a clock put
// back) counts as just now, so the pause never outlasts its setting.
TPrintCheck CheckPrintLimits(const TVxIni& Settings, std::int64_t NowSeconds);
// Marks a print as done at NowSeconds; a store that cannot be written only forgets it.
void RememberPrint(std::int64_t NowSeconds);
// The refusal in the language's words ("msgPrintOff", "msgPrintPause", "msgPrintPause1").
std::string PrintRefusalText(const TPrintCheck& Check);
