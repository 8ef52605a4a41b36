#include "core/contracts/abstract_command.h"

#include "platform/common/type_name.h"

namespace core {

std::string ICommand::ToString() const { return platform::DemangledName(typeid(*this)); }

void AbstractCommand::OnCompleted(bool result) {
    if (m_reported) return;
    m_reported = true;
    m_isCompleted = true;
    auto alive = KeepAlive();  // a handler may drop the last outside reference
    m_completed.Raise(*this, result);
}

}  // namespace core
