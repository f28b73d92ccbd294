// The catalogue of pictures in book order. The one beside the program ships with it and is
// read-only once installed; over it lies the user's own catalogue (in the user's data folder)
// with the parent's order, the hidden and removed pictures, and the pictures the parent added,
// whose files live beside it. Pictures shipped later, which the user's catalogue does not
// name, come after the user's.
#pragma once

#include <string>
#include <vector>

struct TCatalogEntry {
    std::string Name;    // the picture file's name, relative to its folder
    bool Hidden = false; // listed for the parent, not shown to the child
};

class TPictureCatalog {
public:
    // ShippedFile: "catalog.ini" beside the program. UserFolder: the user's data folder
    // ending in '/'; empty for none, and then the shipped file is the only one, and written.
    TPictureCatalog(std::string ShippedFile, std::string UserFolder);

    // Every picture in book order, the removed ones left out.
    std::vector<TCatalogEntry> Read() const;
    // The pictures the child pages through.
    std::vector<std::string> ShownNames() const;
    // Stores Entries as the catalogue, in one atomic write of the user's file (made with its
    // folder when missing); the shipped pictures left out are marked removed. The shipped
    // file is written only when there is no user folder.
    void Write(const std::vector<TCatalogEntry>& Entries) const;

    // Where the parent's own pictures live ("pictures/" in the user folder); empty for none.
    std::string OwnPictureFolder() const;
    // The file that is written: the user's catalogue, or the shipped one without a user.
    std::string WrittenFile() const;
    // True when Name is a picture of the shipped catalogue.
    bool IsShipped(const std::string& Name) const;

private:
    std::string FShippedFile;
    std::string FUserFolder;
};

// The value of a catalogue entry that hides the picture from the child.
inline constexpr const char* CatalogHiddenMark = "Hidden";
