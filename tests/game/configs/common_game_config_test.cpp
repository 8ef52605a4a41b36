/*
 * Checks the picture order, the defaults and the remote overrides of the common settings. Each
 * test starts from a default config, so no state passes between them.
 */
#include "game/configs/common_game_config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// The index is held within the list: 3 and the largest int both give the last id 7, and -1 gives
// the first id 4.
TEST(CommonGameConfigTest, PictureIdsFollowTheListAndStayOnTheLastPastIt) {
    CommonGameConfig config;
    config.coloringPictures = {4, 2, 7};
    const std::pair<int, int> cases[] = {{0, 4}, {1, 2}, {2, 7}, {3, 7}, {1000000, 7}, {2147483647, 7}, {-1, 4}};
    for (auto [index, id] : cases) EXPECT_EQ(config.GetColoringPictureId(index), id) << index;
}

TEST(CommonGameConfigTest, WithoutAnOrderThePicturesPlayAsAuthored) {
    CommonGameConfig config;
    // With an empty list the index itself is the picture id.
    EXPECT_EQ(config.GetColoringPictureId(0), 0);
    EXPECT_EQ(config.GetColoringPictureId(5), 5);
}

TEST(CommonGameConfigTest, DefaultsAndRemoteKeys) {
    CommonGameConfig config;
    EXPECT_EQ(config.maxKeyParts, 3);
    EXPECT_EQ(config.playerForwardSpeed, 5.0f);
    EXPECT_EQ(config.playerSideSpeed, 5.0f);
    EXPECT_EQ(config.coloringChance, 0.5f);
    EXPECT_TRUE(config.coloringPictures.empty());
    EXPECT_FALSE(config.pencilGunEnabled);
    EXPECT_FALSE(config.gadsmeEnabled);
    EXPECT_EQ(config.pencilsInCaseCount, 20);

    std::vector<std::string> keys;
    for (const auto& [key, value] : core::RemoteConfigExtensions::GetRemappedData(config)) keys.push_back(key);
    // Compares the full list in order, so a key that is added, dropped or moved fails. The pencil
    // case count is not among them.
    EXPECT_EQ(keys, (std::vector<std::string>{"max_key_parts", "player_forward_speed", "player_side_speed",
                                              "coloring_chance", "coloring_pictures", "pencil_gun_enabled",
                                              "gadsme_enabled"}));

    // The result is the number of settings changed. Spaces around a number and the case of a
    // boolean are tolerated.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(config, "max_key_parts", " 5 "), 1);
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(config, "coloring_pictures", "[3, 1]"), 1);
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(config, "pencil_gun_enabled", "TRUE"), 1);
    // A text that is no number changes nothing, and the speed is still 5 below.
    EXPECT_EQ(core::RemoteConfigExtensions::SetJson(config, "player_forward_speed", "fast"), 0);
    EXPECT_EQ(config.maxKeyParts, 5);
    EXPECT_EQ(config.coloringPictures, (std::vector<int>{3, 1}));
    EXPECT_TRUE(config.pencilGunEnabled);
    EXPECT_EQ(config.playerForwardSpeed, 5.0f);
}

}  // namespace
}  // namespace game
