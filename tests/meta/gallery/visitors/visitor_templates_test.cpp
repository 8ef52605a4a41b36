/*
 * Puts the game's registered visitor and reaction templates through a real engine: first each
 * template on its own, then a crowd in a room laid out by hand, then crowds in rooms laid out by
 * BuildRoomVisitors. The crowd tests share one order: register the templates, build the room and
 * its pictures, build the controller, hand it the game data, then call Initialize. After that the
 * engine's steps drive the visitors, and the captured log tells whether any of them warned.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/progress/game_data.h"
#include "meta/gallery/slots/picture_item.h"
#include "meta/gallery/visitors/visitor.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitor_templates.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "platform/anim/animator.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/particle_system.h"

namespace meta::gallery::test {
namespace {

// Gives the controller its reactions through the interface. Reactions stays null unless a test
// sets it, and the box room test runs its crowds that way.
struct Scene : IVisitorsScene {
    VisitorReactionsController* Reactions = nullptr;
    VisitorReactionsController* VisitorReactions() override { return Reactions; }
};

TEST(VisitorTemplates, EachVisitorHasItsAgentAnimatorAndHeadAndOneReactionIsForANewPicture) {
    platform::Engine engine;
    RegisterVisitorTemplates(engine);
    for (const char* key : visitor_templates::kVisitors) {
        platform::GameObject* root = engine.GetTemplates().Instantiate(key).Get();
        ASSERT_NE(root, nullptr) << key;
        Visitor* visitor = root->GetComponent<Visitor>();
        ASSERT_NE(visitor, nullptr) << key;
        EXPECT_NE(visitor->Agent(), nullptr) << key;
        ASSERT_NE(visitor->HeadTag(), nullptr) << key;
        // A tag left at the root's origin would pass the null check above but fail here.
        EXPECT_GT(visitor->HeadTag()->GetTransform().Position().y, 1.0f) << key;
        auto* animator = root->GetComponent<platform::anim::Animator>();
        ASSERT_NE(animator, nullptr) << key;
        // The names come from Visitor's own constants, so the template's animator and the
        // component have to agree on them.
        for (const char* parameter : {Visitor::kWalk, Visitor::kIdle, Visitor::kNewPicture, Visitor::kWalkType, Visitor::kIdleType})
            EXPECT_TRUE(animator->HasParameter(parameter)) << key << " " << parameter;
    }
    int forNewPicture = 0;
    for (const char* key : visitor_templates::kReactions) {
        platform::GameObject* root = engine.GetTemplates().Instantiate(key).Get();
        ASSERT_NE(root, nullptr) << key;
        auto* view = root->GetComponentInChildren<VisitorReactionView>(true);
        ASSERT_NE(view, nullptr) << key;
        EXPECT_NE(root->GetComponentInChildren<platform::ParticleSystem>(true), nullptr) << key;
        forNewPicture += view->ForNewPictureOpened() ? 1 : 0;
    }
    // Both kinds of reaction must exist: at least one for a new picture, and at least one that is
    // not.
    EXPECT_GE(forNewPicture, 1);
    EXPECT_LT(forNewPicture, static_cast<int>(std::size(visitor_templates::kReactions)));
}

// A room as the gallery's builder makes it, with the game's templates: the crowd walks,
// reacts to a reveal and shows reactions for a minute without a warning or an error.
TEST(VisitorTemplates, ARoomsCrowdOfTheGamesTemplatesKeepsGoingWithoutComplaint) {
    platform::Engine engine;
    RegisterVisitorTemplates(engine);
    platform::GameObject& gallery = engine.CreateGameObject("Gallery");
    Scene scene;
    // The reactions are built and initialized before the controller receives the scene that leads
    // to them.
    scene.Reactions = &BuildVisitorReactions(gallery);
    scene.Reactions->Initialize();
    platform::GameObject& room = engine.CreateGameObject("Room", &gallery.GetTransform());
    std::vector<VisitorPointPlacement> placements;
    std::vector<PictureItem*> pictures;
    for (int i = 0; i < 3; ++i) {
        platform::GameObject& object = engine.CreateGameObject("Picture", &room.GetTransform());
        object.GetTransform().SetLocalPosition({4.0f * i, 1.5f, 6.0f});
        pictures.push_back(&object.AddComponent<PictureItem>(PictureItemDesc{"frame", i, {}}));
        // Two points per picture, 0.7 to each side and 1.5 in front of it: picture 1 at x = 4 gets
        // x = 3.3 and 4.7 at z = 4.5.
        placements.push_back({pictures.back(), {{4.0f * i - 0.7f, 0, 4.5f}, {4.0f * i + 0.7f, 0, 4.5f}}});
    }
    // The floor ends at z = 5, so it holds the points at 4.5 while the pictures at z = 6 hang
    // beyond it.
    VisitorsController& controller = BuildVisitorsController(room, {{-2, 0}, {10, 0}, {10, 5}, {-2, 5}}, placements);
    game::GameData data;
    data.Progress = game::GameData::ColoringProgress{3, {}};
    // Three pictures are completed but number 2 still waits for its reveal, so two count as
    // revealed and the crowd is 3 + 2 - 1 = 4.
    data.LastUnlockPictureId = 2;
    controller.SetGameData([&data] { return &data; });
    // Capturing starts here, so messages from the setup above do not count.
    platform::ScopedLogCapture log;
    controller.Initialize(scene);
    EXPECT_EQ(controller.Visitors().size(), 4u);
    bool walked = false;
    // 3600 frames of 1/60 s make the minute; the reveal at frame 600 comes ten seconds in, when
    // the crowd is already under way.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        if (frame == 600) {
            // The waiting id is cleared before the controller is told, so the game data already
            // calls the picture revealed when visitors react.
            data.LastUnlockPictureId = -1;
            controller.PictureUnlocked(*pictures[2]);
        }
        engine.Step(1.0f / 60.0f);
        for (Visitor* v : controller.Visitors()) walked = walked || v->IsWalking();
    }
    EXPECT_TRUE(walked);
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning), 0u);
    // This message shows that a visitor played its reaction to the reveal through to the end.
    EXPECT_TRUE(log.Sink().Contains("PictureUnlockedState anim finished "));
    controller.DeInitialize();
    scene.Reactions->DeInitialize();
    // Removed objects go at the end of a frame, so one more step is needed before looking for
    // leftovers.
    engine.Step(1.0f / 60.0f);
    EXPECT_TRUE(gallery.GetComponentsInChildren<Visitor>(true).empty());
    EXPECT_TRUE(gallery.GetComponentsInChildren<VisitorReactionView>(true).empty());
}

TEST(VisitorTemplates, ABoxRoomGetsPointsForItsLargestCrowdWithOneToSpare) {
    for (int count : {1, 2, 3, 5}) {
        platform::Engine engine;
        RegisterVisitorTemplates(engine);
        platform::GameObject& room = engine.CreateGameObject("Room");
        // Moving the room off the origin makes local and world positions differ, so points laid
        // out in the wrong space would show up below.
        room.GetTransform().SetPosition({30, 0, 0});
        std::vector<PictureItem*> pictures;
        for (int i = 0; i < count; ++i) {
            platform::GameObject& object = engine.CreateGameObject("Picture", &room.GetTransform());
            // Spreads the pictures evenly from x = -4 to 4: three stand at -4, 0 and 4. The max
            // keeps a single picture from dividing by zero and puts it at -4.
            object.GetTransform().SetLocalPosition({-4.0f + 8.0f * i / std::max(count - 1, 1), 2.5f, 3.92f});
            pictures.push_back(&object.AddComponent<PictureItem>(PictureItemDesc{"frame", i, {}}));
        }
        VisitorsController& controller = BuildRoomVisitors(room, {12, 5, 8}, pictures);
        game::GameData data;
        data.Progress = game::GameData::ColoringProgress{count, {}};  // all revealed: the largest crowd
        controller.SetGameData([&data] { return &data; });
        Scene scene;
        platform::ScopedLogCapture log;
        controller.Initialize(scene);
        // One picture gives 3 visitors, five give 7.
        EXPECT_EQ(controller.Visitors().size(), static_cast<size_t>(3 + count - 1)) << count;
        for (int i = 0; i < 600; ++i) engine.Step(1.0f / 30.0f);
        EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning), 0u) << count;
        for (Visitor* v : controller.Visitors()) {
            // Back in the room's own space the walls are at half its size, 6 in x and 4 in z,
            // wherever the room stands.
            const glm::vec3 at = room.GetTransform().InverseTransformPoint(v->GetTransform().Position());
            EXPECT_LT(std::abs(at.x), 6.0f) << count;
            EXPECT_LT(std::abs(at.z), 4.0f) << count;
        }
    }
}

}  // namespace
}  // namespace meta::gallery::test
