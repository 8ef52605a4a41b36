#pragma once
// A command is created, executed once, and reports its end once through Completed
// with a success flag. Callers subscribe before executing: a command may complete
// inside Execute.

#include <string>

#include "platform/signal/signal.h"

namespace core {

class ICommand {
public:
    using CompletedSignal = platform::Signal<ICommand&, bool>;

    virtual ~ICommand() = default;
    virtual CompletedSignal& Completed() = 0;
    virtual void Execute() = 0;
    // The text a failing composite logs for this child: its class's full name.
    virtual std::string ToString() const;
};

}  // namespace core
