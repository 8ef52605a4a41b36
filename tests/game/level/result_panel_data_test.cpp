// The game's session record: its text form and its other arguments.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "game/controls/result_panel_data.h"

namespace game {
namespace {

TEST(ResultPanelDataTest, TheTextFormShowsEachFieldWithItsOwnValue) {
    ResultPanelData data;
    // A default record still prints ten fields: the bool reads False, whole floats carry no
    // decimal point, and the empty model name leaves nothing between its equals sign and the next
    // field.
    EXPECT_EQ(data.ToString(),
              "[ResultPanelData LevelIndex=0 MinAccuracy=0 MaxAccuracy=0 CurrentAccuracy=0 AllStarsCount=0 StarsCount=0 "
              "IsAnimate=False Model3d= LeaderboardPosition=0 TargetParameterValue=0]");
    data.LevelIndex = 4;
    // No two fields get the same value, so a swapped pair would change the text. The fractions are
    // exact in binary and print without rounding digits.
    data.MinAccuracy = 0.25f;
    data.MaxAccuracy = 0.5f;
    data.CurrentAccuracy = 0.75f;
    data.AllStarsCount = 3;
    data.StarsCount = 2;
    data.IsAnimate = true;
    data.Model3d = "trophy";
    data.LeaderboardPosition = 9;
    data.TargetParameterValue = 1.5f;
    EXPECT_EQ(data.ToString(),
              "[ResultPanelData LevelIndex=4 MinAccuracy=0.25 MaxAccuracy=0.5 CurrentAccuracy=0.75 AllStarsCount=3 "
              "StarsCount=2 IsAnimate=True Model3d=trophy LeaderboardPosition=9 TargetParameterValue=1.5]");
}

TEST(ResultPanelDataTest, OtherArgsGiveTheDefaultWhenMissingAndRefuseAnotherType) {
    ResultPanelData data;
    EXPECT_TRUE(data.OtherArgs.empty());
    EXPECT_EQ(data.GetArgs<int>("missing"), 0);
    data.OtherArgs["count"] = 3;
    EXPECT_EQ(data.GetArgs<int>("count"), 3);
    // The stored value is an int, and any_cast wants the exact type, so a wrong type throws where
    // a missing key quietly gives the default.
    EXPECT_THROW(data.GetArgs<std::string>("count"), std::bad_any_cast);
}

}  // namespace
}  // namespace game
