/*
 * Turns requests for panels, named by id, into command objects and keeps the books on what is
 * shown. A request looks up the registry and the running commands, creates a command through a
 * factory, hooks the completion handling, lists the command and then executes it; the registry is
 * mostly changed by those completion handlers. Construct has to run first, since without the
 * factories requests are refused or ignored. Completion handlers hold the manager through a Ref
 * and test it, because a command may finish after the manager has gone. Layers are created on
 * demand by sorting order, and Update ticks from a copy of the registry.
 */
#include "core/ui/ui_manager.h"

#include <algorithm>

#include "core/ui/injected_template.h"
#include "core/ui/ui_signals.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace core {

// Stores plain pointers to services the container owns, so Detach must be called before the
// container dies. Elsewhere a null factory pointer is the sign that the manager is not attached.
void UIManager::Construct(platform::di::Container& container) {
    m_container = &container;
    m_loadPanelCommandFactory = &container.Resolve<LoadPanelCommand::Factory>();
    m_showPanelCommandFactory = &container.Resolve<ShowPanelCommand::Factory>();
    m_hidePanelCommandFactory = &container.Resolve<HidePanelCommand::Factory>();
    m_unloadPanelCommandFactory = &container.Resolve<UnloadPanelCommand::Factory>();
    m_changePanelCommandFactory = &container.Resolve<ChangePanelCommand::Factory>();
    m_updatePanelCommandFactory = &container.Resolve<UpdatePanelCommand::Factory>();
    m_signalBus = &container.Resolve<platform::di::SignalBus>();
    Initialize();
}

// Rebuilds the table from nothing, so it can be called again. emplace leaves an existing key
// alone: if a layer's table and the stock table both list a name, the layer's id stays, because
// the stock table is pushed last.
void UIManager::Initialize() {
    m_panelGuids.clear();
    // The layers' tables, then the framework's own stock panels; the first wins a name.
    std::vector<const PanelTable*> tables = UIPanelsGuidProviders();
    tables.push_back(&UIPanels::Panels());
    for (const PanelTable* table : tables)
        for (const auto& [name, id] : table->Rows) m_panelGuids.emplace(name, id);
}

// The unload has to come first: it makes its commands with m_unloadPanelCommandFactory, which is
// cleared further down.
void UIManager::Detach() {
    UnloadAllNow();
    m_container = nullptr;
    m_loadPanelCommandFactory = nullptr;
    m_showPanelCommandFactory = nullptr;
    m_hidePanelCommandFactory = nullptr;
    m_unloadPanelCommandFactory = nullptr;
    m_changePanelCommandFactory = nullptr;
    m_updatePanelCommandFactory = nullptr;
    m_signalBus = nullptr;
}

// The fallback to this object's own transform also covers a root that was set but has since been
// destroyed.
platform::Transform& UIManager::LayersRoot() const {
    if (platform::GameObject* root = m_layersRoot.Get()) return root->GetTransform();
    return GetTransform();
}

// --- requests ----------------------------------------------------------------

std::shared_ptr<PanelCommand> UIManager::ShowPanel(const std::string& panelGuid, UIPanelDataPtr data,
                                                   platform::di::Container* injectContainer, Action showAction,
                                                   bool showInstant) {
    if (!m_showPanelCommandFactory) {
        platform::Log::Error(platform::Str("UIManager: show of '", panelGuid, "' without a container"));
        return nullptr;
    }
    // A panel that is already up gets the new data through an update command instead of a second
    // instance. IsShow requires the Show state, so a panel still animating in does not take this
    // path.
    if (IsShow(panelGuid)) {
        auto update = m_updatePanelCommandFactory->Create(platform::Ref<UIPanel>(TryGetPanel(panelGuid)), std::move(data));
        RegisterCommand(update);
        update->Execute();
        return update;
    }
    // Two requests for one id in quick succession therefore share a single command and create one
    // panel.
    if (auto running = FindInProgress<ShowPanelCommand>(panelGuid)) return running;

    auto show = m_showPanelCommandFactory->Create(panelGuid, m_uiCamera, std::move(data),
                                                  injectContainer ? injectContainer : m_container, showInstant);
    platform::Ref<UIManager> self(this);
    show->Completed() += [self, panelGuid, showAction = std::move(showAction)](ICommand& command, bool result) {
        UIManager* manager = self.Get();
        UIPanel* panel = static_cast<ShowPanelCommand&>(command).Panel();
        // A failed or cancelled show registers nothing and calls no showAction; a caller who needs
        // to know about failure must watch the returned command.
        if (!result || !manager || !panel) return;
        // Registered before the callbacks run, so showAction and the event's handlers can already
        // find the panel by its id.
        manager->SetRegistered(panelGuid, *panel);
        if (showAction) showAction();
        manager->EventPanelShow.Raise(*panel);
    };
    // Listed before Execute, so that a command completing inside Execute already has its removal
    // handler and does not stay in the list.
    RegisterCommand(show);
    show->Execute();
    return show;
}

