/*
 * Gathers issues as the manager raises them during a mapping, then decides at the mapping's end
 * whether to log. It relies on the manager raising its update event after the issues of the same
 * pass.
 */
#include "services/remote/firebase_events_handler.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "services/remote/firebase_manager.h"

#ifndef PS_APP_VERSION
#define PS_APP_VERSION "0.0.0"
#endif

namespace services {

std::string RemoteConfigIssue::ToText() const {
    nlohmann::json parameters = nlohmann::json::array();
    for (const AffectedParameter& p : affectedParameters)
        parameters.push_back({{"ParameterName", p.ParameterName},
                              {"ReceivedValue", p.ReceivedValue},
                              {"AppliedValue", p.AppliedValue}});
    // The ordered type keeps applicationVersion ahead of the list; the entries are plain json
    // objects, whose keys come out sorted.
    const nlohmann::ordered_json issue{{"applicationVersion", applicationVersion}, {"affectedParameters", parameters}};
    // Received text may hold invalid UTF-8, on which a default dump would throw; here the bad
    // bytes are replaced.
    std::string text = issue.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

FirebaseEventsHandler::FirebaseEventsHandler(FirebaseManager& manager) {
    m_issue = manager.EventOnConfigIssue.Connect([this](const FirebaseManager::Issue& issue) {
        auto value = [&issue](const char* key) {
            const auto it = issue.find(key);
            return it == issue.end() ? std::string() : it->second;
        };
        m_affectedParameters.push_back({value("parameter_name"), value("received_value"), value("applied_value")});
    });
    m_updated = manager.EventOnConfigUpdated.Connect([this](bool isTimeOut) { OnConfigUpdated(isTimeOut); });
}

void FirebaseEventsHandler::OnConfigUpdated(bool isTimeOut) {
    // With 2 issues reported and 1 new, 3 > 2 logs all three; a following pass without issues
    // compares 3 > 3 and stays silent.
    const bool newIssues = m_affectedParameters.size() > m_reported;
    if (!isTimeOut && !newIssues) return;
    m_reported = m_affectedParameters.size();
    const RemoteConfigIssue issue{PS_APP_VERSION, m_affectedParameters};
    platform::Log::Error(platform::Str("[", ERROR_NAME, "]: ", issue.ToText()));
}

}  // namespace services
