/*
 * Turns the loaded scenes into one camera's sorted draw lists, and looks up the layered shader
 * values of each item. CollectRenderItems builds a Collector for the camera, walks the object
 * trees through it and takes the result from Finish. Meshes, trails and particles become items
 * that pass a shared layer and view test before they are filed as opaque or transparent; lights go
 * straight to their own list.
 */
#include "platform/render/render_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace platform {

// --- PropertyLayers ---------------------------------------------------------------

const PropertyValue* PropertyLayers::Lookup(std::string_view name) const {
    // Highest layer first, so the first hit wins: with 1 in the material and 2 in the renderer's
    // block, the answer is 2. Layers left null are skipped.
    for (const PropertySheet* sheet : {IndexBlock, RendererBlock, Material, Globals})
        if (sheet)
            if (const PropertyValue* v = sheet->Find(name)) return v;
    return nullptr;
}

// The kind is checked after the layer is chosen. A colour under this name in the index block hides
// a float in the material, and the result is nullopt rather than the material's float.
std::optional<float> PropertyLayers::FindFloat(std::string_view name) const {
    const auto* v = Lookup(name);
    if (const float* f = v ? std::get_if<float>(v) : nullptr) return *f;
    return std::nullopt;
}

std::optional<glm::vec4> PropertyLayers::FindColor(std::string_view name) const {
    const auto* v = Lookup(name);
    if (const auto* c = v ? std::get_if<ColorValue>(v) : nullptr) return c->Value;
    return std::nullopt;
}

std::optional<glm::vec4> PropertyLayers::FindVector(std::string_view name) const {
    const auto* v = Lookup(name);
    if (const auto* c = v ? std::get_if<VectorValue>(v) : nullptr) return c->Value;
    return std::nullopt;
}

TexturePtr PropertyLayers::FindTexture(std::string_view name) const {
    const auto* v = Lookup(name);
    if (const auto* t = v ? std::get_if<TexturePtr>(v) : nullptr) return *t;
    return nullptr;
}

const std::vector<float>* PropertyLayers::FindFloatArray(std::string_view name) const {
    const auto* v = Lookup(name);
    return v ? std::get_if<std::vector<float>>(v) : nullptr;
}

PropertySheet PropertyLayers::Resolve() const {
    PropertySheet out;
    // Lowest layer first, the reverse of Lookup, because each Overlay overwrites what is already
    // there. Both orders give the same winner for a name.
    for (const PropertySheet* sheet : {Globals, Material, RendererBlock, IndexBlock})
        if (sheet) out.Overlay(*sheet);
    return out;
}

// --- Collection -------------------------------------------------------------------

namespace {

// The camera's view volume as six planes taken from the view-projection matrix. The planes are
// left unnormalised: Sees tests just the sign of a sum in which every term carries the same scale.
struct Frustum {
    std::array<glm::vec4, 6> Planes;  // inside: dot(n, p) + d >= 0

    explicit Frustum(const glm::mat4& m) {
        // glm indexes the column first, so a row is gathered from the same element of all four
        // columns.
        const glm::vec4 r0(m[0][0], m[1][0], m[2][0], m[3][0]);
        const glm::vec4 r1(m[0][1], m[1][1], m[2][1], m[3][1]);
        const glm::vec4 r2(m[0][2], m[1][2], m[2][2], m[3][2]);
        const glm::vec4 r3(m[0][3], m[1][3], m[2][3], m[3][3]);
        // A point is inside when x, y and z each lie between -w and w in clip space. r3 + r0
        // stands for x >= -w and r3 - r0 for x <= w; the other pairs do the same for y and z.
        Planes = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    }

