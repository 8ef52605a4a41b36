/*
 * Holds the pre-bid settings as plain fields with two ways in. Visit maps them to the content's
 * JSON, and RegisterRemoteFields hands a subset of the same fields to the remote config under
 * other names. AmazonApplovinExtension reads them through the getters at the moment it needs them,
 * so a value changed before a request still counts for that request. The keys can also be replaced
 * as a whole through SetKeys.
 */
#pragma once
// Settings of the pre-bid extension: the header-bidding app id and slots (per platform),
// the remote switches and sizes, and how long a unit's load waits for a bid.
//
// JSON (resource "ApplovinAdInstaller", member "m_amazonAdConfig"): the member names below.

#include <string>

#include "core/ads/cross_platform_key.h"
#include "core/remote/remote_config.h"

namespace services {

class AmazonAdConfig : public core::RemoteConfig {
public:
    // The ids are kept in their own struct so that SetKeys can read and replace them as one unit.
    struct Keys {
        core::CrossPlatformKey AmazonPublisherServiceAppId;
        core::CrossPlatformKey m_bannerAdSlotId;
        core::CrossPlatformKey m_interstitialAdSlotId;
        core::CrossPlatformKey m_rewardedAdSlotId;

        template <class V>
        void Visit(V& v) {
            // These strings are the JSON member names; changing one cuts the field off from
            // existing content.
            v("AmazonPublisherServiceAppId", AmazonPublisherServiceAppId);
            v("m_bannerAdSlotId", m_bannerAdSlotId);
            v("m_interstitialAdSlotId", m_interstitialAdSlotId);
            v("m_rewardedAdSlotId", m_rewardedAdSlotId);
        }
    };

    // The keys and the bid time-out are not registered, so they come from content alone.
    void RegisterRemoteFields(core::RemoteFields& f) override {
        f.Bool("enable_amazon_ads", m_enableAmazonAds);
        f.Int("amazon_banner_width", m_bannerWidth);
        f.Int("amazon_banner_height", m_bannerHeight);
        f.Bool("amazon_auto_refresh_banner", m_bannerAutoRefresh);
        f.Int("amazon_reward_video_width", m_rewardVideoWidth);
        f.Int("amazon_reward_video_height", m_rewardVideoHeight);
        f.Bool("amazon_test_mode_enabled", m_testModeEnabled);
    }

    const std::string& AmazonAppId() const { return m_keys.AmazonPublisherServiceAppId.GetKey(); }
    const std::string& BannerSlotId() const { return m_keys.m_bannerAdSlotId.GetKey(); }
    const std::string& InterstitialSlotId() const { return m_keys.m_interstitialAdSlotId.GetKey(); }
    const std::string& RewardVideoSlotId() const { return m_keys.m_rewardedAdSlotId.GetKey(); }
    bool EnableAmazonAds() const { return m_enableAmazonAds; }
    int BannerWidth() const { return m_bannerWidth; }
    int BannerHeight() const { return m_bannerHeight; }
    bool BannerAutoRefresh() const { return m_bannerAutoRefresh; }
    int RewardVideoWidth() const { return m_rewardVideoWidth; }
    int RewardVideoHeight() const { return m_rewardVideoHeight; }
    bool TestModeEnabled() const { return m_testModeEnabled; }
    // A bid that has not answered by then is given up and the unit loads without one.
    double BidTimeoutSeconds() const { return m_bidTimeoutSeconds; }

    // Returns false and keeps the present keys when the text does not read.
    bool SetKeys(const std::string& json);

    template <class V>
    void Visit(V& v) {
        v("m_keys", m_keys);
        v("m_enableAmazonAds", m_enableAmazonAds);
        v("m_bannerWidth", m_bannerWidth);
        v("m_bannerHeight", m_bannerHeight);
        v("m_bannerAutoRefresh", m_bannerAutoRefresh);
        v("m_rewardVideoWidth", m_rewardVideoWidth);
        v("m_rewardVideoHeight", m_rewardVideoHeight);
        v("m_testModeEnabled", m_testModeEnabled);
        // The time-out can be set in content under this name, in seconds.
        v("m_bidTimeoutSeconds", m_bidTimeoutSeconds);
    }

    Keys m_keys;
    // On by default, but Init in the extension also needs a non-empty app id before it starts the
    // SDK.
    bool m_enableAmazonAds = true;
    // A width or height left at 0 makes the extension load the banner without a bid, so both must
    // be set.
    int m_bannerWidth = 0;
    int m_bannerHeight = 0;
    bool m_bannerAutoRefresh = false;
    // The same rule holds for the rewarded video: 0 in either size means no bid is requested.
    int m_rewardVideoWidth = 0;
    int m_rewardVideoHeight = 0;
    bool m_testModeEnabled = false;
    // Zero or less starts no timer, and the unit's load then waits until the bid answers or fails.
    double m_bidTimeoutSeconds = 3.0;
};

}  // namespace services
