#include "game/level/level_builder.h"

#include <gtest/gtest.h>

#include "game/level/game_templates.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

// Level documents become templates by their ids; one that would take the name of a
// template built in code (or of a level before it), or that is refused, is left out
// with an error naming its file, and the others are still registered.
TEST(LevelTemplates, RefusedDocumentsAndTakenIdsAreLeftOutNamingTheirFile) {
    ::test::TempDir dir;
    platform::Engine engine;
    RegisterGameTemplates(engine.GetTemplates());
    bool playerBuilt = false;
    engine.GetTemplates().Register(GameTemplateKeys::Player, [&playerBuilt](platform::GameObject&) { playerBuilt = true; });

    const std::pair<const char*, const char*> documents[] = {
        {"good", R"({"id": "level_good", "trackLength": 20})"},
        {"player", R"({"id": "player", "trackLength": 20})"},
        {"twice", R"({"id": "level_good", "trackLength": 30})"},
        {"typed", R"({"id": "level_typed", "coloring": 1})"},
    };
    std::string catalogue = R"({"entries": [)";
    for (const auto& [file, text] : documents) {
        dir.Write(std::string("levels/") + file + ".json", text);
        catalogue += std::string(catalogue.back() == '[' ? "" : ",") + R"({"key": "Levels/)" + file +
                     R"(", "labels": ["levels"], "type": "Config", "path": "levels/)" + file + R"(.json"})";
    }
    catalogue += "]}";
    platform::assets::AssetStore store({dir.Path()});
    ASSERT_TRUE(store.LoadCatalogueText(catalogue));

    platform::ScopedLogCapture capture;
    const std::vector<std::string> ids = RegisterLevelTemplates(engine.GetTemplates(), store);
    EXPECT_EQ(ids, std::vector<std::string>{"level_good"});
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "levels/player.json"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "levels/twice.json"), 1u);
    EXPECT_TRUE(capture.Sink().Contains("levels/typed.json): \"coloring\" must be true or false"));

    // The player's template is still the one built in code.
    engine.GetTemplates().Instantiate(GameTemplateKeys::Player);
    EXPECT_TRUE(playerBuilt);
}

}  // namespace
}  // namespace game
