// The close question.
#include "forms/DlgCloseF.h"

// Gives the Yes and No buttons and their captions matching modal results; ConfirmClose then speaks
// the prompt, runs the dialog modally and takes any result but mrYes as a no.
TdlgClose::TdlgClose(QWidget* Owner) : TfrmGraphicDlg("dlgClose", Owner) {
    const std::string N = FormName();
    DefaultHotSpot = AddHotSpot(0, N + "BtnYes");
    DefaultHotSpot->ModalResult = mrYes;
    CancelHotSpot = AddHotSpot(1, N + "BtnNo");
    CancelHotSpot->ModalResult = mrNo;
    AddTextArea(0, N + "Prompt");
    AddTextArea(0, N + "Yes")->ModalResult = mrYes;
    AddTextArea(0, N + "No")->ModalResult = mrNo;
}

bool ConfirmClose() {
    TdlgClose Dialog(PaintScreen);
    Dialog.Speak(Dialog.FormName() + "Prompt");
    return Dialog.ShowModal() == mrYes;
}
