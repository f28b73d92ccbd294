// A colouring-book picture file (".twk"): a scrambled header with title, author and
// description, followed by the line art as GIF. TVxGraphic reads one; SaveVxGraphic makes one.
#pragma once

#include "files/ImageFilesU.h"
#include "files/VxStreamU.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// "TWK" and a zero byte.
constexpr std::array<std::uint8_t, 4> PictureMagic = {'T', 'W', 'K', 0};
// Version 2 adds height and width (in that order) after the description.
constexpr std::uint8_t PictureVersion = 2;

// One picture of the catalogue; the paint screen keeps one and loads each picture into it.
class TVxGraphic {
public:
    // Refusals (wrong extension, no such file, not a picture file) show a warning and throw
    // ESilentAbort; a file that cannot be opened throws EFOpenError. An image that cannot be
    // read leaves the image empty and its message key in ImageFault(), and the load still
    // completes with the header: the caller says so in its own way.
    void Load(const std::string& AFileName, bool HeaderOnly);
    void LoadFromFile(const std::string& AFileName) { Load(AFileName, false); }
    // True for a ".twk" name in any letter case; otherwise refuses with MessageKey.
    static bool CheckExtension(const std::string& AFileName, const std::string& MessageKey);

    // The reading steps after the file is open, over any descrambled stream (tests, fuzzing).
    // FileNameForMessages is what a refusal names.
    void LoadFromStream(TVxReader& Stream, const std::string& FileNameForMessages, bool HeaderOnly);

    const std::string& FileName() const { return FFileName; } // empty until a load completes
    std::uint8_t Version() const { return FVersion; }
    const std::string& Title() const { return FTitle; }
    const std::string& Author() const { return FAuthor; }
    const std::string& Description() const { return FDescription; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Owned here; others read it and never keep it beyond the next load.
    const TGifImage& Image() const { return FImage; }
    // Why the last full load read no image: "errCorrupt" (damaged) or "errTooLarge", the keys
    // of the language file's messages, each taking the file's name; empty when it was read.
    const std::string& ImageFault() const { return FImageFault; }

private:
    std::string FFileName;
    std::uint8_t FVersion = PictureVersion;
    std::string FTitle;
    std::string FAuthor;
    std::string FDescription;
    int FWidth = 0;
    int FHeight = 0;
    TGifImage FImage;
    std::string FImageFault;
};

// What a picture file's header holds. Texts are stored as their bytes (UTF-8 here).
struct TVxPictureHeader {
    std::uint8_t Version = PictureVersion;
    std::string Title;       // at most 255 bytes
    std::string Author;      // at most 255 bytes
    std::string Description; // at most 65,535 bytes
    int Width = 0;           // written for version 2 and later
    int Height = 0;
};

// The scrambled bytes of a picture file: the header, then GifData as it is. Throws
// std::length_error naming the text that is too long.
std::vector<std::uint8_t> EncodeVxPicture(const TVxPictureHeader& Header,
                                          const std::vector<std::uint8_t>& GifData);
// Writes Image as a version-2 picture file, through a temporary file renamed into place so
// an existing file is only replaced by a complete one.
void SaveVxGraphic(const std::string& FileName, const std::string& Title, const std::string& Author,
                   const std::string& Description, const TBitmap& Image);
