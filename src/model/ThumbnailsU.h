// Small pictures of the catalogue for the picture chooser: the picture with the child's kept
// colouring over it, reduced the way the canvas reduces a picture to fit the page. Each one
// is made once and kept in a per-user cache folder under a name that changes with the
// picture file and the kept colouring, so a change to either makes it again.
#pragma once

#include "model/PaintModelU.h"
#include "painting/GraphicsUtilU.h"

#include <string>

// What a thumbnail is made of: the picture file and its kept colouring, either as files
// (absent ones are simply not there) or held in memory.
struct TThumbnailSource {
    std::string PictureFile;
    TColoringFiles Coloring;
    const TKeptColoring* InMemory = nullptr; // wins over the files
};

// The picture whole within Width x Height, its kept colouring over it; a picture smaller
// than that keeps its size. Throws what reading the picture throws; a kept colouring that
// cannot be read or is not of the picture's size is left out.
TBitmap MakeThumbnail(const TThumbnailSource& Source, int Width, int Height);

// $XDG_CACHE_HOME/tintwick/thumbnails/, or ~/.cache/tintwick/thumbnails/ when that is unset;
// empty when neither can be found.
std::string DefaultThumbnailFolder();

class TThumbnailCache {
public:
    // Thumbnails of at most Width x Height, kept below Folder (empty: made every time).
    TThumbnailCache(std::string Folder, int Width, int Height);

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }

    // The kept thumbnail when it is current, else a new one, which is then kept. A cache that
    // cannot be written costs only the time to make it again next time; a picture that
    // cannot be read gives an empty bitmap.
    TBitmap Thumbnail(const TThumbnailSource& Source) const;

    // The cache file of the source as it is now: a name from the picture's path and the
    // thumbnail size, then one from the sizes and times of the picture and colouring files.
    std::string CacheFile(const TThumbnailSource& Source) const;

private:
    void Keep(const std::string& File, const TBitmap& Thumbnail) const;

    std::string FFolder;
    int FWidth;
    int FHeight;
};
