#pragma once
// Lays the active children out along a curve y(t), t in [0, 1], inside the layout's
// own rectangle, evenly by arc length.

#include <glm/glm.hpp>

#include "platform/anim/animation_curve.h"
#include "platform/engine/game_object.h"
#include "platform/engine/rect.h"

namespace core::ui {

class UICurveLayoutGroup : public platform::Component {
public:
    platform::anim::AnimationCurve m_animationCurve;
    int m_curveStepsCount = 50;

    // The layout's rectangle in its own space (x-min, y-min, width, height), taken from the
    // object's RectTransform when the layout is created and again at each UpdateLayout.
    platform::Rect m_cachedRect{};

    void Awake() override;
    void UpdateLayout();

    // The curve's length over its steps; 0 without a curve or with one step or fewer.
    float CurveLength() const;
    // The position at arc length `length`; (0, 0) when no segment reaches it.
    glm::vec2 PositionAt(float length) const;

private:
    // Without a RectTransform the rectangle stays as it was set.
    void CacheRect();
};

}  // namespace core::ui
