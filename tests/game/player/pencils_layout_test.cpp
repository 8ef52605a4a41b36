// Rows of the squad: slot order, rear rows, the refill after a loss and the compaction
// of a front row that nothing can fill.
#include <gtest/gtest.h>

#include "tests/game/player/squad_fixture.h"

namespace game::test {
namespace {

class PencilsLayoutTest : public SquadFixture {
protected:
    PencilsLayoutTest() { pencilDesc.DrawingTime = 1000.0f; }  // no wear in these tests

    // Row 0 is the front row. Slots run from 0 at the left to 4 at the right with 2 at the centre,
    // and a row that does not exist throws.
    Pencil& At(int row, int slot) {
        Pencil* p = player->Layouts().at(static_cast<size_t>(row))->ItemAt(slot);
        EXPECT_NE(p, nullptr) << "row " << row << " slot " << slot;
        return *p;
    }
};

TEST_F(PencilsLayoutTest, FillsCentreFirstThenOpensARearRow) {
    PlayerController& squad = SpawnPlayer();
    std::vector<int> order;
    for (int i = 0; i < 5; ++i) {
        // AddStartPen does not tell which slot it used, so the slots are compared before and after
        // each call.
        const auto before = SlotsOf(*squad.FrontLayout());
        squad.AddStartPen(ColorType::Red, "pencil");
        for (int slot : SlotsOf(*squad.FrontLayout()))
            if (std::find(before.begin(), before.end(), slot) == before.end()) order.push_back(slot);
    }
    // Filling goes outwards from the centre, left before right at equal distance. Slots are 1 unit
    // apart, which puts slot 0 at x = -2.
    EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 0, 4}));
    EXPECT_EQ(At(0, 0).GetTransform().LocalPosition(), glm::vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(squad.Layouts().size(), 1u);

    // The sixth pencil finds the five front slots taken, so it opens a second row and starts again
    // at the centre slot.
    squad.AddStartPen(ColorType::Blue, "pencil");
    ASSERT_EQ(squad.Layouts().size(), 2u);
    PencilsLayout& rear = *squad.Layouts()[1];
    EXPECT_EQ(rear.GetGameObject().Name(), "layout_1");
    EXPECT_EQ(rear.GetTransform().LocalPosition(), glm::vec3(0.0f, 0.3f, 0.2f));
    EXPECT_FALSE(rear.IsActiveLayer());
    EXPECT_EQ(SlotsOf(rear), (std::vector<int>{2}));

    squad.StartMoving();
    // One second is enough for the start pencils to settle. The rear pencil ends up inactive,
    // without wear or trails, because only the front row draws.
    Steps(4);
    EXPECT_EQ(At(1, 2).CurrentState(), Pencil::State::PlayerInactive);
    EXPECT_FALSE(At(1, 2).IsDrawing());
    EXPECT_FALSE(At(1, 2).GetPencilModel()->TrailsEmitting());
    EXPECT_EQ(At(0, 2).CurrentState(), Pencil::State::PlayerActive);
    EXPECT_TRUE(At(0, 2).IsDrawing());
    EXPECT_TRUE(At(0, 2).GetPencilModel()->TrailsEmitting());
    // The camera hears the front row's count after every add; the rear pencil does not widen it.
    EXPECT_EQ(camera.Counts, (std::vector<int>{1, 2, 3, 4, 5, 5}));
}

