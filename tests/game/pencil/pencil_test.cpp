// The pencil: its wear, its reactions to what enters its trigger, its fall and its look.
#include <gtest/gtest.h>

#include "game/level/game_templates.h"
#include "game/pencil/i_pencil_squad.h"
#include "game/pencil/pencil_assets.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/render_list.h"
#include "platform/render/renderer.h"
#include "tests/game/player/squad_fixture.h"

namespace game::test {
namespace {

using State = Pencil::State;

class PencilTest : public SquadFixture {};

// Builds one entry of a skin's Materials. Texture and material are keys that PencilAssets resolves
// through its loaders, and the entry's index in the list is the material slot it dresses.
pencil::PencilMaterialLook Look(std::string texture, std::string material = {}, glm::vec4 front = glm::vec4(1.0f)) {
    pencil::PencilMaterialLook look;
    look.MainTexture = std::move(texture);
    look.OverrideMaterial = std::move(material);
    look.FrontColor = front;
    return look;
}

TEST_F(PencilTest, DrawingTimeAddsTheUpgradesWholeSeconds) {
    const std::pair<float, float> cases[] = {{0.0f, 2.0f}, {0.99f, 2.0f}, {1.5f, 3.0f}, {2.0f, 4.0f}, {-1.0f, 1.0f}};
    Pencil& p = ScenePencil();
    for (const auto& [upgrade, expected] : cases) {
        // The setting changes after the pencil exists, so DrawingTime() has to read it at each
        // call and not keep a copy from its start.
        pencilSettings.DrawingTimeUpgradeValue = upgrade;
        EXPECT_FLOAT_EQ(p.DrawingTime(), expected) << "upgrade " << upgrade;
    }
}

TEST_F(PencilTest, WearsForItsDrawingTimeAndAPauseHoldsTheWear) {
    // The upgrade of 1.5 counts as 1, so the pencil draws for 3 s. The middle of that time falls
    // exactly on a 0.25 s frame, which allows the exact checks below.
    pencilSettings.DrawingTimeUpgradeValue = 1.5f;
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    Pencil& p = *squad.FrontLayout()->ItemAt(2);
    PencilModel& model = *p.GetPencilModel();
    Steps(3);  // not moving yet: no wear
    EXPECT_EQ(p.CurrentDrawingTime(), 0.0f);
    EXPECT_FALSE(p.RecordedEffects().DrawingFxPlaying);

    squad.StartMoving();
    // This frame only switches the drawing on and adds no time: the six frames after it give 6 x
    // 0.25 = 1.5 s exactly.
    Steps(1);  // the wear begins
    EXPECT_TRUE(p.RecordedEffects().DrawingFxPlaying);
    Steps(6);  // 1.5 s of 3
    EXPECT_FLOAT_EQ(p.CurrentDrawingTime(), 1.5f);
    // Wear drives both values from the same share: 1.5 s of 3 s is one half, so the blend shape
    // stands at 50 of 100 and the scale has dropped from 1 to 0.5.
    EXPECT_FLOAT_EQ(model.BlendShapeWeight(), 50.0f);
    EXPECT_FLOAT_EQ(model.WorldScale(), 0.5f);

    squad.SetPause(true);
    // Twenty frames are 5 s, far more than the 1.5 s of drawing left, so wear that ran on during
    // the pause would break the pencil here.
    Steps(20);
    EXPECT_FLOAT_EQ(p.CurrentDrawingTime(), 1.5f);
    EXPECT_FLOAT_EQ(model.BlendShapeWeight(), 50.0f);
    squad.SetPause(false);

    Steps(5);  // 2.75 s
    EXPECT_EQ(p.CurrentState(), State::PlayerActive);
    Steps(1);  // 3 s: worn out, broken off the squad
    EXPECT_EQ(p.CurrentState(), State::Broken);
    EXPECT_FLOAT_EQ(model.BlendShapeWeight(), 100.0f);
    EXPECT_FLOAT_EQ(model.WorldScale(), 0.0f);
    EXPECT_FALSE(p.RecordedEffects().DrawingFxPlaying);
    // Once broken, the body stops being kinematic so that physics can carry the fall. The pencil
    // can still be read here because its object outlives the break by some seconds.
    EXPECT_FALSE(p.RecordedEffects().BodyKinematic);
    EXPECT_FALSE(squad.FrontLayout()->HasItem(p));
}

TEST_F(PencilTest, APencilReachingTheFrontFromARearRowWearsAFullDrawingTime) {
    // Five pencils fill the front row and the sixth opens a rear row at its centre slot, where it
    // waits without drawing.
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(6, ColorType::Green));
    Pencil& rear = *squad.Layouts()[1]->ItemAt(2);
    squad.StartMoving();
    // The five front pencils wear out together after 2 s; the refill follows 1 s later.
    StepUntil([&] { return rear.CurrentState() == State::PlayerActive; });
    ASSERT_EQ(rear.CurrentState(), State::PlayerActive);
    EXPECT_EQ(squad.FrontLayout()->ItemAt(2), &rear);
    // Waiting behind the front row for about 3 s has cost this pencil nothing; its wear starts
    // from zero when it becomes active.
    EXPECT_EQ(rear.CurrentDrawingTime(), 0.0f);
    EXPECT_EQ(rear.GetPencilModel()->BlendShapeWeight(), 0.0f);
    const int frames = StepUntil([&] { return rear.CurrentState() == State::Broken; });
    // Eight frames of 0.25 s are the full 2 s, counted from the frame in which the pencil became
    // active.
    EXPECT_EQ(frames, 8);  // 2 s
    EXPECT_FLOAT_EQ(rear.CurrentDrawingTime(), 2.0f);
    // This was the last pencil of the squad, so wearing it out empties the squad and raises the
    // failure report, once.
    EXPECT_EQ(noPencilsReports, 1);
}

TEST_F(PencilTest, AFrontPencilKeepsWearingWhileItMovesToAnotherSlot) {
    // Three pencils take slots 2, 1 and 3. With no rear row to refill from, losing the centre
    // makes the front row close up instead.
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(3, ColorType::Green));
    Pencil& inner = *squad.FrontLayout()->ItemAt(1);
    squad.StartMoving();
    Steps(1);
    squad.OnCollisionWithObstacle(*squad.FrontLayout()->ItemAt(2));
    // The four frames are the 1 s delay before a loss is repaired. About 1 s of the 2 s drawing
    // time is then used up, which leaves room for the 0.5 s flight before the pencil wears out.
    Steps(4);  // the compaction starts: slot 1 flies to the centre
    ASSERT_EQ(squad.FrontLayout()->ItemAt(2), &inner);
    ASSERT_EQ(inner.CurrentState(), State::FlyToPlayer);
    const float before = inner.CurrentDrawingTime();
    // One frame is half of the flight, so the pencil is still on its way while its wear is
    // compared. A move within the front row must neither reset nor hold the wear, unlike the first
    // flight of a loose pencil.
    Steps(1);
    EXPECT_GT(inner.CurrentDrawingTime(), before);
    EXPECT_TRUE(inner.IsDrawing());
    Steps(1);
    EXPECT_EQ(inner.CurrentState(), State::PlayerActive);
}

