/*
 * Plays a scripted ad life cycle: LoadAd fixes the outcome and records readiness after a delay,
 * ShowAd uses that readiness up and raises the display and revenue signals, and Close raises the
 * reward and hidden signals. Delayed steps go through Later, which runs them at once when no frame
 * scheduler is current, so signals can then fire inside the calling method. Each show needs a
 * fresh LoadAd first.
 */
#include "platform/ads/mediation_sdk.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"

namespace platform::ads {

// The texts also prefix the keys of m_loads and m_ready ("INTER/unit"), so they must stay
// distinct.
const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Rewarded: return "REWARDED";
        case AdFormat::Interstitial: return "INTER";
        case AdFormat::Banner: return "BANNER";
        case AdFormat::MediumRectangle: return "MREC";
    }
    return "UNKNOWN";
}

DesktopMediationSdk::~DesktopMediationSdk() = default;

void DesktopMediationSdk::Later(double seconds, std::function<void()> action) {
    rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
    if (!scheduler) {
        action();
        return;
    }
    // The stand-in may be gone when the answer is due.
    scheduler->Schedule(seconds, [alive = std::weak_ptr<int>(m_alive), action = std::move(action)] {
        // Queued actions hold a raw this; m_alive expires with the object, and a late action is
        // then dropped.
        if (alive.lock()) action();
    });
}

void DesktopMediationSdk::Initialize() {
    Later(0.0, [this] {
        m_initialized = true;
        Log::Info("Ad mediation stand-in: started");
        SdkInitialized.Raise();
    });
}

AdInfo DesktopMediationSdk::InfoFor(AdFormat format, const std::string& unit) const {
    AdInfo info;
    info.Revenue = m_script.Revenue;
    info.CreativeIdentifier = "desktop-creative";
    info.NetworkName = "Desktop";
    info.NetworkPlacement = "desktop-" + std::string(ToString(format));
    info.AdUnitIdentifier = unit;
    info.AdFormat = ToString(format);
    info.RevenuePrecision = "exact";
    info.WaterfallInfo = "{}";
    return info;
}

void DesktopMediationSdk::LoadAd(AdFormat format, const std::string& adUnitId) {
    const std::string key = std::string(ToString(format)) + "/" + adUnitId;
    const int attempt = ++m_loads[key];
    // With FailFirstLoads at 2, attempts 1 and 2 fail and attempt 3 follows LoadSucceeds.
    const bool ok = attempt > m_script.FailFirstLoads && m_script.LoadSucceeds;
    Later(m_script.LoadSeconds, [this, format, adUnitId, key, ok] {
        // Stored before the signal, so a Loaded listener can show the ad straight away; a failed
        // load also clears earlier readiness.
        m_ready[key] = ok;
        if (ok) {
            Loaded.Raise(format, adUnitId, InfoFor(format, adUnitId));
        } else {
            LoadFailed.Raise(format, adUnitId, AdError{204, "NoFill", "The stand-in was told to fail"});
        }
    });
}

bool DesktopMediationSdk::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    auto it = m_ready.find(std::string(ToString(format)) + "/" + adUnitId);
    return it != m_ready.end() && it->second;
}

void DesktopMediationSdk::ShowAd(AdFormat format, const std::string& adUnitId) {
    const std::string key = std::string(ToString(format)) + "/" + adUnitId;
    const AdInfo info = InfoFor(format, adUnitId);
    if (!IsAdReady(format, adUnitId)) {
        Later(0.0, [this, format, adUnitId, info] {
            DisplayFailed.Raise(format, adUnitId, AdError{-24, "AdNotReady", "No ad is loaded"}, info);
        });
        return;
    }
    // Cleared before the signals, so a reload started by a listener is not overwritten.
    m_ready[key] = false;
    Displayed.Raise(format, adUnitId, info);
    RevenuePaid.Raise(format, adUnitId, &info);
    if (m_presenter) {
        // The presenter may keep this callback for long and it bypasses Later, hence its own
        // m_alive check.
        m_presenter(format, [this, format, adUnitId, alive = std::weak_ptr<int>(m_alive)] {
            if (alive.lock()) Close(format, adUnitId);
        });
        return;
    }
    Later(m_script.SelfCloseSeconds, [this, format, adUnitId] { Close(format, adUnitId); });
}

void DesktopMediationSdk::Close(AdFormat format, const std::string& unit) {
    const AdInfo info = InfoFor(format, unit);
    // The reward comes before Hidden, so a Hidden listener already knows whether it was earned.
    if (format == AdFormat::Rewarded && m_script.Rewards) ReceivedReward.Raise(unit, info);
    Hidden.Raise(format, unit, info);
}

void DesktopMediationSdk::CreateBanner(const std::string& adUnitId, BannerAnchor, unsigned) {
    // Counts as a load attempt, so FailFirstLoads applies to banners too.
    LoadAd(AdFormat::Banner, adUnitId);
}

}  // namespace platform::ads
