#pragma once
// The base of the three scene components a module is made of: the logic (Module), an
// optional view (ModuleViewBase) and an optional UI (DependedUiBase). Each role is
// bound into its module's own container, injected, then loaded, shown and hidden by
// the module operations.
//
// Names: C++ has no reflection, so a concrete role gives its short class name itself,
// through ModuleRole<Self, RoleBase> and a `static constexpr const char* Name`
// (module_role.h). The name of the logic class is the module's name.

#include <functional>
#include <memory>
#include <string>

#include "core/utils/subscribers_container.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/rx/reactive_property.h"

namespace core {

class BaseModule : public platform::Component {
public:
    // The base of a module's show arguments.
    struct AbstractArgs {
        virtual ~AbstractArgs() = default;
    };
    using ArgsPtr = std::shared_ptr<AbstractArgs>;
    using LoadCallback = std::function<void(bool result, BaseModule& module)>;
    using ShowCallback = std::function<void()>;

    SubscriptionStage CurrentSubscriptionStage() const { return m_stage; }
    // The show arguments of the current showing; none otherwise.
    const ArgsPtr& BaseArgs() const { return m_baseArgs; }
    // The short class name ("GiftsModule"); the plain role bases name themselves.
    virtual std::string TypeName() const = 0;

    const platform::rx::IReadOnlyReactiveProperty<bool>& LoadingAssets() const { return m_loadingAssets; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    core::SubscribersContainer& SubscribersContainer() { return m_subscribers; }
    // The module's own container; set when the role binds itself.
    platform::di::Container* Container() const { return m_container; }

    // Binds the role into the module container: under its role base, then (for a
    // subclass) under the role base with the id TypeName() and under its own class
    // and interfaces.
    void InstallBindings(platform::di::Container& container);
    // Resolves what the role needs from the module container, then Init().
    void Inject(platform::di::Container& container);

    void LoadAssets(ArgsPtr args, LoadCallback callback);
    void Show(ShowCallback showCallback);
    void Hide();

    // Roles report the end of their load and show through these.
    void OnAssetsLoaded(bool result);
    void OnShowed();

    // Subscriptions kept under the current stage: those made while shown end at Hide,
    // those made while inactive when the object is destroyed.
    template <class Source, class Callback>
    void Subscribe(Source& source, Callback&& callback) {
        m_subscribers.Subscribe(source, std::forward<Callback>(callback), m_stage);
    }
    template <class Source, class Callback, class K>
    void Subscribe(Source& source, Callback&& callback, K key) {
        m_subscribers.Subscribe(source, std::forward<Callback>(callback), key);
    }
    void FreeSubscribers() { m_subscribers.FreeSubscribers(m_stage); }
    template <class K>
    void FreeSubscribers(K key) {
        m_subscribers.FreeSubscribers(key);
    }

protected:
    void Init();

    virtual void OnInit() {}
    virtual void OnDeInit() {}
    virtual ArgsPtr CreateDefaultArgs() { return nullptr; }
    virtual void OnLoadAssets() {}
    virtual void OnShow() {}
    virtual void OnHide() {}

    // What a concrete role resolves from the module container (after its role base
    // has resolved its own dependencies).
    virtual void OnInject(platform::di::Container&) {}

    virtual void OnBindingBase(platform::di::Container& container) { OnAnyBindingBase(container); }
    virtual void OnBindingBaseInterfaces(platform::di::Container& container) { OnAnyBindingBase(container); }
    virtual void OnBindingBaseWithId(platform::di::Container& container) { OnAnyBindingBase(container); }
    virtual void OnAnyBindingBase(platform::di::Container&) {}
    virtual void OnBindingInherited(platform::di::Container&) {}

    // Role plumbing: the role bases bind under their class and resolve their fixed
    // dependencies; ModuleRole binds the concrete class.
    virtual void BindAsRoleBase(platform::di::Container& container, const std::string& id) = 0;
    virtual void ResolveRole(platform::di::Container&) {}
    virtual bool IsDerivedRole() const { return false; }
    virtual void BindRuntimeClass(platform::di::Container&) {}

    void SetLoadingAssets(bool value) { m_loadingAssets.SetValue(value); }
    void OnDestroy() override;

private:
    SubscriptionStage m_stage = SubscriptionStage::None;
    ArgsPtr m_baseArgs;
    platform::rx::ReactiveProperty<bool> m_loadingAssets{false};
    platform::rx::ReactiveProperty<bool> m_isShowed{false};
    core::SubscribersContainer m_subscribers;
    LoadCallback m_loadCallback;
    ShowCallback m_showCallback;
    platform::di::Container* m_container = nullptr;
};

}  // namespace core
