#pragma once
// Counts and indexes kept in saved records (level index, attempts, upgrade levels, the
// picture index ...). What a record reads is clamped to a sane range and counts grow
// saturating at Max, so the code that adds one or two to them never overflows, whatever
// a damaged or edited save held.

#include <string_view>

namespace core {

class SavedCounts {
public:
    // Far beyond any real play, and far enough below the int range for a few additions.
    static constexpr int Max = 1'000'000'000;

    // `value` within [low, high]; a value outside is logged as a warning naming `what`.
    static int Clamp(int value, int low, int high, std::string_view what);
    // value + 1, no more than Max.
    static int Increment(int value) { return value >= Max ? Max : value + 1; }
};

}  // namespace core
