// The content's reward lists, read as the game reads them: the game's settings first, then
// the framework's settings assets that name the game's skins.
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/installers/core_installers.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/game_configs_installer.h"
#include "game/configs/pencil_reward_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace game {
namespace {

// Builds a container from the real content: the game's configs first, then the framework's
// settings, which name skins the first step has bound. The log is captured throughout, and a
// single error logged by the end of a test fails it, even when the test's own checks pass.
class RewardsContentTest : public ::testing::Test {
protected:
    RewardsContentTest() {
        m_c.Bind<platform::resources::Resources>().FromUnownedInstance(m_resources);
        GameConfigsInstaller().InstallBindings(m_c);
        const auto text = m_resources.Load(core::ConfigsInstaller::ResourceName);
        // A resource that did not load becomes an empty string here, and parsing empty text
        // throws, so the fixture stops at this line instead of running the tests on empty
        // settings.
        const auto document = nlohmann::json::parse(text.value_or(std::string()));
        core::ConfigsInstaller::FromJson(document)->InstallBindings(m_c);
    }
    void TearDown() override { EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error), 0u); }

    // First member, so it is capturing before the resources and the container exist. The container
    // comes last and is therefore destroyed before the resources it refers to without owning them.
    platform::ScopedLogCapture m_capture;
    platform::resources::Resources m_resources;
    platform::di::Container m_c;
};

TEST_F(RewardsContentTest, TheManagerFindsEverySkinAndEachRewardHasItsIcons) {
    const auto& manager = m_c.Resolve<core::RewardsResourcesManager>();
    std::vector<const PencilRewardConfig*> skins;
    for (const PencilRewardConfig* skin : m_c.ResolveAll<PencilRewardConfig>()) skins.push_back(skin);
    // Epic skins are gathered from the epic list in addition to those bound on their own. The
    // pointers are borrowed from the configs.
    for (const auto& item : m_c.Resolve<EpicPencilsConfig>().Items) skins.push_back(item.Config.get());
    ASSERT_EQ(skins.size(), 14u);
    // The lookup must return the very same object, not an equal one. Two skins sharing an id could
    // not both pass, and the size check that follows shows that the manager holds no skins beyond
    // these.
    for (const PencilRewardConfig* skin : skins)
        EXPECT_EQ(manager.GetGiftConfig<PencilRewardConfig>(skin->Id()), skin) << skin->Id();
    EXPECT_EQ(manager.GetGiftConfigs<PencilRewardConfig>().size(), skins.size());

    const auto coins = manager.GetGiftConfigs<core::CoinsRewardConfig>();
    ASSERT_FALSE(coins.empty());
    for (const core::CoinsRewardConfig* reward : coins) {
        EXPECT_GT(reward->Value(), 0.0) << reward->Id();
        EXPECT_EQ(manager.GetItemModelForUIPrefabPath(reward->Id()), std::optional<std::string>("Gifts/ui_Coins"));
    }
    // The coins the epic pencils' gifts give instead are among them.
    std::set<double> values;
    for (const core::CoinsRewardConfig* reward : coins) values.insert(reward->Value());
    const auto& epic = m_c.Resolve<EpicPencilsConfig>();
    // The set is searched by exact value, so the coin amount in the epic config has to equal the
    // value of some coins reward.
    EXPECT_TRUE(values.count(epic.EpicCoinsReward));
    for (const auto& item : epic.Items) EXPECT_TRUE(values.count(item.AlternativeCoinsReward)) << item.Config->Id();

    platform::assets::AssetStore store;
    ASSERT_TRUE(store.LoadCatalogue());
    // A failed ASSERT inside the lambda leaves only that call, so the remaining rewards are still
    // checked. Each reward needs both icons, and each icon path must name a sprite in the
    // catalogue.
    manager.ForEachRewardConfig([&](const core::RewardConfig& reward) {
        for (const auto& icon : {manager.GetItemIconSprite(reward.Id()), manager.GetItemSmallIconSprite(reward.Id())}) {
            ASSERT_TRUE(icon.has_value()) << reward.Id();
            const platform::assets::CatalogueEntry* entry = store.Find(*icon);
            ASSERT_NE(entry, nullptr) << *icon;
            EXPECT_EQ(entry->Type, platform::assets::AssetType::Sprite) << *icon;
        }
    });
}

}  // namespace
}  // namespace game
