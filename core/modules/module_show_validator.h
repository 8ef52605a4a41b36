#pragma once
// A settings asset that decides whether a module may be shown with given arguments.
// Register each class by name (named_types.h) so configs can name it.

#include "core/modules/base_module.h"
#include "core/modules/module.h"
#include "core/modules/named_types.h"

namespace core {

class ModuleShowValidator {
public:
    virtual ~ModuleShowValidator() = default;
    virtual bool CanShow(const BaseModule::ArgsPtr& args) = 0;
    // Run once with the project container when the config is set up.
    virtual void Inject(platform::di::Container&) {}
};

using ModuleShowValidatorTypes = NamedTypes<ModuleShowValidator>;

// Casts the arguments to T (none stays none; another class is an error).
template <class T>
class ModuleShowValidatorArgs : public ModuleShowValidator {
public:
    bool CanShow(const BaseModule::ArgsPtr& args) final { return CanShowArgs(CastModuleArgs<T>(args)); }

protected:
    virtual bool CanShowArgs(const std::shared_ptr<T>& args) = 0;
};

}  // namespace core
