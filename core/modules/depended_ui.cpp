/*
 * Serves a role's start panel through the UI manager and turns the outcomes into OnUILoaded and
 * OnUIShowed. The load, show and hide handlers look up the panel id and pass it to the matching
 * start-panel hook, where the manager is called. The manager is optional and looked up again on
 * each use, so the hooks also cope with one that has gone away.
 */
#include "core/modules/depended_ui.h"

#include "platform/log/log.h"

namespace core {

void DependedUiBase::ResolveRole(platform::di::Container& container) {
    m_uiManager = platform::Ref<core::UIManager>(container.TryResolve<core::UIManager>());
    if (!m_uiManager && m_startPanelRef.PanelId())
        platform::Log::Warning(platform::Str("DependedUiBase: no UIManager for ", TypeName(),
                                             "; its start panel loads and shows at once without one"));
}

void DependedUiBase::OnLoadAssets() {
    const auto panelId = m_startPanelRef.PanelId();
    // Having no panel counts as a successful load, so a module that waits for this UI is not held
    // up.
    if (!panelId) {
        OnUILoaded(true);
        return;
    }
    // The load can end after this UI is destroyed, so the callback holds a Ref and drops the
    // result when it is empty.
    LoadStartPanel(*panelId, [ref = platform::Ref<DependedUiBase>(this)](bool result) {
        if (DependedUiBase* self = ref.Get()) self->OnUILoaded(result);
    });
}

void DependedUiBase::OnShow() {
    const auto panelId = m_startPanelRef.PanelId();
    if (!panelId) return;
    ShowStartPanel(*panelId, [ref = platform::Ref<DependedUiBase>(this)] {
        if (DependedUiBase* self = ref.Get()) self->OnUIShowed();
    });
}

void DependedUiBase::OnHide() {
    if (const auto panelId = m_startPanelRef.PanelId()) HideStartPanel(*panelId);
}

void DependedUiBase::LoadStartPanel(const std::string& panelId, std::function<void(bool)> loaded) {
    if (core::UIManager* manager = UiManager())
        manager->LoadPanel(panelId, std::move(loaded));
    else
        loaded(true);
}

void DependedUiBase::ShowStartPanel(const std::string& panelId, std::function<void()> showed) {
    core::UIManager* manager = UiManager();
    if (!manager) {
        showed();
        return;
    }
    // A panel that is shown already only gets an update, which has no show action:
    // its completion stands for the show then.
    const bool alreadyShown = manager->IsShow(panelId);
    // The callback goes to one place only, so it cannot run twice: to ShowPanel for a hidden
    // panel, or to the command's completion for one already open.
    auto command = manager->ShowPanel(panelId, CreatePanelData(), Container(), alreadyShown ? nullptr : showed, false);
    if (alreadyShown && command) command->Completed() += [showed](ICommand&, bool) { showed(); };
}

void DependedUiBase::HideStartPanel(const std::string& panelId) {
    if (core::UIManager* manager = UiManager()) manager->HidePanel(panelId);
}

// The container refers to this component without owning it. An empty id leaves the plain binding.
void DependedUiBase::BindAsRoleBase(platform::di::Container& container, const std::string& id) {
    auto binding = container.Bind<DependedUiBase>();
    binding.FromUnownedInstance(*this);
    if (!id.empty()) binding.WithId(id);
}

}  // namespace core
