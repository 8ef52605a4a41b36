/*
 * Pins down the lifetime rules of a move-only style handle that ends its subscription when it is
 * reset, reassigned or destroyed, and does nothing when empty. The same handle is tried on plain
 * signals, a signal bus with a child, a debug option registry and an rx subject. For each of
 * these, both orders are covered: the handle ending first and the source going first. Plain
 * signals are also tested with handles that end while a raise is running.
 */
#include "platform/common/subscription.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/debug/debug_options.h"
#include "platform/di/signal_bus.h"
#include "platform/rx/rx.h"
#include "platform/signal/signal.h"

namespace platform {
namespace {

struct Ping {
    int Value = 0;
};

TEST(Subscription, EmptyByDefaultAndResetOnEmptyIsHarmless) {
    Subscription s;
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(s);
    s.Reset();
    s.Reset();
    // Wrapping a null DisposablePtr gives the same inactive state as default construction.
    Subscription fromNull{DisposablePtr()};
    EXPECT_FALSE(fromNull.IsActive());
}

TEST(Subscription, EndsWhenItGoesOutOfScope) {
    Signal<int> signal;
    int calls = 0;
    {
        Subscription s = signal.Connect([&](int) { ++calls; });
        EXPECT_TRUE(s.IsActive());
        signal.Raise(1);
    }
    signal.Raise(2);
    EXPECT_EQ(calls, 1);
    // The slot must be gone from the signal, not merely skipped when raising.
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(Subscription, ResetEndsNowAndTwiceDoesNothingMore) {
    Signal<> signal;
    int first = 0, second = 0;
    Subscription a = signal.Connect([&] { ++first; });
    Subscription b = signal.Connect([&] { ++second; });
    a.Reset();
    EXPECT_FALSE(a.IsActive());
    a.Reset();  // must not touch b's slot
    signal.Raise();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(Subscription, MoveCarriesTheSubscriptionAndEmptiesTheSource) {
    Signal<> signal;
    int calls = 0;
    Subscription a = signal.Connect([&] { ++calls; });
    Subscription b = std::move(a);
    EXPECT_FALSE(a.IsActive());  // NOLINT(bugprone-use-after-move): moved-from is empty
    EXPECT_TRUE(b.IsActive());
    a.Reset();  // the moved-from handle ends nothing
    signal.Raise();
    EXPECT_EQ(calls, 1);

    // Destroying the optional's content has to end the subscription, with no call to the handle's
    // own Reset.
    std::optional<Subscription> holder;
    holder.emplace(std::move(b));
    signal.Raise();
    EXPECT_EQ(calls, 2);
    holder.reset();
    signal.Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Subscription, AssigningEndsTheOldOneAndKeepsTheNew) {
    Signal<> signal;
    std::string calls;
    Subscription s = signal.Connect([&] { calls += "old "; });
    // The right side is evaluated first, so both handlers are connected for a moment; the
    // assignment then ends the old one.
    s = signal.Connect([&] { calls += "new "; });
    signal.Raise();
    EXPECT_EQ(calls, "new ");
    // Assigning an empty handle works like Reset.
    s = Subscription();
    signal.Raise();
    EXPECT_EQ(calls, "new ");
}

TEST(Subscription, SelfMoveKeepsTheSubscription) {
    Signal<> signal;
    int calls = 0;
    Subscription s = signal.Connect([&] { ++calls; });
    // Makes source and target of the move the same object. An assignment that ended the target
    // before taking over the source would lose the subscription here.
    Subscription& same = s;
    s = std::move(same);
    EXPECT_TRUE(s.IsActive());
    signal.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Subscription, EndingInsideARaiseOfTheSameSignal) {
    Signal<> signal;
    std::string calls;
    Subscription self, later;
    self = signal.Connect([&] {
        calls += "self ";
        self.Reset();   // ends itself while it runs
        later.Reset();  // and one that has not run yet in this raise
    });
    // Connected after self, so it has not had its turn when self resets it during the first raise.
    later = signal.Connect([&] { calls += "later "; });
    Subscription kept = signal.Connect([&] { calls += "kept "; });
    signal.Raise();
    signal.Raise();
    // The first raise runs self and kept, the second only kept.
    EXPECT_EQ(calls, "self kept kept ");
}

TEST(Subscription, AHandlerMayDropItsOwnHandleByReassigning) {
    Signal<> signal;
    int calls = 0;
    Subscription s;
    s = signal.Connect([&] {
        ++calls;
        // Replaces the handler that is running at this moment, so its subscription ends in the
        // middle of its own call.
        s = signal.Connect([&] { calls += 10; });
    });
    signal.Raise();  // the newcomer runs from the next raise
    signal.Raise();
    // The first raise adds 1 and the second 10. Had the newcomer already run in the first raise,
    // the sum would be 21.
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(signal.Count(), 1u);
}

TEST(Subscription, SignalDestroyedFirst) {
    Subscription s;
    {
        Signal<> signal;
        s = signal.Connect([] {});
    }
    // Active means that the handle still holds a subscription, not that the signal is still alive.
    EXPECT_TRUE(s.IsActive());
    s.Reset();  // nothing left to end
    EXPECT_FALSE(s.IsActive());
}

TEST(Subscription, SignalDestroyedByItsOwnHandlerWhileTheHandleEnds) {
    auto signal = std::make_unique<Signal<>>();
    Subscription s;
    s = signal->Connect([&] {
        signal.reset();
        s.Reset();  // the raise still holds the slot list
    });
    // The signal is destroyed while this call is on the stack, so once the handler returns, the
    // raise can rely only on what it holds itself.
    signal->Raise();
    EXPECT_EQ(signal, nullptr);
    EXPECT_FALSE(s.IsActive());
}

TEST(Subscription, HandlesInAVectorEndTogether) {
    Signal<> signal;
    std::vector<Subscription> bag;
    for (int i = 0; i < 3; ++i) bag.push_back(signal.Connect([] {}));  // regrowth moves them
    // A move that ended its subscription during regrowth would leave fewer than 3.
    EXPECT_EQ(signal.Count(), 3u);
    bag.clear();
    EXPECT_FALSE(signal.HasSubscribers());
}

TEST(Subscription, BusConnectEndsThroughTheBus) {
    di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    int sum = 0;
    {
        Subscription s = bus.Connect<Ping>([&](const Ping& p) { sum += p.Value; });
        // A handler may also ignore the payload. Ping{1} adds 1 through the first handler and 100
        // through this one; Ping{2} comes after both have ended.
        Subscription unit = bus.Connect<Ping>([&] { sum += 100; });
        bus.Fire(Ping{1});
        EXPECT_EQ(bus.SubscriberCount<Ping>(), 2u);
    }
    bus.Fire(Ping{2});
    EXPECT_EQ(sum, 101);
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 0u);
}

TEST(Subscription, BusConnectThroughAChildForgetsTheForwardedEntry) {
    di::SignalBus parent;
    parent.DeclareSignal<Ping>();
    auto child = std::make_unique<di::SignalBus>(&parent);
    int calls = 0;
    // Ping is declared only on the parent, so the child forwards the connection there and firing
    // on the parent reaches this handler.
    Subscription s = child->Connect<Ping>([&] { ++calls; });
    parent.Fire(Ping{});
    s.Reset();
    parent.Fire(Ping{});
    EXPECT_EQ(calls, 1);
    // The entry held by the parent must go too, not only the child's record of it.
    EXPECT_EQ(parent.SubscriberCount<Ping>(), 0u);

    // Child gone first: its disposal ended the forwarded subscription, and the handle
    // no longer reaches it.
    s = child->Connect<Ping>([&] { ++calls; });
    child.reset();
    parent.Fire(Ping{});
    EXPECT_EQ(calls, 1);
    s.Reset();
}

TEST(Subscription, BusGoneOrDisposedFirst) {
    Subscription s;
    {
        di::SignalBus bus;
        bus.DeclareSignal<Ping>();
        s = bus.Connect<Ping>([] {});
    }
    s.Reset();

    di::SignalBus disposed;
    disposed.DeclareSignal<Ping>();
    disposed.Dispose();
    // Connecting to a disposed bus yields an inactive handle.
    EXPECT_FALSE(disposed.Connect<Ping>([] {}).IsActive());
}

TEST(Subscription, DebugOptionsConnectRemovesTheGroup) {
    Subscription s;
    {
        debug::DebugOptions options;
        s = options.Connect({debug::DebugOptions::Action("Cat", "Go", [] {})});
        // Add returns a token that must be passed to Remove, whereas Connect returns a handle that
        // removes its group itself.
        const auto other = options.Add({debug::DebugOptions::Action("Cat", "Stay", [] {})});
        EXPECT_NE(options.Find("Cat", "Go"), nullptr);
        s.Reset();
        EXPECT_EQ(options.Find("Cat", "Go"), nullptr);
        // Ending the handle removes its own group only, even within the same category.
        EXPECT_NE(options.Find("Cat", "Stay"), nullptr);
        // Reconnects so that the handle is still active when the registry is destroyed at the end
        // of the block.
        s = options.Connect({debug::DebugOptions::Action("Cat", "Again", [] {})});
        options.Remove(other);
    }
    s.Reset();  // the registry is gone
}

TEST(Subscription, TakesAnRxSubscription) {
    rx::Subject<int> subject;
    int sum = 0;
    {
        Subscription s = subject.Subscribe([&](int v) { sum += v; });
        subject.OnNext(1);
    }
    subject.OnNext(2);
    EXPECT_EQ(sum, 1);
    EXPECT_FALSE(subject.HasObservers());

    // The subject gone first: ending stays safe.
    Subscription late;
    {
        rx::Subject<int> gone;
        // The handle is declared outside this block, so it outlives the subject it came from.
        late = gone.Subscribe([](int) {});
    }
    late.Reset();
}

}  // namespace
}  // namespace platform
