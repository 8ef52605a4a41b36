// The animated props on their own: what one activation plays, that later ones play nothing,
// and the guards around a prop without a trigger, a cactus past its stages and a delayed
// sound whose prop is gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "core/ui/injected_template.h"
#include "game/props/animation_trigger.h"
#include "game/props/cactus_blendshapes_animation.h"
#include "game/props/cup_with_pencils.h"
#include "game/props/falling_object.h"
#include "game/props/prop_templates.h"
#include "game/props/rotating_object.h"
#include "game/props/stapler.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/renderer.h"
#include "tests/support/core/recording_audio.h"

namespace game::props {
namespace {

using platform::GameObject;

// Outlives the engine, whose shutdown still reaches the props.
struct PropFakes {
    ::test::RecordingAudio audio;
};

class PropsTest : public PropFakes, public ::testing::Test {
protected:
    static constexpr float kDt = 0.125f;  // exact in binary, so weights and angles add up exactly

    PropsTest() {
        c.Bind<core::IAudioManager>().FromUnownedInstance(audio);
        auto& ground = engine.CreateGameObject("ground");
        ground.GetTransform().SetPosition({0.0f, -0.1f, 0.0f});
        ground.AddComponent<platform::physics::BoxCollider>().Size = {40.0f, 0.2f, 40.0f};
    }

    // A prop as a level builds it, injected; returns the prop's root.
    GameObject& Make(const PropItemDesc& desc, glm::vec3 at = glm::vec3(0.0f)) {
        PropPlace place;
        place.Position = at;
        place.Side = at.x;
        place.TriggerPosition = at - glm::vec3(0.0f, 0.0f, desc.TriggerAhead);
        const std::string key = "prop_" + std::to_string(++m_made);
        engine.GetTemplates().Register(key, [desc, place](GameObject& root) { BuildProp(root, desc, place); });
        GameObject* holder = core::InstantiateInjected(c, engine, key, nullptr).Get();
        return holder->GetTransform().GetChild(0)->GetGameObject();
    }
    static PropItemDesc Desc(PropKind kind) {
        PropItemDesc desc;
        desc.Kind = kind;
        return desc;
    }
    template <class T>
    static T& Get(GameObject& prop) {
        return *prop.GetComponent<T>();
    }
    static GameObject& Part(GameObject& prop, const char* path) { return prop.GetTransform().Find(path)->GetGameObject(); }

    void Steps(int n, float dt = kDt) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }

