#pragma once

#include <memory>

#include "core/contracts/abstract_command.h"
#include "core/contracts/i_order.h"
#include "platform/rx/reactive_property.h"

namespace core {

// A start-up step run after the waiters; its progress (0 to 1) drives the loading bar.
class IAppSubLoader : public virtual IOrder {
public:
    virtual platform::rx::IReadOnlyReactiveProperty<float>& LoadingProgress() = 0;
    virtual std::shared_ptr<AbstractCommand> GetLoader() = 0;
};

}  // namespace core
