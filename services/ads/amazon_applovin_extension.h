#pragma once
// The pre-bid extension: before the mediation adapter loads a unit it asks the
// header-bidding SDK for a bid and hands the answer to the mediation SDK as the unit's
// local parameter ("amazon_ad_response", or "amazon_ad_error" for a failed bid). A bid
// that has not answered within the config's time-out is given up and the unit loads
// without it.

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/header_bidding_sdk.h"
#include "platform/ads/mediation_sdk.h"
#include "platform/di/inject.h"
#include "services/ads/applovin_extension.h"

namespace services {

class AmazonAdConfig;

class AmazonApplovinExtension final : public IApplovinExtension {
public:
    using Inject = platform::di::Inject<AmazonAdConfig, platform::ads::IHeaderBiddingSdk, platform::ads::IMediationSdk>;
    AmazonApplovinExtension(AmazonAdConfig& config, platform::ads::IHeaderBiddingSdk& bidding,
                            platform::ads::IMediationSdk& mediation);

    void Init(Done done) override;
    void ProcessBanner(const std::string& bannerAdUnitId, Done done) override;
    void ProcessInterstitial(const std::string& interAdId, Done done) override;
    void ProcessRewardVideo(const std::string& rewardedAdUnitId, Done done) override;

    bool IsInited() const { return m_inited; }

private:
    void RequestBid(const platform::ads::BidRequest& request, platform::ads::AdFormat format, const std::string& unit,
                    Done done);

    AmazonAdConfig& m_config;
    platform::ads::IHeaderBiddingSdk& m_bidding;
    platform::ads::IMediationSdk& m_mediation;
    bool m_inited = false;
    bool m_bannerLoaded = false;
    bool m_interstitialLoaded = false;
    bool m_rewardVideoLoaded = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
