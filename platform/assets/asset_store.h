#pragma once
// The addressable asset store: a catalogue of entries (catalogue.h) and asynchronous,
// reference-counted loads by key or name.
//
// Every load completes on a later frame, never inside the call: the store schedules
// its work on a frame scheduler (the one given in the options, else
// rx::FrameScheduler::Current() at the time of the load, which is the running
// engine's), and on that scheduler's next Advance every load queued before it
// finishes. A key that is already loaded finishes on that next frame too, without
// touching the disk: this is the store's "at once". A store with no scheduler waits
// for Update(). Files are read on the main thread during that tick.
//
// Reference counting: each succeeded, unreleased handle holds one reference on its
// key's cached asset; the store drops the asset when the last one is released, and
// the next load reads it again. Failed loads are not cached.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/asset_handle.h"
#include "platform/assets/catalogue.h"

namespace platform::rx {
class FrameScheduler;
}

namespace platform::assets {

struct AssetStoreOptions {
    std::string ContentDirectory;              // empty: resources::ContentDirectory()
    rx::FrameScheduler* Scheduler = nullptr;  // null: FrameScheduler::Current() per load
};

class AssetStore {
public:
    explicit AssetStore(AssetStoreOptions options = {});
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // Adds entries to the catalogue; false when the file or text is not a catalogue or
    // some entries were refused (all logged; the good entries are kept either way).
    bool LoadCatalogue();  // <content dir>/catalogue.json
    bool LoadCatalogue(const std::string& path);
    bool LoadCatalogueText(std::string_view json, std::string_view source = "(text)");

    // Entry pointers stay valid until the next catalogue load.
    const CatalogueEntry* Find(std::string_view keyOrName) const { return m_catalogue.Find(keyOrName); }
    std::vector<const CatalogueEntry*> LocationsForLabel(std::string_view label) const {
        return m_catalogue.WithLabel(label);
    }
    const Catalogue& GetCatalogue() const { return m_catalogue; }

    AssetHandlePtr LoadAsync(std::string_view key);
    AssetHandlePtr LoadAsyncByName(std::string_view name);
    // Gives the handle's reference back and empties it. A pending handle is dropped
    // and never completes. Releasing twice, or a handle of another store, is logged
    // and ignored.
    void Release(const AssetHandlePtr& handle);

    // Finishes every load queued before this call (the scheduled tick calls it).
    void Update();

    bool IsLoaded(std::string_view key) const;
    int RefCount(std::string_view key) const;
    size_t PendingCount() const;
    const std::string& ContentDirectory() const { return m_contentDirectory; }

private:
    struct State;
    AssetHandlePtr Queue(std::string request, const CatalogueEntry* entry, std::string missingWhy);

    std::string m_contentDirectory;
    rx::FrameScheduler* m_scheduler;
    Catalogue m_catalogue;
    std::shared_ptr<State> m_state;
};

// The file of the catalogue entry `keyOrName` when it is of `type`, resolved inside the
// content folder again (the link could have changed since the catalogue was read). Empty,
// and logged under `caller` ("no asset", "is a <type>, not <kind>", "refused"), otherwise.
std::string FindAssetFile(const AssetStore& store, std::string_view keyOrName, AssetType type, std::string_view kind,
                          std::string_view caller, const CatalogueEntry** found = nullptr);

}  // namespace platform::assets
