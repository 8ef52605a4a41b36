// The glass pane: which pencil it takes, the flight, the shattering and what goes with
// the level.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/items/i_level_items_host.h"
#include "game/obstacles/fx_controller.h"
#include "game/obstacles/glass.h"
#include "game/obstacles/glass_template.h"
#include "game/obstacles/glass_trigger.h"
#include "platform/engine/scene.h"
#include "platform/engine/scene_manager.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "tests/game/player/squad_fixture.h"

namespace game::test {
namespace {

using State = Pencil::State;

// The level as a pane sees it: the fixture's squad.
class PaneHost final : public ILevelItemsHost {
public:
    // Both references are kept, not copied. The host is built before a test spawns its squad, so
    // Player() must read the fixture's player on each call.
    explicit PaneHost(platform::Ref<PlayerController>& player, platform::Transform& root) : m_player(player), m_root(root) {}
    player::PlayerController* Player() const override { return m_player.Get(); }
    // The pane gets its container through Construct in the helper below, so the host has none to
    // offer.
    platform::di::Container* Container() const override { return nullptr; }
    platform::Transform& RootTransform() override { return m_root; }
    bool IsColoring() const override { return false; }
    ColoringManager* GetColoringManager() const override { return nullptr; }
    LevelControlsRef Controls() override { return {}; }
    void SetPencilCase(PencilCaseItem*) override {}
    void OnFinished() override {}
    void OnCoinCollected(CoinLevelItem&) override {}
    void OnKeyPartCollected(KeyLevelItem&) override {}
    void OnBonusPencilCollected(const PencilRewardConfig&) override {}

private:
    platform::Ref<PlayerController>& m_player;
    platform::Transform& m_root;
};

class GlassTest : public SquadFixture {
public:
    // The base fixture is built first, so player and engine exist here. The glass templates are
    // registered before a test body can ask for a pane.
    GlassTest() : host(player, RootTransform()) { RegisterGlassTemplates(engine.GetTemplates()); }

    // A pane on the track 6 units ahead, initialised with the level.
    Glass& Pane(GlassDesc desc = {}, GlassPaneShape shape = {}) {
        // The holder is placed before the pane is built on it, then Construct comes before
        // Initialize. Initialize is also what makes the pane listen to its trigger; DeInitialize
        // undoes that.
        auto& holder = engine.CreateGameObject("glass", &RootTransform());
        holder.GetTransform().SetPosition({0.0f, 0.0f, 6.0f});
        Glass& glass = BuildGlassPane(holder, desc, shape);
        glass.Construct(container);
        glass.Initialize(host);
        return glass;
    }
    // The result is dereferenced unchecked, so this works while a trigger sits somewhere under the
    // pane. A test that moves the trigger elsewhere must keep its own reference.
    GlassTrigger& TriggerOf(Glass& glass) {
        return *glass.GetGameObject().GetComponentInChildren<GlassTrigger>(true);
    }
    // A colour with no list counts as 0, the same as an empty list, so callers cannot tell the two
    // apart.
    size_t CountOf(ColorType color) {
        const auto* list = player->Pencils().Find(color);
        return list ? list->size() : 0;
    }
    // Steps until the pencil has flown in and the pane has shattered.
    void FlyIn(Glass& glass) { StepUntil([&] { return glass.IsDestroyed(); }, 20, 1.0f / 30.0f); }

    PaneHost host;
};

TEST_F(GlassTest, TakesTheFirstSquadPencilOfItsColourAndShattersWhereItLands) {
    // Two reds are needed: one is thrown and the other shows that a second entry takes nothing
    // more.
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Red, ColorType::Red});
    squad.StartMoving();
    Steps(1);
    Glass& glass = Pane();
    // The front red is noted before the event, because taking it makes another pencil the front.
    Pencil* first = squad.Pencils().Find(ColorType::Red)->front().Get();
    Pencil* green = squad.Pencils().Find(ColorType::Green)->front().Get();

