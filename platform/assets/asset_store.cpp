/*
 * Turns catalogue entries into loaded assets through a queue that a scheduled frame tick or a call
 * to Update drains. LoadAsync and LoadAsyncByName look the entry up at once and pass it to Queue,
 * which books a tick; Process then takes the whole queue, reads what the cache lacks and finishes
 * the handles. Each success adds a cache reference that Release gives back. Queue, cache and tick
 * live in a shared State, so Process can finish its batch even if a handler destroys the store.
 */
#include "platform/assets/asset_store.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <unordered_map>

#include "platform/assets/asset.h"
#include "platform/engine/engine.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/resources/content_directory.h"
#include "platform/rx/frame_scheduler.h"

namespace platform::assets {

namespace fs = std::filesystem;

struct AssetStore::State {
    struct Pending {
        AssetHandlePtr Handle;
        std::optional<CatalogueEntry> Entry;  // none: the request matched nothing
        std::string MissingWhy;
    };
    struct Cached {
        std::shared_ptr<const Asset> Value;
        int Refs = 0;
    };

    std::string ContentDirectory;
    std::vector<Pending> Queue;
    std::unordered_map<std::string, Cached> Cache;

    rx::FrameScheduler* TickScheduler = nullptr;
    // Expires with the scheduler. TickScheduler is a raw pointer, so it may be used only while
    // this has not expired.
    std::weak_ptr<const void> TickSchedulerAlive;
    uint64_t TickTask = 0;
    bool TickScheduled = false;
    bool WarnedNoScheduler = false;

    void Process();
    std::shared_ptr<const Asset> Read(const CatalogueEntry& entry, std::string& error) const;
};

namespace {

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    // An empty file sets the fail bit on the output stream, not on the input, so the check below
    // looks at the input alone and an empty file still reads as an empty string.
    text << in.rdbuf();
    if (in.bad()) return false;
    out = text.str();
    return true;
}

}  // namespace

// Builds a fresh asset without touching the cache. Null means failure with the reason in error;
// Process adds the key and name to that text before logging it.
std::shared_ptr<const Asset> AssetStore::State::Read(const CatalogueEntry& entry, std::string& error) const {
    auto asset = std::make_shared<Asset>();
    asset->Type = entry.Type;
    asset->Key = entry.Key;
    asset->Name = entry.Name;
    asset->EngineKey = entry.EngineKey;

    if (!IsFileBacked(entry.Type)) {
        // Code-backed: check against the running engine when there is one.
        if (Engine* engine = Engine::Current()) {
            // Without a running engine this check is skipped and the entry loads with its engine
            // key unchecked.
            const bool known = entry.Type == AssetType::Template ? engine->GetTemplates().Has(entry.EngineKey)
                                                                 : engine->GetScenes().HasScene(entry.EngineKey);
            if (!known) {
                error = Str(ToString(entry.Type), " \"", entry.EngineKey, "\" is not registered in the engine");
                return nullptr;
            }
        }
        return asset;
    }

    // Checked again: a link could have been put in place since the catalogue was read.
    std::string why;
    const std::string path = ResolveInside(ContentDirectory, entry.Path, why);
    std::error_code ec;
    if (path.empty()) {
        error = Str(why, " (", entry.Path, ")");
        return nullptr;
    }
    // ResolveInside also accepts paths that do not exist, so a missing file or a folder is caught
    // here.
    if (!fs::is_regular_file(path, ec)) {
        error = Str("no file ", path);
        return nullptr;
    }
    if (!ReadFile(path, asset->Text)) {
        error = Str("cannot read ", path);
        return nullptr;
    }
    asset->Path = path;
    if (entry.Type == AssetType::Json || entry.Type == AssetType::Config) {
        std::string why;
        std::optional<nlohmann::json> document = json::ParseText(asset->Text, &why);
        if (!document) {
            error = Str(path, " is not valid JSON: ", why);
            return nullptr;
        }
        asset->Json = std::move(*document);
    }
    return asset;
}

