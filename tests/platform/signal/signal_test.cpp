/*
 * Checks a signal whose += returns a token, whose -= takes that token and tells whether it removed
 * a handler, and whose Raise calls handlers in the order added. Handlers may change the list or
 * destroy the signal during a Raise.
 */
#include "platform/signal/signal.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {

TEST(Signal, HandlersRunInOrderAndRemoveByToken) {
    Signal<int> s;
    std::string calls;
    s += [&](int v) { calls += "a" + std::to_string(v); };
    const SignalToken b = s += [&](int v) { calls += "b" + std::to_string(v); };
    s.Raise(1);
    EXPECT_TRUE(s -= b);
    EXPECT_FALSE(s -= b);
    s.Raise(2);
    EXPECT_EQ(calls, "a1b1a2");
}

TEST(Signal, ChangesDuringRaiseTakeEffectSafely) {
    Signal<> s;
    int added = 0, second = 0;
    SignalToken secondToken = 0;
    s += [&] {
        s -= secondToken;  // removed before it runs
        s += [&] { ++added; };
    };
    secondToken = s += [&] { ++second; };
    s.Raise();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(added, 0);
    s.Raise();
    // Each Raise adds one more handler; a 2 here would mean that the newest had run in the round
    // that added it.
    EXPECT_EQ(added, 1);
}

TEST(Signal, OwnerDestroyedInsideHandler) {
    auto owner = std::make_unique<Signal<>>();
    int after = 0;
    *owner += [&] { owner.reset(); };
    *owner += [&] { ++after; };
    owner->Raise();
    EXPECT_EQ(owner, nullptr);
}

}  // namespace platform
