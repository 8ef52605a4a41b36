/*
 * Connects the mediation SDK to the ad events of AbstractAdManager and keeps ads loaded.
 * OnInitialize connects the SDK's signals and must run before InitializeSdk, or the started signal
 * could be missed; that signal applies the consent flags and asks for the first loads. A load
 * passes through the pre-bid extension and then through Guarded to the SDK, and its result returns
 * through OnLoaded or OnLoadFailed, the latter leading to a delayed retry for rewarded and
 * interstitial ads. Delayed steps share After, and callbacks that may outlive the manager check
 * m_alive. Revenue, click and review signals are turned into analytics events.
 */
#include "services/ads/applovin_ad_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/geo/geo_data.h"
#include "platform/log/log.h"
#include "platform/net/reachability.h"
#include "services/ads/applovin_ad_config.h"
#include "services/ads/applovin_extension.h"
#include "services/analytics/apps_flyer_manager.h"

namespace services {

namespace {

using platform::ads::AdFormat;
using platform::ads::AdInfo;

// Used in the events and for the revenue loggers; the amounts are passed on as the SDK gives them,
// without conversion.
constexpr const char* kCurrency = "USD";

// The ad's description as the product-analytics events carry it.
core::AnalyticsEvent WithAdInfo(core::AnalyticsEvent event, const AdInfo& info) {
    // Works on a by-value copy, so a caller can pass a freshly made event and use the returned one
    // directly.
    event.AddParameter("placement", info.Placement)
        .AddParameter("revenue", info.Revenue)
        .AddParameter("creative_id", info.CreativeIdentifier)
        .AddParameter("network_name", info.NetworkName)
        .AddParameter("network_placement", info.NetworkPlacement)
        .AddParameter("ad_unit_id", info.AdUnitIdentifier)
        .AddParameter("ad_format", info.AdFormat)
        .AddParameter("revenue_precision", info.RevenuePrecision)
        .AddParameter("waterfall_info", info.WaterfallInfo);
    return event;
}

}  // namespace

// The pointer parameters for the attribution id and its config may be null; the matching strings
// are then empty. Both values are copied here, so a later change to the sources is not seen.
ApplovinAdManager::ApplovinAdManager(ApplovinAdConfig& config, core::IAnalytics& analytics,
                                     core::IAdsStateChecker& adsStateChecker, core::AnalyticsStatus* sendStatus,
                                     platform::ads::IMediationSdk& sdk, IApplovinExtension& extension,
                                     core::GeoData& geoData, std::vector<IAdRevenueLogger*> adRevenueLoggers,
                                     std::string* appsflyerId, AppsFlyerConfig* appsFlyerConfig)
    : AbstractAdManager(config, analytics, adsStateChecker, sendStatus),
      m_config(config),
      m_sdk(sdk),
      m_applovinExtension(extension),
      m_geoData(geoData),
      m_adRevenueLoggers(std::move(adRevenueLoggers)),
      m_appsflyerId(appsflyerId ? *appsflyerId : std::string()),
      m_bundleId(appsFlyerConfig ? appsFlyerConfig->m_appId.GetKey() : std::string()) {
    // A replaceable check: WaitForInternet calls it before a step that needs the network, and
    // treats an empty function as being online.
    CheckInternetConnection = [] {
        return platform::net::Reachability::Current() != platform::net::NetworkReachability::NotReachable;
    };
}

// Cancels the three timers that have a slot. The polling timers of WaitForInternet have none and
// are stopped by the m_alive check in After.
ApplovinAdManager::~ApplovinAdManager() {
    Cancel(m_reloadRewardedAd);
    Cancel(m_reloadInterstitial);
    Cancel(m_restartSdk);
}

// Doubles from 2 seconds and stops growing at the sixth attempt: 1 gives 2 s, 3 gives 8 s, 6 and
// above give 64 s.
double ApplovinAdManager::RetryDelaySeconds(unsigned attempts) {
    return std::pow(2.0, static_cast<double>(std::min(6u, attempts)));
}

// ---- timers

void ApplovinAdManager::After(double seconds, std::function<void()> action, platform::rx::FrameScheduler::TaskId* slot) {
    // Kept after the first use, so Cancel reaches the same scheduler that issued the ids.
    if (!m_scheduler) m_scheduler = platform::rx::FrameScheduler::Current();
    if (!m_scheduler) {
        platform::Log::Error("Ads: no frame clock to wait on; the step is skipped");
        return;
    }
    // A slot holds one timer at most: scheduling into it again replaces the pending one.
    if (slot) Cancel(*slot);
    const auto id =
        m_scheduler->Schedule(seconds, [alive = std::weak_ptr<int>(m_alive), slot, action = std::move(action)] {
            // Checked before slot is touched, because slot points to a member of the manager.
            if (!alive.lock()) return;
            // Cleared before the action runs, since the action may schedule into the same slot;
            // clearing afterwards would lose the new id.
            if (slot) *slot = 0;  // due: nothing pending to cancel any more
            action();
        });
    if (slot) *slot = id;
}

// Sets the slot to 0 in either case, so cancelling twice or with nothing pending does nothing.
void ApplovinAdManager::Cancel(platform::rx::FrameScheduler::TaskId& slot) {
    if (slot && m_scheduler) m_scheduler->Cancel(slot);
    slot = 0;
}

// Calls the step at once when online; otherwise it checks again after DelayMiliseconds, for as
// long as the device stays offline. The step is moved from one poll to the next.
void ApplovinAdManager::WaitForInternet(std::function<void()> then) {
    if (CheckInternetConnection && !CheckInternetConnection()) {
        After(DelayMiliseconds / 1000.0, [this, then = std::move(then)]() mutable { WaitForInternet(std::move(then)); });
        return;
    }
    then();
}

// Turns an exception from an SDK call into a failed load, so the format goes through the same
// handling as a failure the SDK reports itself.
void ApplovinAdManager::Guarded(Format format, const char* what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        platform::Log::Error(platform::Str("Ads: ", what, " threw (", e.what(), "); counted as a failed load"));
        OnLoadFailed(format, "Exception");
    } catch (...) {
        platform::Log::Error(platform::Str("Ads: ", what, " threw; counted as a failed load"));
        OnLoadFailed(format, "Exception");
    }
}

