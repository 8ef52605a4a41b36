#include "platform/ui/canvas.h"

#include <algorithm>

namespace platform::ui {

void Canvas::SetReferenceResolution(glm::vec2 resolution) {
    m_referenceResolution = {std::max(1.0f, resolution.x), std::max(1.0f, resolution.y)};
}

}  // namespace platform::ui
