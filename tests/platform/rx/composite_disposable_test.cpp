/*
 * Checks when a bag of disposables runs its items: in insertion order on Dispose, and at once when
 * one is removed. Clear empties the bag but leaves it open, where Dispose closes it for good.
 */
#include "platform/rx/composite_disposable.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::rx {

TEST(CompositeDisposable, DisposesInOrderAndLateAdditionsAtOnce) {
    std::string log;
    CompositeDisposable bag;
    bag.Add(MakeDisposable([&] { log += "a"; }));
    auto b = AddTo(MakeDisposable([&] { log += "b"; }), bag);
    bag.Add(MakeDisposable([&] { log += "c"; }));
    EXPECT_EQ(bag.Count(), 3u);
    EXPECT_TRUE(bag.Remove(b));
    EXPECT_FALSE(bag.Remove(b));
    EXPECT_EQ(log, "b");
    bag.Dispose();
    // Remove already ran b, so Dispose adds only a and c.
    EXPECT_EQ(log, "bac");
    EXPECT_EQ(bag.Count(), 0u);
    // Over this late Add and the repeated Dispose, d must be logged exactly once.
    bag.Add(MakeDisposable([&] { log += "d"; }));
    bag.Dispose();
    EXPECT_EQ(log, "bacd");
    EXPECT_TRUE(bag.IsDisposed());
}

TEST(CompositeDisposable, ClearKeepsTheBagUsable) {
    std::string log;
    CompositeDisposable bag;
    // An item that adds to the bag while it is cleared: the new one stays for later.
    bag.Add(MakeDisposable([&] {
        log += "a";
        bag.Add(MakeDisposable([&] { log += "n"; }));
    }));
    bag.Clear();
    EXPECT_EQ(log, "a");
    EXPECT_FALSE(bag.IsDisposed());
    EXPECT_EQ(bag.Count(), 1u);
    bag.Dispose();
    EXPECT_EQ(log, "an");
}

}  // namespace platform::rx
