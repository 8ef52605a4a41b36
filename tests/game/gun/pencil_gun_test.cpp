// The gun finale on a placed picture: loading the cannon, aiming and holding to shoot,
// what a landing does, and when the phase ends.
#include "game/gun/pencil_gun.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/gun/pencil_gun_coloring_controller.h"
#include "game/gun/pencil_gun_components_storage.h"
#include "game/gun/pencil_gun_shooting_trigger.h"
#include "game/gun/pencils_gun_aim.h"
#include "game/pencil/pencil.h"
#include "game/ui/tutorial/tutorial_widget.h"
#include "platform/render/renderer.h"
#include "platform/ui/text.h"
#include "tests/game/coloring/coloring_fixture.h"

namespace game::test {
namespace {

using State = HudPanelData::SecondPhaseStateType;
using gun::PencilGun;
using gun::PencilGunColoringController;

// Drives the gun phase through real input and frames. A test calls StartGun first, since the
// accessors below dereference what it creates, then ActivateAndLoad so that the cannon holds
// pencils, then ShootOnce and LandAll. Shots are aimed by placing the marker directly, which
// leaves the touch to act only as the trigger.
class PencilGunTest : public ColoringFixture {
protected:
    static constexpr int kAllSlots = 7;

    ColoringManager& StartGun(const std::vector<ColorType>& pencils, ColoringManagerDesc desc = {}) {
        return Start(pencils, desc, ColoringManager::Mode::PencilGun);
    }
    // The squad's pencils jump in; returns once the controller takes the finger.
    void ActivateAndLoad() {
        coloringManager->Activate(player->Pencils(), [this] { ++activatedReports; });
        FramesUntil([&] { return GunController()->IsActive(); });
    }
    PencilGunColoringController* GunController() const {
        // Null when the picture in play has a different kind of controller, or none.
        return dynamic_cast<PencilGunColoringController*>(coloringManager->ColoringController());
    }
    gun::PencilGunComponentsStorage& Components() const { return *coloringManager->PencilGunComponents(); }
    PencilGun& Gun() const { return *Components().Gun(); }
    gun::PencilsGunAim& Aim() const { return *Components().Aim(); }
    void AimAt(int region, int slot) {
        // The slot's position goes through the marker's own clamp, so the marker is never placed
        // where a drag could not take it.
        Aim().GetTransform().SetPosition(Aim().ClampPosition(Part(region).PointPosition(slot)->Position()));
    }
    // The same screen point each time and no movement, so a press does not drag the marker off its
    // target.
    void Press() { engine.GetInput().BeginTouch(0, {400.0f, 400.0f}); }
    void Release() { engine.GetInput().EndTouch(0); }
    // One press and release at the marker: one shot.
    void ShootOnce(int region, int slot) {
        // One frame after the press lets the trigger see it, and one after the release ends the
        // hold. A press soon after another try fires nothing until the shooting interval has
        // passed, so frames must run between two calls that should both shoot.
        AimAt(region, slot);
        Press();
        Frames(1);
        Release();
        Frames(1);
    }
    void LandAll() { FramesUntil([&] { return Gun().ShotsInFlight() == 0; }); }
    // Colours every slot but the given ones, as an earlier level left the picture.
    void ColourAllBut(std::vector<std::pair<int, int>> keep) {
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < kSlots[r]; ++k) {
                if (std::find(keep.begin(), keep.end(), std::make_pair(r, k)) != keep.end()) continue;
                // Reserved and then unlocked, the order a real shot follows: it reserves as it
                // leaves and colours on landing.
                Part(r).ReservePart(k, 1);
                Part(r).UnlockPart(k);
            }
        // Stores the prepared slots as saved progress; callers do this after StartGun and before
        // the cannon is loaded.
        coloringManager->SaveProgress();
    }
    std::string CountLabel() const {
        // The label is found by its path in the hierarchy; a missing object reads as "(none)", so
        // the comparison fails with a readable text.
        auto* text = Components().GetTransform().Find("gun_count_canvas/Count/PencilsCountText");
        return text ? text->GetGameObject().GetComponent<platform::ui::Text>()->GetText() : "(none)";
    }

    void ShootTheLastPencil(std::vector<std::pair<int, int>> free);

