#pragma once
// The logic role and the view role of a module.

#include <stdexcept>

#include "core/modules/base_module.h"
#include "platform/common/type_name.h"

namespace core {

class ModuleContext;

// The logic role; its short class name is the module's name.
class Module : public BaseModule {
public:
    // Set in the template or scene: switched with the module's show state when set.
    platform::Ref<platform::Component> m_camera;
    platform::Handle<platform::GameObject> m_environment;

    std::string TypeName() const override { return "Module"; }

    // True while a UI role follows this module: its load and show then end when the
    // UI's start panel has loaded and shown.
    bool Dependent() const { return m_dependent; }
    void SetDependent(bool value) { m_dependent = value; }

    // The context object that owns the module container (template root or scene context).
    ModuleContext* Context() const;

protected:
    void OnInit() override { SetCameraAndEnvironment(IsShowed().Value()); }
    void OnLoadAssets() override {
        if (!m_dependent) OnAssetsLoaded(true);
    }
    void OnShow() override {
        SetCameraAndEnvironment(true);
        if (!m_dependent) OnShowed();
    }
    void OnHide() override { SetCameraAndEnvironment(false); }

    void BindAsRoleBase(platform::di::Container& container, const std::string& id) override;
    void ResolveRole(platform::di::Container& container) override;

private:
    void SetCameraAndEnvironment(bool state);

    bool m_dependent = false;
    platform::Ref<platform::Component> m_context;  // a ModuleContext
};

// Casts show arguments to T: none stays none, another class is a configuration error.
template <class T>
std::shared_ptr<T> CastModuleArgs(const BaseModule::ArgsPtr& args) {
    if (!args) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(args);
    if (!typed) throw std::invalid_argument("Module arguments are not a " + platform::TypeName<T>());
    return typed;
}

// A module shown with arguments of class T.
template <class T>
class ModuleWithArgs : public Module {
public:
    // The arguments of the current showing; none while hidden.
    const std::shared_ptr<T>& Args() const { return m_args; }

protected:
    virtual std::shared_ptr<T> CreateDefaultModuleArgs() { return nullptr; }
    ArgsPtr CreateDefaultArgs() override { return CreateDefaultModuleArgs(); }
    void OnShow() override {
        Module::OnShow();
        m_args = CastModuleArgs<T>(BaseArgs());
    }
    void OnHide() override {
        m_args.reset();
        Module::OnHide();
    }

private:
    std::shared_ptr<T> m_args;
};

// The view role: follows the module it belongs to.
class ModuleViewBase : public BaseModule {
public:
    std::string TypeName() const override { return "ModuleViewBase"; }
    // The module's logic role.
    core::Module* BaseModule() const { return m_module.Get(); }

protected:
    void BindAsRoleBase(platform::di::Container& container, const std::string& id) override;
    void ResolveRole(platform::di::Container& container) override;

private:
    platform::Ref<core::Module> m_module;
};

template <class TModule>
class ModuleView : public ModuleViewBase {
public:
    TModule* Module() const { return m_typed.Get(); }

protected:
    void ResolveRole(platform::di::Container& container) override {
        ModuleViewBase::ResolveRole(container);
        m_typed = platform::Ref<TModule>(&container.Resolve<TModule>());
    }

private:
    platform::Ref<TModule> m_typed;
};

template <class TModule, class TShowArgs>
class ModuleViewWithArgs : public ModuleView<TModule> {
public:
    std::shared_ptr<TShowArgs> Args() const {
        TModule* module = this->Module();
        return module ? module->Args() : nullptr;
    }
};

}  // namespace core
