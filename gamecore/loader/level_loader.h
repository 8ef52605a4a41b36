#pragma once
// The Base mode's level loader: finds a sub-level's asset through the level table,
// instantiates a level template under the level root (its components injected from
// the game-core container) or hands a LevelConfig asset to the fixed level object,
// and hides, destroys and releases levels again.

#include <map>
#include <memory>
#include <string>

#include "core/modules/user/user.h"
#include "core/ui/injectable_component.h"
#include "gamecore/levels/i_levels_provider.h"
#include "gamecore/loader/i_level_loader.h"
#include "gamecore/loader/level_info.h"
#include "gamecore/loader/level_resource_loader.h"
#include "platform/engine/component.h"
#include "platform/rx/reactive_property.h"

namespace gamecore {

class LevelLoader : public platform::Component, public ILevelLoader, public core::IInjectableComponent {
public:
    // Set when the module template is built: the level root (inactive while no template
    // level shows) and the fixed level object (inactive while no config level shows).
    platform::Handle<platform::GameObject> m_levelRoot;
    platform::Ref<LevelInfo> m_levelObject;

    // The game-core container, the resource loader factory, the config and the provider.
    void Construct(platform::di::Container& container) override;

    const std::string& CurrentLevelId() const override { return m_currentLevelId; }
    bool IsLevelShowed() const override { return m_isLevelShowed; }
    void Load(Callback callback) override;
    void Load(const std::string& levelId, Callback callback) override;
    void Show(Callback callback, bool reshow = false) override;
    void Show(const std::string& levelId, Callback callback, bool reshow = false) override;
    bool TryHideCurrentLevel() override;

    // The level shown last; kept after it has been hidden (then it reads null once
    // its object is gone).
    const platform::rx::IReadOnlyReactiveProperty<platform::Ref<LevelInfo>>& CurrentLevelReactive() const {
        return m_currentLevel;
    }
    LevelInfo* CurrentLevel() const { return m_currentLevel.Value().Get(); }
    // The resource loaders by sub-level id.
    const std::map<std::string, std::shared_ptr<LevelResourceLoader>>& Loaders() const { return m_loaders; }

protected:
    // Instantiates a level template under the level root; null (logged) when the
    // template is unknown or its root has no LevelInfo.
    virtual LevelInfo* CreateLevel(const std::string& templateKey);

private:
    std::shared_ptr<LevelResourceLoader> GetLoader(const std::string& id);
    void ShowOnLoaded(const std::shared_ptr<LevelResourceLoader>& loader, Callback callback, bool reshow);
    void InternalShow(const std::shared_ptr<LevelResourceLoader>& loader, Callback callback);
    void Unload(const std::string& id, std::function<void()> then);
    platform::GameObject* LevelRoot() const { return m_levelRoot.Get(); }

    platform::di::Container* m_container = nullptr;
    LevelResourceLoader::Factory* m_factory = nullptr;
    ILevelsProvider* m_levels = nullptr;
    platform::Handle<platform::GameObject> m_instance;  // the instantiated level's object
    platform::rx::ReactiveProperty<platform::Ref<LevelInfo>> m_currentLevel{platform::Ref<LevelInfo>()};
    std::string m_currentLevelId;
    bool m_isLevelShowed = false;
    std::map<std::string, std::shared_ptr<LevelResourceLoader>> m_loaders;
};

}  // namespace gamecore
