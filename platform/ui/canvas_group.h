#pragma once
// Fades and locks a whole UI subtree: Alpha multiplies down the hierarchy, and a group
// that is not interactable or does not block raycasts switches that off for everything
// below it, until a group with IgnoreParentGroups.

#include "platform/engine/component.h"

namespace platform::ui {

class CanvasGroup : public Component {
public:
    float Alpha() const { return m_alpha; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    // What the groups on the object and its ancestors add up to (1 / true without any).
    // Groups on disabled components count as absent.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

    bool CloneInto(GameObject& target) const override;

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace platform::ui
