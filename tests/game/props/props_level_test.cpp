// Props in a level: the "prop" items of a level document, and a squad running through a
// prop's trigger.
#include <gtest/gtest.h>

#include <string>

#include "game/level/level_desc.h"
#include "game/pencil/pencil.h"
#include "game/props/animation_trigger.h"
#include "game/props/base_object_with_animation.h"
#include "game/props/cup_with_pencils.h"
#include "game/props/rotating_object.h"
#include "tests/game/level/level_fixture.h"
#include "tests/support/core/recording_audio.h"

namespace game::test {
namespace {

// Wraps the items in a level that is otherwise valid, so an error can only come from them. The
// text goes into the array as it is; several items need their own commas.
std::string Doc(const std::string& items) {
    return R"({"id": "props", "trackLength": 40, "trackWidth": 9,
               "startPencils": ["Red", "Green", "Blue", "Red", "Green"], "coloring": false, "items": [)" +
           items + "]}";
}

// A refused item is dropped with one error while the rest of the level is still read, so one bad
// prop does not cost the whole document.
TEST(PropItems, ReadWithTheirValuesOrRefusedWithTheMemberNamed) {
    struct Case {
        const char* Item;
        // For a refused item this is a piece of the expected message: the name of the member at
        // fault, or the unknown prop name itself.
        const char* Error;  // empty: read
    };
    const Case cases[] = {
        {R"({"type": "prop", "prop": "cactus", "at": [4, 10], "stages": 2, "speed": 80, "sound": "grow", "soundDelay": 0.3})", ""},
        {R"({"type": "prop", "prop": "cup", "at": [-4, 12], "force": [1, 0, 0.5], "triggerAhead": 6, "scale": 1.5})", ""},
        {R"({"type": "prop", "prop": "moving", "at": [5, 3], "height": 1.5, "duration": 0.8, "count": 3, "step": [0, 5]})", ""},
        {R"({"type": "prop", "at": [0, 10]})", "prop"},
        {R"({"type": "prop", "prop": "teapot", "at": [0, 10]})", "teapot"},
        {R"({"type": "prop", "prop": "cactus", "at": [0, 10], "stages": 9})", "stages"},
        {R"({"type": "prop", "prop": "falling", "at": [0, 10], "force": [1, 2]})", "force"},
        {R"({"type": "prop", "prop": "stapler", "at": [0, 10], "scale": 0})", "scale"},
        {R"({"type": "prop", "prop": "rotating", "at": [0, 10], "speed": -5})", "speed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        const LevelDescResult result = ParseLevelDescText(Doc(c.Item));
        ASSERT_TRUE(result.Level.has_value());
        if (*c.Error) {
            EXPECT_TRUE(result.Level->Items.empty());
            ASSERT_EQ(result.Errors.size(), 1u);
            EXPECT_NE(result.Errors[0].find(c.Error), std::string::npos) << result.Errors[0];
        } else {
            // The message after the check is evaluated only when the check fails, so Errors[0] is
            // not touched while the list is empty.
            EXPECT_TRUE(result.Errors.empty()) << result.Errors[0];
            ASSERT_EQ(result.Level->Items.size(), 1u);
            EXPECT_EQ(result.Level->Items[0].Kind, LevelItemKind::Prop);
        }
    }
    // The first two table rows are used again by index, so a new row has to go after them.
    const auto read = ParseLevelDescText(Doc(cases[0].Item));
    const props::PropItemDesc& cactus = read.Level->Items[0].Prop;
    EXPECT_EQ(cactus.Kind, props::PropKind::Cactus);
    EXPECT_EQ(cactus.Stages, 2);
    EXPECT_EQ(cactus.Speed, 80.0f);
    EXPECT_EQ(cactus.Sound, "grow");
    EXPECT_FLOAT_EQ(cactus.SoundDelay, 0.3f);
    // The parse result is a temporary that ends with this statement, so the prop is copied out;
    // the cactus above can be a reference because read stays alive.
    const auto cup = ParseLevelDescText(Doc(cases[1].Item)).Level->Items[0].Prop;
    ASSERT_TRUE(cup.Force.has_value());
    EXPECT_EQ(*cup.Force, glm::vec3(1.0f, 0.0f, 0.5f));
    EXPECT_EQ(cup.TriggerAhead, 6.0f);
}

// The audio sits in a base of its own because bases are built in order and destroyed in reverse.
// Listed ahead of LevelFixture, it is still there while the level is torn down; as a member of the
// test class it would go first.
struct PropAudio {
    ::test::RecordingAudio audio;
};

class PropsLevelTest : public PropAudio, public LevelFixture {
protected:
    PropsLevelTest() {
        c.Bind<core::IAudioManager>().FromUnownedInstance(audio);
        upgrades.m_parameters[1].List[0].Value = 100.0f;  // no pencil wears out during these runs
    }
};

// A loose pencil lying in a trigger leaves its prop alone; the squad running in sets the
// props off once each, however many of its pencils enter (the cup's trigger goes off with
// its first activation, the spinning ruler's stays on).
TEST_F(PropsLevelTest, TheSquadSetsOffEachPropOnceAndALoosePencilDoesNot) {
    // The cup's trigger lies 4 ahead of it, at 20 - 4 = 16, so the loose pencil at 16.2 is inside
    // from the start. The ruler's is at 30 - 2 = 28, further along the run.
    QuelmoLevelInfo& level = Load(Doc(R"({"type": "prop", "prop": "cup", "at": [5.6, 20], "triggerAhead": 4},
                                         {"type": "prop", "prop": "rotating", "at": [-5.6, 30], "triggerAhead": 2},
                                         {"type": "pencils", "at": [0, 16.2], "color": "Red"})"));
    auto* cup = level.GetGameObject().GetComponentInChildren<props::CupWithPencils>();
    auto* ruler = level.GetGameObject().GetComponentInChildren<props::RotatingObject>();
    ASSERT_NE(cup, nullptr);
    ASSERT_NE(ruler, nullptr);
    ASSERT_NE(cup->Trigger(), nullptr);
    int cupEntries = 0, rulerEntries = 0;
    auto countCup = cup->Trigger()->OnActivateEvent.Connect([&] { ++cupEntries; });
    auto countRuler = ruler->Trigger()->OnActivateEvent.Connect([&] { ++rulerEntries; });
    // The squad stands still during these frames, so an entry counted here could only come from
    // the loose pencil.
    Steps(10);
    EXPECT_FALSE(cup->IsActivated());
    EXPECT_EQ(cupEntries, 0);

    level.StartMoving();
    ASSERT_EQ(Player().Pencils().TotalCount(), 5u);
    // The wait ends at the ruler or after 600 frames. The cup comes earlier on the way, so it must
    // be activated by then too.
    StepUntil([&] { return ruler->IsActivated(); }, 60 * 10);
    ASSERT_TRUE(cup->IsActivated());
    ASSERT_TRUE(ruler->IsActivated());
    Steps(60 * 2);  // the whole squad through
    EXPECT_EQ(cupEntries, 1);
    // The five starting pencils alone give five entries, and one picked up on the way may add
    // another, hence a lower bound. The single sound below shows that the repeated entries did not
    // play the prop again.
    EXPECT_GE(rulerEntries, 5);
    EXPECT_EQ(audio.Count("prop_cup"), 1u);
    EXPECT_EQ(audio.Count("prop_rotating"), 1u);
}

}  // namespace
}  // namespace game::test
