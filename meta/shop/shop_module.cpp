/*
 * Applies the rules of owning and equipping to the user's record, where a skin in a slot is just
 * an id made of config id and ext id. Changes go through the user and are saved at once; queries
 * read the same items back. While shown, the module listens to the close signal of its arguments
 * and hides itself on it. Nothing here touches the display, which is the panel's work.
 */
#include "meta/shop/shop_module.h"

#include "core/modules/modules_controller.h"
#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "meta/shop/shop_item_config.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace meta {

// Each service may stay null; the methods check before use.
void ShopModule::OnInject(platform::di::Container& container) {
    m_user = container.TryResolve<core::User>();
    m_modules = container.TryResolve<core::ModulesController>();
    m_rewards = container.TryResolve<core::RewardsResourcesManager>();
}

void ShopModule::OnShow() {
    ModuleRole::OnShow();
    if (const auto& args = Args()) m_closed = args->OnShopWindowClosed.Connect([this] { OnShopWindowClosed(); });
}

void ShopModule::OnHide() {
    // The link belongs to one showing; OnShow connects again to the arguments of the next.
    m_closed.Reset();
    ModuleRole::OnHide();
}

void ShopModule::OnShopWindowClosed() {
    if (m_modules) m_modules->HideModule(*this);
    else platform::Log::Error("The shop cannot hide itself: no modules controller");
}

void ShopModule::Save() {
    if (m_user) m_user->Save();
}

// Works backwards from the saved id: with extId 12, "frame_wood_12" ends in "_12" and leaves
// "frame_wood" to look up. The underscore is part of the suffix, so extId 2 does not match that
// id.
const ShopItemConfig* ShopModule::GetEquippedItem(ShopItemType type, int extId) const {
    if (!m_user || !m_rewards) return nullptr;
    const std::string suffix = "_" + std::to_string(extId);
    for (const auto& item : m_user->Data().EquippedItems) {
        if (!item || !item->Id()) continue;
        const std::string& id = *item->Id();
        // An id no longer than the suffix would leave no config id to look up.
        if (id.size() <= suffix.size() || id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
        const auto* config = m_rewards->GetGiftConfig<ShopItemConfig>(id.substr(0, id.size() - suffix.size()));
        // Picture ids and room ids can be the same number, so the suffix alone does not tell a
        // frame from a decoration.
        if (config && config->ItemType == type) return config;
    }
    return nullptr;
}

void ShopModule::UnequipItem(ShopItemType type, int extId) {
    if (const ShopItemConfig* equipped = GetEquippedItem(type, extId)) UnequipItem(*equipped, extId);
}

void ShopModule::UnequipItem(const ShopItemConfig& config, int extId) {
    if (!m_user) return;
    m_user->UnequipItem(config.OwnedId(extId));
    Save();
}

void ShopModule::EquipItem(const ShopItemConfig& config, int extId) {
    if (!m_user) return;
    // Keeps one skin per category and slot; the new one must be added after this, or it could be
    // the one found and removed.
    UnequipItem(config.ItemType, extId);
    m_user->EquipItem(config.OwnedId(extId), false);
    Save();
}

bool ShopModule::CanBuyItem(const ShopItemConfig& config) const {
    // Coins equal to the cost are enough. Level and ownership are not looked at here; the panel
    // checks them first.
    return m_user && m_user->CoinsCount() >= static_cast<double>(config.Cost);
}

bool ShopModule::BuyItem(const ShopItemConfig& config, int extId) {
    if (!CanBuyItem(config)) return false;
    // CanBuyItem has already established that there is a user.
    m_user->SetCoinsCount(m_user->CoinsCount() - static_cast<double>(config.Cost));
    m_user->AddItem(config.GetRewardItem(extId), false, false);
    Save();
    return true;
}

void ShopModule::GetRewardItem(const ShopItemConfig& config, int extId) {
    if (!m_user) return;
    m_user->AddItem(config.GetRewardItem(extId), false, false);
    Save();
}

bool ShopModule::Owns(const ShopItemConfig& config, int extId) const {
    return m_user && m_user->GetItem(config.OwnedId(extId)) != nullptr;
}

bool ShopModule::IsEquipped(const ShopItemConfig& config, int extId) const {
    if (!m_user) return false;
    const std::string owned = config.OwnedId(extId);
    for (const auto& item : m_user->Data().EquippedItems)
        if (item && item->Id() == owned) return true;
    return false;
}

}  // namespace meta
