/*
 * Checks shuffling, slicing and the scoped seeding of random numbers. ArrayExt returns new
 * vectors, whereas ListExt shuffles in place and, when given a seed, seeds the process-wide
 * platform::Random::Global(). Tests that touch that generator save and restore its state around
 * their checks, because other code in the process draws from it too.
 */
#include "core/utils/array_ext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace core {
namespace {

std::vector<int> Iota(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 0);
    return v;
}

// Takes copies, so sorting them leaves the caller's order alone.
bool SameElements(std::vector<int> a, std::vector<int> b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

TEST(ArrayExt, ShuffleReturnsAPermutationAndLeavesInput) {
    const std::vector<int> data = Iota(50);
    const auto shuffled = ArrayExt::Shuffle(data);
    EXPECT_EQ(data, Iota(50));
    EXPECT_TRUE(SameElements(shuffled, data));
    EXPECT_TRUE(ArrayExt::Shuffle(std::vector<int>{}).empty());
}

TEST(ArrayExt, SeededShuffleRepeats) {
    const std::vector<int> data = Iota(50);
    const auto a = ArrayExt::Shuffle(data, 42);
    EXPECT_EQ(a, ArrayExt::Shuffle(data, 42));
    EXPECT_NE(a, ArrayExt::Shuffle(data, 43));
    EXPECT_NE(a, data);
    EXPECT_TRUE(SameElements(a, data));
    // std::mt19937 is fixed by the standard, so this order holds on every build.
    EXPECT_EQ(ArrayExt::Shuffle(Iota(6), 1), (std::vector<int>{4, 5, 0, 2, 3, 1}));
}

TEST(ArrayExt, SubArray) {
    const std::vector<int> data = Iota(5);
    EXPECT_EQ(ArrayExt::SubArray(data, 1, 3), (std::vector<int>{1, 2, 3}));
    // A start equal to the size is valid with length 0; a start of 6 is refused even then.
    EXPECT_TRUE(ArrayExt::SubArray(data, 5, 0).empty());
    EXPECT_THROW(ArrayExt::SubArray(data, 3, 3), std::out_of_range);
    EXPECT_THROW(ArrayExt::SubArray(data, 6, 0), std::out_of_range);
    // 1 + SIZE_MAX wraps round to 0, so a check that simply adds start and length would let this
    // through.
    EXPECT_THROW(ArrayExt::SubArray(data, 1, SIZE_MAX), std::out_of_range);
}

TEST(ListExt, SeededShuffleRepeatsAndLeavesTheGlobalSeeded) {
    auto& global = platform::Random::Global();
    const platform::Random::State before = global.GetState();

    std::vector<int> a = Iota(30), b = Iota(30);
    ListExt::Shuffle(a, 7);
    // The next draw after each shuffle is compared below, which shows where the shuffle left the
    // generator.
    const uint32_t afterA = global.NextUInt();
    ListExt::Shuffle(b, 7);
    const uint32_t afterB = global.NextUInt();
    EXPECT_EQ(a, b);
    EXPECT_NE(a, Iota(30));
    EXPECT_TRUE(SameElements(a, Iota(30)));
    EXPECT_EQ(afterA, afterB);  // the global generator carries on from the seed

    std::vector<int> c = Iota(30);
    ListExt::Shuffle(c);
    EXPECT_TRUE(SameElements(c, Iota(30)));
    global.SetState(before);
}

TEST(PredictableRandom, SeedsThenRestoresOnce) {
    auto& global = platform::Random::Global();
    global.InitState(99);
    const platform::Random::State before = global.GetState();
    uint32_t first = 0;
    {
        PredictableRandom scope(5);
        first = global.NextUInt();
        // Restores the state early. The destructor must then do nothing, or it would wipe out the
        // draw that follows.
        scope.Dispose();
        EXPECT_EQ(global.GetState(), before);
        global.NextUInt();  // draws after Dispose are not undone by the destructor
    }
    EXPECT_NE(global.GetState(), before);

    global.SetState(before);
    {
        // Without Dispose the destructor does the restoring. The same seed must give the same
        // first draw as before.
        PredictableRandom scope(5);
        EXPECT_EQ(global.NextUInt(), first);
    }
    EXPECT_EQ(global.GetState(), before);
}

}  // namespace
}  // namespace core
