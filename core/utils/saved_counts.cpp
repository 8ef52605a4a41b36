/*
 * Pulls a saved number back to the nearer end of its range and logs a warning when it had to.
 */
#include "core/utils/saved_counts.h"

#include "platform/log/log.h"

namespace core {

int SavedCounts::Clamp(int value, int low, int high, std::string_view what) {
    if (value >= low && value <= high) return value;
    // With 1..50, 70 reads as 50 and -3 as 1.
    const int clamped = value < low ? low : high;
    platform::Log::Warning(platform::Str("Saved ", what, " ", value, " is outside ", low, "..", high, "; read as ", clamped));
    return clamped;
}

}  // namespace core
