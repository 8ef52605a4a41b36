#include "core/storage/data_commands.h"

namespace core {

void SaveDataCommand::Execute() {
    m_storage.Save(m_model, IPersistenceExtensions::GetDefaultSaveKey(m_model));
    OnCompleted(true);
}

void LoadDataCommand::Execute() {
    auto self = KeepAlive();
    bool present = false;
    m_storage.HasProperty(IPersistenceExtensions::GetDefaultSaveKey(m_model)).Take(1).Subscribe([&](bool has) {
        present = has;
    })->Dispose();
    if (present) {
        LoadWith(false);
        return;
    }
    auto save = m_saves.Create(m_model);
    save->Completed() += [this, self](ICommand&, bool ok) {
        if (ok)
            LoadWith(true);
        else
            OnCompleted(false);
    };
    save->Execute();
}

void LoadDataCommand::LoadWith(bool justCreated) {
    bool result = false;
    m_storage.Load(m_model, IPersistenceExtensions::GetDefaultSaveKey(m_model)).Take(1).Subscribe([&](bool ok) {
        result = ok;
    })->Dispose();
    m_model.SetJustCreate(justCreated);
    OnCompleted(result);
}

}  // namespace core
