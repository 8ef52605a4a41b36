#pragma once
// Binds the geo lookup: its settings (resource "IpApiInstaller": {"m_ipApiConfig": {...}};
// none or unreadable: the defaults, which ask no service), the shared GeoData, the
// request factory and the start-up waiter.

#include <functional>
#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace core {

class IpApiInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "IpApiInstaller";
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

    explicit IpApiInstaller(ResourceReader readResource = {}) : m_readResource(std::move(readResource)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    ResourceReader m_readResource;
};

}  // namespace core
