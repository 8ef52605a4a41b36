#pragma once
// Templates of the stock panels, built in code, and their engine keys (the catalogue
// maps each panel id to one of these). A build with its own templates registers them
// first: existing keys are kept.

#include "platform/engine/template_registry.h"

namespace core {

struct StockPanelTemplates {
    static constexpr const char* ConfirmPopup = "ConfirmPopupPanel";
    static constexpr const char* DialoguePopup = "DialoguePopupPanel";
    static constexpr const char* NotificationPopup = "NotificationPopupPanel";
    static constexpr const char* Loading = "LoadingPanel";
    static constexpr const char* Transact = "TransactPanel";
    static constexpr const char* Coins = "CoinsPanel";

    // Layer orders: the coins counter above the game's panels, popups above it, the
    // curtain above them, the loading cover on top.
    static constexpr int CoinsOrder = 8;
    static constexpr int PopupOrder = 10;
    static constexpr int TransactOrder = 15;
    static constexpr int LoadingOrder = 20;

    // Button labels in the templates (shown for buttons of type None).
    static constexpr const char* ConfirmButtonText = "Continue";
    static constexpr const char* DialogueConfirmText = "Accept";
    static constexpr const char* DialogueDeclineText = "Cancel";
    // Sprite of the counter's coin and of the flying icons.
    static constexpr const char* CoinSprite = "coin";

    static void Register(platform::TemplateRegistry& templates);
};

}  // namespace core
