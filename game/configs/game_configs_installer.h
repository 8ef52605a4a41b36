#pragma once
// The pencil game's settings assets: the documents of the resource "GameConfigs"
// ({"Configs": [{"$type": "CommonGameConfig", ...}, ...]}, the form of
// "ConfigsInstaller"), each bound under its class as the object; the epic skins of
// EpicPencilsConfig are also bound under core::RewardConfig, as the plain skins are.
//
// Installing it also links the game's config, item and data-model registrations into
// the program (a static library drops what nothing refers to):
//   project.Installers().push_back(std::make_shared<game::GameConfigsInstaller>());

#include <optional>
#include <string>

#include "platform/di/installer.h"

namespace game {

class GameConfigsInstaller final : public platform::di::Installer {
public:
    static constexpr const char* ResourceName = "GameConfigs";

    // Reads the resource through the container's platform::resources::Resources.
    GameConfigsInstaller() = default;
    // Uses this text instead (tests, tools).
    explicit GameConfigsInstaller(std::string document) : m_document(std::move(document)) {}

    // Binds every readable asset; bad or unknown ones are logged and skipped. A
    // missing resource is logged: the game cannot run without its settings.
    void InstallBindings(platform::di::Container& container) override;

private:
    std::optional<std::string> m_document;
};

}  // namespace game
