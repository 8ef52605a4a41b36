#pragma once
// A camera as the scene sees it: field of view, and the stack of overlay cameras a
// base camera draws over its own image. Drawing comes with the render backend.

#include <algorithm>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {

enum class CameraRenderType { Base, Overlay };

class Camera : public Component {
public:
    float FieldOfView = 60.0f;
    CameraRenderType RenderType = CameraRenderType::Base;

    const std::vector<Ref<Camera>>& Stack() const { return m_stack; }
    void AddToStack(Camera& overlay) {
        if (std::find(m_stack.begin(), m_stack.end(), Ref<Camera>(overlay)) == m_stack.end()) m_stack.emplace_back(overlay);
    }
    void RemoveFromStack(Camera& overlay) {
        m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), Ref<Camera>(overlay)), m_stack.end());
    }

protected:
    bool CloneInto(GameObject& target) const override;

private:
    std::vector<Ref<Camera>> m_stack;
};

}  // namespace platform
