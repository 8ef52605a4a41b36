#pragma once
// The shop's panel: the skins of the slot's category in a scrolled list (the slot's
// default first, then by unlock level, ties in the shop config's order). A tap tries a
// skin on (the gallery shows it), a second tap buys it for coins or plays a rewarded
// video for it; free skins come on the first tap, owned ones are equipped on it. Closing
// puts the slot's real skin back when a try-on was not acquired.
//
// Buttons by name: "CloseButton", and one "ShopItem_<config id>" per entry.

#include <memory>
#include <string>
#include <vector>

#include "core/modules/module_ui_panel.h"
#include "meta/shop/shop_module.h"
#include "platform/common/subscription.h"
#include "platform/engine/ref.h"

namespace platform::ui {
class Button;
class ScrollRect;
}  // namespace platform::ui
namespace core {
class IAds;
class IAnalytics;
class IAudioManager;
class RewardsResourcesManager;
class User;
}  // namespace core

namespace meta {

class ShopConfig;
class ShopItemConfig;
namespace Shop {
class DataModel;
namespace Ui {
class ShopItem;
}  // namespace Ui
}  // namespace Shop

struct ShopPanelDesc {
    std::string EntryTemplate = "ShopItemEntry";  // the entry's template key
    int Columns = 3;
    float EntryWidth = 300.0f;
    float EntryHeight = 340.0f;
    float Spacing = 24.0f;
};

class ShopPanel final : public core::UiPanelWithArgs<ShopModule, ShopModule::ShowArgs> {
public:
    static constexpr const char* FullName = "Zantor.Meta.Shop.Ui.ShopPanel";
    static constexpr const char* CloseButtonName = "CloseButton";
    static constexpr const char* EntryButtonPrefix = "ShopItem_";
    static constexpr const char* VideoPlacement = "gallery_get_item";
    static constexpr const char* NotEnoughMoney = "Not enough money!";
    static constexpr const char* GetItemEvent = "game_get_item";
    static constexpr const char* Music = "music";

    explicit ShopPanel(ShopPanelDesc desc = {}) : m_desc(std::move(desc)) {}
    const ShopPanelDesc& Desc() const { return m_desc; }
    void SetParts(platform::ui::ScrollRect* scrollRect, platform::ui::Button* closeButton);

    void Construct(platform::di::Container& container) override;
    void Initialize(core::UIPanelDataPtr data) override;
    void DeInitialize() override;
    void ShowPanel(bool showInstant = false) override;
    void HidePanel(bool hideInstant = false) override;

    virtual void SelectItem(Shop::Ui::ShopItem& entry);
    void ClosePanel();

    std::vector<Shop::Ui::ShopItem*> Items() const;
    Shop::Ui::ShopItem* SelectedItem() const { return m_selectedItem.Get(); }
    Shop::Ui::ShopItem* CurrentEquippedItem() const { return m_currentEquippedItem.Get(); }
    const ShopItemConfig* LastValidEquippedItem() const { return m_lastValidEquippedItem; }

private:
    void CreateItems();
    // A release that ends a drag of the list selects nothing.
    void OnItemSelect(Shop::Ui::ShopItem& entry);
    void OnItemEquip();
    void OnItemBuy();
    void OnItemGetFree();
    void GetItemReward();
    void OnRewardVideSuccessItem(const platform::Ref<Shop::Ui::ShopItem>& entry);
    void OnAdsChanged();
    void SendGetItem(const ShopItemConfig& config, const char* currency, int coinsMinus);
    void ShowNotification(const std::string& message);
    Shop::Ui::ShopItem* FirstEquippedEntry() const;
    void ChangeItem(const ShopItemConfig* config);
    int ExtId() const;

    ShopPanelDesc m_desc;
    platform::Ref<platform::ui::ScrollRect> m_scrollRect;
    platform::Ref<platform::ui::Button> m_closeButton;
    platform::Subscription m_closeClick;

    platform::di::Container* m_container = nullptr;
    core::User* m_user = nullptr;
    const ShopConfig* m_shopConfig = nullptr;
    Shop::DataModel* m_data = nullptr;
    const core::RewardsResourcesManager* m_rewards = nullptr;
    core::IAudioManager* m_audio = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAds* m_ads = nullptr;

    // The arguments of the showing this panel was built for: the module forgets its own
    // when it hides, the panel may still be closing.
    std::shared_ptr<ShopModule::ShowArgs> m_args;
    platform::Ref<ShopModule> m_module;
    std::vector<platform::Ref<Shop::Ui::ShopItem>> m_items;
    std::vector<platform::Subscription> m_itemSubscriptions;
    std::vector<platform::Subscription> m_adsSubscriptions;
    platform::Ref<Shop::Ui::ShopItem> m_selectedItem;
    platform::Ref<Shop::Ui::ShopItem> m_currentEquippedItem;
    const ShopItemConfig* m_lastValidEquippedItem = nullptr;
    bool m_closed = false;
};

}  // namespace meta
