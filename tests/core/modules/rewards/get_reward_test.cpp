/*
 * Exercises GetReward from a reward config through to the User model and the record written to
 * preferences. The fixture wires storage, the load and save commands and User into one container
 * over in-memory preferences, loads the user, then adds the component to an engine object.
 * Construct is left to each test, because one of them needs the component before it has a user.
 */
#include "core/modules/rewards/get_reward.h"

#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/modules/rewards/character_gift_config.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

class GetRewardTest : public ::testing::Test {
protected:
    GetRewardTest() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<IStorage>().To<Storage>().AsSingle();
        m_c.BindFactory<LoadDataCommand::Factory>();
        m_c.BindFactory<SaveDataCommand::Factory>();
        DataModelBinding::BindData<User>(m_c);
        m_c.Resolve<User>().Load();
        m_reward = &m_engine.CreateGameObject("gift").AddComponent<GetReward>();
    }
    nlohmann::json Saved() { return nlohmann::json::parse(m_prefs.GetString(m_c.Resolve<User>().FullName())); }

    // Declared before the container, which holds it unowned: members are destroyed in reverse
    // order, so it outlives the container.
    test::MemoryPreferences m_prefs;
    platform::di::Container m_c;
    platform::Engine m_engine;
    GetReward* m_reward = nullptr;
};

TEST_F(GetRewardTest, GrantsMergeIntoTheUserEquipAndSave) {
    m_reward->Construct(m_c);
    User& user = m_c.Resolve<User>();
    CoinsRewardConfig coins;
    coins.SetId("coins_300");
    coins.SetValue(300);
    m_reward->Apply(coins);
    // Two grants of 300 merge into one total, 300 + 300 = 600; the extra argument does not change
    // the amount.
    m_reward->Apply(coins, "gift_panel");
    EXPECT_EQ(user.CoinsCount(), 600.0);

    CharacterGiftConfig robot;
    robot.SetId("robot");
    m_reward->Apply(robot);
    m_reward->Apply(robot);
    const auto owned = user.GetItems<CharacterItem>();
    ASSERT_EQ(owned.size(), 1u);
    // Each grant is worth 1, so two merge into a single item of value 2.
    EXPECT_EQ(owned.front()->Value(), 2.0);
    EXPECT_TRUE(user.IsEquippedItem(*owned.front()));
    // The config's own item never becomes the user's.
    EXPECT_EQ(robot.Character()->Value(), 0.0);

    // The test never calls Save, so this record was written by Apply.
    const nlohmann::json saved = Saved();
    ASSERT_EQ(saved["Items"].size(), 2u);
    EXPECT_EQ(saved["Items"][0]["Value"], 600.0);
    EXPECT_EQ(saved["Items"][1]["Id"], "robot");
}

TEST_F(GetRewardTest, WithoutAUserNothingIsGranted) {
    platform::ScopedLogCapture capture;
    CoinsRewardConfig coins;
    coins.SetValue(5);
    // Construct was not called, so Apply logs one error and the coins stay at 0 instead of
    // becoming 5.
    m_reward->Apply(coins);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "GetReward: no user"), 1u);
    EXPECT_EQ(m_c.Resolve<User>().CoinsCount(), 0.0);
}

}  // namespace
}  // namespace core
