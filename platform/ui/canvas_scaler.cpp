/*
 * Derives the scale factor from the engine's current screen on each call, so a resize needs no
 * notification. The formula is a static function that works without an engine.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"

namespace platform::ui {

bool CanvasScaler::CloneInto(GameObject& target) const {
    auto& c = target.AddComponent<CanvasScaler>();
    c.m_referenceResolution = m_referenceResolution;
    c.m_match = m_match;
    return true;
}

void CanvasScaler::SetReferenceResolution(glm::vec2 resolution) {
    // With 1 as the first argument, std::max also turns NaN into 1.
    m_referenceResolution = {std::max(1.0f, resolution.x), std::max(1.0f, resolution.y)};
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { m_match = match > 0.0f ? std::min(match, 1.0f) : 0.0f; }

float CanvasScaler::ScaleFactor() const {
    const Screen& screen = GetEngine().GetScreen();
    return ScaleFactorFor({float(screen.Width()), float(screen.Height())}, m_referenceResolution, m_match);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screen, glm::vec2 reference, float match) {
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (screen.x <= 0.0f || screen.y <= 0.0f || reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    match = std::clamp(match, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / reference.x);
    const float logHeight = std::log2(screen.y / reference.y);
    // A 2160x1920 screen against 1080x1920 has logs 1 and 0; match 0.5 gives 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace platform::ui
