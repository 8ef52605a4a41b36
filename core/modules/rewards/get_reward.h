#pragma once
// A scene component that grants a reward to the user: the reward's new item goes into the
// user's items (merged with an owned one of the same id, equipped in place of the same
// class when it is equipable) and the user is saved. Coins shown to the player are
// credited through the coins' fly-in instead; this announces nothing.

#include <string_view>

#include "core/ui/injectable_component.h"
#include "platform/engine/component.h"

namespace core {

class IAnalytics;
class RewardConfig;
class User;

class GetReward : public platform::Component, public IInjectableComponent {
public:
    void Construct(platform::di::Container& container) override;
    void SetServices(User* user, IAnalytics* analytics) {
        m_user = user;
        m_analytics = analytics;
    }

    // Without a user, or for a reward that gives no item, logs and grants nothing.
    virtual void Apply(const RewardConfig& config);
    // The same grant; the placement names where it was given, for reports.
    virtual void Apply(const RewardConfig& config, std::string_view placement);

    // The services come through Construct on the copy.
    bool CloneInto(platform::GameObject& target) const override;

private:
    User* m_user = nullptr;
    IAnalytics* m_analytics = nullptr;
};

}  // namespace core
