#pragma once

#include "core/contracts/abstract_command.h"
#include "core/storage/data_model.h"
#include "core/storage/i_storage.h"
#include "platform/di/inject.h"

namespace core {

// Writes the model's record under its key, then completes with success.
class SaveDataCommand final : public AbstractCommand {
public:
    using Factory = DataModel::SaveFactory;
    using Inject = platform::di::Inject<IStorage>;

    SaveDataCommand(DataModel& model, IStorage& storage) : m_model(model), m_storage(storage) {}
    void Execute() override;

private:
    DataModel& m_model;
    IStorage& m_storage;
};

// Loads the model's record; a model without a document is saved with its defaults
// first and marked as just created.
class LoadDataCommand final : public AbstractCommand {
public:
    using Factory = DataModel::LoadFactory;
    using Inject = platform::di::Inject<IStorage, SaveDataCommand::Factory>;

    LoadDataCommand(DataModel& model, IStorage& storage, SaveDataCommand::Factory& saves)
        : m_model(model), m_storage(storage), m_saves(saves) {}
    void Execute() override;

private:
    void LoadWith(bool justCreated);

    DataModel& m_model;
    IStorage& m_storage;
    SaveDataCommand::Factory& m_saves;
};

}  // namespace core
