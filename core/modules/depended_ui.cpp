#include "core/modules/depended_ui.h"

namespace core {

void DependedUiBase::OnLoadAssets() {
    const auto panelId = m_startPanelRef.PanelId();
    if (!panelId) {
        OnUILoaded(true);
        return;
    }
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

// Until the UI manager serves the start panel, its load and show succeed at once.
void DependedUiBase::LoadStartPanel(const std::string&, std::function<void(bool)> loaded) { loaded(true); }
void DependedUiBase::ShowStartPanel(const std::string&, std::function<void()> showed) { showed(); }
void DependedUiBase::HideStartPanel(const std::string&) {}

void DependedUiBase::BindAsRoleBase(platform::di::Container& container, const std::string& id) {
    auto binding = container.Bind<DependedUiBase>();
    binding.FromUnownedInstance(*this);
    if (!id.empty()) binding.WithId(id);
}

}  // namespace core
