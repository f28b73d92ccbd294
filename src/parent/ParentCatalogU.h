// The parent's edits of the picture catalogue, without widgets: the pictures in book order
// with their files, and adding, moving, hiding, removing and exporting them. Every edit is
// stored at once, in the user's catalogue; the shipped one is never touched.
#pragma once

#include "lineart/PictureMakingU.h"
#include "settings/PictureCatalogU.h"

#include <functional>
#include <string>
#include <vector>

// Reading the book looks at no picture file: it may name a hundred thousand of them. Where
// a picture's file is, is asked for one picture at a time (FileOf, IsOwn).
struct TParentPicture {
    std::string Name;    // the catalogue entry
    bool Hidden = false; // not shown to the child
};

class TParentCatalog {
public:
    // FileOf gives the picture file of an entry (the program's own look-up).
    TParentCatalog(TPictureCatalog Catalog, std::function<std::string(const std::string&)> FileOf);

    // Reads the catalogue again.
    void Reload();
    const std::vector<TParentPicture>& Pictures() const { return FPictures; }
    // The picture file at Index, full path; the file may be missing.
    std::string FileOf(int Index) const;
    // Added by the parent: its file goes when it is removed.
    bool IsOwn(int Index) const;

    // The title the child sees for the picture whose file is named Stem (any folder, any
    // letter case); empty when the book has none such. Reads the picture file's header.
    std::string TitleOfStem(const std::string& Stem) const;

    // Each edit below throws std::runtime_error when it cannot be stored; the catalogue
    // read afterwards is the one stored.
    // Moves the picture at Index by Delta places, within the book.
    void Move(int Index, int Delta);
    // Moves the picture at Index to the place To (cut to the book), the others closing up.
    void MoveTo(int Index, int To);
    void SetHidden(int Index, bool Hidden);
    // A picture the parent added goes with its file; a shipped one only leaves this user's
    // book.
    void Remove(int Index);
    // The shipped pictures this user removed, which may be brought back.
    std::vector<std::string> RemovedNames() const { return FCatalog.RemovedNames(); }
    // Puts a removed shipped picture back at the end of the book; returns its index.
    int BringBack(const std::string& Name);
    // Writes Image as a picture file among the parent's own, under a new name made from the
    // title, and puts it at the end of the book; returns its index.
    int Add(const TPictureTexts& Texts, const TBitmap& Image);
    // Copies the picture file to FileName, whole or not at all.
    void Export(int Index, const std::string& FileName) const;

private:
    void Store();
    std::string NewName(const std::string& Title) const;
    const TParentPicture& At(int Index) const;

    TPictureCatalog FCatalog;
    std::function<std::string(const std::string&)> FFileOf;
    std::vector<TParentPicture> FPictures;
};