void UIManager::HidePanel(const std::string& panelGuid, Action hideAction, bool hideInstant) {
    if (!m_hidePanelCommandFactory) return;
    if (FindInProgress<HidePanelCommand>(panelGuid)) return;
    // A show in progress has no registry entry of its own yet, so its panel is reached through the
    // command. The code then goes on to the registry, which may still hold a panel under the same
    // id.
    if (auto show = FindInProgress<ShowPanelCommand>(panelGuid)) {
        platform::Ref<UIPanel> made = show->PanelRef();
        show->Cancel();
        // The half-shown panel goes away quietly: not registered, no completion handling.
        if (made) m_hidePanelCommandFactory->Create(made, false)->Execute();
    }
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel) return;

    auto hide = m_hidePanelCommandFactory->Create(platform::Ref<UIPanel>(panel), hideInstant);
    platform::Ref<UIManager> self(this);
    platform::Ref<UIPanel> panelRef(panel);
    hide->Completed() += [self, panelRef, hideAction = std::move(hideAction)](ICommand&, bool result) {
        if (!result) return;
        if (hideAction) hideAction();
        UIManager* manager = self.Get();
        // The panel object is gone by now (unloaded); handlers get it while it still exists.
        if (manager && panelRef) manager->EventPanelHide.Raise(*panelRef);
    };
    RegisterCommand(hide);
    hide->Execute();
    // Dropped as soon as the hide has begun, not when it ends: ticking stops and IsShow turns
    // false. A ShowPanel for the same id during the hide animation thus starts a fresh show, while
    // a second HidePanel is stopped by the in-progress check above.
    Unregister(panelGuid);
    if (m_signalBus) m_signalBus->TryFire(StartHidePanelSignal{panelRef, hide});
}

// Unlike ShowPanel this never creates a panel: an id that is not registered is ignored and the
// data dropped.
void UIManager::UpdatePanelById(const std::string& panelGuid, UIPanelDataPtr data) {
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel || !m_updatePanelCommandFactory) return;
    auto update = m_updatePanelCommandFactory->Create(platform::Ref<UIPanel>(panel), std::move(data));
    RegisterCommand(update);
    update->Execute();
}

void UIManager::ChangePanelById(const std::string& hideGuid, const std::string& showGuid, UIPanelDataPtr data,
                                platform::di::Container* injectContainer, Action changeAction, bool changeInstance) {
    UIPanel* panel = TryGetPanel(hideGuid);
    if (!panel || !m_changePanelCommandFactory) return;
    auto change = m_changePanelCommandFactory->Create(platform::Ref<UIPanel>(panel), showGuid, m_uiCamera,
                                                      std::move(data), injectContainer ? injectContainer : m_container,
                                                      changeInstance);
    platform::Ref<UIManager> self(this);
    platform::Ref<UIPanel> replaced(panel);
    // Runs whatever the result. changeAction comes first, so it still sees the registry as it was
    // before the swap.
    change->Completed() += [self, replaced, hideGuid, showGuid, changeAction = std::move(changeAction)](
                               ICommand& command, bool) {
        if (changeAction) changeAction();
        UIManager* manager = self.Get();
        if (!manager) return;
        // The old entry goes before the new one is set; in the reverse order, a change where both
        // ids are equal would erase the panel just registered.
        manager->Unregister(hideGuid);
        if (UIPanel* shown = static_cast<ChangePanelCommand&>(command).Panel()) manager->SetRegistered(showGuid, *shown);
        if (replaced) manager->EventPanelChange.Raise(*replaced);
    };
    RegisterCommand(change);
    change->Execute();
}

