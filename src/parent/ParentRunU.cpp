// One run of the parent's window.
#include "parent/ParentRunU.h"

#include "app/TintwickRun.h"
#include "parent/ParentSettingsU.h"
#include "parent/ParentTextsU.h"
#include "parent/ParentWindowU.h"
#include "parent/PasswordOfferU.h"
#include "parent/SettingsPageU.h"
#include "platform/SingleWindowU.h"
#include "theme/ThemeSettingsU.h"

#include <QApplication>
#include <QTimer>

#include <iostream>
#include <memory>

// Runs the parent's window from the claim to be the only one until its event loop ends, and
// returns the exit code. The claim comes before any settings are read, so a second start ends
// early. ThemeSettings points into Settings during the run and is cleared before its owner goes.
// Without a successful unlock no window is made and the result is 0.
int RunParentWindow(const std::string& ExePath) {
    TSingleWindow Single(QStringLiteral("tintwick-parent"));
    Single.OnRaise = RaiseShownWindows;
    switch (Single.Claim(UserRuntimeFolder())) {
    case TWindowClaim::Raised:
        return 0;
    case TWindowClaim::NoAnswer:
        std::cerr << "tintwick-parent: the parent's window is open already but does not answer\n";
        return 1;
    case TWindowClaim::First:
    case TWindowClaim::Unguarded:
        break;
    }
    auto Settings = std::make_unique<TIniSet>(ExePath);
    ThemeSettings = Settings.get();
    const auto Translation = InstallToolkitTranslation(ThemeSettings->LangCode);
    TParentSettings ParentSettings(*Settings);
    // The password question and its warnings are titled like the window.
    QGuiApplication::setApplicationDisplayName(ParentText("Title"));
    int Result = 0;
    if (UnlockParentWindow(ParentSettings)) {
        TParentWindow Window(ParentSettings);
        Window.show();
        // The zero timer fires once exec is running, so the offer opens over a window already
        // shown.
        if (ShouldOfferPassword(ParentSettings))
            QTimer::singleShot(0, &Window,
                               [&Window] { OfferPassword(&Window, *Window.SettingsPage()); });
        Result = QApplication::exec();
    }
    ThemeSettings = nullptr;
    return Result;
}
