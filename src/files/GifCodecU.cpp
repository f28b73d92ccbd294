// GIF reading and writing through giflib, streamed from a byte source and into a byte sink.
#include "files/ImageFilesU.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <unordered_map>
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

// Blocks are drawn onto the canvas in file order: an opaque pixel paints and clears the
// transparency bit; a transparent pixel leaves what is there, so a pixel no block covers keeps
// the canvas white and stays transparent.
class TGifCanvas {
public:
    TGifCanvas(int Width, int Height)
        : FImage{TBitmap(Width, Height), TMonoBitmap(Width, Height, true), false} {
        FImage.Pixels.Fill(clWhite);
    }

    void DrawRow(int Y, int Left, const GifPixelType* Indexes, int Count, const ColorMapObject& Map,
                 int TransparentIndex) {
        if (Y < 0 || Y >= FImage.Pixels.Height())
            return;
        const int First = std::max(0, -Left);
        const int Last = std::min(Count, FImage.Pixels.Width() - Left);
        std::uint8_t* Row = FImage.Pixels.Row(Y);
        for (int I = First; I < Last; ++I) {
            const int X = Left + I;
            const int Index = Indexes[I];
            const bool Transparent = Index == TransparentIndex;
            if (Transparent && !FImage.Transparency.Bit(X, Y))
                continue;            // something opaque is already there
            GifColorType C{0, 0, 0}; // indexes beyond the table show black
            if (Index < Map.ColorCount)
                C = Map.Colors[Index];
            std::uint8_t* P = Row + 3 * X;
            P[0] = C.Blue;
            P[1] = C.Green;
            P[2] = C.Red;
            if (!Transparent)
                FImage.Transparency.SetBit(X, Y, false);
        }
    }

    int Width() const { return FImage.Pixels.Width(); }
    int Height() const { return FImage.Pixels.Height(); }