    // Any squad pencil entering the zone sets it off; the pane takes one of its own colour.
    TriggerOf(glass).OnActivateEvent(green->GetGameObject());
    // No step runs between the event and these checks: the pane picks its pencil, and the squad's
    // list gives it up, inside the event call itself. Red goes from 2 to 1 while green, which set
    // it off, stays at 1.
    EXPECT_TRUE(glass.IsTriggered());
    EXPECT_EQ(glass.FlyingPencil(), first);
    EXPECT_EQ(first->CurrentState(), State::Thrown);
    EXPECT_EQ(CountOf(ColorType::Red), 1u);
    EXPECT_EQ(CountOf(ColorType::Green), 1u);
    // A second entry while it flies takes nothing more.
    TriggerOf(glass).OnActivateEvent(green->GetGameObject());
    EXPECT_EQ(CountOf(ColorType::Red), 1u);

    // Only what the flight adds is of interest, so the count before it is the base for the
    // comparison.
    const size_t vibrations = haptics.Played.size();
    // The pencil is destroyed after it lands. The handle then reads null, while the plain pointer
    // taken above would dangle.
    platform::Handle<platform::GameObject> flown = first->GetGameObject().GetHandle();
    const glm::vec3 shot = glass.GetGameObject().GetTransform().Find("shot_point")->Position();
    FlyIn(glass);
    // FlyIn gives up silently after 20 steps of 1/30 s, about 0.67 s, so arrival has to be
    // asserted before the results are read.
    ASSERT_TRUE(glass.IsDestroyed());
    EXPECT_EQ(glass.StartPoint(), shot);
    EXPECT_FALSE(glass.Parts().empty());
    EXPECT_EQ(audio.Count(Glass::kSound), 1u);
    ASSERT_EQ(haptics.Played.size(), vibrations + 1);
    EXPECT_TRUE(haptics.Played.back());  // forced
    Steps(1);
    EXPECT_EQ(flown.Get(), nullptr);
    // The pieces are loose bodies, yet they hang under the pane's root and not at the top of the
    // scene.
    for (platform::GameObject* piece : glass.Parts()) {
        EXPECT_NE(piece->GetComponent<platform::physics::Rigidbody>(), nullptr);
        EXPECT_EQ(piece->GetTransform().Parent(), &glass.Root()->GetTransform());
    }
}

TEST_F(GlassTest, WithoutAPencilOfItsColourNothingHappensUntilOneComes) {
    PlayerController& squad = SpawnPlayer({ColorType::Green, ColorType::Green});
    squad.StartMoving();
    Steps(1);
    GlassDesc desc;
    // The squad is all green, so a blue pane has nothing to take.
    desc.Color = ColorType::Blue;
    Glass& glass = Pane(desc);
    Pencil* green = squad.Pencils().Find(ColorType::Green)->front().Get();
    TriggerOf(glass).OnActivateEvent(green->GetGameObject());
    // A refused entry must leave the pane unset. If it counted as triggered, the blue pencil added
    // below could not be taken.
    EXPECT_FALSE(glass.IsTriggered());
    EXPECT_EQ(squad.Pencils().TotalCount(), 2u);

    // A joining pencil does not count until it is in a row, so its flight is completed by hand
    // instead of being stepped through.
    Pencil& blue = ScenePencil(ColorType::Blue);
    squad.Add(blue, true);
    blue.CompleteFly(true);
    TriggerOf(glass).OnActivateEvent(green->GetGameObject());
    EXPECT_TRUE(glass.IsTriggered());
    // Green sets it off again and blue is the one that flies: the pencil that enters and the
    // pencil taken need not be the same.
    EXPECT_EQ(glass.FlyingPencil(), &blue);
    EXPECT_EQ(CountOf(ColorType::Blue), 0u);
}

