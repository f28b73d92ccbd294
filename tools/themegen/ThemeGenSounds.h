// The ten sound effects, synthesised: soft, short, 16-bit mono at 22050 Hz, with gentle
// fades so that nothing clicks.
#pragma once

#include <QString>

namespace themegen {

void WriteSounds(const QString& Folder);

} // namespace themegen