void AssetStore::State::Process() {
    // Cleared before any handler runs: a load started inside one then sees no booked tick and
    // books the next, instead of waiting on the one already running.
    TickScheduled = false;
    // Loads queued by completion handlers below wait for the next tick.
    std::vector<Pending> batch;
    batch.swap(Queue);
    for (Pending& p : batch) {
        AssetHandle& handle = *p.Handle;
        // A handler earlier in this batch may have released this handle. Release can only remove
        // it from Queue, which the swap emptied, so the flag is what stops it from completing.
        if (handle.m_released) continue;
        if (!p.Entry) {
            Log::Error(Str("Assets: ", p.MissingWhy));
            handle.Finish(nullptr, std::move(p.MissingWhy));
            continue;
        }
        const CatalogueEntry& entry = *p.Entry;
        Cached& cached = Cache[entry.Key];
        if (!cached.Value) {
            std::string error;
            cached.Value = Read(entry, error);
            if (!cached.Value) {
                // The lookup above inserted an empty slot. Left in place, it would make IsLoaded
                // report a failed key as loaded.
                Cache.erase(entry.Key);
                error = Str("loading \"", entry.Key, "\" (", entry.Name, ") failed: ", error);
                Log::Error(Str("Assets: ", error));
                handle.Finish(nullptr, std::move(error));
                continue;
            }
        }
        // Reference and cache key must be in place before Finish, because a handler may release
        // the handle at once. With one handle the count goes to 1 here, and Release inside the
        // handler takes it to 0 and erases the slot; cached must not be used after that.
        ++cached.Refs;
        handle.m_cacheKey = entry.Key;
        handle.Finish(cached.Value, {});
    }
}

AssetStore::AssetStore(AssetStoreOptions options)
    : m_contentDirectory(options.ContentDirectory.empty() ? resources::ContentDirectory()
                                                          : std::move(options.ContentDirectory)),
      m_scheduler(options.Scheduler),
      m_state(std::make_shared<State>()) {
    // State keeps its own copy because Read may still run for the rest of a batch after the store
    // is gone.
    m_state->ContentDirectory = m_contentDirectory;
}

AssetStore::~AssetStore() {
    // Pending handles stay pending; the tick must not run against a gone store.
    if (m_state->TickScheduled && !m_state->TickSchedulerAlive.expired())
        m_state->TickScheduler->Cancel(m_state->TickTask);
    // Their handlers will never run: drop them, since a requester that keeps itself alive
    // until its load ends (a panel show) would otherwise hold itself and the handle for ever.
    for (auto& pending : m_state->Queue)
        if (pending.Handle) pending.Handle->Completed.Clear();
}

bool AssetStore::LoadCatalogue() { return LoadCatalogue((fs::path(m_contentDirectory) / "catalogue.json").string()); }

bool AssetStore::LoadCatalogue(const std::string& path) {
    std::string text;
    if (!ReadFile(path, text)) {
        Log::Error(Str("Assets: cannot read catalogue ", path));
        return false;
    }
    return LoadCatalogueText(text, path);
}

bool AssetStore::LoadCatalogueText(std::string_view json, std::string_view source) {
    const Catalogue::LoadResult result = m_catalogue.Add(json, m_contentDirectory, source);
    return result.Ok();
}

AssetHandlePtr AssetStore::LoadAsync(std::string_view key) {
    const CatalogueEntry* entry = m_catalogue.FindByKey(key);
    return Queue(std::string(key), entry, entry ? std::string() : Str("no asset with key \"", key, "\""));
}

AssetHandlePtr AssetStore::LoadAsyncByName(std::string_view name) {
    const CatalogueEntry* entry = m_catalogue.FindByName(name);
    return Queue(std::string(name), entry, entry ? std::string() : Str("no asset named \"", name, "\""));
}

