// Making a picture file from a drawing: the steps twkpack's "pack" and the parent's window
// share, so both make the same picture file from the same drawing.
#pragma once

#include "lineart/LineArtU.h"

#include <cstddef>
#include <stdexcept>
#include <string>

// A drawing that cannot be read, or a text too long for a picture file; the text says which.
class EPictureMaking : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a picture file's header holds at most, in bytes of UTF-8.
inline constexpr std::size_t MaxPictureTitleBytes = 0xFF;
inline constexpr std::size_t MaxPictureAuthorBytes = 0xFF;
inline constexpr std::size_t MaxPictureDescriptionBytes = 0xFFFF;

struct TPictureTexts {
    std::string Title;
    std::string Author;
    std::string Description;
};

struct TPictureMaking {
    bool KeepColours = false;  // the drawing's own colours instead of line art
    TLineArtCleaning Cleaning; // for line art; the fit applies to both
};

// True for the drawings read here by their extension: .gif (with its transparency), .bmp,
// .jpg, .jpeg and .png.
bool CanReadDrawing(const std::string& FileName);
// Throws EPictureMaking naming the file when it is missing or cannot be read.
TGifImage ReadDrawing(const std::string& FileName);

// What the picture file shows: clean line art, or the drawing's colours on white.
TBitmap MakePictureImage(const TGifImage& Drawing, const TPictureMaking& Making);
// Throws EPictureMaking when a text is longer than a picture file holds.
void CheckPictureTexts(const TPictureTexts& Texts);
// Checks the texts and writes the picture file, whole or not at all.
void WritePictureFile(const std::string& FileName, const TPictureTexts& Texts,
                      const TBitmap& Image);
