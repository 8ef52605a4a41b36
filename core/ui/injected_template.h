#pragma once
// Components of templates that the UI instantiates through a container. Templates are
// built in code and components are default-constructed, so a component that needs
// services implements IInjectableComponent and takes them in Construct, which runs on
// the finished object before any Awake.

#include <string_view>

#include "platform/di/container.h"
#include "platform/engine/engine.h"

namespace core {

class IInjectableComponent {
public:
    virtual ~IInjectableComponent() = default;
    virtual void Construct(platform::di::Container& container) = 0;
};

// Instantiates the template under `parent` and constructs every injectable component
// of the new object, top-down, from `container`. Null handle for an unknown key.
platform::Handle<platform::GameObject> InstantiateInjected(platform::di::Container& container,
                                                           platform::Engine& engine, std::string_view key,
                                                           platform::Transform* parent);

}  // namespace core
