/*
 * Covers reward configs, the resource rows that attach icons to them, and the manager that
 * searches those rows over several assets. The first tests check what a config grants and how ids
 * become model keys. The next group fills a manager by hand and checks lookup order, icon fallback
 * and removal, which rest on paths and assets staying paired by position. The last group binds the
 * manager from JSON text in a container, where rows are linked to rewards by id and models load
 * through the asset provider as frames advance.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/addressables/assets_provider.h"
#include "core/config/config_assets.h"
#include "core/modules/rewards/character_gift_config.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/rewards/rewards_resources.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "platform/assets/asset.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"
#include "tests/support/temp_dir.h"

namespace core {
namespace {

std::shared_ptr<CoinsRewardConfig> Coins(std::string id, double value) {
    auto config = std::make_shared<CoinsRewardConfig>();
    config->SetId(std::move(id));
    config->SetValue(value);
    return config;
}

std::shared_ptr<CharacterGiftConfig> Character(std::string id) {
    auto config = std::make_shared<CharacterGiftConfig>();
    config->SetId(std::move(id));
    return config;
}

// One resources asset of one group per list of rows.
std::shared_ptr<RewardsResources> Resources(std::vector<std::vector<RewardResourcesData>> groups) {
    auto resources = std::make_shared<RewardsResources>();
    for (auto& rows : groups) resources->Groups().push_back(RewardsResourcesGroup{std::move(rows)});
    return resources;
}

TEST(RewardConfigTest, KindsGrantTheirItemsAndDescribeThemselves) {
    const auto coins = Coins("coins_300", 300.0);
    const auto item = coins->GetRewardItem();
    ASSERT_NE(dynamic_cast<CoinsCurrency*>(item.get()), nullptr);
    // The granted item carries the id of the currency, not the config's own id "coins_300";
    // otherwise coins from different gifts would not merge.
    EXPECT_EQ(item->Id(), std::optional<std::string>("Coins"));
    EXPECT_EQ(item->Value(), 300.0);
    // The first item is still held here, so a different address proves that a new object is built
    // on each call.
    EXPECT_NE(coins->GetRewardItem(), item);

    EXPECT_EQ(coins->GetAnalyticsParams(), (std::map<std::string, AnalyticsValue>{{"gift_id", std::string("coins_300")}}));
    // The amount is a double, so the JSON text shows 300.0 and not 300.
    EXPECT_EQ(coins->ToString(), R"([CoinsRewardConfig: {"m_name":"coins_300","m_value":300.0}])");
    EXPECT_EQ(RewardResourcesData(coins, "Rewards/coins").ToString(),
              R"([RewardResourcesData rewardConfig=[CoinsRewardConfig: {"m_name":"coins_300","m_value":300.0}] )"
              "rewardIconSprite=Rewards/coins rewardSmallIconSprite=]");
    // A row without a config prints an empty field instead of failing on the null pointer.
    EXPECT_EQ(RewardResourcesData(nullptr, "a", "b").ToString(),
              "[RewardResourcesData rewardConfig= rewardIconSprite=a rewardSmallIconSprite=b]");
}

TEST(RewardConfigTest, EachCharacterGrantIsItsOwnItem) {
    auto config = Character("robot");
    const auto first = config->GetRewardItem();
    const auto second = config->GetRewardItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, second);
    EXPECT_NE(dynamic_cast<CharacterItem*>(first.get()), nullptr);
    EXPECT_EQ(first->Id(), std::optional<std::string>("robot"));
    EXPECT_EQ(first->Value(), 1.0);
    EXPECT_TRUE(first->IsEquipable());

    // The user merges amounts into what it owns: one grant growing must not touch another
    // grant nor the item the config carries.
    first->SetValue(5.0);
    EXPECT_EQ(second->Value(), 1.0);
    // The carried item keeps value 0 and no id: the id "robot" and the amount 1 are put on the
    // granted item only.
    EXPECT_EQ(config->Character()->Value(), 0.0);
    EXPECT_FALSE(config->Character()->Id().has_value());

    // Without a carried item the config still grants one, with its own id.
    config->SetCharacter(nullptr);
    const auto fresh = config->GetRewardItem();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Id(), std::optional<std::string>("robot"));
}

TEST(RewardsKeysTest, ModelKeysFollowTheCoinRule) {
    struct Case {
        std::string id;
        std::optional<std::string> ui;
    };
    // An id that starts with lower-case "coin" shares the key Gifts/ui_Coins, so "coinbox" matches
    // too. "Coins_100" and "COIN" differ in case and "acoin" has the text later on, so these keep
    // their own id after "Gifts/ui_". An empty or blank id gives no key.
    const std::vector<Case> cases = {
        {"coins_100", "Gifts/ui_Coins"},  {"coin", "Gifts/ui_Coins"},
        {"coinbox", "Gifts/ui_Coins"},    {"Coins_100", "Gifts/ui_Coins_100"},
        {"COIN", "Gifts/ui_COIN"},        {"crayon_red", "Gifts/ui_crayon_red"},
        {"acoin", "Gifts/ui_acoin"},      {"", std::nullopt},
        {"   ", std::nullopt},
    };
    RewardsResourcesManager manager;
    RewardsResources resources;
    for (const Case& c : cases) {
        EXPECT_EQ(manager.GetItemModelForUIPrefabPath(c.id), c.ui) << "'" << c.id << "'";
        // The coin rule does not apply to this key: "coins_100" becomes "Models/coins_100". The
        // expected UI key is consulted only to tell whether the id is blank.
        const std::optional<std::string> model =
            c.ui ? std::optional<std::string>("Models/" + c.id) : std::nullopt;
        EXPECT_EQ(manager.GetItemModelPrefabPath(c.id), model) << "'" << c.id << "'";
        // A single resources asset names template files.
        const auto withExtension = [](const std::optional<std::string>& key) {
            // A missing key stays missing; the extension is not appended to nothing.
            return key ? std::optional<std::string>(*key + RewardsResources::TemplateFileExtension) : std::nullopt;
        };
        EXPECT_EQ(resources.GetItemModelForUIPrefabPath(c.id), withExtension(c.ui)) << "'" << c.id << "'";
        EXPECT_EQ(resources.GetItemModelPrefabPath(c.id), withExtension(model)) << "'" << c.id << "'";
    }
}

class RewardsManagerTest : public ::testing::Test {
protected:
    // The config members below are initialised before this body runs, so the rows can already
    // share them. The layout sets up the edge cases: a row without a config comes first, a null
    // asset sits between two real ones, and "coins_100" is present in both real assets.
    RewardsManagerTest() {
        m_manager.AddRewardsResources(
            "Rewards/First", Resources({{RewardResourcesData(nullptr, "Rewards/empty"),
                                         RewardResourcesData(m_coins, "Rewards/coins", "Rewards/coins_small")},
                                        {RewardResourcesData(m_robot, "Rewards/robot")}}));
        m_manager.AddRewardsResources("Rewards/Missing", nullptr);
        m_manager.AddRewardsResources(
            "Rewards/Second", Resources({{RewardResourcesData(m_otherCoins, "Rewards/other_coins", "Rewards/other_small"),
                                          RewardResourcesData(m_bigCoins, "Rewards/big_coins", "")}}));
    }

    std::shared_ptr<CoinsRewardConfig> m_coins = Coins("coins_100", 100);
    std::shared_ptr<CharacterGiftConfig> m_robot = Character("robot");
    std::shared_ptr<CoinsRewardConfig> m_otherCoins = Coins("coins_100", 999);  // same name, later asset
    std::shared_ptr<CoinsRewardConfig> m_bigCoins = Coins("coins_1000", 1000);
    RewardsResourcesManager m_manager;
};

TEST_F(RewardsManagerTest, TheFirstListedAssetWinsAndMissingOnesAreSkipped) {
    // Pointer equality tells the two "coins_100" rewards apart: the one worth 100 from the first
    // path wins over the one worth 999.
    EXPECT_EQ(m_manager.GetGiftConfig("coins_100"), m_coins.get());
    EXPECT_EQ(m_manager.GetItemIconSprite("coins_100"), std::optional<std::string>("Rewards/coins"));
    EXPECT_EQ(m_manager.GetItemSmallIconSprite("coins_100"), std::optional<std::string>("Rewards/coins_small"));
    EXPECT_EQ(m_manager.GetGiftConfig("coins_1000"), m_bigCoins.get());
    EXPECT_EQ(m_manager.GetGiftConfig("Coins_100"), nullptr);  // exact case
    EXPECT_EQ(m_manager.GetGiftConfig("unknown"), nullptr);
    EXPECT_EQ(m_manager.GetItemIconSprite("unknown"), std::nullopt);

    EXPECT_EQ(m_manager.GetGiftConfig<CharacterGiftConfig>("robot"), m_robot.get());
    // The id exists but belongs to another class, so the typed lookup gives null and not a wrongly
    // cast pointer.
    EXPECT_EQ(m_manager.GetGiftConfig<CoinsRewardConfig>("robot"), nullptr);
    // The typed list does not drop repeated ids: both "coins_100" rewards appear, in the order of
    // their assets and rows.
    EXPECT_EQ(m_manager.GetGiftConfigs<CoinsRewardConfig>(),
              (std::vector<const CoinsRewardConfig*>{m_coins.get(), m_otherCoins.get(), m_bigCoins.get()}));
    // The base class matches the three coin rewards and the robot, 3 + 1 = 4; the row without a
    // config and the null asset add nothing.
    EXPECT_EQ(m_manager.GetGiftConfigs<RewardConfig>().size(), 4u);
}

TEST_F(RewardsManagerTest, ARowWithoutSmallIconGivesItsIcon) {
    // The robot row was built without a small icon and the "coins_1000" row with an empty one;
    // both fall back to the main icon.
    EXPECT_EQ(m_manager.GetItemSmallIconSprite("robot"), std::optional<std::string>("Rewards/robot"));
    EXPECT_EQ(m_manager.GetItemSmallIconSprite("coins_1000"), std::optional<std::string>("Rewards/big_coins"));
    // A blank id finds nothing, although the first asset has a row with no config and so no id.
    EXPECT_EQ(m_manager.GetItemSmallIconSprite(""), std::nullopt);
    EXPECT_EQ(m_manager.GetItemIconSprite(" "), std::nullopt);
    // Asked directly, one asset answers from its own rows only. The second gives
    // "Rewards/other_small" for "coins_100", where the manager gives the first asset's icon, and
    // it knows no robot.
    const auto& second = *m_manager.RewardsResourcesConfigs().back();
    EXPECT_EQ(second.GetItemSmallIconSprite("coins_100"), std::optional<std::string>("Rewards/other_small"));
    EXPECT_EQ(second.GetItemSmallIconSprite("coins_1000"), std::optional<std::string>("Rewards/big_coins"));
    EXPECT_EQ(second.GetItemIconSprite("robot"), std::nullopt);
}

TEST_F(RewardsManagerTest, AddingAListedPathChangesNothingAndRemovingTakesItsAsset) {
    // This is a copy, so it still holds all three entries after the removal below and can serve as
    // the expected value.
    const auto before = m_manager.RewardsResourcesConfigs();
    // The path is already listed, so the new asset is dropped, not swapped in; that is why
    // "coins_5" is not found afterwards.
    m_manager.AddRewardsResources("Rewards/First", Resources({{RewardResourcesData(Coins("coins_5", 5), "x")}}));
    EXPECT_EQ(m_manager.RewardsResourcesConfigs(), before);
    EXPECT_EQ(m_manager.RewardsResourcesPathes(),
              (std::vector<std::string>{"Rewards/First", "Rewards/Missing", "Rewards/Second"}));
    EXPECT_EQ(m_manager.GetGiftConfig("coins_5"), nullptr);

    EXPECT_FALSE(m_manager.RemoveRewardsResources("Rewards/Other"));
    EXPECT_TRUE(m_manager.RemoveRewardsResources("Rewards/First"));
    EXPECT_EQ(m_manager.RewardsResourcesPathes(), (std::vector<std::string>{"Rewards/Missing", "Rewards/Second"}));
    // Path and asset leave together. The null entry of "Rewards/Missing" moves to the front with
    // its path; if nulls were dropped from one list only, the positions would no longer match.
    EXPECT_EQ(m_manager.RewardsResourcesConfigs(), (std::vector<std::shared_ptr<RewardsResources>>{before[1], before[2]}));
    // The later asset's reward of the same name is found now.
    EXPECT_EQ(m_manager.GetGiftConfig("coins_100"), m_otherCoins.get());
    EXPECT_FALSE(m_manager.RemoveRewardsResources("Rewards/First"));
}

// The settings asset as ConfigsInstaller binds it.
class RewardsManagerAssetTest : public ::testing::Test {
protected:
    // Binds the asset under the class its "$type" names, then resolves it. Rewards and providers a
    // test needs are bound before this call, and callers check the pointer before using it.
    RewardsResourcesManager* Bind(const std::string& text) {
        ConfigAssetTypes::Bind(nlohmann::json::parse(text), m_c, "test");
        return m_c.TryResolve<RewardsResourcesManager>();
    }
    // Moves the scheduler on by one sixtieth of a second, which lets pending asset loads finish.
    void Frame() { m_frames.Advance(1.0 / 60, 1.0 / 60); }

    platform::ScopedLogCapture m_capture;
    platform::di::Container m_c;
    test::TempDir m_content;
    platform::rx::FrameScheduler m_frames;
};

TEST_F(RewardsManagerAssetTest, ListsOfDifferentLengthsArePairedUpToTheShorter) {
    struct Case {
        std::string paths, configs;
        size_t paired;
    };
    const std::string coins = R"({"m_rewardsResourcesGroups": [{"m_rewardResourcesDatas": [
        {"m_rewardConfig": {"$type": "Modules.Rewards.CoinsRewardConfig", "m_name": "coins_1", "m_value": 1},
         "m_rewardIconSprite": "a"}]}]})";
    // Three paths with one asset leave one pair, one path with three assets also leaves one, and
    // no path with one asset leaves none.
    for (const Case& c : std::vector<Case>{{R"(["A", "B", "C"])", "[" + coins + "]", 1},
                                           {R"(["A"])", "[" + coins + ", {}, {}]", 1},
                                           {"[]", "[" + coins + "]", 0}}) {
        // The capture lasts for the whole test, so each case compares with the count before it and
        // expects exactly one more error.
        const size_t logged = m_capture.Sink().Count(platform::LogLevel::Error, "RewardsResourcesManager lists");
        // A new container per case keeps the manager bound for one case out of the next.
        platform::di::Container container;
        ConfigAssetTypes::Bind(nlohmann::json::parse(R"({"$type": "RewardsResourcesManager", "m_rewardsResourcesPathes": )" +
                                                     c.paths + R"(, "m_rewardsResourcesConfigs": )" + c.configs + "}"),
                               container, "test");
        auto& manager = container.Resolve<RewardsResourcesManager>();
        EXPECT_EQ(manager.RewardsResourcesPathes().size(), c.paired) << c.paths;
        EXPECT_EQ(manager.RewardsResourcesConfigs().size(), c.paired) << c.paths;
        EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error, "RewardsResourcesManager lists"), logged + 1) << c.paths;
        // A path without its asset is not listed: removing it finds nothing, and the paired
        // asset stays with its own path.
        EXPECT_FALSE(manager.RemoveRewardsResources("B"));
        // "coins_1" is in the first asset, so it can be reached only when one pair was kept.
        EXPECT_EQ(manager.GetGiftConfig("coins_1") != nullptr, c.paired == 1) << c.paths;
    }
}

TEST_F(RewardsManagerAssetTest, RowsNamingARewardAreLinkedToTheBoundOnes) {
    auto skin = Character("crayon_red");
    // Bound under the base class, and before the manager is resolved, so that a row can find it by
    // id.
    m_c.Bind<RewardConfig>().FromInstance(std::shared_ptr<RewardConfig>(skin));
    auto* manager = Bind(R"({"$type": "RewardsResourcesManager", "m_rewardsResourcesPathes": ["Rewards/Skins"],
        "m_rewardsResourcesConfigs": [{"m_rewardsResourcesGroups": [{"m_rewardResourcesDatas": [
            {"m_rewardConfigId": "crayon_blue", "m_rewardIconSprite": "Rewards/crayon_blue"},
            {"m_rewardConfigId": "crayon_red", "m_rewardIconSprite": "Rewards/crayon_red"}]}]}]})");
    ASSERT_NE(manager, nullptr);
    // The row points at the bound reward itself, not at a copy with the same id.
    EXPECT_EQ(manager->GetGiftConfig("crayon_red"), skin.get());
    EXPECT_EQ(manager->GetItemIconSprite("crayon_red"), std::optional<std::string>("Rewards/crayon_red"));
    // No bound reward has this id, so its row stays without a config and one error is logged. The
    // next row of the same group is still linked.
    EXPECT_EQ(manager->GetGiftConfig("crayon_blue"), nullptr);
    EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error, "names the reward 'crayon_blue'"), 1u);
    // Counting errors of any text shows that the unmatched row caused the only one.
    EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error), 1u);
}

TEST_F(RewardsManagerAssetTest, ModelsLoadByTheirKeysThroughTheProvider) {
    m_content.Write("models/coins.txt", "coins");
    platform::assets::AssetStore store({m_content.Path(), &m_frames});
    // The catalogue name is the key the coin rule derives from "coins_300", so the lookup below
    // must apply that rule to find the file. No entry exists for "Models/crayon_red".
    ASSERT_TRUE(store.LoadCatalogueText(R"([{"key": "k1", "name": "Gifts/ui_Coins", "type": "Text", "path": "models/coins.txt"}])"));
    m_c.Bind<platform::assets::AssetStore>().FromUnownedInstance(store);
    m_c.Bind<AssetsProvider>().AsSingle();
    auto* manager = Bind(R"({"$type": "RewardsResourcesManager"})");
    ASSERT_NE(manager, nullptr);

    struct Outcome {
        // Has three states: empty until the callback runs, then true or false. This separates a
        // pending load from a failed one.
        std::optional<bool> succeeded;
        platform::assets::AssetHandlePtr handle;
    };
    Outcome coins, missing, blank;
    const auto into = [](Outcome& outcome) {
        // The callback keeps a reference to the outcome, so the outcome has to live until the
        // frame that completes the load.
        return [&outcome](bool ok, const platform::assets::AssetHandlePtr& handle) {
            outcome.succeeded = ok;
            outcome.handle = handle;
        };
    };
    const auto coinsHandle = manager->GetItemModelForUIPrefab("coins_300", into(coins));
    const auto missingHandle = manager->GetItemModelPrefab("crayon_red", into(missing));
    // A blank id completes inside the call, with success and a null handle, so a caller waiting
    // for the callback is not left hanging.
    EXPECT_EQ(manager->GetItemModelPrefab("", into(blank)), nullptr);
    EXPECT_EQ(blank.succeeded, true);  // nothing to load
    EXPECT_EQ(blank.handle, nullptr);
    // Checks that the optional is empty, meaning the callback has not run; an optional holding
    // false would fail here.
    EXPECT_FALSE(coins.succeeded);
    Frame();
    EXPECT_EQ(coins.succeeded, true);
    EXPECT_EQ(coins.handle, coinsHandle);
    ASSERT_NE(coinsHandle->Get(), nullptr);
    EXPECT_EQ(coinsHandle->Get()->Text, "coins");
    EXPECT_EQ(missing.succeeded, false);
    // A failed load still returned a handle, and it names the key that was asked for.
    EXPECT_EQ(missingHandle->Request(), "Models/crayon_red");
    store.Release(coinsHandle);

    // Built directly and not through the container, this manager has no provider. The callback
    // reports failure without a frame passing, and one error is logged.
    RewardsResourcesManager unlinked;
    Outcome none;
    EXPECT_EQ(unlinked.GetItemModelPrefab("coins_300", into(none)), nullptr);
    EXPECT_EQ(none.succeeded, false);
    EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error, "no asset provider"), 1u);
}

}  // namespace
}  // namespace core
