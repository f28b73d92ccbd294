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

// The smallest wave file the sound effects take: 8-bit mono PCM with a few samples.
inline std::string TinyWave() {
    std::string Fmt;
    Put16(Fmt, 1);    // PCM
    Put16(Fmt, 1);    // mono
    Put32(Fmt, 8000); // samples a second
    Put32(Fmt, 8000); // bytes a second
    Put16(Fmt, 1);    // bytes a frame
    Put16(Fmt, 8);    // bits a sample
    std::string Chunks = "fmt ";
    Put32(Chunks, std::uint32_t(Fmt.size()));
    Chunks += Fmt + "data";
    Put32(Chunks, 4);
    Chunks += std::string(4, '\x80');
    std::string Wave = "RIFF";
    Put32(Wave, std::uint32_t(4 + Chunks.size()));
    return Wave + "WAVE" + Chunks;
}
