// The hub on its own: state records, subscribers by state type, event dispatch; and
// the session record.
#include "gamecore/states/state_manager_proxy.h"

#include <gtest/gtest.h>

#include "gamecore/states/game_states.h"
#include "gamecore/states/session_args.h"

namespace gamecore {
namespace {

// Adds nothing to MenuState. As its subclass it is a state that handlers listed under MenuState
// and under GameMenuState both have to receive.
class GameMenuState : public MenuState {};

TEST(StateManagerProxyTest, RecordsTheCurrentAndTheLastLeftStateInEitherOrder) {
    StateManagerProxy hub;
    auto a = std::make_shared<LevelStartState>();
    auto b = std::make_shared<SubLevelStartState>();
    EXPECT_EQ(hub.CurrentState(), nullptr);
    EXPECT_EQ(hub.PreviewState(), nullptr);

    // Neither pointer is set before the first entry. Leaving a before b enters has to keep a as
    // the last left state, while b's entry fills the current one.
    hub.OnStateEnter(*a);
    hub.OnStateExit(*a);  // exit, then entry
    hub.OnStateEnter(*b);
    EXPECT_EQ(hub.CurrentState(), b.get());
    EXPECT_EQ(hub.PreviewState(), a.get());

    // Here a becomes current while b has not been left yet. The late exit of b may record b as the
    // last left state, but must not clear the current one, which is already a.
    hub.OnStateEnter(*a);  // entry first, then the old state's exit
    hub.OnStateExit(*b);
    EXPECT_EQ(hub.CurrentState(), a.get());
    EXPECT_EQ(hub.PreviewState(), b.get());

    // Leaving the current state with no successor leaves null as current and overwrites the last
    // left state, b, with a. That is why releasing b next does not disturb the record, and a is
    // still held by this test.
    hub.OnStateExit(*a);
    EXPECT_EQ(hub.CurrentState(), nullptr);
    b.reset();
    EXPECT_EQ(hub.PreviewState(), a.get());
}

TEST(StateManagerProxyTest, SubscribersAreCalledForTheirStateTypeAndItsSubclasses) {
    StateManagerProxy hub;
    std::vector<std::string> calls;
    // The list is taken by reference, so subscriptions made here are the ones the hub calls on
    // entry.
    auto& enter = hub.StateEnterSubscribers();
    enter.Subscribe<MenuState>([&](BaseGameState&) { calls.push_back("menu"); });
    const auto every = enter.Subscribe([&](BaseGameState&) { calls.push_back("any"); });
    enter.Subscribe<GameMenuState>([&](BaseGameState&) { calls.push_back("game menu"); });
    // The same type and an equal handler a second time make a second subscription with its own
    // token, not a replacement. That is why "game menu" is expected twice below.
    const auto twice = enter.Subscribe<GameMenuState>([&](BaseGameState&) { calls.push_back("game menu"); });
    hub.StateExitSubscribers().Subscribe<MenuState>([&](BaseGameState&) { calls.push_back("menu exit"); });

    auto game = std::make_shared<GameMenuState>();
    auto plain = std::make_shared<MenuState>();
    auto start = std::make_shared<LevelStartState>();
    // A GameMenuState matches three keys: MenuState, the untyped one and its own type. The calls
    // are expected in the order in which the keys were first subscribed, which here is neither
    // base first nor most derived first.
    hub.OnStateEnter(*game);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu", "any", "game menu", "game menu"}));
    calls.clear();
    // Entering plain gives "menu" and "any" but not "game menu", since a base state does not match
    // a subclass key. Entering start gives only "any". Leaving start gives nothing, because the
    // exit list has just a MenuState handler, and leaving plain gives "menu exit".
    hub.OnStateEnter(*plain);
    hub.OnStateEnter(*start);
    hub.OnStateExit(*start);
    hub.OnStateExit(*plain);
    EXPECT_EQ(calls, (std::vector<std::string>{"menu", "any", "any", "menu exit"}));

    // A token ends one subscription once, and only through the type it was subscribed under. The
    // second try and the two wrong keys return false and must leave the handlers in place.
    EXPECT_TRUE(enter.Unsubscribe<GameMenuState>(twice));
    EXPECT_FALSE(enter.Unsubscribe<GameMenuState>(twice));
    EXPECT_FALSE(enter.Unsubscribe<LevelStartState>(every));  // no such key
    EXPECT_FALSE(enter.Unsubscribe<MenuState>(every));        // listed under another key
    EXPECT_TRUE(enter.Unsubscribe(every));
    calls.clear();
    hub.OnStateEnter(*game);
    // Of the two equal handlers the one without the removed token stays, so "game menu" still
    // comes once.
    EXPECT_EQ(calls, (std::vector<std::string>{"menu", "game menu"}));
}

TEST(StateManagerProxyTest, ConnectedSubscribersEndWithTheirHandleUnderTheirKey) {
    std::vector<std::string> calls;
    platform::Subscription outlives;
    {
        StateManagerProxy hub;
        auto& enter = hub.StateEnterSubscribers();
        auto menu = std::make_shared<GameMenuState>();
        {
            // Connect returns an owning handle, unlike the plain token of Subscribe, so this
            // subscription lasts until the inner block ends.
            platform::Subscription typed =
                enter.Connect<MenuState>([&](BaseGameState&) { calls.push_back("menu"); });
            platform::Subscription every = enter.Connect([&](BaseGameState&) { calls.push_back("any"); });
            // The first entry reaches both handlers. After the reset of the untyped handle the
            // second entry reaches only "menu", and after the block the third reaches none, which
            // makes three calls in total.
            hub.OnStateEnter(*menu);
            every.Reset();
            hub.OnStateEnter(*menu);
        }
        hub.OnStateEnter(*menu);
        EXPECT_EQ(calls, (std::vector<std::string>{"menu", "any", "menu"}));
        // Moved into the outer variable, this handle is still alive when the hub is destroyed at
        // the end of the block.
        outlives = hub.StateExitSubscribers().Connect<MenuState>([](BaseGameState&) {});
    }
    outlives.Reset();  // the hub is gone: nothing to end
}

TEST(StateManagerProxyTest, AHandlerMaySubscribeWhileTheEventRuns) {
    StateManagerProxy hub;
    int late = 0;
    auto& enter = hub.StateEnterSubscribers();
    // Both inner subscriptions are made in the middle of a dispatch. The one under the running
    // handler's own key joins a list that was copied before the calls, so it misses this event.
    // The one under MenuState creates a key that the dispatch has yet to visit, so it runs: late
    // is 1, not 0 or 2.
    enter.Subscribe([&](BaseGameState&) {
        enter.Subscribe([&](BaseGameState&) { ++late; });
        enter.Subscribe<MenuState>([&](BaseGameState&) { ++late; });
    });
    auto menu = std::make_shared<MenuState>();
    hub.OnStateEnter(*menu);
    EXPECT_EQ(late, 1);  // the new key is reached; the copied list is not
}

TEST(StateManagerProxyTest, EventsWithoutHandlersAreDropped) {
    StateManagerProxy hub;
    int completes = 0;
    // The event is raised three times: before a handler is added, while one is present and after
    // its removal. Only the middle one counts, and the other two must pass without effect.
    hub.OnLevelComplete();
    const auto token = hub.OnLevelCompleteEvent().Add([&] { ++completes; });
    hub.OnLevelComplete();
    hub.OnLevelCompleteEvent().Remove(token);
    hub.OnLevelComplete();
    EXPECT_EQ(completes, 1);
}

// A record type that the session is never given, so a lookup for it has to fail even while another
// record is present.
struct OtherRecord : core::UIPanelData {};

TEST(SessionArgsTest, GetOrCreateKeepsOneRecordPerTypeAndClearEmptiesTheSession) {
    SessionArgs session;
    EXPECT_EQ(session.GetWidgetArgs<MoneyProfitData>(), nullptr);
    // The first call creates the record and the second returns the same pointer, so the list holds
    // one entry.
    auto money = session.GetOrCreateWidgetArgs<MoneyProfitData>();
    EXPECT_EQ(session.GetOrCreateWidgetArgs<MoneyProfitData>(), money);
    EXPECT_EQ(session.WidgetArgs().size(), 1u);
    EXPECT_EQ(session.GetWidgetArgs<OtherRecord>(), nullptr);
    // A lookup by the base type finds the derived record, so the match is by convertibility and
    // not by exact type.
    EXPECT_EQ(session.GetWidgetArgs<core::UIPanelData>(), money);
    money->Multiplier = 2;
    EXPECT_TRUE(money->HasMultiplier());
    session.IsWin = true;
    session.RestartsCount = 2;
    // Clear resets the plain fields as well as the records: the win flag, the restart count of 2
    // and the money record all go.
    session.Clear();
    EXPECT_FALSE(session.IsWin);
    EXPECT_EQ(session.RestartsCount, 0);
    EXPECT_TRUE(session.WidgetArgs().empty());
}

}  // namespace
}  // namespace gamecore
