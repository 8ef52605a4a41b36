/*
 * InitializeSdk returns before the signal fires, so listeners learn that the start was requested,
 * not finished.
 */
#include "services/ads/applovin_waiter.h"

#include "core/ads/ads_inited_signal.h"
#include "services/ads/applovin_ad_manager.h"

namespace services {

void ApplovinWaiter::Execute() {
    m_manager.InitializeSdk();
    m_signals.TryFire(core::AdsInitedSignal(m_manager.AdSystemName()));
    Complete(true);
}

}  // namespace services
