/*
 * Checks that the installer binds a single record of temporary items and that changes to it reach
 * the preferences only through Save. The fixture binds in-memory preferences, storage and the data
 * commands, then lets the installer add the model. Tests load from the text under kKey, change the
 * list in memory and compare it with what is stored.
 */
#include "game/progress/temporary_reward.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "platform/di/container.h"
#include "tests/support/memory_preferences.h"

namespace game::TemporaryReward {
namespace {

constexpr const char* kKey = "Zantor.Meta.TemporaryReward.DataModel";

class TemporaryRewardTest : public ::testing::Test {
protected:
    TemporaryRewardTest() {
        m_c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        m_c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        m_c.BindFactory<core::LoadDataCommand::Factory>();
        m_c.BindFactory<core::SaveDataCommand::Factory>();
        // The installer is looked up by a text name, so a changed registration shows up only when
        // the tests run.
        auto installer = core::ModuleInstallerTypes::Create("TemporaryRewardInstaller");
        installer->InstallBindings(m_c);
    }
    test::MemoryPreferences m_prefs;
    platform::di::Container m_c;
};

TEST_F(TemporaryRewardTest, TheInstallerBindsOneModelForLevelAndModule) {
    DataModel& model = m_c.Resolve<DataModel>();
    EXPECT_EQ(model.FullName(), kKey);
    // One entry at the same address means that saving through the list of models and editing
    // through the concrete type work on the same items.
    ASSERT_EQ(m_c.ResolveAll<core::DataModel>().size(), 1u);
    EXPECT_EQ(m_c.ResolveAll<core::DataModel>()[0], &model);
    model.Load();
    EXPECT_TRUE(model.JustCreate());
    EXPECT_EQ(nlohmann::json::parse(m_prefs.GetString(kKey)), nlohmann::json::parse(R"({"TemporaryItems": []})"));
}

TEST_F(TemporaryRewardTest, ALevelStartClearsInMemoryAndThePickUpSavesOnlyItsId) {
    m_prefs.SetString(kKey, R"({"TemporaryItems": ["crayon_red_epic"]})");
    DataModel& model = m_c.Resolve<DataModel>();
    model.Load();
    ASSERT_EQ(model.Data().TemporaryItems, (std::vector<std::string>{"crayon_red_epic"}));

    model.Data().TemporaryItems.clear();  // the level starts
    EXPECT_NE(m_prefs.GetString(kKey).find("crayon_red_epic"), std::string::npos);  // not saved

    model.Data().TemporaryItems.push_back("crayon_blue_epic");  // the first epic pencil of the level
    model.Save();
    // The stored list is replaced, not added to: the red item cleared earlier is gone once the
    // blue one is saved.
    EXPECT_EQ(nlohmann::json::parse(m_prefs.GetString(kKey)),
              nlohmann::json::parse(R"({"TemporaryItems": ["crayon_blue_epic"]})"));
}

}  // namespace
}  // namespace game::TemporaryReward
