#pragma once

#include <functional>

#include "core/contracts/action_command.h"
#include "core/contracts/i_waiter.h"
#include "platform/rx/frame_scheduler.h"

namespace core {

// Base of every start-up waiter. The subclass does its work in Execute() and calls
// Complete(result); the waiter's command reports at the first per-frame check after
// that, so a step that completes inside Execute() is reported one frame later. A
// waiter runs once per life of the application: its completed flag is never
// cleared. The waiter must outlive the commands it hands out (the container owns it).
class AbstractWaiter : public IWaiter {
public:
    explicit AbstractWaiter(ActionCommand::Factory& actions) : m_actions(actions) {}
    ~AbstractWaiter() override;

    // A new command around this waiter on each call.
    std::shared_ptr<AbstractCommand> GetWaiter() override;

    bool IsWaiterCompleted() const { return m_completed; }

protected:
    virtual void Execute() = 0;
    void Complete(bool result);

private:
    void Execute(ActionCommand::Callback callback);
    void Check();

    ActionCommand::Factory& m_actions;
    ActionCommand::Callback m_callback;
    bool m_completed = false;
    bool m_result = false;
    platform::rx::FrameScheduler::TaskId m_check = 0;
    platform::rx::FrameScheduler* m_scheduler = nullptr;
};

}  // namespace core
