#include "game/level/level_desc.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(LevelDesc, ReadsAWholeLevel) {
    const auto result = ParseLevelDescText(R"({
        "id": "level_01", "trackLength": 80, "trackWidth": 6,
        "startPencils": ["Red", "Blue"],
        "curve": [[0, 0], [2, 40], [0, 80]],
        "coloring": true, "pencilCase": true,
        "items": [
            {"type": "pencils", "at": [-1, 10], "color": "Green", "count": 3, "step": [0.5, 0]},
            {"type": "obstacle", "at": [0, 20], "size": [2, 1, 0.5], "trigger": true},
            {"type": "coin", "at": [1, 30], "money": 7},
            {"type": "key", "at": [0, 40]},
            {"type": "epic", "at": [0, 50], "color": "Violet"}
        ]})");
    ASSERT_TRUE(result.Level);
    EXPECT_TRUE(result.Errors.empty());
    const auto& level = *result.Level;
    EXPECT_EQ(level.Id, "level_01");
    EXPECT_FLOAT_EQ(level.TrackLength, 80);
    EXPECT_EQ(level.StartPencils, (std::vector<ColorType>{ColorType::Red, ColorType::Blue}));
    EXPECT_EQ(level.Curve.size(), 3u);
    EXPECT_TRUE(level.PencilCase);
    ASSERT_EQ(level.Items.size(), 5u);
    EXPECT_EQ(level.Items[1].Kind, LevelItemKind::Obstacle);
    EXPECT_TRUE(level.Items[1].Trigger);
    EXPECT_EQ(level.Items[2].Money, 7);
    EXPECT_EQ(level.Items[4].Color, ColorType::Violet);

    const auto expanded = level.ExpandedItems();
    ASSERT_EQ(expanded.size(), 7u);
    EXPECT_EQ(expanded[2].At, glm::vec2(0.0f, 10.0f));
    EXPECT_EQ(expanded[2].Count, 1);
}

TEST(LevelDesc, BadItemsAreLeftOutWithAnErrorEach) {
    struct Case {
        const char* item;
        const char* error;
    };
    const Case cases[] = {
        {R"({"type": "rocket", "at": [0, 1]})", "unknown type"},
        {R"({"type": "coin"})", "\"at\""},
        {R"({"type": "coin", "at": [0]})", "\"at\""},
        {R"({"type": "pencils", "at": [0, 1], "count": 0})", "\"count\""},
        {R"({"type": "pencils", "at": [0, 1], "count": 100000})", "\"count\""},
        {R"({"type": "pencils", "at": [0, 1], "color": "Beige"})", "\"color\""},
        {R"({"type": "epic", "at": [0, 1]})", "needs a colour"},
        {R"({"type": "obstacle", "at": [0, 1], "size": [1, 0, 1]})", "\"size\""},
        {R"({"type": "coin", "at": [0, 1], "money": -3})", "\"money\""},
        {R"(42)", "not an object"},
    };
    for (const auto& c : cases) {
        const auto text = std::string(R"({"id": "x", "items": [{"type": "key", "at": [0, 5]}, )") + c.item + "]}";
        const auto result = ParseLevelDescText(text);
        ASSERT_TRUE(result.Level) << c.item;
        EXPECT_EQ(result.Level->Items.size(), 1u) << c.item;
        ASSERT_EQ(result.Errors.size(), 1u) << c.item;
        EXPECT_NE(result.Errors[0].find(c.error), std::string::npos) << c.item << " -> " << result.Errors[0];
        EXPECT_EQ(result.Errors[0].rfind("item 1", 0), 0u) << result.Errors[0];
    }
}

TEST(LevelDesc, DocumentsThatCannotBeALevelAreRefused) {
    for (const char* text : {"", "{", "[]", R"({"trackLength": 10})", R"({"id": "x", "trackLength": 0})",
                             R"({"id": "x", "trackLength": "long"})"}) {
        const auto result = ParseLevelDescText(text);
        EXPECT_FALSE(result.Level) << text;
        EXPECT_FALSE(result.Errors.empty()) << text;
    }
}

TEST(LevelDesc, ABadCurveLeavesTheTrackStraight) {
    const auto result = ParseLevelDescText(R"({"id": "x", "curve": [[0, 0]], "startPencils": ["Red", "Nope"]})");
    ASSERT_TRUE(result.Level);
    EXPECT_TRUE(result.Level->Curve.empty());
    EXPECT_EQ(result.Level->StartPencils.size(), 1u);
    EXPECT_EQ(result.Errors.size(), 2u);
}

// Every authored level reads without a single refused line.
TEST(LevelDesc, TheAuthoredLevelsReadCleanly) {
    const char* content = std::getenv("PS_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(content) / "levels")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto result = ParseLevelDescText(text.str());
        ASSERT_TRUE(result.Level) << entry.path();
        for (const auto& e : result.Errors) ADD_FAILURE() << entry.path() << ": " << e;
        EXPECT_EQ(result.Level->Id, entry.path().stem().string());
        ++count;
    }
    EXPECT_GE(count, 12);
}

}  // namespace
}  // namespace game
