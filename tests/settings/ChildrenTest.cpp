// The children's list: names as kept, folders that stay apart and inside the save folder,
// and the file the parent's window writes and the program reads.
#include "TempFolder.h"
#include "settings/ChildrenU.h"

#include <gtest/gtest.h>

namespace {

// Checks the rules for children's names, the folders derived from them, and the list's way to a
// file and back. The tests build lists through AddChild, since a child's folder depends on the
// children already there. The last test also reads text written by hand, where values out of range
// must be brought back into bounds.
TEST(Children, NamesAreCheckedForAFolderOfTheirOwn) {
    std::vector<TChild> Children;
    AddChild(Children, "  Anna ", 0);
    AddChild(Children, "Ben", 3);
    const struct {
        const char* Name;
        // Index of the child being renamed, left out of the comparison, or -1 for a new one. With
        // 1, "ben" is fine because Ben himself is skipped, but "Anna" at index 0 still clashes.
        int Except;
        TChildNameCheck Expected;
    } Cases[] = {
        {"Clara", -1, TChildNameCheck::Fine}, {"anna", -1, TChildNameCheck::Taken},
        {"BEN", -1, TChildNameCheck::Taken},  {"Ben.", -1, TChildNameCheck::Taken},
        {"ben", 1, TChildNameCheck::Fine},    {"Anna", 1, TChildNameCheck::Taken},
        {"", -1, TChildNameCheck::Empty},     {" .. ", -1, TChildNameCheck::Empty},
        {"/", -1, TChildNameCheck::Empty},    {"Zoë", -1, TChildNameCheck::Fine},
        {"\t\n", -1, TChildNameCheck::Empty},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(CheckChildName(Children, Case.Name, Case.Except), Case.Expected) << Case.Name;
}

TEST(Children, TheFirstKeepsTheAccountsFolderAndLaterOnesGetTheirOwnInside) {
    std::vector<TChild> Children;
    AddChild(Children, "Anna", 0);
    AddChild(Children, "../../Ben", 1);
    AddChild(Children, "Child", 2);
    AddChild(Children, "???", 2); // the parent's window refuses it; still no way out
    ASSERT_EQ(Children.size(), 4U);
    EXPECT_EQ(Children[0], (TChild{"Anna", 0, ""}));
    // The name is kept as typed and only the folder is cleaned, so the "../" parts cannot lead
    // outside.
    EXPECT_EQ(Children[1], (TChild{"../../Ben", 1, "Ben"}));
    EXPECT_EQ(Children[2].Folder, "Child");
    EXPECT_EQ(Children[3].Folder, "Child 2");
    // The literal is split because \x01 would otherwise take the following "a" as another hex
    // digit. 65 bytes go in.
    EXPECT_EQ(CleanChildName("Ann\x01"
                             "a" +
                             std::string(60, 'x'))
                  .size(),
              MaxChildNameBytes);
}

TEST(Children, TheListComesBackFromItsFileAndAHandEditedOneStaysInside) {
    TTempFolder Folder;
    std::vector<TChild> Children;
    AddChild(Children, "Anna", 0);
    AddChild(Children, "Ömer", 4);
    AddChild(Children, "Clara", 1);
    // Anna's Sounds and Voices stay unset, so the round trip covers unset as well as on and off.
    Children[1].Sounds = false;
    Children[2].Sounds = true;
    Children[2].Voices = false;
    WriteChildren(Folder.Path("data/children.ini"), Children);
    EXPECT_EQ(ReadChildren(Folder.Path("data/children.ini")), Children);

    Folder.Write("edited.ini", "[Child1]\nName=Anna\nFolder=../../etc\nAvatar=-3\nSounds=\n"
                               "Voices=0\n[Child2]\nName=\n[Child3]\nName=Never read\n");
    // The folder is reduced to "etc", the avatar -3 becomes 0 and the empty Sounds counts as
    // unset. The empty name of Child2 ends the list, so Child3 is not reached.
    EXPECT_EQ(ReadChildren(Folder.Path("edited.ini")),
              (std::vector<TChild>{{"Anna", 0, "etc", std::nullopt, false}}));
    // A missing file and an empty path both mean no children, not an error.
    EXPECT_TRUE(ReadChildren(Folder.Path("missing.ini")).empty());
    EXPECT_TRUE(ReadChildren("").empty());
}

} // namespace
