// Making the pictures page's small pictures as they are shown, and the rest in idle moments.
#include "parent/PictureListModelU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"
#include "parent/ParentTextsU.h"
#include "platform/QtConvertU.h"
#include "theme/ThemeSettingsU.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QPainter>

#include <algorithm>

namespace {

// The background making gives the event loop back after this long.
constexpr int BackgroundSliceMs = 8;
// Rows asked for long ago and not made yet are forgotten past this many: they have scrolled
// out of view, and the list asks again for what it shows.
constexpr std::size_t MaxWanted = 1024;

QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

bool IsPictureFileName(const std::string& FileName) {
    return SameTextAscii(ExtractFileExt(FileName), ".twk");
}

} // namespace

TPictureListModel::TPictureListModel(const TParentCatalog& Catalog, const std::string& CacheFolder,
                                     int Side, QObject* Parent)
    : QAbstractListModel(Parent), FCatalog(Catalog), FCache(CacheFolder, Side, Side),
      FKeepsOnDisk(!CacheFolder.empty()), FSide(Side), FBlank(Side, Side) {
    FBlank.fill(Qt::transparent);
    FTimer.setSingleShot(true);
    FTimer.setInterval(0);
    connect(&FTimer, &QTimer::timeout, this, &TPictureListModel::Tick);
    CatalogChanged();
}

void TPictureListModel::CatalogChanged() {
    beginResetModel();
    FWanted.clear();
    FUnreadable.clear();
    // Without a cache nothing made in the background would last: only what is shown is made.
    FDone.assign(FCatalog.Pictures().size(), !FKeepsOnDisk);
    FDoneCount = FKeepsOnDisk ? 0 : rowCount();
    FNextInBackground = 0;
    endResetModel();
    emit Progress(FDoneCount, rowCount());
    FTimer.start();
}

int TPictureListModel::rowCount(const QModelIndex& Parent) const {
    return Parent.isValid() ? 0 : int(FCatalog.Pictures().size());
}

TPictureListModel::TKey TPictureListModel::KeyOf(int Row) const {
    const TParentPicture& Picture = FCatalog.Pictures()[std::size_t(Row)];
    return Picture.Name + (Picture.Hidden ? "\n1" : "\n0");
}

// Before its file is read: the language file's title for the entry, else the file's name.
QString TPictureListModel::FallbackTitle(int Row) const {
    const std::string& Name = FCatalog.Pictures()[std::size_t(Row)].Name;
    const std::string Stem = ChangeFileExt(ExtractFileName(NativePath(Name)), "");
    return Q(ThemeSettings ? ThemeSettings->PictureTitle(Name, Stem) : Stem);
}

QVariant TPictureListModel::data(const QModelIndex& Index, int Role) const {
    const int Row = Index.row();
    if (!Index.isValid() || Row < 0 || Row >= rowCount())
        return {};
    const TParentPicture& Picture = FCatalog.Pictures()[std::size_t(Row)];
    if (Role == Qt::ToolTipRole)
        return Q(FCatalog.FileOf(Row));
    if (Role != Qt::DisplayRole && Role != Qt::DecorationRole)
        return {};
    const TShown* Shown = Find(KeyOf(Row));
    if (!Shown)
        Want(Row);
    if (Role == Qt::DecorationRole)
        return Shown ? Shown->Picture : FBlank;
    const QString Title = Shown ? Shown->Title : FallbackTitle(Row);
    return Picture.Hidden ? ParentText("PicturesHidden", Title) : Title;
}

Qt::ItemFlags TPictureListModel::flags(const QModelIndex& Index) const {
    const Qt::ItemFlags Flags = QAbstractListModel::flags(Index);
    if (!Index.isValid())
        return Flags | Qt::ItemIsDropEnabled;
    return Flags | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
}

QStringList TPictureListModel::mimeTypes() const {
    return {QLatin1String(RowMimeType)};
}

// The row and the entry's name: a drop after the book changed under it is refused.
QMimeData* TPictureListModel::mimeData(const QModelIndexList& Indexes) const {
    if (Indexes.size() != 1 || !Indexes.front().isValid())
        return nullptr;
    const int Row = Indexes.front().row();
    auto* Data = new QMimeData;
    Data->setData(QLatin1String(RowMimeType),
                  QByteArray::number(Row) + '\n' +
                      QByteArray::fromStdString(FCatalog.Pictures()[std::size_t(Row)].Name));
    return Data;
}

int TPictureListModel::DraggedRow(const QMimeData* Data) const {
    if (!Data || !Data->hasFormat(QLatin1String(RowMimeType)))
        return -1;
    const QByteArray Bytes = Data->data(QLatin1String(RowMimeType));
    const qsizetype Break = Bytes.indexOf('\n');
    bool Number = false;
    const int Row = Bytes.left(Break).toInt(&Number);
    if (Break < 0 || !Number || Row < 0 || Row >= rowCount() ||
        Bytes.mid(Break + 1).toStdString() != FCatalog.Pictures()[std::size_t(Row)].Name)
        return -1;
    return Row;
}

bool TPictureListModel::canDropMimeData(const QMimeData* Data, Qt::DropAction Action, int, int,
                                        const QModelIndex&) const {
    return Action == Qt::MoveAction && DraggedRow(Data) >= 0;
}

