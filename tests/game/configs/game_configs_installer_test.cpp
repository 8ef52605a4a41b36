/*
 * Installs the game's settings into a container and checks what comes out of it. The fixture binds
 * the resources, runs the installer on the shipped content and fails a test if an error was logged
 * at any point. Its tests then look for gaps and contradictions between the colours, upgrades,
 * skins and rewards. The plain tests at the end hand the installer a text of their own to see how
 * it treats bad input.
 */
#include "game/configs/game_configs_installer.h"

#include <cctype>
#include <set>

#include <gtest/gtest.h>

#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/render/material_assets.h"
#include "platform/render/texture_assets.h"
#include "platform/resources/resources.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // Goes through unsigned char because tolower is undefined for negative values, which a plain
    // char may hold.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The authored settings: every asset reads without an error and holds real data.
class GameConfigsContentTest : public ::testing::Test {
protected:
    GameConfigsContentTest() {
        // The installer reads its document through the container, so the resources are bound
        // first. The container does not own them; as a later member it is also destroyed before
        // them.
        m_c.Bind<platform::resources::Resources>().FromUnownedInstance(m_resources);
        GameConfigsInstaller().InstallBindings(m_c);
    }
    // Runs after each test of the fixture, so an error logged while installing or resolving fails
    // the test even if its own checks passed.
    void TearDown() override { EXPECT_EQ(m_capture.Sink().Count(platform::LogLevel::Error), 0u); }

    // Declared first so that it already listens when the constructor body installs the bindings.
    platform::ScopedLogCapture m_capture;
    platform::resources::Resources m_resources;
    platform::di::Container m_c;
};

TEST_F(GameConfigsContentTest, EveryColourHasItsLookAndTheDealtOnesAreAvailable) {
    const auto& colors = m_c.Resolve<ColorsConfig>();
    std::set<ColorType> seen;
    for (const auto& settings : colors.m_settings) {
        // insert reports in second whether the type was new, so a repeated entry is caught here.
        // Lookups would silently use just the first one.
        EXPECT_TRUE(seen.insert(settings.type).second) << "listed twice: " << ToString(settings.type);
        EXPECT_FALSE(settings.pencilMaterials.empty()) << ToString(settings.type);
        // White is what a colour holds when nothing was read into it, so white here means that the
        // trail was left out.
        EXPECT_NE(settings.trailColor.Value, ConfigColor::White()) << ToString(settings.type);
    }
    for (int type = 1; type <= 9; ++type) EXPECT_TRUE(seen.count(static_cast<ColorType>(type))) << type;
    // Together with the loop above this leaves room for exactly the types 1 to 9 and no other
    // entry.
    EXPECT_EQ(seen.size(), 9u);
    for (ColorType dealt : {ColorType::Red, ColorType::Green, ColorType::Blue, ColorType::Orange, ColorType::Pink,
                            ColorType::Yellow, ColorType::Violet})
        EXPECT_TRUE(colors.IsColorAvailable(dealt)) << ToString(dealt);
}

TEST_F(GameConfigsContentTest, CommonConfigHasTheDefaults) {
    const auto& common = m_c.Resolve<CommonGameConfig>();
    EXPECT_EQ(common.maxKeyParts, 3);
    EXPECT_EQ(common.playerForwardSpeed, 5.0f);
    EXPECT_EQ(common.playerSideSpeed, 5.0f);
    EXPECT_EQ(common.pencilsInCaseCount, 20);
    EXPECT_FALSE(common.pencilGunEnabled);
}

// The tables are stored in the content but can also be computed. A change to the formula or its
// inputs without storing the tables again shows up as a difference.
TEST_F(GameConfigsContentTest, UpgradeTablesAreTheGeneratedOnesAndRise) {
    const auto& upgrades = m_c.Resolve<UpgradeParamsConfig>();
    EXPECT_EQ(upgrades.AvailableAtLevel(), 2);
    // Works on a copy, because the resolved config is shared and must keep the stored tables for
    // the comparison.
    UpgradeParamsConfig regenerated = upgrades;
    regenerated.RecalculateAll();
    ASSERT_EQ(upgrades.m_parameters.size(), 3u);
    for (size_t i = 0; i < upgrades.m_parameters.size(); ++i) {
        const auto& list = upgrades.m_parameters[i];
        EXPECT_EQ(list.Type, regenerated.m_parameters[i].Type);
        EXPECT_EQ(list.List, regenerated.m_parameters[i].List) << "stale table " << ToString(list.Type);
        ASSERT_GE(list.List.size(), 5u);
        // Starts at 1 since each row is compared with the one before it. Price and value both have
        // to rise strictly, so equal neighbours fail.
        for (size_t level = 1; level < list.List.size(); ++level) {
            EXPECT_GT(list.List[level].Price, list.List[level - 1].Price);
            EXPECT_GT(list.List[level].Value, list.List[level - 1].Value);
        }
    }
    // Level 0 is the game without upgrades: no extra pencils or seconds, one slot per throw.
    EXPECT_EQ(upgrades.Get(UpgradeParamType::StartCount, 0).second, 0.0f);
    EXPECT_EQ(upgrades.Get(UpgradeParamType::GrindingTime, 0).second, 0.0f);
    EXPECT_EQ(upgrades.Get(UpgradeParamType::ColoringChance, 0).second, 1.0f);
}

