#pragma once
// Commands for tests: one that completes when told, one that completes at once.

#include <optional>

#include "core/contracts/abstract_command.h"

namespace test {

class ManualCommand : public core::AbstractCommand {
public:
    void Execute() override {
        ++Executions;
        if (Immediate) OnCompleted(*Immediate);
    }
    void Finish(bool result) { OnCompleted(result); }

    int Executions = 0;
    std::optional<bool> Immediate;  // set: completes inside Execute with this result
};

// Records every Completed raise of a command.
struct CompletionLog {
    int Count = 0;
    std::optional<bool> Last;
    void Attach(core::ICommand& command) {
        command.Completed() += [this](core::ICommand&, bool result) {
            ++Count;
            Last = result;
        };
    }
};

}  // namespace test
