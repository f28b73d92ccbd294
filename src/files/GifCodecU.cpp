// GIF reading and writing through giflib, streamed from a byte source and into a byte sink; the
// codes of the image data are read by our own decoder (GifLzwU), which is faster.
#include "files/ImageFilesU.h"

#include "files/AppUtilsU.h"
#include "files/GifLzwU.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <exception>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// Reading

struct TGifReadContext {
    TByteSource* Source = nullptr;
};

// giflib wants exactly Count bytes; a source may deliver fewer per call without being at the end.
int ReadFromSource(GifFileType* Gif, GifByteType* Buffer, int Count) {
    auto* Context = static_cast<TGifReadContext*>(Gif->UserData);
    std::size_t Done = 0;
    try {
        while (Done < std::size_t(Count)) {
            std::size_t N = Context->Source->Read(Buffer + Done, std::size_t(Count) - Done);
            if (N == 0)
                break;
            Done += N;
        }
    } catch (...) {
        // giflib is C: a read error becomes a short read, which it reports as a failure.
    }
    return int(Done);
}

std::string GifErrorText(int Code) {
    switch (Code) {
    case D_GIF_ERR_NOT_GIF_FILE:
        return "Not a GIF file";
    case D_GIF_ERR_READ_FAILED:
    case D_GIF_ERR_EOF_TOO_SOON:
        return "GIF file is truncated";
    case D_GIF_ERR_NOT_ENOUGH_MEM:
        return "Not enough memory to read the GIF file";
    default:
        break;
    }
    const char* Text = GifErrorString(Code);
    return std::string("GIF file is damaged: ") + (Text ? Text : "unknown error");
}

struct TGifCloser {
    void operator()(GifFileType* Gif) const {
        int Error = 0;
        DGifCloseFile(Gif, &Error);
    }
};
using TGifReader = std::unique_ptr<GifFileType, TGifCloser>;

[[noreturn]] void ThrowGifError(GifFileType* Gif) {
    throw EImageError(GifErrorText(Gif->Error));
}

// Clears bits [From, To) of a 1-bit row, whole bytes at a time.
void ClearBits(std::uint8_t* Row, int From, int To) {
    while (From < To && (From & 7) != 0) {
        Row[From >> 3] &= std::uint8_t(~(0x80 >> (From & 7)));
        ++From;
    }
    const int Bytes = (To - From) >> 3;
    std::memset(Row + (From >> 3), 0, std::size_t(std::max(Bytes, 0)));
    for (From += Bytes * 8; From < To; ++From)
        Row[From >> 3] &= std::uint8_t(~(0x80 >> (From & 7)));
}

// An image block's colour table as the canvas's bytes: blue, green, red and a spare byte per
// index, so a pixel is one four-byte copy. Indexes beyond the table show black.
struct TBlockColors {
    std::array<std::uint32_t, 256> Bgr{};
    int TransparentIndex = -1;

    TBlockColors(const ColorMapObject& Map, int ATransparentIndex)
        : TransparentIndex(ATransparentIndex) {
        for (int I = 0; I < std::min(Map.ColorCount, 256); ++I)
            Bgr[std::size_t(I)] = std::uint32_t(Map.Colors[I].Blue) |
                                  std::uint32_t(Map.Colors[I].Green) << 8 |
                                  std::uint32_t(Map.Colors[I].Red) << 16;
    }
};

// Blocks are drawn onto the canvas in file order: an opaque pixel paints and clears the
// transparency bit; a transparent pixel leaves what is there, so a pixel no block covers keeps
// the canvas white and stays transparent.
class TGifCanvas {
public:
    // Covered: the first block fills the whole canvas with opaque pixels, so no pixel shows
    // the white underneath. Either way every pixel is written, so none is cleared first.
    TGifCanvas(int Width, int Height, bool Covered)
        : FImage{TBitmap::Unset(Width, Height), TMonoBitmap(Width, Height, true), false} {
        if (!Covered)
            FImage.Pixels.Fill(clWhite);
    }

