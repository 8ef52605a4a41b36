#include "core/ui/ui_panels.h"

namespace core {

const PanelTable& UIPanels::Panels() {
    static const PanelTable table{{
        {"Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel", "15d617a8cbbb645e5bd1aa43a77f8057"},
        {"Zantor.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", "f596e10b517dd461e96f2d4e2f628701"},
        {"Zantor.Modules.Core.UI.MessageBoards.DialoguePopupPanel", "c59612a4b57a248d1949fb36d2cc7bc8"},
        {"Zantor.Modules.Core.UI.MessageBoards.NotificationPopupPanel", "9d201451a9181403ebca3eb043459198"},
        {"Meta.UI.MessageBoards.LoadingPanel", "6047015e28a30406eb835efa486bfb5d"},
        {"Zantor.GameCore.UI.Panels.MenuPanel", "d4876a922262b4097803be66e6f555fa"},
        {"Zantor.Modules.Gift.Ui.GiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"Zantor.ResultScreen.UI.Panels.ResultPanel", "0e069f08f22064d199b829ab79649ee6"},
        {"Zantor.ResultScreen.UI.Panels.RestartPanel", "8ee9f30b7c8d543f490f785ab74aecba"},
        {"Zantor.ResultScreen.UI.Panels.LosePanel", "1395de666bceb48698b6fea204d67bc0"},
        {"Zantor.TransactScreen.UI.Panels.TransactPanel", "c49b849c140271949aa3f1bf38ee7b9f"},
    }};
    return table;
}

std::vector<const PanelTable*>& UIPanelsGuidProviders() {
    // The marked providers, one line each.
    static std::vector<const PanelTable*> providers{
        &::UIPanels::Panels(),
    };
    return providers;
}

}  // namespace core

const core::PanelTable& UIPanels::Panels() {
    // GiftsPanel and QuelmoGiftsPanel share one template.
    static const core::PanelTable table{{
        {"Zantor.ResultScreen.UI.Panels.LosePanel", "1395de666bceb48698b6fea204d67bc0"},
        {"Zantor.Modules.Gift.Ui.GiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"Zantor.TransactScreen.UI.Panels.TransactPanel", "c49b849c140271949aa3f1bf38ee7b9f"},
        {"Meta.UI.MessageBoards.LoadingPanel", "6047015e28a30406eb835efa486bfb5d"},
        {"Zantor.GameCore.UI.Panels.MenuPanel", "d4876a922262b4097803be66e6f555fa"},
        {"MetaGamePanel", "4fb6436c63fc243b9adc9386f77b71a4"},
        {"PencilCasePanel", "bec4de9cb43b140fe970cfd33efe01f9"},
        {"SettingsPanel", "c73c5af94eaba2e4ca5ed0d75d274163"},
        {"HudPanel", "2bef8575a8ea84986ad42c83e25ef1cc"},
        {"UpgradeParamsPanel", "9f058c8b3e38044d69e2b50115ef1430"},
        {"Zantor.Meta.TemporaryReward.Ui.TemporaryRewardPanel", "6fe10f44d102949daa5dffdf9101f78e"},
        {"Modules.Core.Modules.Scripts.UI.Panels.CoinsPanel", "15d617a8cbbb645e5bd1aa43a77f8057"},
        {"Zantor.Modules.Core.UI.MessageBoards.ConfirmPopupPanel", "f596e10b517dd461e96f2d4e2f628701"},
        {"Zantor.Modules.Core.UI.MessageBoards.DialoguePopupPanel", "c59612a4b57a248d1949fb36d2cc7bc8"},
        {"Zantor.Modules.Core.UI.MessageBoards.NotificationPopupPanel", "9d201451a9181403ebca3eb043459198"},
        {"Zantor.Meta.Shop.Ui.ShopPanel", "f9f96188361c546bcb2aeb68379510af"},
        {"QuelmoGiftsPanel", "3448d6e2511b841458b44b37a2e719bd"},
        {"Zantor.ResultScreen.UI.Panels.RestartPanel", "8ee9f30b7c8d543f490f785ab74aecba"},
        {"Zantor.ResultScreen.UI.Panels.ResultPanel", "0e069f08f22064d199b829ab79649ee6"},
    }};
    return table;
}
