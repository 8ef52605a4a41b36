/*
 * Takes one asset through a small state machine and answers the waiting callers when the load
 * ends. Load queues its callback, enters Loading, looks up the asset key and starts the store's
 * load; the completion handler then sets Loaded or None, and Finish empties the queue. The asset
 * handle is held from the start of a load until a failure, Unload or Dispose releases it.
 */
#include "gamecore/loader/level_resource_loader.h"

#include "platform/log/log.h"

namespace gamecore {

LevelResourceLoader::LevelResourceLoader(std::string id, GameCoreConfig& config, platform::assets::AssetStore& store)
    : m_id(std::move(id)), m_config(config), m_store(store) {}

LevelResourceLoader::~LevelResourceLoader() { Dispose(); }

void LevelResourceLoader::Dispose() {
    // The flag is exchanged first, so a second call, such as the destructor's after an explicit
    // Dispose, does not release the handle again.
    if (std::exchange(m_disposed, true)) return;
    m_pending.clear();
    if (m_handle) m_store.Release(m_handle);
    m_handle.reset();
    SetState(State::None);
}

const platform::assets::Asset* LevelResourceLoader::Asset() const {
    return m_state.Value() == State::Loaded && m_handle ? m_handle->Get() : nullptr;
}

void LevelResourceLoader::SetState(State state) {
    m_state.SetValue(state);
    m_isLoaded.SetValue(state == State::Loaded);
}

void LevelResourceLoader::Load(LoadCallback callback) {
    if (m_disposed) {
        if (callback) callback(*this, false);
        return;
    }
    if (callback) m_pending.push_back(std::move(callback));
    if (m_state.Value() == State::Loaded) {
        Finish(true);
        return;
    }
    // Unloading runs to its end inside Unload, so it is never seen here.
    if (m_state.Value() == State::Loading) return;

    SetState(State::Loading);
    if (m_assetKey.empty()) {
        // Ids come from remote data: only the level table turns them into asset keys.
        const auto* table = m_config.LevelsConfigAddressable();
        if (!table) platform::Log::Error(platform::Str("Level '", m_id, "' cannot load: there is no level table"));
        else m_assetKey = table->GetLevel(m_id);
    }
    if (m_assetKey.empty()) {
        SetState(State::None);
        Finish(false);
        return;
    }
    // m_handle has to be set before WhenDone, because the completion handler compares against it
    // even if it runs at once.
    m_handle = m_store.LoadAsync(m_assetKey);
    std::weak_ptr<LevelResourceLoader> weak = weak_from_this();
    auto handle = m_handle;
    handle->WhenDone([weak, handle](platform::assets::AssetHandle& done) {
        auto self = weak.lock();
        // A completion for a handle that was dropped, as Dispose does in mid-load, no longer
        // matches m_handle and is ignored.
        if (!self || self->m_handle != handle) return;
        if (!done.Succeeded() || !done.Get()) {
            platform::Log::Error(
                platform::Str("Level '", self->m_id, "' failed to load asset '", self->m_assetKey, "': ", done.Error()));
            self->m_store.Release(self->m_handle);
            self->m_handle.reset();
            self->SetState(State::None);
            self->Finish(false);
            return;
        }
        if (self->m_state.Value() == State::Loading) self->SetState(State::Loaded);
        self->Finish(true);
    });
}

void LevelResourceLoader::Finish(bool ok) {
    // Keeps the loader alive while its callbacks run (one may drop the last owner).
    auto keep = weak_from_this().lock();
    // The queue is moved out first, so a callback that calls Load again adds to a fresh list and
    // not to the one being iterated.
    auto callbacks = std::move(m_pending);
    m_pending.clear();
    for (auto& callback : callbacks) callback(*this, ok);
}

void LevelResourceLoader::Unload(UnloadCallback callback) {
    if (m_state.Value() == State::Loading && !m_disposed) {
        // Waits behind the load callbacks already queued, so those still see the asset. When
        // Finish runs it the load is over; it queues again only if an earlier callback has started
        // a new load.
        m_pending.push_back([callback = std::move(callback)](LevelResourceLoader& loader, bool) mutable {
            loader.Unload(std::move(callback));
        });
        return;
    }
    SetState(State::Unloading);
    if (m_handle) m_store.Release(m_handle);
    m_handle.reset();
    SetState(State::None);
    if (callback) callback(*this);
}

}  // namespace gamecore
