/*
 * Ends the start-up step at once when nothing can be asked, otherwise when the lookup reports
 * back.
 */
#include "core/geo/ip_api_waiter.h"

#include "core/geo/geo_data.h"
#include "core/geo/ip_api_config.h"
#include "platform/log/log.h"
#include "platform/net/reachability.h"

namespace core {

void IpApiWaiter::Execute() {
    if (platform::net::Reachability::Current() == platform::net::NetworkReachability::NotReachable) {
        Complete(true);
        return;
    }
    if (m_config.GeoApiURL.empty()) {
        platform::Log::Info("Geo lookup: no address is set; the geo data keeps its defaults");
        Complete(true);
        return;
    }
    // Kept in a member because the HTTP callback holds only a weak pointer; without this owner the
    // answer would be dropped.
    m_request = m_requests.Create(m_config.RequestTimeout, m_config.RequestTryCount, m_config.GeoApiURL);
    m_request->Request([this] {
        platform::Log::Info(m_geo.ToString());
        Complete(true);
    });
}

}  // namespace core
