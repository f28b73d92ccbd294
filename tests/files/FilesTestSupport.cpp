// Shared helpers of the files tests.
#include "FilesTestSupport.h"

#include <gif_lib.h>

#include <random>
#include <stdexcept>

// Makes input for the picture tests: bitmaps of seeded random colours, the same for the same seed,
// and GIF streams written through giflib. MakeGif opens an encoder whose output Collect appends to
// the vector that is returned in the end; MapOf builds the colour tables and Check turns a refused
// call into an exception. giflib wants its calls in stream order: the screen, then for each block
// the control extension, the descriptor and the rows, and last the close.
TBitmap NumberedBitmap(int Width, int Height, std::uint32_t Seed) {
    TBitmap B(Width, Height);
    std::mt19937 Random(Seed);
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < Width; ++X)
            B.SetPixel(X, Y, TColor(Random() & 0xFFFFFF));
    return B;
}

namespace {

// giflib takes any result other than Count as a failed write.
int Collect(GifFileType* Gif, const GifByteType* Bytes, int Count) {
    auto* Out = static_cast<std::vector<std::uint8_t>*>(Gif->UserData);
    Out->insert(Out->end(), Bytes, Bytes + Count);
    return Count;
}

ColorMapObject* MapOf(const std::vector<TColor>& Colors) {
    // To giflib a null map means that there is no table.
    if (Colors.empty())
        return nullptr;
    // A GIF table has a power of two entries, at least two. Five colours give a Size of 8, with
    // three black entries at the end.
    int Size = 2;
    while (Size < int(Colors.size()))
        Size *= 2;
    std::vector<GifColorType> Entries(std::size_t(Size), GifColorType{0, 0, 0});
    for (std::size_t I = 0; I < Colors.size(); ++I)
        Entries[I] = {GetRValue(Colors[I]), GetGValue(Colors[I]), GetBValue(Colors[I])};
    return GifMakeMapObject(Size, Entries.data());
}

void Check(int Result) {
    if (Result == GIF_ERROR)
        throw std::runtime_error("giflib refused the test GIF");
}

} // namespace

std::vector<std::uint8_t> MakeGif(int ScreenWidth, int ScreenHeight,
                                  const std::vector<TColor>& GlobalColors,
                                  const std::vector<TGifBlockSpec>& Blocks) {
    std::vector<std::uint8_t> Out;
    int Error = 0;
    GifFileType* Gif = EGifOpen(&Out, Collect, &Error);
    // This selects version 89a, the one that has control blocks.
    EGifSetGifVersion(Gif, true);
    ColorMapObject* Global = MapOf(GlobalColors);
    Check(EGifPutScreenDesc(Gif, ScreenWidth, ScreenHeight, 8, 0, Global));
    // giflib has made its own copy, so the map can go at once; null is accepted here.
    GifFreeMapObject(Global);
    for (const TGifBlockSpec& Block : Blocks) {
        if (Block.WithControlBlock) {
            GraphicsControlBlock Control{};
            Control.DisposalMode = DISPOSAL_UNSPECIFIED;
            Control.DelayTime = Block.Delay;
            Control.TransparentColor = Block.TransparentIndex;
            GifByteType Ext[4];
            EGifGCBToExtension(&Control, Ext);
            Check(EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, 4, Ext));
        }
        ColorMapObject* Local = MapOf(Block.LocalColors);
        Check(EGifPutImageDesc(Gif, Block.Left, Block.Top, Block.Width, Block.Height,
                               Block.Interlaced, Local));
        GifFreeMapObject(Local);
        // An interlaced block is stored in pass order.
        std::vector<int> Rows;
        // Eleven rows are stored as 0, 8, then 4, then 2, 6, 10, then 1, 3, 5, 7, 9.
        if (Block.Interlaced) {
            const int Start[4] = {0, 4, 2, 1}, Step[4] = {8, 8, 4, 2};
            for (int Pass = 0; Pass < 4; ++Pass)
                for (int Y = Start[Pass]; Y < Block.Height; Y += Step[Pass])
                    Rows.push_back(Y);
        } else {
            for (int Y = 0; Y < Block.Height; ++Y)
                Rows.push_back(Y);
        }
        for (int Y : Rows) {
            // EGifPutLine takes a pointer it may write through, so the row is copied out of the
            // const block.
            std::vector<GifPixelType> Line(Block.Indexes.begin() + std::ptrdiff_t(Y) * Block.Width,
                                           Block.Indexes.begin() +
                                               std::ptrdiff_t(Y + 1) * Block.Width);
            Check(EGifPutLine(Gif, Line.data(), Block.Width));
        }
    }
    // Closing writes the trailer into Out, so it has to come before the return.
    Check(EGifCloseFile(Gif, &Error));
    return Out;
}
