// The undo history by tiles: what a step saves, how it is given back, and the byte limits.
#include "painting/LayerHistoryU.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <unistd.h>
#include <utility>

namespace {

constexpr int Tile = TLayerHistory::TileSize;

int TilesOf(int Pixels) {
    return (Pixels + Tile - 1) / Tile;
}

// The pixels of a run of tiles side by side in one row of tiles, clipped to the picture.
// A run is saved as one block, so a wide change copies long rows, not 96 bytes at a time.
struct TTileArea {
    int Left, Top, Width, Height;

    TTileArea(const TLayerHistory::TTileRun& Run, int PictureWidth, int PictureHeight)
        : Left(Run.Column * Tile), Top(Run.Row * Tile),
          Width(std::min(Run.Count * Tile, PictureWidth - Left)),
          Height(std::min(Tile, PictureHeight - Top)) {}

    std::size_t ColorRowBytes() const { return std::size_t(3) * Width; }
    std::size_t MaskRowBytes() const { return std::size_t(Width + 7) / 8; }
    std::size_t Bytes() const { return (ColorRowBytes() + MaskRowBytes()) * Height; }
    TRect Rect() const { return TRect{Left, Top, Left + Width, Top + Height}; }
};

template <std::size_t FixedBytes>
void CopyRows(std::uint8_t* To, std::ptrdiff_t ToStride, const std::uint8_t* From,
              std::ptrdiff_t FromStride, int Rows, std::size_t RowBytes) {
    for (int Y = 0; Y < Rows; ++Y, To += ToStride, From += FromStride)
        std::memcpy(To, From, FixedBytes ? FixedBytes : RowBytes);
}

// Copies Rows rows of RowBytes bytes between two strides. The rows of one or two whole tiles
// (a brush's usual run) have a length known at compile time, so their copies are a few moves
// instead of library calls.
void CopyRows(std::uint8_t* To, std::ptrdiff_t ToStride, const std::uint8_t* From,
              std::ptrdiff_t FromStride, int Rows, std::size_t RowBytes) {
    switch (RowBytes) {
    case 3 * Tile:
        return CopyRows<3 * Tile>(To, ToStride, From, FromStride, Rows, RowBytes);
    case 6 * Tile:
        return CopyRows<6 * Tile>(To, ToStride, From, FromStride, Rows, RowBytes);
    case Tile / 8:
        return CopyRows<Tile / 8>(To, ToStride, From, FromStride, Rows, RowBytes);
    case Tile / 4:
        return CopyRows<Tile / 4>(To, ToStride, From, FromStride, Rows, RowBytes);
    default:
        return CopyRows<0>(To, ToStride, From, FromStride, Rows, RowBytes);
    }
}

// Exchanges Bytes bytes at A with those at B, a stack buffer at a time.
void SwapBytes(std::uint8_t* A, std::uint8_t* B, std::size_t Bytes) {
    std::uint8_t Buffer[1024];
    while (Bytes > 0) {
        const std::size_t Part = std::min(Bytes, sizeof Buffer);
        std::memcpy(Buffer, A, Part);
        std::memcpy(A, B, Part);
        std::memcpy(B, Buffer, Part);
        A += Part;
        B += Part;
        Bytes -= Part;
    }
}

void SwapRows(std::uint8_t* Layer, std::ptrdiff_t LayerStride, std::uint8_t* Packed, int Rows,
              std::size_t RowBytes) {
    for (int Y = 0; Y < Rows; ++Y, Layer += LayerStride, Packed += RowBytes)
        SwapBytes(Layer, Packed, RowBytes);
}

// A run packed into a buffer: its colour rows, then its mask rows.
void PackTiles(const TTileArea& A, const TBitmap& Color, const TMonoBitmap& Mask,
               std::uint8_t* Out) {
    const std::size_t ColorBytes = A.ColorRowBytes(), MaskBytes = A.MaskRowBytes();
    CopyRows(Out, std::ptrdiff_t(ColorBytes), Color.Row(A.Top) + 3 * A.Left, Color.RowBytes(),
             A.Height, ColorBytes);
    CopyRows(Out + ColorBytes * std::size_t(A.Height), std::ptrdiff_t(MaskBytes),
             Mask.Row(A.Top) + A.Left / 8, Mask.RowBytes(), A.Height, MaskBytes);
}

void UnpackTiles(const TTileArea& A, const std::uint8_t* In, TBitmap& Color, TMonoBitmap& Mask) {
    const std::size_t ColorBytes = A.ColorRowBytes(), MaskBytes = A.MaskRowBytes();
    CopyRows(Color.Row(A.Top) + 3 * A.Left, Color.RowBytes(), In, std::ptrdiff_t(ColorBytes),
             A.Height, ColorBytes);
    CopyRows(Mask.Row(A.Top) + A.Left / 8, Mask.RowBytes(), In + ColorBytes * std::size_t(A.Height),
             std::ptrdiff_t(MaskBytes), A.Height, MaskBytes);
}

// Exchanges a run of the layers with its packed copy.
void SwapTiles(const TTileArea& A, std::uint8_t* Packed, TBitmap& Color, TMonoBitmap& Mask) {
    const std::size_t ColorBytes = A.ColorRowBytes(), MaskBytes = A.MaskRowBytes();
    SwapRows(Color.Row(A.Top) + 3 * A.Left, Color.RowBytes(), Packed, A.Height, ColorBytes);
    SwapRows(Mask.Row(A.Top) + A.Left / 8, Mask.RowBytes(),
             Packed + ColorBytes * std::size_t(A.Height), A.Height, MaskBytes);
}

} // namespace

