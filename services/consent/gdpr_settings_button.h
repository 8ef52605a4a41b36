#pragma once
// The privacy settings button of the game's UI: shown only once the player has accepted
// the privacy policy; its click opens the privacy settings window.

#include "core/ui/injectable_component.h"
#include "platform/common/subscription.h"
#include "platform/engine/component.h"

namespace services {

class GdprRoot;

class GDPRSettingsButton : public platform::Component, public core::IInjectableComponent {
public:
    void Construct(platform::di::Container& container) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    GdprRoot* m_root = nullptr;
    platform::Subscription m_click;
};

}  // namespace services
