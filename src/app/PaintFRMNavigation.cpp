// Paging through the catalogue, the picture on the painter, kept colourings, vanished
// pictures and the picture information.
#include "app/PaintFRM.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/VxCommonU.h"
#include "painting/RasterOpsU.h"
#include "platform/ControlHostU.h"
#include "theme/DlgInfoF.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QString>

#include <filesystem>
#include <set>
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

void DeleteFileIfExists(const std::string& FileName) {
    if (!FileExists(FileName))
        return;
    std::error_code Ignored;
    std::filesystem::remove(ResolvePath(FileName), Ignored);
}

// A damaged kept file is kept for whoever wants to look at it, out of the way of the next
// showing: "a.gif.damaged", then "a.gif.2.damaged" and so on, never over an earlier one.
void MoveAside(const std::string& FileName) {
    const std::string Path = ResolvePath(FileName);
    try {
        for (int Number = 1;; ++Number) {
            const std::string Aside =
                Number == 1 ? Path + ".damaged" : Path + "." + std::to_string(Number) + ".damaged";
            if (MoveWithoutReplacing(Path, Aside))
                return;
        }
    } catch (const std::exception&) {
        // Left where it is; it is reported as damaged all the same.
    }
}

} // namespace

void TfrmPaint::ShowPicture(int Index) {
    if (Catalog.empty())
        return;
    StoreColoring();
    const int Shown = PictureIndex;
    PictureIndex = WrapIndex(Index, int(Catalog.size()));
    SkippedIndex = -1;
    if (Started)
        PlayEffect(sePageTurn);

    // An entry that cannot be shown leaves the previous picture on screen under its own
    // entry; paging goes on from the entry passed over, so the pictures behind it stay in reach.
    auto PassOver = [&] {
        SkippedIndex = PictureIndex;
        PictureIndex = Shown;
    };
    const std::string Entry = Catalog[std::size_t(PictureIndex)];
    if (!IsEntryInsideFolder(Entry)) {
        PassOver();
        AbortWithText(LanguageMessage(
            "msgOutsideCatalog", "The picture \"%s\" is not inside the picture folder.", {Entry}));
    }
    const std::string Path = VxIni().CatalogFile(Entry);
    if (!FileExists(Path)) {
        // A folder that is not there (a typo, a drive not plugged in) is no reason to forget
        // the pictures listed in it.
        if (!FolderExists(VxIni().CatalogFolder())) {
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
    InstallPicture(std::move(Loaded), Entry);
}

void TfrmPaint::ReportMissingCatalogFolder() {
    if (!CatalogFolderReported) {
        CatalogFolderReported = true;
        ShowWarning(LanguageMessage("msgNoCatalogFolder",
                                    "The picture folder \"%s\" cannot be found.|No picture has "
                                    "been taken off the list.",
                                    {VxIni().CatalogFolder()}));
    }
    throw ESilentAbort();
}

void TfrmPaint::InstallPicture(TVxGraphic&& Loaded, const std::string& Entry) {
    Picture = std::move(Loaded);
    PictureTitle = ThemeSettings->PictureTitle(Entry, Picture.Title());
    PictureDescription = ThemeSettings->PictureDescription(Entry, Picture.Description());
    TitleArea->SetText(PictureTitle);
    AuthorArea->SetText(Picture.Author());
    Painter.ClearHistory(); // before the new layers, so the old picture's steps keep no copy
    Painter.LoadImage(Picture.Image(), true);
    sbPainter->show();
    ShowOpeningView();
    if (VxIni().StayColored() != 0)
        LoadKeptColoring();
    Painter.ClearHistory();
    ColoringChanged = false;
    LinesChanged = false;
}

// The line file first: installing a whole picture rebuilds the colour layer too. A file that
// cannot be read, or is not of the picture's size, is reported once and left out. A colouring
// kept in memory, because the save folder could not take it, is newer than any file.
void TfrmPaint::LoadKeptColoring() {
    const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex);
    if (!Files)
        return;
    const std::string& Entry = Catalog[std::size_t(PictureIndex)];
    if (const auto Kept = ColoringsInMemory.find(Entry); Kept != ColoringsInMemory.end()) {
        Painter.LoadBitmap(Kept->second.Lines, true);
        Painter.LoadBitmap(Kept->second.Colors, false);
        PainterHost->update();
        return;
    }
    bool Damaged = false;
    std::string Failure;
    auto LoadLayer = [&](const std::string& FileName, bool AsPicture) {
        if (!FileExists(FileName))
            return;
        try {
            TBitmap Image = LoadImageFile(ResolvePath(FileName));
            if (Image.Width() != Painter.PictureWidth() ||
                Image.Height() != Painter.PictureHeight()) {
                Damaged = true;
                MoveAside(FileName);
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
    PainterHost->update(); // the colour layer was replaced without a repaint

    if (Damaged)
        ShowWarning(LanguageMessage("msgDamagedColoring",
                                    "The colouring kept for \"%s\" was damaged and has been put "
                                    "aside.|The picture starts fresh.",
                                    {Entry}));
    else if (!Failure.empty())
        ShowWarning(Failure);
}

void TfrmPaint::HandleMissingPicture() {
    const std::string Entry = Catalog[std::size_t(PictureIndex)];
    sbPainter->hide();
    ColoringChanged = false;
    LinesChanged = false;
    Picture = TVxGraphic();
    PictureTitle.clear();
    PictureDescription.clear();
    TitleArea->SetText("");
    AuthorArea->SetText("");
    ShowThemedMessage("capNotFound", "msgNotFound", {Entry});
    DropMissingPicture();
    throw ESilentAbort();
}

void TfrmPaint::StepPicture(int Delta) {
    ShowPicture((SkippedIndex >= 0 ? SkippedIndex : PictureIndex) + Delta);
}

int TfrmPaint::StartPictureIndex() const {
    const QString Remembered = QString::fromStdString(VxIni().ReadCurrentPicture());
    if (Remembered.isEmpty())
        return 0;
    for (std::size_t I = 0; I < Catalog.size(); ++I)
        if (QString::fromStdString(Catalog[I]).compare(Remembered, Qt::CaseInsensitive) == 0)
            return int(I);
    return 0;
}

std::optional<TColoringFiles> TfrmPaint::ColoringFiles(int Index) const {
    if (Index < 0 || Index >= int(Catalog.size()))
        return std::nullopt;
    const std::string& Entry = Catalog[std::size_t(Index)];
    if (!IsEntryInsideFolder(Entry))
        return std::nullopt;
    TColoringFiles Files;
    Files.ColorFile = VxIni().SaveFolder() + ChangeFileExt(NativePath(Entry), SaveExtensions[0]);
    Files.LineFile = ChangeFileExt(Files.ColorFile, std::string(".Mask") + SaveExtensions[0]);
    return Files;
}

// A colouring not changed since it was shown is not written again, so an earlier kept one
// stays as it was. When the save folder cannot take it (full, read-only, gone), the child
// hears so once, and for the rest of the run colourings are kept in memory instead, as if
// they were to be forgotten at the end: paging and closing go on.
void TfrmPaint::StoreColoring() {
    if (PictureIndex < 0 || !ColoringChanged || VxIni().StayColored() == 0)
        return;
    const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex);
    if (!Files)
        return;
    if (!ColoringWriteFailed) {
        try {
            Painter.SaveToFile(Files->ColorFile, false);
            if (LinesChanged)
                Painter.SaveToFile(Files->LineFile, true);
            return;
        } catch (const std::exception&) {
            ColoringWriteFailed = true;
        }
        KeepColoringInMemory();
        ShowWarning(LanguageMessage("msgColoringNotKept",
                                    "Your colouring cannot be kept on this computer: the folder "
                                    "for it is full or locked.|It stays until Tintwick is closed.",
                                    {}));
        return;
    }
    KeepColoringInMemory();
}

void TfrmPaint::KeepColoringInMemory() {
    const std::string& Entry = Catalog[std::size_t(PictureIndex)];
    TKeptColoring& Kept = ColoringsInMemory[Entry];
    Kept.Colors = Painter.ColorLayer();
    Kept.Lines = MonoToColor(Painter.LineMask()); // may hold lines kept in a file before
}

// A crash while a colouring or a picture was written leaves its temporary beside it; ours are
// cleared away before anything new is written there.
void TfrmPaint::RemoveLeftoverTemporaries() const {
    std::set<std::string> Folders{VxIni().SaveFolder()};
    for (int I = 0; I < int(Catalog.size()); ++I)
        if (const std::optional<TColoringFiles> Files = ColoringFiles(I))
            Folders.insert(ExtractFileDir(Files->ColorFile));
    for (const std::string& Folder : Folders)
        RemoveStaleTemporaries(Folder, {SaveExtensions.begin(), SaveExtensions.end()});
}

void TfrmPaint::ForgetColoring() {
    if (PictureIndex < 0)
        return;
    if (const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex)) {
        DeleteFileIfExists(Files->ColorFile);
        DeleteFileIfExists(Files->LineFile);
        ColoringsInMemory.erase(Catalog[std::size_t(PictureIndex)]);
    }
    ColoringChanged = false;
    LinesChanged = false;
}

void TfrmPaint::DeleteAllColorings() {
    ColoringsInMemory.clear();
    for (int I = 0; I < int(Catalog.size()); ++I)
        if (const std::optional<TColoringFiles> Files = ColoringFiles(I)) {
            DeleteFileIfExists(Files->ColorFile);
            DeleteFileIfExists(Files->LineFile);
        }
}

void TfrmPaint::DropMissingPicture() {
    Catalog.erase(Catalog.begin() + PictureIndex);
    // A read-only catalogue keeps listing the picture: said once, and the child goes on.
    try {
        VxIni().WriteCatalog(Catalog);
    } catch (const std::exception& Error) {
        ShowWarning(Error.what());
    }
    if (PictureIndex >= int(Catalog.size()))
        --PictureIndex;
    ShowPicture(PictureIndex);
}

void TfrmPaint::ShowPictureInfo() {
    if (!HasPicture())
        return;
    const std::string& Author = Picture.Author();
    const bool Named = std::any_of(Author.begin(), Author.end(),
                                   [](char C) { return static_cast<unsigned char>(C) > ' '; });
    const std::string AuthorText = Named ? Author : ThemeSettings->MessageText("msgAnon");
    HideHint();
    ShowInfo(PictureTitle, PictureDescription, AuthorText);
}

void TfrmPaint::ShowThemedMessage(const std::string& CaptionKey, const std::string& MessageKey,
                                  const TFormatArgs& Args) {
    HideHint();
    ShowInfo(ThemeSettings->MessageText(CaptionKey), ThemeSettings->MessageFmt(MessageKey, Args),
             "");
}
