/*
 * Holds the limits and switches that the ads manager reads while it runs, and binds the simple
 * ones to remote keys. The cooldown list is not bound here; it has to be filled before the
 * manager's Initialize, which builds one cooldown from each entry.
 */
#pragma once
// Settings of the ads manager, the base of every network adapter's config.

#include <memory>
#include <vector>

#include "core/ads/ad_cooldown_config.h"
#include "core/remote/remote_config.h"

namespace core {

enum class BannerPosition { Top = 1, Bottom = 2 };

class AbstractAdConfig : public RemoteConfig {
public:
    // When true, closing a rewarded video restarts the wait of the Inter cooldowns.
    bool ResetIntersAfterRewardVideo() const { return m_resetIntersAfterRewardVideo; }
    float AdsInterLoadTimeout() const { return m_adsInterLoadTimeout; }
    float AdsBannerLoadTimeout() const { return m_adsBannerLoadTimeout; }
    bool EnabledInterNeededEvent() const { return m_enabledInterNeededEvent; }
    int InterstitialReloadTimeoutSec() const { return m_interstitialReloadTimeoutSec; }
    int IntersitialReloadMaxAttempts() const { return m_interstitialReloadMaxAttempts; }
    bool EnableBannerOnStart() const { return m_enableBannerOnStart; }
    // The enum needs its core:: prefix in this class, where the method of the same name hides it.
    core::BannerPosition BannerPosition() const { return m_bannerPosition; }
    std::vector<std::shared_ptr<AdCooldownConfig>>& CooldownConfigs() { return m_cooldownConfigs; }
    const std::vector<std::shared_ptr<AdCooldownConfig>>& CooldownConfigs() const { return m_cooldownConfigs; }

    // The strings are the names remote data must use, so renaming a member is harmless but
    // changing a key cuts it off from its value.
    void RegisterRemoteFields(RemoteFields& f) override {
        f.Bool("reset_inters_cooldown_after_reward_video", m_resetIntersAfterRewardVideo);
        f.Float("ads_inter_load_timeout", m_adsInterLoadTimeout);
        f.Float("ads_banner_load_timeout", m_adsBannerLoadTimeout);
        f.Bool("enabled_inter_needed_event", m_enabledInterNeededEvent);
        f.Int("interstitial_reload_timeout", m_interstitialReloadTimeoutSec);
        f.Int("interstitial_reload_max_attempts", m_interstitialReloadMaxAttempts);
        f.Bool("enable_banner_on_start", m_enableBannerOnStart);
        f.Enum("banner_position", m_bannerPosition,
               {{"Top", core::BannerPosition::Top}, {"Bottom", core::BannerPosition::Bottom}});
    }

    // Public so editor data and tests can fill them directly.
    bool m_resetIntersAfterRewardVideo = true;
    float m_adsInterLoadTimeout = 10.0f;
    float m_adsBannerLoadTimeout = 10.0f;
    bool m_enabledInterNeededEvent = false;
    int m_interstitialReloadTimeoutSec = 5;
    // With the 5 second wait above, 100 retries mean about 500 seconds of waiting before the
    // manager gives up.
    int m_interstitialReloadMaxAttempts = 100;
    bool m_enableBannerOnStart = false;
    core::BannerPosition m_bannerPosition = core::BannerPosition::Bottom;
    // Ids must be set and unique, or Initialize throws.
    std::vector<std::shared_ptr<AdCooldownConfig>> m_cooldownConfigs;
};

}  // namespace core
