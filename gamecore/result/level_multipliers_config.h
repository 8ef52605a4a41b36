#pragma once
// The coin-multiplier table: which multiplier the result screen offers after each
// level, and for how many declined offers in a row. A config asset (content JSON by
// "$type") whose table and "each level" step remote configuration may replace.

#include <vector>

#include "core/remote/remote_config.h"

namespace platform {
class Random;
}

namespace gamecore {

class LevelMultipliersConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "LevelMultipliersConfig";
    static constexpr const char* ItemsRemoteKey = "levels_multipliers_config_list";
    static constexpr const char* EachLevelRemoteKey = "show_multiplier_each_level";

    struct LevelMultipliersItem {
        int m_level = 0;                 // zero-based level index
        std::vector<int> m_multipliers;  // the 1st, 2nd, ... offer in a row

        LevelMultipliersItem GetClone() const { return *this; }

        template <class V>
        void Visit(V& v) {
            v("level", m_level);
            v("multipliers", m_multipliers);
        }
    };

    std::vector<LevelMultipliersItem> m_levelMultipliersItems;
    int m_showMultiplierEachLevel = 1;

    // The multiplier for the level just played (zero-based index) at the given count of
    // offers declined in a row; 1 is no multiplier. A level with a row takes its
    // offers (the last one once the declines run past the row); a level without one
    // inside the table's range gets none; past the table, every each-th level number
    // counted from the largest row draws a row from the engine's generator.
    int GetLevelMultiplier(int level, int tryIndex) const;
    int GetLevelMultiplier(int level, int tryIndex, platform::Random& random) const;

    void RegisterRemoteFields(core::RemoteFields& fields) override;

    template <class V>
    void Visit(V& v) {
        v("m_levelMultipliersItems", m_levelMultipliersItems);
        v("m_showMultiplierEachLevel", m_showMultiplierEachLevel);
    }
};

}  // namespace gamecore