// How each state answers a loose pencil and an obstacle entering its trigger.
struct ReactionCase {
    // The state the subject is brought into by ordinary squad and pencil calls before anything
    // touches it.
    State Start;
    // Whether a loose pencil touching the subject joins the squad. In each row of the table this
    // equals Breaks: a state reacts to both kinds of contact or to neither.
    bool PicksUp;
    bool Breaks;
};

TEST_F(PencilTest, ReactionsByState) {
    const ReactionCase cases[] = {
        {State::LevelItem, false, false},     {State::FlyToPlayer, true, true}, {State::PlayerInactive, true, true},
        {State::PlayerActive, true, true},    {State::Broken, false, false},    {State::Finished, false, false},
        {State::PencilCase, false, false},    {State::Thrown, false, false},
    };
    // Wear is put out of reach so that a pencil can only break through the obstacle contact.
    pencilDesc.DrawingTime = 1000.0f;
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Start));
        // Six pencils give each case a rear row as well as a front row, which the PlayerInactive
        // case needs for its subject.
        PlayerController& squad = SpawnPlayer(std::vector<ColorType>(6, ColorType::Green));
        squad.StartMoving();
        Steps(1);
        Pencil* subject = nullptr;
        switch (c.Start) {
            case State::LevelItem: subject = &ScenePencil(); break;
            case State::FlyToPlayer:
                subject = &ScenePencil();
                // No frame runs between this call and the contacts, so the 0.5 s flight has not
                // advanced and the state is still FlyToPlayer.
                squad.Add(*subject, false);
                break;
            case State::PlayerInactive: subject = squad.Layouts()[1]->ItemAt(2); break;
            case State::PlayerActive: subject = squad.FrontLayout()->ItemAt(2); break;
            case State::Broken:
                subject = squad.FrontLayout()->ItemAt(0);
                // The squad has to be moving for this to break the pencil; otherwise it ignores
                // the collision. That is why StartMoving() comes before the switch.
                squad.OnCollisionWithObstacle(*subject);
                break;
            // Only the subject is picked here. Finishing concerns the whole squad, so it is done
            // after the switch.
            case State::Finished: subject = squad.FrontLayout()->ItemAt(2); break;
            case State::PencilCase:
                subject = &ScenePencil();
                subject->AppearedInCase();
                break;
            case State::Thrown:  // taken out of the squad by a glass pane
                subject = squad.FrontLayout()->ItemAt(2);
                squad.Remove(*subject);
                subject->Thrown();
                break;
        }
        ASSERT_NE(subject, nullptr);
        if (c.Start == State::Finished) squad.Finished(true);
        ASSERT_EQ(subject->CurrentState(), c.Start);

        // Taken after the setup because the size depends on the case: six as spawned, seven with a
        // pencil flying in, five once one was broken or removed.
        const size_t squadSize = squad.Pencils().TotalCount();
        Pencil& loose = ScenePencil(ColorType::Blue, {0.0f, 0.0f, 5.0f});
        // The setup above may have left sounds and haptics of its own; clearing them makes the
        // counts below cover only these contacts.
        audio.Sounds.clear();
        haptics.Played.clear();
        subject->OnTriggerContact({&loose.GetGameObject(), {}, false});
        // The first contact has already turned the loose pencil into a flying one, so the repeat
        // must add nothing: the total grows by one, with one sound and one haptic, not two.
        subject->OnTriggerContact({&loose.GetGameObject(), {}, false});  // still inside on the next step
        EXPECT_EQ(loose.CurrentState(), c.PicksUp ? State::FlyToPlayer : State::LevelItem);
        EXPECT_EQ(squad.Pencils().TotalCount(), squadSize + (c.PicksUp ? 1 : 0));
        EXPECT_EQ(audio.Count("catch_up_pencil"), c.PicksUp ? 1u : 0u);
        EXPECT_EQ(haptics.Played, c.PicksUp ? std::vector<bool>{true} : std::vector<bool>{});

        platform::GameObject& rock = Obstacle(subject->GetTransform().Position() + glm::vec3(0, 0, 1));
        subject->OnTriggerContact({&rock, rock.GetTransform().Position(), false});
        // A pencil that was broken from the start stays Broken although its Breaks is false, hence
        // the second half of the condition. The sound check below tells a new break from an old
        // one.
        EXPECT_EQ(subject->CurrentState() == State::Broken, c.Breaks || c.Start == State::Broken);
        EXPECT_EQ(audio.Count("broken_pencil"), c.Breaks ? 1u : 0u);

        // Another layer means nothing, whatever the state.
        auto& prop = engine.CreateGameObject("prop");
        // The state is read again because the obstacle may just have changed it to Broken; the
        // prop must leave whatever it is now.
        const State now = subject->CurrentState();
        subject->OnTriggerContact({&prop, {}, false});
        EXPECT_EQ(subject->CurrentState(), now);

        // Each case needs a squad of its own. The extra frame lets the objects destroyed by
        // Clear() go before the next squad is spawned.
        squad.Clear();
        player.Reset();
        Steps(1);
    }
}

