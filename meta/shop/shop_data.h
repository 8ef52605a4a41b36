#pragma once
// The shop's saved record: the owned ids (config id, "_", ext id) of the skins whose coin
// price is open: coin skins and owned ones when the list is built, video-and-coins skins
// after their video. Stored under "Zantor.Meta.Shop.DataModel".

#include <memory>
#include <string>
#include <vector>

#include "core/modules/module_show_validator.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/storage/data_model.h"

namespace meta::Shop {

struct Data {
    std::vector<std::string> UnlockedItems;
    template <class V>
    void Visit(V& v) {
        v("UnlockedItems", UnlockedItems);
    }
};

}  // namespace meta::Shop

extern template class core::TypedDataModel<meta::Shop::Data>;

namespace meta::Shop {

class DataModel final : public core::TypedDataModel<Data> {
public:
    using TypedDataModel::TypedDataModel;
    std::string FullName() const override { return "Zantor.Meta.Shop.DataModel"; }

    bool IsUnlocked(const std::string& ownedId);
    // Appends and saves; false (nothing saved) when it is listed already.
    bool Unlock(const std::string& ownedId);
};

// The shop module's installer ("m_installer": "ShopInstaller"): the base bindings, then
// the shop's data model.
class Installer final : public core::ScriptableModuleInstaller {
public:
    void InstallBindings(platform::di::Container& container) override {
        ScriptableModuleInstaller::InstallBindings(container);
        BindData<DataModel>();
    }
};

// The shop shows whenever the gallery asks ("$type": "ShopValidator").
class Validator final : public core::ModuleShowValidator {
public:
    bool CanShow(const core::BaseModule::ArgsPtr&) override { return true; }
};

}  // namespace meta::Shop