std::size_t TLayerHistory::DefaultMemoryLimit() {
    const long Pages = sysconf(_SC_PHYS_PAGES);
    const long PageSize = sysconf(_SC_PAGE_SIZE);
    if (Pages <= 0 || PageSize <= 0)
        return std::size_t(-1);
    return std::size_t(Pages) / 4 * std::size_t(PageSize);
}

TLayerHistory::TSavedPixels& TLayerHistory::TSavedPixels::operator=(TSavedPixels&& Other) noexcept {
    if (this != &Other) {
        std::free(FData);
        FData = std::exchange(Other.FData, nullptr);
        FSize = std::exchange(Other.FSize, 0);
    }
    return *this;
}

TLayerHistory::TSavedPixels::~TSavedPixels() {
    std::free(FData);
}

void TLayerHistory::TSavedPixels::Resize(std::size_t Bytes) {
    if (Bytes == 0) {
        std::free(FData);
        FData = nullptr;
        FSize = 0;
        return;
    }
    void* Data = std::realloc(FData, Bytes);
    if (!Data)
        throw std::bad_alloc();
    FData = static_cast<std::uint8_t*>(Data);
    FSize = Bytes;
}

std::size_t TLayerHistory::TStep::Bytes() const {
    return Whole ? Color.Size() + Mask.Size() : Used;
}

void TLayerHistory::BeginStep(int MaxSteps, int Width, int Height) {
    DropRedo();
    if (MaxSteps <= 0)
        return;
    while (FSteps.size() >= std::size_t(MaxSteps)) {
        FBytes -= FSteps.front().Bytes();
        Retire(std::move(FSteps.front()));
        FSteps.pop_front();
    }
    TStep Step = std::exchange(FSpare, TStep{});
    if (Step.Whole) { // its copies' memory waits for the next whole step
        FSpareColor = std::move(Step.Color);
        FSpareMask = std::move(Step.Mask);
    }
    Step.Whole = false;
    Step.Color = TBitmap();
    Step.Mask = TMonoBitmap();
    Step.TilesAcross = TilesOf(Width);
    Step.Saved.assign(std::size_t(Step.TilesAcross) * std::size_t(TilesOf(Height)), 0);
    Step.Tiles.clear();
    Step.Used = 0;
    Step.Grown = false;
    FSteps.push_back(std::move(Step));
}

