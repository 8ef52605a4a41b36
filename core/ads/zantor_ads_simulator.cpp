/*
 * Answers each rewarded-video request with the outcome set in the config, so the flow behind it
 * runs without a network. TryShowRewardedVideo asks the gate, marks it busy, wraps the caller's
 * callbacks so that each one frees the gate again, and lets a timer run the chosen outcome. The
 * config's case is read once on entry, so changing it during a show does not alter that show.
 */
#include "core/ads/zantor_ads_simulator.h"

#include "platform/rx/rx.h"

namespace core {

using Case = ZantorAdsSimulationConfig::AdsRewardCase;

ZantorAdsSimulator::ZantorAdsSimulator(ZantorAdsSimulationConfig& config, IAdsStateChecker& adsStateChecker)
    : m_simulationConfig(config), m_adsStateChecker(adsStateChecker) {}

bool ZantorAdsSimulator::IsRewardedVideoAvailable() const { return m_simulationConfig.RewardCase() != Case::NoInternet; }

bool ZantorAdsSimulator::ShowInterstitial(Callback onClosed, ErrorCallback, const std::string&, const std::string&) {
    if (onClosed) onClosed();
    return false;
}

void ZantorAdsSimulator::TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled,
                                              ErrorCallback onError, const std::string& placement,
                                              const std::string&) {
    const Case rewardCase = m_simulationConfig.RewardCase();
    // The gate is asked first, so it can report a missing video even when the case is None. A
    // refusal returns before the showing flag is raised and therefore has nothing to free.
    if (!m_adsStateChecker.IsAdsAvailable(placement) || m_isRewardShowing || rewardCase == Case::None) {
        if (onError) onError("-1");
        return;
    }

    m_adsStateChecker.SetIsUnderShowing(true);
    IAdsStateChecker& gate = m_adsStateChecker;
    // A null callback gets a wrapper too, because the gate must be freed whether or not the caller
    // listens.
    auto extend = [&gate](Callback action) -> Callback {
        return [action = std::move(action), &gate] {
            if (action) action();
            gate.RewardVideoCallback();
        };
    };
    Callback closed = extend(std::move(onClosed));
    Callback success = extend(std::move(onFinishedSuccess));
    Callback canceled = extend(std::move(onCanceled));
    ErrorCallback error = [onError = std::move(onError), &gate](const std::string& code) {
        if (onError) onError(code);
        gate.RewardVideoCallback();
    };

    // A watched video frees the gate twice, after success and after close; with AdsStateChecker
    // the pause then counts from the later one.
    RewardWatchedCallback = [this, success, closed] {
        EventRewardedVideoAdClosed.Raise();
        success();
        closed();
    };
    RewardClosedCallback = [this, closed] {
        closed();
        EventRewardedVideoAdClosed.Raise();
        EventRewardedVideoAdCanceled.Raise();
    };
    RewardCanceledCallback = [this, canceled] {
        canceled();
        EventRewardedVideoAdClosed.Raise();
        EventRewardedVideoAdCanceled.Raise();
    };
    NoInternetCallback = [error] { error("-1"); };

    Callback action;
    switch (rewardCase) {
        case Case::RewardWatched: action = RewardWatchedCallback; break;
        case Case::CloseReward: action = RewardClosedCallback; break;
        case Case::RewardCanceled: action = RewardCanceledCallback; break;
        case Case::NoInternet: action = NoInternetCallback; break;
        case Case::None: break;
    }

    EventRewardedVideoAvailabilityChanged.Raise(rewardCase != Case::NoInternet);
    EventRewardedVideoAdRequested.Raise();
    if (rewardCase == Case::NoInternet) {
        EventRewardedVideoAdShowFailed.Raise();
        action();
        return;
    }
    // The events up to here are raised before the call returns; the outcome follows after the
    // delay, 0.3 s by default.
    EventRewardedVideoAdStarted.Raise();
    m_isRewardShowing = true;
    m_timer.Reset();
    m_timer = platform::rx::Observable::Timer(m_simulationConfig.DelayToEndAds())
                  .Subscribe([this, action, rewardCase](int64_t) {
                      if (rewardCase == Case::RewardWatched) EventRewardedVideoAdRewarded.Raise();
                      action();
                      // Lowered last: a request made from inside onClosed is still refused,
                      // although the success wrapper has already freed the gate by then.
                      m_isRewardShowing = false;
                  });
}

}  // namespace core
