#pragma once

#include <functional>

#include "core/contracts/abstract_command.h"
#include "platform/di/factory.h"

namespace core {

// Lets any code that takes a completion callback join a composite: Execute calls the
// held function with a callback that completes the command.
class ActionCommand : public AbstractCommand {
public:
    using Callback = std::function<void(bool)>;
    using Function = std::function<void(Callback)>;
    using Factory = platform::di::Factory<ActionCommand, Function>;

    explicit ActionCommand(Function function) : m_function(std::move(function)) {}
    void Execute() override;

private:
    Function m_function;
};

}  // namespace core
