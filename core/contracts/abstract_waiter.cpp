/*
 * Turns work that ends at some later time into a command's completion by polling once per frame.
 * The command from GetWaiter runs the private Execute, which stores the callback, looks up the
 * running scheduler and calls Check before the subclass starts its work. Check reschedules itself
 * while a scheduler is there, until Complete has set the flag.
 */
#include "core/contracts/abstract_waiter.h"

#include "platform/common/type_name.h"
#include "platform/log/log.h"

namespace core {

AbstractWaiter::~AbstractWaiter() {
    if (m_scheduler && m_check) m_scheduler->Cancel(m_check);
}

std::shared_ptr<AbstractCommand> AbstractWaiter::GetWaiter() {
    return m_actions.Create([this](ActionCommand::Callback callback) { Execute(std::move(callback)); });
}

void AbstractWaiter::Complete(bool result) {
    m_completed = true;
    m_result = result;
}

void AbstractWaiter::Execute(ActionCommand::Callback callback) {
    m_callback = std::move(callback);
    m_scheduler = platform::rx::FrameScheduler::Current();
    if (!m_scheduler) {
        platform::Log::Error(platform::Str(platform::DemangledName(typeid(*this)),
                                           ": no frame scheduler is running; the waiter cannot report"));
    }
    // A later command finds m_completed already set, so it reports the stored result here, before
    // the work runs again.
    Check();
    Execute();
}

void AbstractWaiter::Check() {
    // The scheduled check has fired, so its id is dropped; the destructor then cancels only one
    // that is still pending.
    m_check = 0;
    if (m_completed) {
        // Drop the stored callback first: it holds the command alive.
        if (auto callback = std::exchange(m_callback, nullptr)) callback(m_result);
        return;
    }
    if (m_scheduler) m_check = m_scheduler->Schedule(0.0, [this] { Check(); });
}

}  // namespace core
