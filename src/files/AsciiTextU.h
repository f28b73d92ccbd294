#pragma once

// Case changes for names the program itself reads: file extensions, INI keys, theme words.
// Only A-Z and a-z change. std::tolower follows the user's locale, and in a Turkish one
// 'I' stays 'I', so ".GIF" would not be a GIF there.

#include <string>
#include <string_view>

inline char LowerAscii(char C) {
    return C >= 'A' && C <= 'Z' ? char(C - 'A' + 'a') : C;
}

inline char UpperAscii(char C) {
    return C >= 'a' && C <= 'z' ? char(C - 'a' + 'A') : C;
}

inline std::string LowerAscii(std::string Text) {
    for (char& C : Text)
        C = LowerAscii(C);
    return Text;
}

inline std::string UpperAscii(std::string Text) {
    for (char& C : Text)
        C = UpperAscii(C);
    return Text;
}

// 0..15 for a hexadecimal digit in either case, else -1.
inline int HexDigitValue(char C) {
    if (C >= '0' && C <= '9')
        return C - '0';
    C = LowerAscii(C);
    return C >= 'a' && C <= 'f' ? C - 'a' + 10 : -1;
}

inline bool SameTextAscii(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    for (std::size_t I = 0; I < A.size(); ++I)
        if (LowerAscii(A[I]) != LowerAscii(B[I]))
            return false;
    return true;
}
