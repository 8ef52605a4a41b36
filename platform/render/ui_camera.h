#pragma once
// The UI camera: it draws 3D models inside the canvas UI. A model is a plain object (no
// RectTransform) hanging under a UI element (its host); its renderers on the camera's
// layers are drawn over the host's canvas, in the host's space: the host's pivot sits at
// its rectangle's pivot on screen, one local unit is one canvas unit there (the host's
// and its parents' scales included), +z runs into the screen. Each host is one view with
// its own depth clear and a simple light fixed to the screen, so a later host draws over
// an earlier one as later UI elements do.
//
// Nothing here draws: CollectUiModelViews turns what the camera sees into render lists
// (one per host) for a window backend. The world cameras should leave these layers out
// of their culling masks; a headless run collects nothing.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/ref.h"
#include "platform/render/render_list.h"

namespace platform::ui {
class Canvas;
}

namespace platform {

class UiCamera : public Component {
public:
    static constexpr const char* kTag = "UiCamera";

    UiCamera();
    ~UiCamera() override;

    uint32_t CullingMask = 0;  // bit per layer: the layers the UI draws in 3D
    // The way the light travels in a host's space (x right, y up, z into the screen):
    // from the upper left, in front.
    glm::vec3 LightDirection{0.35f, -0.6f, 0.7f};
    glm::vec4 LightColor{1.0f};
    float LightIntensity = 0.75f;
    glm::vec4 AmbientColor{0.5f, 0.5f, 0.5f, 1.0f};

    // The first enabled UI camera on an active object; null when none.
    static UiCamera* Find(const Engine& engine);

    bool CloneInto(GameObject& target) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

struct UiModelView {
    Ref<ui::Canvas> Canvas;  // the sorting canvas the models draw over
    Ref<GameObject> Host;    // the UI element whose space they are drawn in
    Rect PixelRect;          // the host's rectangle on screen
    RenderList List;         // host space to screen; overlay camera clearing depth
};

// Every host with something to draw, canvases in drawing order (sort order, then the
// order they were enabled), hosts in hierarchy order.
std::vector<UiModelView> CollectUiModelViews(Engine& engine, const UiCamera& camera);

}  // namespace platform
