// Writers for the theme's file formats; each file is written whole or the generator stops.
#include "ThemeGenFiles.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace themegen {

namespace {

// Turns images, samples and text into files in the theme's formats, several of them laid out byte
// by byte. TBytes gathers a file in memory, low byte first, and WriteBytes then puts it on disk in
// one go, so an encoding error throws before the file is opened. The GIF writers reduce a picture
// to palette indexes and share WriteIndexedGif, which has the library encode into a vector. JPEG
// and PNG go through QImage instead, and a failed save is thrown as a runtime_error too.
class TBytes {
public:
    void U8(unsigned V) { FData.push_back(std::uint8_t(V)); }
    void U16(unsigned V) {
        U8(V & 0xFF);
        U8((V >> 8) & 0xFF);
    }
    void U32(std::uint32_t V) {
        U16(V & 0xFFFF);
        U16(V >> 16);
    }
    void Pad4(std::size_t RowStart) {
        // Padding is counted from the start of the row, not of the file: a 54-byte header is not a
        // multiple of 4, so the total size would give the wrong padding.
        while ((FData.size() - RowStart) % 4 != 0)
            U8(0);
    }
    std::size_t Size() const { return FData.size(); }
    const std::vector<std::uint8_t>& Data() const { return FData; }

private:
    std::vector<std::uint8_t> FData;
};

void WriteBytes(const void* Data, std::size_t Size, const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("Cannot write " + FileName.toStdString());
    if (File.write(static_cast<const char*>(Data), qint64(Size)) != qint64(Size))
        throw std::runtime_error("Cannot write " + FileName.toStdString());
}

// BITMAPFILEHEADER + BITMAPINFOHEADER for an uncompressed bottom-up image.
void BmpHeaders(TBytes& Out, int Width, int Height, int Bits, int PaletteEntries,
                std::uint32_t ImageBytes) {
    // Pixels start at byte 54 without a palette and at 62 with two entries of 4 bytes. The caller
    // must add the palette right after these headers, before the rows.
    const std::uint32_t Offset = 14 + 40 + 4 * PaletteEntries;
    Out.U8('B');
    Out.U8('M');
    Out.U32(Offset + ImageBytes);
    Out.U32(0);
    Out.U32(Offset);
    Out.U32(40);
    Out.U32(std::uint32_t(Width));
    Out.U32(std::uint32_t(Height));
    Out.U16(1);
    Out.U16(unsigned(Bits));
    Out.U32(0);
    Out.U32(ImageBytes);
    Out.U32(2835); // 72 dpi
    Out.U32(2835);
    Out.U32(std::uint32_t(PaletteEntries));
    Out.U32(0);
}

int MonoRowBytes(int Width) {
    // Rows of one-bit pixels round up to 32 bits: width 32 gives 4 bytes, width 33 gives 8.
    return ((Width + 31) / 32) * 4;
}

} // namespace

void WriteBmp24(const QImage& Image, const QString& FileName) {
    const QImage Rgb = Image.convertToFormat(QImage::Format_RGB32);
    // Three bytes a pixel, rounded up to a multiple of 4: width 5 needs 15 bytes and takes 16.
    // This must agree with Pad4 below, because the headers state their sizes from it.
    const int RowBytes = (Rgb.width() * 3 + 3) / 4 * 4;
    TBytes Out;
    BmpHeaders(Out, Rgb.width(), Rgb.height(), 24, 0, std::uint32_t(RowBytes * Rgb.height()));
    for (int y = Rgb.height() - 1; y >= 0; --y) {
        const std::size_t RowStart = Out.Size();
        const auto* Line = reinterpret_cast<const QRgb*>(Rgb.constScanLine(y));
        for (int x = 0; x < Rgb.width(); ++x) {
            Out.U8(qBlue(Line[x]));
            Out.U8(qGreen(Line[x]));
            Out.U8(qRed(Line[x]));
        }
        Out.Pad4(RowStart);
    }
    WriteBytes(Out.Data().data(), Out.Size(), FileName);
}

