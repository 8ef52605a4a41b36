#pragma once
// Instantiating a template through a container: every IInjectableComponent of the new
// object gets its services in Construct, on the finished object before any Awake.

#include <string_view>

#include "core/ui/injectable_component.h"
#include "platform/engine/ref.h"

namespace platform {
class Engine;
class GameObject;
class Transform;
}  // namespace platform

namespace core {

// Instantiates the template under `parent` and constructs every injectable component
// of the new object, top-down, from `container`. Null handle for an unknown key.
platform::Handle<platform::GameObject> InstantiateInjected(platform::di::Container& container,
                                                           platform::Engine& engine, std::string_view key,
                                                           platform::Transform* parent);

}  // namespace core
