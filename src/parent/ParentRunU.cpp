// One run of the parent's window.
#include "parent/ParentRunU.h"

#include "app/TintwickRun.h"
#include "parent/ParentSettingsU.h"
#include "parent/ParentWindowU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>

#include <memory>

int RunParentWindow(const std::string& ExePath) {
    auto Settings = std::make_unique<TIniSet>(ExePath);
    ThemeSettings = Settings.get();
    const auto Translation = InstallToolkitTranslation(ThemeSettings->LangCode);
    TParentSettings ParentSettings(*Settings);
    int Result = 0;
    if (UnlockParentWindow(ParentSettings)) {
        TParentWindow Window(ParentSettings);
        Window.show();
        Result = QApplication::exec();
    }
    ThemeSettings = nullptr;
    return Result;
}
