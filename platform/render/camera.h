#pragma once
// A camera: lens (vertical field of view in degrees, clip planes, aspect from the
// engine's Screen unless fixed), what it clears to, the layers it sees, and the stack
// of overlay cameras a base camera draws over its own image.
//
// Coordinates, as the engine's input and Screen use them:
//   screen   pixels, (0, 0) at the bottom-left, (Screen.Width, Screen.Height) top-right;
//            z = distance in world units in front of the camera along its forward axis
//   viewport (0, 0) bottom-left to (1, 1) top-right, same z
// The camera looks along its transform's +z with +y up. ViewMatrix is a right-handed
// GL-style view (the camera looks down -z in view space): it mirrors z, so a front
// face (see mesh_builders.h) winds clockwise on screen.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ray.h"
#include "platform/engine/ref.h"

namespace platform {

enum class CameraRenderType { Base, Overlay };
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    float FieldOfView = 60.0f;  // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    bool Orthographic = false;
    float OrthographicSize = 5.0f;  // half the view height in world units
    CameraRenderType RenderType = CameraRenderType::Base;
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    glm::vec4 BackgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    uint32_t CullingMask = 0xFFFFFFFFu;  // bit per layer
    float Depth = 0.0f;                  // base cameras draw in rising depth

    // Width / height: the fixed value when set, else the screen's.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect.reset(); }
    int PixelWidth() const;
    int PixelHeight() const;

    glm::mat4 ViewMatrix() const;        // world to camera (GL-style, see above)
    glm::mat4 ProjectionMatrix() const;  // camera to clip space, depth -1..1
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }

    glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
    glm::vec3 WorldToViewportPoint(glm::vec3 world) const;
    glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToWorldPoint(glm::vec3 viewport) const;
    glm::vec3 ScreenToViewportPoint(glm::vec3 screen) const;
    glm::vec3 ViewportToScreenPoint(glm::vec3 viewport) const;
    // From the near plane through the point, unit direction.
    Ray ScreenPointToRay(glm::vec2 screen) const;
    Ray ViewportPointToRay(glm::vec2 viewport) const;

    // The first enabled camera on an active object tagged "MainCamera" (in the order
    // the cameras were enabled), in that engine or in Engine::Current(); null if none.
    static Camera* Main(const Engine& engine);
    static Camera* Main();
    // Every enabled camera of the engine on an active object, in the order enabled.
    static std::vector<Camera*> AllCameras(const Engine& engine);

    const std::vector<Ref<Camera>>& Stack() const { return m_stack; }
    void AddToStack(Camera& overlay) {
        if (std::find(m_stack.begin(), m_stack.end(), Ref<Camera>(overlay)) == m_stack.end()) m_stack.emplace_back(overlay);
    }
    void RemoveFromStack(Camera& overlay) {
        m_stack.erase(std::remove(m_stack.begin(), m_stack.end(), Ref<Camera>(overlay)), m_stack.end());
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool CloneInto(GameObject& target) const override;

private:
    std::optional<float> m_aspect;
    std::vector<Ref<Camera>> m_stack;
};

}  // namespace platform
