// Start-up of the start screen.
#include "app/SplashF.h"

// Branches once on WantsSplash: contents are shown, or OpenPaintScreen runs to its end before
// FClosePending is set.
TfrmSplash::TfrmSplash(const std::string& FormName, QWidget* Owner)
    : TfrmGraphicDlg(FormName, Owner) {}

void TfrmSplash::StartUp() {
    if (ThemeSettings->WantsSplash()) {
        ShowStartScreen();
        return;
    }
    SetClientSize(0, 0);
    OpenPaintScreen();
    FClosePending = true;
}
