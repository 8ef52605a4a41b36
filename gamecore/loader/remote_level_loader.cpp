/*
 * Shows a level by copying its record into one fixed object and switching that object on. Both
 * Show calls look the record up in the bundle provider, by the levels provider's target id or by
 * the given id, and end in ShowRecord; an id without a record logs a warning and reports false.
 * Until Construct has set the provider pointers, each lookup comes back empty.
 */
#include "gamecore/loader/remote_level_loader.h"

#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace gamecore {

void RemoteLevelLoader::Construct(platform::di::Container& container) {
    m_bundles = &container.Resolve<RemoteLevelsBundleProvider>();
    m_levels = &container.Resolve<ILevelsProvider>();
}

const LevelData* RemoteLevelLoader::Find(const std::string& id) const {
    if (!m_bundles) return nullptr;
    for (const auto& record : m_bundles->Levels())
        if (record.Id == id) return &record;
    return nullptr;
}

void RemoteLevelLoader::Show(Callback callback, bool reshow) {
    const LevelData* record = m_levels ? Find(m_levels->GetTargetLevelId()) : nullptr;
    if (!record) {
        platform::Log::Warning("Target level data is null");
        if (callback) callback(false);
        return;
    }
    ShowRecord(*record, std::move(callback), reshow);
}

void RemoteLevelLoader::Show(const std::string& levelId, Callback callback, bool reshow) {
    const LevelData* record = Find(levelId);
    if (!record) {
        platform::Log::Warning("Level data for level id " + levelId + " is null");
        if (callback) callback(false);
        return;
    }
    ShowRecord(*record, std::move(callback), reshow);
}

void RemoteLevelLoader::ShowRecord(const LevelData& record, Callback callback, bool reshow) {
    // A level already on show is left untouched and still reports true; reshow forces the hide and
    // initialise below, as a replay needs.
    const bool keep = !reshow && record.Id == m_currentLevelId && m_isLevelShowed;
    if (!keep) {
        if (m_isLevelShowed) TryHideCurrentLevel();
        if (auto* level = m_levelObject.Get()) {
            level->GetGameObject().SetActive(true);
            level->Initialize(record);
        }
        m_isLevelShowed = true;
        m_currentLevelId = record.Id;
    }
    if (callback) callback(true);
}

bool RemoteLevelLoader::TryHideCurrentLevel() {
    if (auto* level = m_levelObject.Get()) {
        // Runs while the object is still active, mirroring ShowRecord, which activates it before
        // Initialize.
        level->DeInitialize();
        level->GetGameObject().SetActive(false);
    }
    m_isLevelShowed = false;
    m_currentLevelId.clear();
    return true;
}

}  // namespace gamecore
