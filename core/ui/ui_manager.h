#pragma once
// The single owner of every screen panel. Requests by panel class or panel id (the
// asset key of the panel's template) become panel commands; the manager keeps the
// running ones, a registry of the panels whose show has completed and whose hide has
// not begun, and one canvas layer per sorting order ("<layer template>_<order>"),
// which exists while a panel of that order is loaded. Registered panels are ticked
// once per frame. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ui/injectable_component.h"
#include "core/ui/panel_commands.h"
#include "core/ui/panel_layer.h"
#include "core/ui/ui_panel.h"
#include "core/ui/ui_panels.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/game_object.h"
#include "platform/signal/signal.h"

namespace core {

class UIManager : public platform::Component, public IInjectableComponent {
public:
    using Action = std::function<void()>;

    // Editor data.
    platform::Handle<platform::GameObject> m_uiCamera;  // renders the panels; handed to each
    std::vector<std::string> m_startPanels;             // shown on the first frame, in order
    platform::Handle<platform::GameObject> m_layersRoot;  // layers go under it (this object when unset)
    std::string m_panelLayerPrefab = "PanelLayer";      // template key of the layer (a PanelLayer)

    // Takes the factories and the signal bus, then builds the panel table (Initialize).
    void Construct(platform::di::Container& container) override;
    // Builds the panel table from the listed providers (the default table when none).
    void Initialize();
    // The container is going away: unloads every registered panel at once and stops
    // using the container's services.
    void Detach();

    // The container the manager was made by (panels are instantiated through it when a
    // request names none).
    platform::di::Container* Container() const { return m_container; }
    platform::GameObject* UiCamera() const { return m_uiCamera.Get(); }
    platform::Transform& LayersRoot() const;

    // Each with the panel concerned; EventPanelChange carries the replaced panel.
    platform::Signal<UIPanel&> EventPanelShow;
    platform::Signal<UIPanel&> EventPanelHide;
    platform::Signal<UIPanel&> EventPanelChange;

    // --- requests -------------------------------------------------------------

    // Shown: an update next frame (no showAction, no EventPanelShow). Show in progress:
    // that command, the new arguments dropped. Else a new show.
    std::shared_ptr<PanelCommand> ShowPanel(const std::string& panelGuid, UIPanelDataPtr data = nullptr,
                                            platform::di::Container* injectContainer = nullptr,
                                            Action showAction = nullptr, bool showInstant = false);
    template <class T>
    std::shared_ptr<PanelCommand> ShowPanel(UIPanelDataPtr data = nullptr,
                                            platform::di::Container* injectContainer = nullptr,
                                            Action showAction = nullptr, bool showInstant = false) {
        return ShowPanel(GetGuidByPanelType<T>(), std::move(data), injectContainer, std::move(showAction),
                         showInstant);
    }

    // Hide in progress: nothing. Show in progress: cancelled (a panel it made is hidden
    // and unloaded without hideAction or EventPanelHide). Registered: hidden, unloaded;
    // hideAction and EventPanelHide on success.
    void HidePanel(const std::string& panelGuid, Action hideAction = nullptr, bool hideInstant = false);
    template <class T>
    void HidePanel(Action hideAction = nullptr, bool hideInstant = false) {
        HidePanel(GetGuidByPanelType<T>(), std::move(hideAction), hideInstant);
    }

    template <class T>
    void UpdatePanel(UIPanelDataPtr data) {
        UpdatePanelById(GetGuidByPanelType<T>(), std::move(data));
    }
    void UpdatePanelById(const std::string& panelGuid, UIPanelDataPtr data);

    // Replaces the registered T1 panel by a T2 panel; nothing when T1 is not registered.
    template <class T1, class T2>
    void ChangePanel(UIPanelDataPtr data = nullptr, platform::di::Container* injectContainer = nullptr,
                     Action changeAction = nullptr, bool changeInstance = false) {
        ChangePanelById(GetGuidByPanelType<T1>(), GetGuidByPanelType<T2>(), std::move(data), injectContainer,
                        std::move(changeAction), changeInstance);
    }
    void ChangePanelById(const std::string& hideGuid, const std::string& showGuid, UIPanelDataPtr data,
                         platform::di::Container* injectContainer, Action changeAction, bool changeInstance);

