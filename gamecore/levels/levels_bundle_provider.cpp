/*
 * Keeps the authored bundles by id and answers the played list through the bundle id in the user's
 * data, looked up anew on each call, so a switch of bundle shows at the next call.
 */
#include "gamecore/levels/levels_bundle_provider.h"

#include <stdexcept>

namespace gamecore {

void LevelsBundleProvider::Init(const std::vector<LevelsBundle>& bundles) {
    for (const auto& bundle : bundles) {
        if (m_bundles.count(bundle.BundleId))
            throw std::runtime_error("$Bundle with id " + bundle.BundleId + " already exist!");
        m_bundles.emplace(bundle.BundleId, bundle);
        // The map sorts by id, so this list is what keeps the order in which the bundles were
        // given.
        m_order.push_back(bundle.BundleId);
    }
    m_user.Data().Levels.Init(BundlesId());
    m_user.Save();
}

std::vector<std::string> LevelsBundleProvider::BundlesId() const { return m_order; }

const std::vector<LevelsConfigLevel>& LevelsBundleProvider::Levels() const {
    static const std::vector<LevelsConfigLevel> kNone;
    auto it = m_bundles.find(m_user.Data().Levels.CurrentLevelsBundle.Value());
    return it == m_bundles.end() ? kNone : it->second.Levels;
}

}  // namespace gamecore
