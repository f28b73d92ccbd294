// Writers of little-endian fields, for hand-made BMP, cursor and WAVE files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline void Put16(std::vector<std::uint8_t>& B, unsigned V) {
    B.push_back(std::uint8_t(V));
    B.push_back(std::uint8_t(V >> 8));
}
inline void Put32(std::vector<std::uint8_t>& B, std::uint32_t V) {
    Put16(B, V & 0xFFFF);
    Put16(B, V >> 16);
}
inline void Put16(std::string& S, unsigned V) {
    S += char(V & 0xFF);
    S += char((V >> 8) & 0xFF);
}
inline void Put32(std::string& S, std::uint32_t V) {
    Put16(S, V & 0xFFFF);
    Put16(S, V >> 16);
}
