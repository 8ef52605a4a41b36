#pragma once
// What both gift panels are built from: a gift (its animated box, the host of the reward
// model, the particles and the scale curve of its entrance) and a button with its animator.

#include <functional>
#include <initializer_list>

#include "platform/anim/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween.h"

namespace platform {
class ParticleSystem;
}
namespace platform::assets {
class AssetHandle;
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

// A button on the screen: it exists and its object is switched on.
bool IsShown(const GiftPanelButton& button);
// The shown buttons' animators leave their "active" state; with `reset`, they also go
// back to their first state.
void DeactivateAnimators(std::initializer_list<GiftPanelButton*> buttons, bool reset);

// One frame of a gift's entrance: its scale follows the curve (times `ratio`) while
// `time` runs through the curve's length; `time` becomes -1 once it has.
void StepEntranceScale(const GiftPanelItem& gift, float& time, float ratio, float deltaTime);

// A loaded reward model made under its host on the UI3D layer, in place of the one
// before; none when the host is gone or the load failed.
platform::GameObject* PlaceRewardModel(const platform::Ref<core::UI3DObject>& host, platform::assets::AssetHandle& handle);

}  // namespace meta
