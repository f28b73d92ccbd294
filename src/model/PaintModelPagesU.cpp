// Paging through the catalogue, the picture on the canvas, kept colourings, vanished
// pictures, saving and the picture information.
#include "model/PaintModelU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/ImageFilesU.h"
#include "files/PainterFilesU.h"
#include "files/Utf8U.h"
#include "painting/RasterOpsU.h"
#include "settings/PasswordU.h"
#include "settings/VxCommonU.h"
#include "theme/ThemeSettingsU.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <filesystem>
#include <locale.h>
#include <set>
#include <string_view>
#include <utility>

namespace {

// A message of the language file, or the program's own text when the file has none.
std::string LanguageMessage(const std::string& Key, const std::string& Default,
                            const TFormatArgs& Args) {
    return ThemeSettings->MessageOr(Key, Default, Args);
}

// A catalogue entry names a file below the catalogue folder; its kept colouring goes to the
// same place below the save folder. An absolute entry, or one that climbs out with "..",
// would reach other files.
bool IsEntryInsideFolder(const std::string& Entry) {
    const std::string Path = NativePath(Entry);
    if (Path.empty() || Path.front() == '/')
        return false;
    if (Path.size() >= 2 && Path[1] == ':') // a drive letter
        return false;
    std::size_t Start = 0;
    while (Start <= Path.size()) {
        std::size_t End = Path.find('/', Start);
        if (End == std::string::npos)
            End = Path.size();
        if (Path.compare(Start, End - Start, "..") == 0)
            return false;
        Start = End + 1;
    }
    return true;
}

int WrapIndex(int Index, int Count) {
    if (Index < 0)
        return Count - 1;
    if (Index >= Count)
        return 0;
    return Index;
}

// The code points of UTF-8 text; a byte that starts no valid sequence stands for itself.
std::u32string CodePoints(const std::string& Text) {
    std::u32string Out;
    for (std::size_t I = 0; I < Text.size();) {
        const TUtf8Char Char = DecodeUtf8(Text, I);
        if (Char.Length == 0) {
            Out.push_back(0xDC00 + static_cast<unsigned char>(Text[I])); // apart from letters
            ++I;
            continue;
        }
        Out.push_back(Char.Code);
        I += Char.Length;
    }
    return Out;
}

// Letters compared without regard to case, in any script (a catalogue edited by hand may
// spell a name in other capitals than the one remembered).
bool SameTextIgnoringCase(const std::string& A, const std::string& B) {
    static const locale_t Unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(nullptr));
    auto Lower = [](char32_t C) -> char32_t {
        if (Unicode)
            return char32_t(towlower_l(wint_t(C), Unicode));
        return C < 0x80 ? char32_t(LowerAscii(char(C))) : C;
    };
    const std::u32string X = CodePoints(A), Y = CodePoints(B);
    return X.size() == Y.size() &&
           std::equal(X.begin(), X.end(), Y.begin(),
                      [&](char32_t P, char32_t Q) { return Lower(P) == Lower(Q); });
}

// The files of an entry's kept colouring: the entry's place below the save folder; none for
// an entry that would reach outside it.
std::optional<TColoringFiles> KeptFilesOf(const std::string& SaveFolder, const std::string& Entry) {
    if (!IsEntryInsideFolder(Entry))
        return std::nullopt;
    TColoringFiles Files;
    Files.ColorFile = SaveFolder + ChangeFileExt(NativePath(Entry), SaveExtensions[0]);
    Files.LineFile = ChangeFileExt(Files.ColorFile, std::string(".Mask") + SaveExtensions[0]);
    return Files;
}

// Held colourings are the bytes of their files.
static_assert(std::string_view(SaveExtensions[0]) == ".gif", "kept colourings are GIF files");

std::vector<std::uint8_t> GifBytes(const TBitmap& Image) {
    TMemorySink Sink;
    EncodeGif(Image, Sink);
    return std::move(Sink.Bytes);
}