    bool Sees(const Bounds& b) const {
        for (const glm::vec4& p : Planes) {
            const glm::vec3 n(p);
            // How far the box reaches along the plane's normal. With n = (1,0,0), d = 0 and centre
            // x = -2, an extent of 3 gives -2 + 3 = 1 and the box stays; an extent of 1 gives -1
            // and it is out. A box is rejected only when it lies wholly behind one plane, so some
            // near the frustum's corners pass without being visible.
            const float reach = glm::dot(b.Extents, glm::abs(n));
            if (glm::dot(n, b.Center) + p.w + reach < 0.0f) return false;
        }
        return true;
    }
};

// Needs at least one point, since it starts from front(); AddTrail and AddParticles return early
// when they have too few. The pad pushes each face outwards by that amount.
Bounds BoundsOfPoints(const std::vector<glm::vec3>& points, float pad) {
    Bounds b = Bounds::FromMinMax(points.front(), points.front());
    for (const auto& p : points) b.Encapsulate(p);
    b.Extents += glm::vec3(pad);
    return b;
}

// Builds one RenderList: construct it, Visit the components, then call Finish once, as that moves
// the list out.
class Collector {
public:
    Collector(Engine& engine, const Camera& camera, const CollectOptions& options)
        : m_camera(camera), m_options(options), m_frustum(camera.ViewProjectionMatrix()) {
        ShaderGlobals& globals = ShaderGlobals::Of(engine);
        // Globals and keywords are held by pointer while the settings are copied, so a global
        // changed before the list is drawn still shows in it and a changed setting does not.
        m_list.Globals = &globals.Values;
        m_list.GlobalKeywords = &globals.Keywords;
        m_list.Environment = RenderSettings::Of(engine);
        CameraView& view = m_list.Camera;
        view.Source = Ref<Camera>(const_cast<Camera&>(camera));
        view.View = camera.ViewMatrix();
        view.Projection = camera.ProjectionMatrix();
        view.Position = camera.GetTransform().Position();
        view.Forward = camera.GetTransform().Forward();
        view.ClearFlags = camera.ClearFlags;
        view.BackgroundColor = camera.BackgroundColor;
        view.RenderType = camera.RenderType;
        view.PixelWidth = camera.PixelWidth();
        view.PixelHeight = camera.PixelHeight();
    }

    void Visit(Component& c) {
        if (!c.IsActiveAndEnabled() || c.IsPendingDestroy()) return;
        if (auto* r = dynamic_cast<Renderer*>(&c)) AddRenderer(*r);
        else if (auto* t = dynamic_cast<TrailRenderer*>(&c)) AddTrail(*t);
        else if (auto* p = dynamic_cast<ParticleSystem*>(&c)) AddParticles(*p);
        else if (auto* l = dynamic_cast<Light*>(&c)) AddLight(*l);
    }

    RenderList Finish() {
        // Queue decides before distance: an item at queue 2000 and distance 50 precedes one at
        // queue 2100 and distance 1. The stable sort leaves full ties in the order of the scene
        // walk, so they do not swap from frame to frame.
        std::stable_sort(m_list.Opaque.begin(), m_list.Opaque.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.RenderQueue != b.RenderQueue ? a.RenderQueue < b.RenderQueue : a.Distance < b.Distance;
        });
        std::stable_sort(m_list.Transparent.begin(), m_list.Transparent.end(), [](const DrawItem& a, const DrawItem& b) {
            return a.RenderQueue != b.RenderQueue ? a.RenderQueue < b.RenderQueue : a.Distance > b.Distance;
        });
        return std::move(m_list);
    }

private:
    bool LayerVisible(const Component& c) const {
        const int layer = c.GetGameObject().Layer();
        // Layer 5 is visible when bit 5 of the mask is set. A layer outside 0..31 has no bit, and
        // shifting by it would be undefined, so it counts as visible.
        return layer < 0 || layer > 31 || ((m_camera.CullingMask >> uint32_t(layer)) & 1u) != 0;
    }

    // Fills the shared fields and files the item; false when culled.
    bool Admit(DrawItem& item, Component& source, const MaterialPtr& material, int fallbackQueue) {
        // Reads WorldBounds, so callers must fill it in before they call Admit.
        if (!LayerVisible(source) || (m_options.FrustumCulling && !m_frustum.Sees(item.WorldBounds))) {
            ++m_list.Culled;
            return false;
        }
        item.Source = Ref<Component>(source);
        item.Layer = source.GetGameObject().Layer();
        item.Material = material;
        item.Properties.Globals = m_list.Globals;
        item.Properties.Material = material ? &material->Properties() : nullptr;
        item.RenderQueue = material ? material->RenderQueue() : fallbackQueue;
        // The queue alone decides the list, whatever the item's kind: 2500 is still opaque, 2501
        // is transparent.
        item.Transparent = item.RenderQueue > render_queue::LastOpaque;
        item.Distance = glm::length(item.WorldBounds.Center - m_list.Camera.Position);
        return true;
    }

    void File(DrawItem&& item) { (item.Transparent ? m_list.Transparent : m_list.Opaque).push_back(std::move(item)); }

