#pragma once
// The Base mode's level ids: the authored catalogue read at the user's progress in
// the current bundle.

#include "core/modules/user/user.h"
#include "gamecore/levels/i_levels_provider.h"
#include "gamecore/levels/levels_config.h"

namespace gamecore {

class LevelsProvider : public ILevelsProvider {
public:
    using Interfaces = platform::di::Interfaces<ILevelsProvider>;
    // The catalogue may be missing in a mis-set config: every id is then empty.
    LevelsProvider(core::User& user, LevelsConfig* levels) : m_user(user), m_levels(levels) {}

    std::string GetCurrentSubLevelId() override;
    std::vector<std::string> GetCurrentSubLevels() override;
    std::string GetTargetLevelId() override;
    std::string GetTargetSubLevelId() override;

private:
    const LevelsConfigLevel* Record(int levelIndex);

    core::User& m_user;
    LevelsConfig* m_levels;
};

}  // namespace gamecore
