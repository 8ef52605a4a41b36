#pragma once
// What one camera sees this frame, as plain data a drawing backend consumes:
// CollectRenderItems walks the loaded scenes (and the kept DontDestroyOnLoad one),
// skips inactive objects, disabled components, layers outside the camera's mask and
// mesh boxes outside its view, and sorts: opaque items by queue, then front to back;
// transparent ones (queue above 2500) by queue, then back to front.
//
// Values a shader sees for an item, lowest to highest: shader globals, the material,
// the renderer's block, the block of that material index. Lookup() walks them in
// that order without copying; Resolve() flattens them.
//
// Pointers and shared pointers in a list are good while the frame's objects live:
// a backend draws the list inside the engine's OnRender and keeps nothing else.

#include <set>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/trail_renderer.h"

namespace platform {

class Engine;
class Renderer;

enum class DrawKind { Mesh, Trail, Particles };

// The layered shader values of one item.
struct PropertyLayers {
    const PropertySheet* Globals = nullptr;
    const PropertySheet* Material = nullptr;
    const PropertySheet* RendererBlock = nullptr;
    const PropertySheet* IndexBlock = nullptr;

    // The highest layer holding the name, or null.
    const PropertyValue* Lookup(std::string_view name) const;
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<glm::vec4> FindColor(std::string_view name) const;
    std::optional<glm::vec4> FindVector(std::string_view name) const;
    TexturePtr FindTexture(std::string_view name) const;
    const std::vector<float>* FindFloatArray(std::string_view name) const;
    PropertySheet Resolve() const;
};

struct DrawItem {
    DrawKind Kind = DrawKind::Mesh;
    Ref<Component> Source;  // the renderer, trail or particle system
    int Layer = 0;

    // Mesh items: one per sub-mesh that has a material slot.
    MeshPtr Mesh;
    int SubMesh = 0;
    glm::mat4 World{1.0f};
    std::vector<float> BlendWeights;  // 0..100 per shape; empty when none

    MaterialPtr Material;  // may be null: the backend's default look
    PropertyLayers Properties;
    int RenderQueue = render_queue::Geometry;
    bool Transparent = false;
    Bounds WorldBounds;
    float Distance = 0.0f;  // camera to the box centre

    // Trail items: oldest first, with the head; ribbon faces Normal for TransformZ.
    std::vector<TrailSample> TrailPoints;
    TrailAlignment Alignment = TrailAlignment::View;
    glm::vec3 Normal{0.0f, 0.0f, 1.0f};

    // Particle items: particles in `World` space (identity for world simulation).
    const std::vector<Particle>* Particles = nullptr;
};

struct LightItem {
    LightType Type = LightType::Directional;
    glm::vec3 Position{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    glm::vec4 Color{1.0f};
    float Intensity = 1.0f;
    float Range = 10.0f;
};

struct CameraView {
    Ref<Camera> Source;
    glm::mat4 View{1.0f};
    glm::mat4 Projection{1.0f};
    glm::vec3 Position{0.0f};
    glm::vec3 Forward{0.0f, 0.0f, 1.0f};
    CameraClearFlags ClearFlags = CameraClearFlags::Skybox;
    glm::vec4 BackgroundColor{0.0f};
    CameraRenderType RenderType = CameraRenderType::Base;
    int PixelWidth = 1;
    int PixelHeight = 1;
};

struct RenderList {
    CameraView Camera;
    std::vector<DrawItem> Opaque;       // sorted front to back
    std::vector<DrawItem> Transparent;  // sorted back to front
    std::vector<LightItem> Lights;
    RenderSettings Environment;
    const PropertySheet* Globals = nullptr;
    const std::set<std::string, std::less<>>* GlobalKeywords = nullptr;
    size_t Culled = 0;  // items left out by layer or view

    size_t Size() const { return Opaque.size() + Transparent.size(); }
};

struct CollectOptions {
    bool FrustumCulling = true;
};

RenderList CollectRenderItems(Engine& engine, const Camera& camera, const CollectOptions& options = {});

}  // namespace platform
