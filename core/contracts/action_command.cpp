#include "core/contracts/action_command.h"

namespace core {

void ActionCommand::Execute() {
    // Without a function the command never completes.
    if (!m_function) return;
    auto self = KeepAlive();
    m_function([this, self](bool result) { OnCompleted(result); });
}

}  // namespace core
