/*
 * Loads level assets through one resource loader per id and puts at most one level on screen. A
 * show waits for the asset, unloads a current level of another id, then either instantiates a
 * template or reuses the fixed level object with a config read from the asset. Only after
 * Initialize succeeds is the level marked as shown and published. Construct has to run before any
 * load or show, which otherwise report false.
 */
#include "gamecore/loader/level_loader.h"

#include <exception>

#include "core/ui/injected_template.h"
#include "platform/assets/asset.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace gamecore {

void LevelLoader::Construct(platform::di::Container& container) {
    m_container = &container;
    m_factory = &container.Resolve<LevelResourceLoader::Factory>();
    m_levels = &container.Resolve<ILevelsProvider>();
}

// Load and Show share the loader kept for an id, which stays in the map until Unload drops it.
std::shared_ptr<LevelResourceLoader> LevelLoader::GetLoader(const std::string& id) {
    if (auto it = m_loaders.find(id); it != m_loaders.end()) return it->second;
    auto loader = m_factory->Create(id);
    m_loaders.emplace(id, loader);
    return loader;
}

// Without a levels provider the id is empty, which the overload logs and reports as false.
void LevelLoader::Load(Callback callback) { Load(m_levels ? m_levels->GetTargetSubLevelId() : std::string{}, std::move(callback)); }

void LevelLoader::Load(const std::string& levelId, Callback callback) {
    if (levelId.empty() || !m_factory) {
        platform::Log::Error("No sub-level to load");
        if (callback) callback(false);
        return;
    }
    GetLoader(levelId)->Load([callback = std::move(callback)](LevelResourceLoader&, bool ok) {
        if (callback) callback(ok);
    });
}

void LevelLoader::Show(Callback callback, bool reshow) {
    Show(m_levels ? m_levels->GetTargetSubLevelId() : std::string{}, std::move(callback), reshow);
}

void LevelLoader::Show(const std::string& levelId, Callback callback, bool reshow) {
    if (levelId.empty() || !m_factory) {
        platform::Log::Error("No sub-level to show");
        if (callback) callback(false);
        return;
    }
    // The callback waits in the loader, so it holds the loader only by reference.
    GetLoader(levelId)->Load([this, callback = std::move(callback), reshow](LevelResourceLoader& loaded, bool ok) mutable {
        // The loader arrives as a plain reference; this shared pointer keeps it alive while the
        // show goes on, even if its map entry is erased.
        auto loader = loaded.shared_from_this();
        if (!ok) {
            platform::Log::Error(platform::Str("Level '", loader->Id(), "' cannot be shown"));
            if (callback) callback(false);
            return;
        }
        ShowOnLoaded(loader, std::move(callback), reshow);
    });
}

void LevelLoader::ShowOnLoaded(const std::shared_ptr<LevelResourceLoader>& loader, Callback callback, bool reshow) {
    // Both tests are needed: the id outlives a hide, so a matching id alone does not mean that the
    // level is on screen.
    if (!reshow && loader->Id() == m_currentLevelId && m_isLevelShowed) {
        if (callback) callback(true);
        return;
    }
    // Showing the same id again skips the unload, since its asset is about to be used;
    // InternalShow takes the old instance down.
    if (m_currentLevelId.empty() || m_currentLevelId == loader->Id()) {
        InternalShow(loader, std::move(callback));
        return;
    }
    // The new level is shown only from the continuation, once the old one is hidden and its loader
    // has reported the unload.
    Unload(m_currentLevelId, [this, loader, callback = std::move(callback)]() mutable {
        InternalShow(loader, std::move(callback));
    });
}

