#pragma once
// The first start-up step (order -100): the geo lookup. It never fails the start-up:
// without a network, without an address, or after the last failed try, GeoData keeps its
// defaults and the step completes with success.

#include <memory>

#include "core/contracts/abstract_waiter.h"
#include "core/geo/geo_request.h"
#include "platform/di/inject.h"

namespace core {

class GeoData;
struct IpApiConfig;

class IpApiWaiter final : public AbstractWaiter {
public:
    using Inject = platform::di::Inject<ActionCommand::Factory, IpApiConfig, GeoData, GeoRequest::Factory>;

    IpApiWaiter(ActionCommand::Factory& actions, IpApiConfig& config, GeoData& geo, GeoRequest::Factory& requests)
        : AbstractWaiter(actions), m_config(config), m_geo(geo), m_requests(requests) {}

    int32_t Order() const override { return -100; }
    const std::shared_ptr<GeoRequest>& Request() const { return m_request; }

protected:
    void Execute() override;

private:
    IpApiConfig& m_config;
    GeoData& m_geo;
    GeoRequest::Factory& m_requests;
    std::shared_ptr<GeoRequest> m_request;
};

}  // namespace core
