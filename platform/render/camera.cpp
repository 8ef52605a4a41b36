/*
 * Converts points and rays between world, viewport and screen space, and keeps the list in which
 * enabled cameras are looked up. Viewport coordinates run from 0 to 1 across the picture, screen
 * coordinates are the same scaled by the pixel size, and z in both is the distance along the
 * camera's forward axis. The screen functions go through the viewport ones, so they need no
 * projection code of their own. The list holds raw pointers, which is why disabling and
 * destruction both remove the camera.
 */
#include "platform/render/camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace platform {

namespace {

// Enabled cameras of every engine, in the order they were enabled.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

void Forget(Camera* camera) { std::erase(EnabledCameras(), camera); }

}  // namespace

Camera::Camera() = default;
Camera::~Camera() { Forget(this); }

void Camera::OnEnable() {
    // Removing first keeps a repeated enable from listing the camera twice; it moves to the end
    // instead.
    Forget(this);
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() { Forget(this); }

float Camera::Aspect() const {
    if (m_aspect && *m_aspect > 0.0f && std::isfinite(*m_aspect)) return *m_aspect;
    return float(PixelWidth()) / float(PixelHeight());
}

// At least 1, since a screen of size 0 would make Aspect and ScreenToViewportPoint divide by zero.
int Camera::PixelWidth() const { return std::max(GetEngine().GetScreen().Width(), 1); }
int Camera::PixelHeight() const { return std::max(GetEngine().GetScreen().Height(), 1); }

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = GetTransform();
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    // A point 5 units ahead has local z +5; the flip makes it -5, since glm's default projections
    // look along -z. Only position and rotation enter, not the transform's scale.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(cameraToWorld);
}

glm::mat4 Camera::ProjectionMatrix() const {
    const float aspect = Aspect();
    // OrthographicSize is half the height: 5 with an aspect of 2 shows x from -10 to 10 and y from
    // -5 to 5.
    if (Orthographic)
        return glm::ortho(-OrthographicSize * aspect, OrthographicSize * aspect, -OrthographicSize, OrthographicSize,
                          NearClipPlane, FarClipPlane);
    return glm::perspective(glm::radians(FieldOfView), aspect, NearClipPlane, FarClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    const glm::vec4 clip = ViewProjectionMatrix() * glm::vec4(world, 1.0f);
    // A point in the camera's own plane has no projection; keep the numbers finite.
    const float w = std::abs(clip.w) < 1e-7f ? std::copysign(1e-7f, clip.w) : clip.w;
    const glm::vec2 ndc = glm::vec2(clip) / w;
    const Transform& t = GetTransform();
    // Measured along the forward axis, not taken from clip space, so the result can go straight
    // into ViewportToWorldPoint; it is negative behind the camera.
    const float depth = glm::dot(world - t.Position(), t.Forward());
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, depth};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

glm::vec3 Camera::ViewportToWorldPoint(glm::vec3 viewport) const {
    const Transform& t = GetTransform();
    const float aspect = Aspect();
    const glm::vec2 centred(viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f);
    glm::vec3 local;
    if (Orthographic) {
        local = {centred.x * OrthographicSize * aspect, centred.y * OrthographicSize, viewport.z};
    } else {
        const float halfHeight = std::tan(glm::radians(FieldOfView) * 0.5f);
        // With a 90 degree field of view and an aspect of 1, halfHeight is 1, so viewport (1, 0.5,
        // 10) gives local (10, 0, 10). At z 0 the whole viewport shrinks to the camera's position.
        local = glm::vec3(centred.x * halfHeight * aspect, centred.y * halfHeight, 1.0f) * viewport.z;
    }
    return t.Position() + t.Rotation() * local;
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

glm::vec3 Camera::ScreenToViewportPoint(glm::vec3 screen) const {
    return {screen.x / float(PixelWidth()), screen.y / float(PixelHeight()), screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(glm::vec3 viewport) const {
    return {viewport.x * float(PixelWidth()), viewport.y * float(PixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(glm::vec2 viewport) const {
    Ray ray;
    ray.Origin = ViewportToWorldPoint({viewport, NearClipPlane});
    if (Orthographic) {
        ray.Direction = GetTransform().Forward();
    } else {
        // A second point one unit deeper gives the direction, which works even with a near plane
        // of 0, where the origin is the camera itself.
        const glm::vec3 further = ViewportToWorldPoint({viewport, NearClipPlane + 1.0f});
        ray.Direction = glm::normalize(further - ray.Origin);
    }
    return ray;
}

Ray Camera::ScreenPointToRay(glm::vec2 screen) const {
    return ViewportPointToRay(glm::vec2(ScreenToViewportPoint({screen, 0.0f})));
}

std::vector<Camera*> Camera::AllCameras(const Engine& engine) {
    std::vector<Camera*> out;
    for (Camera* c : EnabledCameras())
        if (&c->GetEngine() == &engine && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) out.push_back(c);
    return out;
}

Camera* Camera::Main(const Engine& engine) {
    // With several tagged cameras, the one enabled first wins.
    for (Camera* c : AllCameras(engine))
        if (c->GetGameObject().CompareTag(kMainCameraTag)) return c;
    return nullptr;
}

Camera* Camera::Main() {
    const Engine* engine = Engine::Current();
    return engine ? Main(*engine) : nullptr;
}

bool Camera::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<Camera>();
    copy.FieldOfView = FieldOfView;
    copy.NearClipPlane = NearClipPlane;
    copy.FarClipPlane = FarClipPlane;
    copy.Orthographic = Orthographic;
    copy.OrthographicSize = OrthographicSize;
    copy.RenderType = RenderType;
    copy.ClearFlags = ClearFlags;
    copy.BackgroundColor = BackgroundColor;
    copy.CullingMask = CullingMask;
    copy.Depth = Depth;
    // Copies the override, not the result of Aspect(), so a clone without one still follows the
    // screen.
    copy.m_aspect = m_aspect;
    return true;
}

}  // namespace platform
