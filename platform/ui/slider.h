#pragma once
// A value between MinValue and MaxValue (0 and 1 by default). OnValueChanged fires
// only when the stored value really changes, also when a new range clamps it.

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace platform::ui {

class Slider : public Component {
public:
    float Value() const { return m_value; }
    // Clamped to the range (and rounded with WholeNumbers); NaN is ignored.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }

    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    // A reversed range (min > max) is allowed; the value stays between the two.
    void SetMinValue(float min);
    void SetMaxValue(float max);

    bool WholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool whole);

    // Position of the value in the range, 0..1 (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }

    Signal<float> OnValueChanged;

    // Range, value and flags; listeners stay with the original.
    bool CloneInto(GameObject& target) const override;

private:
    float Clamp(float value) const;
    void Set(float value, bool notify);

    float m_min = 0.0f;
    float m_max = 1.0f;
    float m_value = 0.0f;
    bool m_wholeNumbers = false;
    bool m_interactable = true;
};

}  // namespace platform::ui
