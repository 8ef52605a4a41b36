#pragma once
// The records of the authored level catalogue (JSON member names as the remote list
// writes them).

#include <string>
#include <vector>

namespace gamecore {

// One authored level (LevelsConfig::LevelConfig).
struct LevelsConfigLevel {
    std::string LevelId;
    bool RepeatLevel = true;             // may be chosen again after the authored list
    std::vector<std::string> SubLevels;  // sub-level ids (names in the level asset table)

    template <class V>
    void Visit(V& v) {
        v("level_id", LevelId);
        v("repeat_level", RepeatLevel);
        v("sublevel_ids", SubLevels);
    }
};

// One bundle of authored levels.
struct LevelsBundle {
    std::string BundleId = "default_levels";
    std::vector<LevelsConfigLevel> Levels;

    template <class V>
    void Visit(V& v) {
        v("bundle_id", BundleId);
        v("levels_list", Levels);
    }
};

// Repeatable records of a list in list order; all of them when none is repeatable, so
// levels past the authored list always have something to cycle over.
std::vector<const LevelsConfigLevel*> RepeatableLevels(const std::vector<LevelsConfigLevel>& levels);

}  // namespace gamecore
