/*
 * Combines the settings of the enabled groups on an object and its ancestors. One upward walk
 * serves the three queries, which start from the neutral value (1 or true) and differ only in how
 * they fold each group in.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/engine/game_object.h"

namespace platform::ui {

bool CanvasGroup::CloneInto(GameObject& target) const {
    auto& c = target.AddComponent<CanvasGroup>();
    c.m_alpha = m_alpha;
    c.m_interactable = m_interactable;
    c.m_blocksRaycasts = m_blocksRaycasts;
    c.m_ignoreParentGroups = m_ignoreParentGroups;
    return true;
}

namespace {

// Calls visit(group) for each enabled group from the object up, stopping after one
// that ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    // Starts at the object itself, so its own groups count too.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!group->Enabled()) continue;
            visit(*group);
            // Only noted here, so the other groups on the same object are still visited before the
            // walk ends.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

// The comparison is false for NaN, which sends it to 0.
void CanvasGroup::SetAlpha(float alpha) { m_alpha = alpha > 0.0f ? std::min(alpha, 1.0f) : 0.0f; }

// Two nested groups at 0.5 give 0.25.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.Alpha(); });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.Interactable(); });
    return result;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { result = result && g.BlocksRaycasts(); });
    return result;
}

}  // namespace platform::ui