// Not put in the in-progress list, so CommandsInProgress does not show loads and repeated calls
// each create a command.
void UIManager::LoadPanel(const std::string& panelGuid, std::function<void(bool)> onLoadAction) {
    if (!m_loadPanelCommandFactory) return;
    auto load = m_loadPanelCommandFactory->Create(panelGuid);
    if (onLoadAction)
        load->Completed() += [onLoadAction = std::move(onLoadAction)](ICommand&, bool result) { onLoadAction(result); };
    load->Execute();
}

void UIManager::UnloadPanel(const std::string& panelGuid) { UnloadPanel(panelGuid, false); }

void UIManager::UnloadPanel(const std::string& panelGuid, bool now) {
    UIPanel* panel = TryGetPanel(panelGuid);
    if (!panel) {
        platform::Log::Warning(platform::Str("UIManager: unload of '", panelGuid, "', which is not registered"));
        return;
    }
    // With no command there is no completion handler either, so the registry entry is removed by
    // hand here.
    if (!m_unloadPanelCommandFactory) {  // detached: nothing left to make commands with
        UnloadPanelCommand::Unload(*panel, this);
        Unregister(panelGuid);
        return;
    }
    auto unload = m_unloadPanelCommandFactory->Create(platform::Ref<UIPanel>(panel));
    platform::Ref<UIManager> self(this);
    unload->Completed() += [self, panelGuid](ICommand&, bool) {
        if (UIManager* manager = self.Get()) manager->Unregister(panelGuid);
    };
    RegisterCommand(unload);
    if (now) unload->StartNow();
    else unload->Execute();
}

// With A, B and C registered, the order is C, B, A. The ids are copied and each is looked up
// again, so one that vanished during an earlier unload is skipped; the loop ends even if an unload
// leaves its entry behind.
void UIManager::UnloadAllNow() {
    // Last registered first; an unload may change the registry.
    std::vector<std::string> ids = RegisteredPanelIds();
    while (!ids.empty()) {
        const std::string id = ids.back();
        ids.pop_back();
        if (TryGetPanel(id)) UnloadPanel(id, true);
    }
}

// --- queries -----------------------------------------------------------------

bool UIManager::IsShow(const std::string& panelGuid) const {
    const UIPanel* panel = TryGetPanel(panelGuid);
    return panel && panel->State() == UIPanel::PanelState::Show;
}

// Null means either no entry or an entry whose panel object has been destroyed; callers treat both
// alike.
UIPanel* UIManager::TryGetPanel(const std::string& panelGuid) const {
    for (const auto& [id, panel] : m_panels)
        if (id == panelGuid) return panel.Get();
    return nullptr;
}

std::vector<std::string> UIManager::RegisteredPanelIds() const {
    std::vector<std::string> ids;
    for (const auto& entry : m_panels) ids.push_back(entry.first);
    return ids;
}

// --- plumbing ----------------------------------------------------------------

void UIManager::AddPanel(UIPanel& panel) {
    if (TryGetPanel(panel.PanelId())) {
        platform::Log::Error(platform::Str("UIManager: panel '", panel.PanelId(), "' is already registered"));
        return;
    }
    m_panels.emplace_back(panel.PanelId(), platform::Ref<UIPanel>(&panel));
}

// Replaces where AddPanel refuses. An existing entry keeps its place, and with it its turn in the
// tick and unload order.
void UIManager::SetRegistered(const std::string& panelGuid, UIPanel& panel) {
    for (auto& [id, registered] : m_panels) {
        if (id == panelGuid) {
            registered = platform::Ref<UIPanel>(&panel);
            return;
        }
    }
    m_panels.emplace_back(panelGuid, platform::Ref<UIPanel>(&panel));
}

