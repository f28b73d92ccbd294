// Reading a drawing, turning it into the picture, and writing the picture file.
#include "lineart/PictureMakingU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/ByteSourceU.h"
#include "files/FileIoU.h"
#include "files/VxGraphicU.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace {

// Lower-cased so that "Scan.GIF" matches the lower-case literals compared with it here.
std::string LowerExt(const std::string& FileName) {
    return LowerAscii(ExtractFileExt(FileName));
}

// The limit itself still passes: a title of 255 bytes is accepted, one of 256 throws. Bytes count,
// not letters, so an "é" in UTF-8 uses up two.
void CheckTextLength(const std::string& What, const std::string& Text, std::size_t Limit) {
    if (Text.size() > Limit)
        throw EPictureMaking(FormatText("The %s is %d bytes long; at most %d are allowed",
                                        {What, std::int64_t(Text.size()), std::int64_t(Limit)}));
}

} // namespace

// Judges by the name alone; the file need not exist, and ReadDrawing does not ask here first.
bool CanReadDrawing(const std::string& FileName) {
    const std::string Ext = LowerExt(FileName);
    return Ext == ".gif" || Ext == ".bmp" || Ext == ".jpg" || Ext == ".jpeg" || Ext == ".png";
}

TGifImage ReadDrawing(const std::string& FileName) {
    if (!FileExists(FileName))
        throw EPictureMaking("File \"" + FileName + "\" not found");
    // The missing-file check stays outside this block: EPictureMaking is itself a runtime_error,
    // so its message would be wrapped a second time.
    try {
        if (LowerExt(FileName) == ".gif") {
            TFileSource Source(ResolvePath(FileName));
            return DecodeGif(Source); // keeps the transparency
        }
        return TGifImage{LoadImageFile(FileName), TMonoBitmap(), false};
    } catch (const std::runtime_error& E) {
        throw EPictureMaking("Cannot read \"" + FileName + "\": " + E.what());
    }
}

TBitmap MakePictureImage(const TGifImage& Drawing, const TPictureMaking& Making) {
    // Transparency is flattened before the fit, so scaling sees only the finished colours.
    if (Making.KeepColours)
        return FitBitmap(FlattenOnWhite(Drawing), Making.Cleaning.FitWidth,
                         Making.Cleaning.FitHeight);
    return CleanLineArt(Drawing, Making.Cleaning);
}

// Stops at the first text that is too long, so one call reports one text.
void CheckPictureTexts(const TPictureTexts& Texts) {
    CheckTextLength("title", Texts.Title, MaxPictureTitleBytes);
    CheckTextLength("author", Texts.Author, MaxPictureAuthorBytes);
    CheckTextLength("description", Texts.Description, MaxPictureDescriptionBytes);
}

void WritePictureFile(const std::string& FileName, const TPictureTexts& Texts,
                      const TBitmap& Image) {
    // Must come before the save, so a refused text leaves an existing file untouched.
    CheckPictureTexts(Texts);
    SaveVxGraphic(FileName, Texts.Title, Texts.Author, Texts.Description, Image);
}
