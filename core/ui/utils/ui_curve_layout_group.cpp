/*
 * Places the active children of a layout at equal arc-length steps along a sampled curve.
 * UpdateLayout refreshes the cached rectangle, gathers the children, measures the curve with
 * CurveLength and asks PositionAt for one point per child. CurveLength and PositionAt add up the
 * same chords between the same samples, so a change to the sampling in one must be made in the
 * other too.
 */
#include "core/ui/utils/ui_curve_layout_group.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/ui/rect_transform.h"

namespace core::ui {

namespace {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger operand, so 1 and 1.0000005 count as equal. The tiny
    // floor keeps it above zero, without which two zeros would fail the strict comparison below.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

float UICurveLayoutGroup::CurveLength() const {
    const int steps = m_curveStepsCount;
    if (m_animationCurve.Empty() || steps <= 1) return 0.0f;
    const float a = 1.0f / static_cast<float>(steps);
    float length = 0.0f;
    for (int i = 1; i < steps; ++i) {
        const float dy = m_animationCurve.Evaluate(a * i) - m_animationCurve.Evaluate(a * (i - 1));
        // Each chord is measured in the curve's own units, a across and dy up. The rectangle's
        // width and height play no part, so spacing is even in curve space and not necessarily on
        // screen.
        length += std::sqrt(a * a + dy * dy);
    }
    return length;
}

glm::vec2 UICurveLayoutGroup::PositionAt(float length) const {
    const int steps = m_curveStepsCount;
    if (m_animationCurve.Empty() || steps <= 1) return glm::vec2(0.0f);
    const float a = 1.0f / static_cast<float>(steps);
    float accumulated = 0.0f;
    for (int i = 1; i < steps; ++i) {
        const float t0 = a * (i - 1), t1 = a * i;
        const float dy = m_animationCurve.Evaluate(t1) - m_animationCurve.Evaluate(t0);
        const float segment = std::sqrt(a * a + dy * dy);
        accumulated += segment;
        // The approximate test lets a distance equal to a running total end on this chord even
        // when rounding leaves the total a hair short.
        if (accumulated > length || Approximately(accumulated, length)) {
            // The part of this chord that is covered. With a segment of 0.2, a running total of
            // 0.5 and a length of 0.45 it is 1 - 0.05 / 0.2 = 0.75. A negative length clamps to
            // the chord's start.
            const float share = segment > 0.0f ? std::clamp(1.0f - (accumulated - length) / segment, 0.0f, 1.0f) : 1.0f;
            const float t = t0 + (t1 - t0) * share;
            // The curve is evaluated again at t instead of blending the chord's ends, so the point
            // lies on the curve itself.
            return glm::vec2(m_cachedRect.X + t * m_cachedRect.Width,
                             m_cachedRect.Y + m_animationCurve.Evaluate(t) * m_cachedRect.Height);
        }
    }
    return glm::vec2(0.0f);
}

void UICurveLayoutGroup::Awake() { CacheRect(); }

void UICurveLayoutGroup::CacheRect() {
    const auto* rect = GetGameObject().GetComponent<platform::ui::RectTransform>();
    if (!rect) return;
    // Its own space: the pivot sits at the origin.
    const glm::vec2 size = rect->Size();
    // A pivot of (0.5, 0.5) with size (200, 100) gives a minimum corner of (-100, -50).
    const glm::vec2 min = -rect->Pivot() * size;
    m_cachedRect = platform::Rect{min.x, min.y, size.x, size.y};
}

void UICurveLayoutGroup::UpdateLayout() {
    CacheRect();
    std::vector<platform::ui::RectTransform*> children;
    for (platform::Transform* child : GetTransform().Children()) {
        platform::GameObject& object = child->GetGameObject();
        // Inactive children, and those without a RectTransform, take no slot, so the others close
        // the gap.
        if (!object.ActiveSelf()) continue;
        if (auto* rect = object.GetComponent<platform::ui::RectTransform>()) children.push_back(rect);
    }
    if (children.empty()) return;
    const float length = CurveLength();
    if (children.size() == 1) {
        children[0]->SetAnchoredPosition(PositionAt(0.5f));
        return;
    }
    // The first child sits at 0 and the last at the full length: three children on a length of 1.2
    // go to 0, 0.6 and 1.2. The single child has already returned, which keeps the divisor above
    // zero.
    const float step = length / static_cast<float>(children.size() - 1);
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->SetAnchoredPosition(PositionAt(static_cast<float>(i) * step));
}

}  // namespace core::ui
