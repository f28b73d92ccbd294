// The parent's password prompt, and printing the coloured picture with its dialog.
#include "app/PaintFRM.h"

#include "forms/DlgInfoF.h"
#include "model/PrintLimitsU.h"
#include "platform/ParentPasswordU.h"
#include "platform/PrinterU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QCoreApplication>
#include <QDateTime>

std::optional<std::string> TfrmPaint::AskPassword() {
    const TIniFile& Lang = *ThemeSettings->LangIni;
    const std::string Caption = Lang.ReadString("Text", "dlgPasswordCaption", "");
    const std::string Prompt = Lang.ReadString("Text", "dlgPasswordPrompt", "");
    return PromptForPassword(Caption, Prompt);
}

// The dialog is drawn before printing blocks the screen; afterwards it tells the child that
// printing is done and waits for OK. An error while printing takes the dialog away with it.
// Printing switched off or pausing is said before any password is asked.
void TfrmPaint::PrintPicture() {
    if (!Model.HasPicture())
        return;
    if (const TPrintCheck Check = CheckPrintLimits(VxIni(), QDateTime::currentSecsSinceEpoch());
        Check.Refusal != TPrintRefusal::None) {
        Say(Check.Refusal == TPrintRefusal::Off ? "msgPrintOff" : "msgPrintPause");
        ShowMessage(ThemeSettings->MessageText("capPrint"), PrintRefusalText(Check), "");
        return;
    }
    if (!Model.MayPrint())
        return;
    // Without a printer the child hears so at once, before any "printing" message.
    std::unique_ptr<TPainterPrinter> Printer = OpenPrinter();
    std::unique_ptr<TdlgInfo> Dialog;
    if (VxIni().ShowPrintDlg()) {
        const std::string Title = ThemeSettings->MessageText("capPrint");
        const std::string Prompt =
            ThemeSettings->MessageFmt("msgPrint", {Model.PictureTitle(), CurrentPrinterName()});
        const std::string Subtitle = ThemeSettings->MessageText("msgPrintWait");
        HideHint();
        Dialog = ShowInfoModeless(Title, Prompt, Subtitle);
    }
    QCoreApplication::processEvents();
    Painter.Print(Model.PictureTitle(), *Printer);
    RememberPrint(QDateTime::currentSecsSinceEpoch());

    if (!Dialog)
        return;
    Dialog->SetSubtitle(ThemeSettings->MessageText("msgPrintDone"));
    if (Dialog->ModalResult() == mrNone) {
        Dialog->hide();
        Dialog->ShowModal();
    }
}