    int activatedReports = 0;
};

TEST_F(PencilGunTest, TheSquadsPencilsJumpIntoTheCannonBeforeTheFingerIsTaken) {
    StartGun({ColorType::Red, ColorType::Green, ColorType::Blue});
    EXPECT_TRUE(Components().GetGameObject().ActiveSelf()) << "the gun's pieces are on in this mode";
    coloringManager->Activate(player->Pencils(), [this] { ++activatedReports; });
    // Checked before a single frame runs: the pencils leave the squad within the Activate call
    // itself, while the loading takes several frames.
    EXPECT_EQ(SquadCount(), 0) << "the pencils left the squad for the cannon";
    Frames(1);
    EXPECT_GT(Gun().PendingCount(), 0);
    EXPECT_FALSE(GunController()->IsActive()) << "no shot while they are jumping in";
    // Counting only the squad and the loaded pencils would give none at this moment, and the level
    // could end too early.
    EXPECT_TRUE(coloringManager->HasPencilsLeft()) << "pencils on their way count";

    FramesUntil([&] { return GunController()->IsActive(); });
    EXPECT_EQ(Gun().PencilsCount(), 3);
    EXPECT_EQ(Gun().PendingCount(), 0);
    EXPECT_EQ(CountLabel(), "3");
    // The callback passed to Activate runs once for the whole load, not once per pencil.
    EXPECT_EQ(activatedReports, 1);
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active}));
    for (const auto& ref : Gun().Pencils()) {
        ASSERT_NE(ref.Get(), nullptr);
        EXPECT_FALSE(ref.Get()->GetGameObject().ActiveSelf()) << "loaded pencils are hidden";
        EXPECT_EQ(ref.Get()->GetTransform().Parent(), Gun().Muzzle());
    }
    EXPECT_TRUE(Aim().GetGameObject().ActiveSelf());
    EXPECT_TRUE(Components().ShootingTrigger()->Enabled());
    EXPECT_EQ(vibro.Records().size(), 3u) << "one vibration per pencil loaded";
}

TEST_F(PencilGunTest, AShotTakesTheSlotAtOnceAndColoursSavesAndPaysOnLanding) {
    StartGun({ColorType::Green, ColorType::Green});
    ActivateAndLoad();
    ShootOnce(0, 2);
    EXPECT_EQ(Gun().PencilsCount(), 1);
    EXPECT_EQ(CountLabel(), "1");
    EXPECT_EQ(Gun().ShotsInFlight(), 1);
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{0, 0, 1, 0})) << "reserved as the pencil leaves";
    // The two lists use different marks: a reserved slot holds 1 and a free one 0, while a
    // coloured slot holds its own index and an uncoloured one -1. Slot 2 therefore reads 1 here
    // and 2 after the landing.
    EXPECT_EQ(Part(0).UnlockParts(), std::vector<int>(4, -1));

    LandAll();
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{-1, -1, 2, -1})) << "any colour colours any slot";
    EXPECT_EQ(SavedSlots(0), (std::vector<int>{-1, -1, 2, -1}));
    EXPECT_EQ(audio.Count("hit_coin"), 1u);
    EXPECT_EQ(Money().SoftMoneyProfit, 1.0);
    EXPECT_EQ(Part(0).PointPosition(2)->ChildCount(), 1u) << "the hit effect on the slot's anchor";
    // One of the two pencils is still loaded and the picture is incomplete, so the phase goes on.
    EXPECT_EQ(finishedReports, 0);
    EXPECT_TRUE(GunController()->IsActive());
}

