/*
 * Binds the logic and view roles under their base classes and resolves what each one needs. A view
 * requires a bound Module, while a Module can do without a ModuleContext. The module must
 * therefore be bound before its view is injected.
 */
#include "core/modules/module.h"

#include "core/modules/module_context.h"

namespace core {

void Module::BindAsRoleBase(platform::di::Container& container, const std::string& id) {
    auto binding = container.Bind<Module>();
    binding.FromUnownedInstance(*this);
    if (!id.empty()) binding.WithId(id);
}

void Module::ResolveRole(platform::di::Container& container) {
    m_context = platform::Ref<platform::Component>(container.TryResolve<ModuleContext>());
}

// The cast relies on ResolveRole having stored a ModuleContext; an empty reference gives null.
ModuleContext* Module::Context() const { return static_cast<ModuleContext*>(m_context.Get()); }

// The camera and the environment are each optional and switched independently.
void Module::SetCameraAndEnvironment(bool state) {
    if (platform::Component* camera = m_camera.Get()) camera->SetEnabled(state);
    if (platform::GameObject* environment = m_environment.Get()) environment->SetActive(state);
}

void ModuleViewBase::BindAsRoleBase(platform::di::Container& container, const std::string& id) {
    auto binding = container.Bind<ModuleViewBase>();
    binding.FromUnownedInstance(*this);
    if (!id.empty()) binding.WithId(id);
}

void ModuleViewBase::ResolveRole(platform::di::Container& container) {
    m_module = platform::Ref<core::Module>(&container.Resolve<core::Module>());
}

}  // namespace core