    void DrawRow(int Y, int Left, const GifPixelType* Indexes, int Count,
                 const TBlockColors& Colors) {
        if (Y < 0 || Y >= FImage.Pixels.Height())
            return;
        const int First = std::max(0, -Left);
        const int Last = std::min(Count, FImage.Pixels.Width() - Left);
        if (First >= Last)
            return;
        std::uint8_t* Row = FImage.Pixels.Row(Y);
        std::uint8_t* Bits = FImage.Transparency.Row(Y);
        const int Transparent = Colors.TransparentIndex;
        if (Transparent < 0 || std::find(Indexes + First, Indexes + Last,
                                         GifPixelType(Transparent)) == Indexes + Last) {
            // Every pixel opaque: the whole run paints and its bits clear together.
            std::uint8_t* P = Row + 3 * (Left + First);
            int I = First;
            for (; I + 1 < Last; ++I, P += 3) // four bytes per pixel; the next one overwrites
                std::memcpy(P, &Colors.Bgr[Indexes[I]], 4);
            std::memcpy(P, &Colors.Bgr[Indexes[I]], 3);
            ClearBits(Bits, Left + First, Left + Last);
            return;
        }
        for (int I = First; I < Last; ++I) {
            const int X = Left + I;
            const bool IsTransparent = Indexes[I] == Transparent;
            if (IsTransparent && !((Bits[X >> 3] >> (7 - (X & 7))) & 1))
                continue; // something opaque is already there
            std::memcpy(Row + 3 * X, &Colors.Bgr[Indexes[I]], 3);
            if (!IsTransparent)
                Bits[X >> 3] &= std::uint8_t(~(0x80 >> (X & 7)));
        }
    }

    int Width() const { return FImage.Pixels.Width(); }
    int Height() const { return FImage.Pixels.Height(); }

    TGifImage Finish() {
        const TMonoBitmap& Mask = FImage.Transparency;
        const int WholeBytes = Mask.Width() / 8, RestBits = Mask.Width() % 8;
        const auto RestMask = std::uint8_t(0xFF00 >> RestBits);
        for (int Y = 0; Y < Mask.Height() && !FImage.HasTransparency; ++Y) {
            const std::uint8_t* Row = Mask.Row(Y);
            FImage.HasTransparency =
                std::any_of(Row, Row + WholeBytes, [](std::uint8_t B) { return B != 0; }) ||
                (RestBits > 0 && (Row[WholeBytes] & RestMask) != 0);
        }
        if (!FImage.HasTransparency)
            FImage.Transparency = TMonoBitmap();
        return std::move(FImage);
    }

private:
    TGifImage FImage;
};

// Row order of an interlaced image: four passes.
std::vector<int> RowOrder(int Height, bool Interlaced) {
    std::vector<int> Rows;
    Rows.reserve(std::size_t(Height));
    if (!Interlaced) {
        for (int Y = 0; Y < Height; ++Y)
            Rows.push_back(Y);
        return Rows;
    }
    constexpr std::array<int, 4> Start{0, 4, 2, 1};
    constexpr std::array<int, 4> Step{8, 8, 4, 2};
    for (int Pass = 0; Pass < 4; ++Pass)
        for (int Y = Start[Pass]; Y < Height; Y += Step[Pass])
            Rows.push_back(Y);
    return Rows;
}

void SkipImageData(GifFileType* Gif) {
    int CodeSize = 0;
    GifByteType* Block = nullptr;
    if (DGifGetCode(Gif, &CodeSize, &Block) == GIF_ERROR)
        ThrowGifError(Gif);
    while (Block)
        if (DGifGetCodeNext(Gif, &Block) == GIF_ERROR)
            ThrowGifError(Gif);
}

