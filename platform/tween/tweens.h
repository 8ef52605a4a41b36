#pragma once
// The tween library in one include. Free functions make tweens on the manager of the
// running engine's frame scheduler (TweenManager::Current()); the engine-object ones
// use the manager of the object's own engine. Engine-object tweens set the object as
// target (the Transform, or the component) and link to it, so they die silently with it.
//
//   tween::Move(player.GetTransform(), {0, 2, 0}, 0.5f)->SetEase(Ease::OutBack);
//   tween::Fade(panelGroup, 0.0f, 0.25f)->OnComplete([&] { panel.SetActive(false); });
//   tween::RotateBy(coin, {0, 360, 0}, 1.0f)->SetLoops(-1, LoopType::Incremental);

#include <functional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/tween/ease.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"

namespace platform {
class Transform;
namespace ui {
class CanvasGroup;
class Graphic;
class RectTransform;
}  // namespace ui
}  // namespace platform

namespace platform::tween {

// With no current scheduler these log an error and hand back a tween that never runs.
template <class T>
std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                                  float duration);
std::shared_ptr<RotationTween> ToRotation(RotationTween::Getter get, RotationTween::Setter set, glm::quat end,
                                          float duration);
SequencePtr NewSequence();
TweenPtr DelayedCall(float seconds, Tween::Callback fn, bool unscaledTime = false);
int KillTarget(const void* target, bool complete = false);
int KillId(std::string_view id, bool complete = false);
int KillId(int id, bool complete = false);
int KillAll(bool complete = false);

// Transform (target: &transform, linked to its GameObject).
std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, glm::vec3 worldEnd, float duration);
std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(Transform& transform, glm::vec3 localEnd, float duration);
// To local euler angles in degrees (read from the current rotation when it starts).
std::shared_ptr<ValueTween<glm::vec3>> Rotate(Transform& transform, glm::vec3 localEulerEnd, float duration);
// Turns by euler degrees on top of the rotation it starts from; with Incremental
// loops it keeps turning.
std::shared_ptr<ValueTween<glm::vec3>> RotateBy(Transform& transform, glm::vec3 eulerDelta, float duration);
std::shared_ptr<RotationTween> RotateQuat(Transform& transform, glm::quat localEnd, float duration);
std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, glm::vec3 localEnd, float duration);
std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, float uniformEnd, float duration);

// UI (target: the component, linked to it).
std::shared_ptr<ValueTween<float>> Fade(ui::CanvasGroup& group, float alphaEnd, float duration);
std::shared_ptr<ValueTween<float>> Fade(ui::Graphic& graphic, float alphaEnd, float duration);
std::shared_ptr<ValueTween<glm::vec4>> ColorTo(ui::Graphic& graphic, glm::vec4 colorEnd, float duration);
std::shared_ptr<ValueTween<glm::vec2>> AnchorMove(ui::RectTransform& rect, glm::vec2 anchoredEnd, float duration);

namespace detail {
// Marks a tween made without a manager as dead so it never runs.
void Orphan(const TweenPtr& tween);
}  // namespace detail

template <class T>
std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                                  float duration) {
    if (TweenManager* manager = TweenManager::Current()) return manager->To<T>(std::move(get), std::move(set), end, duration);
    auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    detail::Orphan(t);
    return t;
}

}  // namespace platform::tween