TEST_F(PencilsLayoutTest, RefillTakesTheOutermostRearPencilAfterTheDelay) {
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(7, ColorType::Green));
    // The rear row was filled centre first, slot 2 and then slot 1, so slot 1 holds its outermost
    // pencil.
    ASSERT_EQ(SlotsOf(*squad.Layouts()[1]), (std::vector<int>{1, 2}));
    Pencil& outermost = At(1, 1);
    squad.StartMoving();
    Steps(1);

    squad.OnCollisionWithObstacle(At(0, 0));
    // The gap stays open at first: a loss only starts the 1 s delay, and the row is repaired when
    // it ends.
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{1, 2, 3, 4}));
    Steps(3);  // 0.75 s
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{1, 2, 3, 4}));
    Steps(1);  // 1 s: the rear row's outermost pencil flies into the free slot
    // The slot belongs to the pencil from the start of its flight, before it has arrived.
    EXPECT_EQ(squad.FrontLayout()->ItemAt(0), &outermost);
    EXPECT_EQ(SlotsOf(*squad.Layouts()[1]), (std::vector<int>{2}));
    EXPECT_EQ(outermost.CurrentState(), Pencil::State::FlyToPlayer);
    Steps(2);  // the 0.5 s flight
    EXPECT_EQ(outermost.CurrentState(), Pencil::State::PlayerActive);
    EXPECT_EQ(outermost.GetTransform().LocalPosition(), glm::vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(camera.Counts.back(), 5);
}

TEST_F(PencilsLayoutTest, ASecondLossRestartsTheDelay) {
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(7, ColorType::Green));
    squad.StartMoving();
    Steps(1);
    squad.OnCollisionWithObstacle(At(0, 0));
    Steps(2);  // 0.5 s
    squad.OnCollisionWithObstacle(At(0, 4));
    Steps(3);  // 1.25 s after the first loss, 0.75 s after the second
    // Without the restart the refill would have come 1 s after the first loss, a quarter of a
    // second before this check.
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(squad.IsLayoutRecalculationPending());
    Steps(1);
    // One repair fills both gaps, using up the two rear pencils. The emptied rear row is still in
    // the list.
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(squad.Layouts()[1]->IsEmpty());
    EXPECT_FALSE(squad.IsLayoutRecalculationPending());
}

TEST_F(PencilsLayoutTest, WithoutARearRowTheFrontRowCompactsTowardsItsCentre) {
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(5, ColorType::Green));
    // The pencils at slots 0, 3 and 4 survive the two losses below. They close up to slots 1, 2
    // and 3, so the row is centred again and keeps its order from left to right.
    Pencil& left = At(0, 0);
    Pencil& right = At(0, 3);
    Pencil& outer = At(0, 4);
    squad.StartMoving();
    Steps(1);
    squad.OnCollisionWithObstacle(At(0, 2));
    squad.OnCollisionWithObstacle(At(0, 1));
    Steps(4);
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(squad.FrontLayout()->ItemAt(1), &left);
    EXPECT_EQ(squad.FrontLayout()->ItemAt(2), &right);
    EXPECT_EQ(squad.FrontLayout()->ItemAt(3), &outer);
    EXPECT_EQ(squad.Layouts().size(), 1u);
    Steps(2);
    EXPECT_EQ(right.GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(right.CurrentState(), Pencil::State::PlayerActive);
}

// A rear row still counts a pencil whose object was destroyed by something else: the
// refill must treat it as empty and end, compacting the front row instead.
TEST_F(PencilsLayoutTest, RefillEndsWhenARearRowCountsPencilsItCannotGive) {
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(6, ColorType::Green));
    // Destroying the object directly bypasses the squad's Remove(), so the row goes on counting a
    // pencil that it can no longer hand out.
    engine.Destroy(At(1, 2).GetGameObject());
    squad.StartMoving();
    Steps(1);
    ASSERT_EQ(squad.Layouts()[1]->CurrentItemsCount(), 1);
    // Count and last item disagree here on purpose. A refill that looped on the count alone would
    // never run out of pencils to take.
    ASSERT_EQ(squad.Layouts()[1]->GetLastItem(), nullptr);

    Pencil& inner = At(0, 1);
    squad.OnCollisionWithObstacle(At(0, 2));
    Steps(4);
    EXPECT_FALSE(squad.IsLayoutRecalculationPending());
    EXPECT_EQ(squad.FrontLayout()->ItemAt(2), &inner);
    // The front row closes its gap by itself: slot 1 moves to the centre and slot 0 follows into
    // slot 1.
    EXPECT_EQ(SlotsOf(*squad.FrontLayout()), (std::vector<int>{1, 2, 3, 4}));
}

