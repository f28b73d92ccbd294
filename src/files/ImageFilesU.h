// Image codecs of the core: GIF (giflib), BMP (our own), JPEG (libjpeg), PNG (libpng). Readers take
// a byte source and never read past it; bad or truncated data throws EImageError with a clear text.
#pragma once

#include "files/ByteSourceU.h"
#include "painting/GraphicsUtilU.h"
#include "painting/StickerU.h"

#include <stdexcept>
#include <string>

class EImageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture larger than the readers take: not damaged, only too large.
class EImageTooLarge : public EImageError {
public:
    using EImageError::EImageError;
};

// Larger images are refused before any pixel memory is taken, so a damaged size field can
// never make a reader allocate gigabytes.
constexpr int kMaxImageSide = 16384;
constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;
// Throws EImageError for no pixels and EImageTooLarge beyond kMaxImageSide or the area.
void CheckImageSize(long long Width, long long Height, const char* Format);

// The first frame (every image block up to the first one with a delay, composited, so a
// many-colour picture written by EncodeGif reads back exactly), interlaced or not, with
// global and local colour tables, and the transparency mask of that frame.
TGifImage DecodeGif(TByteSource& Source);
// Writes the bitmap without colour reduction: above 256 colours as several image blocks,
// each with a local colour table of at most 256 colours.
void EncodeGif(const TBitmap& Image, TByteSink& Sink);

// 1, 4, 8, 24 and 32-bit uncompressed BMP, bottom-up and top-down.
TBitmap DecodeBmp(TByteSource& Source);
void EncodeBmp24(const TBitmap& Image, TByteSink& Sink);
void EncodeBmp1(const TMonoBitmap& Image, TByteSink& Sink); // 0 black, 1 white
// A monochrome BMP read bit for bit (cursor masks); other depths converted against white.
TMonoBitmap DecodeBmpMono(TByteSource& Source);

TBitmap DecodeJpeg(TByteSource& Source);
// Every PNG kind (palette, grey, 16-bit, interlaced); transparent parts laid over white.
TBitmap DecodePng(TByteSource& Source);
// The same picture with its transparency kept, as sticker art.
TStickerArt DecodePngSticker(TByteSource& Source);

// By the file's extension, ignoring case: .bmp, .gif, .jpg/.jpeg, .png. Another extension throws
// EImageError("Unknown picture file extension (.ext)").
TBitmap LoadImageFile(const std::string& FileName);
// A PNG file as sticker art.
TStickerArt LoadStickerFile(const std::string& FileName);