TEST_F(PencilGunTest, HoldingFiresOnThePressFrameThenOncePerIntervalAndOnlyAtFreeSlotsInReach) {
    StartGun(std::vector<ColorType>(6, ColorType::Red));
    ActivateAndLoad();
    // The interval is read from the trigger itself, so the frame counts below follow its setting.
    // Dividing by the frame time, dropping the fraction and adding one gives a wait that is not
    // shorter than the interval.
    const double interval = Components().ShootingTrigger()->Desc().ShootingFrequency;
    ASSERT_GT(interval, 0.0);

    // Aimed at nothing: the press fires nothing and uses no pencil.
    Aim().GetTransform().SetPosition(Aim().ClampPosition({-5.0f, -5.0f, 0.0f}));
    Press();
    Frames(1);
    EXPECT_EQ(Gun().PencilsCount(), 6);
    Release();
    Frames(1);

    // A press fires at once only when the interval has passed since the last try.
    const int intervalFrames = static_cast<int>(interval / kFrame) + 1;
    // The press aimed at nothing counted as a try and restarted the interval, so the wait is
    // needed before the next press can fire on its first frame.
    Frames(intervalFrames);

    AimAt(0, 0);
    Press();
    Frames(1);
    EXPECT_EQ(Gun().PencilsCount(), 5) << "the first shot on the press frame";
    // Still on a slot now taken: the next interval finds nothing in reach.
    Frames(intervalFrames + 1);
    // The try at the taken slot uses no pencil but restarts the interval too. That is why the shot
    // at the next slot is still some frames away when the marker moves.
    EXPECT_EQ(Gun().PencilsCount(), 5);
    // Moved on to a free one: the next shot comes at the interval, not on the next frame.
    AimAt(0, 1);
    const int waited = FramesUntil([&] { return Gun().PencilsCount() == 4; }, 100);
    // More than one frame shows that the marker reaching a free slot does not fire by itself; the
    // upper limit shows that the hold keeps its rhythm.
    EXPECT_GT(waited, 1);
    EXPECT_LE(waited, intervalFrames);
    Release();
    LandAll();
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{0, 1, -1, -1}));
}

TEST_F(PencilGunTest, AnEmptyCannonFiresNothingWhileAPencilIsOnItsWay) {
    StartGun({ColorType::Red});
    // Switched on while the only pencil is still jumping in (as after the pencil case).
    Gun().AddPencil(ScenePencil(ColorType::Blue, {0.0f, 0.0f, -3.0f}));
    // Switches the controller on directly, skipping Activate, which would hold it back until the
    // pencils are loaded.
    GunController()->SetIsActive(true);
    ShootOnce(0, 0);
    // Leaves time for a finish to be reported wrongly, and for the shooting interval to pass
    // before the next press.
    Frames(20);
    EXPECT_EQ(Part(0).ReservedParts(), std::vector<int>(4, 0)) << "no slot is taken by a shot that never left";
    EXPECT_EQ(finishedReports, 0) << "and no finish follows it";
    EXPECT_TRUE(GunController()->IsActive());
    FramesUntil([&] { return Gun().PencilsCount() == 1; });
    ShootOnce(0, 0);
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{1, 0, 0, 0})) << "loaded, it fires";
}

TEST_F(PencilGunTest, ActivatedWithNothingToShootThePictureIsLost) {
    StartGun({ColorType::Red});
    // Activate is not called, so the squad's pencil does not go to the cannon. With nothing loaded
    // and nothing on its way, the controller reports the finish once and switches itself off.
    GunController()->SetIsActive(true);
    Frames(3);
    EXPECT_EQ(finishedReports, 1);
    EXPECT_FALSE(GunController()->IsActive());
}

// The only pencil shot at the region-2 slot, with these slots still free.
void PencilGunTest::ShootTheLastPencil(std::vector<std::pair<int, int>> free) {
    ColoringManagerDesc desc;
    // Kept short, so that the delay after a win takes few frames.
    desc.DelayAfterWin = 0.1f;
    StartGun({ColorType::Red}, desc);
    // The free slots must include {2, 0}: the shot below is aimed there, and with that slot
    // already coloured it would find nothing to hit.
    ColourAllBut(std::move(free));
    ActivateAndLoad();
    ShootOnce(2, 0);
    EXPECT_FALSE(Components().ShootingTrigger()->Enabled()) << "nothing left to fire";
    EXPECT_EQ(finishedReports, 0) << "nothing ends before the landing";
    // The outcome is decided by the landing. Up to then the picture is incomplete and the cannon
    // empty, which on its own would look like a loss.
    LandAll();
    Frames(2);
    EXPECT_EQ(SavedSlots(2), (std::vector<int>{0})) << "coloured and saved before the end";
}

TEST_F(PencilGunTest, TheLastPencilAtTheLastFreeSlotWins) {
    // Region 2 has a single slot, and it is the only free one, so this landing completes the
    // picture. The win shows first as the Completing state; the finish has not been reported yet.
    ShootTheLastPencil({{2, 0}});
    EXPECT_EQ(hudStates.back(), State::Completing);
    EXPECT_EQ(finishedReports, 0);
}

