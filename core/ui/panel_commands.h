#pragma once
// The UI manager's panel commands. Each has a nested Factory whose creation arguments
// are the constructor's run-time arguments; the rest is injected.

#include <memory>
#include <string>

#include "core/addressables/assets_provider.h"
#include "core/ui/panel_command.h"
#include "core/ui/ui_panel_data.h"
#include "platform/common/subscription.h"
#include "platform/di/container.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"
#include "platform/engine/game_object.h"
#include "platform/signal/signal.h"

namespace core {

class UIManager;
class PanelLayer;

// Loads the panel's template, instantiates it in the layer of its order, initialises
// and shows it; completes once the panel is in Show. Fails when the template does not
// load (so later requests for the id are served again) or when cancelled.
class ShowPanelCommand final : public PanelCommand {
public:
    using Inject = platform::di::Inject<AssetsProvider, UIManager>;
    using Factory = platform::di::Factory<ShowPanelCommand, std::string, platform::Handle<platform::GameObject>,
                                          UIPanelDataPtr, platform::di::Container*, bool>;

    ShowPanelCommand(std::string panelId, platform::Handle<platform::GameObject> uiCamera, UIPanelDataPtr data,
                     platform::di::Container* injectContainer, bool isInstanceAnim, AssetsProvider& assetsProvider,
                     UIManager& uiManager);

    // The template has loaded (raised before PanelLoaded turns true).
    platform::Signal<> PanelLoadedEvent;
    bool PanelLoaded() const { return m_panelLoaded; }

protected:
    void Start() override;

private:
    void OnLoaded(platform::assets::AssetHandle& handle);
    void Instantiate(const std::string& templateKey);
    bool Check();

    platform::Handle<platform::GameObject> m_uiCamera;
    UIPanelDataPtr m_data;
    platform::di::Container* m_container;
    bool m_isInstanceAnim;
    platform::Ref<PanelLayer> m_panelLayer;
    bool m_panelLoaded = false;

    AssetsProvider& m_assetsProvider;
    platform::Ref<UIManager> m_uiManager;
    platform::assets::AssetHandlePtr m_template;
    platform::Subscription m_loaded;
};

// De-initialises the panel and destroys it; destroys its layer when that empties.
class UnloadPanelCommand final : public PanelCommand {
public:
    using Inject = platform::di::Inject<UIManager>;
    using Factory = platform::di::Factory<UnloadPanelCommand, platform::Ref<UIPanel>>;

    UnloadPanelCommand(platform::Ref<UIPanel> panel, UIManager& uiManager);

    // DeInitialize, out of its layer, object destroyed, layer destroyed when empty.
    static void Unload(UIPanel& panel, UIManager* uiManager);

protected:
    void Start() override;

private:
    platform::Ref<UIManager> m_uiManager;
};

// Hides the panel, waits for Hide, then unloads it; completes with the unload's result.
// Cancelled before it starts (from a StartHidePanelSignal listener) it puts the panel
// back into the registry untouched.
class HidePanelCommand final : public PanelCommand {
public:
    using Inject = platform::di::Inject<AssetsProvider, UIManager, UnloadPanelCommand::Factory>;
    using Factory = platform::di::Factory<HidePanelCommand, platform::Ref<UIPanel>, bool>;

    HidePanelCommand(platform::Ref<UIPanel> panel, bool isInstanceAnim, AssetsProvider& assetsProvider,
                     UIManager& uiManager, UnloadPanelCommand::Factory& unloadPanelCommandFactory);

    // Completes with failure and registers the panel again with the UI manager.
    void Cancel() override;

protected:
    void Start() override;

private:
    bool Check();

    bool m_isInstanceAnim;
    AssetsProvider& m_assetsProvider;  // injected like the show's; not read
    platform::Ref<UIManager> m_uiManager;
    UnloadPanelCommand::Factory& m_unloadPanelCommandFactory;
};

// UpdatePanel(data) on the panel.
class UpdatePanelCommand final : public PanelCommand {
public:
    using Factory = platform::di::Factory<UpdatePanelCommand, platform::Ref<UIPanel>, UIPanelDataPtr>;

    UpdatePanelCommand(platform::Ref<UIPanel> uiPanel, UIPanelDataPtr uiPanelData);

protected:
    void Start() override;

private:
    UIPanelDataPtr m_uiPanelData;
};

// Loads a panel's template without instantiating it.
class LoadPanelCommand final : public PanelCommand {
public:
    using Inject = platform::di::Inject<AssetsProvider>;
    using Factory = platform::di::Factory<LoadPanelCommand, std::string>;

    LoadPanelCommand(std::string panelGuid, AssetsProvider& assetsProvider);

protected:
    void Start() override;

private:
    AssetsProvider& m_assetsProvider;
    platform::assets::AssetHandlePtr m_template;
    platform::Subscription m_loaded;
};

// Replaces a panel by another: the new one is shown, the old one starts hiding once the
// new template has loaded; completes with the show's result, Panel = the new panel.
class ChangePanelCommand final : public PanelCommand {
public:
    using Inject = platform::di::Inject<ShowPanelCommand::Factory, HidePanelCommand::Factory>;
    using Factory = platform::di::Factory<ChangePanelCommand, platform::Ref<UIPanel>, std::string,
                                          platform::Handle<platform::GameObject>, UIPanelDataPtr,
                                          platform::di::Container*, bool>;

    ChangePanelCommand(platform::Ref<UIPanel> panel, std::string showingPanelGuid,
                       platform::Handle<platform::GameObject> camera, UIPanelDataPtr data,
                       platform::di::Container* injectContainer, bool isInstanceAnimAnim,
                       ShowPanelCommand::Factory& showPanelCommandFactory,
                       HidePanelCommand::Factory& hidePanelCommandFactory);

    const platform::Ref<UIPanel>& HidingPanel() const { return m_hidingPanel; }

protected:
    void Start() override;

private:
    platform::Ref<UIPanel> m_hidingPanel;
    std::string m_showingPanelGuid;
    platform::Handle<platform::GameObject> m_camera;
    UIPanelDataPtr m_data;
    platform::di::Container* m_injectContainer;
    bool m_isInstanceAnim;
    ShowPanelCommand::Factory& m_showPanelCommandFactory;
    HidePanelCommand::Factory& m_hidePanelCommandFactory;
    std::shared_ptr<ShowPanelCommand> m_show;
};

}  // namespace core
