/*
 * Collects render lists for 3D models placed inside canvases. CollectUiModelViews sorts one
 * engine's root canvases and hands each to ViewCollector, which walks the UI tree; at each
 * rectangle a fresh HostCollector gathers mesh items and their depth range from the plain
 * children, and AddView adds a camera, a light and the drawing order. The lists keep addresses of
 * the engine's shader globals, so they must not outlive them. UiCamera components register
 * themselves in one list shared by all engines, which Find filters by engine.
 */
#include "platform/render/ui_camera.h"

#include <algorithm>
#include <array>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace platform {

namespace {

// Enabled UI cameras of every engine, in the order they were enabled.
std::vector<UiCamera*>& EnabledUiCameras() {
    // Holds raw pointers, so a camera has to take itself out both when disabled and when
    // destroyed.
    static std::vector<UiCamera*> cameras;
    return cameras;
}

bool Sees(const UiCamera& camera, const GameObject& object) {
    const int layer = object.Layer();
    // The range test comes before the shift because shifting a 32-bit value by 32 or more is
    // undefined. Layer 5 is seen when bit 5 is set, as in a mask of 32.
    return layer >= 0 && layer < 32 && ((camera.CullingMask >> uint32_t(layer)) & 1u) != 0;
}

// The models of one host, in the host's space.
class HostCollector {
public:
    HostCollector(const ShaderGlobals& globals, const UiCamera& camera) : m_globals(globals), m_camera(camera) {}

    // Walks a model's tree; `toHost` takes the object's parent space to the host's.
    void Visit(GameObject& object, const glm::mat4& toHost) {
        // An inactive or dying object hides its whole subtree, whereas a layer outside the mask
        // skips just the object's own renderers and its children are still visited.
        if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
        const glm::mat4 matrix = toHost * object.GetTransform().LocalMatrix();
        if (Sees(m_camera, object))
            for (size_t i = 0; i < object.ComponentCount(); ++i)
                if (auto* r = dynamic_cast<Renderer*>(object.GetComponentAt(i))) Add(*r, matrix);
        for (Transform* child : object.GetTransform().Children()) Visit(child->GetGameObject(), matrix);
    }

    bool Empty() const { return m_items.empty(); }
    std::vector<DrawItem>& Items() { return m_items; }
    // The items' depth range in host space: min and max z.
    glm::vec2 DepthRange() const { return {m_nearZ, m_farZ}; }

private:
    void Add(Renderer& r, const glm::mat4& matrix) {
        if (!r.IsActiveAndEnabled() || r.IsPendingDestroy()) return;
        MeshPtr mesh = r.DrawnMesh();
        if (!mesh || mesh->VertexCount() == 0) return;
        const auto& materials = r.GetSharedMaterials();
        // A submesh without a material slot is not drawn: 3 submeshes with 2 materials give at
        // most 2 items. A slot holding null still gives an item, in the Geometry queue.
        const int subMeshes = std::min(mesh->SubMeshCount(), int(materials.size()));
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
        const Bounds local = r.LocalBounds();
        Bounds box;
        bool first = true;
        // All eight corners are transformed because a rotated box no longer lines up with the
        // axes. The result is the axis-aligned box in host space, and the same corners widen the
        // depth range shared by all of the host's renderers.
        for (int cx = -1; cx <= 1; cx += 2)
            for (int cy = -1; cy <= 1; cy += 2)
                for (int cz = -1; cz <= 1; cz += 2) {
                    const glm::vec3 corner = local.Center + local.Extents * glm::vec3(cx, cy, cz);
                    const glm::vec3 p = glm::vec3(matrix * glm::vec4(corner, 1.0f));
                    // Seeding from the first corner keeps the default box's own position out of
                    // the result.
                    if (first) box = Bounds::FromMinMax(p, p);
                    else box.Encapsulate(p);
                    first = false;
                    m_nearZ = std::min(m_nearZ, p.z);
                    m_farZ = std::max(m_farZ, p.z);
                }
        for (int s = 0; s < subMeshes; ++s) {
            if (mesh->Triangles(s).empty()) continue;
            DrawItem item;
            item.Kind = DrawKind::Mesh;
            item.Source = Ref<Component>(r);
            item.Layer = r.GetGameObject().Layer();
            item.Mesh = mesh;
            item.SubMesh = s;
            item.World = matrix;
            item.WorldBounds = box;
            item.Material = materials[size_t(s)];
            item.Properties.Globals = &m_globals.Values;
            item.Properties.Material = item.Material ? &item.Material->Properties() : nullptr;
            item.Properties.RendererBlock = r.RendererBlock();
            item.Properties.IndexBlock = r.IndexBlock(s);
            item.RenderQueue = item.Material ? item.Material->RenderQueue() : render_queue::Geometry;
            item.Transparent = item.RenderQueue > render_queue::LastOpaque;
            // Host +z runs into the screen, so the z of the box centre serves as the distance that
            // AddView sorts by.
            item.Distance = box.Center.z;
            if (skinned) item.BlendWeights = skinned->BlendShapeWeights();
            m_items.push_back(std::move(item));
        }
    }