    void AddRenderer(Renderer& r) {
        MeshPtr mesh = r.DrawnMesh();
        if (!mesh || mesh->VertexCount() == 0) return;
        const auto& materials = r.GetSharedMaterials();
        // A sub-mesh without a material slot is not drawn, and surplus materials are ignored: 3
        // sub-meshes with 2 materials give at most 2 items.
        const int subMeshes = std::min(mesh->SubMeshCount(), int(materials.size()));
        if (subMeshes == 0) return;
        const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&r);
        const Bounds world = r.WorldBounds();
        const glm::mat4& matrix = r.GetTransform().LocalToWorld();
        for (int s = 0; s < subMeshes; ++s) {
            if (mesh->Triangles(s).empty()) continue;
            DrawItem item;
            item.Kind = DrawKind::Mesh;
            item.Mesh = mesh;
            item.SubMesh = s;
            item.World = matrix;
            item.WorldBounds = world;
            // One box for the whole renderer: when it is culled, every sub-mesh goes.
            if (!Admit(item, r, materials[size_t(s)], render_queue::Geometry)) break;
            // Left until after Admit so that a culled renderer does not pay for the weights.
            if (skinned) item.BlendWeights = skinned->BlendShapeWeights();
            item.Properties.RendererBlock = r.RendererBlock();
            item.Properties.IndexBlock = r.IndexBlock(s);
            File(std::move(item));
        }
    }

    void AddTrail(TrailRenderer& t) {
        DrawItem item;
        item.TrailPoints = t.Samples();
        // A ribbon needs two points to span anything; this also keeps BoundsOfPoints from an empty
        // list.
        if (item.TrailPoints.size() < 2) return;
        std::vector<glm::vec3> points;
        float widest = 0.0f;
        for (const auto& s : item.TrailPoints) {
            points.push_back(s.Position);
            widest = std::max(widest, std::abs(s.Width));
        }
        item.Kind = DrawKind::Trail;
        item.WorldBounds = BoundsOfPoints(points, widest * 0.5f);
        item.Alignment = t.Alignment;
        item.Normal = t.AlignmentNormal();
        if (Admit(item, t, t.GetSharedMaterial(), render_queue::Transparent)) File(std::move(item));
    }

    void AddParticles(ParticleSystem& p) {
        if (p.ParticleCount() == 0) return;
        DrawItem item;
        item.Kind = DrawKind::Particles;
        item.World = p.ParticleToWorld();
        // Borrowed, not copied: the system's particle vector must stay in place until the list has
        // been drawn.
        item.Particles = &p.Particles();
        std::vector<glm::vec3> points;
        float largest = 0.0f;
        for (const auto& particle : p.Particles()) {
            // The box must be in world space for the view test, while the particles themselves
            // stay in the system's space.
            points.push_back(glm::vec3(item.World * glm::vec4(particle.Position, 1.0f)));
            largest = std::max(largest, std::abs(particle.Size));
        }
        item.WorldBounds = BoundsOfPoints(points, largest * 0.5f);
        if (Admit(item, p, p.GetSharedMaterial(), render_queue::Transparent)) File(std::move(item));
    }

    // Lights skip Admit, so neither the layer mask nor the view drops them: one outside the view
    // can still light what is inside it.
    void AddLight(Light& l) {
        LightItem item;
        item.Type = l.Type;
        item.Position = l.GetTransform().Position();
        item.Direction = l.Direction();
        item.Color = l.Color;
        item.Intensity = l.Intensity;
        item.Range = l.Range;
        m_list.Lights.push_back(item);
    }

    const Camera& m_camera;
    CollectOptions m_options;
    Frustum m_frustum;
    RenderList m_list;
};

// Depth first; an inactive object, or one destroyed this frame, takes its subtree along.
void VisitTree(GameObject& object, Collector& collector) {
    if (!object.ActiveInHierarchy() || object.IsPendingDestroy()) return;
    for (size_t i = 0; i < object.ComponentCount(); ++i) collector.Visit(*object.GetComponentAt(i));
    for (Transform* child : object.GetTransform().Children()) VisitTree(child->GetGameObject(), collector);
}

void VisitScene(const Scene& scene, Collector& collector) {
    for (GameObject* root : scene.GetRootGameObjects()) VisitTree(*root, collector);
}

}  // namespace

RenderList CollectRenderItems(Engine& engine, const Camera& camera, const CollectOptions& options) {
    Collector collector(engine, camera, options);
    SceneManager& scenes = engine.GetScenes();
    for (int i = 0; i < scenes.SceneCount(); ++i) VisitScene(scenes.GetSceneAt(i), collector);
    // Visited last, so the kept objects come after the scenes' own wherever the sort finds a tie.
    VisitScene(scenes.DontDestroyOnLoadScene(), collector);
    return collector.Finish();
}

}  // namespace platform
