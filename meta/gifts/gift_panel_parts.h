#pragma once
// What both gift panels are built from: a gift (its animated box, the host of the reward
// model, the particles and the scale curve of its entrance) and a button with its animator.

#include <functional>

#include "platform/anim/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class ParticleSystem;
}
namespace platform::anim {
class Animator;
}
namespace platform::ui {
class Button;
}
namespace core {
class UI3DObject;
}

namespace meta {

class GiftAnimatorEventListener;

struct GiftPanelItem {
    platform::Ref<platform::anim::Animator> animator;
    platform::Ref<GiftAnimatorEventListener> eventListener;
    platform::Ref<core::UI3DObject> reward3DObject;
    platform::Ref<platform::ParticleSystem> openGiftParticleSystem;
    platform::Ref<platform::ParticleSystem> openEpicGiftParticleSystem;
    platform::Handle<platform::GameObject> transform;
    platform::Handle<platform::GameObject> viewRootTransform;
    platform::anim::AnimationCurve scaleCurve;
};

struct GiftPanelButton {
    platform::Ref<platform::ui::Button> button;
    platform::Ref<platform::anim::Animator> animator;
};

// A panel's delayed step: starting it again replaces the one waiting.
struct GiftPanelRoutine {
    platform::tween::TweenPtr tween;
    void Start(float delay, std::function<void()> step);
    void Stop();
    bool Running() const;
};

}  // namespace meta
