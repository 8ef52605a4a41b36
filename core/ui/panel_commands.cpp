/*
 * Carries out the UI manager's requests to show, hide, unload, update, load and change panels.
 * Showing waits for the template, builds the panel in its layer and polls until it is shown;
 * hiding polls until it is hidden and then runs an unload command. Changing combines the two, with
 * the hide set off by the show's PanelLoadedEvent. Commands that wait hold themselves through
 * KeepAlive in the handler they wait on, and look up panel and manager again afterwards, since
 * either may have gone.
 */
#include "core/ui/panel_commands.h"

#include <exception>

#include "core/ui/injected_template.h"
#include "core/ui/panel_layer.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panel.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace core {

// --- show --------------------------------------------------------------------

ShowPanelCommand::ShowPanelCommand(std::string panelId, platform::Handle<platform::GameObject> uiCamera,
                                   UIPanelDataPtr data, platform::di::Container* injectContainer, bool isInstanceAnim,
                                   AssetsProvider& assetsProvider, UIManager& uiManager)
    : PanelCommand(nullptr, std::move(panelId)),
      m_uiCamera(uiCamera),
      m_data(std::move(data)),
      m_container(injectContainer),
      m_isInstanceAnim(isInstanceAnim),
      m_assetsProvider(assetsProvider),
      m_uiManager(&uiManager) {}

void ShowPanelCommand::Start() {
    m_template = m_assetsProvider.LoadByGuid(PanelId());
    // The handle's subscription keeps the command alive until the load ends; it is
    // removed then, so the command does not keep itself for ever.
    auto self = KeepAlive();
    m_loaded = m_template->Completed.Connect([this, self](platform::assets::AssetHandle& handle) {
        m_loaded.Reset();
        // The catch in RunStart covers Start alone; this handler belongs to the load, so it needs
        // its own.
        try {
            OnLoaded(handle);
        } catch (const std::exception& e) {
            platform::Log::Error(platform::Str(ToString(), " for panel '", PanelId(), "' failed: ", e.what()));
        }
    });
}

void ShowPanelCommand::OnLoaded(platform::assets::AssetHandle& handle) {
    if (!handle.Succeeded()) {
        platform::Log::Error(platform::Str("ShowPanelCommand: the template of panel '", PanelId(),
                                           "' did not load: ", handle.Error()));
        Complete(false);
        return;
    }
    if (m_canceled) return;  // already completed; a late template is not instantiated
    if (handle->Type != platform::assets::AssetType::Template) {
        platform::Log::Error(platform::Str("ShowPanelCommand: asset '", PanelId(), "' is not a template"));
        Complete(false);
        return;
    }
    // Raised only once the asset has proved to be a template, because ChangePanelCommand starts
    // hiding the old panel on it.
    PanelLoadedEvent.Raise();
    m_panelLoaded = true;
    if (m_canceled) return;  // a PanelLoadedEvent handler may cancel
    Instantiate(handle->EngineKey);
}

void ShowPanelCommand::Instantiate(const std::string& templateKey) {
    UIManager* manager = m_uiManager.Get();
    // The manager may have been destroyed while the template was loading.
    if (!manager || !m_container) {
        Complete(false);
        return;
    }
    platform::Engine& engine = manager->GetEngine();
    // Templates are code, not data: the panel's order is known once it exists, so it is
    // built under the layers root and then moved into the layer of its order.
    auto instance = InstantiateInjected(*m_container, engine, templateKey, &manager->LayersRoot());
    platform::GameObject* object = instance.Get();
    UIPanel* panel = object ? object->GetComponent<UIPanel>() : nullptr;
    if (!panel) {
        platform::Log::Error(platform::Str("ShowPanelCommand: template '", templateKey, "' of panel '", PanelId(),
                                           "' has no panel"));
        // Without this the useless object would stay under the layers root.
        if (object) engine.Destroy(*object);
        Complete(false);
        return;
    }
    PanelLayer& layer = manager->GetOrCreateLayer(panel->GetPanelOrder());
    m_panelLayer = platform::Ref<PanelLayer>(&layer);
    object->GetTransform().SetParent(&layer.GetTransform(), false);
    SetPanel(platform::Ref<UIPanel>(panel));
    if (auto* animator = object->GetComponentInChildren<platform::anim::Animator>()) animator->Update(0.0f);

    layer.AddPanel(*panel);
    panel->SetPanelId(PanelId());
    panel->SetCanvas(platform::Ref<platform::ui::Canvas>(layer.GetCanvas()));
    panel->SetUiCamera(m_uiCamera);
    // Id, canvas and camera are set first, so the panel already has them while it initializes.
    panel->Initialize(m_data);

    // The first check comes a frame later, so a panel that reaches its Show state at once still
    // completes through the same path as an animated one.
    StartFrameCheck([this] { return Check(); });
    panel->ShowPanel(m_isInstanceAnim);
}

