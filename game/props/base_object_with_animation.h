#pragma once
// The base of the props that a trigger on the track sets off. At creation it listens to its
// trigger (a prop without one logs and never plays by itself); the first activation of a
// level plays the prop's animation and any later one is ignored, so a squad of fifty
// entering the volume plays it once. The prop's sound plays at once or after its delay; a
// delayed sound whose prop is gone by then is dropped.

#include <string>

#include "core/ui/injectable_component.h"
#include "platform/common/subscription.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace core {
class IAudioManager;
}

namespace game::props {

class AnimationTrigger;

struct BaseObjectWithAnimationDesc {
    std::string SoundName;    // empty: silent
    float SoundDelay = -1.0f;  // seconds; 0 or less plays at once
};

class BaseObjectWithAnimation : public platform::Component, public core::IInjectableComponent {
public:
    explicit BaseObjectWithAnimation(BaseObjectWithAnimationDesc desc) : m_baseDesc(std::move(desc)) {}

    void SetTrigger(AnimationTrigger* trigger);
    AnimationTrigger* Trigger() const;
    void Construct(platform::di::Container& container) override;

    // What the trigger calls: plays the animation on the first call of the level only.
    void Activate();
    bool IsActivated() const { return m_activated; }

    // The animation itself (also callable directly, e.g. by a test or a level script).
    virtual void PlayAnim() = 0;
    virtual void Subscribe();
    virtual void UnSubscribe();

    void PlaySound();

protected:
    // The creation hook: subscribes.
    void Awake() override;
    // The destruction hook: unsubscribes.
    void OnDestroy() override;

    // The trigger's object switched on or off; nothing without a trigger.
    void SetTriggerActive(bool active);

private:
    void PlaySoundNow();

    BaseObjectWithAnimationDesc m_baseDesc;
    platform::Ref<AnimationTrigger> m_trigger;
    core::IAudioManager* m_audio = nullptr;
    platform::Subscription m_activate;
    bool m_activated = false;
};

}  // namespace game::props