TEST_F(PencilTest, AnObstacleWhilePausedOnlySounds) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& p = *squad.FrontLayout()->ItemAt(2);
    squad.SetPause(true);
    platform::GameObject& rock = Obstacle({0, 0, 5});
    // The sound does not wait for the squad to accept the collision: it plays once here, while the
    // paused squad keeps the pencil in its slot and active.
    p.OnTriggerContact({&rock, {0, 0, 4}, false});
    EXPECT_EQ(p.CurrentState(), State::PlayerActive);
    EXPECT_EQ(audio.Count("broken_pencil"), 1u);
}

struct FallCase {
    // Whether the obstacle's collider is a trigger, passed on as the last part of the contact. It
    // decides the sign of the push.
    bool Trigger;
    // An offset from the pencil, added to its position when the contact is made, so the table does
    // not depend on where the squad stands.
    glm::vec3 ClosestPoint;
    glm::vec3 Direction;  // before the push's scale
};

TEST_F(PencilTest, AnObstaclePushesThePencilAwayOrThrough) {
    // The offset (0, 0.5, 2) has length sqrt(0.25 + 4) = sqrt(4.25), about 2.06. It is normalised
    // first and loses its height afterwards, so z becomes 2 / 2.06 = 0.97 and the flat push is a
    // little shorter than 1.
    const FallCase cases[] = {
        {false, {0.0f, 0.5f, 2.0f}, {0.0f, 0.0f, -2.0f / std::sqrt(4.25f)}},  // solid: away from it
        {true, {0.0f, 0.5f, 2.0f}, {0.0f, 0.0f, 2.0f / std::sqrt(4.25f)}},    // trigger: towards it
        {false, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},                      // at the pencil: no push
    };
    for (const FallCase& c : cases) {
        PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
        squad.StartMoving();
        Pencil& p = *squad.FrontLayout()->ItemAt(2);
        const glm::vec3 at = p.GetTransform().Position();
        // No frame follows, so the squad has not closed any of the 2 units and the factor is
        // exactly 6. The first case then gives z = -0.97 x 6, about -5.82.
        squad.SetTargetX(squad.GetTransform().Position().x + 2.0f);  // push 3 x 2
        platform::GameObject& rock = Obstacle(at + c.ClosestPoint);
        p.OnTriggerContact({&rock, at + c.ClosestPoint, c.Trigger});
        ASSERT_EQ(p.CurrentState(), State::Broken);
        EXPECT_FALSE(p.IsCollidedWithBorder());
        const glm::vec3 impulse = p.RecordedEffects().LastImpulse;
        // In the third case the offset has no length. The push must come out as zero there; a
        // plain division by the length would give NaN, which fails these comparisons.
        EXPECT_NEAR(impulse.x, c.Direction.x * 6.0f, 1e-4f);
        EXPECT_NEAR(impulse.y, 0.0f, 1e-6f);
        EXPECT_NEAR(impulse.z, c.Direction.z * 6.0f, 1e-4f);
        // Torque belongs to the fall from a border; an ordinary obstacle only pushes.
        EXPECT_EQ(p.RecordedEffects().TorqueCount, 0);
        // With its trigger off, a falling pencil can no longer pick up others or be hit again.
        EXPECT_FALSE(p.RecordedEffects().TriggerEnabled);
        squad.Clear();
        Steps(1);
    }
}

