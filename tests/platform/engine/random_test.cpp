/*
 * Checks that Random repeats its sequence for equal seeds or a restored state, and keeps within
 * its ranges.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Random, SameSeedSameSequenceAndStateRestores) {
    Random a(42), b(42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(a.NextUInt(), b.NextUInt());
    const Random::State saved = a.GetState();
    const int first = a.Range(0, 1000);
    a.Range(0, 1000);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000), first);
}

TEST(Random, RangesStayInBounds) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(-3, 4);
        EXPECT_GE(v, -3);
        EXPECT_LT(v, 4);
        const float f = r.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    // Integer ranges leave out the upper bound, so this one is empty; the lower bound comes back.
    EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace platform
