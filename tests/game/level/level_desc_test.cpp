/*
 * Feeds JSON text to the level parser and checks the two things it returns: an optional level and
 * a list of errors. A fault in one item costs only that item, and a one-point curve or an unknown
 * start pencil is dropped with an error, while a level-wide value out of range or of the wrong
 * kind costs the whole level. The two tests of bad items share one table type and one helper. The
 * tests keep no common state, so their order doesn't matter; the last one reads real level files
 * from the folder named by an environment variable.
 */
#include "game/level/level_desc.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace game {
namespace {

// The item is raw JSON text, not a parsed value, so a case can also be something that is no
// object, such as 42. The error is a fragment to look for, not the whole message.
struct ItemCase {
    const char* item;
    const char* error;
};

// Each bad item follows a good key item in a level that starts with `head`: the level is
// read, keeps the key, and names the bad item (item 1) and its member in one error.
void ExpectOnlyTheBadItemLeftOut(const std::string& head, std::span<const ItemCase> cases) {
    for (const auto& c : cases) {
        // The head must open the object and end with a comma, because the item list is appended
        // straight after it and the closing brackets come last.
        const auto text = head + R"("items": [{"type": "key", "at": [0, 5]}, )" + c.item + "]}";
        const auto result = ParseLevelDescText(text);
        // A failed ASSERT returns from this helper alone, so the remaining cases of the table are
        // skipped.
        ASSERT_TRUE(result.Level) << c.item;
        EXPECT_EQ(result.Level->Items.size(), 1u) << c.item;
        ASSERT_EQ(result.Errors.size(), 1u) << c.item;
        EXPECT_NE(result.Errors[0].find(c.error), std::string::npos) << c.item << " -> " << result.Errors[0];
        // Searching backwards from position 0 can match only at the start, so this tests a prefix.
        // Items are numbered from 0: the key is item 0 and the bad one item 1.
        EXPECT_EQ(result.Errors[0].rfind("item 1", 0), 0u) << result.Errors[0];
    }
}

TEST(LevelDesc, ReadsAWholeLevel) {
    const auto result = ParseLevelDescText(R"({
        "id": "level_01", "trackLength": 80, "trackWidth": 6,
        "startPencils": ["Red", "Blue"],
        "curve": [[0, 0], [2, 40], [0, 80]],
        "coloring": true, "pencilCase": true, "pencilGun": true,
        "items": [
            {"type": "pencils", "at": [-1, 10], "color": "Green", "count": 3, "step": [0.5, 0]},
            {"type": "obstacle", "at": [0, 20], "size": [2, 1, 0.5], "trigger": true},
            {"type": "coin", "at": [1, 30], "money": 7},
            {"type": "key", "at": [0, 40]},
            {"type": "epic", "at": [0, 50], "color": "Violet"},
            {"type": "glass", "at": [0.5, 60], "color": "Blue", "size": [3, 1.2], "partSlice": true, "iterations": 2,
             "noise": 0.5, "force": 40}
        ]})");
    ASSERT_TRUE(result.Level);
    EXPECT_TRUE(result.Errors.empty());
    const auto& level = *result.Level;
    EXPECT_EQ(level.Id, "level_01");
    EXPECT_FLOAT_EQ(level.TrackLength, 80);
    EXPECT_EQ(level.StartPencils, (std::vector<ColorType>{ColorType::Red, ColorType::Blue}));
    EXPECT_EQ(level.Curve.size(), 3u);
    EXPECT_TRUE(level.PencilCase);
    EXPECT_TRUE(level.PencilGun);
    // A pencils entry with a count of 3 is still one item here; copies appear only in the expanded
    // list.
    ASSERT_EQ(level.Items.size(), 6u);
    EXPECT_EQ(level.Items[1].Kind, LevelItemKind::Obstacle);
    EXPECT_TRUE(level.Items[1].Trigger);
    EXPECT_EQ(level.Items[2].Money, 7);
    EXPECT_EQ(level.Items[4].Color, ColorType::Violet);
    const LevelItemDesc& glass = level.Items[5];
    EXPECT_EQ(glass.Kind, LevelItemKind::Glass);
    EXPECT_EQ(glass.Color, ColorType::Blue);
    // The document gives the glass just a width and a height; the parser supplies the thickness of
    // 0.06.
    EXPECT_EQ(glass.Size, glm::vec3(3.0f, 1.2f, 0.06f));
    EXPECT_TRUE(glass.PartSlice);
    EXPECT_EQ(glass.Iterations, 2);
    EXPECT_FLOAT_EQ(glass.Noise, 0.5f);
    EXPECT_FLOAT_EQ(glass.Force, 40.0f);

