#pragma once
// Installers that bind a component made from a template: the template is instantiated
// under the installer's object while the container is built, and its component is
// bound under its class and the listed interfaces, shared.

#include <stdexcept>
#include <string>

#include "core/installers/project_context.h"

namespace core {

class PrefabInstaller : public ComponentInstaller {
public:
    // Instantiates the template under `parent` and binds its T component.
    template <class T, class... Interfaces>
    static T& BindPrefab(platform::di::Container& container, const std::string& templateKey, platform::Transform* parent) {
        platform::Engine* engine = platform::Engine::Current();
        if (!engine || !engine->GetTemplates().Has(templateKey))
            throw std::runtime_error("Template '" + templateKey + "' is not registered");
        auto instance = engine->GetTemplates().Instantiate(templateKey, parent);
        T* component = instance.Get()->template GetComponentInChildren<T>(true);
        if (!component) throw std::runtime_error("Template '" + templateKey + "' has no component of the bound class");
        container.Bind<T, Interfaces...>().FromUnownedInstance(*component);
        return *component;
    }

    template <class T, class... Interfaces>
    T& BindPrefab(platform::di::Container& container, const std::string& templateKey) {
        return BindPrefab<T, Interfaces...>(container, templateKey, &GetTransform());
    }
};

// Binds the component of one template field.
template <class T, class... Interfaces>
class TypedPrefabInstaller : public PrefabInstaller {
public:
    std::string m_prefab;
    void InstallBindings(platform::di::Container& container) override {
        PrefabInstaller::BindPrefab<T, Interfaces...>(container, m_prefab);
    }
};

}  // namespace core