bool WriteKeptFiles(const TColoringFiles& Files, const TKeptColoring& Held) {
    try {
        ForceDirectories(ExtractFileDir(Files.ColorFile));
        WriteFileAtomic(Files.ColorFile, Held.ColorFile);
        if (Held.LinesChanged)
            WriteFileAtomic(Files.LineFile, Held.LineFile);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool IsAscii(std::string_view Text) {
    return std::all_of(Text.begin(), Text.end(),
                       [](char C) { return static_cast<unsigned char>(C) < 0x80; });
}

void DeleteFileIfExists(const std::string& FileName) {
    if (!FileExists(FileName))
        return;
    std::error_code Ignored;
    std::filesystem::remove(ResolvePath(FileName), Ignored);
}

// A kept file that cannot be shown is kept for whoever wants to look at it, out of the way of
// the next showing: "a.gif.damaged" (or Suffix), then "a.gif.2.damaged" and so on, never over
// an earlier one.
void MoveAside(const std::string& FileName, const std::string& Suffix = ".damaged") {
    const std::string Path = ResolvePath(FileName);
    try {
        for (int Number = 1;; ++Number) {
            const std::string Aside =
                Number == 1 ? Path + Suffix : Path + "." + std::to_string(Number) + Suffix;
            if (MoveWithoutReplacing(Path, Aside))
                return;
        }
    } catch (const std::exception&) {
        // Left where it is; it is reported as damaged all the same.
    }
}

} // namespace

// ---- Paging -------------------------------------------------------------------------------

void TPaintModel::ShowPicture(int Index) {
    if (FCatalog.empty())
        return;
    StoreColoring();
    const int Shown = FPictureIndex;
    FPictureIndex = WrapIndex(Index, int(FCatalog.size()));
    FSkippedIndex = -1;
    FSkippedDamaged = false;
    if (FStarted)
        FView.PlayEffect(sePageTurn);

    // An entry that cannot be shown leaves the previous picture on screen under its own
    // entry; paging goes on from the entry passed over, so the pictures behind it stay in reach.
    auto PassOver = [&] {
        FSkippedIndex = FPictureIndex;
        FPictureIndex = Shown;
    };
    const std::string Entry = CatalogEntry(FPictureIndex);
    if (!IsEntryInsideFolder(Entry)) {
        PassOver();
        FView.Say("msgOutsideCatalog");
        AbortWithText(LanguageMessage(
            "msgOutsideCatalog", "The picture \"%s\" is not inside the picture folder.", {Entry}));
    }
    const std::string Path = FSettings.CatalogFile(Entry);
    if (!FileExists(Path)) {
        // A folder that is not there (a typo, a drive not plugged in) is no reason to forget
        // the pictures listed in it.
        if (!FolderExists(FSettings.CatalogFolder())) {
            PassOver();
            ReportMissingCatalogFolder();
        }
        HandleMissingPicture();
    }

    TVxGraphic Loaded;
    try {
        Loaded.LoadFromFile(Path);
    } catch (...) {
        PassOver();
        throw;
    }
    if (!Loaded.ImageFault().empty()) {
        // A picture without its image would leave a page that takes no paint.
        PassOver();
        FSkippedDamaged = true;
        ShowThemedMessage("capDamaged", Loaded.ImageFault(), {Entry});
        throw ESilentAbort();
    }
    InstallPicture(std::move(Loaded), Entry);
}

void TPaintModel::StepPicture(int Delta) {
    ShowPicture((FSkippedIndex >= 0 ? FSkippedIndex : FPictureIndex) + Delta);
}

int TPaintModel::StartPictureIndex() const {
    const std::string Remembered = FSettings.ReadCurrentPicture();
    if (Remembered.empty())
        return 0;
    const bool RememberedAscii = IsAscii(Remembered);
    for (std::size_t I = 0; I < FCatalog.size(); ++I) {
        const std::string_view Entry = FCatalog[I];
        if (RememberedAscii && IsAscii(Entry)
                ? SameTextAscii(Entry, Remembered)
                : SameTextIgnoringCase(std::string(Entry), Remembered))
            return int(I);
    }
    return 0;
}

void TPaintModel::ReportMissingCatalogFolder() {
    if (!FCatalogFolderReported) {
        FCatalogFolderReported = true;
        SayAndWarn("msgNoCatalogFolder",
                   "The picture folder \"%s\" cannot be found.|No picture has "
                   "been taken off the list.",
                   {FSettings.CatalogFolder()});
    }
    throw ESilentAbort();
}

void TPaintModel::InstallPicture(TVxGraphic&& Loaded, const std::string& Entry) {
    FPicture = std::move(Loaded);
    FPictureTitle = ThemeSettings->PictureTitle(Entry, FPicture.Title());
    FPictureDescription = ThemeSettings->PictureDescription(Entry, FPicture.Description());
    Painter.ClearHistory(); // before the new layers, so the old picture's steps keep no copy
    Painter.LoadImage(FPicture.Image(), true);
    if (FSettings.StayColored() != 0)
        LoadKeptColoring();
    Painter.ClearHistory();
    FColoringChanged = false;
    FLinesChanged = false;
    FView.PictureShown(&FPicture);
    FView.Say(PictureVoiceKey(Entry));
}

// The file name is the entry's key under [PictureTitle].
std::string TPaintModel::PictureVoiceKey(const std::string& Entry) {
    return ExtractFileName(NativePath(Entry));
}

void TPaintModel::HandleMissingPicture() {
    const std::string Entry = CatalogEntry(FPictureIndex);
    FColoringChanged = false;
    FLinesChanged = false;
    FPicture = TVxGraphic();
    FPictureTitle.clear();
    FPictureDescription.clear();
    FView.PictureShown(nullptr);
    ShowThemedMessage("capNotFound", "msgNotFound", {Entry});
    DropMissingPicture();
    throw ESilentAbort();
}

void TPaintModel::DropMissingPicture() {
    FCatalog.Erase(std::size_t(FPictureIndex));
    // A read-only catalogue keeps listing the picture: said once, and the child goes on.
    try {
        FSettings.WriteCatalog(FCatalog.ToVector());
    } catch (const std::exception& Error) {
        WarnAloud(GrownUpVoiceKey, Error.what());
    }
    if (FPictureIndex >= int(FCatalog.size()))
        --FPictureIndex;
    ShowPicture(FPictureIndex);
}

bool TPaintModel::HasPicture() const {
    return FPictureIndex >= 0 && !FPicture.FileName().empty() && Painter.PictureWidth() > 0;
}

// ---- Kept colourings ----------------------------------------------------------------------

std::optional<TColoringFiles> TPaintModel::ColoringFiles(int Index) const {
    if (Index < 0 || Index >= int(FCatalog.size()))
        return std::nullopt;
    return KeptFilesOf(FSettings.SaveFolder(), CatalogEntry(Index));
}

const TKeptColoring* TPaintModel::ColoringInMemory(int Index) const {
    if (Index < 0 || Index >= int(FCatalog.size()))
        return nullptr;
    const auto Kept = FColoringsInMemory.find(CatalogEntry(Index));
    return Kept == FColoringsInMemory.end() ? nullptr : &Kept->second;
}

// The line file first: installing a whole picture rebuilds the colour layer too. A file that
// cannot be read is reported once and put aside; one of another size, left by the picture
// before it was made again at a new size, is put aside too rather than shown stretched or cut.
// A colouring kept in memory, because the save folder could not take it, is newer than any
// file.
void TPaintModel::LoadKeptColoring() {
    const std::optional<TColoringFiles> Files = ColoringFiles(FPictureIndex);
    if (!Files)
        return;
    const std::string Entry = CatalogEntry(FPictureIndex);
    if (const auto Kept = FColoringsInMemory.find(Entry); Kept != FColoringsInMemory.end()) {
        Painter.LoadBitmap(Kept->second.Lines(), true);
        Painter.LoadBitmap(Kept->second.Colors(), false);
        return;
    }
    bool Damaged = false;
    bool Resized = false;
    std::string Failure;
    auto LoadLayer = [&](const std::string& FileName, bool AsPicture) {
        if (!FileExists(FileName))
            return;
        try {
            TBitmap Image = LoadImageFile(ResolvePath(FileName));
            if (Image.Width() != Painter.PictureWidth() ||
                Image.Height() != Painter.PictureHeight()) {
                Resized = true;
                MoveAside(FileName, ".resized");
                return;
            }
            Painter.LoadBitmap(std::move(Image), AsPicture);
        } catch (const EImageError&) {
            Damaged = true;
            MoveAside(FileName);
        } catch (const std::exception& Error) {
            Failure = Error.what(); // unreadable, not damaged: left where it is
        }
    };
    LoadLayer(Files->LineFile, true);
    LoadLayer(Files->ColorFile, false);

    if (Damaged)
        SayAndWarn("msgDamagedColoring",
                   "The colouring kept for \"%s\" was damaged and has been put "
                   "aside.|The picture starts fresh.",
                   {Entry});
    else if (Resized)
        SayAndWarn("msgResizedColoring",
                   "\"%s\" has been made anew since it was coloured. The colouring from before "
                   "is kept aside, and the picture starts fresh.",
                   {FPictureTitle}); // the child hears the picture's title
    else if (!Failure.empty())
        WarnAloud(GrownUpVoiceKey, Failure);
}

TBitmap TKeptColoring::Colors() const {
    TMemorySource Source(ColorFile);
    return DecodeGif(Source).Pixels;
}

TBitmap TKeptColoring::Lines() const {
    TMemorySource Source(LineFile);
    return DecodeGif(Source).Pixels;
}

// A colouring not changed since it was shown is not written again, so an earlier kept one
// stays as it was. What the save folder cannot take (full, read-only, gone) is held in memory
// and tried again at every page turn and at closing; the child hears once that it could not
// be written, and at closing which ones never were.
void TPaintModel::StoreColoring() {
    if (FSettings.StayColored() == 0)
        return;
    WriteHeldColorings();
    if (FPictureIndex < 0 || !FColoringChanged)
        return;
    if (const std::optional<TColoringFiles> Files = ColoringFiles(FPictureIndex))
        StoreShownColoring(*Files);
}

void TPaintModel::StoreShownColoring(const TColoringFiles& Files) {
    const auto Held = FColoringsInMemory.find(CatalogEntry(FPictureIndex));
    // Lines held from an earlier showing are on the canvas now, and not yet in their file.
    const bool LinesChanged =
        FLinesChanged || (Held != FColoringsInMemory.end() && Held->second.LinesChanged);
    try {
        SavePainterFile(Painter, Files.ColorFile, false);
        if (LinesChanged)
            SavePainterFile(Painter, Files.LineFile, true);
        if (Held != FColoringsInMemory.end())
            FColoringsInMemory.erase(Held);
        return;
    } catch (const std::exception&) {
    }
    HoldColoring(LinesChanged);
    if (FColoringWriteFailed)
        return;
    FColoringWriteFailed = true;
    SayAndWarn("msgColoringNotKept",
               "Your colouring cannot be kept on this computer: the folder "
               "for it is full or locked.|It stays until Tintwick is closed.",
               {});
}

void TPaintModel::HoldColoring(bool LinesChanged) {
    const std::string Entry = CatalogEntry(FPictureIndex);
    TKeptColoring& Held = FColoringsInMemory[Entry];
    Held.ColorFile = GifBytes(Painter.ColorLayer());
    Held.LineFile = GifBytes(MonoToColor(Painter.LineMask())); // may hold lines of a file
    Held.LinesChanged = LinesChanged;
    Held.Title = FPictureTitle.empty() ? Entry : FPictureTitle;
    Held.Order = ++FHeldColorings;
    std::size_t Total = 0;
    for (const auto& [Name, Each] : FColoringsInMemory)
        Total += Each.Size();
    // The colouring in hand is kept whatever its size.
    while (Total > ColoringMemoryLimit && FColoringsInMemory.size() > 1) {
        const auto Oldest = std::min_element(
            FColoringsInMemory.begin(), FColoringsInMemory.end(),
            [](const auto& A, const auto& B) { return A.second.Order < B.second.Order; });
        Total -= Oldest->second.Size();
        const std::string Title = Oldest->second.Title;
        FColoringsInMemory.erase(Oldest);
        FColoringDropped = true;
        SayAndWarn("msgColoringDropped",
                   "The colouring of \"%s\" could not be kept: there is no "
                   "room left to hold it.",
                   {Title});
    }
}

// Each one as it was when its picture was left; one that still cannot be written stays held.
void TPaintModel::WriteHeldColorings() {
    if (FColoringsInMemory.empty())
        return;
    const std::string SaveFolder = FSettings.SaveFolder();
    for (auto Held = FColoringsInMemory.begin(); Held != FColoringsInMemory.end();) {
        const std::optional<TColoringFiles> Files = KeptFilesOf(SaveFolder, Held->first);
        if (Files && WriteKeptFiles(*Files, Held->second))
            Held = FColoringsInMemory.erase(Held);
        else
            ++Held;
    }
    if (FColoringsInMemory.empty())
        FColoringWriteFailed = false;
}

// The pictures in the order they were left; a long list names the first few.
void TPaintModel::ReportColoringsNotKept() {
    std::vector<const TKeptColoring*> Held;
    for (const auto& [Entry, Each] : FColoringsInMemory)
        Held.push_back(&Each);
    std::sort(Held.begin(), Held.end(),
              [](const TKeptColoring* A, const TKeptColoring* B) { return A->Order < B->Order; });
    constexpr std::size_t Named = 4;
    std::string Names;
    for (std::size_t I = 0; I < Held.size() && I < Named; ++I)
        Names += (I == 0 ? "" : ", ") + Held[I]->Title;
    if (Held.size() > Named)
        Names += " " + LanguageMessage("msgMoreColorings", "and %s more",
                                       {std::to_string(Held.size() - Named)});
    FView.Say("msgColoringsNotKept");
    FView.ShowMessage(LanguageMessage("capColoringsNotKept", "Not kept", {}),
                      LanguageMessage("msgColoringsNotKept",
                                      "These colourings could not be kept: the folder for them "
                                      "is full or locked.|%s",
                                      {Names}),
                      "");
}

// A crash while a colouring or a picture was written leaves its temporary beside it; ours are
// cleared away before anything new is written there. The save folder's own folders are
// looked at, not the catalogue's: they are what was written, and a long catalogue names
// mostly pictures never coloured.
void TPaintModel::RemoveLeftoverTemporaries() const {
    RemoveStaleTemporariesBelow(FSettings.SaveFolder(),
                                {SaveExtensions.begin(), SaveExtensions.end()});
}

void TPaintModel::ForgetColoring() {
    if (FPictureIndex < 0)
        return;
    if (const std::optional<TColoringFiles> Files = ColoringFiles(FPictureIndex)) {
        DeleteFileIfExists(Files->ColorFile);
        DeleteFileIfExists(Files->LineFile);
        FColoringsInMemory.erase(CatalogEntry(FPictureIndex));
    }
    FColoringChanged = false;
    FLinesChanged = false;
}

void TPaintModel::DeleteAllColorings() {
    FColoringsInMemory.clear();
    const std::string SaveFolder = FSettings.SaveFolder();
    for (std::size_t I = 0; I < FCatalog.size(); ++I)
        if (const std::optional<TColoringFiles> Files =
                KeptFilesOf(SaveFolder, std::string(FCatalog[I]))) {
            DeleteFileIfExists(Files->ColorFile);
            DeleteFileIfExists(Files->LineFile);
        }
}

// StayColored: 0 forgets at every page turn, 1 keeps while running, 2 from one run to the
// next; the picture on screen is where the next run starts.
void TPaintModel::Close() {
    switch (FSettings.StayColored()) {
    case 1:
        DeleteAllColorings();
        break;
    case 2:
        StoreColoring();
        if (!FColoringsInMemory.empty())
            ReportColoringsNotKept();
        break;
    default:
        break;
    }
    if (FPictureIndex >= 0) {
        // Not being able to remember the picture must not keep the child from stopping.
        try {
            FSettings.WriteCurrentPicture(CatalogEntry(FPictureIndex));
        } catch (const std::exception& Error) {
            WarnAloud(GrownUpVoiceKey, Error.what());
        }
    }
}

// ---- Save, print, information -------------------------------------------------------------

// A wrong answer is said to be wrong and asked again; an empty one (or Cancel) ends the
// asking and passes only when no password is set. Neither the answer nor the password
// outlives its comparison.
bool TPaintModel::AskParentPassword() {
    for (;;) {
        std::optional<std::string> Answer = FView.AskPassword();
        std::string Typed;
        if (Answer) {
            Typed = *Answer;
            ClearSecret(*Answer);
        }
        TParentPassword Password = ReadParentPassword(FSettings);
        const bool Matches = Password.Matches(Typed);
        ClearSecret(Password.Plain);
        const bool Empty = Typed.empty();
        ClearSecret(Typed);
        if (Empty || Matches)
            return Matches;
        FView.ShowMessage(ThemeSettings->MessageText("capWrongPassword"),
                          ThemeSettings->MessageText("msgWrongPassword"), "");
    }
}

// The first free number wins, so a gap left by a deleted file is filled again; a number that
// another copy of the program takes meanwhile is passed over, so no file is ever replaced. A
// A save mode outside the table saves GIF.
void TPaintModel::SavePicture() {
    if (!HasPicture())
        return;
    if (FSettings.PasswordSave() && !AskParentPassword())
        return;
    const int Mode = FSettings.SaveMode();
    const std::string Ext = SaveExtensions[Mode == 1 ? 1 : 0];
    const std::string Stem = ChangeFileExt(ExtractFileName(FPicture.FileName()), "");
    const std::string Path = SavePainterNumbered(Painter, FSettings.SaveFolder() + Stem, Ext);
    if (!FSettings.ShowSaveDlg())
        return;
    FView.Say("msgSave");
    FView.ShowMessage(ThemeSettings->MessageText("capSave"),
                      ThemeSettings->MessageFmt("msgSave", {FPictureTitle, Path}), "");
}

bool TPaintModel::MayPrint() {
    if (!HasPicture())
        return false;
    return !FSettings.PasswordPrint() || AskParentPassword();
}

void TPaintModel::ShowPictureInfo() {
    if (!HasPicture())
        return;
    const std::string& Author = FPicture.Author();
    const bool Named = std::any_of(Author.begin(), Author.end(),
                                   [](char C) { return static_cast<unsigned char>(C) > ' '; });
    const std::string AuthorText = Named ? Author : ThemeSettings->MessageText("msgAnon");
    FView.Say(PictureVoiceKey(CatalogEntry(FPictureIndex)));
    FView.ShowMessage(FPictureTitle, FPictureDescription, AuthorText);
}

void TPaintModel::SayAndWarn(const std::string& Key, const std::string& Default,
                             const TFormatArgs& Args) {
    FView.Say(Key);
    ShowWarning(LanguageMessage(Key, Default, Args));
}

void TPaintModel::ShowThemedMessage(const std::string& CaptionKey, const std::string& MessageKey,
                                    const TFormatArgs& Args) {
    FView.Say(MessageKey);
    FView.ShowMessage(ThemeSettings->MessageText(CaptionKey),
                      ThemeSettings->MessageFmt(MessageKey, Args), "");
}
