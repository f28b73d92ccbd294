// The information dialog.
#include "forms/DlgInfoF.h"

#include <QString>

namespace {

// Fills one dialog with three texts through SetTexts and shows it in two ways. ShowInfo blocks
// until the dialog is answered and makes a web address in the subtitle clickable; ShowInfoModeless
// returns at once, hands the dialog to the caller and sets no link.
bool IsWebAddress(const std::string& Text) {
    QString S = QString::fromStdString(Text);
    return S.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive) ||
           S.startsWith(QStringLiteral("www."), Qt::CaseInsensitive);
}

void SetTexts(TdlgInfo& Dialog, const std::string& Title, const std::string& Prompt,
              const std::string& Subtitle) {
    Dialog.TitleArea->SetText(Title);
    Dialog.PromptArea->SetText(Prompt);
    Dialog.SubtitleArea->SetText(Subtitle);
}

} // namespace

TdlgInfo::TdlgInfo(QWidget* Owner) : TfrmGraphicDlg("dlgInfo", Owner, QSize(268, 223)) {
    const std::string N = FormName();
    DefaultHotSpot = AddHotSpot(0, N + "BtnOK");
    DefaultHotSpot->ModalResult = mrOk;
    // Nothing to refuse here: Escape just closes the box.
    CancelHotSpot = DefaultHotSpot;
    TitleArea = AddTextArea(0, N + "Title");
    PromptArea = AddTextArea(1, N + "Prompt");
    SubtitleArea = AddTextArea(2, N + "Subtitle");
    // The caption carries the same result as the button beside it.
    AddTextArea(3, N + "OK")->ModalResult = mrOk;
}

void TdlgInfo::SetSubtitle(const std::string& Text) {
    // Replaces the text only; a URL set on the area earlier stays as it was.
    SubtitleArea->SetText(Text);
}

void ShowInfo(const std::string& Title, const std::string& Prompt, const std::string& Subtitle) {
    TdlgInfo Dialog(PaintScreen);
    SetTexts(Dialog, Title, Prompt, Subtitle);
    if (IsWebAddress(Subtitle))
        Dialog.SubtitleArea->URL = Subtitle;
    Dialog.ShowModal();
}

std::unique_ptr<TdlgInfo> ShowInfoModeless(const std::string& Title, const std::string& Prompt,
                                           const std::string& Subtitle) {
    // With no owner, nothing but the returned pointer deletes the dialog, and it is centred on the
    // primary screen instead of over a window.
    auto Dialog = std::make_unique<TdlgInfo>(nullptr);
    SetTexts(*Dialog, Title, Prompt, Subtitle);
    Dialog->show();
    return Dialog;
}
