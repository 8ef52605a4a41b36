#include "core/storage/data_model.h"

#include "core/storage/data_commands.h"

namespace core {

std::shared_ptr<AbstractCommand> DataModel::Save() {
    auto command = m_saves.Create(*this);
    command->Execute();
    return command;
}

std::shared_ptr<AbstractCommand> DataModel::Load() {
    auto command = m_loads.Create(*this);
    command->Execute();
    return command;
}

std::shared_ptr<AbstractCommand> DataModel::GetLoader() { return m_loads.Create(*this); }

}  // namespace core
