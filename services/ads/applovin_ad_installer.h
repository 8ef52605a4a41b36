#pragma once
// Binds the ads: the adapter's settings (resource "ApplovinAdInstaller": {"m_adConfig": {...},
// "m_amazonAdConfig": {...}, "Network": "simulator" | "adapter", "StandIn": {...}}; a network
// given to the game's command line wins), the SDKs' desktop stand-ins unless others are bound,
// and, when the adapter is picked, the adapter as the `IAds` with its pre-bid extension and its
// start-up waiter. The in-game placements are bound either way (they run only while
// "gadsme_enabled" is on).
//
// "StandIn" scripts the desktop mediation stand-in: {"LoadSucceeds": true, "FailFirstLoads": 0,
// "LoadSeconds": 0.5, "SelfCloseSeconds": 1, "Revenue": 0.002, "Rewards": true}.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace services {

class ApplovinAdConfig;
class AmazonAdConfig;

class ApplovinAdInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "ApplovinAdInstaller";
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

    // network: "adapter" or "simulator"; empty: the resource's choice, else the simulator.
    explicit ApplovinAdInstaller(ResourceReader readResource, std::string network = {});
    void InstallBindings(platform::di::Container& container) override;

    std::shared_ptr<ApplovinAdConfig> m_adConfig;
    std::shared_ptr<AmazonAdConfig> m_amazonAdConfig;

private:
    ResourceReader m_readResource;
    std::string m_network;
};

}  // namespace services
