#pragma once
// The authored level catalogue: bundles of levels, each level an id, a repeat flag and
// its sub-level ids in play order. Past the end of the current bundle a repeat policy
// (repeat_levels_config.h) picks one of the repeatable levels.

#include <memory>
#include <string>
#include <vector>

#include "core/remote/remote_config.h"
#include "gamecore/levels/level_records.h"
#include "gamecore/levels/repeat_levels_config.h"

namespace platform::prefs {
class IPreferences;
}

namespace gamecore {

class LevelsBundleProvider;

class LevelsConfig : public core::RemoteConfig {
public:
    using LevelConfig = LevelsConfigLevel;
    static constexpr const char* RemoteKey = "levels_config_list";

    std::vector<LevelsBundle> Bundles;
    // Optional; without one the repeatable levels are cycled in list order.
    std::shared_ptr<RepeatLevelsConfig> m_repeatLevelsConfig;

    // The services a config read from JSON cannot name itself; also hands the
    // preference store to the repeat policy.
    void Construct(LevelsBundleProvider& bundles, platform::prefs::IPreferences* preferences);

    // The record for a zero-based level index of the current bundle: the authored one
    // inside the list, else the repeat policy's choice. Null only when the bundle has
    // no level at all (logged).
    virtual const LevelConfig* GetLevelConfig(int levelIndex);
    // The authored record at that index, or null past the list.
    virtual const LevelConfig* TryGetLevelConfig(int index);
    // Without a policy: the repeatable records cycled in list order (all records when
    // none is repeatable).
    virtual const LevelConfig* GetRepeatLevel(int level);

    void RegisterRemoteFields(core::RemoteFields& fields) override;

    template <class V>
    void Visit(V& v) {
        v("Bundles", Bundles);
        v("m_repeatLevelsConfig", m_repeatLevelsConfig);
    }

    // The current bundle's levels (empty without a bundle provider).
    const std::vector<LevelConfig>& CurrentLevels() const;

private:
    LevelsBundleProvider* m_bundles = nullptr;
};

}  // namespace gamecore