    platform::Engine engine;
    platform::di::Container c;
    int m_made = 0;
};

// However many pencils enter in one step, and again later, a prop plays once in its level.
TEST_F(PropsTest, EachPropPlaysOnceHoweverManyPencilsEnter) {
    const PropKind kinds[] = {PropKind::Cactus, PropKind::Falling, PropKind::Cup, PropKind::Rotating, PropKind::Stapler};
    std::vector<BaseObjectWithAnimation*> props;
    float x = -8.0f;
    for (PropKind kind : kinds) props.push_back(&Get<BaseObjectWithAnimation>(Make(Desc(kind), {x += 3.0f, 0.0f, 0.0f})));
    for (auto* prop : props)
        for (int pencil = 0; pencil < 5; ++pencil) prop->Trigger()->OnActivateEvent.Raise();
    Steps(1);
    Steps(40);  // every animation over
    for (auto* prop : props)
        for (int pencil = 0; pencil < 5; ++pencil) prop->Trigger()->OnActivateEvent.Raise();
    Steps(40);
    for (size_t i = 0; i < props.size(); ++i) {
        const std::string sound(DefaultSound(kinds[i]));
        SCOPED_TRACE(sound);
        EXPECT_TRUE(props[i]->IsActivated());
        EXPECT_EQ(audio.Count(sound), 1u);
    }
}

TEST_F(PropsTest, ACactusGrowsEveryStageInOrderOnOneActivationAndThenStaysGrown) {
    PropItemDesc desc = Desc(PropKind::Cactus);
    desc.Speed = 100.0f;  // 8 steps of 12.5 a stage
    GameObject& prop = Make(desc);
    auto& cactus = Get<CactusBlendshapesAnimation>(prop);
    std::vector<platform::SkinnedMeshRenderer*> stages;
    for (const char* name : {"stage_0", "stage_1", "stage_2"}) stages.push_back(Part(prop, name).GetComponent<platform::SkinnedMeshRenderer>());
    auto shown = [&] {
        std::string s;
        for (auto* stage : stages) s += stage->GetGameObject().ActiveSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "000");
    EXPECT_EQ(stages[0]->GetBlendShapeWeight(0), 0.0f);

    cactus.Trigger()->OnActivateEvent.Raise();
    EXPECT_EQ(shown(), "100");
    Steps(4);
    EXPECT_EQ(stages[0]->GetBlendShapeWeight(0), 50.0f);
    cactus.PlayAnim();  // while growing: ignored
    Steps(4);
    EXPECT_EQ(shown(), "010");  // the first stage grown gives way to the next, in the same activation
    EXPECT_EQ(cactus.CurrentWeight(), 0.0f);
    Steps(8);
    EXPECT_EQ(shown(), "001");
    Steps(8);
    EXPECT_EQ(shown(), "001");
    EXPECT_FALSE(cactus.IsPlaying());
    EXPECT_EQ(stages[2]->GetBlendShapeWeight(0), 100.0f);

    // Past its last stage a call shows nothing more and reads no stage past the list.
    cactus.PlayAnim();
    Steps(4);
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(stages[2]->GetBlendShapeWeight(0), 100.0f);
    EXPECT_EQ(audio.Count("prop_cactus"), 1u);
}

// A stage without a speed of its own grows at the last one listed.
TEST_F(PropsTest, ACactusStagePastItsSpeedListGrowsAtTheLastListedSpeed) {
    auto& root = engine.CreateGameObject("cactus");
    std::vector<platform::SkinnedMeshRenderer*> stages;
    for (int i = 0; i < 2; ++i) {
        auto& stage = engine.CreateGameObject("stage", &root.GetTransform());
        platform::MeshPtr mesh = platform::meshes::Box();
        mesh->AddBlendShape("grow", std::vector<glm::vec3>(mesh->Vertices().size(), glm::vec3(0.0f, 1.0f, 0.0f)));
        stages.push_back(&stage.AddComponent<platform::SkinnedMeshRenderer>(mesh));
    }
    CactusBlendshapesAnimationDesc desc;
    desc.SpeedList = {200.0f};  // 4 steps a stage
    auto& cactus = root.AddComponent<CactusBlendshapesAnimation>(desc);
    cactus.SetStages(stages);
    cactus.Activate();
    Steps(4);
    EXPECT_EQ(cactus.Index(), 1);
    Steps(3);
    EXPECT_TRUE(cactus.IsPlaying());
    Steps(1);
    EXPECT_FALSE(cactus.IsPlaying());
    EXPECT_EQ(stages[1]->GetBlendShapeWeight(0), 100.0f);
}

// Nothing sets off a prop without a trigger: that is logged, and a direct call still plays it.
TEST_F(PropsTest, APropWithoutATriggerIsLoggedAndStillPlaysWhenCalled) {
    platform::ScopedLogCapture log;
    for (bool cup : {false, true}) {
        SCOPED_TRACE(cup ? "cup" : "falling");
        auto& root = engine.CreateGameObject(cup ? "lone_cup" : "lone_book");
        auto& bodyObject = engine.CreateGameObject("body", &root.GetTransform());
        bodyObject.GetTransform().SetPosition({0.0f, 2.0f, 0.0f});
        auto& body = bodyObject.AddComponent<platform::physics::Rigidbody>(platform::physics::RigidbodyDesc{.IsKinematic = true});
        bodyObject.AddComponent<platform::physics::BoxCollider>();
        FallingObject* prop = nullptr;
        if (cup) prop = &root.AddComponent<CupWithPencils>();
        else prop = &root.AddComponent<FallingObject>();
        prop->SetBody(&body);
        prop->SavePos();
        EXPECT_TRUE(log.Sink().Contains("has no trigger"));
        prop->Activate();
        EXPECT_FALSE(body.IsKinematic());
        Steps(4);
        EXPECT_LT(bodyObject.GetTransform().Position().y, 2.0f);
        prop->ResetPos();
        EXPECT_TRUE(body.IsKinematic());
        EXPECT_EQ(bodyObject.GetTransform().Position(), glm::vec3(0.0f, 2.0f, 0.0f));
    }
}

TEST_F(PropsTest, ADelayedSoundPlaysAfterItsDelayAndNotOnceItsPropIsGone) {
    PropItemDesc staying = Desc(PropKind::Rotating), leaving = Desc(PropKind::Rotating);
    staying.Sound = "staying";
    leaving.Sound = "leaving";
    staying.SoundDelay = leaving.SoundDelay = 0.5f;
    auto& kept = Get<BaseObjectWithAnimation>(Make(staying));
    GameObject& gone = Make(leaving, {4.0f, 0.0f, 0.0f});
    kept.Activate();
    Get<BaseObjectWithAnimation>(gone).Activate();
    engine.Destroy(gone.GetTransform().Parent()->GetGameObject());
    Steps(3);
    EXPECT_TRUE(audio.Sounds.empty());
    Steps(2);
    EXPECT_EQ(audio.Sounds, std::vector<std::string>{"staying"});
    Steps(8);
    EXPECT_EQ(audio.Sounds, std::vector<std::string>{"staying"});
}

TEST_F(PropsTest, AFallingObjectFallsOnceAndFreezesWhereItLanded) {
    GameObject& prop = Make(Desc(PropKind::Falling), {2.0f, 0.0f, 0.0f});
    auto& falling = Get<FallingObject>(prop);
    platform::physics::Rigidbody& body = *falling.Body();
    const glm::vec3 start = body.GetTransform().Position();
    GameObject& trigger = falling.Trigger()->GetGameObject();
    falling.Activate();
    EXPECT_FALSE(trigger.ActiveSelf());  // one shot
    EXPECT_FALSE(body.IsKinematic());
    Steps(8);  // 1 s
    const glm::vec3 fallen = body.GetTransform().Position();
    EXPECT_LT(fallen.x, start.x);  // pushed towards the track's centre
    Steps(9);  // past the 2 s
    EXPECT_TRUE(body.IsKinematic());
    const glm::vec3 landed = body.GetTransform().Position();
    Steps(8);
    EXPECT_EQ(body.GetTransform().Position(), landed);

    falling.ResetPos();
    EXPECT_TRUE(trigger.ActiveSelf());
    EXPECT_EQ(body.GetTransform().Position(), start);
    EXPECT_EQ(body.Velocity, glm::vec3(0.0f));
}

TEST_F(PropsTest, ACupTipsOverAndItsPencilsRiseThenFallOut) {
    GameObject& prop = Make(Desc(PropKind::Cup), {-2.0f, 0.0f, 0.0f});
    auto& cup = Get<CupWithPencils>(prop);
    std::vector<platform::physics::Rigidbody*> pencils;
    for (const char* name : {"body/pencil_0", "body/pencil_1", "body/pencil_2"})
        pencils.push_back(Part(prop, name).GetComponent<platform::physics::Rigidbody>());
    const glm::quat upright = cup.Body()->GetTransform().Rotation();
    cup.Activate();
    EXPECT_FALSE(cup.Body()->IsKinematic());
    for (auto* p : pencils) {
        EXPECT_TRUE(p->IsKinematic());
        EXPECT_FALSE(p->DetectCollisions);
    }
    const CupWithPencilsDesc& desc = cup.CupDesc();
    ASSERT_LT(desc.PencilsMoveDuration, desc.PencilsMoveDelay);
    Steps(10);  // 1.25 s: the punch delay and the rise
    EXPECT_LT(glm::dot(upright, cup.Body()->GetTransform().Rotation()), 0.999f);  // it turned
    for (auto* p : pencils) {
        EXPECT_FLOAT_EQ(p->GetTransform().LocalPosition().y, cup.CupDesc().PencilsMoveOffset);
        EXPECT_TRUE(p->IsKinematic());
    }
    Steps(1);  // 1.375 s: let go 0.3 s after the rise began
    for (auto* p : pencils) {
        EXPECT_FALSE(p->IsKinematic());
        EXPECT_TRUE(p->DetectCollisions);
    }
    EXPECT_EQ(audio.Count("prop_cup"), 1u);
}

TEST_F(PropsTest, SpinningSlidingAndBobbingPropsMoveAsAuthored) {
    PropItemDesc spin = Desc(PropKind::Rotating);
    spin.Speed = 90.0f;
    GameObject& rotating = Make(spin);
    platform::Transform& ruler = Part(rotating, PropNames::Moving).GetTransform();
    Steps(4);
    EXPECT_EQ(ruler.LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));  // waits for the squad
    Get<RotatingObject>(rotating).Activate();
    Steps(8);  // 1 s: a quarter turn about its up axis
    const glm::quat quarter = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_GT(std::abs(glm::dot(ruler.LocalRotation(), quarter)), 0.9999f);

