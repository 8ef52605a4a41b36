// The small look utilities: the shine keyword on one material of a renderer, and the
// liquid's wobble for a given motion.
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "game/utils/highlight.h"
#include "game/utils/liquid_wobble.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game {
namespace {

using platform::Material;
using platform::MaterialPtr;
using platform::MeshRenderer;

class LookUtilsTest : public ::testing::Test {
protected:
    platform::GameObject& Framed(const char* name) {
        platform::GameObject& go = engine.CreateGameObject(name);
        go.AddComponent<MeshRenderer>().SetSharedMaterials({frame, picture});
        return go;
    }
    platform::Engine engine;
    MaterialPtr frame = std::make_shared<Material>("Standard", "frame");
    MaterialPtr picture = std::make_shared<Material>("Standard", "picture");
};

TEST_F(LookUtilsTest, HighlightSwitchesShineOnItsMaterialIndexOfItsRendererOnly) {
    platform::GameObject& covered = Framed("covered");
    platform::GameObject& neighbour = Framed("neighbour");
    auto& highlight = covered.AddComponent<Highlight>(1);
    auto* renderer = covered.GetComponent<MeshRenderer>();
    // Its own copies are taken when it wakes: the shared materials stay as they are.
    ASSERT_TRUE(renderer->IsMaterialInstance(1));
    const MaterialPtr shining = renderer->GetSharedMaterials()[1];

    highlight.Set(true);
    EXPECT_TRUE(shining->IsKeywordEnabled(Highlight::Keyword));
    EXPECT_FALSE(renderer->GetSharedMaterials()[0]->IsKeywordEnabled(Highlight::Keyword));
    EXPECT_FALSE(picture->IsKeywordEnabled(Highlight::Keyword));
    EXPECT_FALSE(neighbour.GetComponent<MeshRenderer>()->GetSharedMaterials()[1]->IsKeywordEnabled(Highlight::Keyword));
    highlight.Set(false);
    EXPECT_FALSE(shining->IsKeywordEnabled(Highlight::Keyword));
    highlight.Set(false);
    EXPECT_FALSE(shining->IsKeywordEnabled(Highlight::Keyword));
}

TEST_F(LookUtilsTest, HighlightWithoutThatMaterialLogsAndSwitchesNothing) {
    platform::ScopedLogCapture capture;
    platform::GameObject& framed = Framed("framed");
    framed.AddComponent<Highlight>(2).Set(true);
    EXPECT_TRUE(capture.Sink().Contains("no material at index 2 of 2"));
    for (const MaterialPtr& m : framed.GetComponent<MeshRenderer>()->GetSharedMaterials())
        EXPECT_FALSE(m->IsKeywordEnabled(Highlight::Keyword));

    engine.CreateGameObject("bare").AddComponent<Highlight>(0).Set(true);
    EXPECT_TRUE(capture.Sink().Contains("Highlight on 'bare' has no renderer"));
}

class LiquidWobbleTest : public LookUtilsTest {
protected:
    static constexpr float kDt = 0.1f;
    void SetUp() override {
        liquid = &Framed("liquid");
        wobble = &liquid->AddComponent<LiquidWobble>();
        engine.Step(kDt);  // starts: nothing has moved yet
    }
    float Written(const char* property) const {
        return liquid->GetComponent<MeshRenderer>()->GetSharedMaterials()[0]->GetFloat(property);
    }
    platform::GameObject* liquid = nullptr;
    LiquidWobble* wobble = nullptr;
};

// One frame's motion (the movement since the last frame, in units and degrees) and the
// wobble it adds: velocity is last position - position over the frame time, a turn
// about z counts on X and about x on Z at a fifth, clamped to +-0.03.
TEST_F(LiquidWobbleTest, OneFramesMotionAddsToTheWobbleClampedToItsMaximum) {
    struct Case {
        const char* Name;
        glm::vec3 Move;
        glm::vec3 TurnDegrees;
        float AddX, AddZ;
    };
    const Case cases[] = {
        {"a little along x", {0.01f, 0, 0}, {0, 0, 0}, -0.003f, 0.0f},
        {"a little along z", {0, 0, 0.01f}, {0, 0, 0}, 0.0f, -0.003f},
        {"a little back along x", {-0.01f, 0, 0}, {0, 0, 0}, 0.003f, 0.0f},
        {"up and down does nothing", {0, 0.5f, 0}, {0, 0, 0}, 0.0f, 0.0f},
        {"far along x", {1, 0, 0}, {0, 0, 0}, -0.03f, 0.0f},
        {"far back along z", {0, 0, -1}, {0, 0, 0}, 0.0f, 0.03f},
        {"a degree about z", {0, 0, 0}, {0, 0, 1}, 0.006f, 0.0f},
        {"a degree about x", {0, 0, 0}, {1, 0, 0}, 0.0f, 0.006f},
        // Positive Euler degrees: a degree back about z reads as 359.
        {"a degree back about z", {0, 0, 0}, {0, 0, -1}, 0.03f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        platform::GameObject& go = Framed(c.Name);
        auto& w = go.AddComponent<LiquidWobble>();
        engine.Step(kDt);
        go.GetTransform().SetPosition(c.Move);
        go.GetTransform().SetRotation(glm::quat(glm::radians(c.TurnDegrees)));
        engine.Step(kDt);
        EXPECT_NEAR(w.WobbleAmountToAddX(), c.AddX, 1e-5f);
        EXPECT_NEAR(w.WobbleAmountToAddZ(), c.AddZ, 1e-5f);
        // What a frame adds shows from the next frame on.
        EXPECT_EQ(w.WobbleAmountX(), 0.0f);
    }
}

TEST_F(LiquidWobbleTest, TheWobbleDecaysAtTheRecoveryRateAndSwingsAtThePulse) {
    liquid->GetTransform().SetPosition({1, 0, 0});
    engine.Step(kDt);
    ASSERT_NEAR(wobble->WobbleAmountToAddX(), -0.03f, 1e-7f);
    EXPECT_NEAR(wobble->Pulse(), 2.0f * std::numbers::pi_v<float>, 1e-6f);

    // Standing still: each frame keeps 1 - 0.1 x 1 of it, and it swings with
    // sin(2 pi x time), time counting from 0.5: the first still frame, at time 0.8,
    // writes -0.027 x sin(1.6 pi) = 0.02568.
    float add = -0.03f;
    for (int frame = 0; frame < 5; ++frame) {
        engine.Step(kDt);
        add *= 0.9f;
        const float time = 0.5f + kDt * static_cast<float>(frame + 3);
        SCOPED_TRACE(time);
        EXPECT_NEAR(wobble->Time(), time, 1e-5f);
        EXPECT_NEAR(wobble->WobbleAmountToAddX(), add, 1e-6f);
        const float expected = add * std::sin(2.0f * std::numbers::pi_v<float> * time);
        EXPECT_NEAR(wobble->WobbleAmountX(), expected, 1e-5f);
        EXPECT_NEAR(Written(LiquidWobble::WobbleXProperty), expected, 1e-5f);
        EXPECT_EQ(Written(LiquidWobble::WobbleZProperty), 0.0f);
    }
    // The material written is the renderer's own copy.
    EXPECT_TRUE(liquid->GetComponent<MeshRenderer>()->IsMaterialInstance(0));
    EXPECT_FALSE(frame->HasProperty(LiquidWobble::WobbleXProperty));

    // A paused frame changes nothing.
    const float before = wobble->WobbleAmountX(), beforeTime = wobble->Time();
    engine.GetTime().SetTimeScale(0.0f);
    engine.Step(kDt);
    EXPECT_EQ(wobble->WobbleAmountX(), before);
    EXPECT_EQ(wobble->Time(), beforeTime);
}

TEST_F(LiquidWobbleTest, SpeedAndRecoveryComeFromItsSettings) {
    platform::GameObject& go = Framed("fast");
    auto& w = go.AddComponent<LiquidWobble>(LiquidWobbleDesc{0.1f, 2.0f, 5.0f});
    engine.Step(kDt);
    go.GetTransform().SetPosition({0.2f, 0, 0});  // velocity -2: -0.2, clamped to -0.1
    engine.Step(kDt);
    EXPECT_NEAR(w.WobbleAmountToAddX(), -0.1f, 1e-6f);
    engine.Step(kDt);
    EXPECT_NEAR(w.Pulse(), 4.0f * std::numbers::pi_v<float>, 1e-5f);
    EXPECT_NEAR(w.WobbleAmountToAddX(), -0.05f, 1e-6f);  // keeps 1 - 0.1 x 5
    // A recovery past one frame empties it at once.
    platform::GameObject& still = Framed("stiff");
    auto& stiff = still.AddComponent<LiquidWobble>(LiquidWobbleDesc{0.03f, 1.0f, 20.0f});
    engine.Step(kDt);
    still.GetTransform().SetPosition({1, 0, 0});
    engine.Step(kDt);
    engine.Step(kDt);
    EXPECT_EQ(stiff.WobbleAmountToAddX(), 0.0f);
}

}  // namespace
}  // namespace game
