#include "gamecore/levels/levels_provider.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/text/format.h"

namespace gamecore {

const LevelsConfigLevel* LevelsProvider::Record(int levelIndex) {
    if (!m_levels) {
        platform::Log::Error("The level catalogue is missing");
        return nullptr;
    }
    return m_levels->GetLevelConfig(levelIndex);
}

std::string LevelsProvider::GetCurrentSubLevelId() {
    auto& levels = m_user.Data();
    const int number = levels.CurrentLevelNumber();
    const int index = levels.CurrentLevelIndex().Value();
    const LevelsConfigLevel* record = Record(number - 1);
    if (!record || record->SubLevels.empty()) return {};
    const int last = static_cast<int>(record->SubLevels.size()) - 1;
    const int position = number == index + 1 ? levels.CurrentSubLevel().Value() : last;
    return record->SubLevels[static_cast<size_t>(std::clamp(position, 0, last))];
}

std::vector<std::string> LevelsProvider::GetCurrentSubLevels() {
    const LevelsConfigLevel* record = Record(m_user.Data().CurrentLevelIndex().Value());
    return record ? record->SubLevels : std::vector<std::string>{};
}

std::string LevelsProvider::GetTargetLevelId() {
    const LevelsConfigLevel* record = Record(m_user.Data().CurrentLevelNumber() - 1);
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