// giflib reads the block's data sub-blocks; their codes are decoded here, faster than giflib
// does, and each row goes to Draw(Y, Indexes) as soon as it is complete. The data must hold
// every pixel; what follows the last one is passed over.
template <class TDraw>
void DecodeImageData(GifFileType* Gif, const GifImageDesc& Desc, const TDraw& Draw) {
    int MinCodeSize = 0;
    GifByteType* Block = nullptr;
    if (DGifGetCode(Gif, &MinCodeSize, &Block) == GIF_ERROR)
        ThrowGifError(Gif);
    const auto Width = std::size_t(Desc.Width);
    TGifLzwDecoder Decoder(MinCodeSize, Width * std::size_t(Desc.Height));
    // Sub-blocks are taken in batches, so the decoder runs long stretches at a time.
    constexpr std::size_t kBatch = 16 * 1024;
    std::size_t Wanted = 0;
    for (int Y : RowOrder(Desc.Height, Desc.Interlace)) {
        Wanted += Width;
        while (Decoder.DecodeUntil(Wanted) < Wanted) {
            if (Decoder.Stop() == TGifLzwDecoder::TStop::EndCode)
                throw EImageError("GIF file is damaged: an image ends before its last pixel");
            if (Decoder.Stop() == TGifLzwDecoder::TStop::BadCode)
                throw EImageError("GIF file is damaged: unknown code in the image data");
            if (!Block)
                throw EImageError("GIF file is damaged: the image data ends too soon");
            do {
                Decoder.AddCodes(Block + 1, Block[0]);
                if (DGifGetCodeNext(Gif, &Block) == GIF_ERROR)
                    ThrowGifError(Gif);
            } while (Block && Decoder.UnreadBytes() < kBatch);
        }
        Draw(Y, Decoder.Indexes() + (Wanted - Width));
    }
    while (Block)
        if (DGifGetCodeNext(Gif, &Block) == GIF_ERROR)
            ThrowGifError(Gif);
}

// Decoding work is bounded by the picture's own size: a later block that reaches beyond the
// canvas is passed over undecoded (the canvas would cut it off anyway), and so is every block
// once the blocks decoded cover the canvas this many times over (our own files cover it once),
// so a small file cannot make the reader decode gigapixels.
constexpr long long kDecodedAreaLimit = 8;

bool LiesInside(const GifImageDesc& Desc, int CanvasWidth, int CanvasHeight) {
    return Desc.Left >= 0 && Desc.Top >= 0 && (long long)Desc.Left + Desc.Width <= CanvasWidth &&
           (long long)Desc.Top + Desc.Height <= CanvasHeight;
}

// The canvas may reach beyond the first block by this many pixels whatever the data, so a
// small picture on a larger screen reads as ever; beyond it the bytes left must be able to
// hold the canvas, so a size field alone never takes memory.
constexpr std::uint64_t kCanvasWithoutData = 1 << 20;

// The most pixels the rest of the file could hold, or no bound when the source cannot tell.
std::uint64_t PixelsTheDataCanHold(GifFileType* Gif) {
    const std::optional<std::uint64_t> Left =
        static_cast<TGifReadContext*>(Gif->UserData)->Source->Remaining();
    if (!Left)
        return std::numeric_limits<std::uint64_t>::max();
    return TGifLzwDecoder::MaxPixelsIn(std::min<std::uint64_t>(*Left, std::uint64_t(1) << 40));
}

[[noreturn]] void ThrowTooShortFor(long long Width, long long Height) {
    throw EImageError(FormatText("GIF file is truncated: its data cannot hold %d x %d pixels",
                                 {std::int64_t(Width), std::int64_t(Height)}));
}