// Polled once per frame; true ends the polling. Cancellation is looked at before the panel's
// state, so a cancelled show does not report success even if the panel has just reached Show.
bool ShowPanelCommand::Check() {
    UIPanel* panel = Panel();
    if (m_canceled) {
        if (panel) {
            // Tweens linked to the panel's objects end with them when it is unloaded.
            if (PanelLayer* layer = m_panelLayer.Get()) layer->RemovePanel(*panel);
        }
        Complete(false);
        return true;
    }
    if (!panel) {  // destroyed behind the manager's back
        Complete(false);
        return true;
    }
    if (panel->State() != UIPanel::PanelState::Show) return false;
    Complete(true);
    return true;
}

// --- hide --------------------------------------------------------------------

HidePanelCommand::HidePanelCommand(platform::Ref<UIPanel> panel, bool isInstanceAnim, AssetsProvider& assetsProvider,
                                   UIManager& uiManager, UnloadPanelCommand::Factory& unloadPanelCommandFactory)
    : PanelCommand(panel, panel ? panel->PanelId() : std::string()),
      m_isInstanceAnim(isInstanceAnim),
      m_assetsProvider(assetsProvider),
      m_uiManager(&uiManager),
      m_unloadPanelCommandFactory(unloadPanelCommandFactory) {}

// When this comes before the deferred start, RunStart skips Start and the panel never begins to
// hide. Completion handlers run first, and then the panel, if it still exists, is handed back to
// the manager.
void HidePanelCommand::Cancel() {
    m_canceled = true;
    Complete(false);
    UIManager* manager = m_uiManager.Get();
    if (UIPanel* panel = Panel(); panel && manager) manager->AddPanel(*panel);
}

void HidePanelCommand::Start() {
    UIPanel* panel = Panel();
    // Polling starts even when the panel is already gone; the first check then moves straight on
    // to the unload.
    StartFrameCheck([this] { return Check(); });
    if (panel) panel->HidePanel(m_isInstanceAnim);
}

bool HidePanelCommand::Check() {
    UIPanel* panel = Panel();
    // A destroyed panel counts as hidden.
    if (panel && panel->State() != UIPanel::PanelState::Hide) return false;
    auto unload = m_unloadPanelCommandFactory.Create(PanelRef());
    auto self = KeepAlive();
    // The hide completes with the unload's result, not when the animation ends. The polling task
    // that kept this command alive ends with this check, so the handler takes over holding it.
    // Execute defers the unload, so completion comes at least a frame later.
    unload->Completed() += [this, self](ICommand&, bool result) { Complete(result); };
    unload->Execute();
    return true;
}

// --- unload ------------------------------------------------------------------

UnloadPanelCommand::UnloadPanelCommand(platform::Ref<UIPanel> panel, UIManager& uiManager)
    : PanelCommand(panel, panel ? panel->PanelId() : std::string()), m_uiManager(&uiManager) {}

// A panel that no longer exists counts as unloaded, so the result is true either way.
void UnloadPanelCommand::Start() {
    if (UIPanel* panel = Panel()) Unload(*panel, m_uiManager.Get());
    Complete(true);
}

