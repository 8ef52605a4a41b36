/*
 * Implements the repeat policies, which pick a record once the authored list has been played
 * through. The queue and plain random policies work from the level index alone, while the unique
 * and half policies carry a shuffled list of positions between calls. Those two load the state,
 * answer a replay or step back from it, and otherwise take the next position and save. Positions
 * index the repeatable records, not the full list, so a change in that selection can make saved
 * ones stale.
 */
#include "gamecore/levels/repeat_levels_config.h"

#include <charconv>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/utils/array_ext.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"

namespace gamecore {

namespace {

// Maps any value into 0..count-1, for example -2 with count 3 to 1; count has to be above zero.
int PositiveModulo(int value, int count) {
    const int r = value % count;
    return r < 0 ? r + count : r;
}

std::vector<int> Indexes(int from, int to) {
    std::vector<int> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

bool AllInside(const std::vector<int>& indexes, int count) {
    for (int i : indexes)
        if (i < 0 || i >= count) return false;
    return true;
}

// Writes {2, 0, 1} as "2,0,1" and an empty list as "", which Load reads back as a finished cycle.
std::string Join(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ",";
        out += std::to_string(values[i]);
    }
    return out;
}

// The level asked for again (a replay) or the one before it (a step back) gets what it
// got last time, when the saved position still fits the list.
std::optional<int> SavedChoice(const RepeatCycleState& state, int level, int count) {
    // A fresh state has LastLevel -1, so no index from zero up matches and a new choice is made.
    if (level == state.LastLevel && state.LastIndex >= 0 && state.LastIndex < count) return state.LastIndex;
    // Going back three levels gives the same PreviousIndex as going back one. The callers return a
    // saved choice without saving, so a step back leaves the cycle where it was.
    if (level < state.LastLevel && state.PreviousIndex >= 0 && state.PreviousIndex < count) return state.PreviousIndex;
    return std::nullopt;
}

}  // namespace

RepeatCycleState RepeatCycleState::Load(platform::prefs::IPreferences* preferences, const std::string& prefix) {
    RepeatCycleState state;
    // Without a store each call begins from the defaults, so a cycling policy then shuffles afresh
    // for each level.
    if (!preferences) return state;
    state.LastIndex = preferences->GetInt(prefix + "rlli", 0);
    state.LastLevel = preferences->GetInt(prefix + "rlll", -1);
    state.PreviousIndex = preferences->GetInt(prefix + "rlpi", 0);
    const std::string text = preferences->GetString(prefix + "rlik", "");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // The whole piece has to be a number that fits an int: "3x", an empty piece between two
        // commas and an overflowing value all fail. One bad piece drops the whole list, and the
        // flag tells that apart from a cycle that was simply played out.
        if (ec != std::errc() || ptr != last) {
            state.RemainingReadable = false;
            state.Remaining.clear();
            break;
        }
        state.Remaining.push_back(value);
        start = end + 1;
    }
    return state;
}

void RepeatCycleState::Save(platform::prefs::IPreferences* preferences, const std::string& prefix) const {
    if (!preferences) return;
    preferences->SetString(prefix + "rlik", Join(Remaining));
    preferences->SetInt(prefix + "rlli", LastIndex);
    preferences->SetInt(prefix + "rlll", LastLevel);
    preferences->SetInt(prefix + "rlpi", PreviousIndex);
}

const LevelsConfigLevel* RepeatQueueLevelsConfig::GetRepeatLevel(int level, const Levels& levels) {
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty()) return nullptr;
    const int count = static_cast<int>(levels.size());
    // The first index past the list takes the first repeatable id: with 10 levels and 3 repeatable
    // ones, index 13 is back at the first.
    const std::string& id = repeatable[PositiveModulo(level - count, static_cast<int>(repeatable.size()))]->LevelId;
    for (const auto& record : levels)
        if (record.LevelId == id) return &record;
    return nullptr;
}

const LevelsConfigLevel* RepeatRandomLevelsConfig::GetRepeatLevel(int level, const Levels& levels) {
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty()) return nullptr;
    int draw = 0;
    {
        // The level index is the seed, so the same index and the same number of repeatable records
        // give the same draw with nothing saved. The inner block ends the seeded scope straight
        // after the draw.
        core::PredictableRandom scope(level);
        draw = platform::Random::Global().Range(0, static_cast<int>(repeatable.size()));
    }
    return repeatable[static_cast<size_t>(draw)];
}

