// A level with glass panes: the root lists, initialises and de-initialises them, and a
// squad running through a pane's zone loses one pencil of its colour to it.
#include <gtest/gtest.h>

#include "game/obstacles/glass.h"
#include "game/obstacles/glass_template.h"
#include "game/pencil/pencil.h"
#include "tests/game/level/level_fixture.h"

namespace game::test {
namespace {

std::string Doc(const std::string& items) {
    return R"({"id": "glass_test", "trackLength": 30, "trackWidth": 9, "startPencils": ["Red", "Green", "Red"],)"
           R"( "coloring": false, "items": [)" + items + "]}";
}

size_t CountOf(player::PlayerController& squad, ColorType color) {
    const auto* list = squad.Pencils().Find(color);
    return list ? list->size() : 0;
}

class LevelGlassTest : public LevelFixture {
public:
    LevelGlassTest() { RegisterGlassTemplates(engine.GetTemplates()); }
};

TEST_F(LevelGlassTest, TheSquadShattersAPaneOfItsColourAndPassesOneOfAnother) {
    Progress().GrindingTimeLevel = 1;  // the pencils last until the second pane
    QuelmoLevelInfo& level = Load(Doc(R"({"type": "glass", "at": [0, 8], "color": "Red"},
                                         {"type": "pencils", "at": [-0.6, 5], "color": "Green", "count": 3},
                                         {"type": "glass", "at": [0, 12], "color": "Blue", "partSlice": true})"));
    const std::vector<Glass*> panes = level.Glasses();
    ASSERT_EQ(panes.size(), 2u);
    for (Glass* glass : panes) EXPECT_TRUE(glass->IsInitialized());
    Glass& red = *panes[0];
    Glass& blue = *panes[1];
    level.StartMoving();
    StepUntil([&] { return red.IsDestroyed(); }, 60 * 10);
    ASSERT_TRUE(red.IsDestroyed());
    EXPECT_EQ(CountOf(Player(), ColorType::Red), 1u);
    // The pieces fall onto the track.
    std::vector<platform::Handle<platform::GameObject>> pieces;
    for (platform::GameObject* p : red.Parts()) pieces.push_back(p->GetHandle());
    ASSERT_FALSE(pieces.empty());
    const float top = pieces[0].Get()->GetTransform().Position().y;
    Steps(30);
    EXPECT_LT(pieces[0].Get()->GetTransform().Position().y, top);

    // Past the blue pane with pencils left: nothing taken, nothing broken.
    const float past = blue.GetTransform().Position().z + 1.0f;
    StepUntil([&] { return Player().GetTransform().Position().z > past || Player().IsEmpty(); }, 60 * 10);
    EXPECT_GT(Player().GetTransform().Position().z, past);
    EXPECT_FALSE(blue.IsTriggered());
    EXPECT_FALSE(blue.IsDestroyed());

    level.DeInitialize();
    Steps(1);
    for (const auto& p : pieces) EXPECT_EQ(p.Get(), nullptr);
    for (Glass* glass : level.Glasses()) EXPECT_FALSE(glass->IsInitialized());
}

}  // namespace
}  // namespace game::test