// The order matters: the panel is deinitialized while still in its layer, and the layer is looked
// up and left before the panel's object is destroyed. The layer is offered for removal last, once
// this panel is out of it.
void UnloadPanelCommand::Unload(UIPanel& panel, UIManager* uiManager) {
    panel.DeInitialize();
    PanelLayer* layer = uiManager ? uiManager->FindLayer(panel.GetPanelOrder()) : nullptr;
    if (layer) layer->RemovePanel(panel);
    panel.GetEngine().Destroy(panel.GetGameObject());
    // A layer found implies a manager, so uiManager needs no check of its own.
    if (layer) uiManager->TryDestroyLayer(*layer);
}

// --- update ------------------------------------------------------------------

UpdatePanelCommand::UpdatePanelCommand(platform::Ref<UIPanel> uiPanel, UIPanelDataPtr uiPanelData)
    : PanelCommand(uiPanel, uiPanel ? uiPanel->PanelId() : std::string()), m_uiPanelData(std::move(uiPanelData)) {}

void UpdatePanelCommand::Start() {
    UIPanel* panel = Panel();
    // The panel may have been destroyed between the request and this deferred start, which then
    // counts as failure.
    if (!panel) {
        Complete(false);
        return;
    }
    panel->UpdatePanel(m_uiPanelData);
    Complete(true);
}

// --- load --------------------------------------------------------------------

LoadPanelCommand::LoadPanelCommand(std::string panelGuid, AssetsProvider& assetsProvider)
    : PanelCommand(nullptr, std::move(panelGuid)), m_assetsProvider(assetsProvider) {}

void LoadPanelCommand::Start() {
    m_template = m_assetsProvider.LoadByGuid(PanelId());
    auto self = KeepAlive();
    m_loaded = m_template->Completed.Connect([this, self](platform::assets::AssetHandle& handle) {
        m_loaded.Reset();
        // A load that ends after a cancel is not reported as a success, even though the template
        // arrived.
        Complete(handle.Succeeded() && !m_canceled);
    });
}

// --- change ------------------------------------------------------------------

ChangePanelCommand::ChangePanelCommand(platform::Ref<UIPanel> panel, std::string showingPanelGuid,
                                       platform::Handle<platform::GameObject> camera, UIPanelDataPtr data,
                                       platform::di::Container* injectContainer, bool isInstanceAnimAnim,
                                       ShowPanelCommand::Factory& showPanelCommandFactory,
                                       HidePanelCommand::Factory& hidePanelCommandFactory)
    : PanelCommand(panel, panel ? panel->PanelId() : std::string()),
      m_hidingPanel(panel),
      m_showingPanelGuid(std::move(showingPanelGuid)),
      m_camera(camera),
      m_data(std::move(data)),
      m_injectContainer(injectContainer),
      m_isInstanceAnim(isInstanceAnimAnim),
      m_showPanelCommandFactory(showPanelCommandFactory),
      m_hidePanelCommandFactory(hidePanelCommandFactory) {}

// Completes with the result of the show alone; the hide runs beside it and is not waited for. If
// the new template fails to load, PanelLoadedEvent is not raised and the old panel stays.
void ChangePanelCommand::Start() {
    m_show = m_showPanelCommandFactory.Create(m_showingPanelGuid, m_camera, m_data, m_injectContainer, m_isInstanceAnim);
    // The old panel starts hiding once the new template is there.
    m_show->PanelLoadedEvent += [this] {
        m_hidePanelCommandFactory.Create(m_hidingPanel, m_isInstanceAnim)->Execute();
    };
    auto self = KeepAlive();
    m_show->Completed() += [this, self](ICommand&, bool result) {
        // From here on Panel() gives the new panel instead of the one being hidden, or null when
        // the show built none. That is why the old one has its own member, m_hidingPanel.
        SetPanel(m_show->PanelRef());
        Complete(result);
        m_show.reset();  // the show holds this handler, and so this command
    };
    // Called last, once both handlers are attached, so neither event can be missed.
    m_show->Execute();
}

}  // namespace core
