#pragma once
// Sizes its canvas from the screen: the scale factor blends (in log space) between
// matching the reference width (Match 0) and the reference height (Match 1), so a
// layout made for ReferenceResolution keeps its proportions on other screens.
// Canvas rect = screen size / scale factor.

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform::ui {

class CanvasScaler : public Component {
public:
    glm::vec2 ReferenceResolution() const { return m_referenceResolution; }
    // Components below 1 are raised to 1.
    void SetReferenceResolution(glm::vec2 resolution);
    float MatchWidthOrHeight() const { return m_match; }
    // Clamped to [0, 1]; NaN counts as 0.
    void SetMatchWidthOrHeight(float match);

    // For the engine's screen now.
    float ScaleFactor() const;
    static float ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match);

    bool CloneInto(GameObject& target) const override;

private:
    glm::vec2 m_referenceResolution{1080.0f, 1920.0f};
    float m_match = 0.0f;
};

}  // namespace platform::ui
