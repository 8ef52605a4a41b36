/*
 * Subscribes to the clip event on Awake and keeps the token, which OnDestroy hands back to
 * unsubscribe.
 */
#include "meta/gifts/gift_animator_event_listener.h"

#include "platform/anim/animation_event_receiver.h"
#include "platform/engine/game_object.h"

namespace meta {

void GiftAnimatorEventListener::Awake() {
    m_token = platform::anim::AnimationEventReceiver::On(GetGameObject())
                  .RegisterEvent(OpenFinishedMethod, [this](const platform::anim::EventArg&) { OnGiftOpenFinished(); });
}

void GiftAnimatorEventListener::OnDestroy() {
    // The receiver is looked up again because it may already be gone during teardown.
    if (auto* receiver = GetGameObject().GetComponent<platform::anim::AnimationEventReceiver>())
        receiver->UnregisterEvent(OpenFinishedMethod, m_token);
}

}  // namespace meta
