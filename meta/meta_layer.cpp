#include "meta/meta_layer.h"

#include "core/ui/ui_panels.h"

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

}  // namespace

void RegisterMetaLayer(const core::LayerRegistry&) { core::AddPanelTable(MetaPanels()); }

}  // namespace meta
