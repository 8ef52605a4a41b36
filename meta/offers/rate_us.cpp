/*
 * Decides whether the store review may be asked for and runs the request when the module shows.
 * The validator reads a stored preference, the config and the user's level; the UI role then marks
 * the request as made, starts the review routine and hides the module. The review answers arrive
 * through callbacks that write to a shared record, which the routine polls. Either the routine or
 * OnShow may hide the module, and HideModuleOnce lets just the first of them through.
 */
#include "meta/offers/rate_us.h"

#include <memory>
#include <string>

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "core/remote/remote_field.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/i_preferences.h"
#include "platform/review/desktop_review_manager.h"

namespace meta {

// Only the level threshold is registered as a remote field; the interstitial flag is not.
void RateUsConfig::RegisterRemoteFields(core::RemoteFields& fields) { fields.Int(ShowAfterRemoteKey, RateUsShowAfter); }

// Any stored number other than 1 counts as unavailable, not just 0.
bool RateUsModule::IsRateUsAvailable(const platform::prefs::IPreferences& preferences) {
    return preferences.GetInt(IsRateUsAvailableKey, 1) == 1;
}

void RateUsModule::SetIsRateUsAvailable(platform::prefs::IPreferences& preferences, bool value) {
    preferences.SetInt(IsRateUsAvailableKey, value ? 1 : 0);
    // Saving right away keeps the mark even if the app is closed while the review dialog is open.
    preferences.Save();
}

namespace RateUs {

// Keeps only the container and resolves on each CanShow, so later bindings are seen too. The
// container must outlive the validator.
void Validator::Inject(platform::di::Container& container) { m_container = &container; }

bool Validator::CanShow(const core::BaseModule::ArgsPtr&) {
    if (!m_container) return false;
    auto* preferences = m_container->TryResolve<platform::prefs::IPreferences>();
    auto* config = m_container->TryResolve<RateUsConfig>();
    auto* user = m_container->TryResolve<core::User>();
    if (!preferences || !config || !user) {
        platform::Log::Warning("RateUs validator: no preferences, RateUsConfig or user; rate-us does not show");
        return false;
    }
    if (!RateUsModule::IsRateUsAvailable(*preferences)) return false;
    // With the default of 2, level index 1 gives 2 < 2 and is refused, while index 2 gives 2 < 3
    // and passes.
    return config->RateUsShowAfter < user->Data().CurrentLevelIndex().Value() + 1;
}

void Installer::InstallBindings(platform::di::Container& container) {
    ScriptableModuleInstaller::InstallBindings(container);
    if (container.HasBinding<platform::review::IReviewManager>()) return;
    // The manager is created when it is first resolved, so the engine is looked up then and not
    // while bindings are being installed. AsCached keeps that one instance for later requests.
    container.Bind<platform::review::IReviewManager>().FromMethod([](platform::di::Container& c) {
        return std::shared_ptr<platform::review::IReviewManager>(
            std::make_shared<platform::review::DesktopReviewManager>(c.Resolve<platform::Engine>().GetScheduler()));
    }).AsCached();
}

}  // namespace RateUs

// TryResolve leaves a pointer null when nothing is bound, so each use of these fields has to check
// first.
void RateUsModuleUi::ResolveRole(platform::di::Container& container) {
    ModuleRole::ResolveRole(container);
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_config = container.TryResolve<RateUsConfig>();
    m_modules = container.TryResolve<core::ModulesController>();
    m_preferences = container.TryResolve<platform::prefs::IPreferences>();
    m_review = container.TryResolve<platform::review::IReviewManager>();
}

void RateUsModuleUi::OnShow() {
    ModuleUi::OnShow();
    // No panel to wait for: the module's show ends here.
    OnUIShowed();
    // Reset before the routine starts, because Review may itself ask to hide, and a flag left over
    // from an earlier show would block that.
    m_hideRequested = false;
    StartRoutine(Review());
    if (m_analytics) core::AnalyticsRouter::Send(*m_analytics, core::AnalyticsEvent(RequestEvent));
    // The mark is set when the review is requested, not when it succeeds, so a failed or dismissed
    // request is not repeated either.
    if (m_preferences) RateUsModule::SetIsRateUsAvailable(*m_preferences, false);
    // Without a config the timer is cleared as well, which matches the config's default of true.
    if (m_ads && (!m_config || m_config->ClearInterstitialTimeoutAfterRateUs())) m_ads->ClearInterstitialTimer();
    // Without a store dialog there is nothing for the player to see, so the module hides now
    // instead of waiting for the answers. Otherwise Review hides it at its end. OnUIShowed has to
    // come earlier, since HideModuleOnce ignores a module that is not shown.
    if (!m_review || !m_review->HasStoreDialog()) HideModuleOnce();
}

platform::Routine RateUsModuleUi::Review() {
    if (!m_review) {
        platform::Log::Warning("RateUsModuleUi: no review flow is bound; the module hides");
        HideModuleOnce();
        co_return;
    }
    // The answers land in a record the callbacks share, so an answer after the routine was
    // stopped writes there and nowhere else; the routine itself keeps no locals across its
    // waits. Each step logs its error when it answers, even after the module went (off the
    // store it hides at once and is unloaded before the answer comes).
    m_steps = std::make_shared<ReviewSteps>();
    m_review->RequestReviewFlow(
        [steps = m_steps](platform::review::ReviewErrorCode code, platform::review::ReviewInfo info) {
            if (code != platform::review::ReviewErrorCode::NoError)
                platform::Log::Error(platform::Str("ANDROID_REVIEW RequestReviewFlow completed with error: ",
                                                   platform::review::ErrorName(code)));
            steps->Requested = true;
            steps->RequestCode = code;
            steps->Info = std::move(info);
        });
    co_await platform::WaitUntil{[this] { return m_steps->Requested; }};
    // A failed request skips the launch and goes straight to hiding, so an error cannot leave the
    // module open.
    if (m_steps->RequestCode == platform::review::ReviewErrorCode::NoError && m_review) {
        m_review->LaunchReviewFlow(m_steps->Info, [steps = m_steps](platform::review::ReviewErrorCode code) {
            if (code != platform::review::ReviewErrorCode::NoError)
                platform::Log::Error(platform::Str("ANDROID_REVIEW LaunchReviewFlow completed with error: ",
                                                   platform::review::ErrorName(code)));
            // Set on an error too; otherwise the wait below would never end.
            steps->Launched = true;
        });
        co_await platform::WaitUntil{[this] { return m_steps->Launched; }};
    }
    HideModuleOnce();
}

void RateUsModuleUi::HideModuleOnce() {
    RateUsModule* module = Module();
    if (m_hideRequested || !module || !module->IsShowed().Value() || !m_modules) return;
    // Set before the call, so a request that comes in while the module is hiding returns at the
    // check above.
    m_hideRequested = true;
    m_modules->HideModule(*module);
}

}  // namespace meta
