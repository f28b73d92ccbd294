// The start screen's buttons and what they do.
#include "app/VxSplashF.h"

#include "app/HelpWindowU.h"
#include "app/VerInfoU.h"
#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "settings/VxCommonU.h"
#include "theme/ProgramSettingsU.h"

#include <QGuiApplication>

namespace {

TPaintScreenFactory PaintScreenFactory = nullptr;

// The parent's window is installed beside the program (lib/tintwick); the other names are
// looked for in the data folder, where parents of older versions put their own tools.
const char* const ParentWindowName = "tintwick-parent";
const char* const ToolsNames[] = {"TwTools.exe", "twtools", ParentWindowName};

} // namespace

void RegisterPaintScreen(TPaintScreenFactory Factory) {
    PaintScreenFactory = Factory;
}

std::string FindToolsPath() {
    if (const std::string Beside = ExtractFileDir(ExeFileName()) + "/" + ParentWindowName;
        FileExists(Beside))
        return Beside;
    for (const char* Name : ToolsNames)
        if (FileExists(ProgramFolder + Name))
            return ResolvePath(ProgramFolder + Name);
    return ProgramFolder + ToolsNames[0];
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
    ToolsPath = FindToolsPath();
    if (FileExists(ToolsPath))
        AddAction(2, "Parent", &TfrmVxSplash::ParentClick);
    if (!ThemeSettings->LangIni->ReadString("URL", FormName() + "Web", "").empty())
        AddHotSpot(3, FormName() + "Web");
    AddAction(4, "Quit", &TfrmVxSplash::QuitClick);
    VersionArea = AddTextArea(0, FormName() + "Version");
    VersionArea->SetText(
        ThemeSettings->MessageOr("msgVersion", "Version %s", {FileVersionText("")}));
    AddTextArea(0, FormName() + "Motto");
}

void TfrmVxSplash::OpenPaintScreen() {
    if (!PaintScreenFactory)
        return;
    std::unique_ptr<TfrmBaseGfx> Screen = PaintScreenFactory(this);
    hide();
    Screen->ShowModal();
}

void TfrmVxSplash::PlayClick(THotSpot&) {
    if (!PaintScreenFactory)
        return;
    ThemeSettings->ReloadTheme();
    OpenPaintScreen();
    // Hidden while the paint screen ran, so closing would end nothing: finishing does, and
    // the program ends with it.
    done(mrOk);
}

void TfrmVxSplash::HelpClick(THotSpot&) {
    std::string Address = ThemeSettings->LangIni->ReadString("URL", "Help", "");
    std::string Question = ThemeSettings->MessageFmt("msgGotoWebHelp", {Address});
    if (!ConfirmYesNo(Question))
        return;
    // The help page is the only list of keys: when the desktop cannot show it, we do.
    if (!OpenDocument(Address))
        if (const std::string Page = LocalDocumentPath(Address); FileExists(Page))
            ShowHelpWindow(Page, this);
}

void TfrmVxSplash::ParentClick(THotSpot&) {
    RunProgram(ToolsPath);
}

void TfrmVxSplash::QuitClick(THotSpot&) {
    close();
}
