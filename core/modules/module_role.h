#pragma once
// How a concrete role declares itself:
//
//   class GiftsModule final : public core::ModuleRole<GiftsModule, core::Module> {
//   public:
//       static constexpr const char* Name = "GiftsModule";   // the short class name
//       using Interfaces = platform::di::Interfaces<IGifts>;  // optional
//   };
//
// The role is then found in its module container as Module, as Module with the id
// "GiftsModule", and as GiftsModule and each listed interface. Classes between the
// role base and the concrete class are not bound under themselves.

#include <string>

#include "core/modules/base_module.h"
#include "platform/di/inject.h"

namespace core {

template <class Self, class RoleBase>
class ModuleRole : public RoleBase {
public:
    std::string TypeName() const override { return Self::Name; }

protected:
    bool IsDerivedRole() const override { return true; }
    void BindRuntimeClass(platform::di::Container& container) override {
        Self& self = static_cast<Self&>(*this);
        if constexpr (platform::di::detail::HasInterfaces<Self>) {
            [&]<class... Is>(platform::di::Interfaces<Is...>*) {
                container.Bind<Self, Is...>().FromUnownedInstance(self);
            }(static_cast<typename Self::Interfaces*>(nullptr));
        } else {
            container.Bind<Self>().FromUnownedInstance(self);
        }
    }
};

}  // namespace core