const LevelsConfigLevel* RepeatRandomUniqueLevelsConfig::GetRepeatLevel(int level, const Levels& levels) {
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty()) return nullptr;
    const int count = static_cast<int>(repeatable.size());
    RepeatCycleState state = RepeatCycleState::Load(Preferences(), Prefix);

    // Saved positions come from an earlier run, maybe for a longer catalogue: they are
    // only used when they fit the list of now.
    const bool lastFits = state.LastIndex >= 0 && state.LastIndex < count;
    if (const auto saved = SavedChoice(state, level, count)) return repeatable[static_cast<size_t>(*saved)];

    // One position outside the list discards the rest of the cycle, because the cycle was shuffled
    // for a different number of records.
    if (!state.RemainingReadable || !AllInside(state.Remaining, count)) {
        platform::Log::Warning("The saved unique repeat cycle does not fit the level list; a new cycle starts");
        state.Remaining.clear();
    }
    if (state.Remaining.empty()) state.Remaining = core::ArrayExt::Shuffle(Indexes(0, count), level);

    int index = state.Remaining.front();
    state.Remaining.erase(state.Remaining.begin());
    // Keeps a new cycle from opening with the level that closed the last one. With {2, 0, 1} and
    // LastIndex 2, position 2 goes to the back, 0 is played and {1, 2} remains. When nothing else
    // remains, as with a single repeatable record, the position is played again.
    if (!state.Remaining.empty() && index == state.LastIndex) {
        state.Remaining.push_back(index);
        index = state.Remaining.front();
        state.Remaining.erase(state.Remaining.begin());
    }
    // Has to come before LastIndex is overwritten; a last position that no longer fits is stored
    // as 0.
    state.PreviousIndex = lastFits ? state.LastIndex : 0;
    state.LastIndex = index;
    state.LastLevel = level;
    state.Save(Preferences(), Prefix);
    return repeatable[index];
}

const LevelsConfigLevel* RepeatRandomHalfLevelsConfig::GetRepeatLevel(int level, const Levels& levels) {
    // A single level is returned whatever its repeat flag, and the saved cycle is neither read nor
    // changed.
    if (levels.size() == 1) return &levels.front();
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty()) return nullptr;
    const int count = static_cast<int>(repeatable.size());
    RepeatCycleState state = RepeatCycleState::Load(Preferences(), Prefix);

    const bool lastFits = state.LastIndex >= 0 && state.LastIndex < count;
    if (const auto saved = SavedChoice(state, level, count)) return repeatable[static_cast<size_t>(*saved)];
    if (!state.RemainingReadable) state.Remaining.clear();

    auto newCycle = [&] {
        // The first half takes the odd record: 5 records split into positions 0 to 2 and 3 to 4. A
        // single record forms the first half alone and leaves the second empty.
        const int half = count >= 2 ? static_cast<int>(std::ceil(count / 2.0)) : 1;
        state.Remaining = core::ArrayExt::Shuffle(Indexes(0, half), level);
        const auto second = core::ArrayExt::Shuffle(Indexes(half, count), level);
        // The second half is appended, so a cycle ends there and the next opens in the first half.
        // With two or more records and an unchanged list, no level is played twice in a row across
        // cycles.
        state.Remaining.insert(state.Remaining.end(), second.begin(), second.end());
    };
    // Entries saved for a longer list are skipped.
    int index = -1;
    // With 5 records, a saved {7, 1} drops 7 and plays 1. An emptied list is refilled with
    // positions that fit, so the limit is reached only when MaxDraws stale entries come in a row.
    for (int draw = 0; draw < MaxDraws && index < 0; ++draw) {
        if (state.Remaining.empty()) newCycle();
        const int candidate = state.Remaining.front();
        state.Remaining.erase(state.Remaining.begin());
        if (candidate >= 0 && candidate < count) index = candidate;
    }
    if (index < 0) {
        platform::Log::Warning("The saved half repeat cycle does not fit the level list; a new cycle starts");
        newCycle();
        index = state.Remaining.front();
        state.Remaining.erase(state.Remaining.begin());
    }
    state.PreviousIndex = lastFits ? state.LastIndex : 0;
    state.LastIndex = index;
    state.LastLevel = level;
    state.Save(Preferences(), Prefix);
    return repeatable[index];
}

}  // namespace gamecore
