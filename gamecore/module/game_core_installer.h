#pragma once
// The game-core module's installer (config "m_installer": "GameCoreInstaller"): the
// session model, the level resource loaders' factory, the hub, the session signal, the
// result screen's saved model and the level bundle providers and parser.

#include "core/modules/scriptable_module_installer.h"

namespace gamecore::Main {

class Installer : public core::ScriptableModuleInstaller {
public:
    static constexpr const char* TypeName = "GameCoreInstaller";
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace gamecore::Main
