/*
 * Keeps a number inside a range that may run either way. Value and range changes pass through Set,
 * which drops NaN, clamps, and notifies when asked and the stored value differs.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

bool Slider::CloneInto(GameObject& target) const {
    auto& c = target.AddComponent<Slider>();
    c.m_min = m_min;
    c.m_max = m_max;
    c.m_value = m_value;
    c.m_wholeNumbers = m_wholeNumbers;
    c.m_interactable = m_interactable;
    return true;
}

float Slider::Clamp(float value) const {
    // Sorted first because std::clamp requires low <= high, and the range may be reversed.
    const float low = std::min(m_min, m_max);
    const float high = std::max(m_min, m_max);
    value = std::clamp(value, low, high);
    return m_wholeNumbers ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) return;
    const float clamped = Clamp(value);
    if (clamped == m_value) return;
    m_value = clamped;
    if (notify) OnValueChanged.Raise(m_value);
}

void Slider::SetMinValue(float min) {
    if (std::isnan(min)) return;
    m_min = min;
    // Fits the current value to the new range: a value of 0.8 with the maximum lowered to 0.5
    // becomes 0.5 and raises once.
    Set(m_value, true);
}

void Slider::SetMaxValue(float max) {
    if (std::isnan(max)) return;
    m_max = max;
    Set(m_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    m_wholeNumbers = whole;
    Set(m_value, true);
}

float Slider::NormalizedValue() const {
    if (m_min == m_max) return 0.0f;
    // Holds for reversed ranges too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return (m_value - m_min) / (m_max - m_min);
}

void Slider::SetNormalizedValue(float t) {
    if (std::isnan(t)) return;
    t = std::clamp(t, 0.0f, 1.0f);
    SetValue(m_min + (m_max - m_min) * t);
}

}  // namespace platform::ui
