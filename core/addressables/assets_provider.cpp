/*
 * Loads catalogue assets through the store and reports when a labelled batch has settled.
 * PreloadAssets passes each labelled entry through LoadAsset and keeps the handles. An
 * AssetReference holds a handle of its own, which TryLoadOrCallback reuses until ReleaseAsset
 * gives it back.
 */
#include "core/addressables/assets_provider.h"

#include <algorithm>
#include <cctype>

#include "platform/log/log.h"

namespace core {

using platform::assets::AssetHandle;
using platform::assets::AssetHandlePtr;
using platform::assets::AssetType;

AssetHandlePtr AssetsProvider::LoadAsset(const platform::assets::CatalogueEntry& location) {
    switch (location.Type) {
        case AssetType::Template:
        case AssetType::AudioClip:
        case AssetType::SpriteAtlas:
        case AssetType::Sprite:
        case AssetType::Text:
            return m_store.LoadAsync(location.Key);
        default:
            return nullptr;
    }
}

void AssetsProvider::PreloadAssets() {
    std::vector<AssetHandlePtr> started;
    for (const auto* location : m_store.LocationsForLabel(PreloadLabel)) {
        if (auto handle = LoadAsset(*location)) started.push_back(handle);
    }
    // With no load to wait for, the signal is raised before this call returns, so listeners must
    // subscribe first.
    if (started.empty()) {
        PreloadCompleted.Raise(true);
        return;
    }
    // Shared so the last finishing load reports, whatever the order.
    struct Progress {
        size_t Remaining;
        bool Ok = true;
    };
    // The count is full before a callback is attached, so an early finish can't end it too soon:
    // three loads go 3, 2, 1, 0 and only the last raises.
    auto progress = std::make_shared<Progress>(Progress{started.size()});
    for (const auto& handle : started) {
        m_preloaded.push_back(handle);
        handle->WhenDone([this, progress](AssetHandle& done) {
            if (!done.Succeeded()) {
                progress->Ok = false;
                platform::Log::Error(platform::Str("Preload of '", done.Request(), "' failed: ", done.Error()));
            }
            if (--progress->Remaining == 0) PreloadCompleted.Raise(progress->Ok);
        });
    }
}

void AssetReference::TryLoadOrCallback(AssetsProvider& provider, std::function<void(AssetHandle&)> callback) {
    if (!m_operation || m_operation->IsReleased()) m_operation = provider.LoadByGuid(m_key);
    // The local copy still points at this handle if the callback releases or reloads the
    // reference.
    auto operation = m_operation;
    if (operation->IsDone()) {
        if (callback) callback(*operation);
        return;
    }
    // The token is known only once += returns, so the lambda shares it by pointer to unsubscribe
    // itself.
    auto token = std::make_shared<platform::SignalToken>(0);
    *token = operation->Completed += [token, callback = std::move(callback)](AssetHandle& done) {
        done.Completed -= *token;
        if (callback) callback(done);
    };
}

void AssetReference::ReleaseAsset(AssetsProvider& provider) {
    // The member is emptied first, so a second call does nothing and the next load starts afresh.
    if (m_operation) provider.Release(std::exchange(m_operation, nullptr));
}

bool PanelAssetReference::IsValidAssetId(const std::string& key) {
    return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char ch) {
               return std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'a' && ch <= 'f');
           });
}

std::optional<std::string> PanelAssetReference::PanelId() const {
    if (!IsValidAssetId(Key())) return std::nullopt;
    return Key();
}

}  // namespace core
