/*
 * Desktop bodies for the attribution, social and remote-config analytics interfaces: calls are
 * answered locally and at most leave a debug log line. Attribution event and revenue lines depend
 * on the flag that SetDebug stores, while the social and remote-config lines are logged on each
 * call. ToText and the conversion parser do real work, turning variant values and JSON into text.
 */
#include <nlohmann/json.hpp>

#include "platform/analytics/analytics_values.h"
#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/remote_config_analytics.h"
#include "platform/analytics/social_sdk.h"
#include "platform/log/log.h"
#include "platform/text/format.h"

namespace platform::analytics {
namespace {

#ifdef NDEBUG
constexpr bool kDebugBuild = false;
#else
constexpr bool kDebugBuild = true;
#endif

}  // namespace

// The visitor passes the value on with its concrete type, so a new alternative in Value also needs
// a text::ToText that accepts it.
std::string ToText(const Value& value) {
    return std::visit([](const auto& v) -> std::string { return text::ToText(v); }, value);
}

void DesktopAttributionSdk::SetDebug(bool on) { m_debug = on && kDebugBuild; }

// The key and the store id are not logged.
void DesktopAttributionSdk::Init(const std::string&, const std::string&, ConversionListener) {
    Log::Debug("Attribution (desktop): initialised; no conversion data on this platform");
}

void DesktopAttributionSdk::Start() { Log::Debug("Attribution (desktop): started"); }

void DesktopAttributionSdk::SendEvent(const std::string& name, const TextMap& values) {
    if (m_debug) Log::Debug(Str("Attribution (desktop) event: ", name, " (", values.size(), " values)"));
}

TextMap DesktopAttributionSdk::ConversionDataToDictionary(const std::string& json) const {
    TextMap map;
    // With exceptions off, malformed text parses to a discarded value, which is not an object, so
    // bad input and a JSON array both give an empty map. Strings lose their quotes; a number 3
    // becomes the text "3".
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return map;
    for (const auto& [key, value] : document.items())
        map[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return map;
}

void DesktopAttributionSdk::StartAdRevenue(bool debug) {
    Log::Debug(Str("Attribution (desktop): ad-revenue connector started", debug && kDebugBuild ? " (debug)" : ""));
}

void DesktopAttributionSdk::LogAdRevenue(const AdRevenue& revenue) {
    if (m_debug) Log::Debug(Str("Attribution (desktop) ad revenue: ", revenue.NetworkName, " ", revenue.Revenue, " ",
                                revenue.Currency));
}

void DesktopSocialSdk::Init(std::function<void()> onInit, std::function<void(bool)>) {
    // Set before the callback, so onInit already sees IsInitialized() as true. The hide callback
    // is dropped and never runs.
    m_initialized = true;
    if (onInit) onInit();
}

void DesktopSocialSdk::LogAppEvent(const std::string& name, std::optional<double>, const Values& parameters) {
    Log::Debug(Str("Social (desktop) app event: ", name, " (", parameters.size(), " parameters)"));
}

void DesktopRemoteConfigAnalytics::SetUserProperty(const std::string& name, const std::string&) {
    Log::Debug(Str("Remote-config analytics (desktop): user property ", name));
}

void DesktopRemoteConfigAnalytics::LogEvent(const std::string& name, const std::vector<TypedParameter>& parameters) {
    Log::Debug(Str("Remote-config analytics (desktop) event: ", name, " (", parameters.size(), " parameters)"));
}

}  // namespace platform::analytics
