/*
 * Serves level ids from remotely configured bundles and yields the text of the level list,
 * unpacked where needed. Init fills the bundle provider, whose current list RemoteLevelsProvider
 * then reads by the user's level number. Past the end of the list nothing is repeated: the first
 * id is the fallback.
 */
#include "gamecore/levels/remote_levels.h"

#include <cstdint>
#include <stdexcept>

#include "core/utils/zip_extensions.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace gamecore {

std::string LevelsRemoteConfig::LevelsList() const {
    // An empty remote string counts as not delivered, so the default text is used.
    const std::string& text = m_levelsList.empty() ? m_defaultLevels : m_levelsList;
    if (!core::ZipExtensions::IsCompressedToBase64(text)) return text;
    auto unpacked = core::ZipExtensions::DecompressFromBase64(text);
    if (!unpacked) {
        platform::Log::Error("The packed level list cannot be unpacked");
        return {};
    }
    return *unpacked;
}

void RemoteLevelsBundleProvider::Init(const std::vector<RemoteLevelsBundle>& bundles) {
    for (const auto& bundle : bundles) {
        // The throw comes before the user's data is touched, so a repeated id leaves the progress
        // records and the save as they were.
        if (m_bundles.count(bundle.BundleId))
            throw std::runtime_error("$Bundle with id " + bundle.BundleId + " already exist!");
        m_bundles.emplace(bundle.BundleId, bundle);
        m_order.push_back(bundle.BundleId);
    }
    m_user.Data().Levels.Init(BundlesId());
    m_user.Save();
}

const std::vector<LevelData>& RemoteLevelsBundleProvider::Levels() const {
    static const std::vector<LevelData> kNone;
    auto it = m_bundles.find(m_user.Data().Levels.CurrentLevelsBundle.Value());
    return it == m_bundles.end() ? kNone : it->second.Levels;
}

std::vector<std::string> RemoteLevelsProvider::GetCurrentSubLevels() {
    // Widened before the addition, so the largest int index cannot overflow; index 0 gives
    // "Level_1".
    return {platform::text::Format("Level_{0}", int64_t{m_user.Data().CurrentLevelIndex().Value()} + 1)};
}

std::string RemoteLevelsProvider::GetTargetLevelId() {
    const auto& levels = m_bundles.Levels();
    // Level numbers start at one: number 1 reads entry 0, and number 0 gives -1, which takes the
    // logged fallback below.
    const int64_t index = int64_t{m_user.Data().CurrentLevelNumber()} - 1;
    const int64_t count = static_cast<int64_t>(levels.size());
    if (index >= 0 && index < count) return levels[static_cast<size_t>(index)].Id;
    platform::Log::Error(platform::text::Format("Can't start levelIndex {0} because total levels is {1}", index, count));
    return levels.empty() ? std::string{} : levels.front().Id;
}

}  // namespace gamecore
