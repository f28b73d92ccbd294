// Brothers and sisters on one account: each child's colourings, saves and remembered picture
// are their own; the book is shared.
#include "ModelFixture.h"

#include "SettingLines.h"
#include "settings/ChildrenU.h"

#include <filesystem>

namespace {

class ModelChildren : public ModelTest {
protected:
    ModelChildren() {
        AddChild(Children, "Anna", 0);
        AddChild(Children, "Ben", 1);
    }
    ~ModelChildren() override { ChooseChild(std::nullopt); }

    // The program started again with Child chosen at the start screen.
    TPaintModel& StartAs(const TChild& Child) {
        if (Model)
            Model->Close();
        Model.reset();
        ChooseChild(Child);
        return Start();
    }

    std::vector<TChild> Children;
};

TEST_F(ModelChildren, EachChildFindsTheirOwnColouringAndPictureAfterARestart) {
    WritePictures({"a.twk", "b.twk"});
    const TChild& Anna = Children[0];
    const TChild& Ben = Children[1];

    StartAs(Anna);
    Click(LeftArea); // red on the left of a
    StartAs(Ben);
    EXPECT_EQ(ColorAt(LeftArea), clWhite); // Anna's colouring is not Ben's
    ClickPalette(2);
    Click(RightArea); // blue on the right of a
    Model->SavePicture();
    EXPECT_TRUE(Exists("saved/Ben/a.001.gif"));
    Model->StepPicture(+1);
    ClickPalette(1);
    Click(LeftArea); // green on the left of b, where Ben stops

    TPaintModel& AsAnna = StartAs(Anna);
    EXPECT_EQ(AsAnna.PictureIndex(), 0);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_EQ(ColorAt(RightArea), clWhite);
    TPaintModel& AsBen = StartAs(Ben);
    EXPECT_EQ(AsBen.PictureIndex(), 1);
    EXPECT_EQ(ColorAt(LeftArea), Green);
    AsBen.StepPicture(-1);
    EXPECT_EQ(ColorAt(LeftArea), clWhite);
    EXPECT_EQ(ColorAt(RightArea), Blue);

    // The first child keeps the folder the account had; the second has one of their own.
    EXPECT_TRUE(Exists("saved/a.gif"));
    EXPECT_TRUE(Exists("saved/Ben/a.gif"));
    EXPECT_TRUE(Exists("saved/Ben/b.gif"));
    EXPECT_FALSE(Exists("saved/b.gif"));
}

// Without children nothing changes: the save folder and the remembered picture are the
// account's, where the first child finds them.
TEST_F(ModelChildren, WithoutAChildChosenTheAccountsFoldersAreUsed) {
    WritePictures({"a.twk", "b.twk"});
    Start();
    Model->StepPicture(+1);
    Click(LeftArea);
    TPaintModel& AsAnna = StartAs(Children[0]);
    EXPECT_EQ(AsAnna.PictureIndex(), 1);
    EXPECT_EQ(ColorAt(LeftArea), Red);
    EXPECT_EQ(AsAnna.Settings().SaveFolder(), Prog.Path("saved/"));
}

// A save folder that names the child by its macro is each child's, the first one's too.
TEST_F(ModelChildren, ASaveFolderWithTheChildsMacroIsTheirsAlone) {
    Prog.Write("settings.ini", "[Path]\n" + SettingLine(Settings::SaveFolder,
                                                        "[ProgramFolder]\\pupils\\[ChildName]\\"));
    Open();
    for (const TChild& Child : Children) {
        ChooseChild(Child);
        EXPECT_EQ(Settings().SaveFolder(), Prog.Path("pupils/" + Child.Name + "/"));
    }
}

} // namespace
