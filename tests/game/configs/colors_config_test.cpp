/*
 * Checks how colour settings are looked up by type, drawn at random and read from JSON. The lookup
 * tests fill the settings list by hand through one helper and then query the config, with a log
 * capture where messages matter. Lookups that find nothing must answer with a neutral value and
 * log an error instead of failing. The JSON test goes through the serializer and covers both
 * accepted ways to write a colour.
 */
#include "game/configs/colors_config.h"

#include <gtest/gtest.h>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace game {
namespace {

// Derives the other fields from the arguments so that a test can tell entries apart: the effect
// colour is half the trail colour, alpha included, and the number of materials equals the type's
// numeric value.
ColorsConfig::ColorSettings Settings(ColorType type, glm::vec4 trail, bool available = true) {
    ColorsConfig::ColorSettings settings;
    settings.type = type;
    settings.trailColor = trail;
    settings.fxColor = trail * 0.5f;
    settings.available = available;
    settings.pencilMaterials.resize(static_cast<size_t>(type));
    return settings;
}

TEST(ColorsConfigTest, LookupsReadTheFirstEntryOfAType) {
    ColorsConfig config;
    // Red is listed twice with a different trail and availability, so each Red check below shows
    // which of the two entries was used.
    config.m_settings = {Settings(ColorType::Red, {1, 0, 0, 1}), Settings(ColorType::Green, {0, 1, 0, 1}, false),
                         Settings(ColorType::Red, {0.5f, 0, 0, 1}, false)};
    platform::ScopedLogCapture capture;
    EXPECT_EQ(config.GetTrailColor(ColorType::Red), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(config.GetFxColor(ColorType::Green), glm::vec4(0, 0.5f, 0, 0.5f));
    ASSERT_NE(config.GetPencilMaterials(ColorType::Green), nullptr);
    // Two materials because Green's numeric value is 2, as the helper sets it.
    EXPECT_EQ(config.GetPencilMaterials(ColorType::Green)->size(), 2u);
    EXPECT_TRUE(config.IsColorAvailable(ColorType::Red));
    EXPECT_FALSE(config.IsColorAvailable(ColorType::Green));
    // Three entries but two types: the repeated Red adds nothing and does not replace the first.
    EXPECT_EQ(config.SettingsDict().size(), 2u);
    EXPECT_EQ(config.SettingsDict().at(ColorType::Red).trailColor, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 0u);
}

TEST(ColorsConfigTest, AMissingTypeIsLoggedAndGivesTheNeutralResult) {
    ColorsConfig config;
    config.m_settings = {Settings(ColorType::Red, {1, 0, 0, 1})};
    platform::ScopedLogCapture capture;
    EXPECT_EQ(config.GetTrailColor(ColorType::Blue), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(config.GetFxColor(ColorType::Blue), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(config.GetPencilMaterials(ColorType::Blue), nullptr);
    // One message for each of the three lookups above. The availability query words its message
    // differently and is counted on its own.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "There are no settings for ColorType Blue!"), 3u);
    EXPECT_FALSE(config.IsColorAvailable(ColorType::Violet));
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "There are no settings for color Violet"), 1u);
}

TEST(ColorsConfigTest, RandomColoursComeOnlyFromAvailableEntriesInListOrder) {
    ColorsConfig config;
    config.m_settings = {Settings(ColorType::Blue, {}), Settings(ColorType::Grey, {}, false),
                         Settings(ColorType::Pink, {}), Settings(ColorType::Yellow, {})};
    const ColorType order[] = {ColorType::Blue, ColorType::Pink, ColorType::Yellow};
    // Two generators with the same seed run in step, so the config has to use exactly one draw per
    // pick and map it onto the available entries. Grey sits second in the list, so index 1 must
    // give Pink.
    platform::Random random(42), mirror(42);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(config.GetRandomAvailableColor(random), order[mirror.Range(0, 3)]);
}

TEST(ColorsConfigTest, WithNothingAvailableEveryDrawIsNoneAndLogged) {
    ColorsConfig config;
    config.m_settings = {Settings(ColorType::Blue, {}, false)};
    platform::ScopedLogCapture capture;
    EXPECT_EQ(config.GetRandomAvailableColor(), ColorType::None);
    EXPECT_EQ(config.GetRandomAvailableColor(), ColorType::None);
    // Logged on each call, not just the first time.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "there are no available colors!"), 2u);
}

TEST(ColorsConfigTest, ColoursReadFromHexOrChannelsAndRefuseOtherTexts) {
    ColorsConfig config;
    // Covers six hex digits, eight with alpha last, and named channels. The "available" member is
    // left out to check its default.
    const auto result = platform::json::FromText(
        R"({"m_settings": [{"type": 4, "trailColor": "#FF8000", "fxColor": "#00000080",
                            "collidedWithPictureColor": {"r": 0.25, "a": 0.5}}]})",
        config);
    ASSERT_TRUE(result.Ok()) << result.Message();
    const auto& read = config.m_settings.at(0);
    EXPECT_EQ(read.type, ColorType::Orange);
    // Hex 80 is 128, so green is 128 / 255. Without alpha digits the colour is opaque.
    EXPECT_EQ(read.trailColor.Value, glm::vec4(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(read.fxColor.Value, glm::vec4(0, 0, 0, 128 / 255.0f));
    // Channels that are not given stay at 1, here green and blue.
    EXPECT_EQ(read.collidedWithPictureColor.Value, glm::vec4(0.25f, 1, 1, 0.5f));
    EXPECT_TRUE(read.available);

    for (const char* bad : {"\"FF8000\"", "\"#FF80\"", "\"#GG8000\"", "[1, 0, 0]", "{\"r\": \"red\"}"}) {
        // A fresh colour starts out white, so finding white after a refused text shows that
        // nothing was half written.
        ConfigColor color;
        EXPECT_FALSE(platform::json::FromText(bad, color).Ok()) << bad;
        EXPECT_EQ(color.Value, ConfigColor::White()) << bad;
    }
    // Writing and reading back must not lose precision: 128 / 255 has no short decimal form.
    ConfigColor back;
    ASSERT_TRUE(platform::json::FromJson(platform::json::ToJson(read.trailColor), back).Ok());
    EXPECT_EQ(back, read.trailColor);
}

}  // namespace
}  // namespace game