// A pencil broken while it flies into its slot stays broken: its flight ends with it.
TEST_F(PencilsLayoutTest, APencilBrokenInFlightIsNotPutBack) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    squad.StartMoving();
    Steps(1);
    Pencil& picked = ScenePencil(ColorType::Red, {3.0f, 0.0f, 2.0f});
    squad.Add(picked, false);
    ASSERT_EQ(picked.CurrentState(), Pencil::State::FlyToPlayer);
    // One frame is half of the 0.5 s flight, so the pencil is broken between its start and its
    // slot.
    Steps(1);
    squad.OnCollisionWithObstacle(picked);
    ASSERT_EQ(picked.CurrentState(), Pencil::State::Broken);
    const glm::vec3 where = picked.GetTransform().Position();
    // Three frames go past the moment when the flight would have ended. A flight that was still
    // running would move the pencil or set it active again.
    Steps(3);
    EXPECT_EQ(picked.CurrentState(), Pencil::State::Broken);
    EXPECT_EQ(picked.GetTransform().Position(), where);
    EXPECT_TRUE(picked.GetTransform().IsChildOf(RootTransform()));
    EXPECT_EQ(squad.Pencils().TotalCount(), 1u);
}

TEST_F(PencilsLayoutTest, TiltTurnsSettledPencilsButNotFlyingOnes) {
    PlayerController& squad = SpawnPlayer({ColorType::Green});
    Pencil& settled = At(0, 2);
    squad.StartMoving();
    Pencil& flying = ScenePencil(ColorType::Red, {3.0f, 0.0f, 0.0f});
    squad.Add(flying, false);
    squad.SetTargetX(2.0f);
    Steps(1);
    // 2 units away, 5 degrees per unit, after the frame's 5 % side step.
    const float x = squad.GetTransform().Position().x;
    const float degrees = (2.0f - x) * 5.0f;
    const glm::quat expected = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
    EXPECT_NEAR(glm::dot(settled.GetTransform().LocalRotation(), expected), 1.0f, 1e-5f);
    // The flying pencil is only roughly upright, hence the wide tolerance; the line below is what
    // shows that it does not share the tilt.
    EXPECT_NEAR(glm::dot(flying.GetTransform().LocalRotation(), expected), 1.0f, 0.2f);
    EXPECT_NE(flying.GetTransform().LocalRotation(), settled.GetTransform().LocalRotation());

    // A gap of about 100 units would ask for some 500 degrees; the tilt stops at 20 to either
    // side.
    squad.SetTargetX(-100.0f);
    Steps(1);
    const glm::quat clamped = glm::angleAxis(glm::radians(-20.0f), glm::vec3(0, 0, 1));
    EXPECT_NEAR(glm::dot(settled.GetTransform().LocalRotation(), clamped), 1.0f, 1e-5f);
}

TEST_F(PencilsLayoutTest, ClearDestroysRowsAndPencils) {
    PlayerController& squad = SpawnPlayer(std::vector<ColorType>(6, ColorType::Green));
    // Handles turn false once their object is destroyed, while references to the pencil and the
    // row could not be tested after Clear(). The pencil is taken from the rear row to show that
    // Clear() does not stop at the front.
    platform::Handle<platform::GameObject> pencil = At(1, 2).GetGameObject().GetHandle();
    platform::Handle<platform::GameObject> row = squad.Layouts()[1]->GetGameObject().GetHandle();
    squad.Clear();
    Steps(1);
    EXPECT_FALSE(pencil);
    EXPECT_FALSE(row);
    EXPECT_TRUE(squad.Layouts().empty());
    EXPECT_TRUE(squad.Pencils().empty());
}

}  // namespace
}  // namespace game::test
