/*
 * Picks an offer in two steps: a row for the level, by exact match or by a random draw past the
 * table, then the entry in that row for the count of declines. Where there is no offer the result
 * is 1.
 */
#include "gamecore/result/level_multipliers_config.h"

#include <algorithm>

#include "core/remote/remote_json_field.h"
#include "platform/engine/random.h"

namespace gamecore {

int LevelMultipliersConfig::GetLevelMultiplier(int level, int tryIndex) const {
    return GetLevelMultiplier(level, tryIndex, platform::Random::Global());
}

int LevelMultipliersConfig::GetLevelMultiplier(int level, int tryIndex, platform::Random& random) const {
    const auto& rows = m_levelMultipliersItems;
    if (rows.empty()) return 1;
    const LevelMultipliersItem* item = nullptr;
    for (const auto& row : rows) {
        if (row.m_level == level) {
            item = &row;
            break;
        }
    }
    if (!item) {
        // With a largest row of 9 and a step of 3, level 11 has number 12 and 12 - 9 divides
        // evenly, so a row is drawn; level 12 leaves a remainder and gets 1.
        const int number = level + 1;
        int largest = rows.front().m_level;
        for (const auto& row : rows) largest = std::max(largest, row.m_level);
        if (largest >= number) return 1;
        const int each = m_showMultiplierEachLevel;
        // A negative step (a bad remote value) offers nothing, as 0 does.
        if (each <= 0 || (number - largest) % each != 0) return 1;
        item = &rows[static_cast<size_t>(random.Range(0, static_cast<int>(rows.size())))];
    }
    const auto& offers = item->m_multipliers;
    if (offers.empty()) return 1;
    // A negative count is read as 0. With offers 2, 3, 5 a count of 1 gives 3 and a count of 7
    // gives 5.
    const size_t at = static_cast<size_t>(std::max(tryIndex, 0));
    return at < offers.size() ? offers[at] : offers.back();
}

void LevelMultipliersConfig::RegisterRemoteFields(core::RemoteFields& fields) {
    fields.Json(ItemsRemoteKey, m_levelMultipliersItems);
    fields.Int(EachLevelRemoteKey, m_showMultiplierEachLevel);
}

}  // namespace gamecore
