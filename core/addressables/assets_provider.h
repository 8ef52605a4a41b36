#pragma once
// The framework's thin service over the addressable store: loads by asset id or
// address name, and preloads once every asset labelled "Preload" so later loads of
// them finish at the next frame.

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/asset_store.h"
#include "platform/di/inject.h"
#include "platform/signal/signal.h"

namespace core {

class AssetsProvider {
public:
    static constexpr const char* PreloadLabel = "Preload";
    using Inject = platform::di::Inject<platform::assets::AssetStore>;

    explicit AssetsProvider(platform::assets::AssetStore& store) : m_store(store) {}

    platform::assets::AssetHandlePtr LoadByGuid(const std::string& assetGuid) { return m_store.LoadAsync(assetGuid); }
    platform::assets::AssetHandlePtr LoadByName(const std::string& assetName) { return m_store.LoadAsyncByName(assetName); }
    // The untyped load the preload uses: templates, sound clips, sprite atlases, sprites
    // and text assets; any other type gives none.
    platform::assets::AssetHandlePtr LoadAsset(const platform::assets::CatalogueEntry& location);
    void Release(const platform::assets::AssetHandlePtr& handle) { m_store.Release(handle); }

    // Starts the preload; PreloadCompleted reports its end with whether every asset
    // loaded. A failure is logged and still reported, so nothing waits for ever.
    void PreloadAssets();
    platform::Signal<bool> PreloadCompleted;

    platform::assets::AssetStore& Store() { return m_store; }

private:
    platform::assets::AssetStore& m_store;
    std::vector<platform::assets::AssetHandlePtr> m_preloaded;  // kept for the life of the process
};

// A settings-asset reference to an addressable asset by id, with its own loading
// operation that later loads reuse.
class AssetReference {
public:
    AssetReference() = default;
    explicit AssetReference(std::string assetGuid) : m_key(std::move(assetGuid)) {}

    const std::string& Key() const { return m_key; }
    bool RuntimeKeyIsValid() const { return !m_key.empty(); }
    const platform::assets::AssetHandlePtr& Operation() const { return m_operation; }

    // Reuses the reference's live operation, or starts one; the callback gets the
    // finished operation once (at once when it has already finished).
    void TryLoadOrCallback(AssetsProvider& provider, std::function<void(platform::assets::AssetHandle&)> callback);
    void ReleaseAsset(AssetsProvider& provider);

private:
    std::string m_key;
    platform::assets::AssetHandlePtr m_operation;
};

// A template whose root carries a module installer.
class ModuleAssetReference : public AssetReference {
public:
    using AssetReference::AssetReference;
};

// A template whose root carries a panel. Its id is the key when that is a valid
// asset id (32 lower-case hexadecimal digits).
class PanelAssetReference : public AssetReference {
public:
    using AssetReference::AssetReference;
    std::optional<std::string> PanelId() const;
    static bool IsValidAssetId(const std::string& key);
};

}  // namespace core
