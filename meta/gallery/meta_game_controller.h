#pragma once
// Follows the level flow's menu state: entering it with a picture completed opens the
// gallery, leaving it closes the gallery; with no picture completed the menu state is
// completed at once. The level flow lives in the game-core module, which may be loaded
// after this object: the controller joins it when it appears, and opens the gallery at
// once when the flow already waits in its menu.

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/ui/injectable_component.h"
#include "platform/common/subscription.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace core {
class Module;
class ModulesController;
}  // namespace core
namespace game {
class GameDataModel;
}
namespace gamecore {
class BaseGameState;
class GameCoreConfig;
class IStateComplete;
class StateManagerProxy;
}  // namespace gamecore

namespace meta::gallery {

class SceneController;

class MetaGameController final : public platform::Component, public core::IInjectableComponent {
public:
    static constexpr const char* OpenEvent = "game_open_gallery";
    static constexpr const char* Music = "music";
    static constexpr float MusicFade = 0.5f;

    platform::Ref<SceneController> m_sceneController;

    void Construct(platform::di::Container& container) override;
    bool IsInited() const { return m_isInited; }
    // Joins the level flow of that container (the game-core module's).
    void Attach(platform::di::Container& flowContainer);

    void Initialize();
    void DeInitialize();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnModuleAdded(core::Module& module);
    void TryAttach();
    void OnStateEnter(gamecore::BaseGameState& state);
    void OnStateExit(gamecore::BaseGameState& state);
    bool HasCompletedPicture() const;

    core::ModulesController* m_modules = nullptr;
    game::GameDataModel* m_gameData = nullptr;
    core::IAudioManager* m_audio = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAds* m_ads = nullptr;
    platform::di::Container* m_container = nullptr;
    platform::di::Container* m_flowContainer = nullptr;
    gamecore::StateManagerProxy* m_proxy = nullptr;
    gamecore::IStateComplete* m_stateComplete = nullptr;
    const gamecore::GameCoreConfig* m_flowConfig = nullptr;
    const void* m_previousScope = nullptr;
    bool m_isInited = false;
    platform::Subscription m_moduleAdded;
    platform::Subscription m_enter;
    platform::Subscription m_exit;
};

}  // namespace meta::gallery
