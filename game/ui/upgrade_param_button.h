#pragma once
// One upgrade of the upgrades panel: its level label and, by the player's coins, the
// buy-for-coins root with the price, the buy-for-video root, or (past the last table
// row) only the maximum marker.

#include <string>
#include <string_view>

#include "core/ui/injectable_component.h"
#include "game/configs/upgrade_params_config.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace core {
class IAds;
class IAnalytics;
class IAudioManager;
class User;
}  // namespace core
namespace platform {
class GameObject;
namespace l10n {
class Localization;
}
namespace ui {
class Text;
}
}  // namespace platform

namespace game {

class GameDataModel;
class UpgradeParamsPanel;

class UpgradeParamButton final : public platform::Component, public core::IInjectableComponent {
public:
    static constexpr const char* kPlacement = "game_upgrade_item";
    static constexpr const char* kLevelTerm = "level";

    // Editor data.
    UpgradeParamType m_type = UpgradeParamType::StartCount;
    platform::Ref<platform::ui::Text> m_levelLabel;
    platform::Ref<platform::ui::Text> m_currencyLabel;
    platform::Handle<platform::GameObject> m_buyForAdsRoot;
    platform::Handle<platform::GameObject> m_buyForCurrencyRoot;
    platform::Handle<platform::GameObject> m_maxLevelRoot;

    void Construct(platform::di::Container& container) override;
    void Init(UpgradeParamsPanel& parent);
    void Refresh();

    void OnBuyForCoinsClick();
    void OnBuyForAdsClick();

    // The type's current level in the game's progress (0 for an unknown type).
    int Level() const;
    // The analytics name of an upgrade type ("unknown" for another type).
    static std::string ItemName(UpgradeParamType type);

private:
    void Upgrade();
    void SendUpgradeEvent(int levelBefore, bool rewarded, int coins);
    std::string LevelText(int shownLevel) const;

    GameDataModel* m_gameData = nullptr;
    core::User* m_user = nullptr;
    UpgradeParamsConfig* m_config = nullptr;
    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    core::IAudioManager* m_audio = nullptr;
    platform::l10n::Localization* m_localization = nullptr;
    platform::Ref<UpgradeParamsPanel> m_parent;
};

}  // namespace game
