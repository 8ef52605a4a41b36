/*
 * Ties the life of a module's container to an engine object and fills that container from what is
 * found under a set of roots. Install stores, fills and builds the container, in that order, and
 * ModuleContentsInstaller can serve as the bindings in between. Unload and OnDestroy both end in
 * DisposeContainer, whichever comes first.
 */
#include "core/modules/module_context.h"

#include <algorithm>
#include <climits>

#include "core/modules/base_module.h"
#include "core/modules/depended_ui.h"
#include "core/modules/module.h"
#include "core/modules/modules_controller.h"
#include "platform/anim/animator.h"
#include "platform/anim/state_machine_behaviour.h"
#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace core {

void ModuleContext::Install(std::shared_ptr<platform::di::Container> container,
                            const std::function<void(platform::di::Container&)>& bindings) {
    m_container = std::move(container);
    m_container->Bind<ModuleContext>().FromUnownedInstance(*this);
    if (bindings) bindings(*m_container);
    // Comes last because building registers the module, which must be bound by then.
    m_container->Build();
}

void ModuleContext::Unload() {
    DisposeContainer();
    GetEngine().Destroy(GetGameObject());
}

void ModuleContext::DisposeContainer() {
    // The member is emptied before Dispose runs, so a nested call or the later OnDestroy finds
    // null and does nothing.
    if (auto container = std::exchange(m_container, nullptr)) container->Dispose();
}

int32_t ModuleContentsInstaller::RoleOrder(const BaseModule& role) {
    if (dynamic_cast<const Module*>(&role)) return 1;
    if (dynamic_cast<const ModuleViewBase*>(&role)) return 2;
    if (dynamic_cast<const DependedUiBase*>(&role)) return 3;
    platform::Log::Error("Unknown base type for " + platform::DemangledName(typeid(role)));
    return INT32_MAX;
}

void ModuleContentsInstaller::Install(platform::di::Container& container,
                                      const std::vector<platform::GameObject*>& roots) {
    std::vector<std::pair<int32_t, BaseModule*>> roles;
    for (platform::GameObject* root : roots) {
        for (auto* animator : root->GetComponentsInChildren<platform::anim::Animator>(true)) {
            for (const auto& behaviour : animator->GetBehaviours<platform::anim::StateMachineBehaviour>())
                if (auto* bindable = dynamic_cast<IModuleBindable*>(behaviour.get())) bindable->InstallBindings(container);
        }
        for (BaseModule* role : root->GetComponentsInChildren<BaseModule>(true)) roles.emplace_back(RoleOrder(*role), role);
    }
    // Roles of all roots are sorted together: found as 3, 1, 2, they are handled as 1, 2, 3. Equal
    // orders keep the order in which they were found, and a role of unknown class is still bound
    // and injected, after the others.
    std::stable_sort(roles.begin(), roles.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [order, role] : roles) role->InstallBindings(container);
    // A separate pass, so that a role can resolve another one that sorts after it.
    for (auto& [order, role] : roles) role->Inject(container);
    Registrator::Bind(container);
}

}  // namespace core
