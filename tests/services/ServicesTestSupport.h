// A throw-away folder for the services tests, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// Makes a uniquely named folder under the system's temporary folder and deletes it when the object
// goes, with text files written and read by names relative to it.
class TScratchFolder {
public:
    TScratchFolder() {
        std::string Template = (std::filesystem::temp_directory_path() / "twksvcXXXXXX").string();
        // mkdtemp replaces the six X's in place, so it needs the string's own writable buffer.
        if (!mkdtemp(Template.data()))
            throw std::runtime_error("cannot make a scratch folder");
        FPath = Template + "/";
    }
    ~TScratchFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code Ignored;
        std::filesystem::remove_all(FPath, Ignored);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    // The folder with a trailing '/'.
    const std::string& Path() const { return FPath; }
    std::string Path(const std::string& Name) const { return FPath + Name; }

    void Write(const std::string& Name, const std::string& Text) const {
        std::ofstream(Path(Name), std::ios::binary) << Text;
    }
    std::string Read(const std::string& Name) const {
        std::ifstream In(Path(Name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(In), {});
    }

private:
    std::string FPath;
};
