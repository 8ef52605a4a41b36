/*
 * Declares the list entry together with two plain structs around it: one brings in the pieces a
 * template built, the other carries the outcome of the badge rules. The order of use is SetParts,
 * then services through Construct or SetServices, then Initialize, after which UpdateInfo may be
 * called as often as the state changes. DeInitialize detaches the skin before the entry is
 * destroyed.
 */
#pragma once
// One entry of the shop's list: a skin's icon, its badges (try, price, video, free,
// equipped, locked) and its backgrounds; its button selects it. Badges follow the
// user's ownership and the shop's unlocked coin prices (UpdateInfo).

#include <string>

#include "core/ui/injectable_component.h"
#include "platform/common/subscription.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform::l10n {
class Localization;
}  // namespace platform::l10n
namespace platform::ui {
class Button;
class Image;
class Text;
}  // namespace platform::ui
namespace core {
class User;
}  // namespace core

namespace meta {
class ShopItemConfig;
namespace Shop {
class DataModel;
}  // namespace Shop
}  // namespace meta

namespace meta::Shop::Ui {

// Filled by the template builder and copied by SetParts. Any pointer may stay null, and the entry
// then works without that piece.
struct ShopItemParts {
    platform::ui::Image* Icon = nullptr;
    platform::ui::Image* LockedIcon = nullptr;
    platform::ui::Button* Button = nullptr;
    platform::GameObject* Equiped = nullptr;
    platform::GameObject* Try = nullptr;
    platform::GameObject* Ads = nullptr;
    platform::GameObject* Free = nullptr;
    platform::GameObject* Price = nullptr;
    platform::GameObject* Locked = nullptr;
    // The number inside the price badge, written once per skin by SetInfo.
    platform::ui::Text* CostValue = nullptr;
    // Not governed by a badge flag: SetInfo shows it while the player is below the skin's level.
    platform::ui::Text* UnlockLevel = nullptr;
    platform::GameObject* EnableBackground = nullptr;
    platform::GameObject* LockedBackground = nullptr;
};

// Which badges an entry shows, from what the user has and where the player is.
struct ShopItemBadges {
    // Always the opposite of EnableBackground once BadgesFor has filled the struct.
    bool LockedBackground = false;
    bool EnableBackground = false;
    bool Try = false;
    bool Price = false;
    bool Ads = false;
    bool Free = false;
    bool Equiped = false;
    bool Locked = false;
    // Compares every flag, so a whole badge state can be checked in one step.
    bool operator==(const ShopItemBadges&) const = default;
};
// Depends on its arguments alone, so the rules can be tried without an entry, a user or an engine.
ShopItemBadges BadgesFor(bool owned, bool equipped, bool reached, bool free, bool unlocked, bool selected);

class ShopItem final : public platform::Component, public core::IInjectableComponent {
public:
    static constexpr const char* LevelTerm = "level";
    // Used when the translation of LevelTerm is not available; {0} takes the unlock level.
    static constexpr const char* LevelFormat = "Level {0}";

    void SetParts(const ShopItemParts& parts);
    // User, the shop's data model, the localisation (optional).
    void Construct(platform::di::Container& container) override;
    // Sets the same three services as Construct, for use without a container. The pointers are not
    // owned and must outlive their use here.
    void SetServices(core::User* user, DataModel* data, const platform::l10n::Localization* localization = nullptr) {
        m_user = user;
        m_data = data;
        m_localization = localization;
    }

    // The config is kept by pointer, so it must stay alive until DeInitialize or the next
    // Initialize.
    void Initialize(const ShopItemConfig* config, int currentLevel, int pictureId);
    // Refreshes icons, cost and level text, and ends with the badges in their unselected state.
    void SetInfo();
    // Recomputes the badges only. Selection is not remembered by the entry, so the caller has to
    // pass it each time.
    void UpdateInfo(bool selected);
    void UpdateItem(bool selected) { UpdateInfo(selected); }
    std::string GetItemId(const std::string& id) const;
    void OnSelectItemClick();
    // Without a config SetInfo and UpdateInfo do nothing and the entry counts as not owned.
    void DeInitialize() { m_config = nullptr; }

    const ShopItemConfig* Config() const { return m_config; }
    int CurrentLevel() const { return m_currentLevel; }
    int PictureId() const { return m_pictureId; }
    bool IsOwned() const;
    bool IsEquipped() const;
    // The result of the last UpdateInfo; a change of the user's items does not show here until it
    // runs again.
    const ShopItemBadges& Badges() const { return m_badges; }
    platform::ui::Button* Button() const { return m_button.Get(); }

    // Passes the entry itself, so one handler can serve the whole list.
    platform::Signal<ShopItem&> OnSelectEvent;

private:
    void Show(const platform::Handle<platform::GameObject>& object, bool active);

    const ShopItemConfig* m_config = nullptr;
    int m_currentLevel = 0;
    // Holds the slot's ext id whatever the category, so for decorations and columns it is the room
    // id.
    int m_pictureId = 0;
    ShopItemBadges m_badges;

    // The parts belong to the object tree; each use asks the reference again and copes with null.
    platform::Ref<platform::ui::Image> m_icon;
    platform::Ref<platform::ui::Image> m_lockedIcon;
    platform::Ref<platform::ui::Button> m_button;
    platform::Handle<platform::GameObject> m_equiped, m_try, m_ads, m_free, m_price, m_locked;
    platform::Ref<platform::ui::Text> m_costValue;
    platform::Ref<platform::ui::Text> m_unlockLevel;
    platform::Handle<platform::GameObject> m_enableBackground, m_lockedBackground;
    // Keeps the button's click connected to this entry.
    platform::Subscription m_click;

    core::User* m_user = nullptr;
    DataModel* m_data = nullptr;
    const platform::l10n::Localization* m_localization = nullptr;
};

}  // namespace meta::Shop::Ui