// The tiles listed in the step from First on are copied in, the step's buffer grown once for
// all of them (by half again at least, and never cleared: every byte is written).
void TLayerHistory::PackNewTiles(TStep& Step, std::size_t First, const TBitmap& Color,
                                 const TMonoBitmap& Mask) {
    std::size_t Bytes = 0;
    for (std::size_t I = First; I < Step.Tiles.size(); ++I)
        Bytes += TTileArea(Step.Tiles[I], Color.Width(), Color.Height()).Bytes();
    if (Step.Used + Bytes > Step.Pixels.Size()) {
        Step.Pixels.Resize(
            std::max(Step.Used + Bytes, Step.Pixels.Size() + Step.Pixels.Size() / 2));
        Step.Grown = true;
    }
    for (std::size_t I = First; I < Step.Tiles.size(); ++I) {
        const TTileArea Area(Step.Tiles[I], Color.Width(), Color.Height());
        PackTiles(Area, Color, Mask, Step.Pixels.Data() + Step.Used);
        Step.Used += Area.Bytes();
    }
    FBytes += Bytes;
}

// Lists the unsaved tiles of one row of tiles as runs. A run listed since First (not packed
// yet) that ends where a new one begins takes it in.
void TLayerHistory::ListTileRange(TStep& Step, std::size_t First, int Row, int FirstColumn,
                                  int LastColumn) {
    std::uint8_t* Saved = Step.Saved.data() + std::size_t(Row) * Step.TilesAcross;
    for (int Column = FirstColumn; Column <= LastColumn; ++Column) {
        // A fill finds row after row of a band of tiles saved already: skip them at once.
        const void* Unsaved = std::memchr(Saved + Column, 0, std::size_t(LastColumn - Column + 1));
        if (!Unsaved)
            return;
        Column = int(static_cast<const std::uint8_t*>(Unsaved) - Saved);
        Saved[Column] = 1;
        if (Step.Tiles.size() > First) {
            TTileRun& Last = Step.Tiles.back();
            if (Last.Row == Row && Last.Column + Last.Count == Column) {
                ++Last.Count;
                continue;
            }
        }
        Step.Tiles.push_back(TTileRun{Row, Column, 1});
    }
}

void TLayerHistory::SaveRect(const TRect& R, const TBitmap& Color, const TMonoBitmap& Mask) {
    DropRedo();
    const TRect Area = IntersectRect(R, TRect{0, 0, Color.Width(), Color.Height()});
    if (FSteps.empty() || FSteps.back().Whole || Area.IsEmpty())
        return;
    TStep& Step = FSteps.back();
    const std::size_t First = Step.Tiles.size();
    for (int Row = Area.Top / Tile; Row <= (Area.Bottom - 1) / Tile; ++Row)
        ListTileRange(Step, First, Row, Area.Left / Tile, (Area.Right - 1) / Tile);
    PackNewTiles(Step, First, Color, Mask);
    KeepWithinLimit();
}

void TLayerHistory::SaveSpans(std::span<const TSpan> Spans, const TBitmap& Color,
                              const TMonoBitmap& Mask) {
    DropRedo();
    if (FSteps.empty() || FSteps.back().Whole)
        return;
    TStep& Step = FSteps.back();
    const std::size_t First = Step.Tiles.size();
    for (const TSpan& S : Spans)
        if (S.Left < S.Right)
            ListTileRange(Step, First, S.Y / Tile, S.Left / Tile, (S.Right - 1) / Tile);
    PackNewTiles(Step, First, Color, Mask);
    KeepWithinLimit();
}

