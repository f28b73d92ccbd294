// The start screen's buttons and what they do.
#include "app/VxSplashF.h"

#include "app/ChildrenF.h"
#include "app/HelpWindowU.h"
#include "app/ParentGateU.h"
#include "app/VerInfoU.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "forms/DlgInfoF.h"
#include "settings/ChildrenU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QGuiApplication>

namespace {

TPaintScreenFactory PaintScreenFactory = nullptr;

} // namespace

void RegisterPaintScreen(TPaintScreenFactory Factory) {
    PaintScreenFactory = Factory;
}

std::string ParentWindowPath() {
    return ExtractFileDir(ExeFileName()) + "/tintwick-parent";
}

TfrmVxSplash::TfrmVxSplash(QWidget* Owner) : TfrmSplash("frmVxSplash", Owner) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    StartUp();
}

THotSpot* TfrmVxSplash::AddAction(int Id, const std::string& Suffix,
                                  void (TfrmVxSplash::*Action)(THotSpot&)) {
    THotSpot* HotSpot = AddHotSpot(Id, FormName() + Suffix);
    HotSpot->OnClick = [this, Action](THotSpot& Sender) { (this->*Action)(Sender); };
    return HotSpot;
}

void TfrmVxSplash::ShowStartScreen() {
    if (VxIni().HideTaskbar())
        CoverScreen();
    DefaultHotSpot = AddAction(0, "Play", &TfrmVxSplash::PlayClick);
    AddAction(1, "Help", &TfrmVxSplash::HelpClick);
    ParentPath = ParentWindowPath();
    AddAction(2, "Parent", &TfrmVxSplash::ParentClick);
    if (!ThemeSettings->LangIni->ReadString("URL", FormName() + "Web", "").empty())
        AddHotSpot(3, FormName() + "Web");
    AddAction(4, "Quit", &TfrmVxSplash::QuitClick);
    VersionArea = AddTextArea(0, FormName() + "Version");
    VersionArea->SetText(
        ThemeSettings->MessageOr("msgVersion", "Version %s", {FileVersionText("")}));
    AddTextArea(0, FormName() + "Motto");
}

// With one child (or none) that is who colours; with more, they say who they are.
bool TfrmVxSplash::ChooseWhoColours() {
    std::vector<TChild> Children = ReadChildren(ChildrenFileName());
    if (Children.size() < 2) {
        ChooseChild(Children.empty() ? std::nullopt : std::optional<TChild>(Children.front()));
        return true;
    }
    TfrmChildren Screen(Children, this);
    if (VxIni().HideTaskbar())
        Screen.CoverScreen();
    if (Screen.ShowModal() != mrOk || Screen.Picked() < 0)
        return false;
    ChooseChild(Children[std::size_t(Screen.Picked())]);
    return true;
}

void TfrmVxSplash::OpenPaintScreen() {
    if (!PaintScreenFactory || !ChooseWhoColours())
        return;
    std::unique_ptr<TfrmBaseGfx> Screen = PaintScreenFactory(this);
    hide();
    FPainted = true;
    Screen->ShowModal();
}

void TfrmVxSplash::PlayClick(THotSpot&) {
    if (!PaintScreenFactory)
        return;
    ThemeSettings->ReloadTheme();
    OpenPaintScreen();
    // Hidden while the paint screen ran, so closing would end nothing: finishing does, and
    // the program ends with it. A child who went back from the children's screen stays here.
    if (FPainted)
        done(mrOk);
}

void TfrmVxSplash::HelpClick(THotSpot&) {
    std::string Address = ThemeSettings->LangIni->ReadString("URL", "Help", "");
    std::string Question = ThemeSettings->MessageFmt("msgGotoWebHelp", {Address});
    Speak("msgGotoWebHelp");
    if (!ConfirmYesNo(Question))
        return;
    // The help page is the only list of keys: when the desktop cannot show it, we do.
    if (!OpenDocument(Address))
        if (const std::string Page = LocalDocumentPath(Address); FileExists(Page))
            ShowHelpWindow(Page, this);
}

void TfrmVxSplash::ParentClick(THotSpot&) {
    const std::string Title = ThemeSettings->MessageText("capParentTools");
    if (!FileExists(ParentPath)) {
        Speak("msgNoParentTools");
        ShowInfo(Title, ThemeSettings->MessageFmt("msgNoParentTools", {ParentPath}), "");
        return;
    }
    // With a password set, the parent's window asks for it itself.
    if (!VxIni().PasswordIsSet() && !Platform().PassGrownUpGate())
        return;
    if (const TProgramStart Start = RunProgram(ParentPath); !Start.Started) {
        Speak("msgParentToolsFailed");
        ShowInfo(Title,
                 ThemeSettings->MessageFmt("msgParentToolsFailed", {ParentPath, Start.Error}), "");
    }
}

void TfrmVxSplash::QuitClick(THotSpot&) {
    close();
}

// Quit and the window's close button both end here.
void TfrmVxSplash::reject() {
    if (VxIni().GateQuit() && !PassParentGate())
        return;
    TfrmSplash::reject();
}
