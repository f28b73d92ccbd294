// What all image codecs share: the size limit and loading a picture file by its extension.
#include "files/ImageFilesU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"

#include <algorithm>
#include <cctype>

// Width and Height come as long long, so a reader can pass a header field unnarrowed.
void CheckImageSize(long long Width, long long Height, const char* Format) {
    if (Width <= 0 || Height <= 0)
        throw EImageError(std::string(Format) + " image has no pixels");
    // Both sides are at most 16384 when the product is formed, so it cannot overflow. The area
    // limit is the stricter one for squares: 8192 x 8192 just passes.
    if (Width > kMaxImageSide || Height > kMaxImageSide || Width * Height > kMaxImagePixels)
        throw EImageTooLarge(
            FormatText("%s image is too large (%d x %d pixels)",
                       {std::string(Format), std::int64_t(Width), std::int64_t(Height)}));
}

TBitmap LoadImageFile(const std::string& FileName) {
    std::string Ext = LowerAscii(ExtractFileExt(FileName));
    // Tested before the file is opened, so an unknown extension is reported even for a missing
    // file.
    if (Ext != ".bmp" && Ext != ".gif" && Ext != ".jpg" && Ext != ".jpeg" && Ext != ".png")
        throw EImageError(FormatText("Unknown picture file extension (.%s)",
                                     {Ext.empty() ? std::string() : Ext.substr(1)}));
    TFileSource Source(ResolvePath(FileName));
    if (Ext == ".bmp")
        return DecodeBmp(Source);
    if (Ext == ".gif")
        return DecodeGif(Source).Pixels;
    if (Ext == ".png")
        return DecodePng(Source);
    // Only .jpg and .jpeg are left here.
    return DecodeJpeg(Source);
}

// The extension is not looked at: the content must be PNG.
TStickerArt LoadStickerFile(const std::string& FileName) {
    TFileSource Source(ResolvePath(FileName));
    return DecodePngSticker(Source);
}
