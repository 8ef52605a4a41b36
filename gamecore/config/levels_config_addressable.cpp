/*
 * Looks up sub-levels by a linear search on the name, then takes the asset key at the same
 * position in the other list.
 */
#include "gamecore/config/levels_config_addressable.h"

#include "platform/log/log.h"

namespace gamecore {

const LevelInfoRecord* LevelsConfigAddressable::GetLevelInfo(const std::string& id) const {
    for (const auto& info : LevelInfos)
        if (info.Name == id) return &info;
    return nullptr;
}

std::string LevelsConfigAddressable::GetLevel(const std::string& id) const {
    for (size_t i = 0; i < LevelInfos.size(); ++i) {
        if (LevelInfos[i].Name != id) continue;
        // With three infos but two keys, the third id ends here. The search stops at the first
        // match, so a later duplicate with a good key is not tried.
        if (i >= Levels.size() || Levels[i].empty()) {
            platform::Log::Error(platform::Str("The level table has no asset for sub-level '", id, "'"));
            return {};
        }
        return Levels[i];
    }
    platform::Log::Error(platform::Str("The level table does not contain sub-level '", id, "'"));
    return {};
}

}  // namespace gamecore
