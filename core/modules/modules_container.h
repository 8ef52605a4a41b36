#pragma once
// The registry of loaded modules, shared in the project container. A module is found
// by its name (the TypeName of its logic role), by its logic role, or by its own
// container.

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/modules/depended_ui.h"
#include "core/modules/module.h"

namespace core {

class ModulesContainer {
public:
    // One loaded module.
    struct Container {
        platform::Ref<core::Module> Module;
        platform::Ref<ModuleViewBase> View;  // may be none
        platform::Ref<DependedUiBase> Ui;    // may be none
        platform::di::Container* ModuleContainer = nullptr;
        std::string Name;
    };

    // Appends the record; a name or module registered twice throws std::invalid_argument.
    void Register(std::shared_ptr<Container> record);
    // Removes the record of that module container; false when there is none.
    bool Unregister(platform::di::Container& moduleContainer);

    Container* TryGetContainer(const std::string& name) const;
    core::Module* TryGetModule(const std::string& name) const;
    // As above; a missing name throws std::out_of_range ("<class> '<name>' not found").
    Container& GetContainer(const std::string& name) const;
    core::Module& GetModule(const std::string& name) const;
    Container& GetContainer(const core::Module& module) const;
    core::Module& GetModule(const platform::di::Container& moduleContainer) const;

    // The first registered module that is shown, or none.
    core::Module* GetActiveModule() const;
    // The registered modules that are a T (class or interface), in registration order.
    template <class T>
    std::vector<T*> GetModulesRealisation() const {
        std::vector<T*> found;
        for (const auto& record : m_list)
            if (auto* typed = dynamic_cast<T*>(record->Module.Get())) found.push_back(typed);
        return found;
    }
    size_t ModuleContainersCount() const { return m_list.size(); }

private:
    std::vector<std::shared_ptr<Container>> m_list;
    std::map<std::string, Container*> m_byName;
    std::unordered_map<const core::Module*, Container*> m_byModule;
    std::unordered_map<const platform::di::Container*, core::Module*> m_byContainer;
};

}  // namespace core
