/*
 * Tests how the camera manager shifts weights between the virtual cameras under a mixer, and which
 * manager answers the static Instance lookup. A request by camera name starts a blend, engine
 * steps advance it, and the tests read the weights, the current camera or the field of view
 * afterwards. Instance depends on shared per-engine state, namely the scope in play and the rigs
 * that are enabled.
 */
#include "game/camera/camera_manager.h"

#include <gtest/gtest.h>

#include "game/camera/camera_rigs.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace game {
namespace {

using platform::camera::MixingCamera;
using platform::camera::VirtualCamera;

// Builds a rig with the mixer and the real camera below it and three virtual cameras below the
// mixer. The raw pointers are owned by the engine, so they are valid only while their objects
// live.
class CameraManagerTest : public ::testing::Test {
protected:
    CameraManagerTest() {
        auto& rig = engine.CreateGameObject("rig");
        auto& mixerObject = engine.CreateGameObject("mixer", &rig.GetTransform());
        mixer = &mixerObject.AddComponent<MixingCamera>();
        // These object names are what SetCurrentCamera and SetCameraFollow look up.
        for (const char* name : {"default", "coloring", "gallery"}) {
            auto& child = engine.CreateGameObject(name, &mixerObject.GetTransform());
            cameras.push_back(&child.AddComponent<VirtualCamera>());
            cameras.back()->FieldOfView = 60.0f;
        }
        auto& cameraObject = engine.CreateGameObject("camera", &rig.GetTransform());
        camera = &cameraObject.AddComponent<platform::Camera>();
        // This manager is never given a container through Construct, so it counts as a rig without
        // a scope.
        manager = &rig.AddComponent<CameraManager>();
        manager->SetParts(*mixer, *camera, *cameras[0]);
    }
    float Weight(int i) const { return mixer->GetWeight(*cameras[static_cast<size_t>(i)]); }

    platform::Engine engine;
    MixingCamera* mixer = nullptr;
    std::vector<VirtualCamera*> cameras;
    platform::Camera* camera = nullptr;
    CameraManager* manager = nullptr;
};

TEST_F(CameraManagerTest, StartsOnTheFirstChild) {
    EXPECT_EQ(CameraManager::Instance(), manager);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[0]);
    EXPECT_FLOAT_EQ(Weight(0), 1.0f);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
    EXPECT_FLOAT_EQ(Weight(2), 0.0f);
}

TEST_F(CameraManagerTest, BlendsByWeightAndBecomesCurrentAtTheEnd) {
    manager->SetCurrentCamera("coloring", 1.0f);
    engine.Step(0.5f);
    EXPECT_NEAR(Weight(0), 0.5f, 1e-3f);
    EXPECT_NEAR(Weight(1), 0.5f, 1e-3f);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[0]);  // not yet
    // The total of 1.1 s passes the one-second duration, so the weights must settle at exactly 0
    // and 1, and only then does the current camera change.
    engine.Step(0.6f);
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[1]);
}

TEST_F(CameraManagerTest, ASwitchDuringABlendFadesEveryWeightedCamera) {
    manager->SetCurrentCamera("coloring", 1.0f);
    engine.Step(0.5f);  // 0.5 / 0.5
    // The new blend starts from the weights reached so far. Halfway through, the two old cameras
    // fall from 0.5 to 0.25 each and "gallery" rises to 0.5, so the sum stays 1.
    manager->SetCurrentCamera("gallery", 1.0f);
    engine.Step(0.5f);
    EXPECT_NEAR(Weight(0), 0.25f, 1e-3f);
    EXPECT_NEAR(Weight(1), 0.25f, 1e-3f);
    EXPECT_NEAR(Weight(2), 0.5f, 1e-3f);
    engine.Step(0.6f);
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
    EXPECT_FLOAT_EQ(Weight(2), 1.0f);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[2]);
}

TEST_F(CameraManagerTest, InstantSwitchesAndMissingNames) {
    // A duration of zero takes effect inside the call, with no engine step needed.
    manager->SetCurrentCamera("coloring", 0.0f);
    EXPECT_FLOAT_EQ(Weight(0), 0.0f);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[1]);

    platform::ScopedLogCapture log;
    manager->SetCurrentCamera("nowhere", 0.0f);
    EXPECT_TRUE(log.Sink().Contains("There are no camera with name 'nowhere'!"));
    // An unknown name is reported and leaves both the weights and the current camera as they were.
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    EXPECT_EQ(manager->CurrentVirtualCamera(), cameras[1]);
}