// ---- start

void ApplovinAdManager::OnInitialize() {
    m_sdkCallbacks.push_back(m_sdk.SdkInitialized.Connect([this] { OnSdkInitialized(); }));
    m_sdkCallbacks.push_back(m_sdk.Loaded.Connect([this](Format f, const std::string&, const AdInfo&) { OnLoaded(f); }));
    m_sdkCallbacks.push_back(m_sdk.LoadFailed.Connect(
        [this](Format f, const std::string&, const platform::ads::AdError& e) { OnLoadFailed(f, e.CodeName); }));
    m_sdkCallbacks.push_back(m_sdk.Displayed.Connect([this](Format f, const std::string&, const AdInfo&) {
        // Only the rewarded format has an opened event here; other formats are ignored.
        if (f == Format::Rewarded) RewardedVideoAdOpenedEvent();
    }));
    m_sdkCallbacks.push_back(m_sdk.ReceivedReward.Connect(
        [this](const std::string&, const AdInfo&) { RewardedVideoAdRewardedEvent(); }));
    m_sdkCallbacks.push_back(m_sdk.Hidden.Connect([this](Format f, const std::string&, const AdInfo&) {
        if (f == Format::Rewarded) {
            RewardedVideoAdClosedEvent();
            // The next rewarded ad is requested here, after the closed event; for interstitials
            // that is left to the base, and doing it here too would ask twice.
            LoadRewardVideo();
        } else if (f == Format::Interstitial) {
            InterstitialAdClosedEvent();  // the base loads the next one
        }
    }));
    m_sdkCallbacks.push_back(m_sdk.DisplayFailed.Connect(
        [this](Format f, const std::string&, const platform::ads::AdError& e, const AdInfo&) {
            if (f == Format::Rewarded) {
                RewardedVideoAdShowFailedEvent(e.CodeName);
                LoadRewardVideo();
            } else if (f == Format::Interstitial) {
                InterstitialAdShowFailedEvent(e.CodeName);  // the base loads the next one
            }
        }));
    m_sdkCallbacks.push_back(m_sdk.Clicked.Connect([this](Format f, const std::string&, const AdInfo& info) {
        if (f == Format::Rewarded)
            RewardedVideoAdClickedEvent();
        else if (f == Format::Interstitial)
            InterstitialAdClickedEvent();
        else if (f == Format::Banner)
            BannerAdClickedEvent();
        else
            return;
        // Reached by the three formats above; a medium rectangle has already returned and sends no
        // click event.
        SendClick(info);
    }));
    m_sdkCallbacks.push_back(m_sdk.RevenuePaid.Connect([this](Format f, const std::string&, const AdInfo* info) {
        OnRevenuePaid(f, info);
        // Banner revenue is reported by the line above but gets no attribution value.
        if (f == Format::Interstitial || f == Format::Rewarded) SendAttributionValue(info);
    }));
    m_sdkCallbacks.push_back(m_sdk.AdReviewCreativeId.Connect(
        [this](Format, const std::string& creativeId, const std::string& unit, const AdInfo* info) {
            OnAdReview(creativeId, unit, info);
        }));
}

