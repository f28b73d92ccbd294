// The themed yes/no dialog that asks whether to close the paint screen.
#pragma once

#include "forms/GraphicDlgF.h"

class TdlgClose : public TfrmGraphicDlg {
    Q_OBJECT
public:
    explicit TdlgClose(QWidget* Owner);
};

// True when the answer is Yes (the Yes button or caption, or Enter); Escape answers No.
bool ConfirmClose();
