/*
 * Opens the gallery while the game flow is in its menu state and closes it when that state ends.
 * Awake waits for a game core module with a container, and Attach then takes the state proxy from
 * that container and subscribes to its enter and exit events. OnStateEnter either initializes the
 * gallery or completes the state at once, and OnStateExit undoes the opening. m_isInited keeps the
 * two paired.
 */
#include "meta/gallery/meta_game_controller.h"

#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "game/camera/camera_rigs.h"
#include "game/progress/game_data_model.h"
#include "game/states/game_states.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/module/game_core_module.h"
#include "gamecore/states/state_manager_proxy.h"
#include "meta/gallery/scene_controller.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta::gallery {

void MetaGameController::Construct(platform::di::Container& container) {
    m_container = &container;
    m_modules = container.TryResolve<core::ModulesController>();
    m_gameData = container.TryResolve<game::GameDataModel>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_ads = container.TryResolve<core::IAds>();
}

void MetaGameController::Awake() {
    // The gallery stays inactive until Initialize turns it on.
    if (SceneController* scene = m_sceneController.Get()) scene->GetGameObject().SetActive(false);
    if (m_modules) {
        platform::Ref<MetaGameController> self(this);
        m_moduleAdded = m_modules->ModuleAddedEvent.Connect([self](core::Module& module) {
            if (MetaGameController* controller = self.Get()) controller->OnModuleAdded(module);
        });
    }
    // Runs after the subscription, so a module that is already there is found now and Attach can
    // drop the subscription it no longer needs.
    TryAttach();
}

void MetaGameController::OnModuleAdded(core::Module& module) {
    if (!m_proxy && dynamic_cast<gamecore::GameCoreModuleBase*>(&module)) TryAttach();
}

void MetaGameController::TryAttach() {
    if (m_proxy || !m_modules) return;
    for (auto* module : m_modules->Container().GetModulesRealisation<gamecore::GameCoreModuleBase>()) {
        core::ModulesContainer::Container& record = m_modules->Container().GetContainer(*module);
        // A module without a container yet is passed over; a later ModuleAddedEvent may try again.
        if (record.ModuleContainer) {
            Attach(*record.ModuleContainer);
            return;
        }
    }
}

// Nothing is stored until the proxy is found, so m_proxy stays null after a failed try and
// TryAttach can run again.
void MetaGameController::Attach(platform::di::Container& flowContainer) {
    auto* proxy = flowContainer.TryResolve<gamecore::StateManagerProxy>();
    if (!proxy) return;
    m_flowContainer = &flowContainer;
    m_proxy = proxy;
    m_stateComplete = proxy;
    m_flowConfig = flowContainer.TryResolve<gamecore::GameCoreConfig>();
    m_moduleAdded.Reset();
    // The handlers hold a Ref rather than this, and do nothing once it no longer yields the
    // controller.
    platform::Ref<MetaGameController> self(this);
    m_exit = proxy->StateExitSubscribers().Connect([self](gamecore::BaseGameState& state) {
        if (MetaGameController* controller = self.Get()) controller->OnStateExit(state);
    });
    m_enter = proxy->StateEnterSubscribers().Connect([self](gamecore::BaseGameState& state) {
        if (MetaGameController* controller = self.Get()) controller->OnStateEnter(state);
    });
    // The flow may already wait in its menu for the gallery.
    if (gamecore::BaseGameState* current = proxy->CurrentState()) OnStateEnter(*current);
}

void MetaGameController::OnDestroy() {
    m_enter.Reset();
    m_exit.Reset();
    m_moduleAdded.Reset();
    // Closes a gallery that is still open, so the camera scope does not keep pointing at this
    // controller's container.
    if (m_isInited) DeInitialize();
}

// A progress Id of 0 counts as no completed picture, the same as having no progress at all.
bool MetaGameController::HasCompletedPicture() const {
    return m_gameData && m_gameData->Data().Progress && m_gameData->Data().Progress->Id != 0;
}

void MetaGameController::OnStateEnter(gamecore::BaseGameState& state) {
    if (!dynamic_cast<game::states::QuelmoMenuState*>(&state)) return;
    if (m_flowConfig && !m_flowConfig->ShowMenu) return;  // the state goes on by itself
    // Attach replays the current state, so the same menu may be announced twice; the second call
    // must not open the gallery again.
    if (m_isInited) return;
    if (HasCompletedPicture())
        Initialize();
    else if (m_stateComplete)
        m_stateComplete->OnStateComplete();
}

void MetaGameController::OnStateExit(gamecore::BaseGameState& state) {
    if (!dynamic_cast<game::states::QuelmoMenuState*>(&state)) return;
    if (m_isInited) DeInitialize();
}

void MetaGameController::Initialize() {
    SceneController* scene = m_sceneController.Get();
    if (!scene) {
        platform::Log::Error("The gallery has no scene: the menu goes on without it");
        // Completing the state here keeps the flow from waiting on a gallery that cannot open.
        if (m_stateComplete) m_stateComplete->OnStateComplete();
        return;
    }
    if (m_analytics) {
        core::AnalyticsParameters parameters;
        m_analytics->CustomEvent(OpenEvent, &parameters, core::AnalyticsType::Amplitude, true);
    }
    auto& rigs = game::CameraRigs::Of(GetEngine());
    // The former scope is saved before it is replaced, so DeInitialize can put it back.
    m_previousScope = rigs.CurrentScope();
    rigs.SetCurrentScope(m_container);
    scene->GetGameObject().SetActive(true);
    if (m_audio) m_audio->PlayMusic(Music, MusicFade);
    // The panel's container is handed over before the scene is initialized; it is the flow's
    // container, not the one this controller was constructed with.
    scene->SetPanelContainer(m_flowContainer);
    m_isInited = true;
    scene->Initialize();
    if (m_ads) m_ads->DisplayBanner();
}

void MetaGameController::DeInitialize() {
    if (m_ads) m_ads->HideBanner();
    // Cleared before the teardown, so a state exit raised during it does not start a second one.
    m_isInited = false;
    SceneController* scene = m_sceneController.Get();
    if (scene) scene->DeInitialize();
    if (m_audio) m_audio->StopMusic();
    if (scene) scene->GetGameObject().SetActive(false);
    auto& rigs = game::CameraRigs::Of(GetEngine());
    // The old scope returns only if this controller's is still current; a scope set by someone
    // else in the meantime is left alone.
    if (rigs.CurrentScope() == m_container)
        rigs.SetCurrentScope(static_cast<const platform::di::Container*>(m_previousScope));
}

}  // namespace meta::gallery
