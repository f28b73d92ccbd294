// Names made safe for one folder level.
#include "files/FolderNameU.h"

#include "files/Utf8U.h"

#include <cstring>
#include <string_view>

namespace {

bool IsLeftOut(char32_t Code) {
    if (Code < 0x20 || (Code >= 0x7F && Code < 0xA0))
        return true;
    // strchr converts its argument to char, so without the ASCII check U+012F would match '/'
    // (0x2F).
    return Code < 0x80 && std::strchr("/\\:*?\"<>|[]=", int(Code)) != nullptr;
}

bool IsTrimmed(char C) {
    return C == '.' || C == ' ';
}

} // namespace

std::string SafeFolderName(const std::string& Name) {
    std::string Kept;
    for (std::size_t At = 0; At < Name.size();) {
        const TUtf8Char Char = DecodeUtf8(Name, At);
        // Length 0 marks an undecodable byte; stepping one byte keeps the loop moving.
        if (Char.Length == 0) {
            ++At;
            continue;
        }
        if (!IsLeftOut(Char.Code)) {
            // Checked before appending: with 63 bytes kept, a two-byte letter ends the name.
            if (Kept.size() + Char.Length > MaxFolderNameBytes)
                break;
            Kept.append(Name, At, Char.Length);
        }
        At += Char.Length;
    }
    // Trimmed last, because filtering or the cut can expose new ends: "?.. a" becomes "a".
    std::string_view View = Kept;
    while (!View.empty() && IsTrimmed(View.front()))
        View.remove_prefix(1);
    while (!View.empty() && IsTrimmed(View.back()))
        View.remove_suffix(1);
    return std::string(View);
}