// Reads one image block onto the canvas.
void ReadImageBlock(GifFileType* Gif, std::unique_ptr<TGifCanvas>& Canvas, int TransparentIndex,
                    long long& DecodedPixels) {
    if (DGifGetImageDesc(Gif) == GIF_ERROR)
        ThrowGifError(Gif);
    const GifImageDesc& Desc = Gif->Image;
    const std::uint64_t CanHold = PixelsTheDataCanHold(Gif);
    if (!Canvas) {
        // A logical screen smaller than the first image grows to hold it.
        const long long W = std::max<long long>(Gif->SWidth, (long long)Desc.Left + Desc.Width);
        const long long H = std::max<long long>(Gif->SHeight, (long long)Desc.Top + Desc.Height);
        CheckImageSize(W, H, "GIF");
        if (std::uint64_t(W * H) > std::max(CanHold, kCanvasWithoutData))
            ThrowTooShortFor(W, H);
        const bool Covered = Desc.Left == 0 && Desc.Top == 0 && Desc.Width == W &&
                             Desc.Height == H && TransparentIndex < 0;
        Canvas = std::make_unique<TGifCanvas>(int(W), int(H), Covered);
    }
    const long long Area = (long long)Desc.Width * Desc.Height;
    const long long CanvasArea = (long long)Canvas->Width() * Canvas->Height();
    if (Desc.Width <= 0 || Desc.Height <= 0 ||
        !LiesInside(Desc, Canvas->Width(), Canvas->Height()) ||
        DecodedPixels + Area > kDecodedAreaLimit * CanvasArea) {
        SkipImageData(Gif);
        return;
    }
    // Every pixel of a block must be in its data; a block its bytes cannot hold is refused
    // before the decoder takes memory for it.
    if (std::uint64_t(Area) > CanHold)
        ThrowTooShortFor(Desc.Width, Desc.Height);
    DecodedPixels += Area;
    const ColorMapObject* Map = Desc.ColorMap ? Desc.ColorMap : Gif->SColorMap;
    if (!Map)
        throw EImageError("GIF image has no colour table");
    const TBlockColors Colors(*Map, TransparentIndex);
    DecodeImageData(Gif, Desc, [&](int Y, const GifPixelType* Indexes) {
        Canvas->DrawRow(Desc.Top + Y, Desc.Left, Indexes, Desc.Width, Colors);
    });
}

// Reads an extension; a graphic control block sets the transparency and delay of the next image.
void ReadExtension(GifFileType* Gif, GraphicsControlBlock& Control) {
    int Code = 0;
    GifByteType* Block = nullptr;
    if (DGifGetExtension(Gif, &Code, &Block) == GIF_ERROR)
        ThrowGifError(Gif);
    if (Code == GRAPHICS_EXT_FUNC_CODE && Block && Block[0] == 4)
        DGifExtensionToGCB(Block[0], Block + 1, &Control);
    while (Block)
        if (DGifGetExtensionNext(Gif, &Block) == GIF_ERROR)
            ThrowGifError(Gif);
}

GraphicsControlBlock NoControl() {
    GraphicsControlBlock Control{};
    Control.DisposalMode = DISPOSAL_UNSPECIFIED;
    Control.TransparentColor = NO_TRANSPARENT_COLOR;
    return Control;
}

// ---------------------------------------------------------------------------------------------
// Writing

struct TGifWriteContext {
    TByteSink* Sink = nullptr;
    std::exception_ptr Failure;
};

int WriteToSink(GifFileType* Gif, const GifByteType* Buffer, int Count) {
    auto* Context = static_cast<TGifWriteContext*>(Gif->UserData);
    if (Context->Failure)
        return 0;
    try {
        Context->Sink->Write(Buffer, std::size_t(Count));
        return Count;
    } catch (...) {
        Context->Failure = std::current_exception();
        return 0;
    }
}

// 0x00RRGGBB of a pixel, the key for colour tables.
std::uint32_t PixelKey(const std::uint8_t* P) {
    return (std::uint32_t(P[2]) << 16) | (std::uint32_t(P[1]) << 8) | P[0];
}

// The key of pixel X of a row of Width pixels, by one word load where the word stays inside
// the row (the last pixel's fourth byte may lie beyond the picture).
inline std::uint32_t KeyAt(const std::uint8_t* Row, int X, int Width) {
    if constexpr (std::endian::native == std::endian::little)
        if (X + 1 < Width) {
            std::uint32_t Word;
            std::memcpy(&Word, Row + 3 * X, 4);
            return Word & 0xFFFFFF;
        }
    return PixelKey(Row + 3 * X);
}