TEST_F(CameraManagerTest, FollowTargetsByName) {
    auto& target = engine.CreateGameObject("picture");
    manager->SetCameraFollow("coloring", &target);
    EXPECT_EQ(cameras[1]->Follow().Get(), &target);
    manager->SetCameraFollow("missing", &target);  // nothing happens
    manager->SetCurrentCamera("gallery", 0.0f, &target);
    EXPECT_EQ(cameras[2]->Follow().Get(), &target);
}

TEST_F(CameraManagerTest, FieldOfViewFollowsThePencilCount) {
    // Five pencils lead to a field of view of 42.5 and none to 40. The change is still running
    // after 0.1 s and is complete by 0.21 s, so the later 0.25 s step is long enough.
    manager->SetPencilsCount(5);
    engine.Step(0.1f);
    EXPECT_GT(cameras[0]->FieldOfView, 42.5f);
    engine.Step(0.1f);
    engine.Step(0.01f);
    EXPECT_NEAR(cameras[0]->FieldOfView, 42.5f, 1e-4f);
    manager->SetPencilsCount(0);  // a new count replaces the running change
    engine.Step(0.25f);
    EXPECT_NEAR(cameras[0]->FieldOfView, 40.0f, 1e-4f);
}

TEST_F(CameraManagerTest, TheInstanceGoesWithTheRig) {
    engine.DestroyImmediate(manager->GetGameObject());
    EXPECT_EQ(CameraManager::Instance(), nullptr);
}

// Rigs belong to the container that made them: each scope answers with its own latest
// rig, and Instance() only with the rigs of the scope in play.
TEST_F(CameraManagerTest, EachScopeAnswersWithItsOwnRig) {
    platform::di::Container level, gallery;
    auto makeRig = [&](platform::di::Container& scope) {
        auto& rig = engine.CreateGameObject("rig");
        auto& mixerObject = engine.CreateGameObject("mixer", &rig.GetTransform());
        auto& mixerOfRig = mixerObject.AddComponent<MixingCamera>();
        auto& child = engine.CreateGameObject("default", &mixerObject.GetTransform());
        auto& cameraOfRig = engine.CreateGameObject("camera", &rig.GetTransform()).AddComponent<platform::Camera>();
        auto& made = rig.AddComponent<CameraManager>();
        // Construct ties the rig to its container. Without it the rig would compete with the
        // fixture's manager for the null scope, which the checks below expect to be answered by
        // that manager.
        made.Construct(scope);
        made.SetParts(mixerOfRig, cameraOfRig, child.AddComponent<VirtualCamera>());
        return &made;
    };
    CameraManager* levelRig = makeRig(level);
    CameraManager* galleryRig = makeRig(gallery);
    EXPECT_EQ(CameraManager::Instance(&level), levelRig);
    EXPECT_EQ(CameraManager::Instance(&gallery), galleryRig);
    EXPECT_EQ(CameraManager::Instance(nullptr), manager);
    EXPECT_EQ(CameraManager::Instance(), manager);  // no scope set: the rigs made by hand

    // From here the lookup without an argument follows this scope, while lookups that name a
    // container are unaffected.
    CameraRigs::Of(engine).SetCurrentScope(&level);
    EXPECT_EQ(CameraManager::Instance(), levelRig);
    galleryRig->GetGameObject().SetActive(false);
    galleryRig->GetGameObject().SetActive(true);  // enabled again, so the latest of all
    EXPECT_EQ(CameraManager::Instance(), levelRig);
    levelRig->GetGameObject().SetActive(false);
    // With its only rig disabled, the scope in play answers null. It does not fall back to the
    // gallery rig or to the rig without a scope, although both are still enabled.
    EXPECT_EQ(CameraManager::Instance(), nullptr);
    EXPECT_EQ(CameraManager::Instance(&gallery), galleryRig);
}

}  // namespace
}  // namespace game