    // Loads the template only; onLoadAction(result) when given.
    void LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction = nullptr);
    // Unloads the registered panel of that id (expects one).
    void UnloadPanel(const std::string& panelGuid);

    // --- queries --------------------------------------------------------------

    bool IsShow(const std::string& panelGuid) const;
    template <class T>
    bool IsShow() const {
        return IsShow(GetGuidByPanelType<T>());
    }
    // The first registered panel (registry order) that is a T.
    template <class T>
    T* TryGetPanel() const {
        for (const auto& [id, panel] : m_panels)
            if (T* typed = dynamic_cast<T*>(panel.Get())) return typed;
        return nullptr;
    }
    template <class T>
    T* TryGetPanel(const std::string& panelGuid) const {
        return dynamic_cast<T*>(TryGetPanel(panelGuid));
    }
    UIPanel* TryGetPanel(const std::string& panelGuid) const;

    // Throws when T gives no full name or the table has no row for it.
    template <class T>
    std::string GetGuidByPanelType() const {
        const std::string name = PanelFullName<T>();
        auto it = m_panelGuids.find(name);
        if (it == m_panelGuids.end())
            throw std::out_of_range(platform::Str("The given key '", name, "' was not present in the panel table"));
        return it->second;
    }
    const std::unordered_map<std::string, std::string>& PanelGuids() const { return m_panelGuids; }

    // Registered ids in registry order.
    std::vector<std::string> RegisteredPanelIds() const;
    const std::vector<std::shared_ptr<PanelCommand>>& CommandsInProgress() const { return m_commandsInProgress; }

    // --- plumbing used by the commands ----------------------------------------

    // Registers the panel under its PanelId (the id must not be registered).
    void AddPanel(UIPanel& panel);
    // Keeps the command in the in-progress list until it completes.
    void RegisterCommand(std::shared_ptr<PanelCommand> command);

    PanelLayer& GetOrCreateLayer(int order);
    PanelLayer& CreateLayer(int order);
    PanelLayer* FindLayer(int order) const;
    // Destroys the layer once it holds no panel.
    void TryDestroyLayer(PanelLayer& layer);
    size_t LayerCount() const { return m_layers.size(); }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class C>
    std::shared_ptr<C> FindInProgress(const std::string& panelGuid) const {
        for (const auto& command : m_commandsInProgress)
            if (auto typed = std::dynamic_pointer_cast<C>(command); typed && typed->PanelId() == panelGuid)
                return typed;
        return nullptr;
    }
    void SetRegistered(const std::string& panelGuid, UIPanel& panel);
    bool Unregister(const std::string& panelGuid);
    void UnloadPanel(const std::string& panelGuid, bool now);
    void UnloadAllNow();

    platform::di::Container* m_container = nullptr;
    LoadPanelCommand::Factory* m_loadPanelCommandFactory = nullptr;
    ShowPanelCommand::Factory* m_showPanelCommandFactory = nullptr;
    HidePanelCommand::Factory* m_hidePanelCommandFactory = nullptr;
    UnloadPanelCommand::Factory* m_unloadPanelCommandFactory = nullptr;
    ChangePanelCommand::Factory* m_changePanelCommandFactory = nullptr;
    UpdatePanelCommand::Factory* m_updatePanelCommandFactory = nullptr;
    platform::di::SignalBus* m_signalBus = nullptr;

    std::map<int, platform::Ref<PanelLayer>> m_layers;
    std::vector<std::pair<std::string, platform::Ref<UIPanel>>> m_panels;
    std::vector<platform::Ref<UIPanel>> m_tickSnapshot;  // Update's copy of the shown panels
    std::vector<std::shared_ptr<PanelCommand>> m_commandsInProgress;
    std::unordered_map<std::string, std::string> m_panelGuids;
};

}  // namespace core
