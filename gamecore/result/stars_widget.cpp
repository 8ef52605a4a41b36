/*
 * Shows a row of stars, lighting the earned ones at once or one after another, and lets a star
 * element be copied onto another object. A star switches two lists of objects against each other
 * and fires an animator trigger, with at most one delayed show pending. For copying, references
 * inside the element are turned into name paths, which the copy's Awake resolves against its own
 * children; references outside it are shared as they are.
 */
#include "gamecore/result/stars_widget.h"

#include "core/ui/utils/transform_extension.h"
#include "platform/engine/engine.h"

namespace gamecore {

bool ViewElement::IsActive() const {
    // The first active object alone answers for the element; with an empty list, or once that
    // object is gone, it reads as inactive.
    if (m_activeObjects.empty()) return false;
    const auto* first = m_activeObjects.front().Get();
    return first && first->ActiveSelf();
}

void ViewElement::SetIsActive(bool isActive) {
    for (const auto& object : m_activeObjects)
        if (auto* o = object.Get()) o->SetActive(isActive);
    for (const auto& object : m_inactiveObjects)
        if (auto* o = object.Get()) o->SetActive(!isActive);
}

std::optional<std::string> ViewElement::PathBelow(const platform::GameObject* object) const {
    if (!object) return std::nullopt;
    std::string path;
    for (const platform::Transform* t = &object->GetTransform(); t; t = t->Parent()) {
        // Walking up from the object, names are put in front until this element is met: Glow
        // inside Body gives "Body/Glow". The element itself gives an empty path, which differs
        // from no path at all.
        if (t == &GetTransform()) return path;
        path = path.empty() ? t->GetGameObject().Name() : t->GetGameObject().Name() + "/" + path;
    }
    return std::nullopt;  // not below this element: the copy keeps the reference
}

platform::GameObject* ViewElement::FindBelow(const std::string& path) const {
    // The counterpart of the empty path from PathBelow: it means the element's own object.
    if (path.empty()) return &GetGameObject();
    auto* found = GetTransform().Find(path);
    return found ? &found->GetGameObject() : nullptr;
}

void ViewElement::CopyViewTo(ViewElement& copy) const {
    const auto copyList = [this](const auto& from, auto& handles, auto& paths) {
        for (const auto& handle : from) {
            // A path makes the copy point at its own child; keeping the handle would have it
            // switch the source element's objects.
            if (auto path = PathBelow(handle.Get())) paths.push_back(*path);
            else handles.push_back(handle);
        }
    };
    copyList(m_activeObjects, copy.m_activeObjects, copy.m_activePaths);
    copyList(m_inactiveObjects, copy.m_inactiveObjects, copy.m_inactivePaths);
}

bool ViewElement::CloneInto(platform::GameObject& target) const {
    CopyViewTo(target.AddComponent<ViewElement>());
    return true;
}

void ViewElement::Awake() {
    // Taking the paths out leaves the list empty, so running this again adds no object twice. A
    // path that finds nothing is dropped.
    for (const auto& path : std::exchange(m_activePaths, {}))
        if (auto* object = FindBelow(path)) m_activeObjects.push_back(object->GetHandle());
    for (const auto& path : std::exchange(m_inactivePaths, {}))
        if (auto* object = FindBelow(path)) m_inactiveObjects.push_back(object->GetHandle());
}

void UIStarElement::SetTrigger(const char* trigger) {
    if (auto* animator = m_animator.Get()) animator->SetTrigger(trigger);
}

void UIStarElement::ShowNow() {
    SetIsActive(true);
    SetTrigger(kShow);
}

void UIStarElement::Show(float delay) {
    // A show still waiting is cancelled first, otherwise the star would be triggered twice.
    if (m_pending) StopRoutine(std::exchange(m_pending, {}));
    if (delay <= 0.0f) {
        ShowNow();
        return;
    }
    m_pending = StartRoutine(ShowAfter(delay));
}

platform::Routine UIStarElement::ShowAfter(float delay) {
    co_await platform::WaitSeconds{delay};
    // Cleared before showing, because this routine is about to end and a later call must not try
    // to stop it.
    m_pending = {};
    ShowNow();
}

void UIStarElement::ShowForce() {
    if (m_pending) StopRoutine(std::exchange(m_pending, {}));
    SetIsActive(true);
    SetTrigger(kShowForce);
}

void UIStarElement::HideForce() {
    // Without this, a delayed show started earlier would light the star again after it was hidden.
    if (m_pending) StopRoutine(std::exchange(m_pending, {}));
    SetIsActive(false);
    SetTrigger(kHideForce);
}

bool UIStarElement::CloneInto(platform::GameObject& target) const {
    auto& copy = target.AddComponent<UIStarElement>();
    CopyViewTo(copy);
    if (auto* animator = m_animator.Get()) copy.m_animatorPath = PathBelow(&animator->GetGameObject());
    // No path means the animator is outside this element or absent, so the copy takes the same
    // reference.
    if (!copy.m_animatorPath) copy.m_animator = m_animator;
    return true;
}

void UIStarElement::Awake() {
    // The base call has to stay: it resolves the object lists, and this override adds only the
    // animator.
    ViewElement::Awake();
    if (!m_animatorPath) return;
    if (auto* object = FindBelow(*std::exchange(m_animatorPath, std::nullopt)))
        m_animator = platform::Ref<platform::anim::Animator>(object->GetComponent<platform::anim::Animator>());
}

std::vector<UIStarElement*> StarsWidget::Stars() const {
    std::vector<UIStarElement*> stars;
    auto* group = m_curveLayoutGroup.Get();
    if (!group) return stars;
    auto& transform = group->GetTransform();
    // Starts at the second child, so the group's first child is never treated as a star. Inactive
    // children and those without a star component are left out too, which keeps the indices free
    // of gaps.
    for (size_t i = 1; i < transform.ChildCount(); ++i) {
        auto& child = transform.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        if (auto* star = child.GetComponent<UIStarElement>()) stars.push_back(star);
    }
    return stars;
}

void StarsWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    auto* group = m_curveLayoutGroup.Get();
    if (!group || !Data()) return;
    const StarsWidgetData& record = *Data();
    // The children are brought to the wanted number before the layout is updated and the stars are
    // collected, as both work on the children present at that moment.
    core::ui::TransformExtension::SetChildrenCount(group->GetTransform(), record.AllStarsCount);
    group->UpdateLayout();
    const auto stars = Stars();
    for (size_t i = 0; i < stars.size(); ++i) {
        UIStarElement& star = *stars[i];
        // With 2 active stars out of 3, indices 0 and 1 are shown and index 2 is hidden. A count
        // above the number of stars simply lights them all.
        if (static_cast<int>(i) >= record.ActiveStarsCount) {
            star.HideForce();
            continue;
        }
        // Delays grow by index: with a base of 0.5 and a step of 0.2, the third star waits 0.5 +
        // 0.2 * 2 = 0.9 seconds.
        if (record.IsAnimate) star.Show(m_animationStarsDelay + m_animationStarDelay * static_cast<float>(i));
        else star.ShowForce();
    }
}

}  // namespace gamecore
