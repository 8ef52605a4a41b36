/*
 * Offers ready-made tweens for transforms and UI components, plus free functions that forward to a
 * manager. The object shortcuts go through OnTransform or OnComponent, or repeat the same steps
 * for quaternions: they pick the manager of the object's own engine, wrap property access in a
 * getter and a setter that look the object up again on each call, then set target and link. The
 * free functions use the manager of the current scheduler instead, and have a fallback when there
 * is none.
 */
#include "platform/tween/tweens.h"

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace platform::tween {

namespace detail {
// The caller still gets a usable pointer, so chained settings work, but the tween is already dead:
// callbacks attached afterwards do not fire.
void Orphan(const TweenPtr& tween) {
    Log::Error("tween: no frame scheduler is current (no Engine running); the tween will not run");
    tween->SetLink(nullptr);
    tween->Kill();
}
}  // namespace detail

namespace {

// Goes by the object's engine, not the current scheduler, so the shortcuts do not need a current
// one.
TweenManager& ManagerOf(const GameObject& go) { return TweenManager::For(go.GetEngine().GetScheduler()); }

// Getter/setter pair on a transform that read and write nothing once its object is gone.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> OnTransform(Transform& transform, T end, float duration, Get get, Set set) {
    GameObject& go = transform.GetGameObject();
    // The closures outlive this call, so they hold a handle and not the transform reference. The
    // link is tested only before a tween moves; if a callback destroys the object during the move,
    // the null test in the setter stops the next write.
    const Handle<GameObject> handle = go.GetHandle();
    auto t = ManagerOf(go).To<T>(
        [handle, get]() -> T {
            GameObject* o = handle.Get();
            return o ? get(o->GetTransform()) : T{};
        },
        [handle, set](T v) {
            if (GameObject* o = handle.Get()) set(o->GetTransform(), v);
        },
        end, duration);
    // The target is the transform while the link is the game object, so KillTarget needs the
    // transform's address to find this tween.
    t->SetTarget(&transform).SetLink(&go);
    return t;
}

template <class C, class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> OnComponent(C& component, T end, float duration, Get get, Set set) {
    const Ref<C> ref(component);
    // The type of this call depends on C, so the template keyword is needed for To<T> to parse as
    // a template; OnTransform has no such dependency.
    auto t = ManagerOf(component.GetGameObject())
                 .template To<T>(
                     [ref, get]() -> T {
                         C* c = ref.Get();
                         return c ? get(*c) : T{};
                     },
                     [ref, set](T v) {
                         if (C* c = ref.Get()) set(*c, v);
                     },
                     end, duration);
    t->SetTarget(&component).SetLink(&component);
    return t;
}

}  // namespace

std::shared_ptr<RotationTween> ToRotation(RotationTween::Getter get, RotationTween::Setter set, glm::quat end,
                                          float duration) {
    // The arguments are moved only on the path that returns, so they are still intact for the
    // fallback below.
    if (TweenManager* manager = TweenManager::Current()) return manager->ToRotation(std::move(get), std::move(set), end, duration);
    auto t = std::make_shared<RotationTween>(std::move(get), std::move(set), end, duration);
    detail::Orphan(t);
    return t;
}

// Never returns null: without a current scheduler the caller gets a dead sequence that can still
// be built on.
SequencePtr NewSequence() {
    if (TweenManager* manager = TweenManager::Current()) return manager->CreateSequence();
    auto s = std::make_shared<Sequence>();
    detail::Orphan(s);
    return s;
}

// Unlike NewSequence and ToRotation, this returns null when no scheduler is current, so test the
// result before chaining. fn is then dropped without being called.
TweenPtr DelayedCall(float seconds, Tween::Callback fn, bool unscaledTime) {
    if (TweenManager* manager = TweenManager::Current()) return manager->DelayedCall(seconds, std::move(fn), unscaledTime);
    Log::Error("tween: DelayedCall without a current frame scheduler; it will not run");
    return nullptr;
}

// This and the other kill functions reach only the current scheduler's manager and return 0
// without one. Tweens that a shortcut put on another engine's scheduler are not touched.
int KillTarget(const void* target, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillTarget(target, complete) : 0;
}
int KillId(std::string_view id, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillId(id, complete) : 0;
}
int KillId(int id, bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillId(id, complete) : 0;
}
int KillAll(bool complete) {
    TweenManager* manager = TweenManager::Current();
    return manager ? manager->KillAll(complete) : 0;
}

// The setter writes a world position each frame, so movement of a parent during the tween is
// overridden; MoveLocal writes relative to the parent instead.
std::shared_ptr<ValueTween<glm::vec3>> Move(Transform& transform, glm::vec3 worldEnd, float duration) {
    return OnTransform<glm::vec3>(
        transform, worldEnd, duration, [](Transform& t) { return t.Position(); },
        [](Transform& t, glm::vec3 v) { t.SetPosition(v); });
}

