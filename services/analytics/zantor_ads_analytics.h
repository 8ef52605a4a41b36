#pragma once
// The analytics hub: every event of the game goes through it (it is the bound
// IAnalytics). It adds the default parameters and offers each event to the registered
// sinks, one per analytics service, in registration order; consent changes go to every
// sink. One hub per project container: it lives and ends with it.

#include <string_view>
#include <vector>

#include "core/contracts/i_analytics.h"
#include "platform/common/disposable.h"
#include "platform/di/inject.h"

namespace platform::di {
class Container;
}

namespace services {

class AnalyticsManager;

class ZantorAdsAnalytics final : public core::IAnalytics, public platform::IDisposable {
public:
    using Inject = platform::di::Inject<platform::di::Optional<core::AnalyticsStatus>>;

    explicit ZantorAdsAnalytics(const core::AnalyticsStatus* status = nullptr);

    // The hub of that project container (null when it has none).
    static ZantorAdsAnalytics* Instance(platform::di::Container& container);

    // The first default-parameter filler: the dictionary it is given.
    static core::AnalyticsParameters SetDefaultParameters(core::AnalyticsParameters parameters) { return parameters; }

    void RegisterAnalyticsManager(AnalyticsManager& manager);
    void UnregisterAnalyticsManager(AnalyticsManager& manager);

    std::vector<Filler>& ParametersFiller() override { return m_fillers; }
    void CustomEvent(const std::string& eventName, const core::AnalyticsParameters* parameters,
                     core::AnalyticsType analyticsType, bool trackDefaultParams) override;
    void CustomEvent(const core::AnalyticsEvent& analyticsEvent, core::AnalyticsType analyticsType,
                     bool trackDefaultParams) override;
    void OnShareAnalyticsDataValueSet(core::AnalyticsStatus status) override;
    core::AnalyticsType DestinationOf(std::string_view eventName) const override;

    core::AnalyticsStatus SendStatus() const { return m_sendStatus; }
    const std::vector<AnalyticsManager*>& Managers() const { return m_managers; }

    // Sinks still registered are let go: the container ends them too.
    void Dispose() override { m_managers.clear(); }

private:
    void Offer(const core::AnalyticsEvent& event, core::AnalyticsType analyticsType);

    std::vector<AnalyticsManager*> m_managers;
    std::vector<Filler> m_fillers;
    core::AnalyticsStatus m_sendStatus = core::AnalyticsStatus::Enabled;
};

}  // namespace services
