// The child's work in the save folder: saved pictures ("cat.001.gif") and kept colourings
// ("cat.gif", with "cat.Mask.gif" when the child drew new lines).
#pragma once

#include <string>
#include <vector>

enum class TWorkKind { Saved, Kept };

struct TWorkItem {
    TWorkKind Kind;
    std::string FileName; // full path
    std::string Name;     // relative to the save folder, for showing
};

// The name of the picture file the item was coloured from, without its folder and
// extension: "cat" for "cat.001.gif" and for "cat.gif".
std::string PictureStemOf(const TWorkItem& Item);

// Every saved picture and kept colouring below Folder, sorted by name; nothing when the
// folder does not exist. The folders Skipped (other children's, below the first child's)
// are left out.
std::vector<TWorkItem> ListChildWork(const std::string& Folder,
                                     const std::vector<std::string>& Skipped = {});
// Removes the item's file, and for a kept colouring its line file too. Throws
// std::runtime_error when a file stays.
void DeleteChildWork(const TWorkItem& Item);
