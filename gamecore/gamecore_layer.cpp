#include "gamecore/gamecore_layer.h"

#include "core/ui/ui_panels.h"
#include "gamecore/module/game_core_template.h"
#include "platform/engine/engine.h"

namespace gamecore {

namespace {

const core::PanelTable& GameCorePanels() {
    static const core::PanelTable table{{
        {"Zantor.GameCore.UI.Panels.MenuPanel", "d4876a922262b4097803be66e6f555fa"},
    }};
    return table;
}

}  // namespace

void RegisterGameCoreLayer(const core::LayerRegistry& layer, const std::string& gameCoreTemplateKey) {
    RegisterGameCoreTypes();
    core::AddPanelTable(GameCorePanels());
    RegisterGameCoreTemplate(layer.Engine.GetTemplates(), gameCoreTemplateKey);
}

}  // namespace gamecore
