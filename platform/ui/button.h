#pragma once
// A clickable element. The UIEventSystem sends pointer down/up to the button on or
// above the Graphic under the pointer; a click is a down and an up on the same button.
// Nothing happens while it is not interactable (its own flag, a CanvasGroup up the
// tree, or the component/object being off).

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace platform::ui {

class Button : public Component {
public:
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value);
    // Own flag, groups up the tree, and active-and-enabled.
    bool IsInteractable() const;
    bool IsPressed() const { return m_pressed; }

    // Clicks as a pointer would; false (and no OnClick) when not interactable.
    bool Click();

    // Pointer handling, called by the event system.
    void PointerDown();
    void PointerUp();
    void PointerClick() { Click(); }

    // Copies the interactable flag; listeners stay with the original.
    bool CloneInto(GameObject& target) const override;

    Signal<> OnClick;
    Signal<> OnPointerDown;
    Signal<> OnPointerUp;

protected:
    void OnDisable() override { m_pressed = false; }

private:
    bool m_interactable = true;
    bool m_pressed = false;
};

}  // namespace platform::ui