// White holds Width times Height flags, top row first, although the file stores the bottom row
// first; true gives palette colour 1.
void WriteBmp1(int Width, int Height, const std::vector<bool>& White, const QString& FileName) {
    const int RowBytes = MonoRowBytes(Width);
    TBytes Out;
    BmpHeaders(Out, Width, Height, 1, 2, std::uint32_t(RowBytes * Height));
    Out.U32(0x00000000); // colour 0: black
    Out.U32(0x00FFFFFF); // colour 1: white
    for (int y = Height - 1; y >= 0; --y) {
        const std::size_t RowStart = Out.Size();
        for (int x0 = 0; x0 < Width; x0 += 8) {
            unsigned Byte = 0;
            for (int b = 0; b < 8; ++b) {
                const int x = x0 + b;
                // The leftmost pixel is the top bit. Columns past the width stay 0, so the last
                // byte is filled out without reading beyond the row.
                if (x < Width && White[std::size_t(y) * Width + x])
                    Byte |= 0x80u >> b;
            }
            Out.U8(Byte);
        }
        Out.Pad4(RowStart);
    }
    WriteBytes(Out.Data().data(), Out.Size(), FileName);
}

void WriteCur(const QImage& Argb, QPoint HotSpot, const QString& FileName) {
    const QImage Image = Argb.convertToFormat(QImage::Format_ARGB32);
    const int W = Image.width();
    const int H = Image.height();
    const int MaskRow = MonoRowBytes(W);
    // For 32 by 32 this is 40 + 4096 + 128 = 4264. Colour rows of 4 bytes a pixel need no padding;
    // mask rows do.
    const std::uint32_t DibBytes = 40 + std::uint32_t(W * H * 4 + MaskRow * H);
    TBytes Out;
    Out.U16(0); // reserved
    Out.U16(2); // cursor
    Out.U16(1); // one entry
    Out.U8(unsigned(W));
    Out.U8(unsigned(H));
    Out.U8(0); // no palette
    Out.U8(0);
    // In a cursor entry these two fields hold the hot spot; an icon has planes and bit depth
    // there.
    Out.U16(unsigned(HotSpot.x()));
    Out.U16(unsigned(HotSpot.y()));
    Out.U32(DibBytes);
    // The image data begins after the 6-byte file header and the single 16-byte entry, at byte 22.
    Out.U32(6 + 16);
    // The DIB: height counts the colour image and the AND mask together.
    Out.U32(40);
    Out.U32(std::uint32_t(W));
    Out.U32(std::uint32_t(2 * H));
    Out.U16(1);
    Out.U16(32);
    Out.U32(0);
    Out.U32(std::uint32_t(W * H * 4 + MaskRow * H));
    Out.U32(0);
    Out.U32(0);
    Out.U32(0);
    Out.U32(0);
    for (int y = H - 1; y >= 0; --y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            // Clear pixels are written as zero so that colour left behind in them cannot show
            // where the AND mask is used.
            const QRgb P = qAlpha(Line[x]) == 0 ? 0 : Line[x];
            Out.U8(qBlue(P));
            Out.U8(qGreen(P));
            Out.U8(qRed(P));
            Out.U8(qAlpha(P));
        }
    }
    for (int y = H - 1; y >= 0; --y) {
        const std::size_t RowStart = Out.Size();
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x0 = 0; x0 < W; x0 += 8) {
            unsigned Byte = 0;
            // A mask bit is set just for fully clear pixels; half-transparent edges count as part
            // of the picture and keep their alpha in the colour image.
            for (int b = 0; b < 8; ++b)
                if (x0 + b < W && qAlpha(Line[x0 + b]) == 0)
                    Byte |= 0x80u >> b;
            Out.U8(Byte);
        }
        Out.Pad4(RowStart);
    }
    WriteBytes(Out.Data().data(), Out.Size(), FileName);
}