TEST_F(GlassTest, OnlySquadPencilsInARowSetItOff) {
    PlayerController& squad = SpawnPlayer({ColorType::Red, ColorType::Red, ColorType::Red});
    squad.StartMoving();
    Steps(1);
    Glass& glass = Pane();
    // A loose pencil on the track, a broken one and one still flying to the squad.
    Pencil& loose = ScenePencil(ColorType::Red);
    // The collision call takes this red out of the squad's list, which matters for the count
    // further down.
    Pencil* broken = squad.Pencils().Find(ColorType::Red)->front().Get();
    squad.OnCollisionWithObstacle(*broken);
    Pencil& joining = ScenePencil(ColorType::Red, {3.0f, 0.0f, 0.0f});
    squad.Add(joining, false);
    // The case is worthless if the pencil has already arrived, so its state is checked first.
    ASSERT_EQ(joining.CurrentState(), State::FlyToPlayer);
    // One pane serves the three cases, since a refused pencil leaves it ready for the next.
    for (Pencil* p : {&loose, broken, &joining}) {
        SCOPED_TRACE(static_cast<int>(p->CurrentState()));
        TriggerOf(glass).OnActivateEvent(p->GetGameObject());
        EXPECT_FALSE(glass.IsTriggered());
    }
    // A pencil gone without leaving the list is passed over: the first live one in a row goes.
    const auto& reds = *squad.Pencils().Find(ColorType::Red);
    // Three reds at the start, less the broken one, plus the one still flying in, makes three. The
    // list is held by reference, so the checks below see its present contents.
    ASSERT_EQ(reds.size(), 3u);
    Pencil* second = reds[1].Get();
    // The object goes at once, with no step in between, so slot 0 stays in the list as an empty
    // reference. Taking the front without looking would hand the pane a null.
    engine.DestroyImmediate(reds[0].Get()->GetGameObject());
    ASSERT_EQ(reds[0].Get(), nullptr);
    TriggerOf(glass).OnActivateEvent(second->GetGameObject());
    EXPECT_EQ(glass.FlyingPencil(), second);
}

TEST_F(GlassTest, AFlyingPencilNeitherWearsNorMeetsObstacles) {
    // Set before the squad is spawned, so that its pencils have far more drawing time than the
    // test uses.
    pencilDesc.DrawingTime = 1000.0f;
    PlayerController& squad = SpawnPlayer({ColorType::Red, ColorType::Red});
    squad.StartMoving();
    Steps(2);
    GlassDesc desc;
    desc.Throwing.flyingTime = 2.0f;  // a long flight to look at
    Glass& glass = Pane(desc);
    Pencil* red = squad.Pencils().Find(ColorType::Red)->front().Get();
    TriggerOf(glass).OnActivateEvent(red->GetGameObject());
    Pencil* flying = glass.FlyingPencil();
    ASSERT_NE(flying, nullptr);
    // Read after the launch and compared exactly after two steps of 0.25 s. That is 0.5 s of a 2 s
    // flight, so the pencil is still in the air and any wear would show.
    const float worn = flying->CurrentDrawingTime();
    Steps(2);
    EXPECT_EQ(flying->CurrentDrawingTime(), worn);
    EXPECT_FALSE(flying->IsDrawing());
    EXPECT_FALSE(flying->RecordedEffects().TriggerEnabled);
    // The obstacle stands right on the pencil and the contact is delivered by hand, so the outcome
    // does not hang on the physics finding the overlap.
    platform::GameObject& obstacle = Obstacle(flying->GetTransform().Position());
    flying->OnTriggerContact({&obstacle, flying->GetTransform().Position(), false});
    EXPECT_EQ(flying->CurrentState(), State::Thrown);
    // A squad pencil could pick a loose one up on contact. Here the loose one stays a level item
    // and the squad stays at 1: two reds less the one thrown.
    Pencil& loose = ScenePencil(ColorType::Green, flying->GetTransform().Position());
    flying->OnTriggerContact({&loose.GetGameObject(), loose.GetTransform().Position(), true});
    EXPECT_EQ(loose.CurrentState(), State::LevelItem);
    EXPECT_EQ(squad.Pencils().TotalCount(), 1u);
}

