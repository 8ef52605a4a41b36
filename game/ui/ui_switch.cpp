/*
 * Stores the on/off value and mirrors it on the mark object; both setters end in Refresh, but only
 * SetIsOn notifies listeners.
 */
#include "game/ui/ui_switch.h"

#include "platform/engine/game_object.h"

namespace game {

void UiSwitch::SetIsOn(bool value) {
    if (m_isOn == value) return;
    SetIsOnWithoutNotify(value);
    OnValueChanged.Raise(value);
}

void UiSwitch::SetIsOnWithoutNotify(bool value) {
    m_isOn = value;
    Refresh();
}

void UiSwitch::Refresh() {
    if (platform::GameObject* mark = m_onMark.Get()) mark->SetActive(m_isOn);
}

}  // namespace game