namespace {

int WriteToVector(GifFileType* Gif, const GifByteType* Data, int Length) {
    // UserData is the vector passed to EGifOpen; returning the full length tells the library that
    // the write succeeded.
    auto* Out = static_cast<std::vector<std::uint8_t>*>(Gif->UserData);
    Out->insert(Out->end(), Data, Data + Length);
    return Length;
}

void CheckGif(int Result, int Error, const char* What) {
    if (Result == GIF_ERROR)
        throw std::runtime_error(std::string("GIF ") + What + ": " + GifErrorString(Error));
}

} // namespace

namespace {

// An 8-bit GIF of one frame whose colour 255 is transparent.
void WriteIndexedGif(std::vector<GifByteType>& Indexes, int W, int H,
                     const GifColorType (&Colors)[256], const QString& FileName) {
    constexpr int Transparent = 255;
    std::vector<std::uint8_t> Bytes;
    int Error = 0;
    GifFileType* Gif = EGifOpen(&Bytes, WriteToVector, &Error);
    if (!Gif)
        throw std::runtime_error("GIF open: " + std::string(GifErrorString(Error)));
    ColorMapObject* Map = GifMakeMapObject(256, Colors);
    // The graphics control extension that carries transparency belongs to the GIF89a version.
    EGifSetGifVersion(Gif, true);
    try {
        CheckGif(EGifPutScreenDesc(Gif, W, H, 8, 0, Map), Gif->Error, "screen");
        GraphicsControlBlock Gcb{};
        Gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        Gcb.TransparentColor = Transparent;
        GifByteType Ext[4];
        EGifGCBToExtension(&Gcb, Ext);
        // The control block applies to the image that follows it, so it must be written before the
        // image descriptor.
        CheckGif(EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, 4, Ext), Gif->Error, "extension");
        CheckGif(EGifPutImageDesc(Gif, 0, 0, W, H, false, nullptr), Gif->Error, "image");
        for (int y = 0; y < H; ++y)
            CheckGif(EGifPutLine(Gif, Indexes.data() + std::size_t(y) * W, W), Gif->Error, "line");
    } catch (...) {
        GifFreeMapObject(Map);
        EGifCloseFile(Gif, &Error);
        throw;
    }
    GifFreeMapObject(Map);
    // Closing writes the end of the GIF into Bytes, so the vector can go to disk only after it.
    if (EGifCloseFile(Gif, &Error) == GIF_ERROR)
        throw std::runtime_error("GIF close: " + std::string(GifErrorString(Error)));
    WriteBytes(Bytes.data(), Bytes.size(), FileName);
}

} // namespace

void WriteShadeGif(const QImage& Argb, const QString& FileName) {
    constexpr int Transparent = 255;
    const QImage Image = Argb.convertToFormat(QImage::Format_ARGB32);
    const int W = Image.width();
    const int H = Image.height();
    std::vector<GifByteType> Indexes(std::size_t(W) * H);
    for (int y = 0; y < H; ++y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        // Red alone stands for the shade, so the input is expected to be grey. Index 255 means
        // transparent, and shade 255 is therefore lowered to 254.
        for (int x = 0; x < W; ++x)
            Indexes[std::size_t(y) * W + x] =
                qAlpha(Line[x]) < 128 ? Transparent : GifByteType(std::min(qRed(Line[x]), 254));
    }
    GifColorType Colors[256];
    for (int i = 0; i < 256; ++i)
        Colors[i] = GifColorType{GifByteType(i), GifByteType(i), GifByteType(i)};
    Colors[Transparent] = GifColorType{255, 0, 255};
    WriteIndexedGif(Indexes, W, H, Colors, FileName);
}

