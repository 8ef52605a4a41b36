/*
 * Runs trigger overlaps through the fixed physics step and compares what each object hears as
 * plain text. The tests build objects with the fixture's helpers, attach a MessageLog, step the
 * engine and read the log. A log gathers entries such as "enter:coin", separated by spaces, until
 * Take returns and empties it, so each Take covers only the steps since the one before. Exact
 * comparison therefore catches repeated and unexpected messages as well as lost ones.
 */
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace platform::physics {
namespace {

using testing::MessageLog;
using testing::PhysicsTest;

using Triggers = PhysicsTest;

TEST_F(Triggers, EnterStayEveryFixedStepThenExit) {
    GameObject& pencil = Mover("pencil", {-3, 0, 0});
    GameObject& coin = StaticBox("coin", {0, 0, 0}, glm::vec3(1.0f), true);
    auto& pencilLog = pencil.AddComponent<MessageLog>();
    auto& coinLog = coin.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(pencilLog.Take(), "");
    pencil.GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(pencilLog.Take(), "enter:coin");
    EXPECT_EQ(coinLog.Take(), "enter:pencil");
    // Two fixed steps in one frame: two stays.
    engine.Step(2 * PhysicsTest::kStep);
    EXPECT_EQ(pencilLog.Take(), "stay:coin stay:coin");
    EXPECT_EQ(coinLog.Take(), "stay:pencil stay:pencil");
    pencil.GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(pencilLog.Take(), "exit:coin");
    EXPECT_EQ(coinLog.Take(), "exit:pencil");
    // The pair is forgotten once its exit has been told, so another step apart adds nothing.
    Step();
    EXPECT_EQ(pencilLog.Take(), "");
}

// The boxes overlap and one is a trigger, yet without a Rigidbody on either side the pair is not
// even counted, rather than counted and muted.
TEST_F(Triggers, NoBodyOnEitherSideNoMessages) {
    GameObject& a = StaticBox("a", {0, 0, 0}, glm::vec3(1.0f), true);
    StaticBox("b", {0.5f, 0, 0});
    auto& log = a.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(log.Take(), "");
    EXPECT_EQ(World().PairCount(), 0u);
}

// The collider sits on the child and the Rigidbody on its parent. Both objects log the message,
// once each, and both are told the name of the other collider's object.
TEST_F(Triggers, MessagesReachTheBodyObjectOfAChildCollider) {
    GameObject& squad = Make("squad", {0, 0, 0});
    squad.AddComponent<Rigidbody>().SetIsKinematic(true);
    auto& squadLog = squad.AddComponent<MessageLog>();
    GameObject& child = engine.CreateGameObject("pencil", &squad.GetTransform());
    child.AddComponent<SphereCollider>().IsTrigger = true;
    auto& childLog = child.AddComponent<MessageLog>();
    StaticBox("obstacle", {0.5f, 0, 0});
    Step();
    EXPECT_EQ(childLog.Take(), "enter:obstacle");
    EXPECT_EQ(squadLog.Take(), "enter:obstacle");
}

// Both sides move, but they share one pair: a pair found once from each side would show up here as
// "enter:b enter:b".
TEST_F(Triggers, TwoMovingTriggersMeetOnce) {
    GameObject& a = Mover("a", {0, 0, 0});
    GameObject& b = Mover("b", {0.8f, 0, 0});
    auto& logA = a.AddComponent<MessageLog>();
    auto& logB = b.AddComponent<MessageLog>();
    Step();
    EXPECT_EQ(logA.Take(), "enter:b");
    EXPECT_EQ(logB.Take(), "enter:a");
}

// Disabling the collider (or its object) ends the pair with an exit on the next fixed step,
// told to whichever side is still active; destroying it ends the pair in silence.
TEST_F(Triggers, ColliderGoingAwayWhileOverlapping) {
    // Remove is a plain function pointer, so its lambdas capture nothing and get the engine and
    // the coin as arguments. PencilHears leaves out a leading stay, which the loop cuts off before
    // comparing.
    struct Case {
        const char* Name;
        void (*Remove)(Engine&, GameObject& coin);
        const char* PencilHears;
        const char* CoinHears;
    };
    const Case cases[] = {
        {"collider disabled", [](Engine&, GameObject& coin) { coin.GetComponent<BoxCollider>()->SetEnabled(false); }, "exit:coin",
         "exit:pencil"},
        {"object deactivated", [](Engine&, GameObject& coin) { coin.SetActive(false); }, "exit:coin", ""},
        {"object destroyed", [](Engine& e, GameObject& coin) { e.Destroy(coin); }, "", ""},
    };
    for (const Case& c : cases) {
        // This engine hides the fixture's one, so objects left by one case cannot overlap those of
        // the next.
        Engine engine;
        GameObject& pencil = engine.CreateGameObject("pencil");
        pencil.AddComponent<Rigidbody>().SetIsKinematic(true);
        pencil.AddComponent<SphereCollider>().IsTrigger = true;
        auto& pencilLog = pencil.AddComponent<MessageLog>();
        GameObject& coin = engine.CreateGameObject("coin");
        coin.AddComponent<BoxCollider>().IsTrigger = true;
        // The log dies with the coin in the destroy case. A Ref can be tested for that afterwards,
        // where a plain reference would dangle.
        Ref<MessageLog> coinLog(coin.AddComponent<MessageLog>());
        engine.Step(PhysicsTest::kStep);
        ASSERT_EQ(pencilLog.Take(), "enter:coin") << c.Name;
        // Drops the coin's own enter, so that only messages caused by the removal are compared
        // below.
        coinLog->Take();
        c.Remove(engine, coin);
        engine.Step(PhysicsTest::kStep);  // a destroy lands at the end of this frame
        engine.Step(PhysicsTest::kStep);
        // After a destroy this reads "stay:coin", 9 characters. The cut takes 10, to include the
        // space before a following message, and is capped at the size because substr throws when
        // it starts past the end.
        std::string pencilHeard = pencilLog.Take();
        // A destroy lands at the end of the frame, which still overlapped.
        if (pencilHeard.rfind("stay:coin", 0) == 0) pencilHeard = pencilHeard.substr(std::min<size_t>(pencilHeard.size(), 10));
        EXPECT_EQ(pencilHeard, c.PencilHears) << c.Name;
        if (coinLog) {
            EXPECT_EQ(coinLog->Take(), c.CoinHears) << c.Name;
        }
        engine.Step(PhysicsTest::kStep);
        EXPECT_EQ(pencilLog.Take(), "") << c.Name;
    }
}

// Nothing moves here; switching the collider off and on is enough to end the pair and start a new
// one. The log is read once, at the end, so the single string also proves the order.
TEST_F(Triggers, ReenabledColliderEntersAgain) {
    GameObject& pencil = Mover("pencil", {0, 0, 0});
    GameObject& coin = StaticBox("coin", {0, 0, 0}, glm::vec3(1.0f), true);
    auto& log = pencil.AddComponent<MessageLog>();
    Step();
    auto* box = coin.GetComponent<BoxCollider>();
    box->SetEnabled(false);
    Step();
    box->SetEnabled(true);
    Step();
    EXPECT_EQ(log.Take(), "enter:coin exit:coin enter:coin");
}

TEST_F(Triggers, IgnoredPairIsSilentAndEndsWithExit) {
    GameObject& pencil = Mover("pencil", {0, 0, 0});
    GameObject& border = StaticBox("border", {0.5f, 0, 0}, glm::vec3(1.0f), true);
    auto& log = pencil.AddComponent<MessageLog>();
    auto& a = *pencil.GetComponent<SphereCollider>();
    auto& b = *border.GetComponent<BoxCollider>();
    Step();
    EXPECT_EQ(log.Take(), "enter:border");
    Physics::IgnoreCollision(a, b);
    // Set as (a, b) and asked as (b, a): the ignore holds for the pair in either order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(b, a));
    // Two steps, one exit: the ignored pair ends in the first and stays silent in the second,
    // though the objects still overlap.
    Step(2);
    EXPECT_EQ(log.Take(), "exit:border");
    // Passing false lifts the ignore. The overlap counts as new, so an enter follows and not a
    // stay.
    Physics::IgnoreCollision(a, b, false);
    Step();
    EXPECT_EQ(log.Take(), "enter:border");
}

TEST_F(Triggers, FlippingTheTriggerFlagSwapsMessageKinds) {
    GameObject& ball = Make("ball", {0, 0.4f, 0});
    ball.AddComponent<Rigidbody>(RigidbodyDesc{.UseGravity = false});
    ball.AddComponent<SphereCollider>();
    auto& log = ball.AddComponent<MessageLog>();
    GameObject& ground = StaticBox("ground", {0, -0.5f, 0}, {10, 1, 10});
    Step();
    EXPECT_EQ(log.Take(), "hit:ground");
    // The flag changes while the two touch. The collision has to be closed with its unhit before
    // the trigger pair opens, otherwise a listener would be left with a hit that never ends.
    ground.GetComponent<BoxCollider>()->IsTrigger = true;
    // Puts the ball back at its starting height, so the overlap is there whatever the solid
    // contact did to its position.
    ball.GetTransform().SetPosition({0, 0.4f, 0});
    Step();
    EXPECT_EQ(log.Take(), "unhit:ground enter:ground");
}

TEST_F(Triggers, EnginesKeepTheirOwnWorlds) {
    Engine other;
    other.CreateGameObject("far").AddComponent<BoxCollider>();
    Mover("pencil", {0, 0, 0});
    EXPECT_EQ(PhysicsWorld::Of(other).ColliderCount(), 1u);
    EXPECT_EQ(World().ColliderCount(), 1u);
    EXPECT_NE(&PhysicsWorld::Of(other), &World());
}

TEST_F(Triggers, GridFindsPairsAcrossCellsAndLargeColliders) {
    // With cells of 1, the 4 x 1 x 100 track spans at least 400 of them.
    World().Settings.CellSize = 1.0f;
    StaticBox("track", {0, -0.5f, 50}, {4, 1, 100}, true);  // far more cells than one collider may hold
    GameObject& pencil = Mover("pencil", {0.95f, 0, 30}, 0.1f);
    StaticBox("straddling", {1.0f, 0, 30}, glm::vec3(0.1f), true);  // on a cell border
    auto& log = pencil.AddComponent<MessageLog>();
    Step();
    const std::string heard = log.Take();
    EXPECT_NE(heard.find("enter:track"), std::string::npos) << heard;
    EXPECT_NE(heard.find("enter:straddling"), std::string::npos) << heard;
    // Moving far along the track keeps the large one and loses the small one.
    pencil.GetTransform().SetPosition({0, 0, 80});
    Step();
    const std::string later = log.Take();
    EXPECT_NE(later.find("stay:track"), std::string::npos) << later;
    EXPECT_NE(later.find("exit:straddling"), std::string::npos) << later;
    // The searches above accept either order; equal length then rules out any third message.
    EXPECT_EQ(later.size(), std::string("stay:track exit:straddling").size()) << later;
}

// Objects made and freed earlier (a panel's, a preview's) leave their slots to be reused in
// another order: the messages still come in the order the colliders were made.
TEST_F(Triggers, MessagesComeInMakingOrderWhateverSlotsWereFreedBefore) {
    // Makes and destroys the given number of objects far away, then returns what a new pencil
    // hears on meeting three boxes made in the order a, b, c.
    const auto enters = [this](int freedBefore) {
        std::vector<GameObject*> gone;
        for (int i = 0; i < freedBefore; ++i) gone.push_back(&Make("gone", {50, 0, 0}));
        for (GameObject* go : gone) engine.Destroy(*go);
        // Destroys land at the end of a frame, so without this step the new objects would be made
        // before the old slots are free.
        Step();
        GameObject& pencil = Mover("pencil", {-3, 0, 0});
        auto& log = pencil.AddComponent<MessageLog>();
        std::vector<GameObject*> made;
        for (const char* name : {"a", "b", "c"}) made.push_back(&StaticBox(name, {0, 0, 0}, glm::vec3(1.0f), true));
        pencil.GetTransform().SetPosition({0, 0, 0});
        Step();
        const std::string out = log.Take();
        // The runs share one engine. Boxes left here would be heard by the next run's pencil as
        // extra enters.
        engine.Destroy(pencil);
        for (GameObject* go : made) engine.Destroy(*go);
        Step();
        return out;
    };
    // The run with nothing freed is checked against fixed text first, so the later runs cannot all
    // agree on a wrong order.
    const std::string plain = enters(0);
    EXPECT_EQ(plain, "enter:a enter:b enter:c");
    for (int freed : {1, 3, 4, 7}) EXPECT_EQ(enters(freed), plain) << freed << " objects freed before";
}

}  // namespace
}  // namespace platform::physics
