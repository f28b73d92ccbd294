// UTF-8, read and written in one place: every text the program keeps is UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One character read at Text[At]: its code point and its length in bytes. Length 0 when no
// valid character starts there (a stray byte, a cut sequence, an overlong form, a surrogate,
// a code point above U+10FFFF).
struct TUtf8Char {
    char32_t Code = 0;
    std::size_t Length = 0;
};
TUtf8Char DecodeUtf8(std::string_view Text, std::size_t At);

bool IsValidUtf8(std::string_view Text);

// Appends Code as one to four bytes; a surrogate or a code point above U+10FFFF, which no
// UTF-8 text may hold, becomes U+FFFD.
void AppendUtf8(std::string& Out, char32_t Code);
