// The start-screen base: built from the theme, it either shows its contents or, when the
// settings skip the start screen, runs the paint screen at once and asks to be closed.
#pragma once

#include "forms/GraphicDlgF.h"

class TfrmSplash : public TfrmGraphicDlg {
    Q_OBJECT
public:
    TfrmSplash(const std::string& FormName, QWidget* Owner);

    // The start screen was skipped and has nothing more to show: the program ends.
    bool ClosePending() const { return FClosePending; }

protected:
    // Run by the most derived constructor once the object is complete, so that the two
    // operations below reach the derived screen.
    void StartUp();
    virtual void ShowStartScreen() {}
    virtual void OpenPaintScreen() {}

private:
    bool FClosePending = false;
};
