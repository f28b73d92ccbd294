// Faults a write can meet, each made for real in a child process so nothing leaks into the
// test run: a folder the writer may not write to, a disk that fills up, a folder that is a
// file, a target that is a folder.
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class TWriteFault {
    ReadOnlyFolder,  // as root, the child drops to an unprivileged user first
    FileSizeLimit,   // RLIMIT_FSIZE: the disk "fills" a few bytes into the new file
    FullFileSystem,  // a tiny tmpfs in a private mount namespace, filled to the last page
    FolderIsAFile,   // the save folder's name is taken by a regular file
    TargetIsAFolder, // the file's name is taken by a folder with a file inside
};

std::string FaultName(TWriteFault Fault);

// One file a writer of the program keeps: the writer is given the file's full path and must
// throw when the write fails.
struct TWriteCase {
    std::string Name;
    std::string Folder;   // the save folder's name inside the scratch folder
    std::string FileName; // the file inside it
    std::function<void(const std::string& Path)> Write;
};

struct TFaultOutcome {
    enum TKind { Passed, Failed, Skipped } Kind = Failed;
    std::string Message; // the writer's error text, or what went wrong, or why it was skipped
};

// Makes the fault in a child process over a folder with an existing file, runs the writer,
// and checks that it threw, that the old file (or the file in the way) is byte-for-byte as it
// was, and that no temporary file is left behind.
TFaultOutcome RunWriteUnderFault(const TWriteCase& Case, TWriteFault Fault,
                                 const std::string& ScratchFolder);
