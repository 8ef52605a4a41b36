#pragma once
// The Remote mode's level catalogue: bundles of level records taken from remote
// configuration, and the level ids answered from them.

#include <map>
#include <string>
#include <vector>

#include "core/modules/user/user.h"
#include "core/remote/remote_config.h"
#include "gamecore/levels/i_levels_provider.h"
#include "platform/di/inject.h"

namespace gamecore {

struct LevelData {
    std::string Id;
    template <class V>
    void Visit(V& v) {
        v("id", Id);
    }
};

struct RemoteLevelsBundle {
    std::string BundleId = "default_levels";
    std::vector<LevelData> Levels;
    template <class V>
    void Visit(V& v) {
        v("bundle_id", BundleId);
        v("levels_list", Levels);
    }
};

// The Remote mode's level list: the remote string, else the default text; either may
// be plain JSON or gzip + Base64 ("H4sI...").
class LevelsRemoteConfig : public core::RemoteConfig {
public:
    enum class SaveFormat { CompressJson = 0, Json = 1 };
    static constexpr const char* RemoteKey = "levels_remote_list";

    std::string m_levelsList;
    std::vector<RemoteLevelsBundle> Bundles;
    std::string m_defaultLevels;  // the default text asset's text
    SaveFormat CurrentSaveFormat = SaveFormat::CompressJson;

    // The text to parse, unpacked when it is packed; empty when unpacking fails (logged).
    std::string LevelsList() const;

    void RegisterRemoteFields(core::RemoteFields& fields) override { fields.String(RemoteKey, m_levelsList); }
    template <class V>
    void Visit(V& v) {
        v("m_levelsList", m_levelsList);
        v("bundles", Bundles);
        v("m_defaultLevels", m_defaultLevels);
        v("CurrentSaveFormat", CurrentSaveFormat);
    }
};

class RemoteLevelsBundleProvider {
public:
    using Inject = platform::di::Inject<core::User>;
    explicit RemoteLevelsBundleProvider(core::User& user) : m_user(user) {}

    // As LevelsBundleProvider::Init, for remote bundles.
    void Init(const std::vector<RemoteLevelsBundle>& bundles);
    std::vector<std::string> BundlesId() const { return m_order; }
    // The levels of the user's current bundle; empty when that bundle is unknown.
    const std::vector<LevelData>& Levels() const;

private:
    core::User& m_user;
    std::map<std::string, RemoteLevelsBundle> m_bundles;
    std::vector<std::string> m_order;
};

// The Remote mode has no sub-levels: one id per level, named by the level number.
class RemoteLevelsProvider : public ILevelsProvider {
public:
    using Interfaces = platform::di::Interfaces<ILevelsProvider>;
    using Inject = platform::di::Inject<core::User, RemoteLevelsBundleProvider>;
    RemoteLevelsProvider(core::User& user, RemoteLevelsBundleProvider& bundles) : m_user(user), m_bundles(bundles) {}

    std::string GetCurrentSubLevelId() override { return {}; }
    std::vector<std::string> GetCurrentSubLevels() override;
    std::string GetTargetLevelId() override;
    std::string GetTargetSubLevelId() override { return {}; }

private:
    core::User& m_user;
    RemoteLevelsBundleProvider& m_bundles;
};

}  // namespace gamecore
