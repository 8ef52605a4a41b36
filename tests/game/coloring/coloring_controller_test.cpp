// Tap colouring on a placed picture: throws from taps and holds, flights that colour on
// landing, the effects of a landing, and how the phase ends.
#include "game/coloring/coloring_controller.h"

#include <gtest/gtest.h>

#include "platform/physics/primitive_colliders.h"
#include "tests/game/coloring/coloring_fixture.h"

namespace game::test {
namespace {

using State = HudPanelData::SecondPhaseStateType;

class ColoringControllerTest : public ColoringFixture {
protected:
    // Start only builds the manager and its picture; taps are ignored until Activate hands over
    // the player's pencils.
    ColoringManager& Activated(const std::vector<ColorType>& pencils, ColoringManagerDesc desc = {}) {
        ColoringManager& manager = Start(pencils, desc);
        manager.Activate(player->Pencils(), nullptr);
        return manager;
    }
    // Steps frames until no pencil is in flight. Slots are coloured and saved at landing, so
    // checks on those must come after this.
    void LandAll() { FramesUntil([&] { return Controller()->InFlightCount() == 0; }); }
};

TEST_F(ColoringControllerTest, ATapThrowsOnePencilThatColoursTheSlotUnderItOnLanding) {
    Activated({ColorType::Red, ColorType::Red});
    TapTexel(1, 5);  // region 0, slot 2
    EXPECT_EQ(SquadCount(), 1);
    EXPECT_EQ(Controller()->InFlightCount(), 1u);
    // Reservation and colouring are kept apart: a reserved slot counts as taken for later throws
    // at once, while UnlockParts holds -1 until the landing puts the slot's own index there.
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{0, 0, 1, 0})) << "reserved at take-off";
    EXPECT_EQ(Part(0).UnlockParts(), std::vector<int>(4, -1)) << "coloured only on landing";

    LandAll();
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{-1, -1, 2, -1}));
    EXPECT_EQ(SavedSlots(0), (std::vector<int>{-1, -1, 2, -1})) << "saved after the slot";
    EXPECT_EQ(audio.Count("hit_coin"), 1u);
    EXPECT_EQ(vibro.Records().size(), 1u);
    // The fixture's pictures have a part reward of 1, and one landing pays it once.
    EXPECT_EQ(Money().SoftMoneyProfit, 1.0) << "the picture's part reward";
    ASSERT_EQ(Controller()->FxCount(), 1u);
    EXPECT_EQ(Part(0).PointPosition(2)->ChildCount(), 1u) << "the hit effect on the slot's anchor";

    // The effect goes once it has played.
    FramesUntil([&] { return Controller()->FxCount() == 0; }, 200);
    // The effect leaves the controller's count first; one more frame lets its object leave the
    // anchor.
    Frames(1);
    EXPECT_EQ(Part(0).PointPosition(2)->ChildCount(), 0u);
    EXPECT_EQ(finishedReports, 0);
}

TEST_F(ColoringControllerTest, SeveralSlotsPerPencilTakeTheNearestFreeNeighbours) {
    SetUpgradeValue(3.0f);  // three slots (four only for a draw of exactly 0)
    Activated({ColorType::Red});
    TapTexel(1, 5);  // slot 2 of 4
    // The tapped slot 2 comes first, then 1 and 3, which lie one step away. Slot 0 is two steps
    // away and is left over.
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{0, 1, 1, 1}));
    LandAll();
    EXPECT_EQ(Part(0).UnlockParts(), (std::vector<int>{-1, 1, 2, 3}));
    EXPECT_EQ(audio.Count("hit_coin"), 1u) << "one pencil, one landing";
}

TEST_F(ColoringControllerTest, AThrowOfNoSlotsStillFliesAndPaysButColoursNothing) {
    SetUpgradeValue(0.0f);
    Activated({ColorType::Red});
    TapTexel(1, 1);
    EXPECT_EQ(Part(0).ReservedParts(), std::vector<int>(4, 0));
    // The pencil is spent even though it reserves nothing, and the landing below still gives its
    // sound, vibration, effect and money.
    EXPECT_EQ(SquadCount(), 0);
    LandAll();
    EXPECT_EQ(Part(0).UnlockParts(), std::vector<int>(4, -1));
    EXPECT_EQ(audio.Count("hit_coin"), 1u);
    EXPECT_EQ(vibro.Records().size(), 1u);
    EXPECT_EQ(Controller()->FxCount(), 1u);
    EXPECT_EQ(Money().SoftMoneyProfit, 1.0);
}

