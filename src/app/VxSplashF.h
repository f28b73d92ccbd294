// The start screen: Play, Help, the parent tools, the web site when the language file names
// one, Quit, the version line and the motto.
#pragma once

#include "app/SplashF.h"

#include <memory>

// Makes the paint screen owned by Owner; the paint screen unit registers it at start-up.
// May refuse with a silent abort, which leaves the start screen as it was.
using TPaintScreenFactory = std::unique_ptr<TfrmBaseGfx> (*)(QWidget* Owner);
void RegisterPaintScreen(TPaintScreenFactory Factory);

// The parent's window, tintwick-parent, installed beside the program.
std::string ParentWindowPath();

class TfrmVxSplash : public TfrmSplash {
    Q_OBJECT
public:
    explicit TfrmVxSplash(QWidget* Owner = nullptr);

    // What "Parent tools" starts; a themed message says when it is missing or will not start.
    std::string ParentPath;
    TTextArea* VersionArea = nullptr;

protected:
    void ShowStartScreen() override;
    void OpenPaintScreen() override;
    void reject() override;

private:
    void PlayClick(THotSpot& Sender);
    void HelpClick(THotSpot& Sender);
    void ParentClick(THotSpot& Sender);
    void QuitClick(THotSpot& Sender);
    bool ChooseWhoColours();
    bool FPainted = false;
    THotSpot* AddAction(int Id, const std::string& Suffix, void (TfrmVxSplash::*Action)(THotSpot&));
};