// The side of the border decides the sign. For +5 the impulse is (2, 1, 0.5) with torque 3 about
// z; for -5 it is (-2, 1, 0.5) with torque -3. The upward and forward parts of the force are not
// mirrored.
TEST_F(PencilTest, ABorderThrowsThePencilToItsSideUnscaled) {
    pencilDesc.FallForce = {2.0f, 1.0f, 0.5f};
    pencilDesc.FallTorque = {0.0f, 0.0f, 3.0f};
    for (float side : {5.0f, -5.0f}) {
        PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
        squad.StartMoving();
        squad.SetTargetX(40.0f);  // steering hard does not change a border fall
        Pencil& p = *squad.FrontLayout()->ItemAt(2);
        // The last argument makes the obstacle a border, and the x offset alone tells the pencil
        // which side it was hit on.
        platform::GameObject& border = Obstacle(p.GetTransform().Position() + glm::vec3(side, 0, 0), true);
        p.OnTriggerContact({&border, border.GetTransform().Position(), false});
        ASSERT_EQ(p.CurrentState(), State::Broken);
        EXPECT_TRUE(p.IsCollidedWithBorder());
        const float sign = side > 0 ? 1.0f : -1.0f;
        // The comparison is exact: the descriptor's force arrives without the steering factor that
        // scales the push of an ordinary obstacle, although the target is 40 units away.
        EXPECT_EQ(p.RecordedEffects().LastImpulse, glm::vec3(2.0f * sign, 1.0f, 0.5f));
        EXPECT_EQ(p.RecordedEffects().LastTorque, glm::vec3(0.0f, 0.0f, 3.0f * sign));
        ASSERT_EQ(p.RecordedEffects().IgnoredColliders.size(), 1u);
        // The pencil is thrown towards the border that broke it, and its collision with that
        // border is switched off.
        EXPECT_EQ(p.RecordedEffects().IgnoredColliders[0].Get(), &border);
        squad.Clear();
        Steps(1);
    }
}