TEST_F(ColoringControllerTest, ATakenSlotSendsThePencilToTheNearestFreeOne) {
    Activated({ColorType::Red, ColorType::Red, ColorType::Green});
    TapTexel(1, 5);
    // The second throw lands on a reserved slot while the first may still be flying, so the choice
    // has to go by reservations and not by coloured slots.
    TapTexel(1, 5);  // slot 2 is taken: 1 and 3 are as near, 1 is lower
    EXPECT_EQ(Part(0).ReservedParts(), (std::vector<int>{0, 1, 1, 0}));
    // Green region's texel, but the colour decides nothing while green is held.
    TapTexel(6, 1);  // region 1, slot 1
    EXPECT_EQ(Part(1).ReservedParts(), (std::vector<int>{0, 1}));
    EXPECT_EQ(SquadCount(), 0);
}

TEST_F(ColoringControllerTest, HoldingThrowsOnAfterHalfASecondTenTimesASecond) {
    // Seven pencils leave enough for the press and the repeats, so the squad never runs out during
    // the timing checks.
    Activated(std::vector<ColorType>(7, ColorType::Red));
    auto& input = engine.GetInput();
    input.BeginTouch(0, ScreenOfTexel(1, 1));
    Frames(1);
    const int start = SquadCount();
    EXPECT_EQ(start, 6) << "one throw at the press";
    // Held frames of 1/64 s: past 0.5 s after 33, then a throw each time 7 more have passed 0.1 s.
    Frames(38);
    // The press frame and these 38 make 39 held frames, six past the half second: 6/64 s is about
    // 0.094 s, just short of 0.1 s.
    EXPECT_EQ(SquadCount(), 6);
    Frames(1);
    // The 40th frame brings the interval to 7/64 s, about 0.109 s, so one pencil goes.
    EXPECT_EQ(SquadCount(), 5);
    Frames(6);
    EXPECT_EQ(SquadCount(), 5);
    Frames(1);
    EXPECT_EQ(SquadCount(), 4);
    input.EndTouch(0);
    // At seven frames a throw, 20 more held frames would have cost two pencils.
    Frames(20);
    EXPECT_EQ(SquadCount(), 4) << "released";
    EXPECT_FALSE(Controller()->IsTouchStarted());
}

TEST_F(ColoringControllerTest, PressesOnThePencilCaseOrBesideThePictureThrowNothing) {
    // The game names the pencil case's layer with its other layers.
    const int layer = engine.GetLayers().NameToLayer("PencilCase");
    // A negative number means the layer name is not known, and the object below could not be
    // placed on it.
    ASSERT_GE(layer, 0);
    Activated({ColorType::Red, ColorType::Red});
    auto& pencilCase = engine.CreateGameObject("pencil_case");
    pencilCase.SetLayer(layer);
    // The point is one unit nearer the camera than the slot's anchor, so a ray through it meets
    // the case before the picture.
    const glm::vec3 over = Part(0).PointPosition(0)->Position() + glm::vec3(0.0f, 0.0f, -1.0f);
    pencilCase.GetTransform().SetPosition(over);
    pencilCase.AddComponent<platform::physics::BoxCollider>().Size = glm::vec3(0.2f);
    const glm::vec2 onCase = glm::vec2(sceneCamera->WorldToScreenPoint(over));
    engine.GetInput().BeginTouch(0, onCase);
    engine.GetInput().EndTouch(0);
    Frames(2);
    EXPECT_EQ(SquadCount(), 2) << "the case's own tap";

    engine.GetInput().BeginTouch(0, {5.0f, 5.0f});  // the corner of the screen, off the picture
    engine.GetInput().EndTouch(0);
    Frames(2);
    EXPECT_EQ(SquadCount(), 2);
    EXPECT_EQ(finishedReports, 0);
}

TEST_F(ColoringControllerTest, AnEmptySquadFinishesOnceThePencilsInTheAirHaveLanded) {
    ColoringManager& manager = Activated({ColorType::Red});
    TapTexel(1, 1);
    // The tap that finds the squad empty starts the finish. The manager stops treating the
    // controller as active at once, but the report waits for the landing.
    TapTexel(1, 3);  // nothing left to throw
    EXPECT_FALSE(manager.IsControllerActive());
    EXPECT_TRUE(Controller()->IsFinishing());
    EXPECT_EQ(finishedReports, 0) << "a pencil is still in the air";
    LandAll();
    Frames(1);
    EXPECT_EQ(finishedReports, 1) << "a loss: the picture has free slots";
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active})) << "only the activation";
    // Texel (1, 1) belongs to slot 0, since 1 / 2 is 0 in whole numbers, and that landing was
    // saved before the finish was reported.
    EXPECT_EQ(SavedSlots(0), (std::vector<int>{0, -1, -1, -1}));
}

