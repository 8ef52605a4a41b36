#pragma once

#include <memory>

#include "core/contracts/abstract_command.h"
#include "core/contracts/i_order.h"

namespace core {

// A start-up step. GetWaiter returns the command that completes when the step is
// done, or none to be skipped.
class IWaiter : public virtual IOrder {
public:
    virtual std::shared_ptr<AbstractCommand> GetWaiter() = 0;
};

// Runs every bound waiter as one command.
class IWaitersController {
public:
    virtual ~IWaitersController() = default;
    virtual std::shared_ptr<AbstractCommand> GetWaitersLoader() = 0;
};

}  // namespace core