void ApplovinAdManager::InitializeSdk() {
    // On this path no retry is scheduled, and neither the SDK nor the pre-bid extension is
    // started.
    if (m_config.IsChineseDisabled() && m_geoData.InCn()) {
        m_startRefused = true;
        platform::Log::Info("Ads: the mediation SDK stays off in this country");
        return;
    }
    try {
        // The key and the user id are handed over before Initialize.
        m_sdk.SetSdkKey(m_config.MaxSdkKey());
        m_sdk.SetUserId(m_appsflyerId);
        m_sdk.Initialize();
        if (m_config.VerboseLogging()) m_sdk.SetVerboseLogging(true);
    } catch (const std::exception& e) {
        // A failed start is the failed load of every unit: tried again with the back-off.
        const double delay = RetryDelaySeconds(++m_startRetryAttempt);
        platform::Log::Error(platform::Str("Ads: the mediation SDK's start threw (", e.what(), "); tried again in ",
                                           delay, " s"));
        After(delay, [this] { InitializeSdk(); }, &m_restartSdk);
        return;
    }
    // Reached only after Initialize returned without throwing, so a failed start does not
    // initialise the extension. The callback is empty because nothing waits here: the loads begin
    // in OnSdkInitialized.
    m_applovinExtension.Init([] {});
}

void ApplovinAdManager::OnSdkInitialized() {
    m_startRetryAttempt = 0;
    // Comes before the loads, so the consent flags are set when the first ads are requested. It
    // also applies a status that arrived before the SDK was started.
    OnShareAdsDataValueSet(SendStatus());
    LoadRewardVideo();
    LoadInterstitial();
    if (m_adsConfig.EnableBannerOnStart()) LoadBanner();
}

void ApplovinAdManager::OnShareAdsDataValueSet(core::AnalyticsStatus status) {
    // The base goes first: IsShareAdsData below is read after it has handled the new status.
    AbstractAdManager::OnShareAdsDataValueSet(status);
    if (!m_sdk.IsInitialized()) return;  // applied when it reports itself started
    m_sdk.SetHasUserConsent(IsShareAdsData());
    // The inverse of consent: sharing allowed gives consent true and do-not-sell false.
    m_sdk.SetDoNotSell(!IsShareAdsData());
}

// ---- loads

void ApplovinAdManager::LoadRewardVideo() {
    // A direct call replaces a retry that is still waiting, so the two do not both load.
    Cancel(m_reloadRewardedAd);
    // Reported as unavailable until OnLoaded says otherwise.
    RewardedVideoAvailabilityChangedEvent(false);
    // Copied, because the extension may run the callback later, when its bid has answered or timed
    // out.
    const std::string unit = m_config.RewardedAdUnitId();
    auto alive = std::weak_ptr<int>(m_alive);
    m_applovinExtension.ProcessRewardVideo(unit, [this, alive, unit] {
        // The extension can call back after the manager is gone, for instance from its time-out.
        if (!alive.lock()) return;
        Guarded(Format::Rewarded, "the rewarded load", [&] { m_sdk.LoadAd(Format::Rewarded, unit); });
    });
}

void ApplovinAdManager::LoadInterstitial() {
    // A load asked for by someone else replaces a pending retry: one load at a time.
    Cancel(m_reloadInterstitial);
    // Being offline delays the load here, before a bid is requested, so the bid is not spent while
    // there is no network.
    WaitForInternet([this] {
        const std::string unit = m_config.InterstitialAdUnitId();
        auto alive = std::weak_ptr<int>(m_alive);
        m_applovinExtension.ProcessInterstitial(unit, [this, alive, unit] {
            if (!alive.lock()) return;
            Guarded(Format::Interstitial, "the interstitial load", [&] { m_sdk.LoadAd(Format::Interstitial, unit); });
        });
    });
}

