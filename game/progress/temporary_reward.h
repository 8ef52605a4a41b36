#pragma once
// The epic pencil skins picked up in the current level, which the after-level offer
// proposes to keep. The level empties the list in memory when it starts; the epic
// pencil item saves it when it adds an id.

#include <string>
#include <vector>

#include "core/modules/scriptable_module_installer.h"
#include "core/storage/data_model.h"

namespace game::TemporaryReward {

struct Data {
    std::vector<std::string> TemporaryItems;  // reward ids of PencilRewardConfig
    template <class V>
    void Visit(V& v) {
        v("TemporaryItems", TemporaryItems);
    }
};

}  // namespace game::TemporaryReward

extern template class core::TypedDataModel<game::TemporaryReward::Data>;

namespace game::TemporaryReward {

class DataModel final : public core::TypedDataModel<Data> {
public:
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return "Zantor.Meta.TemporaryReward.DataModel"; }
};

// The temporary-reward module's installer ("m_installer": "TemporaryRewardInstaller"):
// binds the data model into the container it installs into, so level code and the
// module inject the same one.
class Installer final : public core::ScriptableModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        ScriptableModuleInstaller::InstallBindings(container);
        BindData<DataModel>();
    }
};

}  // namespace game::TemporaryReward