TEST_F(PencilGunTest, TheLastPencilAtAnotherSlotLosesOnItsLanding) {
    // Slot 3 of region 0 stays free, so the landing leaves the picture incomplete with nothing
    // more to shoot.
    ShootTheLastPencil({{2, 0}, {0, 3}});
    EXPECT_EQ(finishedReports, 1);
    EXPECT_NE(hudStates.back(), State::Completing);
}

TEST_F(PencilGunTest, APencilStillJumpingInKeepsThePhaseGoingAfterTheCannonRanDry) {
    StartGun({ColorType::Red});
    ActivateAndLoad();
    // The pencil case's pencils arrive while the finger is down.
    Gun().AddPencil(ScenePencil(ColorType::Blue, {0.0f, 0.0f, -3.0f}));
    // Fires the only loaded pencil while the blue one is still pending, so the cannon is empty but
    // the trigger has to stay on.
    ShootOnce(0, 0);
    EXPECT_TRUE(Components().ShootingTrigger()->Enabled()) << "one more is on its way";
    LandAll();
    Frames(2);
    EXPECT_EQ(finishedReports, 0) << "not lost while a pencil is still jumping in";
    // Waiting for the load also lets the shooting interval pass, so the next press can fire.
    FramesUntil([&] { return Gun().PencilsCount() == 1; });
    ShootOnce(0, 1);
    LandAll();
    Frames(2);
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{0, 1, -1, -1}));
    EXPECT_EQ(finishedReports, 1) << "lost once the cannon is empty and nothing is on its way";
}

TEST_F(PencilGunTest, PencilsInTheCannonCountAsPencilsLeftWhenThePictureIsComplete) {
    ColoringManagerDesc desc;
    desc.DelayAfterWin = 0.1f;
    desc.MoveItemsTime = 0.1f;
    StartGun({ColorType::Red, ColorType::Red, ColorType::Red}, desc);
    // One free slot and three pencils: the first shot completes the picture and two pencils are
    // left over.
    ColourAllBut({{2, 0}});
    ActivateAndLoad();
    ShootOnce(2, 0);
    LandAll();
    ASSERT_EQ(hudStates.back(), State::Completing);
    EXPECT_EQ(SquadCount(), 0);
    // The recorded states run Active, Completing, Active, so more than two entries marks the
    // second Active, that of the next picture.
    FramesUntil([&] { return hudStates.back() == State::Active && hudStates.size() > 2; });
    EXPECT_EQ(coloringManager->ColoringIndex(), 1) << "the next picture slides in";
    EXPECT_EQ(finishedReports, 0) << "the level's colouring does not end with two pencils loaded";
    ASSERT_NE(GunController(), nullptr);
    EXPECT_TRUE(GunController()->IsActive()) << "the next picture takes the same cannon";
    // Three were loaded and one was shot; the rest carry over without being loaded again.
    EXPECT_EQ(Gun().PencilsCount(), 2);
}

TEST_F(PencilGunTest, TheDebugKeyWaitsForTheShotsInTheAir) {
    ColoringManagerDesc desc;
    desc.DelayAfterWin = 0.05f;
    StartGun({ColorType::Red, ColorType::Red}, desc);
    ActivateAndLoad();
    ShootOnce(0, 0);
    // This key completes the picture at once. Pressed with a shot in flight, it switches the
    // controller off but must not start the completion, or the landing would reach a picture that
    // is already done.
    engine.GetInput().TapKey(platform::KeyCode::W);
    Frames(1);
    EXPECT_FALSE(GunController()->IsActive());
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active})) << "the completion waits for the landing";
    EXPECT_EQ(Gun().ShotsInFlight(), 1);
    FramesUntil([&] { return hudStates.back() == State::Completing; }, 200);
    EXPECT_EQ(Gun().ShotsInFlight(), 0);
    // The picture recorded as unlocked is the one at index 0, where this level began.
    EXPECT_EQ(gameData().Data().LastUnlockPictureId, 0);
    EXPECT_EQ(Part(0).UnlockParts()[0], 0) << "the shot in the air landed first";
}

