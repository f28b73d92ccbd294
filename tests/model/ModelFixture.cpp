// The program folder, the recording view and the input helpers.
#include "ModelFixture.h"

#include "SettingLines.h"

#include "files/AppUtilsU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/IniFileU.h"
#include "files/VxGraphicU.h"
#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

namespace {

// Sets up a throwaway program folder of ini files, pictures and a catalogue, then runs a paint
// model over it and records what it asks of the screen. Each view call becomes one line of text in
// Log, which tests compare or filter by prefix. Files are written first, then Start opens the
// settings and builds the model; the input helpers use Model and so need Start before them. The
// program folder, theme settings and user store are globals, so the destructor resets them for the
// next test.
std::string ToolName(TPaintMode Mode) {
    return ToolTraits(Mode).Name;
}

} // namespace

// ---- Recording view -----------------------------------------------------------------------

std::vector<std::string> TRecordingView::Only(const std::string& Prefix) const {
    std::vector<std::string> Found;
    // rfind limited to position 0 can match only at the very start, so this is a prefix test; an
    // empty Prefix returns the whole log.
    for (const std::string& Entry : Log)
        if (Entry.rfind(Prefix, 0) == 0)
            Found.push_back(Entry);
    return Found;
}

void TRecordingView::PlayEffect(TSoundEffect Effect) {
    Log.push_back(std::string("play ") + SoundNames[std::size_t(Effect)]);
}

void TRecordingView::ShowToolPointer(int Pointer, bool OverPalette, bool OverMixer) {
    Log.push_back("pointer " + std::to_string(Pointer) + (OverPalette ? " palette" : "") +
                  (OverMixer ? " mixer" : ""));
}

void TRecordingView::TintPointer(int Pointer, TColor Color) {
    Log.push_back("tint " + std::to_string(Pointer) + " " + std::to_string(Color));
}

void TRecordingView::ShowCurrentColor(int Position) {
    Log.push_back("mark " + (Position < 0 ? std::string("none") : std::to_string(Position)));
}

void TRecordingView::ShowMagicPage(bool Shown) {
    Log.push_back(Shown ? "magic page on" : "magic page off");
}

void TRecordingView::ShowSelection(TPaintMode Tool, int SizeIndex) {
    Log.push_back("select " + ToolName(Tool) + " " + std::to_string(SizeIndex));
}

void TRecordingView::PictureShown(const TVxGraphic* Picture) {
    Log.push_back("picture " + (Picture ? Picture->Title() : std::string("none")));
}

std::optional<std::string> TRecordingView::AskPassword() {
    // Logged before the queue is looked at, so a prompt with no scripted answer still counts.
    Log.push_back("password");
    // Running out of answers acts as a cancel, which ends the asking.
    if (Passwords.empty())
        return std::nullopt;
    // Copied out first, because pop_front destroys the element that front() refers to.
    std::optional<std::string> Answer = Passwords.front();
    Passwords.pop_front();
    return Answer;
}

void TRecordingView::ShowMessage(const std::string& Title, const std::string& Text,
                                 const std::string& Subtitle) {
    Log.push_back("message " + Title + " | " + Text + " | " + Subtitle);
}

// ---- Program folder -----------------------------------------------------------------------

ModelTest::ModelTest() : FSavedProgramFolder(ProgramFolder) {
    Prog.Write("tintwick.ini", "[System]\n" + SettingLine(Settings::App, "settings.ini") +
                                   SettingLine(Settings::Lang, "English"));
    Prog.Write("tintwick_English.ini",
               "[Message]\ncapNotFound=Missing\nmsgNotFound=Gone: %s\n"
               "msgAnon=Anonymous\ncapSave=Saved\nmsgSave=%s saved as %s\n");
    Prog.Write("palettes/One.ini", "[Pal]\n1=" + std::to_string(PaletteOne[0]) +
                                       "\n2=" + std::to_string(PaletteOne[1]) +
                                       "\n3=" + std::to_string(PaletteOne[2]) +
                                       "\n4=" + std::to_string(PaletteOne[3]) + "\n");
    // Red is the low byte: 25700 = 100 + 100 * 256 is red 100 and green 100, half of the fourth
    // colour of "One".
    Prog.Write("palettes/Two.ini", "[Pal]\n1=100\n2=25600\n3=6553600\n4=25700\n");
    SetColoring("");
    WriteCatalog({});
    // The user store lives in the folder too, so a test can forget the remembered picture by
    // deleting user.conf.
    SetUserStore(std::make_shared<TFileUserStore>(Prog.Path() + "user.conf"));
}

