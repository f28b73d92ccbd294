// The display mode query, answered by the installed platform.
#include "theme/ScreenModeU.h"

TScreenMode GetScreenMode() {
    return Platform().ScreenMode();
}
