/*
 * Checks that subscriptions are grouped under keys and can be ended one key at a time or all
 * together. Each test subscribes lambdas to one shared source, frees some keys, then pushes a
 * value and reads the counters to see which lambdas still ran. Because the counters move only when
 * the source emits, a test must push after freeing to prove anything about delivery.
 */
#include "core/utils/subscribers_container.h"

#include <gtest/gtest.h>

#include "platform/rx/subject.h"

namespace core {
namespace {

class SubscribersContainerTest : public ::testing::Test {
protected:
    void Push() { m_source.OnNext(1); }
    platform::rx::Subject<int> m_source;
    SubscribersContainer m_container;
    int m_shown = 0, m_default = 0;
};

TEST_F(SubscribersContainerTest, FreeingAStageLeavesTheDefaultKeyActive) {
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    m_container.Subscribe(m_source, [this](int) { ++m_default; });
    m_container.FreeSubscribers(SubscriptionStage::Show);
    Push();
    EXPECT_EQ(m_shown, 0);
    EXPECT_EQ(m_default, 1);
    // The subscription made without a key sits outside Show, so it keeps the container non-empty.
    EXPECT_FALSE(m_container.IsEmpty());
}

TEST_F(SubscribersContainerTest, AFreedKeyStaysAndIsReused) {
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    m_container.FreeSubscribers(SubscriptionStage::Show);
    EXPECT_TRUE(m_container.IsEmpty());
    // IsEmpty looks at live subscriptions and KeyCount at keys: freeing one key ends its
    // subscriptions but leaves the key in place.
    EXPECT_EQ(m_container.KeyCount(), 1u);
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    EXPECT_EQ(m_container.KeyCount(), 1u);
    Push();
    EXPECT_EQ(m_shown, 1);
}

TEST_F(SubscribersContainerTest, FreeingUnknownKeysAndEmptyContainersDoesNothing) {
    m_container.FreeSubscribers(SubscriptionStage::Inactive);
    m_container.FreeAllSubscribers();
    EXPECT_TRUE(m_container.IsEmpty());
    EXPECT_EQ(m_container.KeyCount(), 0u);
}

TEST_F(SubscribersContainerTest, FreeAllEndsEverythingAndDropsTheKeys) {
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    m_container.Subscribe(m_source, [this](int) { ++m_default; });
    m_container.FreeAllSubscribers();
    Push();
    EXPECT_EQ(m_shown + m_default, 0);
    EXPECT_EQ(m_container.KeyCount(), 0u);
    EXPECT_FALSE(m_source.HasObservers());
}

TEST_F(SubscribersContainerTest, KeysOfDifferentEnumTypesWithEqualValuesDiffer) {
    enum class Other { Two = 2 };
    m_container.Subscribe(m_source, [this](int) { ++m_shown; }, SubscriptionStage::Show);
    m_container.Subscribe(m_source, [this](int) { ++m_default; }, Other::Two);
    // A key takes in the enum's type as well as its number, so this must not end the Show
    // subscription.
    m_container.FreeSubscribers(Other::Two);
    Push();
    EXPECT_EQ(m_shown, 1);
    EXPECT_EQ(m_default, 0);
}

}  // namespace
}  // namespace core
