// The parent's window speaks through section [Parent] of the language file chosen for the
// program, with the English file's words where a language lacks one.
#pragma once

#include <QString>

inline constexpr const char* ParentTextSection = "Parent";

// The text of Key ('|' starts a new line); the key itself when no file has it.
QString ParentText(const char* Key);
// The same with "%s" replaced by Arg.
QString ParentText(const char* Key, const QString& Arg);
