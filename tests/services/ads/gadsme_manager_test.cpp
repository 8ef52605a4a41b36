/*
 * Checks which in-game ad boards are shown, using a small scene and a fake SDK whose
 * PlacementLoaded signal the tests raise by hand. The boards are registered with the manager
 * before Init, which takes the camera and, if the config allows it, starts the SDK and listens to
 * it. The signal carries the parent's transform and not the board's, so the number of boards under
 * that parent decides what is shown.
 */
#include <gtest/gtest.h>

#include "game/configs/common_game_config.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "services/ads/gadsme_manager.h"
#include "tests/support/fake_ads_sdks.h"

namespace services {
namespace {

class GadsmeManagerTest : public ::testing::Test {
protected:
    GadsmeManagerTest() {
        // The left parent holds one board and the right parent two, which gives both the clear and
        // the ambiguous case.
        auto& area = engine.CreateGameObject("area");
        left = &engine.CreateGameObject("left", &area.GetTransform());
        right = &engine.CreateGameObject("right", &area.GetTransform());
        leftBoard = &engine.CreateGameObject("left_board", &left->GetTransform());
        rightBoard = &engine.CreateGameObject("right_board", &right->GetTransform());
        rightBoard2 = &engine.CreateGameObject("right_board_2", &right->GetTransform());
        camera = &engine.CreateGameObject("camera").AddComponent<platform::Camera>();
        for (platform::GameObject* board : {leftBoard, rightBoard, rightBoard2}) manager.AddPlacement(*board);
    }

    platform::Engine engine;
    game::CommonGameConfig config;
    ::test::FakeInGameAdsSdk sdk;
    // Declared after config and sdk because it is built from them, and so destroyed before them.
    GadsmeManager manager{&config, sdk};
    platform::GameObject* left = nullptr;
    platform::GameObject* right = nullptr;
    platform::GameObject* leftBoard = nullptr;
    platform::GameObject* rightBoard = nullptr;
    platform::GameObject* rightBoard2 = nullptr;
    platform::Camera* camera = nullptr;
};

TEST_F(GadsmeManagerTest, SwitchedOffThePlacementsStayHiddenAndTheSdkOffButDeInitStillStopsIt) {
    config.gadsmeEnabled = false;
    manager.Init(camera);
    EXPECT_FALSE(leftBoard->ActiveSelf());
    EXPECT_FALSE(rightBoard->ActiveSelf());
    EXPECT_EQ(sdk.Starts, 0);
    // The camera is taken even when the ads are switched off.
    EXPECT_EQ(manager.CameraInUse(), camera);
    sdk.PlacementLoaded.Raise(&left->GetTransform());
    EXPECT_FALSE(leftBoard->ActiveSelf()) << "not listening";
    manager.DeInit();
    EXPECT_EQ(sdk.Stops, 1);
}

TEST_F(GadsmeManagerTest, ALoadedPlacementShowsTheOneObjectBesideIt) {
    config.gadsmeEnabled = true;
    manager.Init(camera);
    EXPECT_EQ(sdk.Starts, 1);
    EXPECT_EQ(sdk.FlagClears, 1);
    EXPECT_EQ(sdk.Camera, camera);
    sdk.PlacementLoaded.Raise(&left->GetTransform());
    EXPECT_TRUE(leftBoard->ActiveSelf());
    // Two objects share the right parent: neither is shown.
    sdk.PlacementLoaded.Raise(&right->GetTransform());
    EXPECT_FALSE(rightBoard->ActiveSelf());
    EXPECT_FALSE(rightBoard2->ActiveSelf());
}

TEST_F(GadsmeManagerTest, ASecondInitListensOnceSoDeInitEndsIt) {
    config.gadsmeEnabled = true;
    manager.Init(camera);
    manager.Init(camera);
    manager.DeInit();
    // A second subscription that survived the single DeInit would show the left board here.
    sdk.PlacementLoaded.Raise(&left->GetTransform());
    EXPECT_FALSE(leftBoard->ActiveSelf()) << "no subscription is left behind by the second Init";
}

}  // namespace
}  // namespace services
