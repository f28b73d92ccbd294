// Saving the coloured picture as a numbered file and printing it, each behind the parent
// password when the settings ask for it.
#include "app/PaintFRM.h"

#include "files/FileIoU.h"
#include "files/PasswordU.h"
#include "files/VxCommonU.h"
#include "platform/ParentPasswordU.h"
#include "platform/PrinterU.h"
#include "theme/DlgInfoF.h"

#include <QCoreApplication>

// A wrong answer is asked again; an empty one (or Cancel) ends the asking and passes only when
// no password is set. Neither the answer nor the password outlives its comparison.
bool TfrmPaint::AskParentPassword() {
    const TIniFile& Lang = *ThemeSettings->LangIni;
    for (;;) {
        const std::string Caption = Lang.ReadString("Text", "dlgPasswordCaption", "");
        const std::string Prompt = Lang.ReadString("Text", "dlgPasswordPrompt", "");
        std::optional<std::string> Answer = PromptForPassword(Caption, Prompt);
        std::string Typed;
        if (Answer) {
            Typed = *Answer;
            ClearSecret(*Answer);
        }
        TParentPassword Password = ReadParentPassword();
        const bool Matches = Password.Matches(Typed);
        ClearSecret(Password.Plain);
        const bool Empty = Typed.empty();
        ClearSecret(Typed);
        if (Empty || Matches)
            return Matches;
    }
}

// The first free number wins, so a gap left by a deleted file is filled again; a number that
// another copy of the program takes meanwhile is passed over, so no file is ever replaced. A
// "SaveMode" outside the table saves GIF.
void TfrmPaint::SavePicture() {
    if (!HasPicture())
        return;
    if (VxIni().PasswordSave() && !AskParentPassword())
        return;
    const int Mode = VxIni().SaveMode();
    const std::string Ext = SaveExtensions[Mode == 1 ? 1 : 0];
    const std::string Stem = ChangeFileExt(ExtractFileName(Picture.FileName()), "");
    const std::string Path = Painter.SaveToNumberedFile(VxIni().SaveFolder() + Stem, Ext);
    if (!VxIni().ShowSaveDlg())
        return;
    HideHint();
    ShowInfo(ThemeSettings->MessageText("capSave"),
             ThemeSettings->MessageFmt("msgSave", {PictureTitle, Path}), "");
}

// The dialog is drawn before printing blocks the screen; afterwards it tells the child that
// printing is done and waits for OK. An error while printing takes the dialog away with it.
void TfrmPaint::PrintPicture() {
    if (!HasPicture())
        return;
    if (VxIni().PasswordPrint() && !AskParentPassword())
        return;
    // Without a printer the child hears so at once, before any "printing" message.
    std::unique_ptr<TPainterPrinter> Printer = OpenPrinter();
    std::unique_ptr<TdlgInfo> Dialog;
    if (VxIni().ShowPrintDlg()) {
        const std::string Title = ThemeSettings->MessageText("capPrint");
        const std::string Prompt =
            ThemeSettings->MessageFmt("msgPrint", {PictureTitle, CurrentPrinterName()});
        const std::string Subtitle = ThemeSettings->MessageText("msgPrintWait");
        HideHint();
        Dialog = ShowInfoModeless(Title, Prompt, Subtitle);
    }
    QCoreApplication::processEvents();
    Painter.Print(PictureTitle, *Printer);

    if (!Dialog)
        return;
    Dialog->SetSubtitle(ThemeSettings->MessageText("msgPrintDone"));
    if (Dialog->ModalResult() == mrNone) {
        Dialog->hide();
        Dialog->ShowModal();
    }
}
