// Paging through the catalogue, the picture on the painter, kept colourings, vanished
// pictures and the picture information.
#include "app/PaintFRM.h"

#include "files/AppUtilsU.h"
#include "files/FileIoU.h"
#include "files/VxCommonU.h"
#include "platform/ControlHostU.h"
#include "theme/DlgInfoF.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QString>

#include <filesystem>
#include <utility>

namespace {

// A message of the language file, or the program's own text when the file has none.
std::string LanguageMessage(const std::string& Key, const std::string& Default,
                            const TFormatArgs& Args) {
    const std::string Text = ThemeSettings->LangIni->ReadString("Message", Key, "");
    return FormatText(BarsToLineBreaks(Text.empty() ? Default : Text), Args);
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
// showing.
void MoveAside(const std::string& FileName) {
    const std::string Path = ResolvePath(FileName);
    std::error_code Ignored;
    std::filesystem::rename(Path, Path + ".damaged", Ignored);
}

} // namespace

void TfrmPaint::ShowPicture(int Index) {
    if (Catalog.empty())
        return;
    StoreColoring();
    const int Shown = PictureIndex;
    PictureIndex = WrapIndex(Index, int(Catalog.size()));
    if (Started)
        PlayEffect(sePageTurn);

    const std::string Entry = Catalog[std::size_t(PictureIndex)];
    if (!IsEntryInsideFolder(Entry)) {
        PictureIndex = Shown;
        AbortWithText(LanguageMessage(
            "msgOutsideCatalog", "The picture \"%s\" is not inside the picture folder.", {Entry}));
    }
    const std::string Path = VxIni().CatalogFile(Entry);
    if (!FileExists(Path))
        HandleMissingPicture();

    // The previous picture stays on screen, under its own entry, when this one cannot be read.
    TVxGraphic Loaded;
    try {
        Loaded.LoadFromFile(Path);
    } catch (...) {
        PictureIndex = Shown;
        throw;
    }
    InstallPicture(std::move(Loaded));
}

void TfrmPaint::InstallPicture(TVxGraphic&& Loaded) {
    Picture = std::move(Loaded);
    TitleArea->SetText(Picture.Title());
    AuthorArea->SetText(Picture.Author());
    Painter.ClearHistory(); // before the new layers, so the old picture's steps keep no copy
    Painter.LoadImage(Picture.Image(), true);
    sbPainter->show();
    LayoutPainter();
    sbPainter->horizontalScrollBar()->setValue(0);
    sbPainter->verticalScrollBar()->setValue(0);
    if (VxIni().StayColored() != 0)
        LoadKeptColoring();
    Painter.ClearHistory();
    ColoringChanged = false;
    LinesChanged = false;
}

// The line file first: installing a whole picture rebuilds the colour layer too. A file that
// cannot be read, or is not of the picture's size, is reported once and left out.
void TfrmPaint::LoadKeptColoring() {
    const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex);
    if (!Files)
        return;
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

    const std::string& Entry = Catalog[std::size_t(PictureIndex)];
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
    TitleArea->SetText("");
    AuthorArea->SetText("");
    ShowThemedMessage("capNotFound", "msgNotFound", {Entry});
    DropMissingPicture();
    throw ESilentAbort();
}

void TfrmPaint::StepPicture(int Delta) {
    ShowPicture(PictureIndex + Delta);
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
// stays as it was. A failed write reaches the caller before anything on screen changes.
void TfrmPaint::StoreColoring() {
    if (PictureIndex < 0 || !ColoringChanged || VxIni().StayColored() == 0)
        return;
    const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex);
    if (!Files)
        return;
    Painter.SaveToFile(Files->ColorFile, false);
    if (LinesChanged)
        Painter.SaveToFile(Files->LineFile, true);
}

void TfrmPaint::ForgetColoring() {
    if (PictureIndex < 0)
        return;
    if (const std::optional<TColoringFiles> Files = ColoringFiles(PictureIndex)) {
        DeleteFileIfExists(Files->ColorFile);
        DeleteFileIfExists(Files->LineFile);
    }
    ColoringChanged = false;
    LinesChanged = false;
}

void TfrmPaint::DeleteAllColorings() {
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
    ShowInfo(Picture.Title(), Picture.Description(), AuthorText);
}

void TfrmPaint::ShowThemedMessage(const std::string& CaptionKey, const std::string& MessageKey,
                                  const TFormatArgs& Args) {
    HideHint();
    ShowInfo(ThemeSettings->MessageText(CaptionKey), ThemeSettings->MessageFmt(MessageKey, Args),
             "");
}
