#pragma once
// The Remote mode's loader: one fixed level object re-initialised with the level
// record of the current remote bundle. Nothing is loaded.

#include <string>

#include "core/ui/injectable_component.h"
#include "gamecore/levels/remote_levels.h"
#include "gamecore/loader/i_level_loader.h"
#include "platform/engine/component.h"

namespace gamecore {

class RemoteLevelInfo : public platform::Component {
public:
    const LevelData& Data() const { return m_levelData; }
    virtual void Initialize(const LevelData& data) { m_levelData = data; }
    virtual void DeInitialize() { m_levelData = {}; }
    virtual void Tick() {}

private:
    LevelData m_levelData;
};

class RemoteLevelLoader : public platform::Component, public ILevelLoader, public core::IInjectableComponent {
public:
    // Set when the module template is built; inactive while no level shows.
    platform::Ref<RemoteLevelInfo> m_levelObject;

    void Construct(platform::di::Container& container) override;

    const std::string& CurrentLevelId() const override { return m_currentLevelId; }
    bool IsLevelShowed() const override { return m_isLevelShowed; }
    void Load(Callback callback) override {
        if (callback) callback(true);
    }
    void Load(const std::string&, Callback callback) override {
        if (callback) callback(true);
    }
    void Show(Callback callback, bool reshow = false) override;
    void Show(const std::string& levelId, Callback callback, bool reshow = false) override;
    bool TryHideCurrentLevel() override;

private:
    void ShowRecord(const LevelData& record, Callback callback, bool reshow);
    const LevelData* Find(const std::string& id) const;

    RemoteLevelsBundleProvider* m_bundles = nullptr;
    ILevelsProvider* m_levels = nullptr;
    std::string m_currentLevelId;
    bool m_isLevelShowed = false;
};

}  // namespace gamecore
