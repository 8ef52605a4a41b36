#pragma once
// Binds the analytics: the hub (now the bound IAnalytics), the owners of the attribution
// and social SDKs, the four sinks (made when the container is built, so they register
// with the hub), the SDKs' desktop stand-ins unless others are bound already, the string
// "appsflyer_id" (the attribution SDK's id of the install), and the settings assets of
// the resource "ZantorAdsInstaller" ({"Configs": [{"$type": ...}]}; none: the defaults).

#include <functional>
#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace services {

class ZantorAdsInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "ZantorAdsInstaller";
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

    explicit ZantorAdsInstaller(ResourceReader readResource = {}) : m_readResource(std::move(readResource)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    void BindConfigs(platform::di::Container& container);

    ResourceReader m_readResource;
};

}  // namespace services
