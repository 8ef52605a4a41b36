/*
 * Runs one timer per cooldown: starting it blocks the ad until the time passes, and stopping it,
 * early or from the timer, allows the ad.
 */
#include "core/ads/ad_cooldown_config.h"

#include "platform/rx/rx.h"

namespace core {

void AdCooldown::StartCooldown() {
    m_timer.Reset();
    // Zero or less means no wait.
    if (m_config->Cooldown() <= 0.0f) {
        m_completed = true;
        return;
    }
    m_completed = false;
    m_timer = platform::rx::Observable::Timer(m_config->Cooldown()).Subscribe([this](int64_t) { StopCooldown(); });
}

void AdCooldown::StopCooldown() {
    m_timer.Reset();
    m_completed = true;
}

const char* ToString(AdType type) { return type == AdType::Inter ? "Inter" : "Reward"; }

}  // namespace core
