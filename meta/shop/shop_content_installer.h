#pragma once
// Brings the shop's content into the project container once the framework's settings are
// bound: the shop config ("shop_config", a catalogue entry), the skins as rewards of the
// rewards manager (under "Rewards/ShopSkins") and the skins' templates, both from the
// resource "ShopSkins" (content/resources/ShopSkins.json):
//   {"m_rewards": {"m_rewardsResourcesGroups": [{"m_rewardResourcesDatas": [
//       {"m_rewardConfig": {"$type": "Assets.Modules.Shop.ShopItemConfig", "m_name": "frame_wood", ...},
//        "m_rewardIconSprite": "Shop/frame_wood_icon"}, ...]}]},
//    "m_looks": [...], "m_frameSettings": [...]}        (the looks: skin_looks.h)
// A template installer, so it runs after the config installers that bind the manager.

#include <string_view>

#include "core/installers/project_context.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace meta {

class ShopContentInstaller final : public core::ComponentInstaller {
public:
    static constexpr const char* TemplateKey = "ShopContentInstaller";
    static constexpr const char* ResourceName = "ShopSkins";
    static constexpr const char* RewardsPath = "Rewards/ShopSkins";

    void InstallBindings(platform::di::Container& container) override;

    // The skins' document: rewards into the manager the container binds, templates into
    // the engine. False (logged) when it cannot be read.
    static bool InstallSkins(std::string_view text, platform::di::Container& container, platform::Engine& engine);
};

}  // namespace meta
