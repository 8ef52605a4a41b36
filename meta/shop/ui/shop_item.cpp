/*
 * Shows one skin in the list and reports taps on it. Initialize stores the skin, the level and the
 * slot, SetInfo fills in what is fixed for that skin, and UpdateInfo works out the badges from the
 * user's items and the shop's saved record. The entry changes neither of these; it only raises
 * OnSelectEvent, and the panel acts and then calls UpdateInfo again.
 */
#include "meta/shop/ui/shop_item.h"

#include "core/modules/user/user.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_item_config.h"
#include "platform/di/container.h"
#include "platform/l10n/localization.h"
#include "platform/text/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace meta::Shop::Ui {

// For a reached, unowned coin skin with its price open: Try while unselected, Price once selected.
// If the price is not open, selecting shows Ads instead.
ShopItemBadges BadgesFor(bool owned, bool equipped, bool reached, bool free, bool unlocked, bool selected) {
    ShopItemBadges b;
    b.LockedBackground = !owned;
    b.EnableBackground = owned;
    // The level is left out on purpose of the condition: a skin that is still locked by level can
    // be tried on too.
    b.Try = !owned && !free && !selected;
    b.Price = selected && !owned && reached && unlocked && !free;
    b.Ads = selected && !owned && reached && !unlocked && !free;
    b.Free = !owned && reached && free;
    b.Equiped = equipped;
    b.Locked = !owned && !reached;
    return b;
}

void ShopItem::SetParts(const ShopItemParts& parts) {
    m_icon = parts.Icon;
    m_lockedIcon = parts.LockedIcon;
    m_button = parts.Button;
    m_equiped = parts.Equiped;
    m_try = parts.Try;
    m_ads = parts.Ads;
    m_free = parts.Free;
    m_price = parts.Price;
    m_locked = parts.Locked;
    m_costValue = parts.CostValue;
    m_unlockLevel = parts.UnlockLevel;
    m_enableBackground = parts.EnableBackground;
    m_lockedBackground = parts.LockedBackground;
    // Drops the link to an earlier button first, so setting parts again, even with no button,
    // leaves no old click behind.
    m_click.Reset();
    if (parts.Button) m_click = parts.Button->OnClick.Connect([this] { OnSelectItemClick(); });
}

void ShopItem::Construct(platform::di::Container& container) {
    m_user = container.TryResolve<core::User>();
    m_data = container.TryResolve<DataModel>();
    m_localization = container.TryResolve<platform::l10n::Localization>();
}

void ShopItem::Initialize(const ShopItemConfig* config, int currentLevel, int pictureId) {
    m_config = config;
    m_currentLevel = currentLevel;
    m_pictureId = pictureId;
    // Must follow the assignments, as SetInfo reads all three.
    SetInfo();
}

std::string ShopItem::GetItemId(const std::string& id) const { return ShopOwnedId(id, m_pictureId); }

bool ShopItem::IsOwned() const { return m_config && m_user && m_user->GetItem(GetItemId(m_config->Id())) != nullptr; }

bool ShopItem::IsEquipped() const {
    // Also guards the lines below: an owned entry has both a config and a user.
    if (!IsOwned()) return false;
    const std::string owned = GetItemId(m_config->Id());
    for (const auto& item : m_user->Data().EquippedItems)
        if (item && item->Id() == owned) return true;
    return false;
}

// A part that was never set or is already destroyed is skipped.
void ShopItem::Show(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* target = object.Get()) target->SetActive(active);
}

void ShopItem::SetInfo() {
    if (!m_config) return;
    if (auto* icon = m_icon.Get()) icon->SetSpriteKey(m_config->ShopIcon());
    if (auto* locked = m_lockedIcon.Get()) locked->SetSpriteKey(m_config->LockedIcon);
    if (auto* cost = m_costValue.Get()) cost->SetText(std::to_string(m_config->Cost));
    if (auto* level = m_unlockLevel.Get()) {
        std::optional<std::string> format;
        if (m_localization) format = m_localization->GetTranslation(LevelTerm);
        // Without a localization or a translation the fallback is used, so UnlockLevel 3 reads
        // "Level 3".
        level->SetText(platform::text::Format(format.value_or(LevelFormat), m_config->UnlockLevel));
        // Reaching the level is enough: with UnlockLevel 3 the text shows at level 2 and is gone
        // at 3.
        level->GetGameObject().SetActive(m_currentLevel < m_config->UnlockLevel);
    }
    UpdateInfo(false);
}

void ShopItem::UpdateInfo(bool selected) {
    if (!m_config) return;
    const bool owned = IsOwned();
    const bool equipped = IsEquipped();
    const bool reached = m_currentLevel >= m_config->UnlockLevel;
    const bool free = m_config->PriceType == ShopPriceType::Free;
    // With no data model no price counts as open.
    const bool unlocked = m_data && m_data->IsUnlocked(GetItemId(m_config->Id()));
    m_badges = BadgesFor(owned, equipped, reached, free, unlocked, selected);
    Show(m_lockedBackground, m_badges.LockedBackground);
    Show(m_enableBackground, m_badges.EnableBackground);
    Show(m_try, m_badges.Try);
    Show(m_price, m_badges.Price);
    Show(m_ads, m_badges.Ads);
    Show(m_free, m_badges.Free);
    Show(m_equiped, m_badges.Equiped);
    Show(m_locked, m_badges.Locked);
    // Stays tappable in every state, since locked and unowned skins can be tried on.
    if (auto* button = m_button.Get()) button->SetInteractable(true);
}

void ShopItem::OnSelectItemClick() { OnSelectEvent.Raise(*this); }

}  // namespace meta::Shop::Ui
