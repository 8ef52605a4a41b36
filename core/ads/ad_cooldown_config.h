#pragma once
// One cooldown that spaces ads of a type out: its config asset and its run-time state.

#include <memory>
#include <string>

#include "core/contracts/i_ads.h"
#include "core/remote/remote_config.h"
#include "platform/common/disposable.h"
#include "platform/common/subscription.h"

namespace core {

class AdCooldownConfig : public RemoteConfig, public IAttributeSuffix {
public:
    AdCooldownConfig() = default;
    AdCooldownConfig(std::string id, AdType adsType, float cooldown)
        : m_id(std::move(id)), m_adsType(adsType), m_cooldown(cooldown) {}

    const std::string& Id() const { return m_id; }
    AdType AdsType() const { return m_adsType; }
    float Cooldown() const { return m_cooldown; }
    void SetCooldown(float seconds) { m_cooldown = seconds; }

    // "ad_cooldown_value_<id>": every cooldown has its own remote length.
    std::string RemoteFieldSuffix() const override { return m_id; }
    void RegisterRemoteFields(RemoteFields& fields) override {
        fields.Float("ad_cooldown_value", m_cooldown, /*applySuffix=*/true);
    }

private:
    std::string m_id;
    AdType m_adsType = AdType::Inter;
    float m_cooldown = 60.0f;
};

// Not completed at creation: nothing is served until the cooldown was restarted and
// ran out, or was stopped.
class AdCooldown {
public:
    explicit AdCooldown(std::shared_ptr<AdCooldownConfig> config) : m_config(std::move(config)) {}
    AdCooldown(const AdCooldown&) = delete;
    AdCooldown& operator=(const AdCooldown&) = delete;

    const AdCooldownConfig& Config() const { return *m_config; }
    bool CooldownCompleted() const { return m_completed; }

    // A fresh timer of the full length; a length of 0 completes at once.
    void StartCooldown();
    void StopCooldown();

private:
    std::shared_ptr<AdCooldownConfig> m_config;
    bool m_completed = false;
    platform::Subscription m_timer;
};

const char* ToString(AdType type);

}  // namespace core
