/*
 * Maps the user's saved progress to level and sub-level ids through the catalogue. Two saved
 * values serve as keys: the one-based level number, less one, finds the record for the current
 * sub-level id and the target level id, while the zero-based level index finds it for the
 * sub-level list and the target sub-level. A missing record gives an empty result.
 */
#include "gamecore/levels/levels_provider.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/log/log.h"
#include "platform/text/format.h"

namespace gamecore {

namespace {

// A level number's index in the int range (the catalogue plays the first level for any
// negative index).
int ToLevelIndex(int64_t index) {
    // The lowest int less one stays at the lowest int here, still negative, where a bare cast
    // could wrap it to a large positive index.
    return static_cast<int>(std::clamp<int64_t>(index, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

const LevelsConfigLevel* LevelsProvider::Record(int levelIndex) {
    if (!m_levels) {
        platform::Log::Error("The level catalogue is missing");
        return nullptr;
    }
    return m_levels->GetLevelConfig(levelIndex);
}

std::string LevelsProvider::GetCurrentSubLevelId() {
    auto& levels = m_user.Data();
    // Widened: the saved numbers may sit at either end of the int range.
    const int64_t number = levels.CurrentLevelNumber();
    const int64_t index = levels.CurrentLevelIndex().Value();
    const LevelsConfigLevel* record = Record(ToLevelIndex(number - 1));
    if (!record || record->SubLevels.empty()) return {};
    const int last = static_cast<int>(record->SubLevels.size()) - 1;
    // The saved sub-level counts only while the number is one past the index. With index 4, number
    // 5 and sub-level 1 the result is entry 1 of record 4; with number 4 it is the last entry of
    // record 3.
    const int position = number == index + 1 ? levels.CurrentSubLevel().Value() : last;
    // A saved position outside the record's list moves to its nearest end, which the empty check
    // above makes possible.
    return record->SubLevels[static_cast<size_t>(std::clamp(position, 0, last))];
}

std::vector<std::string> LevelsProvider::GetCurrentSubLevels() {
    const LevelsConfigLevel* record = Record(m_user.Data().CurrentLevelIndex().Value());
    return record ? record->SubLevels : std::vector<std::string>{};
}

std::string LevelsProvider::GetTargetLevelId() {
    const LevelsConfigLevel* record = Record(ToLevelIndex(int64_t{m_user.Data().CurrentLevelNumber()} - 1));
    return record ? record->LevelId : std::string{};
}

std::string LevelsProvider::GetTargetSubLevelId() {
    auto& levels = m_user.Data();
    const int index = levels.CurrentLevelIndex().Value();
    const int sub = levels.CurrentSubLevel().Value();
    const LevelsConfigLevel* record = Record(index);
    if (!record) return {};
    const int count = static_cast<int>(record->SubLevels.size());
    if (sub >= 0 && sub < count) return record->SubLevels[static_cast<size_t>(sub)];
    platform::Log::Error(platform::text::Format(
        "Can't start levelIndex({0}) with subLevelIndex({1}), because total sublevels {2}", index, sub, count));
    return count > 0 ? record->SubLevels.front() : std::string{};
}

}  // namespace gamecore
