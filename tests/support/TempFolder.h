// A scratch folder for one test, removed with everything in it when the test ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder with a trailing '/'.
    const std::string& Path() const { return FPath; }
    // A file or folder in it by its relative name ('/' separated).
    std::string Path(const std::string& Name) const { return FPath + Name; }

    // Writes Text to the file at Name, making its folders; returns the file's full name.
    std::string Write(const std::string& Name, const std::string& Text) const;
    // Empty when the file is missing.
    std::string Read(const std::string& Name) const;
    bool Exists(const std::string& Name) const;

private:
    std::string FPath;
};

// Whole text files: WriteTextFile makes the file's folders; ReadTextFile is empty when the file
// is missing.
void WriteTextFile(const std::string& FileName, const std::string& Text);
std::string ReadTextFile(const std::string& FileName);

// Whole files as bytes; WriteBytes throws when the file cannot be written.
void WriteBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes);
std::vector<std::uint8_t> FileBytes(const std::string& FileName);