    TGifImage Finish() {
        const TMonoBitmap& Mask = FImage.Transparency;
        for (int Y = 0; Y < Mask.Height() && !FImage.HasTransparency; ++Y)
            for (int X = 0; X < Mask.Width(); ++X)
                if (Mask.Bit(X, Y)) {
                    FImage.HasTransparency = true;
                    break;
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

// Decoding work is bounded by the picture's own size: a later block that reaches beyond the
// canvas is passed over undecoded (the canvas would cut it off anyway), and so is every block
// once the blocks decoded cover the canvas this many times over (our own files cover it once),
// so a small file cannot make the reader decode gigapixels.
constexpr long long kDecodedAreaLimit = 8;

bool LiesInside(const GifImageDesc& Desc, int CanvasWidth, int CanvasHeight) {
    return Desc.Left >= 0 && Desc.Top >= 0 && (long long)Desc.Left + Desc.Width <= CanvasWidth &&
           (long long)Desc.Top + Desc.Height <= CanvasHeight;
}

// Reads one image block onto the canvas.
void ReadImageBlock(GifFileType* Gif, std::unique_ptr<TGifCanvas>& Canvas, int TransparentIndex,
                    long long& DecodedPixels) {
    if (DGifGetImageDesc(Gif) == GIF_ERROR)
        ThrowGifError(Gif);
    const GifImageDesc& Desc = Gif->Image;
    if (!Canvas) {
        // A logical screen smaller than the first image grows to hold it.
        const long long W = std::max<long long>(Gif->SWidth, (long long)Desc.Left + Desc.Width);
        const long long H = std::max<long long>(Gif->SHeight, (long long)Desc.Top + Desc.Height);
        CheckImageSize(W, H, "GIF");
        Canvas = std::make_unique<TGifCanvas>(int(W), int(H));
    }
    const long long Area = (long long)Desc.Width * Desc.Height;
    const long long CanvasArea = (long long)Canvas->Width() * Canvas->Height();
    if (Desc.Width <= 0 || Desc.Height <= 0 ||
        !LiesInside(Desc, Canvas->Width(), Canvas->Height()) ||
        DecodedPixels + Area > kDecodedAreaLimit * CanvasArea) {
        SkipImageData(Gif);
        return;
    }
    DecodedPixels += Area;
    const ColorMapObject* Map = Desc.ColorMap ? Desc.ColorMap : Gif->SColorMap;
    if (!Map)
        throw EImageError("GIF image has no colour table");
    std::vector<GifPixelType> Line(std::size_t(Desc.Width));
    for (int Y : RowOrder(Desc.Height, Desc.Interlace)) {
        if (DGifGetLine(Gif, Line.data(), Desc.Width) == GIF_ERROR)
            ThrowGifError(Gif);
        Canvas->DrawRow(Desc.Top + Y, Desc.Left, Line.data(), Desc.Width, *Map, TransparentIndex);
    }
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

// A rectangle of the picture with at most 256 colours, written as one image block.
struct TGifBlock {
    int Left = 0, Top = 0, Width = 0, Height = 0;
};

class TColorSet {
public:
    bool Contains(std::uint32_t Key) const { return FIndex.count(Key) != 0; }
    int Size() const { return int(FColors.size()); }
    void Add(std::uint32_t Key) {
        if (FIndex.emplace(Key, GifPixelType(FColors.size())).second)
            FColors.push_back(Key);
    }
    void Clear() {
        FIndex.clear();
        FColors.clear();
    }
    GifPixelType IndexOf(std::uint32_t Key) const { return FIndex.at(Key); }
    const std::vector<std::uint32_t>& Colors() const { return FColors; }

private:
    std::unordered_map<std::uint32_t, GifPixelType> FIndex;
    std::vector<std::uint32_t> FColors;
};

constexpr int kMaxTableColors = 256;

// Colours in Row[First, Last) that Set lacks, counted without adding them.
int NewColors(const std::uint8_t* Row, int First, int Last, const TColorSet& Set,
              TColorSet& Scratch) {
    Scratch.Clear();
    std::uint32_t Previous = 0xFFFFFFFF; // neighbours mostly share a colour
    for (int X = First; X < Last && Set.Size() + Scratch.Size() <= kMaxTableColors; ++X) {
        const std::uint32_t Key = PixelKey(Row + 3 * X);
        if (Key != Previous && !Set.Contains(Key))
            Scratch.Add(Key);
        Previous = Key;
    }
    return Scratch.Size();
}

// Splits the picture into blocks of at most 256 colours: bands of whole rows while they fit,
// and a row with more colours than that into pieces of that row.
std::vector<TGifBlock> SplitIntoBlocks(const TBitmap& Image) {
    std::vector<TGifBlock> Blocks;
    const int W = Image.Width();
    TColorSet Band, Scratch;
    int BandTop = 0;
    auto CloseBand = [&](int Bottom) {
        if (Bottom > BandTop)
            Blocks.push_back({0, BandTop, W, Bottom - BandTop});
        Band.Clear();
        BandTop = Bottom;
    };
    for (int Y = 0; Y < Image.Height(); ++Y) {
        const std::uint8_t* Row = Image.Row(Y);
        if (Band.Size() + NewColors(Row, 0, W, Band, Scratch) > kMaxTableColors)
            CloseBand(Y);
        if (NewColors(Row, 0, W, Band, Scratch) <= kMaxTableColors) {
            for (std::uint32_t Key : Scratch.Colors())
                Band.Add(Key);
            continue;
        }
        // This row alone has too many colours: cut it into pieces.
        int PieceLeft = 0;
        TColorSet Piece;
        for (int X = 0; X < W; ++X) {
            const std::uint32_t Key = PixelKey(Row + 3 * X);
            if (!Piece.Contains(Key) && Piece.Size() == kMaxTableColors) {
                Blocks.push_back({PieceLeft, Y, X - PieceLeft, 1});
                Piece.Clear();
                PieceLeft = X;
            }
            Piece.Add(Key);
        }
        Blocks.push_back({PieceLeft, Y, W - PieceLeft, 1});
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
        const std::vector<TGifBlock> Blocks = SplitIntoBlocks(FImage);
        if (Blocks.size() == 1) {
            TColorSet Colors = BlockColors(Blocks[0]);
            TColorMap Map = MakeColorMap(Colors.Colors());
            Check(EGifPutScreenDesc(FGif.get(), FImage.Width(), FImage.Height(), 8, 0, Map.get()));
            PutBlock(Blocks[0], Colors, nullptr);
        } else {
            // Every block brings its own table; the blocks tile the picture without a pause.
            Check(EGifPutScreenDesc(FGif.get(), FImage.Width(), FImage.Height(), 8, 0, nullptr));
            for (const TGifBlock& Block : Blocks) {
                TColorSet Colors = BlockColors(Block);
                TColorMap Map = MakeColorMap(Colors.Colors());
                PutBlock(Block, Colors, Map.get());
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
    TColorSet BlockColors(const TGifBlock& Block) const {
        TColorSet Colors;
        for (int Y = Block.Top; Y < Block.Top + Block.Height; ++Y) {
            std::uint32_t Previous = 0xFFFFFFFF;
            for (int X = Block.Left; X < Block.Left + Block.Width; ++X) {
                const std::uint32_t Key = PixelKey(FImage.Row(Y) + 3 * X);
                if (Key != Previous)
                    Colors.Add(Key);
                Previous = Key;
            }
        }
        return Colors;
    }

    void PutBlock(const TGifBlock& Block, const TColorSet& Colors, ColorMapObject* LocalMap) {
        Check(EGifPutImageDesc(FGif.get(), Block.Left, Block.Top, Block.Width, Block.Height, false,
                               LocalMap));
        std::vector<GifPixelType> Line(std::size_t(Block.Width));
        for (int Y = Block.Top; Y < Block.Top + Block.Height; ++Y) {
            const std::uint8_t* Row = FImage.Row(Y);
            std::uint32_t Previous = 0xFFFFFFFF;
            GifPixelType Index = 0;
            for (int I = 0; I < Block.Width; ++I) {
                const std::uint32_t Key = PixelKey(Row + 3 * (Block.Left + I));
                if (Key != Previous)
                    Index = Colors.IndexOf(Key);
                Line[I] = Index;
                Previous = Key;
            }
            Check(EGifPutLine(FGif.get(), Line.data(), Block.Width));
        }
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