// A rectangle of the picture with at most 256 colours, written as one image block.
struct TGifBlock {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    std::vector<std::uint32_t> Colors; // in table order
};

constexpr int kMaxTableColors = 256;

// A set of at most a few hundred colours with their order of arrival, looked up by open
// addressing; clearing forgets only the slots in use.
class TColorSet {
public:
    TColorSet() { FSlots.fill(Empty); }

    bool Contains(std::uint32_t Key) const { return FSlots[Find(Key)] == Key; }
    int Size() const { return int(FColors.size()); }
    void Add(std::uint32_t Key) {
        const std::size_t Slot = Find(Key);
        if (FSlots[Slot] == Key || FColors.size() >= MaxColors)
            return;
        FSlots[Slot] = Key;
        FIndexes[Slot] = GifPixelType(FColors.size());
        FColors.push_back(Key);
        FUsed.push_back(std::uint16_t(Slot));
    }
    void Clear() {
        for (std::uint16_t Slot : FUsed)
            FSlots[Slot] = Empty;
        FUsed.clear();
        FColors.clear();
    }
    // The index of Key, or -1 when it is not in the set.
    int Lookup(std::uint32_t Key) const {
        const std::size_t Slot = Find(Key);
        return FSlots[Slot] == Key ? FIndexes[Slot] : -1;
    }
    const std::vector<std::uint32_t>& Colors() const { return FColors; }

private:
    static constexpr std::size_t SlotCount = 1024; // a quarter full at most
    static constexpr std::size_t MaxColors = kMaxTableColors + 1;
    static constexpr std::uint32_t Empty = 0xFFFFFFFF; // never a 24-bit colour

    std::size_t Find(std::uint32_t Key) const {
        std::size_t Slot = (Key * 2654435761u) >> 22;
        while (FSlots[Slot] != Empty && FSlots[Slot] != Key)
            Slot = (Slot + 1) & (SlotCount - 1);
        return Slot;
    }

    std::array<std::uint32_t, SlotCount> FSlots;
    std::array<GifPixelType, SlotCount> FIndexes{};
    std::vector<std::uint32_t> FColors;
    std::vector<std::uint16_t> FUsed;
};

// True when the eight pixels from X on repeat the pixel before X (X >= 1, X + 8 <= width):
// the row's bytes equal themselves shifted by one pixel.
inline bool RepeatsEightTimes(const std::uint8_t* Row, int X) {
    return std::memcmp(Row + 3 * X, Row + 3 * X - 3, 24) == 0;
}

// Indexes a row against the colours of its band: colours the band lacks join Fresh, after
// the band's own, and each pixel's index goes to Out. False, with Out incomplete, when band
// and row together hold more colours than a table can.
bool IndexRow(const std::uint8_t* Row, int Width, const TColorSet& Band, TColorSet& Fresh,
              GifPixelType* Out) {
    Fresh.Clear();
    std::uint32_t Previous = 0xFFFFFFFF;
    GifPixelType Index = 0;
    for (int X = 0; X < Width;) {
        if (X > 0 && X + 8 <= Width && RepeatsEightTimes(Row, X)) {
            std::memset(Out + X, Index, 8);
            X += 8;
            continue;
        }
        const std::uint32_t Key = KeyAt(Row, X, Width);
        if (Key != Previous) {
            int Found = Band.Lookup(Key);
            if (Found < 0) {
                if (Fresh.Lookup(Key) < 0) {
                    if (Band.Size() + Fresh.Size() == kMaxTableColors)
                        return false;
                    Fresh.Add(Key);
                }
                Found = Band.Size() + Fresh.Lookup(Key);
            }
            Index = GifPixelType(Found);
            Previous = Key;
        }
        Out[X++] = Index;
    }
    return true;
}

// Every index is written before it is read, so the buffer is not cleared first.
using TIndexBuffer = std::vector<GifPixelType, TUnsetAllocator<GifPixelType>>;

