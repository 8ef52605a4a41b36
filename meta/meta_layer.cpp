#include "meta/meta_layer.h"

#include "core/core_layer.h"
#include "core/ui/ui_panels.h"
#include "gamecore/result/money_profit_widget_template.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_panel_templates.h"
#include "meta/result/pencils_money_profit_widget.h"
#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"

namespace meta {

namespace {

// GiftsPanel and QuelmoGiftsPanel share one template.
const core::PanelTable& MetaPanels() {
    static const core::PanelTable table{{
        {"Zantor.Modules.Gift.Ui.GiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"MetaGamePanel", "4fb6436c63fc243b9adc9386f77b71a4"},
        {"Zantor.Meta.TemporaryReward.Ui.TemporaryRewardPanel", "6fe10f44d102949daa5dffdf9101f78e"},
        {"Zantor.Meta.Shop.Ui.ShopPanel", "f9f96188361c546bcb2aeb68379510af"},
        {"QuelmoGiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
    }};
    return table;
}

// The game's result panel: the framework's title, level number and next button, with the
// game's coins widget first in the next button's queue, so the next button shows only
// once the level's coins are credited.
void BuildResultPanel(platform::GameObject& root) {
    gamecore::ResultPanel& panel = gamecore::ResultPanelTemplates::BuildResult(root);
    platform::GameObject& coins = root.GetEngine().CreateGameObject("Coins", &root.GetTransform());
    auto& rect = coins.AddComponent<platform::ui::RectTransform>();
    rect.SetAnchors({0.5f, 0.42f}, {0.5f, 0.42f});
    rect.SetSizeDelta({800.0f, 700.0f});
    auto& widget = coins.AddComponent<PencilsMoneyProfitWidget>();
    gamecore::MoneyProfitWidgetTemplate::BuildParts(coins, widget);
    auto& queue = panel.m_resultWidgetQueues[gamecore::ResultPanelTemplates::NextQueue];
    queue.insert(queue.begin(), platform::Ref<core::UiAnimatedWidget<>>(&widget));
}

}  // namespace

void RegisterMetaLayer(const core::LayerRegistry& layer) {
    core::AddPanelTable(MetaPanels());
    // Replaces the framework's result panel registered by the game core.
    layer.Engine.GetTemplates().Register(gamecore::ResultPanelTemplates::Result, BuildResultPanel);
}

}  // namespace meta