TEST_F(GameConfigsContentTest, EachDealtColourHasAnEpicAndAPlainSkin) {
    const auto& epic = m_c.Resolve<EpicPencilsConfig>();
    EXPECT_EQ(epic.EpicCoinsReward, 1000);
    // Filled by both loops, so a plain skin that reuses an epic skin's id is caught as well as two
    // plain ones.
    std::set<std::string> ids;
    for (const auto& item : epic.Items) {
        ASSERT_NE(item.Config, nullptr);
        EXPECT_EQ(item.Config->ColorType, item.ColorType);
        // A red item, for example, must have the id "crayon_red_epic".
        EXPECT_EQ(item.Config->Id(), "crayon_" + Lower(ToString(item.ColorType)) + "_epic")
            << "ids are lower case: " << item.Config->Id();
        EXPECT_GT(item.AlternativeCoinsReward, 0);
        EXPECT_FALSE(item.Config->Materials.empty());
        ids.insert(item.Config->Id());
    }
    EXPECT_EQ(epic.Items.size(), 7u);
    auto skins = m_c.ResolveAll<PencilRewardConfig>();
    EXPECT_EQ(skins.size(), 7u);
    for (const PencilRewardConfig* skin : skins) {
        // Each plain skin needs an epic partner of the same colour.
        EXPECT_NE(epic.GetEpicItem(skin->ColorType), nullptr) << skin->Id();
        EXPECT_TRUE(ids.insert(skin->Id()).second) << "id used twice: " << skin->Id();
    }
    // Every skin, plain and epic, is a reward the reward lists can name.
    std::set<std::string> rewards;
    for (const core::RewardConfig* reward : m_c.ResolveAll<core::RewardConfig>()) rewards.insert(reward->Id());
    // The skins have to be resolvable through their base type too, with no other reward bound
    // beside them.
    EXPECT_EQ(rewards, ids);
    // Sets hide repeats, so the number of bindings is compared as well: a skin bound twice as a
    // reward would pass the line above.
    EXPECT_EQ(m_c.ResolveAll<core::RewardConfig>().size(), ids.size());
}

// Every texture and material a look names is in the content; the epic skins name both.
TEST_F(GameConfigsContentTest, TheLooksTexturesAndMaterialsAreInTheContent) {
    platform::assets::AssetStore store;
    ASSERT_TRUE(store.LoadCatalogue());
    // Points into the bound configs without copying; the container outlives the list.
    std::vector<const PencilMaterial*> looks;
    for (const auto& settings : m_c.Resolve<ColorsConfig>().m_settings)
        for (const auto& material : settings.pencilMaterials) looks.push_back(&material);
    for (const PencilRewardConfig* skin : m_c.ResolveAll<PencilRewardConfig>())
        for (const auto& material : skin->Materials) looks.push_back(&material);
    size_t textures = 0, materials = 0;
    for (const auto& item : m_c.Resolve<EpicPencilsConfig>().Items) {
        size_t epicTextures = 0, epicMaterials = 0;
        for (const auto& material : item.Config->Materials) {
            looks.push_back(&material);
            // has_value adds 1 or 0. The sums run over all materials of one skin, so one texture
            // and one override are required per skin, not per material.
            epicTextures += material.MainTexture.has_value();
            epicMaterials += material.OverrideMaterial.has_value();
        }
        EXPECT_EQ(epicTextures, 1u) << item.Config->Id();
        EXPECT_EQ(epicMaterials, 1u) << item.Config->Id();
    }
    for (const PencilMaterial* look : looks) {
        if (look->MainTexture) {
            ++textures;
            // Really loads the asset, so a name that is listed but cannot be read fails too.
            EXPECT_NE(platform::LoadTextureNow(store, *look->MainTexture), nullptr) << *look->MainTexture;
        }
        if (look->OverrideMaterial) {
            ++materials;
            EXPECT_NE(platform::LoadMaterialNow(store, *look->OverrideMaterial), nullptr) << *look->OverrideMaterial;
        }
    }
    // Seven epic skins with one texture and one material each give at least 7 of both. The bounds
    // also keep the loop from passing because it found nothing to load.
    EXPECT_GE(textures, 7u);
    EXPECT_GE(materials, 7u);
}

TEST(GameConfigsInstallerTest, BadDocumentsAreLoggedAndBindNothing) {
    // Among these are a list where an object is expected, a "Configs" member that is no list, and
    // an entry of an unknown type.
    for (const char* text : {"", "[]", "{\"Configs\": 3}", "{\"Configs\": [{\"$type\": \"NoSuchConfig\"}]}"}) {
        platform::ScopedLogCapture capture;
        platform::di::Container c;
        GameConfigsInstaller(text).InstallBindings(c);
        // Exactly one error per document: the fault is neither swallowed nor reported again
        // further on.
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 1u) << text;
        EXPECT_FALSE(c.HasBinding<CommonGameConfig>());
    }
}

// A member of the wrong kind loses only that setting: the asset is bound with the rest
// of its document, and the error names the resource and the member.
TEST(GameConfigsInstallerTest, AWrongTypedMemberKeepsItsDefaultAndTheRestIsRead) {
    platform::ScopedLogCapture capture;
    platform::di::Container c;
    GameConfigsInstaller(R"({"Configs": [{"$type": "CommonGameConfig", "playerForwardSpeed": "fast", "maxKeyParts": 5}]})")
        .InstallBindings(c);
    ASSERT_TRUE(c.HasBinding<CommonGameConfig>());
    const auto& config = c.Resolve<CommonGameConfig>();
    // 5 differs from the default of 3, so it proves that the member after the faulty one was still
    // read.
    EXPECT_EQ(config.maxKeyParts, 5);
    // 5 is the default speed, left in place because "fast" is not a number.
    EXPECT_FLOAT_EQ(config.playerForwardSpeed, 5.0f);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "'GameConfigs': playerForwardSpeed"), 1u);
}

}  // namespace
}  // namespace game
