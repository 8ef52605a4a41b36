/*
 * Checks what a gallery visitor does when a picture is revealed: it stops for a surprise, then
 * stays, walks on, or asks for another point, depending on which picture its current point faces.
 * The fixture opens and closes the room once, after which each test spawns its own guest, calls
 * PictureUnlocked on it and steps the engine. The outcome is read from the log, the guest's point
 * and position, and the states of the points. A second fixture adds a reaction controller, to
 * check which bubbles may follow a reveal.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/log/log.h"
#include "platform/nav/nav_agent.h"
#include "platform/render/particle_system.h"
#include "tests/meta/gallery/visitors/visitors_fixture.h"

namespace meta::gallery::test {
namespace {

using State = VisitorPointState;

// Two revealed pictures with two points each (VisitorPoint_0/1 face picture 0,
// VisitorPoint_2/3 picture 1), no crowd: the tests place their own guests.
class VisitorRevealTest : public VisitorsFixture {
protected:
    void SetUp() override {
        Build(2, 2, 1);
        SetProgress(2, -1);
        // The room is opened and closed again straight away. The step lets the closing take
        // effect, and the points are cleared last, so that no mark of an earlier visitor is left
        // on them.
        m_controller->Initialize(m_scene);
        m_controller->DeInitialize();
        m_engine.Step(kDt);
        ClearPoints();
    }
    std::string StateOf(Visitor& visitor) {
        return visitor.GetGameObject().GetComponent<platform::anim::Animator>()->GetCurrentStateName();
    }
};

TEST_F(VisitorRevealTest, AVisitorStandingAtTheRevealedPictureIsSurprisedAndStays) {
    // The first point of picture 1, the picture that is revealed below.
    Visitor& guest = Spawn(Point(1, 0));
    const glm::vec3 at = guest.GetTransform().Position();
    platform::ScopedLogCapture log;
    guest.PictureUnlocked(*m_pictures[1]);
    m_engine.Step(kDt);
    EXPECT_EQ(StateOf(guest), "NewPicture");
    EXPECT_TRUE(log.Sink().Contains("PictureUnlockedState starts Guest"));
    // Long enough for the surprise animation to end.
    Seconds(0.6f);
    EXPECT_TRUE(log.Sink().Contains("PictureUnlockedState anim finished Guest"));
    // The message runs straight into the visitor's name, so there is no space before Guest.
    EXPECT_TRUE(log.Sink().Contains("PictureUnlockedState my point is good, stay in idleGuest"));
    EXPECT_FALSE(log.Sink().Contains("my point is bad"));
    EXPECT_EQ(guest.CurrentPoint(), &Point(1, 0));
    EXPECT_EQ(Point(1, 0).State, State::HasVisitor);
    // The position must be exactly the same: the guest neither walks away nor is placed anew.
    EXPECT_EQ(guest.GetTransform().Position(), at);
    EXPECT_EQ(StateOf(guest), "Idle");
}

TEST_F(VisitorRevealTest, AVisitorOnItsWayToTheRevealedPictureHaltsThenWalksOnThere) {
    Visitor& guest = Spawn(Point(0, 0));
    // The guest stands at picture 0 and is sent to picture 1. A short walk puts it between the
    // two, so that halting can be told from standing.
    guest.SetPoint(&Point(1, 0));
    Seconds(0.2f);
    ASSERT_TRUE(guest.IsWalking());
    platform::ScopedLogCapture log;
    guest.PictureUnlocked(*m_pictures[1]);
    m_engine.Step(kDt);
    // Taken one step after the reveal, when the guest has stopped, and compared 0.3 seconds later,
    // while the surprise still plays.
    const glm::vec3 held = guest.GetTransform().Position();
    Seconds(0.3f);
    EXPECT_EQ(guest.GetTransform().Position(), held);  // stopped for the surprise
    Seconds(0.3f);
    EXPECT_TRUE(log.Sink().Contains("PictureUnlockedState my point is good, walk to itGuest"));
    Seconds(1.5f);
    EXPECT_EQ(guest.CurrentPoint(), &Point(1, 0));
    EXPECT_EQ(Point(1, 0).State, State::HasVisitor);
    // The guest stops near its point and not exactly on it, hence the tolerance.
    EXPECT_LT(glm::distance(guest.GetTransform().Position(), Point(1, 0).GetTransform().Position()), 0.21f);
}

TEST_F(VisitorRevealTest, AVisitorElsewhereGoesToAFreePointOfTheRevealedPictureOrAnyFreeOne) {
    struct Case {
        bool RevealedFull;
        const char* Matching;
    };
    // When the revealed picture has room, the guest gets one of its points and the log says that
    // the picture matches. When both its points are taken, a free point at picture 0 will do and
    // the log says False.
    for (const Case c : {Case{false, "True"}, Case{true, "False"}}) {
        ClearPoints();
        if (c.RevealedFull) {
            // A point with a visitor and a reserved one both count as taken, so the two states
            // together fill the picture.
            Point(1, 0).State = State::HasVisitor;
            Point(1, 1).State = State::Reserved;
        }
        Visitor& guest = Spawn(Point(0, 0), c.RevealedFull ? "Full" : "Free");
        platform::ScopedLogCapture log;
        guest.PictureUnlocked(*m_pictures[1]);
        Seconds(0.6f);
        EXPECT_TRUE(log.Sink().Contains(std::string("PictureUnlockedState my point is bad, request new") + guest.Name()));
        ASSERT_NE(guest.CurrentPoint(), nullptr);
        const std::string line = "new point is " + guest.CurrentPoint()->Name() + ", picture matching is " + c.Matching;
        EXPECT_TRUE(log.Sink().Contains(line)) << line;
        EXPECT_EQ(PictureOf(guest.CurrentPoint()), c.RevealedFull ? 0 : 1);
        EXPECT_EQ(Point(0, 0).State, c.RevealedFull ? State::Empty : State::Empty);
        EXPECT_TRUE(guest.IsWalking());
        // The guest is removed before the next case, whose ClearPoints then frees the point it was
        // heading for.
        m_engine.Destroy(guest.GetGameObject());
        m_engine.Step(kDt);
    }
}

// A gallery with one reaction, "Plain", which is not one for a new picture.
class VisitorBubbleTest : public VisitorRevealTest {
protected:
    // The order matters: the template is registered before the controller fills its pool from it,
    // and the scene gets the controller before the base SetUp opens the room with that scene.
    void SetUp() override {
        m_engine.GetTemplates().Register("Plain", [](platform::GameObject& root) {
            auto& particles = root.AddComponent<platform::ParticleSystem>();
            particles.Main().StartLifetime = platform::MinMaxFloat(0.5f);
            particles.Main().PlayOnAwake = false;
            root.AddComponent<VisitorReactionView>(VisitorReactionViewDesc{false}).SetParts(&particles);
        });
        platform::GameObject& object = m_engine.CreateGameObject("Reactions");
        m_reactions = &object.AddComponent<VisitorReactionsController>(VisitorReactionsControllerDesc{{"Plain"}});
        m_reactions->Initialize();
        m_scene.Reactions = m_reactions;
        VisitorRevealTest::SetUp();
        // The room open again, without its crowd: the test's guest is alone.
        m_controller->Initialize(m_scene);
        for (Visitor* v : Crowd()) m_engine.Destroy(v->GetGameObject());
        m_engine.Step(kDt);
        ClearPoints();
    }
    VisitorReactionsController* m_reactions = nullptr;
};

TEST_F(VisitorBubbleTest, TheFirstBubbleAfterARevealUsesOnlyNewPictureReactions) {
    Visitor& guest = Spawn(Point(1, 0));
    platform::ScopedLogCapture log;
    guest.PictureUnlocked(*m_pictures[1]);
    Seconds(0.6f + 1.1f);  // the surprise, then the wait before the bubble
    // The surprised guest asks for a new-picture reaction and Plain is not one, so the request
    // ends in an error and the instance stays in its pool.
    EXPECT_TRUE(log.Sink().Contains("There is no reactions in list!"));
    EXPECT_EQ(m_reactions->PooledCount("Plain"), 1u);
    Seconds(0.5f);
    EXPECT_EQ(guest.CurrentPoint(), &Point(1, 0));  // it still waits out its bubble time
    // The walk on and the next idle: that bubble may use any reaction.
    bool plainShown = false;
    for (int i = 0; i < 6 * 30; ++i) {
        m_engine.Step(kDt);
        // A shown reaction lasts half a second and then returns, so the pool is looked at after
        // each step; a single check at the end could miss it.
        plainShown = plainShown || m_reactions->PooledCount("Plain") == 0;
    }
    EXPECT_TRUE(plainShown);
    // Still the one error from the first bubble: the limit to new-picture reactions applied once
    // and was then lifted.
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error, "There is no reactions in list!"), 1u);
}

}  // namespace
}  // namespace meta::gallery::test
