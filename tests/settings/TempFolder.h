// A scratch folder for one test, removed with everything in it when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TTempFolder {
public:
    TTempFolder() {
        std::string Pattern =
            (std::filesystem::temp_directory_path() / "tintwick-test-XXXXXX").string();
        if (!mkdtemp(Pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        FPath = Pattern + "/";
    }
    ~TTempFolder() {
        std::error_code E;
        std::filesystem::remove_all(FPath, E);
    }
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    // The folder with a trailing '/'.
    const std::string& Path() const { return FPath; }

    // Writes Text to the file at Name (relative, '/' separated), making its folders.
    std::string Write(const std::string& Name, const std::string& Text) const {
        const std::filesystem::path File = FPath + Name;
        std::filesystem::create_directories(File.parent_path());
        std::ofstream(File, std::ios::binary) << Text;
        return File.string();
    }

    std::string Read(const std::string& Name) const {
        std::ifstream F(FPath + Name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(F), {});
    }

    bool Exists(const std::string& Name) const { return std::filesystem::exists(FPath + Name); }

private:
    std::string FPath;
};
