/*
 * Decides whether a rewarded video may be requested by checking, in this order, the showing flag,
 * the service's availability and the pause since the last video. Whoever shows the video raises
 * the flag through SetIsUnderShowing; RewardVideoCallback lowers it and stamps the time from which
 * the pause counts. The service is fetched through a stored function at each check, not at
 * construction.
 */
#include "core/ads/ads_state_checker.h"

#include "core/ads/abstract_ad_manager.h"
#include "platform/engine/engine.h"

namespace core {

AdsStateChecker::AdsStateChecker(platform::di::Container& container)
    : m_ads([&container]() -> IAds& { return container.Resolve<IAds>(); }) {}

AdsStateChecker::AdsStateChecker(IAds& ads, std::function<double()> realtime)
    : m_ads([&ads]() -> IAds& { return ads; }), m_realtime(std::move(realtime)) {}

IAds& AdsStateChecker::Ads() { return m_ads(); }

double AdsStateChecker::Now() const {
    if (m_realtime) return m_realtime();
    const platform::Engine* engine = platform::Engine::Current();
    return engine ? engine->GetTime().RealtimeSinceStartup() : 0.0;
}

AdsStateChecker::CantShowReason AdsStateChecker::GetCantShow() {
    if (m_isUnderShowing) return CantShowReason::UnderShowing;
    if (!Ads().IsRewardedVideoAvailable()) return CantShowReason::NotAvailable;
    // The starting value of -1 puts the limit at -0.5, so a clock at 0 passes before the first
    // video. After a video that ended at 10.0 s, 10.5 is still refused.
    if (Now() <= m_lastShowingTime + kPauseAfterVideo) return CantShowReason::Timer;
    return CantShowReason::None;
}

bool AdsStateChecker::IsAdsAvailable(const std::string& placement) {
    switch (GetCantShow()) {
        case CantShowReason::None:
            return true;
        case CantShowReason::NotAvailable:
            if (auto* manager = dynamic_cast<AbstractAdManager*>(&Ads()))
                manager->OnAdFailedEvent("ad_rewarded_fail", "RewardedVideo is not ready", placement);
            ShowErrorNotAvailable();
            return false;
        case CantShowReason::UnderShowing:
        case CantShowReason::Timer:
            return false;
    }
    return false;
}

void AdsStateChecker::RewardVideoCallback() {
    m_isUnderShowing = false;
    m_lastShowingTime = Now();
}

}  // namespace core
