// The temporaries a kill during a write leaves in the user's own folders, cleared when a
// program starts. The save folder's follow the catalogue and are the paint model's.
#pragma once

#include <string>
#include <vector>

// A folder the programs write, and the names written there as RemoveStaleTemporaries takes
// them (endings such as ".ini", or whole names).
struct TTemporaryPlace {
    std::string Folder;
    std::vector<std::string> Names;
};

// The user's settings folder, the folder of the remembered picture's store, the user's
// catalogue and the pictures beside it, and the thumbnail cache; a folder without a home to
// find it in is left out.
std::vector<TTemporaryPlace> UserTemporaryPlaces();
// Removes the stale temporaries of every place: nothing but folder listings, nothing per
// catalogue entry, and a folder that cannot be read is passed over.
void RemoveUserLeftoverTemporaries();
