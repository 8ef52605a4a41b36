#pragma once
// A data model owns one plain record, is loaded at start-up and saved explicitly by
// the code that changed its record.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/storage/i_persistence.h"
#include "platform/di/factory.h"
#include "platform/di/inject.h"

namespace core {

class LoadDataCommand;
class SaveDataCommand;
class AbstractCommand;

class DataModel : public IPersistence {
public:
    using LoadFactory = platform::di::Factory<LoadDataCommand, DataModel&>;
    using SaveFactory = platform::di::Factory<SaveDataCommand, DataModel&>;

    DataModel(LoadFactory& loads, SaveFactory& saves) : m_loads(loads), m_saves(saves) {}

    bool JustCreate() const override { return m_justCreate; }
    void SetJustCreate(bool value) override { m_justCreate = value; }

    // Saves at once; the returned command has completed.
    std::shared_ptr<AbstractCommand> Save();
    // Loads; the returned command has been executed.
    std::shared_ptr<AbstractCommand> Load();
    // A load command, not yet executed (the start-up loader collects these).
    std::shared_ptr<AbstractCommand> GetLoader();

private:
    LoadFactory& m_loads;
    SaveFactory& m_saves;
    bool m_justCreate = false;
};

// A model of record T. Its reading and writing are in data_model_io.h: a model's header
// declares `extern template class core::TypedDataModel<Record>;` and its .cpp includes
// data_model_io.h and instantiates it, so the record's JSON reader and writer are compiled
// once. Subclasses give the class's full name:
//   class GameDataModel : public DataModel<GameData> {
//   public:
//       using DataModel::DataModel;
//       std::string FullName() const override { return "Modules.Core...GameDataModel"; }
//   };
template <class T>
class TypedDataModel : public DataModel {
public:
    using Inject = platform::di::Inject<LoadFactory, SaveFactory>;
    using DataModel::DataModel;

    // The record; a new object after a load, so reach it through the model.
    T& Data() { return *m_data; }
    const T& Data() const { return *m_data; }
    void SetData(std::shared_ptr<T> data) {
        m_data = data ? std::move(data) : std::make_shared<T>();
        SetUp();
    }

    std::string WriteDocument() const override;

    // On failure the record stays as it was; one that was never set up (the defaults the
    // model was made with) is set up now, exactly as a loaded record would be.
    bool ReadDocument(const std::string& text, std::string& error, std::vector<LeftOutPart>& leftOut) override;

protected:
    // Runs whenever a new record is set (after every successful load), and for the
    // defaults when the first load fails.
    virtual void OnDataSet() {}
    // Takes out of a document, before it is read, the parts that cannot be read but need
    // not cost the rest of the record, each with where it was, why, and its text.
    virtual void LeaveOutUnreadableParts(nlohmann::json& /*document*/, std::vector<LeftOutPart>& /*leftOut*/) {}

private:
    std::shared_ptr<T> ReadRecord(const std::string& text, std::string& error, std::vector<LeftOutPart>& leftOut);
    void SetUp() {
        m_setUp = true;
        OnDataSet();
    }

    std::shared_ptr<T> m_data = std::make_shared<T>();
    bool m_setUp = false;
};

// Marks a data model that the meta installer binds without any installer naming it;
// such classes register in AutoBindDataModels.
class IAutoBindDataModel {
public:
    virtual ~IAutoBindDataModel() = default;
};

}  // namespace core

#include <vector>

#include "platform/di/container.h"

namespace core {

struct DataModelBinding {
    // Binds one model of class M under its own class and under DataModel, shared; it is
    // made when first resolved, once the factories it needs are bound. The start-up
    // loader resolves every DataModel binding as one list, in binding order.
    template <class M>
    static void BindData(platform::di::Container& container) {
        container.Bind<M, DataModel>().template To<M>().AsSingle();
    }
};

// The data models marked IAutoBindDataModel, registered in their layer's type
// registration (once: a model registered twice would be bound twice):
//   AutoBindDataModels::Register<GameDataModel>();
class AutoBindDataModels {
public:
    using Binder = void (*)(platform::di::Container&);
    static std::vector<Binder>& All() {
        static std::vector<Binder> binders;
        return binders;
    }
    template <class M>
    static void Register() {
        static_assert(std::is_base_of_v<IAutoBindDataModel, M> && !std::is_abstract_v<M>);
        All().push_back(&DataModelBinding::BindData<M>);
    }
    // Registers when constructed (a test's own model, one line next to it).
    template <class M>
    struct Registration {
        Registration() { Register<M>(); }
    };
    static void BindAll(platform::di::Container& container) {
        for (Binder bind : All()) bind(container);
    }
};

}  // namespace core
