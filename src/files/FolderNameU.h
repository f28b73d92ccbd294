// A name somebody typed (a child's, a user's) made into one folder name that stays inside the
// folder it is put in, on Linux, on Windows and on the network shares between them.
#pragma once

#include <string>

// Characters that separate, quote or mark anything (/ \ : * ? " < > | [ ] = and controls) are
// left out, and so are dots and spaces at either end, so "..", "../x" and "a/b" cannot leave
// the folder and no text can turn into a path macro; letters of any alphabet stay. Invalid
// UTF-8 is dropped. At most MaxFolderNameBytes bytes, cut between characters. Empty when
// nothing is left.
inline constexpr std::size_t MaxFolderNameBytes = 64;
std::string SafeFolderName(const std::string& Name);
