/*
 * Brings the meta game into a running engine: panel rows, templates and types for gifts, offers,
 * the shop and the gallery, plus the game's own result panel. RegisterMetaLayer is the entry point
 * and hands the layer, or just its template registry, to each folder's register function. The
 * result panel is stored as a builder function, and BuildResultPanel extends the framework's panel
 * with two queued widgets.
 */
#include "meta/meta_layer.h"

#include "core/core_layer.h"
#include "core/ui/ui_panels.h"
#include "game/ui/pencils_result_widget.h"
#include "gamecore/result/money_profit_widget_template.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_panel_templates.h"
#include "meta/gallery/gallery_layer.h"
#include "meta/gifts/gifts_registration.h"
#include "meta/gallery/visitors/visitors_registration.h"
#include "meta/offers/offers_layer.h"
#include "meta/result/pencils_money_profit_widget.h"
#include "meta/shop/shop_layer.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace meta {

namespace {

// GiftsPanel and QuelmoGiftsPanel share one template.
const core::PanelTable& MetaPanels() {
    // Each row pairs a panel's name with its template key. The TemporaryRewardPanel row must keep
    // the same key as OffersTemplates::TemporaryRewardPanelKey, because the offer's module UI
    // refers to its panel by that key.
    static const core::PanelTable table{{
        {"Zantor.Modules.Gift.Ui.GiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"MetaGamePanel", "4fb6436c63fc243b9adc9386f77b71a4"},
        {"Zantor.Meta.TemporaryReward.Ui.TemporaryRewardPanel", "6fe10f44d102949daa5dffdf9101f78e"},
        {"Zantor.Meta.Shop.Ui.ShopPanel", "f9f96188361c546bcb2aeb68379510af"},
        {"QuelmoGiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
    }};
    return table;
}

// The game's result panel: the framework's title and level number; then, in one queue,
// the game's coins widget and the game's next and restart buttons, so the buttons show
// only once the level's coins are credited.
void BuildResultPanel(platform::GameObject& root) {
    using gamecore::ResultPanelTemplates;
    gamecore::ResultPanel& panel = ResultPanelTemplates::BuildResult(root, false);
    // Taken by reference, so both emplace_back calls below fill the panel's own queue. Their order
    // matters: the coins widget has to go in before the buttons.
    auto& queue = panel.m_resultWidgetQueues[ResultPanelTemplates::NextQueue];

    platform::GameObject& coins = root.GetEngine().CreateGameObject("Coins", &root.GetTransform());
    auto& rect = coins.AddComponent<platform::ui::RectTransform>();
    // Both anchors are the same point, so the size delta is the widget's real size, 800 by 700,
    // and not a margin around a stretched area.
    rect.SetAnchors({0.5f, 0.42f}, {0.5f, 0.42f});
    rect.SetSizeDelta({800.0f, 700.0f});
    auto& coinsWidget = coins.AddComponent<PencilsMoneyProfitWidget>();
    gamecore::MoneyProfitWidgetTemplate::BuildParts(coins, coinsWidget);
    queue.emplace_back(&coinsWidget);

    platform::GameObject& buttons = root.GetEngine().CreateGameObject("PencilsResult", &root.GetTransform());
    auto& buttonsRect = buttons.AddComponent<platform::ui::RectTransform>();
    buttonsRect.SetAnchors({0.5f, 0.2f}, {0.5f, 0.2f});
    buttonsRect.SetSizeDelta({800.0f, 180.0f});
    auto& result = buttons.AddComponent<game::PencilsResultWidget>();
    // The two buttons sit at -200 and +200 and are 360 wide, which leaves 40 units between them; a
    // wider button needs larger offsets.
    platform::GameObject& next = ResultPanelTemplates::Button(buttons, "NextButton", "NEXT", {0.5f, 0.5f}, {-200.0f, 0.0f},
                                                              {360.0f, 160.0f}, {0.25f, 0.7f, 0.3f, 1.0f});
    platform::GameObject& restart = ResultPanelTemplates::Button(buttons, "RestartButton", "RESTART", {0.5f, 0.5f},
                                                                 {200.0f, 0.0f}, {360.0f, 160.0f}, {0.95f, 0.6f, 0.15f, 1.0f});
    result.m_nextLevelButton = platform::Ref<platform::ui::Button>(next.GetComponent<platform::ui::Button>());
    result.m_restartButton = platform::Ref<platform::ui::Button>(restart.GetComponent<platform::ui::Button>());
    queue.emplace_back(&result);
}

}  // namespace

// Expects the game core to have registered its templates already, since the result panel replaces
// an existing entry. That registration makes no check for the key, unlike the offers' templates,
// which are added only where the key is free.
void RegisterMetaLayer(const core::LayerRegistry& layer) {
    core::AddPanelTable(MetaPanels());
    RegisterGifts(layer);
    RegisterOffers(layer.Engine.GetTemplates());
    // Replaces the framework's result panel registered by the game core.
    layer.Engine.GetTemplates().Register(gamecore::ResultPanelTemplates::Result, BuildResultPanel);
    RegisterShopLayer(layer);
    gallery::RegisterVisitors(layer);
    gallery::RegisterGallery(layer);
}

}  // namespace meta