void LevelLoader::InternalShow(const std::shared_ptr<LevelResourceLoader>& loader, Callback callback) {
    if (m_isLevelShowed) TryHideCurrentLevel();
    // Set before the level is known to work. After a failed show the id stays while the shown flag
    // is false, so asking for that id again makes a new attempt, and another id first unloads this
    // one.
    m_currentLevelId = loader->Id();
    const platform::assets::Asset* asset = loader->Asset();
    LevelInfo* level = nullptr;
    std::shared_ptr<LevelConfig> config;
    if (asset && asset->Type == platform::assets::AssetType::Template) {
        if (auto* root = LevelRoot()) root->SetActive(true);
        level = CreateLevel(asset->EngineKey);
        // This handle marks a level made from a template: while it is live, taking the level down
        // destroys the object, otherwise the fixed level object is only switched off.
        if (level) m_instance = level->GetGameObject().GetHandle();
    } else if (m_levelObject) {
        level = m_levelObject.Get();
        level->GetGameObject().SetActive(true);
        if (asset && asset->Type == platform::assets::AssetType::Config) {
            // A config that cannot be read is logged and does not stop the show; Initialize is
            // still called. Any other non-template asset, or none at all, leaves the config null.
            const auto result = platform::json::FromJson(asset->Json, config);
            if (!result.Ok())
                platform::Log::Error(platform::Str("Level config '", loader->Id(), "' cannot be read: ", result.Message()));
        }
    } else {
        platform::Log::Error(platform::Str("Level '", loader->Id(), "' is no template and there is no level object"));
    }
    if (!level) {
        if (auto* root = LevelRoot()) root->SetActive(false);
        if (callback) callback(false);
        return;
    }
    try {
        level->Initialize(std::move(config));
    } catch (const std::exception& error) {
        // A level that failed half-way is not played: it is taken down again and the
        // flow hears of a failed show.
        platform::Log::Error(platform::Str("Level '", loader->Id(), "' cannot be initialised: ", error.what()));
        // A second exception is caught here, so the clean-up below still runs and the callback
        // still gets its false.
        try {
            level->DeInitialize();
        } catch (const std::exception& again) {
            platform::Log::Error(platform::Str("Level '", loader->Id(), "' cannot be de-initialised: ", again.what()));
        }
        if (auto* object = m_instance.Get()) {
            GetEngine().Destroy(*object);
            m_instance.Reset();
            if (auto* root = LevelRoot()) root->SetActive(false);
        } else {
            level->GetGameObject().SetActive(false);
        }
        if (callback) callback(false);
        return;
    }
    // Set before the value changes and the callback runs, so code called from either finds the
    // level already marked as shown.
    m_isLevelShowed = true;
    m_currentLevel.SetValue(platform::Ref<LevelInfo>(level));
    if (callback) callback(true);
}

// Returns null without a container, for an unknown template and for one with no LevelInfo. In the
// last case the new object is destroyed first, so null leaves no stray instance behind.
LevelInfo* LevelLoader::CreateLevel(const std::string& templateKey) {
    if (!m_container) return nullptr;
    platform::GameObject* root = LevelRoot();
    auto handle = core::InstantiateInjected(*m_container, GetEngine(), templateKey, root ? &root->GetTransform() : nullptr);
    platform::GameObject* object = handle.Get();
    if (!object) {
        platform::Log::Error(platform::Str("Level template '", templateKey, "' is unknown"));
        return nullptr;
    }
    auto* level = object->GetComponent<LevelInfo>();
    if (!level) {
        platform::Log::Error(platform::Str("Level template '", templateKey, "' has no level root"));
        GetEngine().Destroy(*object);
    }
    return level;
}

bool LevelLoader::TryHideCurrentLevel() {
    if (m_currentLevelId.empty() || !m_isLevelShowed) return false;
    if (auto* object = m_instance.Get()) {
        // DeInitialize runs while the object still exists, so the level can release what it holds
        // before Destroy.
        if (auto* level = object->GetComponent<LevelInfo>()) level->DeInitialize();
        GetEngine().Destroy(*object);
        if (auto* root = LevelRoot()) root->SetActive(false);
        m_instance.Reset();
    } else if (auto* level = m_levelObject.Get()) {
        level->DeInitialize();
        level->GetGameObject().SetActive(false);
    }
    // The current id is kept on purpose of the contract that the id shown last survives a hide;
    // Unload is what clears it.
    m_isLevelShowed = false;
    return true;
}

// Runs the continuation at once when the id has no loader, so a caller can chain on it either way.
void LevelLoader::Unload(const std::string& id, std::function<void()> then) {
    auto it = m_loaders.find(id);
    if (it == m_loaders.end()) {
        if (then) then();
        return;
    }
    // This copy keeps the loader alive through the call, since its callback may erase the map's
    // own reference.
    auto loader = it->second;
    // The level leaves the screen before its asset is released, and the cleared id tells later
    // shows that there is nothing to unload.
    if (id == m_currentLevelId) {
        TryHideCurrentLevel();
        m_currentLevelId.clear();
    }
    loader->Unload([this, then = std::move(then)](LevelResourceLoader& unloaded) {
        // Erases the entry only if it still holds this very loader. With two unloads of one id
        // pending, the first may erase it and a later load put a new loader there, which the
        // second must leave alone.
        if (auto found = m_loaders.find(unloaded.Id()); found != m_loaders.end() && found->second.get() == &unloaded)
            m_loaders.erase(found);
        if (then) then();
    });
}

}  // namespace gamecore
