/*
 * Makes a uniquely named folder, reads and writes files in it by relative name, and removes the
 * whole tree at the end. The members turn names into full ones with Path and pass text files on to
 * the free functions below, which also work outside such a folder.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

TTempFolder::TTempFolder() {
    std::string Pattern =
        (std::filesystem::temp_directory_path() / "tintwick-test-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so Pattern holds the real name only after this call.
    if (!::mkdtemp(Pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    FPath = Pattern + "/";
}

TTempFolder::~TTempFolder() {
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}

std::string TTempFolder::Write(const std::string& Name, const std::string& Text) const {
    WriteTextFile(Path(Name), Text);
    return Path(Name);
}

std::string TTempFolder::Read(const std::string& Name) const {
    return ReadTextFile(Path(Name));
}

bool TTempFolder::Exists(const std::string& Name) const {
    return std::filesystem::exists(Path(Name));
}

void WriteTextFile(const std::string& FileName, const std::string& Text) {
    std::filesystem::create_directories(std::filesystem::path(FileName).parent_path());
    std::ofstream(FileName, std::ios::binary) << Text;
}

std::string ReadTextFile(const std::string& FileName) {
    std::ifstream In(FileName, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

void WriteBytes(const std::string& FileName, const std::vector<std::uint8_t>& Bytes) {
    std::ofstream File(FileName, std::ios::binary | std::ios::trunc);
    File.write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    // One check covers opening too, since writing to an unopened stream also fails.
    if (!File)
        throw std::runtime_error("cannot write " + FileName);
}

std::vector<std::uint8_t> FileBytes(const std::string& FileName) {
    std::ifstream File(FileName, std::ios::binary);
    return {std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
}
