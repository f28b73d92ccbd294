// JPEG reading through libjpeg, fed from a byte source; libjpeg's fatal errors jump back here
// instead of ending the program.
#include "files/ImageFilesU.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <jpeglib.h>

#include <jerror.h> // after jpeglib.h, which it needs

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr std::size_t kInputBufferSize = 16384;

struct TJpegSource {
    jpeg_source_mgr Manager;
    TByteSource* Source;
    JOCTET Buffer[kInputBufferSize];
};

struct TJpegErrors {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void InitSource(j_decompress_ptr) {}
void TermSource(j_decompress_ptr) {}

boolean FillInputBuffer(j_decompress_ptr Info) {
    auto* Src = reinterpret_cast<TJpegSource*>(Info->src);
    std::size_t N = 0;
    try {
        N = Src->Source->Read(Src->Buffer, kInputBufferSize);
    } catch (...) {
        N = 0; // a failing source counts as an early end
    }
    if (N == 0)
        ERREXIT(Info, JERR_INPUT_EOF); // a truncated file is an error, not a grey picture
    Src->Manager.next_input_byte = Src->Buffer;
    Src->Manager.bytes_in_buffer = N;
    return TRUE;
}

void SkipInputData(j_decompress_ptr Info, long Count) {
    jpeg_source_mgr* Src = Info->src;
    while (Count > 0) {
        if (Src->bytes_in_buffer == 0)
            FillInputBuffer(Info);
        const std::size_t Step = std::min<std::size_t>(std::size_t(Count), Src->bytes_in_buffer);
        Src->next_input_byte += Step;
        Src->bytes_in_buffer -= Step;
        Count -= long(Step);
    }
}

void ErrorExit(j_common_ptr Info) {
    auto* Errors = reinterpret_cast<TJpegErrors*>(Info->err);
    Errors->Manager.format_message(Info, Errors->Message);
    std::longjmp(Errors->Jump, 1);
}

void IgnoreMessage(j_common_ptr, int) {} // warnings about damaged data: decode what is there

// Adobe CMYK is stored inverted; multiplying by K gives the usual screen colour.
void StoreRow(const JSAMPLE* In, int Components, std::uint8_t* Out, int Width) {
    for (int X = 0; X < Width; ++X, In += Components, Out += 3) {
        if (Components == 4) {
            Out[2] = std::uint8_t(In[0] * In[3] / 255);
            Out[1] = std::uint8_t(In[1] * In[3] / 255);
            Out[0] = std::uint8_t(In[2] * In[3] / 255);
        } else {
            Out[2] = In[0];
            Out[1] = In[1];
            Out[0] = In[2];
        }
    }
}

// Huffman-coded data spends at least one bit on every 8 x 8 block of the component with the
// finest sampling, which covers the picture: at most 512 pixels per byte left. A picture that
// claims more is cut short, and libjpeg would make up its missing rows in grey, so it is
// refused before any pixel memory is taken. Arithmetic coding can spend far less than a bit
// on a block, so there only the size limit and the decoder's memory budget hold.
constexpr std::uint64_t kPixelsPerHuffmanByte = 512;

bool DataCanHold(jpeg_decompress_struct* Info) {
    const auto* Src = reinterpret_cast<TJpegSource*>(Info->src);
    const std::optional<std::uint64_t> Left = Src->Source->Remaining();
    if (Info->arith_code || !Left)
        return true;
    const std::uint64_t Bytes =
        std::min<std::uint64_t>(*Left, std::uint64_t(1) << 40) + Src->Manager.bytes_in_buffer;
    return std::uint64_t(Info->image_width) * Info->image_height <= Bytes * kPixelsPerHuffmanByte;
}

// libjpeg's own image-sized buffers (the coefficients of a progressive or multi-scan file)
// may take this much beside the picture itself (192 MB at the size limit); beyond it the file
// is refused as too large, so a picture within the size limit reads in under 512 MB.
constexpr long kDecoderMemory = 192L << 20;

// Everything between setjmp and a possible longjmp is plain C data, so the jump skips no
// destructor. Returns false with Errors->Message set on failure.
bool Decompress(jpeg_decompress_struct* Info, TJpegErrors* Errors, TBitmap* Image) {
    if (setjmp(Errors->Jump))
        return false;
    jpeg_read_header(Info, TRUE);
    CheckImageSize(Info->image_width, Info->image_height, "JPEG");
    if (!DataCanHold(Info)) {
        std::snprintf(Errors->Message, sizeof Errors->Message,
                      "its data cannot hold %u x %u pixels", unsigned(Info->image_width),
                      unsigned(Info->image_height));
        return false;
    }
    Info->mem->max_memory_to_use = kDecoderMemory;
    if (Info->jpeg_color_space == JCS_CMYK || Info->jpeg_color_space == JCS_YCCK)
        Info->out_color_space = JCS_CMYK;
    else
        Info->out_color_space = JCS_RGB;
    jpeg_start_decompress(Info);
    *Image = TBitmap(int(Info->output_width), int(Info->output_height));
    const int Components = Info->output_components;
    JSAMPARRAY Row = (*Info->mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(Info), JPOOL_IMAGE,
                                                Info->output_width * JDIMENSION(Components), 1);
    while (Info->output_scanline < Info->output_height) {
        const int Y = int(Info->output_scanline);
        jpeg_read_scanlines(Info, Row, 1);
        StoreRow(Row[0], Components, Image->Row(Y), Image->Width());
    }
    jpeg_finish_decompress(Info);
    return true;
}

struct TJpegDecompressor {
    jpeg_decompress_struct Info{};
    TJpegErrors Errors{};
    TJpegSource Source{};

    explicit TJpegDecompressor(TByteSource& ASource) {
        Info.err = jpeg_std_error(&Errors.Manager);
        Errors.Manager.error_exit = ErrorExit;
        Errors.Manager.emit_message = IgnoreMessage;
        jpeg_create_decompress(&Info);
        Source.Source = &ASource;
        Source.Manager.init_source = InitSource;
        Source.Manager.fill_input_buffer = FillInputBuffer;
        Source.Manager.skip_input_data = SkipInputData;
        Source.Manager.resync_to_restart = jpeg_resync_to_restart;
        Source.Manager.term_source = TermSource;
        Info.src = &Source.Manager;
    }
    ~TJpegDecompressor() { jpeg_destroy_decompress(&Info); }
    TJpegDecompressor(const TJpegDecompressor&) = delete;
    TJpegDecompressor& operator=(const TJpegDecompressor&) = delete;
};

} // namespace

TBitmap DecodeJpeg(TByteSource& Source) {
    auto Jpeg = std::make_unique<TJpegDecompressor>(Source);
    TBitmap Image;
    if (!Decompress(&Jpeg->Info, &Jpeg->Errors, &Image)) {
        if (Jpeg->Errors.Manager.msg_code == JERR_NO_BACKING_STORE)
            throw EImageTooLarge("JPEG image is too large to be read in the memory allowed");
        throw EImageError(std::string("JPEG file is damaged: ") + Jpeg->Errors.Message);
    }
    return Image;
}