void WriteColourGif(const QImage& Argb, const QString& FileName) {
    constexpr int Transparent = 255;
    const QImage Image = Argb.convertToFormat(QImage::Format_ARGB32);
    const int W = Image.width();
    const int H = Image.height();
    GifColorType Colors[256] = {};
    Colors[Transparent] = GifColorType{255, 0, 255};
    std::vector<QRgb> Used;
    std::vector<GifByteType> Indexes(std::size_t(W) * H);
    for (int y = 0; y < H; ++y) {
        const auto* Line = reinterpret_cast<const QRgb*>(Image.constScanLine(y));
        for (int x = 0; x < W; ++x) {
            if (qAlpha(Line[x]) < 128) {
                Indexes[std::size_t(y) * W + x] = Transparent;
                continue;
            }
            const QRgb Opaque = Line[x] | 0xFF000000u;
            // A colour's place in Used is also its palette index, so both grow together. The
            // search is linear, but Used holds at most 255 entries, at indexes 0 to 254.
            auto Found = std::find(Used.begin(), Used.end(), Opaque);
            if (Found == Used.end()) {
                if (Used.size() == Transparent)
                    throw std::runtime_error("GIF: more than 255 colours in " +
                                             FileName.toStdString());
                Colors[Used.size()] =
                    GifColorType{GifByteType(qRed(Opaque)), GifByteType(qGreen(Opaque)),
                                 GifByteType(qBlue(Opaque))};
                // Inserting may move the vector's storage; the iterator it returns is valid again,
                // and the index below is computed from it.
                Found = Used.insert(Used.end(), Opaque);
            }
            Indexes[std::size_t(y) * W + x] = GifByteType(Found - Used.begin());
        }
    }
    WriteIndexedGif(Indexes, W, H, Colors, FileName);
}

void WriteWav(const std::vector<std::int16_t>& Samples, int SampleRate, const QString& FileName) {
    const std::uint32_t DataBytes = std::uint32_t(Samples.size() * 2);
    TBytes Out;
    // Looping over a std::string instead of the literal leaves out the literal's closing zero
    // byte.
    for (char C : std::string("RIFF"))
        Out.U8(unsigned(C));
    // This counts what follows the field: 36 more header bytes and the samples, in a file of 44 +
    // DataBytes.
    Out.U32(36 + DataBytes);
    for (char C : std::string("WAVEfmt "))
        Out.U8(unsigned(C));
    Out.U32(16);
    Out.U16(1); // PCM
    Out.U16(1); // mono
    Out.U32(std::uint32_t(SampleRate));
    // Bytes per second, at two bytes a mono sample: a rate of 22050 gives 44100.
    Out.U32(std::uint32_t(SampleRate * 2));
    Out.U16(2);
    Out.U16(16);
    for (char C : std::string("data"))
        Out.U8(unsigned(C));
    Out.U32(DataBytes);
    for (std::int16_t S : Samples)
        Out.U16(std::uint16_t(S));
    WriteBytes(Out.Data().data(), Out.Size(), FileName);
}

void WriteText(const std::string& Text, const QString& FileName) {
    WriteBytes(Text.data(), Text.size(), FileName);
}

void WriteJpeg(const QImage& Image, const QString& FileName, int Quality) {
    if (!Image.convertToFormat(QImage::Format_RGB32).save(FileName, "JPEG", Quality))
        throw std::runtime_error("Cannot write " + FileName.toStdString());
}

// Opaque and well squeezed; the hardest setting takes three times as long for 2% less.
void WritePng(const QImage& Image, const QString& FileName) {
    if (!Image.convertToFormat(QImage::Format_RGB888).save(FileName, "PNG", 50))
        throw std::runtime_error("Cannot write " + FileName.toStdString());
}

void TIniText::Section(const std::string& Name) {
    // A blank line parts sections; the first gets none unless other text, such as a comment, came
    // before it.
    if (!FText.empty())
        FText += "\n";
    FText += "[" + Name + "]\n";
}

void TIniText::Key(const std::string& Name, const std::string& Value) {
    FText += Name + "=" + Value + "\n";
}

void TIniText::Key(const std::string& Name, int Value) {
    Key(Name, std::to_string(Value));
}

void TIniText::Comment(const std::string& Text) {
    FText += "; " + Text + "\n";
}

std::string HexColor(QColor C) {
    char Buffer[16];
    // Blue comes first and red last, the order of a Windows COLORREF: red 1F, green 22, blue 3A
    // gives 0x003A221F.
    std::snprintf(Buffer, sizeof Buffer, "0x00%02X%02X%02X", C.blue(), C.green(), C.red());
    return Buffer;
}

} // namespace themegen
