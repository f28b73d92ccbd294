// The children's list, kept in the user's data folder, and the child chosen for this run.
#include "settings/ChildrenU.h"

#include "files/AppUtilsU.h"
#include "files/AsciiTextU.h"
#include "files/FileIoU.h"
#include "files/FolderNameU.h"
#include "files/IniFileU.h"
#include "files/UserDataFolderU.h"
#include "files/Utf8U.h"

#include <algorithm>

namespace {

// Counts from 1 in the file: index 0 is "Child1". Reading and writing both take their section
// names from here, so they agree.
std::string SectionOf(std::size_t Index) {
    return "Child" + std::to_string(Index + 1);
}

bool SameFolder(const std::string& A, const std::string& B) {
    return LowerAscii(A) == LowerAscii(B);
}

// A missing or empty key gives none, so the child follows the account. Any number but 0 is on: "2"
// reads as on and is written back as 1.
std::optional<bool> ReadSwitch(const TIniFile& Ini, const std::string& Section, const char* Key) {
    const std::string Value = Ini.ReadString(Section, Key, "");
    if (Value.empty())
        return std::nullopt;
    return ParseIniInteger(Value, 1) != 0;
}

// Without a choice of its own no line is written at all, which ReadSwitch reads back as none.
std::string SwitchLine(const char* Key, const std::optional<bool>& Own) {
    return Own ? std::string(Key) + (*Own ? "=1\n" : "=0\n") : std::string();
}

// The name is compared as well as the folder because the first child's Folder is empty: only its
// name keeps a later child from getting a folder called the same. An Except of -1 matches no
// index.
bool FolderTaken(const std::vector<TChild>& Children, const std::string& Folder, int Except) {
    for (std::size_t I = 0; I < Children.size(); ++I) {
        const TChild& Child = Children[I];
        if (int(I) != Except &&
            (SameFolder(Child.Folder, Folder) || SameFolder(SafeFolderName(Child.Name), Folder)))
            return true;
    }
    return false;
}

std::optional<TChild>& Chosen() {
    static std::optional<TChild> Child;
    return Child;
}

} // namespace

std::string ChildrenFileName() {
    return UserDataFolder.empty() ? std::string() : UserDataFolder + "children.ini";
}

std::vector<TChild> ReadChildren(const std::string& FileName) {
    std::vector<TChild> Children;
    if (FileName.empty() || !FileExists(FileName))
        return Children;
    const TIniFile Ini(FileName);
    // The first section without a usable name ends the list: with "Child2" missing, "Child3" is
    // not read.
    for (std::size_t I = 0; I < MaxChildren; ++I) {
        const std::string Section = SectionOf(I);
        TChild Child{CleanChildName(Ini.ReadString(Section, "Name", "")),
                     std::max(0, Ini.ReadInteger(Section, "Avatar", 0)),
                     SafeFolderName(Ini.ReadString(Section, "Folder", "")),
                     ReadSwitch(Ini, Section, "Sounds"), ReadSwitch(Ini, Section, "Voices")};
        if (Child.Name.empty())
            break;
        Children.push_back(std::move(Child));
    }
    return Children;
}

void WriteChildren(const std::string& FileName, const std::vector<TChild>& Children) {
    std::string Text;
    for (std::size_t I = 0; I < Children.size() && I < MaxChildren; ++I) {
        const TChild& Child = Children[I];
        // Name and Folder go in as they are, so they must be cleaned beforehand: a line break in
        // one would start a new line of the file.
        Text += "[" + SectionOf(I) + "]\nName=" + Child.Name +
                "\nAvatar=" + std::to_string(Child.Avatar) + "\nFolder=" + Child.Folder + "\n" +
                SwitchLine("Sounds", Child.Sounds) + SwitchLine("Voices", Child.Voices);
    }
    ForceDirectories(ExtractFileDir(FileName));
    WriteFileAtomic(FileName, Text.data(), Text.size());
}

std::string CleanChildName(const std::string& Name) {
    std::string Kept;
    for (std::size_t At = 0; At < Name.size();) {
        const TUtf8Char Char = DecodeUtf8(Name, At);
        if (Char.Length == 0) {
            ++At;
            continue;
        }
        if (Char.Code >= 0x20 && Char.Code != 0x7F) {
            // Stops at the first character that does not fit rather than trying later, shorter
            // ones: with 39 bytes kept, a two-byte letter ends the name at 39.
            if (Kept.size() + Char.Length > MaxChildNameBytes)
                break;
            Kept.append(Name, At, Char.Length);
        }
        At += Char.Length;
    }
    // Trimmed after the cut, so a space left at the cut goes too.
    const std::size_t First = Kept.find_first_not_of(' ');
    if (First == std::string::npos)
        return {};
    return Kept.substr(First, Kept.find_last_not_of(' ') - First + 1);
}

TChildNameCheck CheckChildName(const std::vector<TChild>& Children, const std::string& Name,
                               int Except) {
    const std::string Folder = SafeFolderName(CleanChildName(Name));
    if (Folder.empty())
        return TChildNameCheck::Empty;
    return FolderTaken(Children, Folder, Except) ? TChildNameCheck::Taken : TChildNameCheck::Fine;
}

void AddChild(std::vector<TChild>& Children, const std::string& Name, int Avatar) {
    TChild Child{CleanChildName(Name), std::max(0, Avatar), {}, {}, {}};
    if (!Children.empty()) {
        const std::string Base = SafeFolderName(Child.Name);
        Child.Folder = Base.empty() ? "Child" : Base;
        // With a first child "Anna", a new "anna" is taken through that name and gets "anna 2",
        // then "anna 3" if need be.
        for (int Number = 2; FolderTaken(Children, Child.Folder, -1); ++Number)
            Child.Folder = (Base.empty() ? "Child" : Base) + " " + std::to_string(Number);
    }
    Children.push_back(std::move(Child));
}

// A lock or a missing choice gives the account's value, so Own is read only when it holds one.
bool ChildSwitchOn(const TAccountSwitch& Account, const std::optional<bool>& Own) {
    return Account.Locked || !Own ? Account.On : *Own;
}

// Keeps a copy: later changes to the list reach the chosen child and the macro only by choosing
// again.
void ChooseChild(const std::optional<TChild>& Child) {
    Chosen() = Child;
    SetMacroChildName(Child ? Child->Name : std::string());
}

const std::optional<TChild>& ChosenChild() {
    return Chosen();
}
