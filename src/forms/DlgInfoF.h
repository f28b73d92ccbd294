// The themed information dialog (title, prompt, subtitle, OK) and the calls that show it.
#pragma once

#include "forms/GraphicDlgF.h"

#include <memory>
#include <string>

class TdlgInfo : public TfrmGraphicDlg {
    Q_OBJECT
public:
    explicit TdlgInfo(QWidget* Owner);

    void SetSubtitle(const std::string& Text);

    TTextArea* TitleArea = nullptr;
    TTextArea* PromptArea = nullptr;
    TTextArea* SubtitleArea = nullptr;
};

// Modal; a subtitle beginning with "http://" or "www." (any case) becomes a link.
void ShowInfo(const std::string& Title, const std::string& Prompt, const std::string& Subtitle);
// Shown without modality; the caller keeps it while it works and frees it. A click on OK
// only records mrOk.
std::unique_ptr<TdlgInfo> ShowInfoModeless(const std::string& Title, const std::string& Prompt,
                                           const std::string& Subtitle);