ModelTest::~ModelTest() {
    Model.reset();
    delete ThemeSettings;
    // Open starts by deleting this pointer, so it must be null for the next test.
    ThemeSettings = nullptr;
    ProgramFolder = FSavedProgramFolder;
    SetUserStore(nullptr);
}

void ModelTest::SetColoring(const std::string& Lines) const {
    // The whole file is replaced, so Lines from an earlier call are gone. They land before [Path],
    // and so still belong to [Coloring].
    Prog.Write("settings.ini",
               "[Coloring]\n" + SettingLine(Settings::PalSize, "4") +
                   SettingLine(Settings::MixSize, "3") + Lines + "\n[Path]\n" +
                   SettingLine(Settings::CatalogFolder, "[ProgramFolder]\\pictures\\") +
                   SettingLine(Settings::SaveFolder, "[ProgramFolder]\\saved\\") +
                   "[Palettes]\nOne=1\nTwo=1\n");
}

void ModelTest::WriteCatalog(const std::vector<std::string>& Entries) const {
    // Entries are keys with empty values, "a.twk=", which is why CatalogFile reads back key names.
    std::string Text = "[Catalog]\n";
    for (const std::string& Entry : Entries)
        Text += Entry + "=\n";
    Prog.Write("catalog.ini", Text);
}

std::vector<std::string> ModelTest::CatalogFile() const {
    return TIniFile(Prog.Path() + "catalog.ini").ReadSection("Catalog");
}

void ModelTest::WritePicture(const std::string& Name, int Width, int Height) const {
    TBitmap Image(Width, Height);
    Image.Fill(clWhite);
    // The line runs the full height, so a fill on one side cannot leak round its end. Width 40
    // puts it at x = 20, width 200 at x = 100.
    for (int Y = 0; Y < Height; ++Y)
        Image.SetPixel(Width / 2, Y, clBlack);
    const std::string Path = Prog.Path() + "pictures/" + Name;
    // Name may hold a subfolder, as in "zoo/b.twk".
    ForceDirectories(ExtractFileDir(Path));
    SaveVxGraphic(Path, "Title of " + Name, "Ann", "About " + Name, Image);
}

void ModelTest::WritePictures(const std::vector<std::string>& Names) const {
    for (const std::string& Name : Names)
        WritePicture(Name);
    WriteCatalog(Names);
}

void ModelTest::Open() {
    delete ThemeSettings;
    ProgramFolder = Prog.Path();
    ThemeSettings = new TIniSet(Prog.Path() + "tintwick");
}

TPaintModel& ModelTest::Start() {
    Open();
    Model = std::make_unique<TPaintModel>(View, Settings());
    Model->Start();
    // Only Log is cleared: warnings and spoken keys from starting remain for tests to check.
    View.Log.clear();
    return *Model;
}

TPaintModel& ModelTest::Restart() {
    // Close does the end-of-run work on kept colourings, so it must come before the model is
    // destroyed. References from an earlier Start dangle afterwards.
    Model->Close();
    Model.reset();
    return Start();
}

// ---- Input --------------------------------------------------------------------------------

void ModelTest::Click(TPoint At) {
    Model->Painter.MouseDown(TMouseButton::Left, {}, At.x, At.y);
    Model->Painter.MouseUp(TMouseButton::Left, {}, At.x, At.y);
}

void ModelTest::Stroke(TPoint From, TPoint To) {
    Model->Painter.MouseDown(TMouseButton::Left, {}, From.x, From.y);
    // A single move jumps straight to the end point; joining the two points is left to the
    // painter.
    Model->Painter.MouseMove({}, To.x, To.y);
    Model->Painter.MouseUp(TMouseButton::Left, {}, To.x, To.y);
}

void ModelTest::ClickPalette(int Index) {
    // Calls the handler directly, without going through mouse positions. Index counts from 0, so 1
    // picks Green.
    Model->Palette.OnClickIndex(&Model->Palette, Index);
}

void ModelTest::ClickMixer(int Index) {
    Model->Mixer.OnClickIndex(&Model->Mixer, Index);
}
