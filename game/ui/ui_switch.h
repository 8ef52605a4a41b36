#pragma once
// An on/off switch: a Button on the same object flips it, a child object (the knob or
// check mark) shows while it is on. The owner sets the start value without a
// notification and listens to OnValueChanged for the player's changes.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/signal/signal.h"

namespace platform {
class GameObject;
}

namespace game {

class UiSwitch final : public platform::Component {
public:
    // Editor data: shown while on.
    platform::Handle<platform::GameObject> m_onMark;

    bool IsOn() const { return m_isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void Toggle() { SetIsOn(!m_isOn); }

    platform::Signal<bool> OnValueChanged;

private:
    void Refresh();
    bool m_isOn = false;
};

}  // namespace game