    const auto expanded = level.ExpandedItems();
    // Three pencils from the first entry plus the five other items make 8.
    ASSERT_EQ(expanded.size(), 8u);
    // Index 2 is the third pencil: it starts at -1 and takes two steps of 0.5, which gives 0,
    // while the distance stays 10. Each copy then counts as a single item.
    EXPECT_EQ(expanded[2].At, glm::vec2(0.0f, 10.0f));
    EXPECT_EQ(expanded[2].Count, 1);
}

TEST(LevelDesc, BadItemsAreLeftOutWithAnErrorEach) {
    const ItemCase cases[] = {
        {R"({"type": "rocket", "at": [0, 1]})", "unknown type"},
        {R"({"type": "coin"})", "\"at\""},
        {R"({"type": "coin", "at": [0]})", "\"at\""},
        {R"({"type": "pencils", "at": [0, 1], "count": 0})", "\"count\""},
        {R"({"type": "pencils", "at": [0, 1], "count": 100000})", "\"count\""},
        {R"({"type": "pencils", "at": [0, 1], "color": "Beige"})", "\"color\""},
        {R"({"type": "epic", "at": [0, 1]})", "needs a colour"},
        {R"({"type": "obstacle", "at": [0, 1], "size": [1, 0, 1]})", "\"size\""},
        {R"({"type": "coin", "at": [0, 1], "money": -3})", "\"money\""},
        {R"({"type": "glass", "at": [0, 1]})", "needs a \"color\""},
        {R"({"type": "glass", "at": [0, 1], "color": "Random"})", "needs a \"color\""},
        {R"({"type": "glass", "at": [0, 1], "color": "Red", "size": [2, 1, 1]})", "\"size\""},
        {R"({"type": "glass", "at": [0, 1], "color": "Red", "iterations": 9})", "\"iterations\""},
        {R"({"type": "glass", "at": [0, 1], "color": "Red", "noise": 2})", "\"noise\""},
        {R"({"type": "glass", "at": [0, 1], "color": "Red", "partSlice": 1})", "\"partSlice\""},
        {R"(42)", "not an object"},
    };
    // No track length is given, so the parser's default applies; the items lie at distance 1 so
    // that position isn't what gets them refused.
    ExpectOnlyTheBadItemLeftOut(R"({"id": "x", )", cases);
}

TEST(LevelDesc, DocumentsThatCannotBeALevelAreRefused) {
    // In order: no text, broken JSON, an array instead of an object, no id, a length of zero, and
    // a length that isn't a number.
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
    // One error is for the curve, which has a single point, and one for the unknown pencil name;
    // Red is kept.
    EXPECT_EQ(result.Errors.size(), 2u);
}

// Each level-wide number has a range and each member a kind: a level outside them is
// refused, naming the member, instead of building a track of millions of pieces (or
// aborting on a float too large for an int, or on a JSON type error).
TEST(LevelDesc, LevelWideValuesOutsideTheirRangeOrKindRefuseTheLevel) {
    // The members are pasted in after the id, so each case is a whole level with one thing wrong.
    struct Case {
        const char* members;
        const char* named;
    };
    std::string manyPencils = R"("startPencils": [)";
    for (int i = 0; i < 51; ++i) manyPencils += std::string(i ? ", " : "") + "\"Red\"";
    manyPencils += "]";
    std::string manyItems = R"("items": [)";
    for (int i = 0; i < 501; ++i) manyItems += std::string(i ? ", " : "") + R"({"type": "key", "at": [0, 5]})";
    manyItems += "]";
    std::string manyCopies = R"("items": [)";
    // Six entries are few, but 6 times 200 copies makes 1200 items, so the limit has to count
    // copies too. The zero step keeps all of them at distance 5, so none can be refused for
    // leaving the track.
    for (int i = 0; i < 6; ++i) manyCopies += std::string(i ? ", " : "") + R"({"type": "coin", "at": [0, 5], "count": 200, "step": [0, 0]})";
    manyCopies += "]";
    // The table keeps bare pointers into the three strings built above, so those must stay alive
    // and unchanged until the loop ends.
    const Case cases[] = {
        {R"("trackLength": 1e30)", "\"trackLength\""},
        {R"("trackLength": 3e6)", "\"trackLength\""},
        {R"("trackLength": -5)", "\"trackLength\""},
        {R"("trackWidth": 1e9)", "\"trackWidth\""},
        {R"("trackWidth": 0.5)", "\"trackWidth\""},
        {R"("skyTop": [2, 0, 0])", "\"skyTop\""},
        {R"("curve": [[0, 0], [0, 1e30]])", "\"curve\""},
        {manyPencils.c_str(), "\"startPencils\""},
        {manyItems.c_str(), "\"items\""},
        {manyCopies.c_str(), "\"items\""},
        {R"("coloring": 1)", "\"coloring\""},
        {R"("pencilCase": "yes")", "\"pencilCase\""},
        {R"("pencilGun": 1)", "\"pencilGun\""},
        {R"("trackWidth": "wide")", "\"trackWidth\""},
        {R"("startPencils": "Red")", "\"startPencils\""},
        {R"("items": {"type": "key"})", "\"items\""},
    };
    for (const auto& c : cases) {
        const std::string text = std::string(R"({"id": "x", )") + c.members + "}";
        const auto result = ParseLevelDescText(text);
        EXPECT_FALSE(result.Level) << c.members;
        ASSERT_FALSE(result.Errors.empty()) << c.members;
        // The refusal is looked for in the last error, which leaves room for other errors recorded
        // before it.
        EXPECT_NE(result.Errors.back().find(c.named), std::string::npos) << c.members << " -> " << result.Errors.back();
    }
    // An id must be non-empty text without path separators; each value here is inserted as raw
    // JSON, which is how the number 5 gets in.
    for (const char* id : {R"(5)", R"("")", R"("a/b")", R"("../level")"}) {
        const auto result = ParseLevelDescText(std::string(R"({"id": )") + id + "}");
        EXPECT_FALSE(result.Level) << id;
        ASSERT_FALSE(result.Errors.empty()) << id;
        EXPECT_NE(result.Errors.back().find("\"id\""), std::string::npos) << id << " -> " << result.Errors.back();
    }
    // The edges of the ranges are still levels.
    const auto edges = ParseLevelDescText(
        R"({"id": "x", "trackLength": 1000, "trackWidth": 50, "skyTop": [0, 1, 1], "curve": [[-1000, 0], [1000, 1000]]})");
    ASSERT_TRUE(edges.Level);
    EXPECT_TRUE(edges.Errors.empty());
}

