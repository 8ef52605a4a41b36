#include "game/level/level_banner.h"

#include "core/contracts/i_ads.h"
#include "platform/di/container.h"

namespace game {

void LevelBanner::Construct(platform::di::Container& container) { m_ads = container.TryResolve<core::IAds>(); }

void LevelBanner::Show() {
    if (!m_ads || m_ads->DisplayBanner()) return;
    m_subscribed = true;
    m_token = m_ads->EventBannerLoaded += [this] {
        if (!m_subscribed) return;
        m_subscribed = false;
        // Removing ourselves from inside the event is allowed by the signal.
        m_ads->EventBannerLoaded -= m_token;
        m_ads->DisplayBanner();
    };
}

void LevelBanner::Unsubscribe() {
    if (m_ads && m_subscribed) m_ads->EventBannerLoaded -= m_token;
    m_subscribed = false;
}

void LevelBanner::Hide() {
    if (m_ads) m_ads->HideBanner();
}

}  // namespace game
