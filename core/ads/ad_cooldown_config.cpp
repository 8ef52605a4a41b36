#include "core/ads/ad_cooldown_config.h"

#include "platform/rx/rx.h"

namespace core {

namespace {
void DisposeTimer(platform::DisposablePtr& timer) {
    if (timer) timer->Dispose();
    timer.reset();
}
}  // namespace

AdCooldown::~AdCooldown() { DisposeTimer(m_timer); }

void AdCooldown::StartCooldown() {
    DisposeTimer(m_timer);
    if (m_config->Cooldown() <= 0.0f) {
        m_completed = true;
        return;
    }
    m_completed = false;
    m_timer = platform::rx::Observable::Timer(m_config->Cooldown()).Subscribe([this](int64_t) { StopCooldown(); });
}

void AdCooldown::StopCooldown() {
    DisposeTimer(m_timer);
    m_completed = true;
}

const char* ToString(AdType type) { return type == AdType::Inter ? "Inter" : "Reward"; }

}  // namespace core
