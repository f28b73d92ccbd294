// The display mode query: the platform layer installs the real one; tests inject theirs.
#include "theme/ScreenModeU.h"

#include <utility>

namespace {

TScreenModeProvider& Provider() {
    static TScreenModeProvider P;
    return P;
}

} // namespace

void SetScreenModeProvider(TScreenModeProvider AProvider) {
    Provider() = std::move(AProvider);
}

TScreenMode GetScreenMode() {
    if (Provider())
        return Provider()();
    return TScreenMode{1024, 768, 32, 60};
}
