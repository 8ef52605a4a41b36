#pragma once
// The progress and result of one AssetStore load. Shared: the store completes it on a
// later frame; the caller keeps it and gives it back with AssetStore::Release. Wait
// in a routine with `co_await WaitUntil{[h] { return h->IsDone(); }};`, subscribe to
// Completed, or call WhenDone.

#include <functional>
#include <memory>
#include <string>

#include "platform/signal/signal.h"

namespace platform::assets {

// What a finished load hands out (asset.h).
struct Asset;

enum class AssetStatus { Pending, Succeeded, Failed };

class AssetHandle {
public:
    // What was asked for (a key, or a name for LoadAsyncByName).
    const std::string& Request() const { return m_request; }

    AssetStatus Status() const { return m_status; }
    bool IsDone() const { return m_status != AssetStatus::Pending; }
    bool Succeeded() const { return m_status == AssetStatus::Succeeded; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Empty unless the load failed (the same text was logged).
    const std::string& Error() const { return m_error; }

    // The asset while the handle succeeded and is not released; null otherwise.
    const Asset* Get() const { return m_asset.get(); }
    const Asset* operator->() const { return m_asset.get(); }
    bool IsReleased() const { return m_released; }

    // Raised once, on the frame the load finishes (never for a handle released before).
    Signal<AssetHandle&> Completed;
    // Runs `fn` now if done, else on completion.
    void WhenDone(std::function<void(AssetHandle&)> fn);

private:
    friend class AssetStore;
    void Finish(std::shared_ptr<const Asset> asset, std::string error);

    const void* m_owner = nullptr;  // the store state that issued it
    std::string m_request;
    AssetStatus m_status = AssetStatus::Pending;
    std::string m_error;
    std::shared_ptr<const Asset> m_asset;
    std::string m_cacheKey;  // set when the handle holds a reference on a cached asset
    bool m_released = false;
};

using AssetHandlePtr = std::shared_ptr<AssetHandle>;

}  // namespace platform::assets
