// The check that a sound file is a wave file the effect players can open, read from a byte
// source so that it can be fuzzed without files.
#pragma once

#include "files/ByteSourceU.h"

#include <string>

// A RIFF wave file of integer or float samples with its format before its sample data.
bool IsPlayableWave(TByteSource& Source);
// The same for a file; false when it cannot be opened.
bool IsPlayableWaveFile(const std::string& FileName);