bool TPictureListModel::dropMimeData(const QMimeData* Data, Qt::DropAction Action, int Row,
                                     int Column, const QModelIndex& Parent) {
    if (!canDropMimeData(Data, Action, Row, Column, Parent) || !MoveRow)
        return false;
    const int From = DraggedRow(Data);
    int To = rowCount() - 1; // on the empty space after the last picture
    if (Parent.isValid())
        To = Parent.row();
    else if (Row >= 0)
        To = Row > From ? Row - 1 : Row; // Row is the place before the drop's book changes
    if (To != From)
        MoveRow(From, To);
    // The move is stored and shown already: the view must not remove the dragged row.
    return false;
}

bool TPictureListModel::IsMade(int Row) const {
    return Row >= 0 && Row < rowCount() && FKeptAt.count(KeyOf(Row)) != 0;
}

const TPictureListModel::TShown* TPictureListModel::Find(const TKey& Key) const {
    const auto Found = FKeptAt.find(Key);
    if (Found == FKeptAt.end())
        return nullptr;
    FKept.splice(FKept.begin(), FKept, Found->second);
    return &Found->second->second;
}

void TPictureListModel::Keep(const TKey& Key, TShown Shown) {
    if (const auto Found = FKeptAt.find(Key); Found != FKeptAt.end()) {
        FKept.erase(Found->second);
        FKeptAt.erase(Found);
    }
    FKept.emplace_front(Key, std::move(Shown));
    FKeptAt[Key] = FKept.begin();
    while (FKept.size() > KeptInMemory) {
        FKeptAt.erase(FKept.back().first);
        FKept.pop_back();
    }
}

void TPictureListModel::Want(int Row) const {
    if (FWanted.size() >= MaxWanted) {
        const auto Oldest =
            std::min_element(FWanted.begin(), FWanted.end(),
                             [](const auto& A, const auto& B) { return A.second < B.second; });
        FWanted.erase(Oldest);
    }
    FWanted.try_emplace(Row, FTurn, ++FAsked);
    if (!FTimer.isActive() && !FMaking)
        const_cast<QTimer&>(FTimer).start();
}

// One picture in view per turn of the event loop, so the list stays lively; with none
// wanted, a slice of background making.
void TPictureListModel::Tick() {
    if (FMaking)
        return;
    FMaking = true;
    ++FTurn;
    if (!MakeWanted())
        MakeInBackground();
    FMaking = false;
    if (!FWanted.empty() || FDoneCount < rowCount())
        FTimer.start();
}

bool TPictureListModel::MakeWanted() {
    while (!FWanted.empty()) {
        // The latest paint's rows, in the order it asked for them.
        const auto Next =
            std::max_element(FWanted.begin(), FWanted.end(), [](const auto& A, const auto& B) {
                return A.second.first != B.second.first ? A.second.first < B.second.first
                                                        : A.second.second > B.second.second;
            });
        const int Row = Next->first;
        FWanted.erase(Next);
        if (Row >= rowCount() || Find(KeyOf(Row)))
            continue;
        MakeShown(Row);
        return true;
    }
    return false;
}

TThumbnailSource TPictureListModel::SourceOf(int Row) const {
    TThumbnailSource Source;
    Source.PictureFile = FCatalog.FileOf(Row);
    return Source;
}

// The title from the file's header and the small picture from the cache, or made; a picture
// that cannot be read shows an empty frame under its entry's name.
void TPictureListModel::MakeShown(int Row) {
    const TParentPicture& Picture = FCatalog.Pictures()[std::size_t(Row)];
    const TThumbnailSource Source = SourceOf(Row);
    TShown Shown{FallbackTitle(Row), FBlank};
    if (IsPictureFileName(Source.PictureFile) && FileExists(Source.PictureFile) &&
        !FUnreadable.count(Picture.Name)) {
        try {
            TVxGraphic Header;
            Header.Load(Source.PictureFile, true);
            Shown.Title =
                Q(ThemeSettings ? ThemeSettings->PictureTitle(Picture.Name, Header.Title())
                                : Header.Title());
            const TBitmap Small = FCache.Thumbnail(Source);
            if (Small.Empty())
                throw std::runtime_error("unreadable");
            const QImage Image = ToQImage(Small);
            QPainter Painter(&Shown.Picture);
            if (Picture.Hidden)
                Painter.setOpacity(0.35);
            Painter.drawImage((FSide - Image.width()) / 2, (FSide - Image.height()) / 2, Image);
        } catch (...) {
            // Still listed, to be removed; what was wrong was said by the reader.
            FUnreadable.insert(Picture.Name);
        }
    }
    Keep(KeyOf(Row), std::move(Shown));
    ++FMadeCount;
    MarkDone(Row);
    const QModelIndex Index = index(Row);
    emit dataChanged(Index, Index, {Qt::DisplayRole, Qt::DecorationRole});
}

void TPictureListModel::MarkDone(int Row) {
    if (FDone[std::size_t(Row)])
        return;
    FDone[std::size_t(Row)] = true;
    ++FDoneCount;
    emit Progress(FDoneCount, rowCount());
}

// Into the cache only: what is made here is not held in memory. A picture whose small
// picture is in the cache already costs a look at three files' sizes and times.
void TPictureListModel::MakeInBackground() {
    QElapsedTimer Slice;
    Slice.start();
    const int Count = rowCount();
    while (FNextInBackground < Count && Slice.elapsed() < BackgroundSliceMs) {
        const int Row = FNextInBackground++;
        if (FDone[std::size_t(Row)])
            continue;
        const TThumbnailSource Source = SourceOf(Row);
        if (IsPictureFileName(Source.PictureFile) && FileExists(Source.PictureFile) &&
            !FileExists(FCache.CacheFile(Source)))
            FCache.Thumbnail(Source);
        MarkDone(Row);
    }
}