void TLayerHistory::SaveAll(const TBitmap& Color, const TMonoBitmap& Mask) {
    DropRedo();
    if (FSteps.empty() || FSteps.back().Whole)
        return;
    // The layers as they are, with the tiles saved so far put back: the layers from before
    // the step.
    TStep& Step = FSteps.back();
    FBytes -= Step.Bytes();
    Step.Color = std::exchange(FSpareColor, TBitmap());
    Step.Mask = std::exchange(FSpareMask, TMonoBitmap());
    Step.Color = Color; // into the spare memory when it is large enough
    Step.Mask = Mask;
    const std::uint8_t* In = Step.Pixels.Data();
    for (const TTileRun& Run : Step.Tiles) {
        const TTileArea Area(Run, Color.Width(), Color.Height());
        UnpackTiles(Area, In, Step.Color, Step.Mask);
        In += Area.Bytes();
    }
    Step.Whole = true;
    Step.Pixels = TSavedPixels();
    std::vector<std::uint8_t>().swap(Step.Saved);
    std::vector<TTileRun>().swap(Step.Tiles);
    Step.Used = 0;
    FBytes += Step.Bytes();
    KeepWithinLimit();
}

void TLayerHistory::FitNewestStep() {
    if (FSteps.empty() || !FSteps.back().Grown)
        return;
    TStep& Step = FSteps.back();
    Step.Pixels.Resize(Step.Used);
    Step.Grown = false;
}

// Gives the layers the step's pixels and the step the layers' pixels it covered.
void TLayerHistory::Exchange(TStep& Step, TBitmap& Color, TMonoBitmap& Mask, TRect& Changed) {
    if (Step.Whole) { // the copies may change size, and so the bytes the step holds
        FBytes -= Step.Bytes();
        std::swap(Color, Step.Color);
        std::swap(Mask, Step.Mask);
        FBytes += Step.Bytes();
        Changed = TRect{0, 0, Color.Width(), Color.Height()};
        return;
    }
    Changed = TRect{};
    std::uint8_t* Packed = Step.Pixels.Data();
    for (const TTileRun& Run : Step.Tiles) {
        const TTileArea Area(Run, Color.Width(), Color.Height());
        SwapTiles(Area, Packed, Color, Mask);
        Packed += Area.Bytes();
        Changed = Changed.IsEmpty() ? Area.Rect() : UnionRect(Changed, Area.Rect());
    }
}

bool TLayerHistory::Undo(TBitmap& Color, TMonoBitmap& Mask, TRect& Changed) {
    if (FSteps.empty())
        return false;
    Exchange(FSteps.back(), Color, Mask, Changed);
    FRedoSteps.push_back(std::move(FSteps.back()));
    FSteps.pop_back();
    return true;
}

bool TLayerHistory::Redo(TBitmap& Color, TMonoBitmap& Mask, TRect& Changed) {
    if (FRedoSteps.empty())
        return false;
    Exchange(FRedoSteps.back(), Color, Mask, Changed);
    FSteps.push_back(std::move(FRedoSteps.back()));
    FRedoSteps.pop_back();
    return true;
}

void TLayerHistory::DropRedo() {
    while (!FRedoSteps.empty()) {
        FBytes -= FRedoSteps.back().Bytes();
        Retire(std::move(FRedoSteps.back()));
        FRedoSteps.pop_back();
    }
}

void TLayerHistory::Clear() {
    FSteps.clear();
    FRedoSteps.clear();
    ReleaseSpares();
    FBytes = 0;
    FLimitReported = false;
}

void TLayerHistory::ReleaseSpares() {
    FSpare = TStep{};
    FSpareColor = TBitmap();
    FSpareMask = TMonoBitmap();
}

void TLayerHistory::Retire(TStep&& Step) {
    FSpare = std::move(Step);
}

// Drops the oldest steps while the history holds more than the machine can spare. (A step
// never holds more than a whole copy of its layers, so MaxSteps alone keeps the history
// within MaxSteps whole copies.)
void TLayerHistory::KeepWithinLimit() {
    if (FBytes <= MemoryLimit)
        return;
    ReleaseSpares();
    while (FBytes > MemoryLimit && FSteps.size() > 1) {
        FBytes -= FSteps.front().Bytes();
        FSteps.pop_front();
    }
    if (!FLimitReported) {
        FLimitReported = true;
        std::clog << "tintwick: the undo history keeps " << FSteps.size()
                  << " steps, to stay within " << (MemoryLimit >> 20) << " MiB of memory\n";
    }
}
