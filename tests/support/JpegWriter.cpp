/*
 * Compresses a bitmap to JPEG bytes in memory, one row at a time from the top. libjpeg fixes the
 * order of calls: the error manager comes before create, the input format before the defaults, the
 * quality after them, and finish before Buffer and Size are read.
 */
#include "JpegWriter.h"

#include <cstdio> // jpeglib.h needs FILE
#include <cstdlib>
#include <jpeglib.h>

std::vector<std::uint8_t> EncodeJpeg(const TBitmap& Image, bool Grey, int Quality) {
    jpeg_compress_struct Info{};
    jpeg_error_mgr Errors{};
    Info.err = jpeg_std_error(&Errors);
    jpeg_create_compress(&Info);
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    jpeg_mem_dest(&Info, &Buffer, &Size);
    Info.image_width = JDIMENSION(Image.Width());
    Info.image_height = JDIMENSION(Image.Height());
    Info.input_components = Grey ? 1 : 3;
    Info.in_color_space = Grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&Info);
    jpeg_set_quality(&Info, Quality, TRUE);
    jpeg_start_compress(&Info, TRUE);
    // Wide enough for RGB; a grey image fills only the first Width samples.
    std::vector<JSAMPLE> Row(std::size_t(Image.Width()) * 3);
    while (Info.next_scanline < Info.image_height) {
        const int Y = int(Info.next_scanline);
        for (int X = 0; X < Image.Width(); ++X) {
            const TColor C = Image.Pixel(X, Y);
            if (Grey) {
                Row[std::size_t(X)] = JSAMPLE(GetRValue(C));
            } else {
                Row[3 * std::size_t(X)] = JSAMPLE(GetRValue(C));
                Row[3 * std::size_t(X) + 1] = JSAMPLE(GetGValue(C));
                Row[3 * std::size_t(X) + 2] = JSAMPLE(GetBValue(C));
            }
        }
        JSAMPROW Rows[1] = {Row.data()};
        jpeg_write_scanlines(&Info, Rows, 1);
    }
    jpeg_finish_compress(&Info);
    jpeg_destroy_compress(&Info);
    std::vector<std::uint8_t> Bytes(Buffer, Buffer + Size);
    // jpeg_mem_dest got a null Buffer, so libjpeg allocated it with malloc; destroying the
    // compressor does not free it.
    std::free(Buffer);
    return Bytes;
}