TEST_F(PencilTest, FlyAndFinishSwitchTrailsTriggerAndBody) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    // A pencil lying in the level is inert: its body is kinematic and its trigger is off, so it
    // does not look for contacts itself. Its model is ready before any squad takes it.
    Pencil& loose = ScenePencil();
    EXPECT_TRUE(loose.RecordedEffects().BodyKinematic);
    EXPECT_FALSE(loose.RecordedEffects().TriggerEnabled);
    EXPECT_TRUE(loose.GetPencilModel()->IsInitialized());
    squad.StartMoving();
    squad.Add(loose, false);
    // The trigger comes on as the flight starts, which lets a pencil pick up others or break on
    // its way. The trails wait for the slot, so the flight itself draws no line.
    EXPECT_TRUE(loose.RecordedEffects().TriggerEnabled);
    EXPECT_FALSE(loose.GetPencilModel()->TrailsEmitting());
    Steps(2);
    EXPECT_EQ(loose.CurrentState(), State::PlayerActive);
    EXPECT_TRUE(loose.GetPencilModel()->TrailsEmitting());
    // The first trail lies flat on the ground while drawing.
    Steps(1);
    const glm::quat flat = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));
    // A quaternion and its negative are the same turn, so the absolute value of the dot product is
    // compared; 1 means equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(loose.GetPencilModel()->Trails().front()->Rotation(), flat)), 1.0f, 1e-5f);

    // A tilt of 0.3 rad has w = cos(0.15), about 0.989, clearly outside the tolerance used below.
    // The check after the finish therefore passes only if the pencil was really straightened.
    loose.GetTransform().SetLocalRotation(glm::angleAxis(0.3f, glm::vec3(0, 0, 1)));
    squad.Finished(true);
    EXPECT_EQ(loose.CurrentState(), State::Finished);
    EXPECT_FALSE(loose.IsDrawing());
    EXPECT_FALSE(loose.RecordedEffects().TriggerEnabled);
    EXPECT_FALSE(loose.GetPencilModel()->TrailsEmitting());
    Steps(1);
    EXPECT_NEAR(std::abs(loose.GetTransform().LocalRotation().w), 1.0f, 1e-5f);
}

TEST_F(PencilTest, SquadPencilsStandOnTheSquadLayerThatNeverMeetsItself) {
    const int squadLayer = engine.GetLayers().NameToLayer(pencil::PencilLayers::SquadLayer);
    // An unknown layer name would make the collision checks below meaningless, so the test stops
    // here if the lookup gives no valid index.
    ASSERT_GE(squadLayer, 0);
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    Pencil& loose = ScenePencil();
    EXPECT_EQ(loose.GetGameObject().Layer(), PencilLayer());
    squad.StartMoving();
    squad.Add(loose, false);
    EXPECT_EQ(loose.GetGameObject().Layer(), squadLayer);
    // Pencils of one squad stand side by side with their triggers on, and ignoring the layer
    // against itself keeps them from reporting each other. The pair with the pencils' layer must
    // stay active, since loose pencils are met through it.
    EXPECT_TRUE(platform::physics::PhysicsWorld::Of(engine).GetIgnoreLayerCollision(squadLayer, squadLayer));
    EXPECT_FALSE(platform::physics::PhysicsWorld::Of(engine).GetIgnoreLayerCollision(squadLayer, PencilLayer()));
    // Two frames complete the 0.5 s flight, so the pencil is broken out of its slot and not out of
    // the air.
    Steps(2);
    // A broken pencil leaves the squad: back on the pencils' layer, where the squad meets it.
    squad.OnCollisionWithObstacle(loose);
    EXPECT_EQ(loose.CurrentState(), State::Broken);
    EXPECT_EQ(loose.GetGameObject().Layer(), PencilLayer());
}

