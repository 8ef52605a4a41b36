#pragma once
// Collects the remote values that could not be applied and logs them as one
// "[remote_config_issue]: " error after a mapping that had issues or timed out. The list
// grows for the whole run, so each report holds every issue so far.

#include <string>
#include <vector>

#include "platform/common/subscription.h"
#include "platform/di/inject.h"

namespace services {

class FirebaseManager;

struct AffectedParameter {
    std::string ParameterName;
    std::string ReceivedValue;
    std::string AppliedValue;
};

struct RemoteConfigIssue {
    std::string applicationVersion;
    std::vector<AffectedParameter> affectedParameters;
    // Compact JSON, all in lower case.
    std::string ToText() const;
};

class FirebaseEventsHandler {
public:
    static constexpr const char* ERROR_NAME = "remote_config_issue";
    using Inject = platform::di::Inject<FirebaseManager>;
    explicit FirebaseEventsHandler(FirebaseManager& manager);

    const std::vector<AffectedParameter>& AffectedParameters() const { return m_affectedParameters; }

private:
    void OnConfigUpdated(bool isTimeOut);

    std::vector<AffectedParameter> m_affectedParameters;
    size_t m_reported = 0;
    platform::Subscription m_updated;
    platform::Subscription m_issue;
};

}  // namespace services
