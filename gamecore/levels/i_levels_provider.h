#pragma once

#include <string>
#include <vector>

namespace gamecore {

// Level and sub-level ids for the player's progress.
class ILevelsProvider {
public:
    virtual ~ILevelsProvider() = default;
    // The sub-level being played or, after a win, the last sub-level of the level won.
    virtual std::string GetCurrentSubLevelId() = 0;
    // The sub-level ids of the level at the current level index.
    virtual std::vector<std::string> GetCurrentSubLevels() = 0;
    // The id of the level named by the current level number.
    virtual std::string GetTargetLevelId() = 0;
    // The sub-level to load next.
    virtual std::string GetTargetSubLevelId() = 0;
};

}  // namespace gamecore
