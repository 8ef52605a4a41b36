/*
 * Checks how the controller sizes its crowd and picks points, and how a single visitor idles,
 * walks, arrives or gives up. The crowd's size is settled in Initialize, so progress is set before
 * that call. Tests that need exact point states initialize, deinitialize, step once so the old
 * crowd goes, and then free the points by hand. The others let time run, counting on the fixture's
 * fixed timings: one second each before, during and after the bubble, so a visitor asks for its
 * next point after about three seconds.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/nav/nav_agent.h"
#include "tests/meta/gallery/visitors/visitors_fixture.h"

namespace meta::gallery::test {
namespace {

using State = VisitorPointState;

TEST(VisitorPointStateTest, OnlyEmptyAndLeavingPointsCanBeReserved) {
    EXPECT_TRUE(CanBeReserved(State::Empty));
    // A point whose visitor is about to go can already be promised to the next one.
    EXPECT_TRUE(CanBeReserved(State::PrepareToBeEmpty));
    EXPECT_FALSE(CanBeReserved(State::Reserved));
    EXPECT_FALSE(CanBeReserved(State::HasVisitor));
}

class VisitorsControllerTest : public VisitorsFixture {};

TEST_F(VisitorsControllerTest, TheCrowdGrowsWithTheRevealedPicturesOnlyWhenTheRoomOpens) {
    // Waiting is the id of a completed picture still covered, or -1 when there is none.
    struct Case {
        bool HasProgress;
        int Completed, Waiting, Expected;
    };
    // The expected size is the default 3 plus one for each revealed picture after the first. A
    // waiting picture is not counted: 3 completed with one waiting leaves 2 revealed, so 3 + 1 =
    // 4, while 4 revealed give 3 + 3 = 6.
    const Case cases[] = {
        {false, 0, -1, 3},  // no progress record
        {true, 1, 0, 3},    // the only completed picture still covered
        {true, 1, -1, 3},   // one revealed
        {true, 2, -1, 4},   // two revealed
        {true, 3, 2, 4},    // two revealed, the third waits
        {true, 4, -1, 6},   // every picture revealed
    };
    // Eight points, enough for the largest crowd of six.
    Build(4, 2);
    for (const Case& c : cases) {
        if (c.HasProgress) SetProgress(c.Completed, c.Waiting);
        else m_data.Progress.reset();
        m_controller->Initialize(m_scene);
        EXPECT_EQ(m_controller->MaxVisitorsCount(), c.Expected) << c.Completed << "/" << c.Waiting;
        EXPECT_EQ(Crowd().size(), static_cast<size_t>(c.Expected)) << c.Completed << "/" << c.Waiting;
        // The same controller serves every case, so the crowd has to be gone before the next
        // Initialize or the counts would mix.
        m_controller->DeInitialize();
        m_engine.Step(kDt);  // the old crowd goes at the end of the frame
        EXPECT_TRUE(Crowd().empty());
    }
    // A reveal during the visit adds nobody.
    SetProgress(3, 2);
    m_controller->Initialize(m_scene);
    // With the wait cleared, three pictures are revealed. A fresh Initialize would make 3 + 2 = 5
    // visitors, but the running crowd stays at 4.
    m_data.LastUnlockPictureId = -1;
    m_controller->PictureUnlocked(*m_pictures[2]);
    Seconds(1.0f);
    EXPECT_EQ(Crowd().size(), 4u);
}

TEST_F(VisitorsControllerTest, ANewVisitorStandsAtItsPointFacingItsPictureAndIdles) {
    Build(2, 3);
    SetProgress(2, -1);
    m_controller->Initialize(m_scene);
    ASSERT_EQ(Crowd().size(), 4u);
    std::set<const VisitorPoint*> taken;
    for (Visitor* visitor : Crowd()) {
        VisitorPoint* point = visitor->CurrentPoint();
        ASSERT_NE(point, nullptr);
        // Inserting a point a second time fails, which catches two visitors sharing it.
        EXPECT_TRUE(taken.insert(point).second) << "two visitors on " << point->Name();
        EXPECT_EQ(point->State, State::HasVisitor);
        const glm::vec3 at = visitor->GetTransform().Position();
        EXPECT_NEAR(glm::distance(at, point->GetTransform().Position()), 0.0f, 1e-4f);
        glm::vec3 toPicture = point->Picture()->GetTransform().Position() - at;
        // Pictures hang at 1.5 while visitors stand on the floor, so only the horizontal direction
        // is compared. A dot product above 0.999 allows less than three degrees of error.
        toPicture.y = 0;
        EXPECT_GT(glm::dot(visitor->GetTransform().Forward(), glm::normalize(toPicture)), 0.999f);
        EXPECT_FALSE(visitor->IsWalking());
    }
    // The animator's state is read after one step, once it has had a frame to run.
    m_engine.Step(kDt);
    for (Visitor* visitor : Crowd())
        EXPECT_EQ(visitor->GetGameObject().GetComponent<platform::anim::Animator>()->GetCurrentStateName(), "Idle");
}

TEST_F(VisitorsControllerTest, PointChoicePrefersRevealedPicturesOtherThanTheCurrentOne) {
    Build(4, 2);
    SetProgress(3, 2);  // 0 and 1 revealed, 2 waits, 3 locked
    m_controller->Initialize(m_scene);
    m_controller->DeInitialize();
    m_engine.Step(kDt);
    // From here each point's state is what the test sets, not what the crowd left behind.
    ClearPoints();
    platform::ScopedLogCapture log;
    VisitorPoint& current = Point(0, 0);
    std::set<int> seen;
    // The choice is random, so it is repeated and the set of outcomes compared. Picture 0 is the
    // current one, 2 waits and 3 is locked, which leaves only picture 1.
    for (int i = 0; i < 40; ++i) seen.insert(PictureOf(m_controller->GetNextPoint(&current, nullptr)));
    EXPECT_EQ(seen, (std::set<int>{1}));

    // With picture 1 full, anything free: picture 0's other point, 2 and 3.
    Point(1, 0).State = State::HasVisitor;
    // A reserved point is as unavailable as an occupied one, so picture 1 has nothing left to
    // offer.
    Point(1, 1).State = State::Reserved;
    seen.clear();
    std::set<const VisitorPoint*> points;
    // Five points are open now: one of picture 0 and two each of 2 and 3. The wider choice gets
    // more draws, so that each picture turns up.
    for (int i = 0; i < 80; ++i) {
        VisitorPoint* p = m_controller->GetNextPoint(&current, nullptr);
        seen.insert(PictureOf(p));
        points.insert(p);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 2, 3}));
    // The current point is itself Empty here, so it is left out for being the current one and not
    // for its state.
    EXPECT_EQ(points.count(&current), 0u);

    // A preferred picture: only its free points, even a covered one; else any free point.
    seen.clear();
    for (int i = 0; i < 40; ++i) seen.insert(PictureOf(m_controller->GetNextPoint(&current, m_pictures[3])));
    EXPECT_EQ(seen, (std::set<int>{3}));
    Point(3, 0).State = State::HasVisitor;
    Point(3, 1).State = State::HasVisitor;
    Point(2, 1).State = State::PrepareToBeEmpty;  // leaving points count as free
    seen.clear();
    // Picture 3 is full and so, still, is picture 1. That leaves the other point of 0 and both
    // points of 2, one of them about to be left.
    for (int i = 0; i < 40; ++i) seen.insert(PictureOf(m_controller->GetNextPoint(&current, m_pictures[3])));
    EXPECT_EQ(seen, (std::set<int>{0, 2}));
    // Falling back to another picture is normal and must not log the error kept for a room with no
    // free point.
    EXPECT_FALSE(log.Sink().Contains("its impossible"));

    // Nothing free.
    for (int picture = 0; picture < 4; ++picture)
        for (int i = 0; i < 2; ++i) Point(picture, i).State = State::HasVisitor;
    EXPECT_EQ(m_controller->GetNextPoint(&current, nullptr), nullptr);
    EXPECT_TRUE(log.Sink().Contains("its impossible, we cant find a point, check room settings"));
}

// The rule works on ids and progress alone: the room has one picture, yet ids up to 3 are asked
// about, and Initialize is not called.
TEST_F(VisitorsControllerTest, PreferredPictureRuleAndUnlockedRule) {
    Build(1, 1);
    SetProgress(3, 1);
    struct Case {
        int Picture, Current, Preferred;
        bool Expected;
    };
    // Pictures 0 and 2 are revealed, 1 waits and 3 is locked. Without a preferred id, a picture
    // must be revealed and not the current one. With one, only that id passes, even if it is
    // locked (3) or both waiting and current (1).
    for (const Case c : {Case{0, -1, -1, true}, Case{0, 0, -1, false}, Case{1, -1, -1, false}, Case{2, -1, -1, true},
                         Case{3, -1, -1, false}, Case{3, -1, 3, true}, Case{0, -1, 3, false}, Case{1, 1, 1, true}})
        EXPECT_EQ(m_controller->IsPicturePreferred(c.Picture, c.Current, c.Preferred), c.Expected)
            << c.Picture << " " << c.Current << " " << c.Preferred;
}

TEST_F(VisitorsControllerTest, RoomsWithoutTemplatesOrPointsLogAndMakeNoCrowd) {
    {
        VisitorsControllerDesc desc;  // no templates
        // Room has no points at this stage either, but the message about templates must still
        // appear.
        auto& bare = m_room->AddComponent<VisitorsController>(desc);
        platform::ScopedLogCapture log;
        bare.Initialize(m_scene);
        EXPECT_TRUE(log.Sink().Contains("there are no visitor templates in room Room"));
        EXPECT_TRUE(bare.Visitors().empty());
    }
    platform::GameObject& empty = m_engine.CreateGameObject("EmptyRoom");
    VisitorsControllerDesc desc;
    // With a template in place, the missing points are what stops this room.
    desc.VisitorPrefabs = {kTemplate};
    auto& noPoints = empty.AddComponent<VisitorsController>(desc);
    platform::ScopedLogCapture log;
    noPoints.Initialize(m_scene);
    EXPECT_TRUE(log.Sink().Contains("there are no visitors points in room EmptyRoom"));
    EXPECT_TRUE(noPoints.Visitors().empty());
}

TEST_F(VisitorsControllerTest, APointWithoutAPictureIsSkippedWithAnError) {
    Build(1, 2, 1);
    // Added under the controller's object before Initialize, so it is there when the room's points
    // are gathered, and SetPicture is left out on purpose.
    platform::GameObject& stray = m_engine.CreateGameObject("StrayPoint", &m_controllerObject->GetTransform());
    stray.GetTransform().SetLocalPosition({1, 0, 1});
    VisitorPoint& strayPoint = stray.AddComponent<VisitorPoint>();
    SetProgress(1, -1);
    platform::ScopedLogCapture log;
    m_controller->Initialize(m_scene);
    EXPECT_TRUE(log.Sink().Contains("visitor point StrayPoint has no picture"));
    for (int i = 0; i < 30; ++i) EXPECT_NE(m_controller->GetNextPoint(nullptr, nullptr), &strayPoint);
    // Long enough for about three idle rounds, in which the visitor moves between the two good
    // points and must not reserve the stray one.
    Seconds(10.0f);
    EXPECT_EQ(strayPoint.State, State::Empty);
}

TEST_F(VisitorsControllerTest, WithNoFreePointAVisitorKeepsItsPointAndIdlesAgain) {
    Build(1, 1, 1);
    SetProgress(1, -1);
    m_controller->Initialize(m_scene);
    ASSERT_EQ(Crowd().size(), 1u);
    Visitor& visitor = *Crowd()[0];
    VisitorPoint& only = Point(0, 0);
    platform::ScopedLogCapture log;
    // The three idle phases take 3 s, and the extra half second leaves room for the request to
    // fail.
    Seconds(3.5f);  // idle, bubble, idle after: then it asks for another point
    EXPECT_TRUE(log.Sink().Contains("its impossible"));
    EXPECT_EQ(visitor.CurrentPoint(), &only);
    // The failed request must leave the point taken, or another visitor could be sent to the same
    // spot.
    EXPECT_EQ(only.State, State::HasVisitor);
    EXPECT_FALSE(visitor.IsWalking());
    Seconds(3.5f);  // and again, still standing
    EXPECT_EQ(visitor.CurrentPoint(), &only);
    EXPECT_EQ(only.State, State::HasVisitor);
    // The requests fall at about 3 and 6 s, both within the 7 s run so far.
    EXPECT_GE(log.Sink().Count(platform::LogLevel::Error, "its impossible"), 2u);
}

TEST_F(VisitorsControllerTest, AVisitorWalksToItsNextPointReservingItAndArrives) {
    Build(2, 1, 1);
    SetProgress(1, -1);
    m_controller->Initialize(m_scene);
    Visitor& visitor = *Crowd()[0];
    VisitorPoint* first = visitor.CurrentPoint();
    // The starting point is random, and either way round works: picture 0 is revealed and
    // preferred, while picture 1 is reached as the only free point left.
    VisitorPoint* other = first == &Point(0, 0) ? &Point(1, 0) : &Point(0, 0);
    // About 0.3 s into the walk: the goal is already reserved and the point left behind is free
    // again.
    Seconds(3.3f);
    EXPECT_TRUE(visitor.IsWalking());
    EXPECT_EQ(visitor.CurrentPoint(), other);
    EXPECT_EQ(other->State, State::Reserved);
    EXPECT_EQ(first->State, State::Empty);
    Seconds(2.0f);  // 4 m at 4 m/s, then the turn
    EXPECT_FALSE(visitor.IsWalking());
    EXPECT_EQ(other->State, State::HasVisitor);
    // Arriving means coming within kArriveDistance, not standing exactly on the point; the small
    // addition absorbs rounding.
    EXPECT_LT(glm::distance(visitor.GetTransform().Position(), other->GetTransform().Position()), Visitor::kArriveDistance + 1e-3f);
}

TEST_F(VisitorsControllerTest, AWalkThatCannotReachItsPointGivesUpAfterTheTimeOutAndPicksAnother) {
    Build(2, 2, 1);
    SetProgress(2, -1);
    // A point beyond the floor: the path there is only partial.
    platform::GameObject& far = m_engine.CreateGameObject("FarPoint", &m_controllerObject->GetTransform());
    // The floor ends at z = 9, so z = 30 is out of reach.
    far.GetTransform().SetLocalPosition({2, 0, 30});
    VisitorPoint& farPoint = far.AddComponent<VisitorPoint>();
    farPoint.SetPicture(m_pictures[1]);
    m_controller->Initialize(m_scene);
    m_controller->DeInitialize();
    m_engine.Step(kDt);
    ClearPoints();
    // With the crowd gone, this visitor is the only one, so no other can take or free points
    // during the test.
    Visitor& visitor = Spawn(Point(0, 0));
    platform::ScopedLogCapture log;
    // Spawn's SetPoint placed the visitor; this second call makes it walk.
    visitor.SetPoint(&farPoint);
    EXPECT_EQ(visitor.Agent()->PathStatus(), platform::nav::NavPathStatus::Partial);
    // Still short of the fixture's 5 s walk time-out, so the visitor keeps its goal.
    Seconds(4.0f);
    EXPECT_EQ(visitor.CurrentPoint(), &farPoint);
    // Now 5.5 s in, past the time-out: the visitor has logged, freed the far point and chosen
    // another.
    Seconds(1.5f);
    EXPECT_TRUE(log.Sink().Contains("Guest cannot reach FarPoint, picks another point"));
    EXPECT_NE(visitor.CurrentPoint(), &farPoint);
    EXPECT_EQ(farPoint.State, State::Empty);
    // The new goal lies a few metres away at 4 m/s, so two seconds are enough to arrive.
    Seconds(2.0f);
    ASSERT_NE(visitor.CurrentPoint(), nullptr);
    EXPECT_EQ(visitor.CurrentPoint()->State, State::HasVisitor);
}

TEST_F(VisitorsControllerTest, IdleAndWalkTypesComeFromOneToTheirCounts) {
    // Set before Initialize, since the template reads the description when a visitor is made. With
    // no idle time at all, the visitor keeps setting off again and many types are drawn in 50 s.
    m_visitorDesc.IdleAnimationsCount = 3;
    m_visitorDesc.IdleTimeBeforeBubble = {0.0f, 0.0f};
    m_visitorDesc.BubbleLifetime = {0.0f, 0.0f};
    m_visitorDesc.IdleTimeAfterBubble = {0.0f, 0.0f};
    Build(3, 1, 1);
    SetProgress(1, -1);
    m_controller->Initialize(m_scene);
    ASSERT_EQ(Crowd().size(), 1u);
    auto* animator = Crowd()[0]->GetGameObject().GetComponent<platform::anim::Animator>();
    std::set<int> idle, walk;
    for (int i = 0; i < 1500; ++i) {
        m_engine.Step(kDt);
        idle.insert(animator->GetInteger(Visitor::kIdleType));
        // The first frames are skipped because the walk parameter holds no drawn value until the
        // visitor has set off once.
        if (i > 100) walk.insert(animator->GetInteger(Visitor::kWalkType));
    }
    // Both ends of the range occur and 0 does not.
    EXPECT_EQ(idle, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(walk, (std::set<int>{1}));
}

}  // namespace
}  // namespace meta::gallery::test
