// The children who colour on one account. Each has a name, an avatar from the theme's list
// and a folder of their own below the save folder for kept colourings and saves, and a
// remembered picture of their own, and may have their own sound switches; the catalogue and
// the other settings are shared. The first child keeps the folders the account had before
// children were set up, so nothing moves for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct TChild {
    std::string Name;
    int Avatar = 0;     // index into the theme's avatars
    std::string Folder; // a folder name below the save folder; empty: the save folder itself
    // The child's own choice of sound effects and of spoken words; none: the account's.
    std::optional<bool> Sounds;
    std::optional<bool> Voices;

    bool operator==(const TChild&) const = default;
};

inline constexpr std::size_t MaxChildren = 12;
inline constexpr std::size_t MaxChildNameBytes = 40;

// "children.ini" in the user's data folder; empty when there is no such folder.
std::string ChildrenFileName();
// Unreadable or missing: no children. At most MaxChildren are read.
std::vector<TChild> ReadChildren(const std::string& FileName);
// Atomically; throws std::runtime_error when the file cannot be written.
void WriteChildren(const std::string& FileName, const std::vector<TChild>& Children);

// A name as kept: spaces trimmed, control characters left out, cut to MaxChildNameBytes
// between characters.
std::string CleanChildName(const std::string& Name);
enum class TChildNameCheck { Fine, Empty, Taken };
// Empty: nothing of the name can name a folder. Taken: a child other than Except has a name
// giving the same folder name in another letter case.
TChildNameCheck CheckChildName(const std::vector<TChild>& Children, const std::string& Name,
                               int Except = -1);
// Appends a child under its cleaned name: the first child takes the save folder itself, a
// later one a folder of its name, made different from every other child's in any letter
// case. Call it with names CheckChildName finds Fine.
void AddChild(std::vector<TChild>& Children, const std::string& Name, int Avatar);

// A sound switch as the account has it: what a child without their own choice follows, and
// whether the computer locks it, so that no child's choice counts.
struct TAccountSwitch {
    bool On = true;
    bool Locked = false;
};
bool ChildSwitchOn(const TAccountSwitch& Account, const std::optional<bool>& Own);

// The child colouring now; none (the account's own folders) until one is chosen. Also sets
// the "[ChildName]" macro.
void ChooseChild(const std::optional<TChild>& Child);
const std::optional<TChild>& ChosenChild();