bool UIManager::Unregister(const std::string& panelGuid) {
    auto it = std::find_if(m_panels.begin(), m_panels.end(), [&](const auto& e) { return e.first == panelGuid; });
    if (it == m_panels.end()) return false;
    m_panels.erase(it);
    return true;
}

void UIManager::RegisterCommand(std::shared_ptr<PanelCommand> command) {
    if (!command) return;
    m_commandsInProgress.push_back(command);
    platform::Ref<UIManager> self(this);
    // The handler captures a raw pointer because a shared_ptr stored in the command's own signal
    // would keep the command alive through itself. The pointer is compared, not dereferenced.
    PanelCommand* raw = command.get();
    // Whatever the result; a second completion finds nothing to remove.
    command->Completed() += [self, raw](ICommand&, bool) {
        UIManager* manager = self.Get();
        if (!manager) return;
        auto& list = manager->m_commandsInProgress;
        auto it = std::find_if(list.begin(), list.end(), [raw](const auto& c) { return c.get() == raw; });
        if (it != list.end()) list.erase(it);
    };
}

PanelLayer& UIManager::GetOrCreateLayer(int order) {
    if (PanelLayer* layer = FindLayer(order)) return *layer;
    return CreateLayer(order);
}

// Does not look for an existing layer: calling it for an order already in the table overwrites
// that entry, so GetOrCreateLayer is the usual way in.
PanelLayer& UIManager::CreateLayer(int order) {
    platform::Handle<platform::GameObject> object;
    if (m_container) object = InstantiateInjected(*m_container, GetEngine(), m_panelLayerPrefab, &LayersRoot());
    PanelLayer* layer = object ? object->GetComponent<PanelLayer>() : nullptr;
    if (!layer) {
        // A missing layer template is a set-up fault; a bare layer keeps the panels working.
        platform::Log::Error(platform::Str("UIManager: layer template '", m_panelLayerPrefab, "' has no PanelLayer"));
        // An object that was instantiated but lacks the component is reused; a new one is made
        // when there is no object at all, which includes having no container.
        if (!object) object = GetEngine().CreateGameObject(m_panelLayerPrefab, &LayersRoot()).GetHandle();
        layer = &object->AddComponent<PanelLayer>();
    }
    if (!layer->GetCanvas()) layer->m_canvas = platform::Ref<platform::ui::Canvas>(&object->AddComponent<platform::ui::Canvas>());
    layer->SetLayer(order);
    m_layers[order] = platform::Ref<PanelLayer>(layer);
    return *layer;
}

// A destroyed layer still in the table reads as null, so GetOrCreateLayer builds a new one over
// the stale entry.
PanelLayer* UIManager::FindLayer(int order) const {
    auto it = m_layers.find(order);
    return it == m_layers.end() ? nullptr : it->second.Get();
}

// Does nothing while a panel remains, so it can be called after each removal. The table entry goes
// first, so FindLayer no longer returns a layer about to be destroyed.
void UIManager::TryDestroyLayer(PanelLayer& layer) {
    if (layer.HasPanel()) return;
    // Keyed by the canvas order; matched by the layer itself in case the order was changed.
    std::erase_if(m_layers, [&layer](const auto& entry) { return entry.second.Get() == &layer; });
    GetEngine().Destroy(layer.GetGameObject());
}

// --- frame and lifetime ------------------------------------------------------

void UIManager::Start() {
    for (const std::string& id : m_startPanels) ShowPanel(id);
}

// If A's tick destroys B, B's Ref reads null and is skipped; a panel registered during the loop
// gets its first tick on the next Update.
void UIManager::Update() {
    // A snapshot: a tick may show or hide panels. The buffer is kept, so a steady frame
    // allocates nothing.
    m_tickSnapshot.clear();
    for (const auto& entry : m_panels) m_tickSnapshot.push_back(entry.second);
    for (const auto& ref : m_tickSnapshot)
        if (UIPanel* panel = ref.Get()) panel->Tick();
}

void UIManager::OnDestroy() { UnloadAllNow(); }

}  // namespace core
