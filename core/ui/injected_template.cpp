/*
 * Instantiates a template and, through a subscription that lasts just for this call, passes the
 * container to every injectable component of the new object while Instantiate is still running.
 */
#include "core/ui/injected_template.h"

#include "platform/common/subscription.h"
#include "platform/engine/engine.h"

namespace core {

platform::Handle<platform::GameObject> InstantiateInjected(platform::di::Container& container,
                                                           platform::Engine& engine, std::string_view key,
                                                           platform::Transform* parent) {
    auto& templates = engine.GetTemplates();
    bool done = false;
    // Only the first root is ours: an Awake further down may instantiate other templates.
    const platform::Subscription injecting = templates.OnInstantiated.Connect([&](platform::GameObject& root) {
        if (done) return;
        // Set before the loop, because a Construct may instantiate templates too and would raise
        // this signal again.
        done = true;
        for (IInjectableComponent* component : root.GetComponentsInChildren<IInjectableComponent>(true))
            component->Construct(container);
    });
    return templates.Instantiate(key, parent);
}

}  // namespace core