AssetHandlePtr AssetStore::Queue(std::string request, const CatalogueEntry* entry, std::string missingWhy) {
    auto handle = std::make_shared<AssetHandle>();
    handle->m_owner = m_state.get();
    handle->m_request = std::move(request);
    State::Pending pending{handle, std::nullopt, std::move(missingWhy)};
    // Copied, since a catalogue load before the tick may invalidate the entry pointer.
    if (entry) pending.Entry = *entry;
    m_state->Queue.push_back(std::move(pending));

    State& state = *m_state;
    // Loads made while a tick is booked join it, so three calls in one frame share one task. A
    // tick whose scheduler has gone counts as not booked, and the next load books another.
    if (!state.TickScheduled || state.TickSchedulerAlive.expired()) {
        rx::FrameScheduler* scheduler = m_scheduler ? m_scheduler : rx::FrameScheduler::Current();
        if (scheduler) {
            std::weak_ptr<State> weak = m_state;
            state.TickScheduler = scheduler;
            state.TickSchedulerAlive = scheduler->Lifetime();
            state.TickTask = scheduler->ScheduleFrames(1, [weak] {
                if (auto s = weak.lock()) s->Process();
            });
            state.TickScheduled = true;
        } else if (!state.WarnedNoScheduler) {
            // One warning per store; later loads without a scheduler queue silently.
            state.WarnedNoScheduler = true;
            Log::Warning("Assets: no frame scheduler; loads wait for AssetStore::Update");
        }
    }
    return handle;
}

void AssetStore::Update() {
    auto keep = m_state;  // a completion handler may destroy the store
    // Process does the booked tick's work now, so that tick is cancelled. Loads queued by handlers
    // during Process book a new one.
    if (keep->TickScheduled && !keep->TickSchedulerAlive.expired()) keep->TickScheduler->Cancel(keep->TickTask);
    keep->Process();
}

void AssetStore::Release(const AssetHandlePtr& handle) {
    if (!handle) {
        Log::Error("Assets: Release of a null handle ignored");
        return;
    }
    // The state's address identifies the issuing store; accepting a foreign handle could lower the
    // count of an equal key in this cache.
    if (handle->m_owner != m_state.get()) {
        Log::Error(Str("Assets: Release of \"", handle->m_request, "\" from another store ignored"));
        return;
    }
    if (handle->m_released) {
        Log::Error(Str("Assets: \"", handle->m_request, "\" released twice; ignored"));
        return;
    }
    handle->m_released = true;
    handle->m_asset.reset();
    if (!handle->IsDone()) {
        auto& queue = m_state->Queue;
        std::erase_if(queue, [&](const State::Pending& p) { return p.Handle == handle; });
        return;
    }
    if (handle->m_cacheKey.empty()) return;  // a failed load holds nothing
    auto it = m_state->Cache.find(handle->m_cacheKey);
    // With two handles on one key, the first release takes Refs from 2 to 1 and the asset stays;
    // the second reaches 0 and drops the slot, so the next load reads again.
    if (it != m_state->Cache.end() && --it->second.Refs <= 0) m_state->Cache.erase(it);
}

bool AssetStore::IsLoaded(std::string_view key) const { return m_state->Cache.count(std::string(key)) > 0; }

int AssetStore::RefCount(std::string_view key) const {
    auto it = m_state->Cache.find(std::string(key));
    return it == m_state->Cache.end() ? 0 : it->second.Refs;
}

size_t AssetStore::PendingCount() const { return m_state->Queue.size(); }

// Resolves a path without loading anything or taking a reference. The file itself may be missing,
// so callers still have to handle a failed open. found is written only on success, and the entry
// it receives lasts until the next catalogue load.
std::string FindAssetFile(const AssetStore& store, std::string_view keyOrName, AssetType type, std::string_view kind,
                          std::string_view caller, const CatalogueEntry** found) {
    const CatalogueEntry* entry = store.Find(keyOrName);
    if (!entry) {
        Log::Error(Str(caller, ": no asset '", keyOrName, "' in the catalogue"));
        return {};
    }
    if (entry->Type != type) {
        Log::Error(Str(caller, ": '", keyOrName, "' is a ", ToString(entry->Type), ", not ", kind));
        return {};
    }
    std::string why;
    std::string path = ResolveInside(store.ContentDirectory(), entry->Path, why);
    if (path.empty()) {
        Log::Error(Str(caller, ": '", keyOrName, "' refused: ", why));
        return {};
    }
    if (found) *found = entry;
    return path;
}

}  // namespace platform::assets