// Splits the picture into blocks of at most 256 colours: bands of whole rows while they fit,
// and a row with more colours than that into pieces of that row. Each block comes with its
// colours in table order; Indexes receives every pixel's index in its block's table.
std::vector<TGifBlock> SplitIntoBlocks(const TBitmap& Image, TIndexBuffer& Indexes) {
    std::vector<TGifBlock> Blocks;
    const int W = Image.Width();
    Indexes.resize(std::size_t(W) * std::size_t(Image.Height()));
    TColorSet Band, Fresh;
    int BandTop = 0;
    auto CloseBand = [&](int Bottom) {
        if (Bottom > BandTop)
            Blocks.push_back({0, BandTop, W, Bottom - BandTop, Band.Colors()});
        Band.Clear();
        BandTop = Bottom;
    };
    bool AboveInBand = false; // the row above was indexed against the band's table
    for (int Y = 0; Y < Image.Height(); ++Y) {
        const std::uint8_t* Row = Image.Row(Y);
        GifPixelType* Out = Indexes.data() + std::size_t(Y) * std::size_t(W);
        // Areas of one colour repeat whole rows; such a row takes the indexes of the one above.
        if (AboveInBand && std::memcmp(Row, Image.Row(Y - 1), 3 * std::size_t(W)) == 0) {
            std::memcpy(Out, Out - W, std::size_t(W));
            continue;
        }
        bool Fits = IndexRow(Row, W, Band, Fresh, Out);
        if (!Fits && Band.Size() > 0) {
            CloseBand(Y);
            Fits = IndexRow(Row, W, Band, Fresh, Out);
        }
        AboveInBand = Fits;
        if (Fits) {
            for (std::uint32_t Key : Fresh.Colors())
                Band.Add(Key);
            continue;
        }
        // This row alone has too many colours: cut it into pieces.
        int PieceLeft = 0;
        TColorSet Piece;
        for (int X = 0; X < W; ++X) {
            const std::uint32_t Key = PixelKey(Row + 3 * X);
            int Found = Piece.Lookup(Key);
            if (Found < 0 && Piece.Size() == kMaxTableColors) {
                Blocks.push_back({PieceLeft, Y, X - PieceLeft, 1, Piece.Colors()});
                Piece.Clear();
                PieceLeft = X;
            }
            if (Found < 0) {
                Piece.Add(Key);
                Found = Piece.Size() - 1;
            }
            Out[X] = GifPixelType(Found);
        }
        Blocks.push_back({PieceLeft, Y, W - PieceLeft, 1, Piece.Colors()});
        BandTop = Y + 1;
    }
    CloseBand(Image.Height());
    return Blocks;
}

struct TGifWriterCloser {
    void operator()(GifFileType* Gif) const {
        int Error = 0;
        EGifCloseFile(Gif, &Error);
    }
};
using TGifWriter = std::unique_ptr<GifFileType, TGifWriterCloser>;

struct TColorMapDeleter {
    void operator()(ColorMapObject* Map) const { GifFreeMapObject(Map); }
};
using TColorMap = std::unique_ptr<ColorMapObject, TColorMapDeleter>;

// A table of the colours, padded with black to the power of two GIF requires.
TColorMap MakeColorMap(const std::vector<std::uint32_t>& Colors) {
    int Size = 2;
    while (Size < int(Colors.size()))
        Size *= 2;
    std::vector<GifColorType> Entries(std::size_t(Size), GifColorType{0, 0, 0});
    for (std::size_t I = 0; I < Colors.size(); ++I)
        Entries[I] = GifColorType{GifByteType(Colors[I] >> 16), GifByteType(Colors[I] >> 8),
                                  GifByteType(Colors[I])};
    TColorMap Map(GifMakeMapObject(Size, Entries.data()));
    if (!Map)
        throw std::bad_alloc();
    return Map;
}

