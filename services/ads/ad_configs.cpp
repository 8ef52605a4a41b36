// The JSON readers of the ads configs live here, out of the headers.
#include <memory>

#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "services/ads/amazon_ad_config.h"
#include "services/ads/applovin_ad_config.h"

namespace services {

namespace {

// Shared by both configs: works for a Keys type that can be default-constructed and that the JSON
// serializer can fill. The owner's name is used just for the log line.
template <class Keys>
bool ReadKeys(const std::string& json, Keys& keys, const char* owner) {
    // Parsed into a fresh object, so text that fails halfway leaves the current keys untouched.
    Keys read;
    const auto result = platform::json::FromText(json, read);
    if (!result.Ok()) {
        platform::Log::Error(platform::Str(owner, ": the keys do not read (", result.Message(), "); kept"));
        return false;
    }
    // The whole set is swapped in; nothing of the old keys is merged into the new ones.
    keys = std::move(read);
    return true;
}

}  // namespace

bool ApplovinAdConfig::SetKeys(const std::string& json) { return ReadKeys(json, m_keys, "ApplovinAdConfig"); }
bool AmazonAdConfig::SetKeys(const std::string& json) { return ReadKeys(json, m_keys, "AmazonAdConfig"); }

// Starts from an empty list, so calling it again rebuilds the cooldowns instead of doubling them.
void ApplovinAdConfig::BuildCooldowns() {
    m_cooldownConfigs.clear();
    for (const Cooldown& cooldown : m_cooldowns) {
        core::AdType type;
        // The match is exact and case-sensitive: "Inter" is taken, while "inter" ends in the
        // skipping branch.
        if (cooldown.Type == "Inter") {
            type = core::AdType::Inter;
        } else if (cooldown.Type == "Reward") {
            type = core::AdType::Reward;
        } else {
            platform::Log::Error(platform::Str("ApplovinAdConfig: cooldown '", cooldown.Id, "' has the unknown type '",
                                               cooldown.Type, "'; skipped"));
            continue;
        }
        m_cooldownConfigs.push_back(std::make_shared<core::AdCooldownConfig>(cooldown.Id, type, cooldown.Seconds));
    }
}

}  // namespace services
