/*
 * Decides whether an ad may be shown, keeps the caller's callbacks while it runs and answers them
 * when the adapter reports back. A request is checked against the skip switch, its cooldown and
 * the ad's readiness, then stores its placement, callbacks and cooldown id before the show hook is
 * called, because the report handlers read that state. Rewarded videos and interstitials have
 * separate callback slots but share the placement and the current cooldown id. Initialize must run
 * first, since it fills the cooldown map that requests search.
 */
#include "core/ads/abstract_ad_manager.h"

#include <stdexcept>
#include <utility>

#include "core/analytics/analytics_router.h"
#include "platform/log/log.h"
#include "platform/rx/rx.h"

namespace core {

namespace {

// Runs a pending callback at most once: it is taken out before it runs, so a callback
// that starts a new request does not lose the new one.
void RunOnce(IAds::Callback& pending) {
    if (auto action = std::exchange(pending, nullptr)) action();
}
void RunOnce(IAds::ErrorCallback& pending, const std::string& code) {
    if (auto action = std::exchange(pending, nullptr)) action(code);
}

// The first callback may be empty and the second still runs, so the result can be called without a
// check.
IAds::Callback Then(IAds::Callback first, std::function<void()> then) {
    return [first = std::move(first), then = std::move(then)] {
        if (first) first();
        then();
    };
}

}  // namespace

AbstractAdManager::AbstractAdManager(AbstractAdConfig& config, IAnalytics& analytics, IAdsStateChecker& adsStateChecker,
                                     AnalyticsStatus* sendStatus)
    : m_adsConfig(config), m_analytics(analytics), m_adsStateChecker(adsStateChecker) {
    // Without a bound status the member keeps its default, Enabled.
    if (sendStatus) m_sendStatus = *sendStatus;
}

AbstractAdManager::~AbstractAdManager() = default;

void AbstractAdManager::Initialize() {
    for (const auto& config : m_adsConfig.CooldownConfigs()) {
        if (!config || config->Id().empty()) throw std::invalid_argument("Ad cooldown config without an id");
        if (m_cooldowns.count(config->Id()))
            throw std::invalid_argument("An item with the same key has already been added: " + config->Id());
        m_cooldowns.emplace(config->Id(), std::make_unique<AdCooldown>(config));
    }
    // Comes last so that an adapter asking for an ad from here finds the cooldowns in place; a bad
    // config throws before the adapter is started.
    OnInitialize();
}

void AbstractAdManager::TryStop(platform::DisposablePtr& handle) {
    if (handle) handle->Dispose();
    handle.reset();
}

// ---- cooldowns

void AbstractAdManager::ClearCooldown(const std::string& cooldownId) {
    // Clearing restarts the full wait and so holds ads back again; StopCooldown is the one that
    // ends a wait. An unknown id is ignored here without a message.
    if (cooldownId.empty()) {
        platform::Log::Error("Can't reset cooldown with id null");
        return;
    }
    if (auto it = m_cooldowns.find(cooldownId); it != m_cooldowns.end()) it->second->StartCooldown();
}

void AbstractAdManager::StopCooldown(const std::string& cooldownId) {
    if (cooldownId.empty()) {
        platform::Log::Error("Can't stop cooldown with id null");
        return;
    }
    if (auto it = m_cooldowns.find(cooldownId); it != m_cooldowns.end())
        it->second->StopCooldown();
    else
        platform::Log::Warning("Can't find cooldown with id " + cooldownId);
}

void AbstractAdManager::ClearCooldowns(AdType type) {
    for (auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config().AdsType() == type) cooldown->StartCooldown();
}

void AbstractAdManager::StopCooldowns(AdType type) {
    for (auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config().AdsType() == type) cooldown->StopCooldown();
}

bool AbstractAdManager::IsCooldownCompleted(const std::string& cooldownId) {
    auto it = m_cooldowns.find(cooldownId);
    if (it == m_cooldowns.end()) {
        platform::Log::Error("Can't find cooldown config with id " + cooldownId);
        // An unknown id counts as still waiting.
        return false;
    }
    return it->second->CooldownCompleted();
}

// A bad explicit id gives null, which both show methods turn into an exception. An empty id works
// only while the type has a single cooldown: with one Inter and one Reward config each is found,
// but a second Inter config makes an Inter request without an id throw.
AdCooldown* AbstractAdManager::GetAdCooldown(AdType type, const std::string& cooldownId) {
    if (!cooldownId.empty()) {
        auto it = m_cooldowns.find(cooldownId);
        if (it == m_cooldowns.end()) {
            platform::Log::Error("Can't find cooldown config with id " + cooldownId);
            return nullptr;
        }
        if (it->second->Config().AdsType() != type) {
            platform::Log::Error("Cooldown config with id " + cooldownId + " has wrong ad type");
            return nullptr;
        }
        return it->second.get();
    }
    AdCooldown* found = nullptr;
    int count = 0;
    for (auto& [id, cooldown] : m_cooldowns)
        if (cooldown->Config().AdsType() == type) {
            found = cooldown.get();
            ++count;
        }
    if (count == 0)
        throw std::runtime_error(platform::Str("Interstitial cooldown config with ad type ", ToString(type), " not exist!"));
    if (count > 1) throw std::runtime_error("Unable to determine interstitial cooldown, specify param cooldownId");
    return found;
}

void AbstractAdManager::RestartCurrentCooldown() {
    // Does nothing until a request has stored an id, as the empty one matches no cooldown.
    if (auto it = m_cooldowns.find(m_currentCooldown); it != m_cooldowns.end()) it->second->StartCooldown();
}

// ---- analytics

void AbstractAdManager::SendEvent(const std::string& eventName, const std::string& placement) {
    AnalyticsEvent event(eventName);
    if (!placement.empty()) event.AddParameter("placement", placement);
    AnalyticsRouter::Send(m_analytics, event);
}

void AbstractAdManager::OnAdFailedEvent(const std::string& eventName, const std::string& errorCode,
                                        const std::string& placement) {
    AnalyticsEvent event(eventName);
    event.AddParameter("fail_reason", errorCode);
    if (!placement.empty()) event.AddParameter("placement", placement);
    AnalyticsRouter::Send(m_analytics, event);
}

// ---- rewarded videos

void AbstractAdManager::TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled,
                                             ErrorCallback onError, const std::string& placement,
                                             const std::string& cooldownId) {
    // This refusal comes before the callbacks are wrapped, so the gate is not told that a showing
    // ended when none began.
    if (!m_adsStateChecker.IsAdsAvailable(placement)) {
        if (onError) onError("-1");
        return;
    }

    // Looked up before the gate is marked busy: a failed lookup must not leave every later
    // rewarded video refused.
    AdCooldown* cooldown = GetAdCooldown(AdType::Reward, cooldownId);
    if (!cooldown) throw std::runtime_error("Can't find cooldown config for reward video");

    m_adsStateChecker.SetIsUnderShowing(true);
    IAdsStateChecker& gate = m_adsStateChecker;
    // Added to success, close and error but not to cancel, because the close handler runs onClosed
    // before the cancel callback. A rewarded view that then closes therefore tells the gate twice.
    auto ended = [&gate] { gate.RewardVideoCallback(); };
    onClosed = Then(std::move(onClosed), ended);
    onFinishedSuccess = Then(std::move(onFinishedSuccess), ended);
    onError = [onError = std::move(onError), ended](const std::string& code) {
        if (onError) onError(code);
        ended();
    };

    // A skipped video pays the reward and closes at once, with no analytics event and no cooldown
    // restart.
    if (m_isSkipRewardedVideo) {
        platform::Log::Warning(
            "Rewarded ad skipped; switch the skip off in the in-game debug options panel to see ads");
        onFinishedSuccess();
        onClosed();
        return;
    }

    if (cooldown->CooldownCompleted() && IsRewardedVideoReady()) {
        // Everything is stored before ShowRewardedVideo, since an adapter may report back from
        // inside that call.
        m_placement = placement;
        m_onRewardedVideoAdClosedCommonAction = std::move(onClosed);
        m_onRewardedVideoAdFinishedSuccessAction = std::move(onFinishedSuccess);
        m_onRewardedVideoAdCanceledAction = std::move(onCanceled);
        m_onRewardedVideoAdErrorAction = std::move(onError);
        m_currentCooldown = cooldown->Config().Id();
        m_rewardedOutcomeDone = false;
        SendEvent("ad_rewarded_start", placement);
        ShowRewardedVideo();
        return;
    }

    // The caller gets only the code; the readable reason goes to analytics, with the same text
    // whether the cooldown or the missing ad refused it.
    onError("-1");
    OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
    if (!cooldown->CooldownCompleted()) platform::Log::Warning("Reward video cooldown");
}

void AbstractAdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    EventRewardedVideoAvailabilityChanged.Raise(available);
}

void AbstractAdManager::RewardedVideoAdOpenedEvent() {
    EventRewardedVideoAdStarted.Raise();
    // Forgets the previous view's reward, so the adapter must report the opening before the
    // reward.
    m_rewardedVideoAdRewarded = false;
}

void AbstractAdManager::RewardedVideoAdClickedEvent() { EventRewardedVideoAdClicked.Raise(); }

void AbstractAdManager::RewardedVideoAdRewardedEvent() {
    // One outcome per request: a reward reported after the close (early or not) pays nothing
    // and is not reported again.
    if (m_rewardedOutcomeDone) return;
    m_rewardedVideoAdRewarded = true;
    SendEvent("ad_rewarded_show", m_placement);
    RunOnce(m_onRewardedVideoAdFinishedSuccessAction);
    EventRewardedVideoAdRewarded.Raise();
}

void AbstractAdManager::RewardedVideoAdClosedEvent() {
    // Restarting these waits keeps an interstitial from following straight after the video.
    if (m_adsConfig.ResetIntersAfterRewardVideo()) ClearCooldowns(AdType::Inter);
    RestartCurrentCooldown();
    // The close ends the request: a reward reported after it is ignored. Marked before the
    // callbacks run, so a request they start is not taken for answered.
    const bool answered = std::exchange(m_rewardedOutcomeDone, true);
    // Reward then close gives rewarded = true, so no cancel. Close alone gives both flags false,
    // so it is a cancel. A close after a failed show finds the request answered and is no cancel
    // either.
    const bool canceled = !m_rewardedVideoAdRewarded && !answered;
    if (canceled) m_onRewardedVideoAdFinishedSuccessAction = nullptr;
    RunOnce(m_onRewardedVideoAdClosedCommonAction);
    EventRewardedVideoAdClosed.Raise();
    if (canceled) {
        SendEvent("ad_rewarded_cancel", m_placement);
        RunOnce(m_onRewardedVideoAdCanceledAction);
        EventRewardedVideoAdCanceled.Raise();
    }
}

