#pragma once

#include <memory>
#include <vector>

#include "core/contracts/i_waiter.h"
#include "core/contracts/macro_command.h"
#include "platform/di/inject.h"

namespace core {

// Builds, once, the sequence that runs every bound waiter by ascending Order.
class WaitersController final : public IWaitersController {
public:
    using Inject = platform::di::Inject<platform::di::Optional<platform::di::Id<bool, "AutoStartWaiters">>,
                                        platform::di::All<IWaiter>, MacroCommandsFactory>;

    WaitersController(bool* autoStart, std::vector<IWaiter*> waiters, MacroCommandsFactory& macros);

    // The first call builds the command; later calls log "Return existing waiter" and
    // return the same one.
    std::shared_ptr<AbstractCommand> GetWaitersLoader() override;
    bool AutoStart() const { return m_autoStart; }

private:
    std::shared_ptr<AbstractCommand> Build();

    bool m_autoStart = true;
    std::vector<IWaiter*> m_waiters;
    MacroCommandsFactory& m_macros;
    std::shared_ptr<AbstractCommand> m_command;
};

}  // namespace core
