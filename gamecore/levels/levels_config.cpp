/*
 * Turns a level index into a record: inside the current bundle's list it gives the authored one,
 * past the list it asks the repeat policy or, without one, a plain cycle. Construct has to run
 * first, since the list is empty until a bundle provider is set. Records are handed out as
 * pointers into the provider's lists, not as copies.
 */
#include "gamecore/levels/levels_config.h"

#include "core/remote/remote_json_field.h"
#include "gamecore/levels/levels_bundle_provider.h"
#include "gamecore/levels/repeat_levels_config.h"
#include "platform/log/log.h"

namespace gamecore {

// The pointers refer into the vector passed in, which has to stay alive and unchanged while they
// are used.
std::vector<const LevelsConfigLevel*> RepeatableLevels(const std::vector<LevelsConfigLevel>& levels) {
    std::vector<const LevelsConfigLevel*> out;
    for (const auto& record : levels)
        if (record.RepeatLevel) out.push_back(&record);
    if (out.empty())
        for (const auto& record : levels) out.push_back(&record);
    return out;
}

void LevelsConfig::Construct(LevelsBundleProvider& bundles, platform::prefs::IPreferences* preferences) {
    m_bundles = &bundles;
    if (m_repeatLevelsConfig) m_repeatLevelsConfig->Construct(preferences);
}

const std::vector<LevelsConfigLevel>& LevelsConfig::CurrentLevels() const {
    static const std::vector<LevelsConfigLevel> kNone;
    return m_bundles ? m_bundles->Levels() : kNone;
}

const LevelsConfigLevel* LevelsConfig::TryGetLevelConfig(int index) {
    const auto& levels = CurrentLevels();
    if (index >= 0 && index < static_cast<int>(levels.size())) return &levels[static_cast<size_t>(index)];
    return nullptr;
}

const LevelsConfigLevel* LevelsConfig::GetLevelConfig(int levelIndex) {
    if (const auto* record = TryGetLevelConfig(levelIndex)) return record;
    const auto& levels = CurrentLevels();
    if (levels.empty()) {
        platform::Log::Error(platform::Str("No levels to play at level index ", levelIndex));
        return nullptr;
    }
    // A negative index (a corrupt save) plays the first level rather than a repeat.
    if (levelIndex < 0) return &levels.front();
    if (m_repeatLevelsConfig) return m_repeatLevelsConfig->GetRepeatLevel(levelIndex, levels);
    return GetRepeatLevel(levelIndex);
}

const LevelsConfigLevel* LevelsConfig::GetRepeatLevel(int level) {
    const auto& levels = CurrentLevels();
    const auto repeatable = RepeatableLevels(levels);
    if (repeatable.empty()) return nullptr;
    const int count = static_cast<int>(repeatable.size());
    // Counting starts at the first index past the list: with 10 levels, 3 of them repeatable,
    // index 14 gives 4 % 3 = 1.
    int position = (level - static_cast<int>(levels.size())) % count;
    // In C++ the remainder takes the sign of the dividend, so index 8 in that example gives -2,
    // moved here to 1.
    if (position < 0) position += count;
    return repeatable[static_cast<size_t>(position)];
}

void LevelsConfig::RegisterRemoteFields(core::RemoteFields& fields) { fields.Json(RemoteKey, Bundles); }

}  // namespace gamecore
