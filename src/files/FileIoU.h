// Paths as settings write them, files looked up without regard to case, whole-file reads,
// writes that never leave a half-written file, and the text encodings of outside files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Backslashes become '/'.
std::string NativePath(const std::string& Path);
// The path of an existing file or folder matching Path with '\' as '/' and every component
// compared without regard to case when the exact name does not exist; otherwise the path
// with separators converted.
std::string ResolvePath(const std::string& Path);
bool FileExists(const std::string& Path);             // a regular file, case-insensitive look-up
bool FolderExists(const std::string& Path);           // likewise for a folder
std::string ExtractFileDir(const std::string& Path);  // up to, without, the last '/'
std::string ExtractFileName(const std::string& Path); // after the last '/'
std::string ExtractFileExt(const std::string& Path);  // from the last '.' of the name, dot kept
std::string ChangeFileExt(const std::string& Path, const std::string& Ext);
std::string ExpandFileName(const std::string& Path); // absolute against the current folder
// Creates every missing folder; throws std::runtime_error on failure.
void ForceDirectories(const std::string& Folder);

// Throws std::runtime_error when the file cannot be read or holds more than MaxBytes.
std::vector<std::uint8_t> ReadWholeFile(const std::string& FileName,
                                        std::size_t MaxBytes = SIZE_MAX);
// Told the resolved path of every file ReadWholeFile opens (for counting reads); empty to stop.
using TFileReadObserver = std::function<void(const std::string& Path)>;
void SetFileReadObserver(TFileReadObserver Observer);
// Tells the observer of a file read by other means than ReadWholeFile.
void NoteFileRead(const std::string& Path);
// Who may read a file written: as before (an existing file keeps its permissions, a new one
// gets the umask's), or its owner only (0600, or the old owner bits).
enum class TFileAccess { Kept, Private };
// Writes to a temporary file in the same folder, flushes it and renames it over FileName,
// so a failed write leaves the old file as it was. Throws std::runtime_error on failure.
void WriteFileAtomic(const std::string& FileName, const void* Data, std::size_t Size,
                     TFileAccess Access = TFileAccess::Kept);
inline void WriteFileAtomic(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) {
    WriteFileAtomic(FileName, Bytes.data(), Bytes.size());
}
// Like WriteFileAtomic, but never replaces a file: false, with nothing written, when
// FileName exists already or appears while it is written.
bool WriteNewFileAtomic(const std::string& FileName, const void* Data, std::size_t Size);
// Renames From to To unless To exists (in any letter case): false then, and From stays.
// Throws std::runtime_error when the rename fails otherwise.
bool MoveWithoutReplacing(const std::string& From, const std::string& To);
// Stem + "." + Number in at least three digits + Ext.
std::string NumberedFileName(const std::string& Stem, int Number, const std::string& Ext);
// Writes under the first numbered name (from 1) that is free, taking the next number when a
// name is taken meanwhile by another writer; returns the name written.
std::string WriteNumberedFile(const std::string& Stem, const std::string& Ext, const void* Data,
                              std::size_t Size);

// True for the name of a temporary the atomic writes make ("." + name + ".XXXXXX").
bool IsStaleTemporary(const std::string& Name);
// Seconds after which a temporary left behind is taken to be a crash's leftover.
inline constexpr int StaleTemporaryAge = 600;
// Removes from Folder (not below it) the temporaries older than StaleTemporaryAge of files
// whose names end in one of Exts (lower case, for example ".gif"); an entry without a leading
// dot is a whole name ("tintwick.conf"), for a folder other programs write too.
void RemoveStaleTemporaries(const std::string& Folder, const std::vector<std::string>& Exts);
// The same in Folder and the folders below it, down to StaleTemporaryDepthLimit levels and at
// most StaleTemporaryFolderLimit folders in all; links to folders are not followed.
inline constexpr int StaleTemporaryDepthLimit = 3;
inline constexpr int StaleTemporaryFolderLimit = 1000;
void RemoveStaleTemporariesBelow(const std::string& Folder, const std::vector<std::string>& Exts);

// Outside text (picture headers, settings files): UTF-8 when valid, else Windows-1252.
std::string DecodeText(const std::string& Bytes);