// Items have ranges and kinds of their own; an item outside them is left out like any
// other bad item, and the level keeps the rest.
TEST(LevelDesc, ItemValuesOutsideTheirRangeOrKindLeaveTheItemOut) {
    const ItemCase cases[] = {
        {R"({"type": "coin", "at": [0, 1e30]})", "\"at\""},
        {R"({"type": "coin", "at": [0, 90]})", "\"at\""},  // past the finish line
        {R"({"type": "coin", "at": [-60, 1]})", "\"at\""},
        {R"({"type": "coin", "at": [0, 1], "count": 3, "step": [0, 1e20]})", "\"step\""},
        {R"({"type": "coin", "at": [0, 1], "count": 200, "step": [0, 1]})", "run off the track"},
        {R"({"type": "obstacle", "at": [0, 1], "size": [1, 1e9, 1]})", "\"size\""},
        {R"({"type": "coin", "at": [0, 1], "money": 1e12})", "\"money\""},
        {R"({"type": "coin", "at": [0, 1], "money": 2.5})", "\"money\""},
        {R"({"type": 5, "at": [0, 1]})", "\"type\""},
        {R"({"type": "obstacle", "at": [0, 1], "trigger": "yes"})", "\"trigger\""},
        {R"({"type": "pencils", "at": [0, 1], "count": "3"})", "\"count\""},
        {R"({"type": "pencils", "at": [0, 1], "color": 3})", "\"color\""},
    };
    // The length of 80 is what makes the item at 90 and the long row of coins fail, so changing it
    // changes what those cases test.
    ExpectOnlyTheBadItemLeftOut(R"({"id": "x", "trackLength": 80, )", cases);
}

// A start pencil nested far down is refused when the text is read, before anything
// walks (or prints) it.
TEST(LevelDesc, DeeplyNestedDocumentsAreRefusedAsText) {
    constexpr int kDepth = 100000;
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // for the refusal.
    const std::string text = R"({"id": "x", "startPencils": [)" + std::string(kDepth, '[') + std::string(kDepth, ']') + "]}";
    const auto result = ParseLevelDescText(text);
    EXPECT_FALSE(result.Level);
    ASSERT_EQ(result.Errors.size(), 1u);
    EXPECT_NE(result.Errors[0].find("nested too deeply"), std::string::npos) << result.Errors[0];
}

// Every authored level reads without a single refused line.
TEST(LevelDesc, TheAuthoredLevelsReadCleanly) {
    const char* content = std::getenv("PS_CONTENT_DIR");
    // An unset variable fails the test instead of skipping it, and stops it before a path is built
    // from a null pointer.
    ASSERT_NE(content, nullptr);
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(content) / "levels")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto result = ParseLevelDescText(text.str());
        ASSERT_TRUE(result.Level) << entry.path();
        // This failure doesn't end the test, so one run reports all the errors of a file and goes
        // on to the next; a level that is refused outright does end it.
        for (const auto& e : result.Errors) ADD_FAILURE() << entry.path() << ": " << e;
        // A level's id must equal its file name without the extension: level_01.json holds
        // level_01.
        EXPECT_EQ(result.Level->Id, entry.path().stem().string());
        ++count;
    }
    // Without a minimum, an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GE(count, 12);
}

}  // namespace
}  // namespace game