    const ShaderGlobals& m_globals;
    const UiCamera& m_camera;
    std::vector<DrawItem> m_items;
    // The limits start inverted so that the first corner replaces both. DepthRange therefore has
    // meaning only once Add has measured a renderer, which a non-empty item list guarantees.
    float m_nearZ = std::numeric_limits<float>::max();
    float m_farZ = std::numeric_limits<float>::lowest();
};

class ViewCollector {
public:
    ViewCollector(Engine& engine, const ShaderGlobals& globals, const UiCamera& camera, std::vector<UiModelView>& out)
        : m_engine(engine), m_globals(globals), m_camera(camera), m_out(out) {}

    void Canvas(const ui::Canvas& canvas) {
        // AddView reads these two members during the walk, so they must be set before it starts.
        m_canvas = &canvas;
        m_ppu = canvas.PixelsPerUnit();
        Walk(canvas.GetGameObject(), glm::vec3(1.0f), true);
    }

private:
    // `scale` is the UI scale of the object's parent space (its parents' local scales
    // below the canvas), which the rectangles carry and a model's own matrix does not.
    // A plain object under a UI element is a model; one under another plain object (a
    // holder of panels, say) is walked through like the canvas renderer does.
    void Walk(GameObject& object, glm::vec3 scale, bool isRoot) {
        if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
        // A nested canvas that sorts by itself is collected as a root of its own, and walking into
        // it here would list its models twice. The starting canvas is exempt, or the walk would
        // end at once.
        if (!isRoot)
            for (const ui::Canvas* c : object.GetComponents<ui::Canvas>())
                if (c->Enabled() && c->IsSortingRoot()) return;  // drawn with its own canvas
        const ui::RectTransform* rect = object.GetComponent<ui::RectTransform>();
        // The canvas object's own scale is left out, and a plain holder passes its parent's scale
        // on unchanged. A rectangle scaled 0.5 inside one scaled 2 ends up at 1.
        const glm::vec3 own = isRoot || !rect ? scale : scale * object.GetTransform().LocalScale();
        if (rect) {
            HostCollector models(m_globals, m_camera);
            for (Transform* child : object.GetTransform().Children()) {
                GameObject& c = child->GetGameObject();
                // Visit applies the child's local matrix itself, so starting from identity leaves
                // the model in the host's space.
                if (!c.GetComponent<ui::RectTransform>()) models.Visit(c, glm::mat4(1.0f));
            }
            // The view is added before going deeper, so a host draws before the hosts nested below
            // it.
            if (!models.Empty()) AddView(object, *rect, own, models);
        }
        for (Transform* child : object.GetTransform().Children()) {
            GameObject& c = child->GetGameObject();
            // Under a rectangle the plain children were already taken as models, so only
            // rectangles are followed; under a plain holder every child is.
            if (!rect || c.GetComponent<ui::RectTransform>()) Walk(c, own, false);
        }
    }