void ApplovinAdManager::LoadBanner() {
    m_isBannerLoaded = false;
    const std::string unit = m_config.BannerAdUnitId();
    // An empty unit id means no banner: it returns before m_bannerLoading is set, as no result
    // would come to clear it.
    if (unit.empty()) return;
    if (m_bannerLoading) return;  // one banner at a time
    // Set before the wait for the network, so a second call made while offline is turned away too.
    // OnLoaded and OnLoadFailed clear it.
    m_bannerLoading = true;
    WaitForInternet([this, unit] {
        auto alive = std::weak_ptr<int>(m_alive);
        m_applovinExtension.ProcessBanner(unit, [this, alive, unit] {
            if (!alive.lock()) return;
            const auto anchor = m_adsConfig.BannerPosition() == core::BannerPosition::Bottom
                                    ? platform::ads::BannerAnchor::BottomCenter
                                    : platform::ads::BannerAnchor::TopCenter;
            // Creating the banner is its load: the result arrives through the same two signals as
            // for the other formats.
            Guarded(Format::Banner, "the banner load", [&] { m_sdk.CreateBanner(unit, anchor, 0x00000000u); });
        });
    });
}

// A success resets the format's retry count, so the next failure starts again from the 2-second
// delay.
void ApplovinAdManager::OnLoaded(Format format) {
    switch (format) {
        case Format::Rewarded:
            m_rewardedAdRetryAttempt = 0;
            RewardedVideoAvailabilityChangedEvent(true);
            break;
        case Format::Interstitial:
            m_interstitialRetryAttempt = 0;
            InterstitialAdReadyEvent();
            break;
        case Format::Banner:
            m_bannerLoading = false;
            BannerAdLoadedEvent();
            break;
        case Format::MediumRectangle: break;
    }
}

// Also called by Guarded with "Exception" as the code. The code is passed on for banners alone.
void ApplovinAdManager::OnLoadFailed(Format format, const std::string& errorCode) {
    switch (format) {
        case Format::Rewarded: RetryRewarded(); break;
        case Format::Interstitial:
            // Only the back-off below reloads: the base's own fixed reload is not started.
            EventInterstitialAdLoadFailed.Raise();
            RetryInterstitial();
            break;
        case Format::Banner:
            m_bannerLoading = false;
            // No back-off is started here for a banner; the flag is cleared so that a new
            // LoadBanner call can go through.
            BannerAdLoadFailedEvent(errorCode);
            break;
        case Format::MediumRectangle: break;
    }
}

// Has no limit on attempts, unlike the interstitial. The count and the delay start once the device
// is online, so time spent offline does not lengthen the back-off.
void ApplovinAdManager::RetryRewarded() {
    WaitForInternet([this] {
        const double delay = RetryDelaySeconds(++m_rewardedAdRetryAttempt);
        After(delay, [this] { LoadRewardVideo(); }, &m_reloadRewardedAd);
    });
}

