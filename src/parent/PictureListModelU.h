// The pictures page's list as a lazy model: a picture's small picture and title are made only
// when the list shows it, those in view first, in idle moments of the event loop; the rest of
// the book is then made into the thumbnail cache in the background. Only a bounded number of
// small pictures is kept in memory, so memory follows what is shown, not the book.
#pragma once

#include "model/ThumbnailsU.h"
#include "parent/ParentCatalogU.h"

#include <QAbstractListModel>
#include <QPixmap>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

class TPictureListModel : public QAbstractListModel {
    Q_OBJECT
public:
    // Small pictures of Side x Side, kept on disk below CacheFolder (empty: none kept).
    TPictureListModel(const TParentCatalog& Catalog, const std::string& CacheFolder, int Side,
                      QObject* Parent = nullptr);

    // The catalogue was read again: every row is asked for anew.
    void CatalogChanged();

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    // The title, the small picture (a blank one until it is made) and the file as a tip.
    QVariant data(const QModelIndex& Index, int Role) const override;

    // Dragging a picture to another place: the list's drop hands the move to MoveRow (the
    // picture's row, its new place), which stores it and shows the book again.
    std::function<void(int From, int To)> MoveRow;
    static constexpr const char* RowMimeType = "application/x-tintwick-picture-row";
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction; }
    Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& Indexes) const override;
    bool canDropMimeData(const QMimeData* Data, Qt::DropAction Action, int Row, int Column,
                         const QModelIndex& Parent) const override;
    // Dropped on a picture: the dragged one takes its place; between two: it goes there.
    bool dropMimeData(const QMimeData* Data, Qt::DropAction Action, int Row, int Column,
                      const QModelIndex& Parent) override;

    // True when the row's small picture is made and held in memory.
    bool IsMade(int Row) const;
    // Small pictures made or read back since the model was made (for tests and benchmarks).
    int MadeCount() const { return FMadeCount; }
    // Rows whose small picture is in the cache or cannot be made, of all rows.
    int DoneCount() const { return FDoneCount; }
    // At most this many small pictures are held in memory.
    static constexpr std::size_t KeptInMemory = 256;

signals:
    // How far the background making has come; Done == Count when it is finished.
    void Progress(int Done, int Count);

private:
    struct TShown {
        QString Title;
        QPixmap Picture;
    };
    using TKey = std::string; // entry name and hidden mark: a move keeps what was made

    TKey KeyOf(int Row) const;
    // The row a drag carries, -1 when Data is not one of this list's.
    int DraggedRow(const QMimeData* Data) const;
    QString FallbackTitle(int Row) const;
    void Want(int Row) const;
    void Tick();
    bool MakeWanted();
    void MakeInBackground();
    void MakeShown(int Row);
    void Keep(const TKey& Key, TShown Shown);
    const TShown* Find(const TKey& Key) const;
    void MarkDone(int Row);
    TThumbnailSource SourceOf(int Row) const;

    const TParentCatalog& FCatalog;
    TThumbnailCache FCache;
    bool FKeepsOnDisk;
    int FSide;
    QPixmap FBlank;
    QTimer FTimer;
    bool FMaking = false; // a warning box while making runs the event loop again

    // Most recently used first.
    mutable std::list<std::pair<TKey, TShown>> FKept;
    mutable std::unordered_map<TKey, std::list<std::pair<TKey, TShown>>::iterator> FKeptAt;
    // Rows the list asked for and did not get yet, by when they were asked for: the latest
    // request is answered first, those of the same paint in their order.
    mutable std::map<int, std::pair<std::uint64_t, std::uint64_t>> FWanted;
    mutable std::uint64_t FAsked = 0;
    std::uint64_t FTurn = 0;
    std::set<std::string> FUnreadable; // said once, not read again

    std::vector<bool> FDone;
    int FDoneCount = 0;
    int FNextInBackground = 0;
    int FMadeCount = 0;
};
