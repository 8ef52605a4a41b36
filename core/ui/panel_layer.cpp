/*
 * Keeps references to the panels of one canvas order and applies that order to the canvas. Adding
 * and removing a panel edits the list alone; parenting and destroying panels is left to the
 * callers.
 */
#include "core/ui/panel_layer.h"

#include <algorithm>

#include "core/ui/ui_panel.h"
#include "platform/log/log.h"

namespace core {

platform::ui::Canvas* PanelLayer::GetCanvas() const {
    if (auto* canvas = m_canvas.Get()) return canvas;
    return GetGameObject().GetComponent<platform::ui::Canvas>();
}

int PanelLayer::LayerOrder() const {
    const platform::ui::Canvas* canvas = GetCanvas();
    return canvas ? canvas->SortOrder() : 0;
}

bool PanelLayer::HasPanel() const {
    // Panels destroyed behind the layer's back do not keep it alive.
    return std::any_of(m_panels.begin(), m_panels.end(), [](const auto& p) { return static_cast<bool>(p); });
}

void PanelLayer::SetLayer(int order) {
    // The order is appended to the current name, so "Layer" with order 3 becomes "Layer_3".
    GetGameObject().SetName(platform::Str(GetGameObject().Name(), "_", order));
    if (platform::ui::Canvas* canvas = GetCanvas()) canvas->SetSortOrder(order);
    GetGameObject().SetActive(true);
}

void PanelLayer::AddPanel(UIPanel& panel) { m_panels.emplace_back(&panel); }

// Erasing keeps the creation order of the rest; a panel that is not listed changes nothing.
void PanelLayer::RemovePanel(UIPanel& panel) {
    const platform::Ref<UIPanel> ref(&panel);
    if (auto it = std::find(m_panels.begin(), m_panels.end(), ref); it != m_panels.end()) m_panels.erase(it);
}

}  // namespace core