TEST_F(PencilTest, SetColorTakesTheColourTheEquippedSkinOrItsModel) {
    engine.GetTemplates().Register("skin_model", [this](platform::GameObject& root) {
        root.AddComponent<PencilModel>();
    });
    // This skin names only materials, so a pencil wearing it keeps its own model. The one below
    // names a model template and replaces the model.
    auto tinted = std::make_shared<pencil::PencilSkin>();
    tinted->Id = "pencil_blue_stripes";
    tinted->Color = ColorType::Blue;
    tinted->Materials = {Look("stripes")};
    auto modelled = std::make_shared<pencil::PencilSkin>();
    modelled->Id = "pencil_red_epic";
    modelled->Color = ColorType::Red;
    modelled->ModelTemplate = "skin_model";
    // Only the blue skin is equipped. Yellow has none, so the yellow pencil has no config and
    // takes its texture, trail and effect colours from the plain looks of its colour.
    looks.Equipped = {tinted};

    Pencil& plain = ScenePencil(ColorType::Yellow);
    EXPECT_EQ(plain.Color(), ColorType::Yellow);
    EXPECT_EQ(plain.PencilConfig(), nullptr);
    EXPECT_EQ(plain.GetPencilModel()->AppliedMaterials().at(0).MainTexture, "colour_Yellow");
    EXPECT_EQ(plain.GetPencilModel()->TrailColor(), looks.TrailColor(ColorType::Yellow));
    EXPECT_EQ(plain.RecordedEffects().FxViewColor, looks.FxColor(ColorType::Yellow));

    Pencil& skinned = ScenePencil(ColorType::Blue);
    EXPECT_EQ(skinned.PencilConfig(), tinted);
    EXPECT_EQ(skinned.GetPencilModel()->AppliedMaterials().at(0).MainTexture, "stripes");

    Pencil& epic = ScenePencil(ColorType::Green);
    PencilModel* original = epic.GetPencilModel();
    // A temporary skin applies only if its Id is among those picked up in this level, and the list
    // is still empty here.
    epic.SetTemporaryColor(modelled, true);  // not picked up in this level: nothing changes
    EXPECT_EQ(epic.GetPencilModel(), original);
    looks.Temporary = {"pencil_red_epic"};
    epic.SetTemporaryColor(modelled, true);
    ASSERT_NE(epic.GetPencilModel(), nullptr);
    EXPECT_NE(epic.GetPencilModel(), original);
    EXPECT_TRUE(epic.GetPencilModel()->IsInitialized());
    EXPECT_TRUE(epic.GetPencilModel()->GetTransform().IsChildOf(epic.GetTransform()));
    Steps(1);
    // The old model's object is gone once a frame has passed, and the pencil must by then refer to
    // the new model, not to the destroyed one.
    EXPECT_EQ(epic.GetGameObject().GetTransform().Find("model"), nullptr);
    EXPECT_NE(epic.GetPencilModel(), nullptr);
}

