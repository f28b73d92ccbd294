// The UTF-8 decoder and encoder.
#include "files/Utf8U.h"

namespace {

// Shared by DecodeUtf8 and AppendUtf8, so what one refuses to read the other never writes.
bool IsSurrogate(char32_t Code) {
    return Code >= 0xD800 && Code <= 0xDFFF;
}

} // namespace

// At must be less than Text.size(), since the lead byte is read unchecked. Example: E2 82 AC
// starts with Code 2, becomes 0x82 after the second byte and 0x20AC after the third, with Length
// 3.
TUtf8Char DecodeUtf8(std::string_view Text, std::size_t At) {
    const auto Lead = static_cast<unsigned char>(Text[At]);
    std::size_t Length = 0;
    char32_t Code = 0, Min = 0;
    if (Lead < 0x80)
        return {Lead, 1};
    // The high bits of the lead byte give the length, the low bits the top of the code.
    // Continuation bytes (80 to BF) and F8 upward match no branch.
    if ((Lead & 0xE0) == 0xC0)
        Length = 2, Min = 0x80, Code = Lead & 0x1F;
    else if ((Lead & 0xF0) == 0xE0)
        Length = 3, Min = 0x800, Code = Lead & 0x0F;
    else if ((Lead & 0xF8) == 0xF0)
        Length = 4, Min = 0x10000, Code = Lead & 0x07;
    else
        return {};
    if (Text.size() - At < Length)
        return {};
    for (std::size_t K = 1; K < Length; ++K) {
        const auto Next = static_cast<unsigned char>(Text[At + K]);
        if ((Next & 0xC0) != 0x80)
            return {};
        Code = (Code << 6) | (Next & 0x3F);
    }
    // Min catches overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (Code < Min || Code > 0x10FFFF || IsSurrogate(Code))
        return {};
    return {Code, Length};
}

bool IsValidUtf8(std::string_view Text) {
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t Length = DecodeUtf8(Text, I).Length;
        if (Length == 0)
            return false;
        I += Length;
    }
    return true;
}

void AppendUtf8(std::string& Out, char32_t Code) {
    if (Code > 0x10FFFF || IsSurrogate(Code))
        Code = 0xFFFD;
    if (Code < 0x80) {
        Out += char(Code);
    } else if (Code < 0x800) {
        // Example: U+00E9 gives C3 (C0 with 3) and A9 (80 with 0x29).
        Out += char(0xC0 | (Code >> 6));
        Out += char(0x80 | (Code & 0x3F));
    } else if (Code < 0x10000) {
        Out += char(0xE0 | (Code >> 12));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    } else {
        Out += char(0xF0 | (Code >> 18));
        Out += char(0x80 | ((Code >> 12) & 0x3F));
        Out += char(0x80 | ((Code >> 6) & 0x3F));
        Out += char(0x80 | (Code & 0x3F));
    }
}