TEST_F(PencilGunTest, ThePartRewardIsThePicturesInPlayEvenWithoutASavedRecord) {
    config.Items()[1].PartReward = 7;
    // Saved progress with id 1 and every slot uncoloured, set before StartGun so that the second
    // picture, whose reward is 7, is the one in play.
    GameData::ColoringProgress progress;
    progress.Id = 1;
    for (int n : kSlots) progress.Parts.push_back({std::vector<int>(static_cast<size_t>(n), -1)});
    gameData().Data().Progress = progress;
    StartGun({ColorType::Red});
    ActivateAndLoad();
    ShootOnce(0, 0);
    // Dropped between the shot and its landing, so the reward cannot be looked up through the
    // saved record when the pencil lands.
    gameData().Data().Progress.reset();  // a debug jump or a damaged save dropped it
    LandAll();
    EXPECT_EQ(Money().SoftMoneyProfit, 7.0);
}

TEST_F(PencilGunTest, AFewSlotsLeftAreHighlightedUntilColoured) {
    StartGun({ColorType::Red, ColorType::Red});
    // Leaves three free slots, one in each region, few enough for the highlights to appear.
    ColourAllBut({{0, 3}, {1, 0}, {2, 0}});
    ActivateAndLoad();
    auto* brush = GunController()->Brush();
    EXPECT_EQ(brush->IlluminationCount(), 3u);
    EXPECT_EQ(Components().IlluminationRoot()->ChildCount(), 3u);
    ShootOnce(1, 0);
    LandAll();
    // The highlights are counted a frame after the landing. The brush's own count and the objects
    // under the root must agree, so a removed highlight leaves no object behind.
    Frames(1);
    EXPECT_EQ(brush->IlluminationCount(), 2u);
    EXPECT_EQ(Components().IlluminationRoot()->ChildCount(), 2u);
}

TEST_F(PencilGunTest, TheMarkerFollowsTheDragAndStaysOnTheBackPlane) {
    StartGun({ColorType::Red});
    ActivateAndLoad();
    gun::PencilsGunAim& aim = Aim();
    const glm::vec3 start = aim.AimPosition();
    auto& input = engine.GetInput();
    // The first frame only registers the touch. The marker moves by the change in finger position,
    // so it does not jump to the point touched.
    input.BeginTouch(0, {400.0f, 400.0f});
    Frames(1);
    input.MoveTouch(0, {410.0f, 400.0f});
    Frames(1);
    EXPECT_GT(aim.AimPosition().x, start.x) << "a drag to the right moves it right";
    // Far beyond the screen, to the right and downwards, so the marker must stop at the largest x
    // and the smallest y of its bounds.
    input.MoveTouch(0, {100000.0f, -100000.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(aim.AimPosition().x, aim.MaxBounds().x) << "held on the edge";
    EXPECT_FLOAT_EQ(aim.AimPosition().y, aim.MinBounds().y);
    input.EndTouch(0);
    Frames(1);
}

TEST_F(PencilGunTest, APictureWithoutABackPlaneKeepsTheMarkerWhereItIs) {
    StartGun({ColorType::Red});
    // A second controller on an object without a picture, so it finds no back plane to take the
    // marker's bounds from. It uses the same gun pieces as the picture started above.
    auto& object = engine.CreateGameObject("bare_picture");
    auto& controller = object.AddComponent<PencilGunColoringController>();
    ASSERT_EQ(controller.PaintBack(), nullptr);
    Aim().GetTransform().SetPosition({0.3f, 0.2f, -1.0f});
    controller.Initialize(Components(), nullptr, *coloringManager);
    controller.SetIsActive(true);
    Frames(1);
    // Exact equality: activating the controller and running a frame must not clamp or reset the
    // marker, not even its depth.
    EXPECT_EQ(Aim().AimPosition(), glm::vec3(0.3f, 0.2f, -1.0f));
    // Switched off before it is released, so it is no longer active when it lets go of the shared
    // gun pieces.
    controller.SetIsActive(false);
    controller.DeInitialize();
}

TEST_F(PencilGunTest, TheHintShowsWhileActiveAndGoesWhenTheControllerStops) {
    StartGun({ColorType::Red});
    ActivateAndLoad();
    TutorialWidget* hint = Components().Tutorial();
    ASSERT_NE(hint, nullptr);
    Frames(2);
    EXPECT_TRUE(hint->IsProcessing());
    EXPECT_EQ(hint->CurrentHand(), TutorialHandType::Infinity);
    GunController()->SetIsActive(false);
    // The hint does not have to vanish on the frame the controller stops, so frames run until it
    // has ended.
    FramesUntil([&] { return !hint->IsProcessing(); }, 200);
    EXPECT_FALSE(hint->IsProcessing());
}

}  // namespace
}  // namespace game::test
