#pragma once
// The base of each module's installer: binds the module's settings, data models and
// services into the project container. Register each class by name in its layer's type
// registration, and name it from the module's config ("m_installer": "GiftsInstaller"):
//   ModuleInstallerTypes::Register<GiftsInstaller>("GiftsInstaller");

#include "core/modules/named_types.h"
#include "core/storage/data_model.h"
#include "platform/di/container.h"

namespace core {

class ScriptableModuleInstaller {
public:
    virtual ~ScriptableModuleInstaller() = default;

    // Subclasses call this first, then bind.
    virtual void InstallBindings(platform::di::Container& container) { m_container = &container; }
    platform::di::Container* Container() const { return m_container; }

protected:
    template <class T>
    void BindData() {
        DataModelBinding::BindData<T>(*m_container);
    }

private:
    platform::di::Container* m_container = nullptr;
};

using ModuleInstallerTypes = NamedTypes<ScriptableModuleInstaller>;

}  // namespace core
