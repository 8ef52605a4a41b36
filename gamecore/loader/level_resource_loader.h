#pragma once
// Loads the asset of one sub-level id once and keeps it, so a replayed level shows
// from memory and the next level can be preloaded. Loads of one id share one asset
// load; an unload asked for during a load runs once the load has ended.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gamecore/config/game_core_config.h"
#include "platform/assets/asset_store.h"
#include "platform/common/disposable.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"
#include "platform/rx/reactive_property.h"

namespace gamecore {

// Made by its factory, so the container that owns the factory releases the asset when it
// is disposed (before the asset store goes away).
class LevelResourceLoader : public std::enable_shared_from_this<LevelResourceLoader>, public platform::IDisposable {
public:
    enum class State { None = 0, Loading = 1, Loaded = 2, Unloading = 3 };
    // ok is false when the id is not in the level table or its asset failed to load.
    using LoadCallback = std::function<void(LevelResourceLoader& loader, bool ok)>;
    using UnloadCallback = std::function<void(LevelResourceLoader& loader)>;

    using Inject = platform::di::Inject<GameCoreConfig, platform::assets::AssetStore>;
    using Factory = platform::di::Factory<LevelResourceLoader, std::string>;

    LevelResourceLoader(std::string id, GameCoreConfig& config, platform::assets::AssetStore& store);
    ~LevelResourceLoader() override;
    LevelResourceLoader(const LevelResourceLoader&) = delete;
    LevelResourceLoader& operator=(const LevelResourceLoader&) = delete;

    const std::string& Id() const { return m_id; }
    // The loaded asset; null until loaded.
    const platform::assets::Asset* Asset() const;
    const platform::rx::IReadOnlyReactiveProperty<State>& CurState() const { return m_state; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsLoaded() const { return m_isLoaded; }

    // Calls back at once when loaded; joins a running load; else starts one.
    void Load(LoadCallback callback);
    void Unload(UnloadCallback callback);
    // Releases the asset and drops waiting callbacks; later loads fail.
    void Dispose() override;

private:
    void SetState(State state);
    void Finish(bool ok);

    std::string m_id;
    GameCoreConfig& m_config;
    platform::assets::AssetStore& m_store;
    platform::rx::ReactiveProperty<State> m_state{State::None};
    platform::rx::ReactiveProperty<bool> m_isLoaded{false};
    std::vector<LoadCallback> m_pending;
    std::string m_assetKey;  // the table's key for this id, kept from the first load
    platform::assets::AssetHandlePtr m_handle;
    bool m_disposed = false;
};

}  // namespace gamecore
