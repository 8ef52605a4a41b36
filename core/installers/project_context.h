#pragma once
// The project-wide container and the three installer lists it is built from: plain
// installers (made in code), config-asset installers (settings assets that install)
// and installer templates (engine templates whose components install). Pre-scene
// hooks edit the lists when the container is about to install.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/i_order.h"
#include "platform/di/container.h"
#include "platform/di/installer.h"
#include "platform/engine/engine.h"
#include "platform/signal/signal.h"

namespace core {

// An installer that lives on a scene object (in an installer template).
class ComponentInstaller : public platform::Component, public platform::di::Installer {};

// An installer template: an engine template key, sorted by its order.
struct InstallerTemplate : IOrder {
    std::string Key;
    int32_t TemplateOrder = 0;
    InstallerTemplate(std::string key = {}, int32_t order = 0) : Key(std::move(key)), TemplateOrder(order) {}
    int32_t Order() const override { return TemplateOrder; }
};

// The container starts with the engine's own game-wide services: platform::Random,
// platform::debug::DebugOptions and core::ui::DeviceChangeState.
class ProjectContext {
public:
    using InstallerPtr = std::shared_ptr<platform::di::Installer>;

    explicit ProjectContext(platform::Engine& engine);
    ~ProjectContext();

    platform::di::Container& Container() { return *m_container; }
    platform::Engine& Engine() { return m_engine; }

    std::vector<InstallerPtr>& Installers() { return m_installers; }
    std::vector<InstallerPtr>& ScriptableObjectInstallers() { return m_configInstallers; }
    std::vector<std::shared_ptr<InstallerTemplate>>& InstallerPrefabs() { return m_templates; }

    // Reads a resource by fixed name ("CoreLoaderConfigs"); none when it does not exist.
    using ResourceReader = std::function<std::optional<std::string>(const std::string& name)>;
    ResourceReader ReadResource;

    // Raised once, right before installing; handlers edit the lists.
    platform::Signal<ProjectContext&> PreInstall;

    // Installs plain installers, then config-asset installers, then the templates'
    // component installers (each template instantiated under the project object), then
    // makes the eager objects. Throws on configuration errors.
    void Install();
    bool IsInstalled() const { return m_installed; }

    // The scene object that holds the installer templates; it survives scene loads.
    platform::GameObject* ProjectObject() { return m_projectObject.Get(); }

    // Pre-scene hooks: each registers its PreInstall handler on a context.
    using Hook = void (*)(ProjectContext&);
    static std::vector<Hook>& Hooks();
    struct HookRegistration {
        explicit HookRegistration(Hook hook) { Hooks().push_back(hook); }
    };
    void RunHooks();

private:
    platform::Engine& m_engine;
    std::shared_ptr<platform::di::Container> m_container;
    std::vector<InstallerPtr> m_installers;
    std::vector<InstallerPtr> m_configInstallers;
    std::vector<std::shared_ptr<InstallerTemplate>> m_templates;
    platform::Handle<platform::GameObject> m_projectObject;
    bool m_installed = false;
};

}  // namespace core
