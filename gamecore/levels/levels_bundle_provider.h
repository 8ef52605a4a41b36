#pragma once
// The bundles of authored levels loaded at start, by bundle id; the user's current
// bundle names the list that is played.

#include <map>
#include <string>
#include <vector>

#include "core/modules/user/user.h"
#include "gamecore/levels/levels_config.h"
#include "platform/di/inject.h"

namespace gamecore {

class LevelsBundleProvider {
public:
    using Inject = platform::di::Inject<core::User>;
    explicit LevelsBundleProvider(core::User& user) : m_user(user) {}

    // Adds each bundle under its id; a repeated id throws std::runtime_error
    // ("$Bundle with id <id> already exist!") and keeps those added before it. Then
    // gives every bundle a progress record and saves the user.
    void Init(const std::vector<LevelsBundle>& bundles);

    std::vector<std::string> BundlesId() const;
    // The levels of the user's current bundle; empty when that bundle is unknown.
    const std::vector<LevelsConfig::LevelConfig>& Levels() const;
    const std::map<std::string, LevelsBundle>& Bundles() const { return m_bundles; }

private:
    core::User& m_user;
    std::map<std::string, LevelsBundle> m_bundles;
    std::vector<std::string> m_order;
};

}  // namespace gamecore