    void AddView(GameObject& host, const ui::RectTransform& rect, glm::vec3 scale, HostCollector& models) {
        const Rect r = rect.GetWorldRect();
        // The pivot is a fraction of the rectangle: a left edge at 100, a width of 200 and a pivot
        // of 0.5 give x = 200 canvas units.
        const glm::vec2 pivot = r.Min() + glm::vec2(r.Width, r.Height) * rect.Pivot();
        const glm::vec2 toPixels = m_ppu * glm::vec2(scale);
        if (toPixels.x <= 0.0f || toPixels.y <= 0.0f) return;  // folded away: nothing to see
        // Depth keeps the proportions of x and y; it only has to order the model's faces.
        const float depthScale = 0.5f * (toPixels.x + toPixels.y) * std::abs(scale.z);
        // Written as a negation so that NaN is turned away along with zero, which would flatten
        // every depth to one value.
        if (!(depthScale > 0.0f)) return;

        UiModelView view;
        view.Canvas = Ref<ui::Canvas>(const_cast<ui::Canvas&>(*m_canvas));
        view.Host = host.GetHandle();
        view.PixelRect = {r.X * m_ppu.x, r.Y * m_ppu.y, r.Width * m_ppu.x, r.Height * m_ppu.y};

        CameraView& camera = view.List.Camera;
        // Host space to pixels; view space looks down -z, so host +z (into the screen) flips.
        glm::mat4 toScreen(1.0f);
        // GLM multiplies on the right, so a point is scaled first and moved second. At 2 pixels
        // per unit with the pivot at pixel 400, host x = 3 lands on pixel 406.
        toScreen = glm::translate(toScreen, glm::vec3(pivot * m_ppu, 0.0f));
        toScreen = glm::scale(toScreen, glm::vec3(toPixels, -depthScale));
        camera.View = toScreen;
        const glm::vec2 range = models.DepthRange() * depthScale;  // view-space depth = host z x scale
        // Host z from -1 to 3 at a depth scale of 100 gives a range of -100 to 300, a margin of 5
        // and planes at -105 and 305. The constant 1 keeps the planes apart for a perfectly flat
        // model.
        const float margin = 1.0f + 0.01f * (range.y - range.x);
        // At least one pixel each way, since glm::ortho divides by the width and the height.
        const int width = std::max(m_engine.GetScreen().Width(), 1), height = std::max(m_engine.GetScreen().Height(), 1);
        camera.Projection = glm::ortho(0.0f, float(width), 0.0f, float(height), range.x - margin, range.y + margin);
        camera.Position = glm::vec3(host.GetTransform().Position());
        camera.Forward = glm::vec3(0.0f, 0.0f, 1.0f);
        camera.ClearFlags = CameraClearFlags::Depth;
        camera.RenderType = CameraRenderType::Overlay;
        camera.BackgroundColor = glm::vec4(0.0f);
        camera.PixelWidth = width;
        camera.PixelHeight = height;

        LightItem light;
        // Normalizing a zero vector would give NaN, so a zero direction falls back to light
        // travelling straight into the screen.
        light.Direction = glm::length(m_camera.LightDirection) > 0.0f ? glm::normalize(m_camera.LightDirection)
                                                                        : glm::vec3(0.0f, 0.0f, 1.0f);
        light.Color = m_camera.LightColor;
        light.Intensity = m_camera.LightIntensity;
        view.List.Lights.push_back(light);
        view.List.Environment.AmbientColor = m_camera.AmbientColor;
        view.List.Globals = &m_globals.Values;
        view.List.GlobalKeywords = &m_globals.Keywords;

        // Items are moved out, so the collector's list must not be read after this.
        for (DrawItem& item : models.Items()) (item.Transparent ? view.List.Transparent : view.List.Opaque).push_back(std::move(item));
        // Nearest first for the opaque ones, farthest first for the blended ones.
        std::stable_sort(view.List.Opaque.begin(), view.List.Opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.RenderQueue != b.RenderQueue ? a.RenderQueue < b.RenderQueue : a.Distance < b.Distance;
        });
        std::stable_sort(view.List.Transparent.begin(), view.List.Transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.RenderQueue != b.RenderQueue ? a.RenderQueue < b.RenderQueue : a.Distance > b.Distance;
        });
        m_out.push_back(std::move(view));
    }

    Engine& m_engine;
    const ShaderGlobals& m_globals;
    const UiCamera& m_camera;
    std::vector<UiModelView>& m_out;
    const ui::Canvas* m_canvas = nullptr;
    glm::vec2 m_ppu{1.0f};
};

}  // namespace

UiCamera* UiCamera::Find(const Engine& engine) {
    // The oldest registration wins when several cameras qualify.
    for (UiCamera* c : EnabledUiCameras())
        if (&c->GetEngine() == &engine && c->IsActiveAndEnabled() && !c->IsPendingDestroy()) return c;
    return nullptr;
}

UiCamera::UiCamera() = default;
// Erasing an absent pointer does nothing, so this also suits a camera already removed by
// OnDisable.
UiCamera::~UiCamera() { std::erase(EnabledUiCameras(), this); }

void UiCamera::OnEnable() {
    // Erasing first prevents a double entry and moves a re-enabled camera to the back of the list
    // that Find searches.
    std::erase(EnabledUiCameras(), this);
    EnabledUiCameras().push_back(this);
}

void UiCamera::OnDisable() { std::erase(EnabledUiCameras(), this); }

bool UiCamera::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<UiCamera>();
    copy.CullingMask = CullingMask;
    copy.LightDirection = LightDirection;
    copy.LightColor = LightColor;
    copy.LightIntensity = LightIntensity;
    copy.AmbientColor = AmbientColor;
    return true;
}

std::vector<UiModelView> CollectUiModelViews(Engine& engine, const UiCamera& camera) {
    std::vector<UiModelView> views;
    // With an empty mask no object can pass Sees, so the walk is skipped.
    if (camera.CullingMask == 0) return views;
    std::vector<const ui::Canvas*> roots;
    // Canvases that do not sort by themselves are left out here and reached through the walk of
    // their root.
    for (const ui::Canvas* c : ui::Canvas::ActiveCanvases())
        if (&c->GetEngine() == &engine && c->IsActiveAndEnabled() && c->IsSortingRoot()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const ui::Canvas* a, const ui::Canvas* b) {
        return a->EffectiveSortOrder() < b->EffectiveSortOrder();
    });
    // Made before the walk, not in the middle of it.
    const ShaderGlobals& globals = ShaderGlobals::Of(engine);
    ViewCollector collector(engine, globals, camera, views);
    for (const ui::Canvas* canvas : roots) collector.Canvas(*canvas);
    return views;
}

}  // namespace platform
