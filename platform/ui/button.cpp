/*
 * Turns pointer calls into signals, with a pressed flag carrying state from down to up.
 */
#include "platform/ui/button.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas_group.h"

namespace platform::ui {

bool Button::CloneInto(GameObject& target) const {
    target.AddComponent<Button>().m_interactable = m_interactable;
    return true;
}

void Button::SetInteractable(bool value) {
    m_interactable = value;
    // Dropping the press here means the PointerUp that follows raises nothing.
    if (!value) m_pressed = false;
}

bool Button::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::EffectiveInteractable(GetGameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    OnClick.Raise();
    return true;
}

void Button::PointerDown() {
    if (!IsInteractable()) return;
    m_pressed = true;
    OnPointerDown.Raise();
}

// The flag is cleared before the signal, so listeners already see the button released. An up
// without an accepted down stays silent.
void Button::PointerUp() {
    const bool was = m_pressed;
    m_pressed = false;
    if (was) OnPointerUp.Raise();
}

}  // namespace platform::ui
