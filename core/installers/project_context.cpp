/*
 * Builds the project's container in a fixed order. RunHooks lets the hooks subscribe to PreInstall
 * and so must come before Install, which raises it to fill the lists. Then the plain installers
 * run, the config installers after them, those on templates last. A later group can therefore
 * replace what an earlier one bound, as MetaCoreInstaller does with IAdsStateChecker.
 */
#include "core/installers/project_context.h"

#include <stdexcept>

#include "core/installers/core_installers.h"
#include "core/modules/loader_configs.h"
#include "core/ui/utils/device_change.h"
#include "platform/debug/debug_options.h"
#include "platform/log/log.h"

namespace core {

ProjectContext::ProjectContext(platform::Engine& engine)
    : m_engine(engine), m_container(std::make_shared<platform::di::Container>()) {
    // What the engine keeps for the whole game, served to whatever is injected: the
    // seeded generator, the debug options panel and the screen watch.
    m_container->Bind<platform::Random>().FromUnownedInstance(engine.GetRandom());
    m_container->Bind<platform::debug::DebugOptions>().FromUnownedInstance(platform::debug::DebugOptions::Of(engine));
    m_container->Bind<ui::DeviceChangeState>().FromUnownedInstance(ui::DeviceChange::Of(engine));
}

ProjectContext::~ProjectContext() {
    // The container goes first: components under the project object can be bound in it as unowned
    // instances and must outlive its use of them.
    m_container->Dispose();
    if (auto* object = m_projectObject.Get()) m_engine.DestroyImmediate(*object);
}

std::vector<ProjectContext::Hook>& ProjectContext::Hooks() {
    // The framework's own pre-scene hooks, in no fixed mutual order; later systems add
    // theirs with a HookRegistration.
    static std::vector<Hook> hooks{
        &CoreLoadingInstaller::Hook,
        &CoreAddressablesInstaller::Hook,
        &LoaderConfigs::Hook,
    };
    return hooks;
}

void ProjectContext::RunHooks() {
    for (Hook hook : Hooks()) hook(*this);
}

void ProjectContext::Install() {
    if (m_installed) return;
    // Set before the event is raised, so a handler that calls Install again returns at once.
    m_installed = true;
    PreInstall.Raise(*this);

    auto& c = *m_container;
    for (auto& installer : m_installers) installer->InstallBindings(c);
    for (auto& installer : m_configInstallers) installer->InstallBindings(c);

    if (!m_templates.empty()) {
        platform::GameObject& project = m_engine.CreateGameObject("ProjectContext");
        m_engine.DontDestroyOnLoad(project);
        m_projectObject = project.GetHandle();
        for (auto& entry : m_templates) {
            if (!m_engine.GetTemplates().Has(entry->Key))
                throw std::runtime_error("Installer template '" + entry->Key + "' is not registered");
            auto instance = m_engine.GetTemplates().Instantiate(entry->Key, &project.GetTransform());
            for (ComponentInstaller* installer : instance.Get()->GetComponentsInChildren<ComponentInstaller>(true))
                installer->InstallBindings(c);
        }
    }
    // Comes last because the template installers add bindings right up to this point.
    c.Build();
}

}  // namespace core
