#pragma once
// Settings of the ad mediation adapter: the SDK key, the three ad units, whether the SDK
// stays off in China, and the cooldowns the ads manager spaces ads with.
//
// JSON (resource "ApplovinAdInstaller", member "m_adConfig"):
//   {"m_keys": {"m_maxSdkKey": "", "m_rewardedlAdUnitId": {"m_androidKey": "", "m_iosKey": ""}, ...},
//    "m_isChineseDisabled": true, "m_enableBannerOnStart": false,
//    "m_cooldowns": [{"Id": "inter", "Type": "Inter", "Cooldown": 30}]}

#include <string>
#include <vector>

#include "core/ads/abstract_ad_config.h"
#include "core/ads/cross_platform_key.h"

namespace services {

class ApplovinAdConfig : public core::AbstractAdConfig {
public:
    struct Keys {
        std::string m_maxSdkKey;
        core::CrossPlatformKey m_bannerAdUnitId;
        core::CrossPlatformKey m_interstitialAdUnitId;
        core::CrossPlatformKey m_rewardedlAdUnitId;

        template <class V>
        void Visit(V& v) {
            v("m_maxSdkKey", m_maxSdkKey);
            v("m_bannerAdUnitId", m_bannerAdUnitId);
            v("m_interstitialAdUnitId", m_interstitialAdUnitId);
            v("m_rewardedlAdUnitId", m_rewardedlAdUnitId);
        }
    };

    // A cooldown as content names it; "Type" is "Inter" or "Reward".
    struct Cooldown {
        std::string Id;
        std::string Type = "Inter";
        float Seconds = 60.0f;

        template <class V>
        void Visit(V& v) {
            v("Id", Id);
            v("Type", Type);
            v("Cooldown", Seconds);
        }
    };

    const std::string& MaxSdkKey() const { return m_keys.m_maxSdkKey; }
    const std::string& RewardedAdUnitId() const { return m_keys.m_rewardedlAdUnitId.GetKey(); }
    const std::string& InterstitialAdUnitId() const { return m_keys.m_interstitialAdUnitId.GetKey(); }
    const std::string& BannerAdUnitId() const { return m_keys.m_bannerAdUnitId.GetKey(); }
    bool IsChineseDisabled() const { return m_isChineseDisabled; }
    bool VerboseLogging() const { return m_verboseLogging; }

    // Replaces the keys with the ones of the JSON text; false (keys kept) when it does not read.
    bool SetKeys(const std::string& json);
    // Makes the manager's cooldown list from m_cooldowns (an unknown type is logged and skipped).
    void BuildCooldowns();

    template <class V>
    void Visit(V& v) {
        v("m_keys", m_keys);
        v("m_isChineseDisabled", m_isChineseDisabled);
        v("m_verboseLogging", m_verboseLogging);
        v("m_enableBannerOnStart", m_enableBannerOnStart);
        v("m_interstitialReloadMaxAttempts", m_interstitialReloadMaxAttempts);
        v("m_cooldowns", m_cooldowns);
    }

    Keys m_keys;
    bool m_isChineseDisabled = true;
    bool m_verboseLogging = false;
    std::vector<Cooldown> m_cooldowns;
};

}  // namespace services