TEST_F(GlassTest, APencilWithNoWayToLookKeepsItsRotation) {
    PlayerController& squad = SpawnPlayer({ColorType::Red, ColorType::Red});
    squad.StartMoving();
    Steps(1);
    GlassDesc desc;
    desc.Throwing = {0.0f, 0.1f, 0.5f, 0.0f, 0.2f};  // no lift, no arc
    Glass& glass = Pane(desc);
    Pencil* red = squad.Pencils().Find(ColorType::Red)->front().Get();
    // Already at the shot point: every point of the flight is the same one.
    red->GetTransform().SetPosition(glass.GetGameObject().GetTransform().Find("shot_point")->Position());
    TriggerOf(glass).OnActivateEvent(red->GetGameObject());
    ASSERT_EQ(glass.FlyingPencil(), red);
    // The reference rotation is read after the launch, so only changes made during the flight are
    // measured.
    const glm::quat start = red->GetTransform().Rotation();
    for (int i = 0; i < 4 && glass.FlyingPencil(); ++i) {
        engine.Step(1.0f / 30.0f);
        // The step may land the pencil and end its flight. Its transform must not be read after
        // that, so the check is repeated here and not left to the loop's condition.
        if (!glass.FlyingPencil()) break;
        const glm::quat q = red->GetTransform().Rotation();
        // Normalising a direction of zero length gives NaN, which would spread into the rotation.
        ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
        // q and -q are the same rotation, so the absolute value of the dot product is compared
        // with 1.
        EXPECT_NEAR(std::abs(glm::dot(q, start)), 1.0f, 1e-4f);
    }
}

TEST_F(GlassTest, TheSplinterEffectPlaysWhereItShattersAndGoes) {
    Glass& glass = Pane();
    // Slicing is called directly with the pane's centre, so neither a squad nor a flight is
    // needed.
    glass.StartSlicing({glass.Pane()->GetTransform().Position()});
    // The effect is looked for among the scene's root objects: it does not hang under the pane.
    std::vector<FxController*> effects;
    for (platform::GameObject* root : engine.GetScenes().GetActiveScene().GetRootGameObjects())
        if (auto* fx = root->GetComponent<FxController>()) effects.push_back(fx);
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_TRUE(effects[0]->IsPlaying());
    platform::Handle<platform::GameObject> fx = effects[0]->GetGameObject().GetHandle();
    Steps(1);  // 0.25 s
    EXPECT_NE(fx.Get(), nullptr);
    // Two more steps bring the time to 0.75 s, so the effect has to end by itself somewhere
    // between 0.25 s and 0.75 s.
    Steps(2);
    EXPECT_EQ(fx.Get(), nullptr);
}

TEST_F(GlassTest, ShattersOnceAndNotWithoutPoints) {
    Glass& glass = Pane();
    // An empty list is turned away without using up the pane's one shattering, as the call with
    // points further down still works.
    glass.StartSlicing({});
    EXPECT_FALSE(glass.IsDestroyed());
    ASSERT_NE(glass.Pane(), nullptr);
    EXPECT_TRUE(glass.Pane()->ActiveSelf());

    // Of several points the one nearest the pane counts.
    const glm::vec3 centre = glass.Pane()->GetTransform().Position();
    // The offsets are about 1.03 and 0.22 long. The farther one is listed first, so simply taking
    // the first point would fail.
    glass.StartSlicing({centre + glm::vec3(0.9f, 0.5f, 0.0f), centre + glm::vec3(0.2f, 0.1f, 0.0f)});
    ASSERT_TRUE(glass.IsDestroyed());
    EXPECT_EQ(glass.StartPoint(), centre + glm::vec3(0.2f, 0.1f, 0.0f));
    // This is a copy, so it still holds the earlier pieces if a second call were to change the
    // pane's own list.
    const std::vector<platform::GameObject*> parts = glass.Parts();
    // The exact centre is nearer than the point already used, and still neither the pieces nor the
    // start point change.
    glass.StartSlicing({centre});
    EXPECT_EQ(glass.Parts(), parts);
    EXPECT_EQ(glass.StartPoint(), centre + glm::vec3(0.2f, 0.1f, 0.0f));
}

