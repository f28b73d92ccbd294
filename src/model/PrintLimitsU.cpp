// The print limits and the time of the last print.
#include "model/PrintLimitsU.h"

#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace {

// Decides whether a print is allowed from two settings and one stored time, and turns a refusal
// into message text. RememberPrint writes under the same group and key that LastPrint reads, so
// the next CheckPrintLimits sees that print. Both take the time from the caller in seconds.
const char* const StoreGroup = "Print";
const char* const StoreKey = "LastPrint";

std::int64_t LastPrint() {
    const std::string Text = UserStore().ReadValue(StoreGroup, StoreKey);
    std::int64_t Value = 0;
    const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
    // The whole text must be a number: an empty value or "12x" gives 0, which the check below
    // takes as no print yet.
    return Error == std::errc() && End == Text.data() + Text.size() ? Value : 0;
}

} // namespace

TPrintCheck CheckPrintLimits(const TVxIni& Settings, std::int64_t NowSeconds) {
    if (!Settings.AllowPrint())
        return {TPrintRefusal::Off, 0};
    const std::int64_t Pause = std::int64_t(Settings.PrintPause()) * 60;
    const std::int64_t Last = LastPrint();
    if (Pause <= 0 || Last <= 0)
        return {};
    const std::int64_t Since = std::max<std::int64_t>(0, NowSeconds - Last);
    if (Since >= Pause)
        return {};
    // Adding 59 rounds up to whole minutes: 170 seconds left give (170 + 59) / 60 = 3, and a
    // single second left still gives 1, not 0.
    return {TPrintRefusal::Pause, int((Pause - Since + 59) / 60)};
}

void RememberPrint(std::int64_t NowSeconds) {
    try {
        UserStore().WriteValue(StoreGroup, StoreKey, std::to_string(NowSeconds));
    } catch (const std::exception&) {
        // The print is done; only the pause after it is lost.
    }
}

std::string PrintRefusalText(const TPrintCheck& Check) {
    switch (Check.Refusal) {
    case TPrintRefusal::Off:
        return ThemeSettings->MessageText("msgPrintOff");
    case TPrintRefusal::Pause:
        return Check.MinutesLeft == 1 ? ThemeSettings->MessageText("msgPrintPause1")
                                      : ThemeSettings->MessageFmt(
                                            "msgPrintPause", {std::to_string(Check.MinutesLeft)});
    case TPrintRefusal::None:
        break;
    }
    return {};
}