void AbstractAdManager::RewardedVideoAdShowFailedEvent(const std::string& errorCode) {
    // Marks the request answered, so a late reward pays nothing. The close callback stays pending
    // for an adapter that also reports a close, and the cooldown is not restarted here.
    m_rewardedOutcomeDone = true;
    m_onRewardedVideoAdFinishedSuccessAction = nullptr;
    OnAdFailedEvent("ad_rewarded_fail", errorCode, m_placement);
    RunOnce(m_onRewardedVideoAdErrorAction, errorCode);
    EventRewardedVideoAdShowFailed.Raise();
}

// ---- interstitials

bool AbstractAdManager::ShowInterstitial(Callback onClosed, ErrorCallback onError, const std::string& placement,
                                         const std::string& cooldownId) {
    // Sent before the checks, so it counts the times an ad was wanted, even if it is then skipped
    // or refused.
    if (m_adsConfig.EnabledInterNeededEvent()) SendEvent("ad_interstitial_needed", placement);

    if (m_isSkipInterstitial) {
        platform::Log::Warning(
            "Interstitial skipped; switch the skip off in the in-game debug options panel to see ads");
        // The caller carries on as if an ad had closed, yet the result is false because none was
        // shown.
        if (onClosed) onClosed();
        return false;
    }

    AdCooldown* cooldown = GetAdCooldown(AdType::Inter, cooldownId);
    if (!cooldown) throw std::runtime_error("Can't find cooldown config for inter ad type");

    // Refusals for cooldown or readiness run neither callback, so the caller must go by the
    // returned false. Only the readiness one sends a fail event.
    if (!cooldown->CooldownCompleted()) {
        platform::Log::Info("Interstitial Cooldown");
        return false;
    }
    if (!IsInterstitialReady()) {
        platform::Log::Info("!IsInterstitialReady()");
        OnAdFailedEvent("ad_interstitial_fail", "Interstitial is not ready", placement);
        return false;
    }
    m_placement = placement;
    m_onInterstitialAdClosedCommonAction = std::move(onClosed);
    m_onInterstitialAdErrorAction = std::move(onError);
    m_currentCooldown = cooldown->Config().Id();
    SendEvent("ad_interstitial_start", placement);
    OnShowInterstitial();
    return true;
}

void AbstractAdManager::InterstitialAdClosedEvent() {
    RestartCurrentCooldown();
    RunOnce(m_onInterstitialAdClosedCommonAction);
    SendEvent("ad_interstitial_show", m_placement);
    EventInterstitialAdClosed.Raise();
    // Fetches the next ad now, so that one can be ready when the cooldown ends.
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdShowFailedEvent(const std::string& errorCode) {
    // The cooldown is left alone, as no ad was seen.
    OnAdFailedEvent("ad_interstitial_fail", errorCode, m_placement);
    EventInterstitialAdShowFailed.Raise();
    RunOnce(m_onInterstitialAdErrorAction, errorCode);
    LoadInterstitial();
}

void AbstractAdManager::InterstitialAdLoadFailedEvent() {
    EventInterstitialAdLoadFailed.Raise();
    // InterstitialAdReadyEvent sets the count back to zero, so the limit applies to failures in a
    // row. With a limit of 100, the failure after the hundredth retry stops the loop.
    if (m_interstitialReloadAttempts >= m_adsConfig.IntersitialReloadMaxAttempts()) {
        platform::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    // Only one retry is pending at a time: a further failure report replaces the timer. The count
    // rises when the timer fires, so a replaced retry uses up no attempt.
    m_interReload.Reset();
    m_interReload = platform::rx::Observable::Timer(m_adsConfig.InterstitialReloadTimeoutSec())
                        .Subscribe([this](int64_t) {
                            ++m_interstitialReloadAttempts;
                            LoadInterstitial();
                        });
}

// ---- banner

bool AbstractAdManager::DisplayBanner() {
    if (m_isBannerLoaded) {
        ShowBanner();
        return true;
    }
    // Only starts the load. The loaded report sets the flag but shows nothing itself, so the
    // banner needs another call here or the adapter's own ShowBanner.
    LoadBanner();
    return false;
}

void AbstractAdManager::BannerAdLoadedEvent() {
    m_isBannerLoaded = true;
    EventBannerLoaded.Raise();
}

}  // namespace core
