/*
 * Ties a prop to its trigger through a subscription opened in Awake and reset in OnDestroy. A
 * raised event reaches Activate, which passes only the first call on to the derived class's
 * PlayAnim. Activate plays no sound itself: PlayAnim has to call PlaySound for that.
 */
#include "game/props/base_object_with_animation.h"

#include "core/contracts/i_audio_manager.h"
#include "game/props/animation_trigger.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace game::props {

void BaseObjectWithAnimation::SetTrigger(AnimationTrigger* trigger) { m_trigger = platform::Ref<AnimationTrigger>(trigger); }

AnimationTrigger* BaseObjectWithAnimation::Trigger() const { return m_trigger.Get(); }

void BaseObjectWithAnimation::Construct(platform::di::Container& container) {
    // The audio manager may be missing; the sound methods check for null, and the prop then plays
    // silently.
    m_audio = container.TryResolve<core::IAudioManager>();
}

void BaseObjectWithAnimation::Awake() { Subscribe(); }

void BaseObjectWithAnimation::OnDestroy() { UnSubscribe(); }

void BaseObjectWithAnimation::Subscribe() {
    // The trigger is read once here, so SetTrigger has to come before Awake. A trigger set later
    // is not listened to until Subscribe runs again.
    AnimationTrigger* trigger = m_trigger.Get();
    if (!trigger) {
        platform::Log::Warning(platform::Str("Prop '", GetGameObject().Name(), "' has no trigger: nothing sets it off"));
        return;
    }
    // The callback holds a bare this, so the connection must not outlive the prop.
    m_activate = trigger->OnActivateEvent.Connect([this] { Activate(); });
}

void BaseObjectWithAnimation::UnSubscribe() { m_activate.Reset(); }

void BaseObjectWithAnimation::Activate() {
    if (m_activated) return;
    // Set before PlayAnim, so an activation arriving while PlayAnim runs is already ignored.
    m_activated = true;
    PlayAnim();
}

void BaseObjectWithAnimation::SetTriggerActive(bool active) {
    if (AnimationTrigger* trigger = m_trigger.Get()) trigger->GetGameObject().SetActive(active);
}

void BaseObjectWithAnimation::PlaySound() {
    if (m_baseDesc.SoundName.empty() || !m_audio) return;
    if (m_baseDesc.SoundDelay <= 0.0f) {
        PlaySoundNow();
        return;
    }
    // The prop may be gone (the level closed) before the delay ends: reach it by handle.
    platform::tween::DelayedCall(m_baseDesc.SoundDelay, [self = platform::Ref<BaseObjectWithAnimation>(this)] {
        if (BaseObjectWithAnimation* prop = self.Get()) prop->PlaySoundNow();
    })->SetLink(&GetGameObject());
}

void BaseObjectWithAnimation::PlaySoundNow() {
    if (m_audio) m_audio->PlaySound(m_baseDesc.SoundName, 1.0f, 0.0f);
}

}  // namespace game::props
