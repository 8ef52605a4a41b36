// The colour of a scene pencil checked before its level starts: the colours are found
// through the level above it, and a pencil outside any level only logs.
#include "game/items/apply_color_level_item.h"

#include <gtest/gtest.h>

#include "core/ui/injected_template.h"
#include "game/level/game_templates.h"
#include "game/level/level_builder.h"
#include "game/pencil/pencil.h"
#include "platform/log/log.h"
#include "tests/game/level/level_fixture.h"

namespace game::test {
namespace {

// Only the third colour setting is switched off, and only here, before a test body runs, so both
// tests start from the same palette.
class ApplyColorTest : public LevelFixture {
protected:
    ApplyColorTest() { colors.m_settings[2].available = false; }  // Blue
};

TEST_F(ApplyColorTest, BeforeTheLevelStartsAnUnavailableColourIsReplacedThroughTheLevelAbove) {
    engine.GetTemplates().Register("test_level", [](platform::GameObject& root) {
        LevelDescResult parsed = ParseLevelDescText(R"({"id": "colours", "trackLength": 10, "trackWidth": 9,
            "startPencils": ["Red"], "items": [{"type": "pencils", "at": [0, 4], "color": "Blue", "count": 4, "step": [0.5, 0]}]})");
        if (parsed.Level) BuildLevel(root, *parsed.Level);
    });
    // The root is built but nothing starts the level, so an item has to reach the colours through
    // its parents.
    auto object = core::InstantiateInjected(c, engine, "test_level", nullptr);  // not initialised
    auto items = object.Get()->GetComponentsInChildren<ApplyColorLevelItem>(true);
    // The document holds one pencils entry with a count of 4, and each copy must carry its own
    // item component.
    ASSERT_EQ(items.size(), 4u);
    platform::ScopedLogCapture capture;
    for (ApplyColorLevelItem* item : items) {
        ASSERT_EQ(item->Color(), ColorType::Blue);
        item->CheckColorIsAvailable();
        // Either remaining colour will do, since the replacement isn't fixed; the next check makes
        // sure the pencil itself was recoloured along with the item.
        EXPECT_TRUE(item->Color() == ColorType::Red || item->Color() == ColorType::Green);
        EXPECT_EQ(item->GetComponent<pencil::Pencil>()->Color(), item->Color());
    }
    EXPECT_FALSE(capture.Sink().Contains("Please set colors config"));
}

TEST_F(ApplyColorTest, APencilOutsideAnyLevelLogsAndKeepsItsColour) {
    auto object = core::InstantiateInjected(c, engine, GameTemplateKeys::Pencil, nullptr);
    ASSERT_TRUE(object.Get());
    // The name matters: the logged message ends with it, so the check below can tell which pencil
    // was meant.
    object.Get()->SetName("loose");
    auto& item = object.Get()->AddComponent<ApplyColorLevelItem>();
    item.SetColor(ColorType::Blue);
    platform::ScopedLogCapture capture;
    item.CheckColorIsAvailable();
    item.RandomColor();
    EXPECT_TRUE(capture.Sink().Contains("Please set colors config for pencil before this operation! Pencil loose"));
    // Neither call may change the colour when no palette can be found, even though Blue is
    // unavailable in this fixture.
    EXPECT_EQ(item.Color(), ColorType::Blue);
}

}  // namespace
}  // namespace game::test
