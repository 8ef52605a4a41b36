#include "core/ui/injected_template.h"

#include "platform/engine/engine.h"

namespace core {

platform::Handle<platform::GameObject> InstantiateInjected(platform::di::Container& container,
                                                           platform::Engine& engine, std::string_view key,
                                                           platform::Transform* parent) {
    auto& templates = engine.GetTemplates();
    bool done = false;
    // Only the first root is ours: an Awake further down may instantiate other templates.
    const auto token = templates.OnInstantiated += [&](platform::GameObject& root) {
        if (done) return;
        done = true;
        for (IInjectableComponent* component : root.GetComponentsInChildren<IInjectableComponent>(true))
            component->Construct(container);
    };
    platform::Handle<platform::GameObject> instance;
    try {
        instance = templates.Instantiate(key, parent);
    } catch (...) {
        templates.OnInstantiated -= token;
        throw;
    }
    templates.OnInstantiated -= token;
    return instance;
}

}  // namespace core
