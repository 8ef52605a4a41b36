#pragma once
// The object that owns a loaded module's container: the context on a module
// template's root, or the scene context object of a module scene. Destroying it (or
// Unload) disposes the container, which unregisters the module.

#include <functional>
#include <memory>
#include <vector>

#include "platform/di/container.h"
#include "platform/engine/game_object.h"

namespace core {

class ModuleContext : public platform::Component {
public:
    // Binds this context and runs the bindings into the container, then starts the
    // container (which registers a module bound in it). Throws on configuration errors.
    void Install(std::shared_ptr<platform::di::Container> container,
                 const std::function<void(platform::di::Container&)>& bindings);

    platform::di::Container* GetContainer() const { return m_container.get(); }

    // Disposes the container at once and destroys the context's object at the end of
    // the frame. Idempotent.
    void Unload();

protected:
    void OnDestroy() override { DisposeContainer(); }

private:
    void DisposeContainer();
    std::shared_ptr<platform::di::Container> m_container;
};

// A state behaviour of an animator in a module that wants injection: it binds itself
// (under its class and interfaces) into the module container. Behaviours cannot be
// bound by class without reflection, so they opt in.
class IModuleBindable {
public:
    virtual ~IModuleBindable() = default;
    virtual void InstallBindings(platform::di::Container& container) = 0;
};

// Binds what a template's or scene's root objects hold into a module container:
// the animators' state behaviours, then every module role by role order (logic, view,
// UI), then the module's Registrator.
struct ModuleContentsInstaller {
    static void Install(platform::di::Container& container, const std::vector<platform::GameObject*>& roots);
    // 1 logic, 2 view, 3 UI; another class logs an error and sorts last.
    static int32_t RoleOrder(const class BaseModule& role);
};

}  // namespace core