    GameObject& staplerProp = Make(Desc(PropKind::Stapler), {3.0f, 0.0f, 5.0f});
    auto& stapler = Get<Stapler>(staplerProp);
    GameObject& body = Part(staplerProp, "stapler");
    platform::Transform& jaw = Part(staplerProp, "stapler/jaw").GetTransform();
    EXPECT_FALSE(body.ActiveSelf());
    const glm::quat open = jaw.LocalRotation();
    stapler.Activate();
    EXPECT_TRUE(body.ActiveSelf());
    Steps(4);  // 0.5 s: slid in, jaw still open
    EXPECT_LT(glm::distance(body.GetTransform().Position(), Part(staplerProp, PropNames::Target).GetTransform().Position()), 1e-4f);
    EXPECT_EQ(jaw.LocalRotation(), open);
    Steps(2);  // 0.75 s: past the delay and the snap
    EXPECT_GT(std::abs(jaw.LocalRotation().w), 0.9999f);

    PropItemDesc bob = Desc(PropKind::Moving);
    bob.Height = 1.0f;
    bob.Duration = 1.0f;
    GameObject& moving = Make(bob, {-3.0f, 0.0f, 5.0f});
    platform::Transform& eraser = Part(moving, PropNames::Moving).GetTransform();
    const float bottom = eraser.LocalPosition().y;
    Steps(1);  // started
    // Two seconds hold a top and a bottom of the bob whatever its phase; so do the next two.
    for (int round = 0; round < 2; ++round) {
        float low = eraser.LocalPosition().y, high = low;
        for (int i = 0; i < 16; ++i) {
            Steps(1);
            low = std::min(low, eraser.LocalPosition().y);
            high = std::max(high, eraser.LocalPosition().y);
        }
        EXPECT_NEAR(high, bottom + 1.0f, 1e-3f);
        EXPECT_NEAR(low, bottom, 1e-3f);
    }
}

}  // namespace
}  // namespace game::props
