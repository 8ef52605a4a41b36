/*
 * Links a gallery slot to the skin the user chose for it. The lookup walks the shop's ids until
 * one is found equipped, the grant puts a default skin into the user's record, and the builder
 * turns a config into a game object. Lookup and grant share one scan of the equipped items, so
 * both agree on what counts as equipped. Nothing is kept here between calls; what lasts is in the
 * user's data.
 */
#include "meta/gallery/slots/skin_choice.h"

#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "core/ui/injected_template.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_item_config.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta {

namespace {

bool IsEquippedId(core::User& user, const std::string& ownedId) {
    for (const auto& item : user.Data().EquippedItems)
        if (item && item->Id() == ownedId) return true;
    return false;
}

}  // namespace

const ShopItemConfig* FindEquippedSkin(core::User& user, const ShopConfig& shop, const core::RewardsResourcesManager& rewards,
                                       ShopItemType type, int extId) {
    for (const std::string& id : shop.Items()) {
        const auto* config = rewards.GetGiftConfig<ShopItemConfig>(id);
        if (!config || config->ItemType != type) continue;
        // With extId 3 the shop id "oak" is sought as "oak_3", so the same skin equipped under
        // another extId does not match.
        if (IsEquippedId(user, ShopOwnedId(id, extId))) return config;
    }
    return nullptr;
}

void GrantDefaultSkin(core::User& user, const ShopItemConfig& config, int extId) {
    const std::string ownedId = config.OwnedId(extId);
    bool changed = false;
    if (!user.GetItem(ownedId)) {
        user.AddItem(config.GetRewardItem(extId), false, false);
        changed = true;
    }
    if (!IsEquippedId(user, ownedId)) {
        // Comes after the add, so the id names an item the user already holds.
        user.EquipItem(ownedId, false);
        changed = true;
    }
    if (changed) user.Save();
}

platform::Handle<platform::GameObject> InstantiateSkin(platform::di::Container* container, platform::Engine& engine,
                                                       const ShopItemConfig& config, platform::Transform* parent) {
    platform::Handle<platform::GameObject> made;
    if (!config.Prefab.empty() && engine.GetTemplates().Has(config.Prefab))
        made = container ? core::InstantiateInjected(*container, engine, config.Prefab, parent)
                         : engine.GetTemplates().Instantiate(config.Prefab, parent);
    if (!made) platform::Log::Error(platform::Str("The skin '", config.Id(), "' has no template '", config.Prefab, "'"));
    return made;
}

}  // namespace meta