// What a skin names by key is what the pencil's renderer draws: the texture in the block
// of its material index, the override material itself in place of the model's own.
TEST_F(PencilTest, ASkinsTextureAndOverrideMaterialAreWhatTheRendererDraws) {
    engine.GetTemplates().Register("drawn_pencil", [](platform::GameObject& root) { BuildPencil(root); });
    auto stripes = std::make_shared<platform::Texture2D>(2, 2, platform::Color32{255, 255, 255, 255});
    auto tip = std::make_shared<platform::Material>("Unlit/PencilTip", "Materials/tip");
    // Records each request that reaches the loaders, in order. The check at the end uses it to
    // show that a key is read once however many pencils use it.
    std::vector<std::string> loaded;
    pencil::PencilAssets assets(
        [&](const std::string& key) {
            loaded.push_back("texture " + key);
            return key == "stripes" ? stripes : nullptr;
        },
        [&](const std::string& key) {
            loaded.push_back("material " + key);
            return key == "tip" ? tip : nullptr;
        });
    // The container does not own this instance. It is bound before the first pencil is created so
    // that the pencils' looks go through the recording loaders.
    container.Bind<pencil::PencilAssets>().FromUnownedInstance(assets);
    const glm::vec4 blue{0.1f, 0.5f, 0.9f, 1.0f}, gold{1.0f, 0.75f, 0.0f, 1.0f};
    auto epic = std::make_shared<pencil::PencilSkin>();
    epic->Id = "crayon_blue_epic";
    epic->Color = ColorType::Blue;
    // Entry 0 dresses the body with a texture and a blue tint; entry 1 replaces the tip's material
    // and tints it gold.
    epic->Materials = {Look("stripes", "", blue), Look("", "tip", gold)};
    auto unknown = std::make_shared<pencil::PencilSkin>();
    unknown->Id = "crayon_red_lost";
    unknown->Color = ColorType::Red;
    // Neither loader knows this key and both return null, which stands for a skin whose files
    // cannot be found.
    unknown->Materials = {Look("lost"), Look("", "lost")};
    looks.Equipped = {epic, unknown};
    // Creates a pencil, gives it the colour and returns its first renderer. It relies on
    // looks.Equipped being filled already, since SetColor looks for the skin of that colour there.
    auto drawn = [this](ColorType color) -> platform::SkinnedMeshRenderer& {
        auto& p = *InstantiatePencil("drawn_pencil").Get()->GetComponent<Pencil>();
        p.SetColor(color);
        return *p.GetPencilModel()->Renderers().at(0);
    };

    platform::SkinnedMeshRenderer& renderer = drawn(ColorType::Blue);
    // The body keeps the model's shared material: a skin's texture and tint go into a property
    // block per slot, so other users of the material are not changed.
    const platform::MaterialPtr body = renderer.GetSharedMaterials().at(0);
    EXPECT_EQ(body->Name(), "pencil_body");
    EXPECT_EQ(renderer.GetSharedMaterials().at(1).get(), tip.get());

    auto& eye = engine.CreateGameObject("eye");
    eye.GetTransform().SetPosition({0.0f, 0.5f, -4.0f});
    auto& camera = eye.AddComponent<platform::Camera>();
    // Culling is off, so the result does not depend on where the camera looks.
    const platform::RenderList list = platform::CollectRenderItems(engine, camera, {.FrustumCulling = false});
    std::vector<const platform::DrawItem*> items;
    for (const auto& item : list.Opaque)
        if (item.Source.Get() == &renderer) items.push_back(&item);
    ASSERT_EQ(items.size(), 2u);
    // The order of the two items in the list is not taken for granted; after this swap the index
    // equals the submesh.
    if (items[0]->SubMesh != 0) std::swap(items[0], items[1]);
    EXPECT_EQ(items[0]->Material.get(), body.get());
    EXPECT_EQ(items[0]->Properties.FindTexture(platform::Material::kMainTexture).get(), stripes.get());
    EXPECT_EQ(items[0]->Properties.FindColor(platform::Material::kMainColor), blue);
    EXPECT_EQ(items[1]->Material.get(), tip.get());
    EXPECT_EQ(items[1]->Material->ShaderName(), "Unlit/PencilTip");
    // The tip's entry names no texture, so its block holds only the tint and the override material
    // shows its own texture.
    EXPECT_EQ(items[1]->Properties.FindTexture(platform::Material::kMainTexture).get(), nullptr);
    EXPECT_EQ(items[1]->Properties.FindColor(platform::Material::kMainColor), gold);

    // Another pencil of the skin shares what the first one read; keys that name nothing
    // are asked once and leave the model's own look.
    platform::SkinnedMeshRenderer& second = drawn(ColorType::Blue);
    EXPECT_EQ(second.GetSharedMaterials().at(1).get(), tip.get());
    platform::MaterialPropertyBlock block;
    second.GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetTexture(platform::Material::kMainTexture).get(), stripes.get());
    // Two pencils are needed to show that a failed lookup is remembered as well: the second must
    // not ask the loaders again.
    for (int i = 0; i < 2; ++i) {
        platform::SkinnedMeshRenderer& lost = drawn(ColorType::Red);
        EXPECT_EQ(lost.GetSharedMaterials().at(0).get(), body.get());
        EXPECT_EQ(lost.GetSharedMaterials().at(1)->Name(), "pencil_tip");
        // The same block still held the stripes from the blue pencil, so this also relies on
        // GetPropertyBlock replacing the earlier contents.
        lost.GetPropertyBlock(block, 0);
        EXPECT_FALSE(block.HasProperty(platform::Material::kMainTexture));
    }
    // Two blue and two red pencils lead to four requests in all, one per key and kind.
    EXPECT_EQ(loaded, (std::vector<std::string>{"texture stripes", "material tip", "texture lost", "material lost"}));
}

// What a squad heard from its pencils; kept outside the squad so it can be read after
// the squad is gone.
struct SquadReports {
    // Kept in call order, so a pencil reported twice would appear twice and fail the comparisons.
    std::vector<Pencil*> Added, Hit, WornOut;
};

// A squad known to the pencil only by its interface.
class FakeSquad : public pencil::IPencilSquad {
public:
    explicit FakeSquad(SquadReports& reports) : m_reports(reports) {}
    // Moving, not paused and not finished: this squad gives its pencils no cause to hold their
    // wear or ignore a contact.
    bool IsMoving() const override { return true; }
    bool IsPaused() const override { return false; }
    bool IsFinished() const override { return false; }
    // Only notes the pencil. No flight is started, so tests with this squad must call StartFly and
    // CompleteFly themselves.
    void Add(Pencil& pencil, bool) override { m_reports.Added.push_back(&pencil); }
    void OnCollisionWithObstacle(Pencil& pencil) override { m_reports.Hit.push_back(&pencil); }
    void OnPencilDrawingCompleted(Pencil& pencil) override { m_reports.WornOut.push_back(&pencil); }

private:
    SquadReports& m_reports;
};