TEST_F(ColoringControllerTest, TheThrowTakingTheLastSlotDoesNotEndThePhaseTheNextTapWins) {
    GameData::ColoringProgress progress;
    // This has to be stored before the manager is started, as it is the state the picture resumes
    // from. Only slot 3 of the first region is still free.
    progress.Parts = {{{0, 1, 2, -1}}, {{0, 1}}, {{0}}};
    gameData().Data().Progress = progress;
    // The second pencil matters: it shows that the winning tap completes the picture without
    // throwing one.
    Activated({ColorType::Red, ColorType::Red});
    TapTexel(1, 7);  // slot 3, the last free one
    LandAll();
    Frames(5);
    EXPECT_EQ(finishedReports, 0);
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active})) << "only the activation";
    TapTexel(1, 7);
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active, State::Completing}));
    EXPECT_EQ(gameData().Data().LastUnlockPictureId, 0);
    EXPECT_EQ(SquadCount(), 1) << "no pencil thrown at a complete picture";
}

TEST_F(ColoringControllerTest, AColourWithNoFreeSlotsColoursOneSlotOfTheNearestRegionLeft) {
    GameData::ColoringProgress progress;
    progress.Parts = {{{0, 1, 2, 3}}, {{-1, -1}}, {{0}}};  // red is done, green is not
    gameData().Data().Progress = progress;
    // Two slots per pencil would be normal here, so the single reservation below shows that the
    // fallback to another colour ignores the upgrade.
    SetUpgradeValue(2.0f);
    Activated({ColorType::Red});
    TapTexel(1, 1);
    EXPECT_EQ(Part(1).ReservedParts(), (std::vector<int>{1, 0})) << "one slot only, the lowest";
    LandAll();
    EXPECT_EQ(Part(1).UnlockParts(), (std::vector<int>{0, -1}));
}

TEST_F(ColoringControllerTest, TheDebugKeyWaitsForThePencilsInTheAirSoTheyCannotOverwriteTheRecord) {
    ColoringManagerDesc desc;
    // The delay is about three frames of 1/64 s, so a completion that did not wait for the flight
    // would come before the landing and be overwritten by its save.
    desc.DelayAfterWin = 0.05f;  // shorter than a flight
    Activated({ColorType::Red}, desc);
    TapTexel(1, 1);
    engine.GetInput().TapKey(platform::KeyCode::W);
    Frames(1);
    EXPECT_FALSE(Controller()->IsActive());
    EXPECT_EQ(hudStates, (std::vector<State>{State::Active})) << "the completion waits for the landing";
    FramesUntil([&] { return finishedReports > 0; }, 500);
    // The landing was saved first; then the completion with an empty squad moved the record on.
    ASSERT_TRUE(gameData().Data().Progress.has_value());
    // Picture 0 is finished, so the record now names picture 1 and holds no slots for it yet.
    EXPECT_EQ(gameData().Data().Progress->Id, 1);
    EXPECT_TRUE(gameData().Data().Progress->Parts.empty());
    // Extra frames would show any late save putting the old picture's slots back into the new
    // record.
    Frames(60);
    EXPECT_EQ(gameData().Data().Progress->Id, 1);
    EXPECT_TRUE(gameData().Data().Progress->Parts.empty());
    EXPECT_EQ(gameData().Data().LastUnlockPictureId, 0);
}

TEST_F(ColoringControllerTest, PausedOrInactiveItTakesNoTaps) {
    ColoringManager& manager = Start({ColorType::Red, ColorType::Red});
    TapTexel(1, 1);
    EXPECT_EQ(SquadCount(), 2) << "not active before the finish";
    manager.Activate(player->Pencils(), nullptr);
    // A pause blocks taps without ending the activation, so lifting it is enough for the next tap
    // to throw.
    manager.SetPause(true);
    TapTexel(1, 1);
    EXPECT_EQ(SquadCount(), 2);
    manager.SetPause(false);
    TapTexel(1, 1);
    EXPECT_EQ(SquadCount(), 1);
}

}  // namespace
}  // namespace game::test
