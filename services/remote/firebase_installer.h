#pragma once
// Binds the remote configuration: its settings and the desktop values source (resource
// "FirebaseInstaller": {"m_firebaseConfig": {...}, "RemoteValuesSource": "<file path or
// https address>"}; a source given to the game's command line wins), the SDK's desktop
// stand-in unless another is bound, the manager (started when the container is built), the
// issue log and the start-up waiter.

#include <functional>
#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace services {

class FirebaseInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "FirebaseInstaller";
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;

    FirebaseInstaller(ResourceReader readResource, std::string valuesSource = {})
        : m_readResource(std::move(readResource)), m_valuesSource(std::move(valuesSource)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    ResourceReader m_readResource;
    std::string m_valuesSource;
};

}  // namespace services
