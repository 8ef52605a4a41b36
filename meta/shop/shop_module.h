#pragma once
// The shop of the gallery's slots ("ShopModule"): shown by the gallery with the slot it
// serves; owns the rules of owning, equipping and buying skins. Owned skins are user
// items (config id, "_", ext id); its panel (ShopPanel) lists and sells them.

#include <functional>
#include <memory>
#include <string>

#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "meta/shop/shop_types.h"
#include "platform/common/subscription.h"
#include "platform/signal/signal.h"

namespace core {
class ModulesController;
class RewardsResourcesManager;
class User;
}  // namespace core

namespace meta {

class ShopItemConfig;

// Which slot the shop serves and how it reaches back to the gallery.
struct ShopModuleShowArgs : core::BaseModule::AbstractArgs {
    // Show this skin on the slot now (tried on or acquired).
    std::function<void(const ShopItemConfig*)> OnChangeItem;
    // Raised when the panel closes; the module hides itself on it, the gallery takes
    // its camera back.
    platform::Signal<> OnShopWindowClosed;
    const ShopItemConfig* DefaultSkin = nullptr;
    ShopItemType ItemType = ShopItemType::Frame;
    int CurrentLevel = 0;  // the player's level index
    int ExtId = 0;         // the picture id for frames, the room id for decorations and columns
};

class ShopModule final : public core::ModuleRole<ShopModule, core::ModuleWithArgs<ShopModuleShowArgs>> {
public:
    static constexpr const char* Name = "ShopModule";
    using ShowArgs = ShopModuleShowArgs;

    void SetServices(core::User* user, core::ModulesController* modules, const core::RewardsResourcesManager* rewards) {
        m_user = user;
        m_modules = modules;
        m_rewards = rewards;
    }
    core::User* User() const { return m_user; }
    const core::RewardsResourcesManager* Rewards() const { return m_rewards; }

    // Hides the module through the modules controller.
    void OnShopWindowClosed();
    // The first equipped item whose id is a skin of this category's id, "_", extId.
    const ShopItemConfig* GetEquippedItem(ShopItemType type, int extId) const;
    void UnequipItem(ShopItemType type, int extId);
    void UnequipItem(const ShopItemConfig& config, int extId);
    // Takes the slot's current skin of the category off, then equips this one.
    void EquipItem(const ShopItemConfig& config, int extId);
    bool CanBuyItem(const ShopItemConfig& config) const;
    // Takes the cost and adds the skin (not equipped); false, changing nothing, when the
    // coins do not reach.
    bool BuyItem(const ShopItemConfig& config, int extId);
    // Adds the skin (not equipped) without a price.
    void GetRewardItem(const ShopItemConfig& config, int extId);
    bool Owns(const ShopItemConfig& config, int extId) const;
    bool IsEquipped(const ShopItemConfig& config, int extId) const;

protected:
    void OnInject(platform::di::Container& container) override;
    void OnShow() override;
    void OnHide() override;

private:
    void Save();

    core::User* m_user = nullptr;
    core::ModulesController* m_modules = nullptr;
    const core::RewardsResourcesManager* m_rewards = nullptr;
    platform::Subscription m_closed;
};

}  // namespace meta
