#pragma once
// One canvas layer of the UI manager: every panel of one sorting order is a child of
// its layer, in the order the panels were created. A higher order draws above.

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace core {

class UIPanel;

class PanelLayer : public platform::Component {
public:
    // Editor data: the layer's canvas (on the layer object when not set).
    platform::Ref<platform::ui::Canvas> m_canvas;

    platform::ui::Canvas* GetCanvas() const;
    int LayerOrder() const;
    bool HasPanel() const;
    const std::vector<platform::Ref<UIPanel>>& Panels() const { return m_panels; }

    // Names the object "<name>_<order>", sets the canvas order and activates the object.
    void SetLayer(int order);
    void AddPanel(UIPanel& panel);
    // Removes the first occurrence.
    void RemovePanel(UIPanel& panel);

private:
    std::vector<platform::Ref<UIPanel>> m_panels;
};

}  // namespace core
