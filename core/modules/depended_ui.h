#pragma once
// The UI role: shows the module's start panel through the UI manager and follows the
// object it depends on.
//
// The UI manager is resolved from the module's container (the project container binds
// it through UIInstaller). Without one the start panel's load and show report success
// at once, with one warning per role. Loading, showing and hiding the start panel go
// through three virtual hooks, so a role (or a test) can serve the panel another way.

#include <functional>
#include <memory>
#include <string>

#include "core/addressables/assets_provider.h"
#include "core/modules/module.h"
#include "core/modules/module_ui_panel.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panel_data.h"

namespace core {

class DependedUiBase : public BaseModule {
public:
    // Set in the template or scene.
    PanelAssetReference m_startPanelRef;

    std::string TypeName() const override { return "DependedUiBase"; }
    // None when the project has no UI manager (or it has been destroyed).
    core::UIManager* UiManager() const { return m_uiManager.Get(); }

protected:
    // LoadPanel of the start panel (OnUILoaded(true) at once without a valid one).
    void OnLoadAssets() override;
    // ShowPanel of the start panel with CreatePanelData(), the module container for
    // injection, OnUIShowed when it has shown, not instant.
    void OnShow() override;
    // HidePanel of the start panel.
    void OnHide() override;

    virtual void OnUILoaded(bool /*result*/) { SetLoadingAssets(false); }
    virtual void OnUIShowed() {}
    // The record the start panel is shown with; a plain one in the base.
    virtual UIPanelDataPtr CreatePanelData() { return std::make_shared<UIPanelData>(); }

    // Start-panel hooks: the UI manager's load, show and hide.
    virtual void LoadStartPanel(const std::string& panelId, std::function<void(bool)> loaded);
    virtual void ShowStartPanel(const std::string& panelId, std::function<void()> showed);
    virtual void HideStartPanel(const std::string& panelId);

    void BindAsRoleBase(platform::di::Container& container, const std::string& id) override;
    // Resolves the UI manager; roles that resolve more call this first.
    void ResolveRole(platform::di::Container& container) override;

private:
    platform::Ref<core::UIManager> m_uiManager;
};

// Follows an object of class T (TBase: the role base of that object).
template <class T, class TBase>
class DependedUi : public DependedUiBase {
public:
    T* DependObject() const { return m_dependObject.Get(); }

protected:
    void ResolveRole(platform::di::Container& container) override {
        DependedUiBase::ResolveRole(container);
        m_dependObject = platform::Ref<T>(&container.Resolve<T>());
    }

private:
    platform::Ref<T> m_dependObject;
};

namespace detail {
// Show(none) / Hide() of `ui` whenever `showed` differs from the UI's own show state.
template <class Ui>
void FollowShowState(Ui& ui, bool showed) {
    if (showed == ui.IsShowed().Value()) return;
    if (showed)
        ui.Show(nullptr);
    else
        ui.Hide();
}
}  // namespace detail

// The UI that follows a logic module: the module's load ends when the start panel has
// loaded, its show when the panel has shown. The start panel gets a
// ModuleUiPanelData<TModule> carrying the module.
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
        this->Subscribe(module->IsShowed(), [this](bool showed) { detail::FollowShowState(*this, showed); });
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
    UIPanelDataPtr CreatePanelData() override {
        TModule* module = Module();
        return module ? std::make_shared<ModuleUiPanelData<TModule>>(*module) : Base::CreatePanelData();
    }
};

template <class TModule, class TShowArgs>
class ModuleUiWithArgs : public ModuleUi<TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }

protected:
    UIPanelDataPtr CreatePanelData() override {
        TModule* module = this->Module();
        return module ? std::make_shared<ModuleWithArgsUiPanelData<TModule, TShowArgs>>(*module)
                      : DependedUiBase::CreatePanelData();
    }
};

// The UI that follows a module's view: shown and hidden with the view's module; it does
// not follow loading, so the module's load and show do not wait for its panel.
template <class TView, class TModule>
class ViewUi : public DependedUi<TView, ModuleViewBase> {
    using Base = DependedUi<TView, ModuleViewBase>;

public:
    TView* View() const { return this->DependObject(); }
    TModule* Module() const {
        TView* view = View();
        return view ? dynamic_cast<TModule*>(view->BaseModule()) : nullptr;
    }

protected:
    void OnInit() override {
        Base::OnInit();
        // The view was injected before this role (roles inject in role order).
        if (TModule* module = Module())
            this->Subscribe(module->IsShowed(), [this](bool showed) { detail::FollowShowState(*this, showed); });
    }
};

template <class TView, class TModule, class TShowArgs>
class ViewUiWithArgs : public ViewUi<TView, TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

}  // namespace core