void ApplovinAdManager::RetryInterstitial() {
    // With a limit of 3, failures in a row are retried after 2, 4 and 8 seconds, and the fourth is
    // not retried. A negative limit is raised to 0 first, because the cast would turn it into a
    // huge number. The count stays at the limit until a load succeeds.
    if (m_interstitialRetryAttempt >= static_cast<unsigned>(std::max(0, m_adsConfig.IntersitialReloadMaxAttempts()))) {
        platform::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    const double delay = RetryDelaySeconds(++m_interstitialRetryAttempt);
    After(delay, [this] { LoadInterstitial(); }, &m_reloadInterstitial);
}

// ---- showing

void ApplovinAdManager::ShowRewardedVideo() {
    // The base's handling runs before the SDK is asked to show the ad. Readiness is not checked
    // here; IsRewardedVideoReady answers that.
    AbstractAdManager::ShowRewardedVideo();
    m_sdk.ShowAd(Format::Rewarded, m_config.RewardedAdUnitId());
}

void ApplovinAdManager::OnShowInterstitial() {
    // The same order as for the rewarded ad: the base first, then the SDK.
    AbstractAdManager::OnShowInterstitial();
    m_sdk.ShowAd(Format::Interstitial, m_config.InterstitialAdUnitId());
}

void ApplovinAdManager::ShowBanner() { m_sdk.ShowBanner(m_config.BannerAdUnitId()); }
void ApplovinAdManager::HideBanner() { m_sdk.HideBanner(m_config.BannerAdUnitId()); }

bool ApplovinAdManager::IsRewardedVideoReady() const {
    // Asks the SDK directly instead of remembering the loaded event.
    return m_sdk.IsAdReady(Format::Rewarded, m_config.RewardedAdUnitId());
}
bool ApplovinAdManager::IsInterstitialReady() const {
    return m_sdk.IsAdReady(Format::Interstitial, m_config.InterstitialAdUnitId());
}

// ---- events

void ApplovinAdManager::OnRevenuePaid(Format, const AdInfo* info) {
    // The SDK's signal passes a pointer that may be null; without it there is no amount to report,
    // so no event is sent at all.
    if (!info) {
        platform::Log::Error("Ads: revenue paid without the ad info; nothing is reported");
        return;
    }
    platform::Log::Info(platform::Str("Ads: revenue paid, ", info->Revenue, " USD (", info->AdFormat, ")"));
    core::AnalyticsEvent impression("ad_impression");
    impression.AddParameter("ad_platform", SystemName)
        .AddParameter("ad_source", info->NetworkName)
        .AddParameter("ad_unit_name", info->AdUnitIdentifier)
        .AddParameter("ad_format", info->AdFormat)
        .AddParameter("value", info->Revenue)
        .AddParameter("currency", kCurrency);
    // One payment is reported in four steps: this event and a smaller one at the end to Firebase,
    // a detailed one to Amplitude, and a call to the revenue loggers in between.
    m_analytics.CustomEvent(impression, core::AnalyticsType::Firebase, false);
    m_analytics.CustomEvent(WithAdInfo(core::AnalyticsEvent("ad_impression_show_max"), *info),
                            core::AnalyticsType::Amplitude, false);
    // A local passed by address: a logger that needs the parameters after the call has to copy
    // them.
    const core::AnalyticsParameters extra{{"network_placement", info->NetworkPlacement},
                                          {"ad_unit_id", info->AdUnitIdentifier},
                                          {"ad_format", info->AdFormat}};
    // Null entries in the list are skipped.
    for (IAdRevenueLogger* logger : m_adRevenueLoggers)
        if (logger) logger->LogAdRevenue(info->NetworkName, info->Revenue, kCurrency, &extra);
    core::AnalyticsEvent value("max_ad_impression");
    value.AddParameter("value", info->Revenue).AddParameter("currency", kCurrency);
    m_analytics.CustomEvent(value, core::AnalyticsType::Firebase, false);
}

// Called for interstitial and rewarded revenue, after OnRevenuePaid. It makes its own null check
// because both receive the same pointer.
void ApplovinAdManager::SendAttributionValue(const AdInfo* info) {
    if (!info) {
        platform::Log::Error("Ads: revenue paid without the ad info; no attribution value is sent");
        return;
    }
    core::AnalyticsEvent event("ad_impression_roas_value");
    event.AddParameter("af_revenue", info->Revenue)
        .AddParameter("appsflyer_device_id", m_appsflyerId)
        .AddParameter("bundle_id", m_bundleId)
        .AddParameter("currency", kCurrency)
        .AddParameter("advertising_id", info->AdUnitIdentifier);
    m_analytics.CustomEvent(event, core::AnalyticsType::Appsflyer, false);
}

void ApplovinAdManager::SendClick(const AdInfo& info) {
    m_analytics.CustomEvent(WithAdInfo(core::AnalyticsEvent("ad_impression_click_max"), info),
                            core::AnalyticsType::Amplitude, false);
}

// The review's creative id and unit are sent beside those of the ad info under separate names, so
// the two sources can be compared.
void ApplovinAdManager::OnAdReview(const std::string& creativeId, const std::string& adUnitId, const AdInfo* info) {
    if (!info) {
        platform::Log::Error("Ads: an ad review id without the ad info; nothing is reported");
        return;
    }
    core::AnalyticsEvent event("ad_review_max");
    event.AddParameter("placement", info->Placement)
        .AddParameter("revenue", info->Revenue)
        .AddParameter("creative_id", info->CreativeIdentifier)
        .AddParameter("network_name", info->NetworkName)
        .AddParameter("network_placement", info->NetworkPlacement)
        .AddParameter("ad_unit_id", info->AdUnitIdentifier)
        .AddParameter("ad_format", info->AdFormat)
        .AddParameter("waterfall_info", info->WaterfallInfo)
        .AddParameter("revenue_precision", info->RevenuePrecision)
        .AddParameter("creative_adreview_id", creativeId)
        .AddParameter("ad_unit_adreview_id", adUnitId);
    m_analytics.CustomEvent(event, core::AnalyticsType::Amplitude, false);
}

}  // namespace services
