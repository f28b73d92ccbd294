// The child's saved pictures: the numbered files the paint screen's Save writes into the save
// folder ("<picture>.<number>.gif" or ".bmp"), each matched with the picture of the book it
// was coloured from.
#pragma once

#include <string>
#include <vector>

struct TSavedPicture {
    std::string File; // full path
    int Picture = -1; // catalogue index
};

// The saved files of pictures the book holds, newest first (by the time written, then by
// number). A file is matched by its name: the picture whose catalogue file name, without its
// folder and extension, is the part before the number (letter case of A to Z ignored); when
// two entries share that name the first in the book wins. Files of pictures no longer in the
// book are left out. A missing or unreadable folder gives none.
std::vector<TSavedPicture> ListSavedPictures(const std::string& SaveFolder,
                                             const std::vector<std::string>& Catalog);
