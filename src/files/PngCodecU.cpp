// PNG reading through libpng, fed from a byte source; libpng's errors jump back here instead
// of ending the program. Every PNG kind is read as 8-bit RGBA, and what is transparent is
// laid over white paper, as the drawings are used.
#include "files/ImageFilesU.h"

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct TPngInput {
    TByteSource* Source;
    char Message[200];
};

void ReadData(png_structp Png, png_bytep Data, png_size_t Count) {
    auto* Input = static_cast<TPngInput*>(png_get_io_ptr(Png));
    std::size_t Done = 0;
    try {
        while (Done < Count) {
            const std::size_t N = Input->Source->Read(Data + Done, Count - Done);
            if (N == 0)
                break;
            Done += N;
        }
    } catch (...) {
        // a failing source counts as an early end
    }
    if (Done < Count)
        png_error(Png, "the file ends early");
}

void OnError(png_structp Png, png_const_charp Text) {
    auto* Input = static_cast<TPngInput*>(png_get_error_ptr(Png));
    std::snprintf(Input->Message, sizeof Input->Message, "%s", Text);
    png_longjmp(Png, 1);
}

void OnWarning(png_structp, png_const_charp) {} // damaged extras: read the picture there is

// Deflate packs at most about 1032 bytes into one: a file whose data cannot hold the rows its
// header promises is cut short, and is refused before the pixel memory is taken.
constexpr std::uint64_t kDeflateMostPerByte = 1100;

struct TPngHeader {
    png_uint_32 Width = 0;
    png_uint_32 Height = 0;
};

// Between setjmp and a possible longjmp only plain C data lives, so the jump skips no
// destructor. Each returns false with the message set on failure.
bool ReadHeader(png_structp Png, png_infop Info, TPngHeader* Header) {
    if (setjmp(png_jmpbuf(Png)))
        return false;
    png_read_info(Png, Info);
    Header->Width = png_get_image_width(Png, Info);
    Header->Height = png_get_image_height(Png, Info);
    // Every kind becomes 8-bit RGBA.
    png_set_expand(Png);
    png_set_strip_16(Png);
    png_set_gray_to_rgb(Png);
    png_set_add_alpha(Png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(Png);
    png_read_update_info(Png, Info);
    return true;
}

bool ReadRows(png_structp Png, png_bytep* Rows) {
    if (setjmp(png_jmpbuf(Png)))
        return false;
    png_read_image(Png, Rows);
    png_read_end(Png, nullptr);
    return true;
}

struct TPngReader {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    TPngInput Input{};

    explicit TPngReader(TByteSource& Source) {
        Input.Source = &Source;
        Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Input, OnError, OnWarning);
        if (Png)
            Info = png_create_info_struct(Png);
        if (!Png || !Info)
            throw EImageError("PNG reader cannot start: out of memory");
        png_set_read_fn(Png, &Input, ReadData);
    }
    ~TPngReader() { png_destroy_read_struct(&Png, &Info, nullptr); }
    TPngReader(const TPngReader&) = delete;
    TPngReader& operator=(const TPngReader&) = delete;
};

std::uint8_t OverWhite(std::uint8_t Value, std::uint8_t Alpha) {
    return std::uint8_t((Value * Alpha + 255 * (255 - Alpha) + 127) / 255);
}

// The picture as 8-bit RGBA rows, whatever its kind.
struct TRgbaPixels {
    int Width = 0;
    int Height = 0;
    std::vector<png_byte> Pixels; // four bytes a pixel, rows top to bottom
    const png_byte* Row(int Y) const { return Pixels.data() + std::size_t(Y) * Width * 4; }
};

TRgbaPixels DecodeRgba(TByteSource& Source) {
    TPngReader Reader(Source);
    TPngHeader Header;
    if (!ReadHeader(Reader.Png, Reader.Info, &Header))
        throw EImageError(std::string("PNG file is damaged: ") + Reader.Input.Message);
    CheckImageSize(Header.Width, Header.Height, "PNG");
    const std::uint64_t RawBytes =
        std::uint64_t(Header.Height) * (1 + std::uint64_t(Header.Width) / 8);
    if (const std::optional<std::uint64_t> Left = Source.Remaining();
        Left && *Left * kDeflateMostPerByte < RawBytes)
        throw EImageError("PNG file is damaged: its data cannot hold " +
                          std::to_string(Header.Width) + " x " + std::to_string(Header.Height) +
                          " pixels");
    // The whole picture at once, since an interlaced one arrives in passes over all rows.
    TRgbaPixels Image;
    Image.Width = int(Header.Width);
    Image.Height = int(Header.Height);
    const std::size_t Stride = std::size_t(Header.Width) * 4;
    Image.Pixels.resize(Stride * Header.Height);
    std::vector<png_bytep> Rows(Header.Height);
    for (std::size_t Y = 0; Y < Rows.size(); ++Y)
        Rows[Y] = Image.Pixels.data() + Y * Stride;
    if (!ReadRows(Reader.Png, Rows.data()))
        throw EImageError(std::string("PNG file is damaged: ") + Reader.Input.Message);
    return Image;
}

} // namespace

TBitmap DecodePng(TByteSource& Source) {
    const TRgbaPixels Rgba = DecodeRgba(Source);
    TBitmap Image(Rgba.Width, Rgba.Height);
    for (int Y = 0; Y < Image.Height(); ++Y) {
        const png_byte* In = Rgba.Row(Y);
        std::uint8_t* Out = Image.Row(Y);
        for (int X = 0; X < Image.Width(); ++X, In += 4, Out += 3) {
            Out[2] = OverWhite(In[0], In[3]);
            Out[1] = OverWhite(In[1], In[3]);
            Out[0] = OverWhite(In[2], In[3]);
        }
    }
    return Image;
}

TStickerArt DecodePngSticker(TByteSource& Source) {
    const TRgbaPixels Rgba = DecodeRgba(Source);
    TStickerArt Art(Rgba.Width, Rgba.Height);
    for (int Y = 0; Y < Art.Height(); ++Y) {
        const png_byte* In = Rgba.Row(Y);
        for (int X = 0; X < Art.Width(); ++X, In += 4)
            Art.SetPixel(X, Y, RGB(In[0], In[1], In[2]), In[3]);
    }
    return Art;
}
