#pragma once

#include <memory>

#include "core/contracts/i_command.h"

namespace core {

// Base of every command. Commands are shared objects (factories hand out
// shared_ptr); while one runs, its children and callbacks keep it alive, so a caller
// may drop its reference after Execute.
class AbstractCommand : public ICommand, public std::enable_shared_from_this<AbstractCommand> {
public:
    CompletedSignal& Completed() override { return m_completed; }
    void Execute() override = 0;

    bool IsCompleted() const { return m_isCompleted; }
    void SetIsCompleted(bool value) { m_isCompleted = value; }

protected:
    // The only way a command reports its end. A command completes once: later
    // reports (a second failing child, a callback called twice) are ignored.
    void OnCompleted(bool result);

    // A strong reference to this command when it is owned by a shared_ptr.
    std::shared_ptr<AbstractCommand> KeepAlive() { return weak_from_this().lock(); }

private:
    CompletedSignal m_completed;
    bool m_isCompleted = false;
    bool m_reported = false;
};

}  // namespace core