class TGifEncoder {
public:
    TGifEncoder(const TBitmap& Image, TByteSink& Sink) : FImage(Image) {
        FContext.Sink = &Sink;
        int Error = 0;
        FGif.reset(EGifOpen(&FContext, WriteToSink, &Error));
        if (!FGif)
            throw std::runtime_error("Cannot start writing a GIF file");
    }

    void Write() {
        const std::vector<TGifBlock> Blocks = SplitIntoBlocks(FImage, FIndexes);
        if (Blocks.size() == 1) {
            TColorMap Map = MakeColorMap(Blocks[0].Colors);
            Check(EGifPutScreenDesc(FGif.get(), FImage.Width(), FImage.Height(), 8, 0, Map.get()));
            PutBlock(Blocks[0], nullptr);
        } else {
            // Every block brings its own table; the blocks tile the picture without a pause.
            Check(EGifPutScreenDesc(FGif.get(), FImage.Width(), FImage.Height(), 8, 0, nullptr));
            for (const TGifBlock& Block : Blocks) {
                TColorMap Map = MakeColorMap(Block.Colors);
                PutBlock(Block, Map.get());
            }
        }
        GifFileType* Gif = FGif.release();
        int Error = 0;
        if (EGifCloseFile(Gif, &Error) == GIF_ERROR)
            Fail();
        if (FContext.Failure)
            std::rethrow_exception(FContext.Failure);
    }

private:
    void PutBlock(const TGifBlock& Block, ColorMapObject* LocalMap) {
        Check(EGifPutImageDesc(FGif.get(), Block.Left, Block.Top, Block.Width, Block.Height, false,
                               LocalMap));
        for (int Y = Block.Top; Y < Block.Top + Block.Height; ++Y)
            Check(EGifPutLine(FGif.get(),
                              FIndexes.data() + std::size_t(Y) * std::size_t(FImage.Width()) +
                                  std::size_t(Block.Left),
                              Block.Width));
    }

    void Check(int Result) {
        if (Result == GIF_ERROR)
            Fail();
    }

    [[noreturn]] void Fail() {
        if (FContext.Failure)
            std::rethrow_exception(FContext.Failure);
        throw std::runtime_error("Cannot write the GIF file");
    }

    const TBitmap& FImage;
    TIndexBuffer FIndexes; // every pixel's index in its block's table
    TGifWriteContext FContext;
    TGifWriter FGif;
};

} // namespace

TGifImage DecodeGif(TByteSource& Source) {
    TGifReadContext Context{&Source};
    int Error = 0;
    TGifReader Gif(DGifOpen(&Context, ReadFromSource, &Error));
    if (!Gif)
        throw EImageError(GifErrorText(Error));

    std::unique_ptr<TGifCanvas> Canvas;
    GraphicsControlBlock Control = NoControl();
    long long DecodedPixels = 0;
    // Blocks are composited up to the first one shown with a pause after it: that is the
    // picture as it first appears.
    for (;;) {
        GifRecordType Record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(Gif.get(), &Record) == GIF_ERROR)
            ThrowGifError(Gif.get());
        if (Record == TERMINATE_RECORD_TYPE)
            break;
        if (Record == EXTENSION_RECORD_TYPE) {
            ReadExtension(Gif.get(), Control);
        } else if (Record == IMAGE_DESC_RECORD_TYPE) {
            ReadImageBlock(Gif.get(), Canvas, Control.TransparentColor, DecodedPixels);
            if (Control.DelayTime > 0)
                break;
            Control = NoControl();
        } else {
            throw EImageError("GIF file is damaged: unknown block");
        }
    }
    if (!Canvas)
        throw EImageError("GIF file holds no image");
    return Canvas->Finish();
}

void EncodeGif(const TBitmap& Image, TByteSink& Sink) {
    if (Image.Empty())
        throw std::runtime_error("Cannot write an empty picture as GIF");
    if (Image.Width() > 0xFFFF || Image.Height() > 0xFFFF)
        throw std::runtime_error("The picture is too large for a GIF file");
    TGifEncoder(Image, Sink).Write();
}