// Being a component as well ties the squad to a scene object, which lets a pencil notice when it
// is destroyed. FakeSquad alone has no such object.
class SceneSquad final : public platform::Component, public FakeSquad {
public:
    using FakeSquad::FakeSquad;
};

TEST_F(PencilTest, ASquadReachedByItsInterfaceHearsItsPencilsUntilItIsGone) {
    pencilDesc.DrawingTime = 1.0f;
    SquadReports reports;
    platform::GameObject& squadObject = engine.CreateGameObject("squad", &RootTransform());
    SceneSquad& squad = squadObject.AddComponent<SceneSquad>(reports);

    Pencil& front = ScenePencil();
    front.StartFly(squad);
    front.CompleteFly(true);
    EXPECT_EQ(front.GetSquad(), &squad);
    Pencil& loose = ScenePencil(ColorType::Blue, {0.0f, 0.0f, 5.0f});
    front.OnTriggerContact({&loose.GetGameObject(), {}, false});
    EXPECT_EQ(reports.Added, std::vector<Pencil*>{&loose});
    EXPECT_EQ(StepUntil([&] { return !reports.WornOut.empty(); }, 20), 4);  // 1 s of 0.25 s frames
    EXPECT_EQ(reports.WornOut, std::vector<Pencil*>{&front});

    Pencil& orphan = ScenePencil();
    orphan.StartFly(squad);
    orphan.CompleteFly(true);
    // One frame of drawing gets the wear going, still short of the 1 s limit, before the squad is
    // destroyed.
    Steps(1);
    engine.Destroy(squadObject);
    Steps(1);
    EXPECT_EQ(orphan.GetSquad(), nullptr);
    const float worn = orphan.CurrentDrawingTime();
    // Eight frames are 2 s, twice the drawing time. A pencil that kept wearing would have reported
    // to a squad that no longer exists.
    Steps(8);  // past its drawing time: it stopped with the squad
    EXPECT_EQ(orphan.CurrentDrawingTime(), worn);
    platform::GameObject& rock = Obstacle(orphan.GetTransform().Position() + glm::vec3(0, 0, 1));
    orphan.OnTriggerContact({&rock, rock.GetTransform().Position(), false});
    orphan.OnTriggerContact({&ScenePencil().GetGameObject(), {}, false});
    // The single entries in WornOut and Added come from the front pencil earlier; the orphan's
    // contacts with a rock and a loose pencil have added none.
    EXPECT_EQ(reports.WornOut.size(), 1u);
    EXPECT_TRUE(reports.Hit.empty());
    EXPECT_EQ(reports.Added.size(), 1u);
}

TEST_F(PencilTest, ASquadThatIsNoSceneObjectIsLoggedAndIgnored) {
    SquadReports reports;
    // A plain local object, not a component. The pencil refuses it with a log entry and keeps no
    // squad, so the contact below has nobody to report to.
    FakeSquad squad(reports);
    Pencil& p = ScenePencil();
    platform::ScopedLogCapture capture;
    p.StartFly(squad);
    EXPECT_TRUE(capture.Sink().Contains("not a scene object"));
    EXPECT_EQ(p.GetSquad(), nullptr);
    p.OnTriggerContact({&ScenePencil(ColorType::Blue).GetGameObject(), {}, false});
    EXPECT_TRUE(reports.Added.empty());
}

TEST_F(PencilTest, WithoutLooksSetColorLogsAndKeepsTheLook) {
    // Unbound before the pencil is created, so the pencil has no looks to draw on when SetColor
    // runs.
    container.Unbind<pencil::PencilLooks>();
    Pencil& p = *InstantiatePencil("pencil").Get()->GetComponent<Pencil>();
    platform::ScopedLogCapture capture;
    p.SetColor(ColorType::Pink);
    EXPECT_TRUE(capture.Sink().Contains("there are no config! "));
    // The colour itself is not taken over either: Pink is dropped as a whole and the pencil stays
    // as it was created.
    EXPECT_EQ(p.Color(), ColorType::Green);
    EXPECT_TRUE(p.GetPencilModel()->AppliedMaterials().empty());
}

}  // namespace
}  // namespace game::test
