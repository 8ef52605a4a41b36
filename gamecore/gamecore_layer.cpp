/*
 * Supplies the level flow's panel rows and performs its whole registration in one call, into both
 * program-wide registries and the given engine's templates.
 */
#include "gamecore/gamecore_layer.h"

#include "core/ui/ui_panels.h"
#include "gamecore/module/game_core_template.h"
#include "gamecore/result/result_panel_templates.h"
#include "platform/engine/engine.h"

namespace gamecore {

const core::PanelTable& GameCorePanels() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const core::PanelTable table{{
        {"Zantor.GameCore.UI.Panels.MenuPanel", "d4876a922262b4097803be66e6f555fa"},
        {"Zantor.ResultScreen.UI.Panels.LosePanel", "1395de666bceb48698b6fea204d67bc0"},
        {"Zantor.ResultScreen.UI.Panels.RestartPanel", "8ee9f30b7c8d543f490f785ab74aecba"},
        {"Zantor.ResultScreen.UI.Panels.ResultPanel", "0e069f08f22064d199b829ab79649ee6"},
    }};
    return table;
}

void RegisterGameCoreLayer(const core::LayerRegistry& layer, const std::string& gameCoreTemplateKey) {
    RegisterGameCoreTypes();
    core::AddPanelTable(GameCorePanels());
    // Unlike the types, templates go to this layer's engine, so each engine needs its own call.
    RegisterGameCoreTemplate(layer.Engine.GetTemplates(), gameCoreTemplateKey);
    ResultPanelTemplates::Register(layer.Engine.GetTemplates());
}

}  // namespace gamecore