TEST_F(GlassTest, ImpulseOfAPiece) {
    const glm::vec3 forward(0.0f, 0.0f, 1.0f), right(1.0f, 0.0f, 0.0f);
    struct Case {
        const char* name;
        glm::vec3 q, start;
        float halfWidth;
        float magnitude;  // signed length along the direction
    };
    // The expected lengths follow force times distance over half width, turned negative past the
    // half width: 100 * 0.5 / 1 = 50, and 100 * 2 / 1 = 200 backwards. With a half width of zero
    // or nearly zero that division would be undefined or enormous, so the plain force of 100 is
    // expected.
    const Case cases[] = {
        {"inside the half width", {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, 50.0f},
        {"past the half width: pulled back", {2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1.0f, -200.0f},
        {"no half width: the plain force", {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, 100.0f},
        {"a tiny half width: the plain force", {0.5f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 1e-7f, 100.0f},
        {"a centre on the start point", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 0.0f, 100.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const glm::vec3 impulse = GlassPieceImpulse(c.q, forward, right, c.start, c.halfWidth, 100.0f);
        ASSERT_TRUE(std::isfinite(impulse.x) && std::isfinite(impulse.y) && std::isfinite(impulse.z));
        // The sideways part leads away from the start point. With q.x = 0.5 and the start at 0, s
        // is -1 and the direction before normalising is (2.5, 0, 10). Equal x also gives -1.
        const float s = c.start.x > c.q.x ? 1.0f : -1.0f;
        const glm::vec3 direction = glm::normalize(c.q + forward * 10.0f - s * right * 2.0f - c.start);
        EXPECT_NEAR(glm::dot(impulse, direction), c.magnitude, 1e-3f);
        // The dot product alone would miss a sideways part. With the length matching it as well,
        // the impulse must lie along the direction.
        EXPECT_NEAR(glm::length(impulse), std::abs(c.magnitude), 1e-3f);
    }
    // A direction of no length (a piece turned on its side, the start right where it would
    // be pushed to) pushes nothing.
    EXPECT_EQ(GlassPieceImpulse({0.0f, 0.0f, 0.0f}, forward, {0.0f, 1.0f, 0.0f}, {0.0f, 2.0f, 10.0f}, 1.0f, 100.0f),
              glm::vec3(0.0f));
}

TEST_F(GlassTest, NoiseKeepsPiecesWhole) {
    struct Case {
        float noise;
        int iterations;
    };
    // Full noise, no noise, and no further rounds of cutting at a middling noise.
    for (const Case c : {Case{1.0f, 1}, Case{0.0f, 1}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.noise);
        GlassDesc desc;
        desc.Noize = c.noise;
        desc.Iterations = c.iterations;
        Glass& glass = Pane(desc);
        glass.StartSlicing({glass.Pane()->GetTransform().Position()});
        const int pieces = static_cast<int>(glass.Parts().size());
        if (c.iterations == 0) {
            // With no further rounds there is no piece to spare from them, so the count of pieces
            // kept whole is 0 even though the noise is not.
            EXPECT_EQ(glass.PiecesKeptWhole(), 0);
            EXPECT_LE(pieces, 4);
        } else if (c.noise >= 1.0f) {
            // Nothing is cut again: the two planes through the point give up to four.
            EXPECT_EQ(glass.PiecesKeptWhole(), pieces);
            EXPECT_GE(pieces, 2);
            EXPECT_LE(pieces, 4);
        } else {
            // Nothing is spared at zero noise, so the second round must leave more than the four
            // pieces the first cut can give.
            EXPECT_EQ(glass.PiecesKeptWhole(), 0);
            EXPECT_GT(pieces, 4);
        }
    }
    // With the default noise about one piece in five stays whole.
    int kept = 0, first = 0;
    // A single pane gives at most four chances, too few to judge a share by, so 60 panes are added
    // up.
    for (int i = 0; i < 60; ++i) {
        Glass& glass = Pane();
        glass.StartSlicing({glass.Pane()->GetTransform().Position() + glm::vec3(0.1f, 0.2f, 0.0f)});
        kept += glass.PiecesKeptWhole();
        first += glass.FirstCutPieces();
        // The pane is taken down before the next is built, so 60 shattered panes do not pile up in
        // the same place.
        glass.DeInitialize();
        engine.Destroy(*glass.Root());
        Steps(1);
    }
    // The share must lie between 10% and 30%. If the first cuts gave 240 pieces, more than 24 and
    // fewer than 72 would have to stay whole, with 48 as the fifth expected.
    EXPECT_GT(kept, first / 10);
    EXPECT_LT(kept, first * 3 / 10);
}

TEST_F(GlassTest, DeInitializeRemovesEveryPieceAndTheSwitchedOffOnes) {
    GlassDesc desc;
    // With no noise the first pieces are cut again too, so there are switched-off leftovers as
    // well as thrown pieces to remove.
    desc.Noize = 0.0f;
    Glass& glass = Pane(desc);
    // Handles to the pane and its pieces are taken while they exist, since the pane's own list is
    // empty after DeInitialize.
    platform::Handle<platform::GameObject> pane = glass.Pane()->GetHandle();
    glass.StartSlicing({glass.Pane()->GetTransform().Position()});
    std::vector<platform::Handle<platform::GameObject>> pieces;
    for (platform::GameObject* p : glass.Parts()) pieces.push_back(p->GetHandle());
    ASSERT_FALSE(pieces.empty());
    // The cut pane and the first cuts are switched off, not thrown.
    ASSERT_NE(pane.Get(), nullptr);
    EXPECT_FALSE(pane.Get()->ActiveSelf());
    Steps(3);

    glass.DeInitialize();
    // Removal is looked at after a step, when the objects marked for destruction are gone.
    Steps(1);
    EXPECT_TRUE(glass.Parts().empty());
    for (const auto& p : pieces) EXPECT_EQ(p.Get(), nullptr);
    EXPECT_EQ(pane.Get(), nullptr);
    // What is left under the pane's holder: the holder of the pane and its parts.
    const auto left = glass.Root()->GetComponentsInChildren<platform::MeshRenderer>(true);
    for (auto* renderer : left) EXPECT_NE(renderer->GetGameObject().Name(), "pane") << "a piece outlived the level";
    EXPECT_FALSE(glass.IsInitialized());
}

TEST_F(GlassTest, StripsLongerThanTheLimitStandAsPanesOfTheirOwn) {
    // Exactly the limit is thrown; longer stands.
    const std::pair<glm::vec3, bool> cases[] = {
        {{1.7f, 0.0f, 0.0f}, false}, {{1.71f, 0.0f, 0.0f}, true}, {{1.0f, 1.0f, 0.0f}, false}, {{1.0f, 1.5f, 0.06f}, true}};
    // The diagonal is what counts, not the longest side: 1 by 1 is about 1.41 and is thrown, while
    // 1 by 1.5 is about 1.80 and stands although no side reaches 1.7.
    for (const auto& [size, stands] : cases)
        EXPECT_EQ(Glass::StandsAsPane(platform::Bounds(glm::vec3(0.0f), size)), stands) << size.x << " " << size.y;

    PlayerController& squad = SpawnPlayer({ColorType::Red});
    (void)squad;
    GlassDesc desc;
    desc.PartSlice = true;
    GlassPaneShape shape;
    // Wide enough that a cut at the centre leaves a strip over the limit on both sides.
    shape.Size = {4.0f, 2.0f};
    Glass& glass = Pane(desc, shape);
    glass.StartSlicing({glass.Pane()->GetTransform().Position()});
    const std::vector<Glass*> strips = glass.StripPanes();
    ASSERT_EQ(strips.size(), 2u);
    std::vector<platform::Handle<platform::GameObject>> stripPieces;
    for (Glass* strip : strips) {
        // The test does not initialise the strips: the pane that was cut has already done it, so
        // they can break at once.
        EXPECT_TRUE(strip->IsInitialized());
        EXPECT_FALSE(strip->IsDestroyed());
        ASSERT_NE(strip->Pane(), nullptr);
        EXPECT_EQ(strip->Pane()->GetComponent<platform::physics::Rigidbody>(), nullptr);  // not thrown
        // A strip breaks later as a pane does, its pieces going with the level.
        strip->StartSlicing({strip->Pane()->GetTransform().Position()});
        EXPECT_TRUE(strip->IsDestroyed());
        for (platform::GameObject* p : strip->Parts()) stripPieces.push_back(p->GetHandle());
    }
    ASSERT_FALSE(stripPieces.empty());
    platform::Handle<platform::GameObject> stripHolder = strips[0]->GetGameObject().GetHandle();
    // Only the first pane is taken down by hand. The strips and the pieces they broke into have to
    // go with it.
    glass.DeInitialize();
    Steps(1);
    EXPECT_EQ(stripHolder.Get(), nullptr);
    for (const auto& p : stripPieces) EXPECT_EQ(p.Get(), nullptr);
}

TEST_F(GlassTest, AFallingPencilBodyShattersIt) {
    struct Case {
        const char* name;
        bool tagged;
        bool shatters;
    };
    const Case cases[] = {
        {"a broken pencil", true, true},
        {"something else falling", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No squad is spawned here, so the shattering can come only from the falling body's
        // contact, not from a thrown pencil.
        Glass& glass = Pane();
        const glm::vec3 top = glass.Pane()->GetTransform().Position() + glm::vec3(0.3f, 1.2f, 0.0f);
        auto& falling = engine.CreateGameObject("falling", &RootTransform());
        // The tag is the one difference between the two bodies, so it alone decides the outcome.
        if (c.tagged) falling.SetTag(std::string(pencil::PencilLayers::PencilTag));
        falling.GetTransform().SetPosition(top);
        falling.AddComponent<platform::physics::BoxCollider>().Size = glm::vec3(0.1f, 0.4f, 0.1f);
        falling.AddComponent<platform::physics::Rigidbody>();
        // Up to 120 steps of 1/60 s. The untagged body uses the full 2 s, long enough to show that
        // its fall does nothing.
        StepUntil([&] { return glass.IsDestroyed(); }, 120, 1.0f / 60.0f);
        EXPECT_EQ(glass.IsDestroyed(), c.shatters);
        if (c.shatters) {
            // The body comes from above, so the point of impact is not below the pane's centre.
            // The pane can still be read here because shattering switches it off and does not
            // remove it.
            EXPECT_GT(glass.StartPoint().y, glass.Pane()->GetTransform().Position().y - 0.001f);
        }
        // Left in place, the tagged body could shatter the pane of the next case.
        engine.Destroy(falling);
        Steps(1);
    }
}

TEST_F(GlassTest, TheTriggerForgetsAPaneThatIsGoneOrDeInitialised) {
    PlayerController& squad = SpawnPlayer({ColorType::Red, ColorType::Red});
    squad.StartMoving();
    Steps(1);
    Glass& glass = Pane();
    GlassTrigger& trigger = TriggerOf(glass);
    EXPECT_EQ(trigger.OnActivateEvent.Count(), 1u);
    glass.DeInitialize();
    EXPECT_EQ(trigger.OnActivateEvent.Count(), 0u);
    // Taking the pane up again must subscribe it once more, and just once: a leftover listener
    // would make the count 2.
    glass.Initialize(host);
    EXPECT_EQ(trigger.OnActivateEvent.Count(), 1u);
    // The trigger outliving its pane (its own object kept) finds no one listening.
    trigger.GetTransform().SetParent(&RootTransform(), true);
    // This destroys the component and not its object, so the pane has to drop its listener without
    // DeInitialize being called.
    engine.Destroy(glass);
    Steps(1);
    EXPECT_EQ(trigger.OnActivateEvent.Count(), 0u);
    trigger.OnActivateEvent(squad.Pencils().Find(ColorType::Red)->front().Get()->GetGameObject());
    // A listener left behind would have taken one of the two reds.
    EXPECT_EQ(squad.Pencils().TotalCount(), 2u);
}

TEST_F(GlassTest, TheColourTintsGlassAndZoneKeepingTheirTransparency) {
    GlassDesc desc;
    desc.Color = ColorType::Blue;
    Glass& glass = Pane(desc);
    const glm::vec4 trail = looks.TrailColor(ColorType::Blue);
    auto* paneRenderer = glass.Pane()->GetComponent<platform::MeshRenderer>();
    auto* zoneRenderer = glass.GetGameObject().GetTransform().Find("trigger")->Find("trigger_mark")->GetGameObject()
                             .GetComponent<platform::MeshRenderer>();
    const auto material = paneRenderer->GetSharedMaterial();
    // Converting to vec3 drops the alpha. The tint must match in colour exactly, while
    // transparency is the material's own and is checked separately.
    EXPECT_EQ(glm::vec3(material->GetColor("_Color")), glm::vec3(trail));
    EXPECT_EQ(glm::vec3(material->GetColor("_ColorBack")), glm::vec3(trail));
    EXPECT_LT(material->GetColor("_Color").a, 1.0f);
    EXPECT_TRUE(material->IsTransparent());
    EXPECT_EQ(glm::vec3(zoneRenderer->GetSharedMaterial()->GetColor("_Color")), glm::vec3(trail));
}

}  // namespace
}  // namespace game::test
