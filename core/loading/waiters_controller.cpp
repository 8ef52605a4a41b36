/*
 * Turns the injected waiters into one sequence command and keeps it for every later request. With
 * auto start on, the constructor has already built it, so even the first GetWaitersLoader call
 * returns the stored one.
 */
#include "core/loading/waiters_controller.h"

#include "platform/log/log.h"

namespace core {

// A null autoStart counts as true.
WaitersController::WaitersController(bool* autoStart, std::vector<IWaiter*> waiters, MacroCommandsFactory& macros)
    : m_autoStart(autoStart ? *autoStart : true), m_waiters(std::move(waiters)), m_macros(macros) {
    if (m_autoStart) m_command = Build();
}

std::shared_ptr<AbstractCommand> WaitersController::GetWaitersLoader() {
    if (m_command) {
        platform::Log::Info("Return existing waiter");
        return m_command;
    }
    m_command = Build();
    return m_command;
}

std::shared_ptr<AbstractCommand> WaitersController::Build() {
    auto sequence = m_macros.Create(MacroCommandType::Sequence);
    OrderExtension::Sort(m_waiters);
    for (IWaiter* waiter : m_waiters) {
        // A waiter may give no command and is then skipped.
        if (auto command = waiter->GetWaiter()) sequence->Add(command);
    }
    return sequence;
}

}  // namespace core
