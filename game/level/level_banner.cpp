#include "game/level/level_banner.h"

#include "core/contracts/i_ads.h"
#include "platform/di/container.h"

namespace game {

void LevelBanner::Construct(platform::di::Container& container) { m_ads = container.TryResolve<core::IAds>(); }

void LevelBanner::Show() {
    if (!m_ads || m_ads->DisplayBanner()) return;
    m_waiting = m_ads->EventBannerLoaded.Connect([this] {
        // Ending ourselves from inside the event is allowed by the signal.
        m_waiting.Reset();
        m_ads->DisplayBanner();
    });
}

void LevelBanner::Unsubscribe() {
    m_waiting.Reset();
}

void LevelBanner::Hide() {
    if (m_ads) m_ads->HideBanner();
}

}  // namespace game