std::shared_ptr<ValueTween<glm::vec3>> MoveLocal(Transform& transform, glm::vec3 localEnd, float duration) {
    return OnTransform<glm::vec3>(
        transform, localEnd, duration, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<glm::vec3>> Rotate(Transform& transform, glm::vec3 localEulerEnd, float duration) {
    // The tween works on three angles in degrees, and radians appear only at the quaternion
    // conversion. A quaternion does not record the angles it was made from, so the start angles
    // may differ from those last set while meaning the same orientation. Use RotateQuat to work on
    // the quaternions themselves.
    return OnTransform<glm::vec3>(
        transform, localEulerEnd, duration, [](Transform& t) { return glm::degrees(glm::eulerAngles(t.LocalRotation())); },
        [](Transform& t, glm::vec3 v) { t.SetLocalRotation(glm::quat(glm::radians(v))); });
}

std::shared_ptr<ValueTween<glm::vec3>> RotateBy(Transform& transform, glm::vec3 eulerDelta, float duration) {
    // The getter runs once, at start: it keeps the rotation to turn from.
    auto base = std::make_shared<glm::quat>(1.0f, 0.0f, 0.0f, 0.0f);
    // The getter writes base and the setter reads it, so both closures share one quaternion
    // through the shared_ptr; separate copies would leave the setter at identity. Each frame is
    // computed from base and not from the current rotation, so rounding does not build up.
    return OnTransform<glm::vec3>(
        transform, eulerDelta, duration,
        [base](Transform& t) {
            *base = t.LocalRotation();
            // Starting from zero makes the animated value the turn so far. From 30 degrees about y
            // with a delta of (0, 90, 0), a value of (0, 45, 0) shows 75 degrees and the end is
            // 120. The product has base on the left, so the turn is about the axes of the starting
            // rotation.
            return glm::vec3(0.0f);
        },
        [base](Transform& t, glm::vec3 v) { t.SetLocalRotation(glm::normalize(*base * glm::quat(glm::radians(v)))); });
}

// RotationTween is not a ValueTween, so OnTransform cannot make it and its handle, target and link
// steps are repeated here. Keep the two in line when changing either.
std::shared_ptr<RotationTween> RotateQuat(Transform& transform, glm::quat localEnd, float duration) {
    GameObject& go = transform.GetGameObject();
    const Handle<GameObject> handle = go.GetHandle();
    auto t = ManagerOf(go).ToRotation(
        [handle] {
            GameObject* o = handle.Get();
            return o ? o->GetTransform().LocalRotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        },
        [handle](glm::quat q) {
            if (GameObject* o = handle.Get()) o->GetTransform().SetLocalRotation(q);
        },
        localEnd, duration);
    t->SetTarget(&transform).SetLink(&go);
    return t;
}

std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, glm::vec3 localEnd, float duration) {
    return OnTransform<glm::vec3>(
        transform, localEnd, duration, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, glm::vec3 v) { t.SetLocalScale(v); });
}

std::shared_ptr<ValueTween<glm::vec3>> Scale(Transform& transform, float uniformEnd, float duration) {
    return Scale(transform, glm::vec3(uniformEnd), duration);
}

std::shared_ptr<ValueTween<float>> Fade(ui::CanvasGroup& group, float alphaEnd, float duration) {
    return OnComponent<ui::CanvasGroup, float>(
        group, alphaEnd, duration, [](ui::CanvasGroup& g) { return g.Alpha(); },
        [](ui::CanvasGroup& g, float a) { g.SetAlpha(a); });
}

std::shared_ptr<ValueTween<float>> Fade(ui::Graphic& graphic, float alphaEnd, float duration) {
    return OnComponent<ui::Graphic, float>(
        graphic, alphaEnd, duration, [](ui::Graphic& g) { return g.Color().a; },
        [](ui::Graphic& g, float a) {
            // The colour is read afresh on each write and only alpha is replaced, so red, green
            // and blue can be changed by other code while the fade runs.
            glm::vec4 c = g.Color();
            c.a = a;
            g.SetColor(c);
        });
}

// Writes all four channels, alpha included. Alongside a Fade on the same graphic, whichever tween
// runs later in the frame decides the alpha.
std::shared_ptr<ValueTween<glm::vec4>> ColorTo(ui::Graphic& graphic, glm::vec4 colorEnd, float duration) {
    return OnComponent<ui::Graphic, glm::vec4>(
        graphic, colorEnd, duration, [](ui::Graphic& g) { return g.Color(); },
        [](ui::Graphic& g, glm::vec4 c) { g.SetColor(c); });
}

// Linked to the RectTransform component itself, not its game object, so removing the component is
// enough to end the tween silently.
std::shared_ptr<ValueTween<glm::vec2>> AnchorMove(ui::RectTransform& rect, glm::vec2 anchoredEnd, float duration) {
    return OnComponent<ui::RectTransform, glm::vec2>(
        rect, anchoredEnd, duration, [](ui::RectTransform& r) { return r.AnchoredPosition(); },
        [](ui::RectTransform& r, glm::vec2 v) { r.SetAnchoredPosition(v); });
}

}  // namespace platform::tween
