// A data model's document load, as start-up does it: the stored text under the model's key
// in the preference store, read by the load command into the user model (items with their
// "$type"s, level bundles), the game's progress record and the temporary rewards; the old
// flat user save goes through the migration too. A record that loads must save and load
// back unchanged.
#include <string>

#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "fuzz_project.h"
#include "fuzz_support.h"
#include "game/configs/pencil_item.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "platform/di/container.h"
#include "tests/support/memory_preferences.h"

namespace {

struct Project : fuzz::StoredProject {
    Project() {
        core::DataModelBinding::BindData<game::GameDataModel>(container);
        core::DataModelBinding::BindData<game::TemporaryReward::DataModel>(container);
        container.Bind<core::UserModelMigration>().AsSingle();
    }
};

bool Load(core::DataModel& model) {
    bool ok = false;
    auto command = model.GetLoader();
    command->Completed() += [&ok](core::ICommand&, bool result) { ok = result; };
    command->Execute();
    return ok;
}

template <class Model>
void LoadSaveLoad(const std::string& document) {
    std::string first;
    {
        Project project;
        Model& model = project.container.Resolve<Model>();
        project.prefs.SetString(model.FullName(), document);
        if (!Load(model)) return;
        (void)model.Data();
        model.Save();
        first = project.prefs.GetString(model.FullName());
    }
    Project project;
    Model& model = project.container.Resolve<Model>();
    project.prefs.SetString(model.FullName(), first);
    if (!Load(model)) fuzz::Fail("a saved record does not load back: " + model.FullName());
    model.Save();
    if (project.prefs.GetString(model.FullName()) != first) fuzz::Fail("a record changes across a save: " + model.FullName());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    fuzz::RegisterLayerTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string document(fuzz::Text(data, size));
    LoadSaveLoad<core::User>(document);
    LoadSaveLoad<game::GameDataModel>(document);
    LoadSaveLoad<game::TemporaryReward::DataModel>(document);

    Project project;
    core::User& user = project.container.Resolve<core::User>();
    project.prefs.SetString(user.FullName(), document);
    project.container.Resolve<core::UserModelMigration>().Initialize();
    return 0;
}
