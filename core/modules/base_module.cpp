/*
 * Drives the life cycle shared by the module roles: bind, inject, load, show, hide and destroy.
 * The public steps update the stage, the reactive flags and the stored callbacks around virtual
 * hooks, and a role reports back through OnAssetsLoaded and OnShowed. New subscriptions are filed
 * under the current stage, so where each method changes it matters.
 */
#include "core/modules/base_module.h"

namespace core {

void BaseModule::InstallBindings(platform::di::Container& container) {
    m_container = &container;
    BindAsRoleBase(container, {});
    OnBindingBase(container);
    if (!IsDerivedRole()) {
        // A plain role base (a UI that only shows its start panel): nothing more to bind.
        OnBindingBaseInterfaces(container);
        return;
    }
    BindAsRoleBase(container, TypeName());
    OnBindingBaseWithId(container);
    BindRuntimeClass(container);
    OnBindingInherited(container);
}

void BaseModule::Inject(platform::di::Container& container) {
    m_container = &container;
    ResolveRole(container);
    OnInject(container);
    Init();
}

void BaseModule::Init() {
    // Set before OnInit, so subscriptions made there outlive Hide.
    m_stage = SubscriptionStage::Inactive;
    OnInit();
}

void BaseModule::OnDestroy() {
    // The None stage means Init has not run or the teardown is already done.
    if (m_stage == SubscriptionStage::None) return;
    OnDeInit();
    m_subscribers.FreeSubscribers(SubscriptionStage::Show);
    m_subscribers.FreeSubscribers(SubscriptionStage::Inactive);
    m_stage = SubscriptionStage::None;
}

void BaseModule::LoadAssets(ArgsPtr args, LoadCallback callback) {
    m_loadCallback = std::move(callback);
    if (!args) args = CreateDefaultArgs();
    m_baseArgs = std::move(args);
    // Raised after the callback and arguments are stored, because a subscriber may finish the load
    // while reacting to the flag.
    m_loadingAssets.SetValue(true);
    OnLoadAssets();
}

void BaseModule::OnAssetsLoaded(bool result) {
    m_loadingAssets.SetValue(false);
    // Cleared before the call, so a repeated report does nothing and the callback may start
    // another load.
    if (auto callback = std::exchange(m_loadCallback, nullptr)) callback(result, *this);
}

void BaseModule::Show(ShowCallback showCallback) {
    m_showCallback = std::move(showCallback);
    m_stage = SubscriptionStage::Show;
    OnShow();
    m_isShowed.SetValue(true);
}

void BaseModule::OnShowed() {
    if (auto callback = std::exchange(m_showCallback, nullptr)) callback();
}

void BaseModule::Hide() {
    // The show state changes first, so OnModuleHideEvent comes before OnHide.
    m_isShowed.SetValue(false);
    m_subscribers.FreeSubscribers(SubscriptionStage::Show);
    OnHide();
    // Released after OnHide, which can still read the arguments.
    m_baseArgs.reset();
    m_stage = SubscriptionStage::Inactive;
}

}  // namespace core
