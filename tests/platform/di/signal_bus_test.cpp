/*
 * Takes the signal bus from declaration to disposal. A signal type has to be declared on a bus
 * before it can be fired or subscribed to, and its declaration decides what gets logged when
 * nobody listens. Subscribing yields a token, which is later handed back to unsubscribe. The last
 * tests chain two buses, first through nested containers and then by passing the parent's address,
 * to show that a signal the child has not declared goes up to the parent, while the child's own
 * signal stays unknown there.
 */
#include "platform/di/signal_bus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/di/signal_bus_installer.h"
#include "platform/log/log.h"

namespace platform::di {
namespace {

struct PlayerDied {
    int Lives = 0;
};
struct LevelDone {};
// Left undeclared on every bus here, so each use of it takes the error path.
struct Unknown {};

TEST(SignalBus, PolicyTable) {
    struct Case {
        const char* Name;
        void (*Declare)(SignalDeclaration&);
        bool Subscribed;
        size_t Warnings;  // warning lines only
        size_t Errors;
    };
    const Case cases[] = {
        {"default", [](SignalDeclaration&) {}, false, 0, 0},
        {"optional", [](SignalDeclaration& d) { d.OptionalSubscriber(); }, false, 0, 0},
        {"optional", [](SignalDeclaration& d) { d.OptionalSubscriber(); }, true, 0, 0},
        {"warning", [](SignalDeclaration& d) { d.OptionalSubscriberWithWarning(); }, false, 1, 0},
        {"warning", [](SignalDeclaration& d) { d.OptionalSubscriberWithWarning(); }, true, 0, 0},
        {"require", [](SignalDeclaration& d) { d.RequireSubscriber(); }, false, 0, 1},
        {"require", [](SignalDeclaration& d) { d.RequireSubscriber(); }, true, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(Str(k.Name, k.Subscribed ? " with subscriber" : " without subscriber"));
        ScopedLogCapture log;
        SignalBus bus;
        SignalDeclaration declaration = bus.DeclareSignal<PlayerDied>();
        // The bus has already registered the signal at this point; the policy set on the returned
        // declaration still has to take effect in the Fire below.
        k.Declare(declaration);
        int got = -1;
        if (k.Subscribed) bus.Subscribe<PlayerDied>([&](const PlayerDied& s) { got = s.Lives; });

        EXPECT_NO_THROW(bus.Fire(PlayerDied{3}));
        EXPECT_EQ(got, k.Subscribed ? 3 : -1);
        EXPECT_EQ(log.Sink().Count(LogLevel::Error), k.Errors);
        // Counting at Warning takes in errors as well, so they are subtracted: "require" without a
        // subscriber logs one error, which gives 1 - 1 = 0 plain warnings.
        EXPECT_EQ(log.Sink().Count(LogLevel::Warning) - k.Errors, k.Warnings);
        if (k.Warnings + k.Errors > 0) {
            EXPECT_EQ(log.Sink().Count(LogLevel::Warning, "PlayerDied"), 1u);
        }
    }
}

TEST(SignalBus, UndeclaredSignalsAreConfigurationErrors) {
    SignalBus bus;
    EXPECT_THROW(bus.Fire(Unknown{}), SignalError);
    EXPECT_THROW(bus.Fire<Unknown>(), SignalError);
    EXPECT_THROW(bus.Subscribe<Unknown>([] {}), SignalError);
    EXPECT_FALSE(bus.TryFire<Unknown>());
    EXPECT_FALSE(bus.Unsubscribe<Unknown>(1));

    bus.DeclareSignal<LevelDone>();
    EXPECT_THROW(bus.DeclareSignal<LevelDone>(), SignalError);
    // True although nobody has subscribed: the result tells whether the signal is declared, not
    // whether a handler ran.
    EXPECT_TRUE(bus.TryFire<LevelDone>());
    try {
        // The throw itself is asserted above; this block is about the message, which has to name
        // the signal type.
        bus.Fire(Unknown{});
    } catch (const SignalError& e) {
        EXPECT_NE(std::string(e.what()).find("Unknown"), std::string::npos) << e.what();
    }
}

// The string records both who ran and in what order. Firing without an argument sends a default
// PlayerDied, so the first round adds "p0" and "b"; with the payload handler gone, the second adds
// only "b", and the third adds nothing: "p0bb".
TEST(SignalBus, HandlersWithAndWithoutPayloadAndUnsubscribe) {
    SignalBus bus;
    bus.DeclareSignal<PlayerDied>();
    std::string calls;
    const SignalToken withPayload =
        bus.Subscribe<PlayerDied>([&](const PlayerDied& s) { calls += "p" + std::to_string(s.Lives); });
    const SignalToken bare = bus.Subscribe<PlayerDied>([&] { calls += "b"; });
    bus.Fire<PlayerDied>();
    EXPECT_TRUE(bus.Unsubscribe<PlayerDied>(withPayload));
    EXPECT_FALSE(bus.Unsubscribe<PlayerDied>(withPayload));
    bus.Fire(PlayerDied{2});
    EXPECT_TRUE(bus.Unsubscribe<PlayerDied>(bare));
    bus.Fire(PlayerDied{3});
    EXPECT_EQ(calls, "p0bb");
    EXPECT_EQ(bus.SubscriberCount<PlayerDied>(), 0u);
}

TEST(SignalBus, SubscriptionChangesDuringFireAreSafe) {
    SignalBus bus;
    bus.DeclareSignal<LevelDone>();
    std::vector<std::string> calls;
    // Declared ahead of the handlers and captured by reference, because a token is known only once
    // Subscribe has returned.
    SignalToken self = 0, later = 0;
    self = bus.Subscribe<LevelDone>([&] {
        calls.push_back("self");
        // The handler goes on using its captures after removing itself, so the bus must keep the
        // running function alive until it returns.
        bus.Unsubscribe<LevelDone>(self);   // itself
        bus.Unsubscribe<LevelDone>(later);  // one that has not run yet
        bus.Subscribe<LevelDone>([&] { calls.push_back("added"); });
    });
    later = bus.Subscribe<LevelDone>([&] { calls.push_back("later"); });
    bus.Fire<LevelDone>();
    EXPECT_EQ(calls, (std::vector<std::string>{"self"}));
    bus.Fire<LevelDone>();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));
}

TEST(SignalBus, DisposedBusIgnoresEverything) {
    SignalBus bus;
    // With this policy a live bus would log an error once it had no subscriber, so the empty log
    // below shows that disposal silences even that.
    bus.DeclareSignal<LevelDone>().RequireSubscriber();
    int calls = 0;
    const SignalToken t = bus.Subscribe<LevelDone>([&] { ++calls; });
    bus.Dispose();
    ScopedLogCapture log;
    bus.Fire<LevelDone>();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_FALSE(bus.Unsubscribe<LevelDone>(t));
    // A disposed bus hands out token 0 instead of throwing.
    EXPECT_EQ(bus.Subscribe<LevelDone>([] {}), 0u);
}

TEST(SignalBus, ChildBusServesItsOwnSignalsAndForwardsTheRest) {
    Container parent;
    InstallSignalBus(parent);
    DeclareSignal<PlayerDied>(parent);
    auto child = parent.CreateSubContainer();
    InstallSignalBus(*child);
    DeclareSignal<LevelDone>(*child).RequireSubscriber();

    SignalBus& top = parent.Resolve<SignalBus>();
    SignalBus& local = child->Resolve<SignalBus>();
    ASSERT_NE(&top, &local);
    EXPECT_EQ(local.Parent(), &top);

    int died = 0, done = 0;
    local.Subscribe<PlayerDied>([&] { ++died; });  // forwarded to the parent's bus
    local.Subscribe<LevelDone>([&] { ++done; });
    top.Fire<PlayerDied>();
    local.Fire<PlayerDied>();
    local.Fire<LevelDone>();
    // One call comes from firing on the parent directly, the other from firing on the child, which
    // passes the signal up.
    EXPECT_EQ(died, 2);
    EXPECT_EQ(done, 1);
    EXPECT_THROW(top.Fire<LevelDone>(), SignalError);  // the child's signal stays in the child

    child->Dispose();  // ends the forwarded subscription
    EXPECT_EQ(top.SubscriberCount<PlayerDied>(), 0u);
    top.Fire<PlayerDied>();
    EXPECT_EQ(died, 2);
}

TEST(SignalBus, ForwardedUnsubscribeReachesTheParent) {
    SignalBus top;
    top.DeclareSignal<PlayerDied>();
    SignalBus local(&top);
    // The handler is stored in the parent, yet the token is given back to the child bus it was
    // obtained from.
    const SignalToken t = local.Subscribe<PlayerDied>([] {});
    EXPECT_EQ(top.SubscriberCount<PlayerDied>(), 1u);
    EXPECT_TRUE(local.Unsubscribe<PlayerDied>(t));
    EXPECT_EQ(top.SubscriberCount<PlayerDied>(), 0u);
}

}  // namespace
}  // namespace platform::di
