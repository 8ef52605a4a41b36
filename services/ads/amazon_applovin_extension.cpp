/*
 * Runs one bid request ahead of an ad unit's load and calls the caller's Done when the load may go
 * on. Init decides whether bidding is on; until it has set m_inited, the three Process methods
 * call Done at once. They check the settings, mark their format as used and pass the request to
 * RequestBid. There a shared PendingBid ties the bid's answer, its failure and the timer together,
 * so Done runs once whichever comes first.
 */
#include "services/ads/amazon_applovin_extension.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/rx/frame_scheduler.h"
#include "services/ads/amazon_ad_config.h"
#include "services/ads/applovin_ad_manager.h"

namespace services {

namespace {

using platform::ads::AdFormat;
using platform::ads::BidFormat;
using platform::ads::BidRequest;

// Whichever of the answer and the time-out comes first finishes the request.
struct PendingBid {
    // Emptied when it is called, which also drops whatever the callback captured.
    IApplovinExtension::Done Done;
    platform::rx::FrameScheduler* Scheduler = nullptr;
    // 0 means no timer is pending.
    platform::rx::FrameScheduler::TaskId Timeout = 0;
    bool Finished = false;

    // Returns true just for the call that ended the request, so the time-out logs its warning only
    // if it really came first.
    bool Finish() {
        if (Finished) return false;
        // Set before Done runs, so a late or nested call to Finish returns at the top.
        Finished = true;
        if (Scheduler && Timeout) Scheduler->Cancel(Timeout);
        if (auto done = std::exchange(Done, nullptr)) done();
        return true;
    }
};

}  // namespace

AmazonApplovinExtension::AmazonApplovinExtension(AmazonAdConfig& config, platform::ads::IHeaderBiddingSdk& bidding,
                                                 platform::ads::IMediationSdk& mediation)
    : m_config(config), m_bidding(bidding), m_mediation(mediation) {}

// Every path calls done, also the two that leave m_inited false; a disabled pre-bid must not hold
// up its caller.
void AmazonApplovinExtension::Init(Done done) {
    // Read now, not when the container was built: the remote switch is mapped by then.
    if (!m_config.EnableAmazonAds()) {
        platform::Log::Info("Pre-bids: switched off; the units load without bids");
        done();
        return;
    }
    if (m_config.AmazonAppId().empty()) {
        platform::Log::Info("Pre-bids: no app id, initialisation skipped");
        done();
        return;
    }
    platform::Log::Info("Pre-bids: initialising the header-bidding SDK");
    m_bidding.Initialize(m_config.AmazonAppId());
    m_bidding.SetMediationNetwork(ApplovinAdManager::SystemName);
    m_inited = true;
    platform::Log::Info(platform::Str("Pre-bids: test mode ", m_config.TestModeEnabled() ? "on" : "off"));
    m_bidding.SetLogging(m_config.TestModeEnabled());
    m_bidding.SetTestMode(m_config.TestModeEnabled());
    done();
}

void AmazonApplovinExtension::ProcessBanner(const std::string& bannerAdUnitId, Done done) {
    // With auto-refresh on, a banner gets one bid and later loads skip it; with it off, each load
    // asks again.
    if (!m_inited || (m_bannerLoaded && m_config.BannerAutoRefresh())) return done();
    if (m_config.BannerSlotId().empty()) {
        platform::Log::Info("Pre-bids: no banner slot id; the banner loads without a bid");
        return done();
    }
    if (m_config.BannerWidth() == 0 || m_config.BannerHeight() == 0) {
        platform::Log::Warning("Pre-bids: the banner size cannot be 0; the banner loads without a bid");
        return done();
    }
    // Marked when the request goes out, not when it is answered, so a failed or late bid uses up
    // the turn as well.
    m_bannerLoaded = true;
    RequestBid(BidRequest{BidFormat::Banner, m_config.BannerSlotId(), m_config.BannerWidth(), m_config.BannerHeight()},
               AdFormat::Banner, bannerAdUnitId, std::move(done));
}

void AmazonApplovinExtension::ProcessInterstitial(const std::string& interAdId, Done done) {
    // One bid for this extension's lifetime: reloads and retries after the first request go
    // straight to done.
    if (!m_inited || m_interstitialLoaded) return done();
    if (m_config.InterstitialSlotId().empty()) {
        platform::Log::Info("Pre-bids: no interstitial slot id; the interstitial loads without a bid");
        return done();
    }
    m_interstitialLoaded = true;
    // No size is needed for an interstitial, so 0 by 0 is passed and not checked, unlike the other
    // two formats.
    RequestBid(BidRequest{BidFormat::Interstitial, m_config.InterstitialSlotId(), 0, 0}, AdFormat::Interstitial,
               interAdId, std::move(done));
}

void AmazonApplovinExtension::ProcessRewardVideo(const std::string& rewardedAdUnitId, Done done) {
    if (!m_inited || m_rewardVideoLoaded) return done();
    if (m_config.RewardVideoSlotId().empty()) {
        platform::Log::Info("Pre-bids: no rewarded slot id; the rewarded video loads without a bid");
        return done();
    }
    if (m_config.RewardVideoWidth() == 0 || m_config.RewardVideoHeight() == 0) {
        platform::Log::Warning("Pre-bids: the rewarded video size cannot be 0; it loads without a bid");
        return done();
    }
    m_rewardVideoLoaded = true;
    RequestBid(BidRequest{BidFormat::Video, m_config.RewardVideoSlotId(), m_config.RewardVideoWidth(),
                          m_config.RewardVideoHeight()},
               AdFormat::Rewarded, rewardedAdUnitId, std::move(done));
}

void AmazonApplovinExtension::RequestBid(const BidRequest& request, AdFormat format, const std::string& unit,
                                         Done done) {
    // Shared by the timer and both answer callbacks, so the state lives as long as one of them is
    // still held.
    auto pending = std::make_shared<PendingBid>();
    pending->Done = std::move(done);
    pending->Scheduler = platform::rx::FrameScheduler::Current();
    const char* name = platform::ads::ToString(format);
    // Without a frame scheduler no timer is set and just the SDK's answer can finish the request.
    if (pending->Scheduler && m_config.BidTimeoutSeconds() > 0.0)
        pending->Timeout = pending->Scheduler->Schedule(m_config.BidTimeoutSeconds(), [pending, name] {
            // This task is already running, so its id is cleared first and Finish does not try to
            // cancel it.
            pending->Timeout = 0;
            if (pending->Finish())
                platform::Log::Warning(platform::Str("Pre-bids: no ", name, " bid in time; loading without one"));
        });
    // The answer callbacks touch members through this, and the SDK may call them after the
    // extension is destroyed. The timer needs no such check because it uses the pending state
    // alone.
    const auto alive = std::weak_ptr<int>(m_alive);
    m_bidding.RequestBid(
        request,
        [this, alive, pending, format, unit, name](std::shared_ptr<const void> response) {
            if (!alive.lock() || pending->Finished) return;  // given up: the load has gone on
            // Must come before Finish: Finish calls Done, which starts the load that is meant to
            // carry this parameter.
            m_mediation.SetLocalParameter(format, unit, "amazon_ad_response", std::move(response));
            platform::Log::Info(platform::Str("Pre-bids: ", name, " bid received"));
            pending->Finish();
        },
        [this, alive, pending, format, unit, name](std::shared_ptr<const platform::ads::BidError> error) {
            if (!alive.lock() || pending->Finished) return;
            // Copied out here because error is moved into the mediation SDK before the log line is
            // written; a null error is logged as code 0 with no message.
            const int code = error ? error->Code : 0;
            const std::string message = error ? error->Message : std::string();
            m_mediation.SetLocalParameter(format, unit, "amazon_ad_error", std::move(error));
            platform::Log::Info(platform::Str("Pre-bids: ", name, " bid failed: ", code, " ", message));
            pending->Finish();
        });
}

}  // namespace services
