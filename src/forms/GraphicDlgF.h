// The base of the themed dialogs (and the start screen): Enter clicks the default button,
// Escape the cancel button (No, Cancel, or OK in a box that only informs), and the window
// opens centred over its owner, or on the screen when it has none.
#pragma once

#include "forms/BaseF.h"

class TfrmGraphicDlg : public TfrmBaseGfx {
    Q_OBJECT
public:
    TfrmGraphicDlg(const std::string& FormName, QWidget* Owner, QSize DesignSize = QSize(788, 506));

    THotSpot* DefaultHotSpot = nullptr;
    THotSpot* CancelHotSpot = nullptr;

protected:
    void KeyPress(char32_t Key) override;
    void showEvent(QShowEvent* Event) override;
};

// The running paint screen, set by it once it has started; the themed dialogs take it as
// their owner (none while it is not set).
extern TfrmBaseGfx* PaintScreen;
