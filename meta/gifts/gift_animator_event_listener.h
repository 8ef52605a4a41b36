#pragma once
// On a gift's animated object: the gift's open animation calls OnGiftOpenFinished at its
// end (a clip event), which is raised on to the panel.

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace meta {

class GiftAnimatorEventListener final : public platform::Component {
public:
    static constexpr const char* OpenFinishedMethod = "OnGiftOpenFinished";

    platform::Signal<> OnGiftOpenFinishedEvent;

    void OnGiftOpenFinished() {
        if (OnGiftOpenFinishedEvent.HasSubscribers()) OnGiftOpenFinishedEvent.Raise();
    }

    void Awake() override;
    void OnDestroy() override;

private:
    platform::SignalToken m_token{};
};

}  // namespace meta
