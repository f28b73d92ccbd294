// The check that a sound file is a wave file the effect players can open, read from a byte
// source so that it can be fuzzed without files.
#pragma once

#include "files/ByteSourceU.h"

#include <string>

#include <cstdint>

// Sound effects are short. The players read an effect whole and keep it for the run, so a
// larger file is refused rather than taking the program's memory.
constexpr std::uint64_t kMaxEffectFileBytes = 4u << 20;

// A RIFF wave file of integer or float samples with its format before its sample data.
bool IsPlayableWave(TByteSource& Source);

enum class TWaveFault { None, Missing, Damaged, TooLarge };
// Why FileName is no effect the players can open: missing (or unopenable), damaged (not a
// playable wave file: truncated, zeroed, another format) or above kMaxEffectFileBytes.
TWaveFault CheckEffectFile(const std::string& FileName);
// The language file's message for a fault, taking the file's name; null for None and Missing
// (a theme may leave a sound out).
const char* WaveFaultMessageKey(TWaveFault Fault);
// CheckEffectFile(FileName) == TWaveFault::None.
bool IsPlayableWaveFile(const std::string& FileName);
