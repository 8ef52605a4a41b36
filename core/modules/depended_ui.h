#pragma once
// The UI role: shows the module's start panel and follows the object it depends on.
//
// The UI manager is not part of the framework yet, so loading, showing and hiding the
// start panel go through three virtual hooks whose base versions report success at
// once. When the UI manager lands, these hooks call its LoadPanel/ShowPanel/HidePanel
// with the panel's asset id (and the module container for injection).

#include <functional>
#include <string>

#include "core/addressables/assets_provider.h"
#include "core/modules/module.h"

namespace core {

class DependedUiBase : public BaseModule {
public:
    // Set in the template or scene.
    PanelAssetReference m_startPanelRef;

    std::string TypeName() const override { return "DependedUiBase"; }

protected:
    void OnLoadAssets() override;
    void OnShow() override;
    void OnHide() override;

    virtual void OnUILoaded(bool /*result*/) { SetLoadingAssets(false); }
    virtual void OnUIShowed() {}

    // Start-panel hooks (see the top of this file).
    virtual void LoadStartPanel(const std::string& panelId, std::function<void(bool)> loaded);
    virtual void ShowStartPanel(const std::string& panelId, std::function<void()> showed);
    virtual void HideStartPanel(const std::string& panelId);

    void BindAsRoleBase(platform::di::Container& container, const std::string& id) override;
};

// Follows an object of class T (TBase: the role base of that object).
template <class T, class TBase>
class DependedUi : public DependedUiBase {
public:
    T* DependObject() const { return m_dependObject.Get(); }

protected:
    void ResolveRole(platform::di::Container& container) override {
        m_dependObject = platform::Ref<T>(&container.Resolve<T>());
    }

private:
    platform::Ref<T> m_dependObject;
};

// The UI that follows a logic module: the module's load ends when the start panel has
// loaded, its show when the panel has shown.
template <class TModule>
class ModuleUi : public DependedUi<TModule, core::Module> {
    using Base = DependedUi<TModule, core::Module>;

public:
    TModule* Module() const { return this->DependObject(); }

protected:
    void OnInit() override {
        Base::OnInit();
        TModule* module = Module();
        // Kept under the Inactive stage, so for the life of the object.
        this->Subscribe(module->LoadingAssets(), [this](bool loading) {
            if (loading && !this->LoadingAssets().Value()) this->LoadAssets(nullptr, nullptr);
        });
        this->Subscribe(module->IsShowed(), [this](bool showed) {
            if (showed == this->IsShowed().Value()) return;
            if (showed)
                this->Show(nullptr);
            else
                this->Hide();
        });
        module->SetDependent(true);
    }
    void OnUILoaded(bool result) override {
        Base::OnUILoaded(result);
        if (TModule* module = Module()) module->OnAssetsLoaded(result);
    }
    void OnUIShowed() override {
        Base::OnUIShowed();
        if (TModule* module = Module()) module->OnShowed();
    }
};

template <class TModule, class TShowArgs>
class ModuleUiWithArgs : public ModuleUi<TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

}  // namespace core
