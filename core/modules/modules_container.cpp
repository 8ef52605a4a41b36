#include "core/modules/modules_container.h"

#include <algorithm>
#include <stdexcept>

#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace core {

void ModulesContainer::Register(std::shared_ptr<Container> record) {
    core::Module* module = record->Module.Get();
    if (!module) throw std::invalid_argument("A module record needs a module");
    if (m_byName.count(record->Name))
        throw std::invalid_argument("A module named '" + record->Name + "' is already registered");
    if (m_byModule.count(module) || m_byContainer.count(record->ModuleContainer))
        throw std::invalid_argument("The module '" + record->Name + "' is already registered");
    m_byName[record->Name] = record.get();
    m_byModule[module] = record.get();
    m_byContainer[record->ModuleContainer] = module;
    m_list.push_back(std::move(record));
}

bool ModulesContainer::Unregister(platform::di::Container& moduleContainer) {
    auto it = std::find_if(m_list.begin(), m_list.end(),
                           [&](const auto& record) { return record->ModuleContainer == &moduleContainer; });
    if (it == m_list.end()) return false;
    std::shared_ptr<Container> record = *it;
    m_list.erase(it);
    m_byName.erase(record->Name);
    std::erase_if(m_byModule, [&](const auto& entry) { return entry.second == record.get(); });
    m_byContainer.erase(&moduleContainer);
    return true;
}

ModulesContainer::Container* ModulesContainer::TryGetContainer(const std::string& name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

core::Module* ModulesContainer::TryGetModule(const std::string& name) const {
    Container* record = TryGetContainer(name);
    return record ? record->Module.Get() : nullptr;
}

ModulesContainer::Container& ModulesContainer::GetContainer(const std::string& name) const {
    if (Container* record = TryGetContainer(name)) return *record;
    throw std::out_of_range(platform::Str(platform::TypeName<Container>(), " '", name, "' not found"));
}

core::Module& ModulesContainer::GetModule(const std::string& name) const {
    if (core::Module* module = TryGetModule(name)) return *module;
    throw std::out_of_range(platform::Str(platform::TypeName<core::Module>(), " '", name, "' not found"));
}

ModulesContainer::Container& ModulesContainer::GetContainer(const core::Module& module) const {
    auto it = m_byModule.find(&module);
    if (it == m_byModule.end()) throw std::out_of_range("The module '" + module.TypeName() + "' is not registered");
    return *it->second;
}

core::Module& ModulesContainer::GetModule(const platform::di::Container& moduleContainer) const {
    auto it = m_byContainer.find(&moduleContainer);
    if (it == m_byContainer.end() || !it->second) throw std::out_of_range("No module is registered for that container");
    return *it->second;
}

core::Module* ModulesContainer::GetActiveModule() const {
    for (const auto& record : m_list)
        if (core::Module* module = record->Module.Get(); module && module->IsShowed().Value()) return module;
    return nullptr;
}

}  // namespace core
