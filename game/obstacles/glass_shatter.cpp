// The pane's shattering: the cuts through the impact point, the strips that stay
// standing, and the push of the thrown pieces.

#include <algorithm>
#include <limits>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "core/ui/injected_template.h"
#include "game/obstacles/fx_controller.h"
#include "game/obstacles/glass.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/engine/template_registry.h"
#include "platform/engine/transform.h"
#include "platform/log/log.h"
#include "platform/physics/collision_mesh.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_slicer.h"
#include "platform/render/renderer.h"

namespace game {

namespace {

constexpr float kMaxTilt = 10.0f;  // degrees: vertical cuts lean a little either way

platform::Renderer* RendererOf(platform::GameObject& piece) { return piece.GetComponent<platform::MeshRenderer>(); }

// A piece without a mesh renderer gives an empty box at its own position, so a centre is still
// there to cut or push from.
platform::Bounds WorldBounds(platform::GameObject& piece) {
    if (platform::Renderer* renderer = RendererOf(piece)) return renderer->WorldBounds();
    return platform::Bounds(piece.GetTransform().Position(), glm::vec3(0.0f));
}

std::shared_ptr<const platform::physics::CollisionMesh> CollisionMeshOf(const platform::Mesh& mesh) {
    auto out = std::make_shared<platform::physics::CollisionMesh>();
    out->Vertices = mesh.Vertices();
    out->Indices = mesh.AllTriangles();
    return out;
}

// Puts the new shape on a collider the piece already has rather than adding a second one. A box
// cut by planes yields convex pieces, so the convex shape loses none of their outline.
void AddConvexCollider(platform::GameObject& piece) {
    auto* filter = piece.GetComponent<platform::MeshFilter>();
    if (!filter || !filter->GetSharedMesh()) return;
    auto* collider = piece.GetComponent<platform::physics::MeshCollider>();
    if (!collider) collider = &piece.AddComponent<platform::physics::MeshCollider>();
    collider->Convex = true;
    collider->SetMesh(CollisionMeshOf(*filter->GetSharedMesh()));
}

}  // namespace

// Leaves the source piece as it is and returns the halves as new objects, or an empty Cut when
// there is no mesh or the slicing yields nothing. Both pointers are set or neither is, so callers
// test Lower alone and then dispose of the source themselves.
Glass::Cut Glass::CutObject(platform::GameObject& piece, glm::vec3 point, glm::vec3 normal) {
    auto* filter = piece.GetComponent<platform::MeshFilter>();
    const platform::MeshPtr mesh = filter ? filter->GetSharedMesh() : nullptr;
    if (!mesh) return {};
    // The plane in the mesh's own space (normals go with the inverse transpose).
    const platform::Transform& transform = piece.GetTransform();
    const glm::mat4& toWorld = transform.LocalToWorld();
    const glm::vec3 localPoint = glm::vec3(glm::inverse(toWorld) * glm::vec4(point, 1.0f));
    // From world to local the matrix is the inverse of toWorld, and the inverse transpose of that
    // is the plain transpose. With a scale of (2, 1, 1) the normal (1, 1, 0) becomes (2, 1, 0).
    const glm::vec3 localNormal = glm::transpose(glm::mat3(toWorld)) * normal;
    const auto sliced = platform::SliceMesh(*mesh, localPoint, localNormal);
    if (!sliced) return {};

    std::vector<platform::MaterialPtr> materials;
    if (platform::Renderer* renderer = RendererOf(piece)) materials = renderer->GetSharedMaterials();
    platform::Engine& engine = GetEngine();
    const auto make = [&](const platform::MeshPtr& part) {
        auto& object = engine.CreateGameObject(piece.Name(), transform.Parent());
        // The halves keep the source mesh's space, so the same parent and local pose put them
        // exactly where the source stood.
        object.GetTransform().SetLocalPositionAndRotation(transform.LocalPosition(), transform.LocalRotation());
        object.GetTransform().SetLocalScale(transform.LocalScale());
        object.SetLayer(piece.Layer());
        object.SetTag(piece.Tag());
        object.AddComponent<platform::MeshFilter>(part);
        std::vector<platform::MaterialPtr> own = materials;
        // One material per sub-mesh: the new cap (and any the source lacked) take the cross-section's.
        while (static_cast<int>(own.size()) < part->SubMeshCount()) own.push_back(m_parts.CrossSection);
        auto& renderer = object.AddComponent<platform::MeshRenderer>();
        renderer.SetSharedMaterials(std::move(own));
        return &object;
    };
    return {make(sliced->Lower), make(sliced->Upper)};
}

void Glass::SwitchOff(platform::GameObject& piece) {
    piece.SetActive(false);
    // Kept to be destroyed with the level, as the thrown pieces are.
    m_switchedOff.push_back(piece.GetHandle());
}

// Rolls the pane's right axis about its local z by up to kMaxTilt either way, so the cut still
// runs straight through the thickness. At 10 degrees the normal is about (0.98, 0.17, 0) in the
// pane's space.
glm::vec3 Glass::VerticalNormal() {
    platform::GameObject* pane = m_pane.Get();
    const glm::quat rotation = pane ? pane->GetTransform().Rotation() : GetTransform().Rotation();
    const float angle = GetEngine().GetRandom().Range(-kMaxTilt, kMaxTilt);
    const glm::quat roll = glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
    return rotation * roll * glm::vec3(1.0f, 0.0f, 0.0f);
}

// Makes two cuts through one point at independent random angles in the pane's face, giving up to
// four pieces. When both miss, the result is the piece itself, still active, so the list has at
// least one entry.
std::vector<platform::GameObject*> Glass::Slice(platform::GameObject& piece, glm::vec3 point) {
    platform::GameObject* pane = m_pane.Get();
    const glm::quat rotation = pane ? pane->GetTransform().Rotation() : GetTransform().Rotation();
    platform::Random& random = GetEngine().GetRandom();
    const auto normal = [&] {
        const float angle = random.Range(0.0f, 360.0f);
        return rotation * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)) * glm::vec3(0.0f, 1.0f, 0.0f);
    };
    const glm::vec3 first = normal();
    const glm::vec3 second = normal();

    std::vector<platform::GameObject*> halves;
    const Cut cut = CutObject(piece, point, first);
    if (cut.Lower) halves = {cut.Lower, cut.Upper};
    else halves = {&piece};

    std::vector<platform::GameObject*> out;
    for (platform::GameObject* half : halves) {
        const Cut again = CutObject(*half, point, second);
        if (!again.Lower) {
            out.push_back(half);
            continue;
        }
        out.push_back(again.Lower);
        out.push_back(again.Upper);
        // A half made by the first cut has served its turn once it is cut again; the piece passed
        // in is left to SwitchOff below.
        if (half != &piece) GetEngine().Destroy(*half);
    }
    if (out.size() > 1) SwitchOff(piece);
    return out;
}

// Cuts first through the impact point, then runs Iterations rounds through the centres of the
// resulting pieces. With no misses and nothing kept whole, two rounds take the count from 4 to 16
// to 64, so one more round can mean four times the meshes and bodies.
void Glass::RecursiveSlice(platform::GameObject& piece) {
    std::vector<platform::GameObject*> pieces = Slice(piece, m_startPoint);
    m_firstCut += static_cast<int>(pieces.size());
    platform::Random& random = GetEngine().GetRandom();
    for (int round = 0; round < m_desc.Iterations; ++round) {
        std::vector<platform::GameObject*> next;
        for (platform::GameObject* p : pieces) {
            // A piece kept whole is kept for this round; the next round draws for it again.
            if (random.Value() <= m_desc.Noize) {
                if (round == 0) ++m_keptWhole;
                next.push_back(p);
                continue;
            }
            const std::vector<platform::GameObject*> cut = Slice(*p, WorldBounds(*p).Center);
            next.insert(next.end(), cut.begin(), cut.end());
        }
        pieces = std::move(next);
    }
    for (platform::GameObject* p : pieces) m_thrown.push_back(p->GetHandle());
}

// Sorts a side strip left by the vertical cuts. One that fails StandsAsPane joins m_thrown, so
// this has to run before Throw; the other kind gets a new holder with a Glass of its own.
void Glass::KeepStrip(platform::GameObject& strip) {
    if (!StandsAsPane(WorldBounds(strip))) {
        m_thrown.push_back(strip.GetHandle());
        return;
    }
    // A long strip stays standing as a pane of its own, shattered later by what falls on it.
    platform::Engine& engine = GetEngine();
    platform::GameObject* root = m_root.Get();
    auto& holder = engine.CreateGameObject(GetGameObject().Name() + "_strip", root ? &root->GetTransform() : GetTransform().Parent());
    holder.GetTransform().SetPositionAndRotation(strip.GetTransform().Position(), strip.GetTransform().Rotation());
    strip.GetTransform().SetParent(&holder.GetTransform(), true);
    AddConvexCollider(strip);

    GlassDesc desc;
    desc.Color = m_desc.Color;
    desc.Noize = m_desc.Noize;
    desc.Force = m_desc.Force;
    desc.PartSlice = m_desc.PartSlice;
    auto& glass = holder.AddComponent<Glass>(desc);
    GlassParts parts;
    parts.Pane = &strip;
    parts.CrossSection = m_parts.CrossSection;
    glass.SetParts(std::move(parts));
    if (m_container) glass.Construct(*m_container);
    // Sharing the root puts the strip's own pieces, once it shatters, under the same object as
    // this pane's.
    glass.SetRoot(root);
    m_strips.emplace_back(glass);
    if (m_level) glass.Initialize(*m_level);
}

// Gives the pieces in m_thrown a collider and a body, then pushes them. Those destroyed in the
// meantime come back null from their handles and are skipped. Without a root a piece stays under
// the parent it was cut in.
void Glass::Throw(float halfWidth) {
    platform::GameObject* root = m_root.Get();
    for (const auto& handle : m_thrown) {
        platform::GameObject* piece = handle.Get();
        if (!piece) continue;
        if (root) piece->GetTransform().SetParent(&root->GetTransform(), true);
        AddConvexCollider(*piece);
        auto* body = piece->GetComponent<platform::physics::Rigidbody>();
        if (!body) body = &piece->AddComponent<platform::physics::Rigidbody>();
        const platform::Transform& t = piece->GetTransform();
        const glm::vec3 impulse =
            GlassPieceImpulse(WorldBounds(*piece).Center, t.Forward(), t.Right(), m_startPoint, halfWidth, m_desc.Force);
        // Pushed for one physics step.
        body->AddForce(impulse, platform::physics::ForceMode::Force);
    }
}

// Shatters the pane once. A call without points, or with the pane gone, returns before
// m_isDestroyed is set and so leaves a later call free to do it.
void Glass::StartSlicing(const std::vector<glm::vec3>& points) {
    if (m_isDestroyed || points.empty()) return;
    platform::GameObject* pane = m_pane.Get();
    if (!pane) return;
    m_isDestroyed = true;

    const glm::vec3 panePosition = pane->GetTransform().Position();
    // Of several contact points the one nearest to the pane's position becomes the impact point; a
    // tie keeps the earlier.
    float nearest = std::numeric_limits<float>::max();
    for (const glm::vec3& p : points) {
        const float d = glm::distance(p, panePosition);
        if (d < nearest) {
            nearest = d;
            m_startPoint = p;
        }
    }

    if (!m_parts.FxPrefab.empty()) {
        platform::Handle<platform::GameObject> fx =
            m_container ? core::InstantiateInjected(*m_container, GetEngine(), m_parts.FxPrefab, nullptr)
                        : GetEngine().GetTemplates().Instantiate(m_parts.FxPrefab, nullptr);
        if (platform::GameObject* object = fx.Get()) {
            object->GetTransform().SetPositionAndRotation(panePosition, pane->GetTransform().Rotation());
            if (auto* controller = object->GetComponent<FxController>()) controller->Play();
        } else {
            platform::Log::Error(platform::Str("Glass: no effect template '", m_parts.FxPrefab, "'"));
        }
    }

    m_thrown.clear();
    m_keptWhole = 0;
    m_firstCut = 0;
    platform::Random& random = GetEngine().GetRandom();
    const glm::vec3 right = pane->GetTransform().Right();
    float halfWidth = 0.0f;
    const auto shatter = [&](platform::GameObject& piece) {
        // Taken before the cuts, because Throw needs the width of the whole shattered part and not
        // that of a shard.
        halfWidth = WorldBounds(piece).Extents.x;
        RecursiveSlice(piece);
    };

    if (!m_desc.PartSlice) {
        shatter(*pane);
    } else {
        // The vertical cuts fall 0.3 to 0.7 to either side of the impact, so the middle part that
        // shatters is 0.6 to 1.4 wide at that height. The normal points right, which makes Lower
        // the left strip and Upper the rest.
        const Cut first = CutObject(*pane, m_startPoint - right * random.Range(0.3f, 0.7f), VerticalNormal());
        if (first.Lower) {
            platform::GameObject& left = *first.Lower;
            platform::GameObject& rest = *first.Upper;
            const Cut second = CutObject(rest, m_startPoint + right * random.Range(0.3f, 0.7f), VerticalNormal());
            if (second.Lower) {
                shatter(*second.Lower);
                GetEngine().Destroy(rest);
                KeepStrip(left);
                KeepStrip(*second.Upper);
            } else {
                shatter(rest);
                KeepStrip(left);
            }
            // The pane goes after the cutting, since Slice and VerticalNormal read its rotation
            // through m_pane.
            GetEngine().Destroy(*pane);
        } else {
            // The left cut found nothing, as when the impact is 0.2 from the left edge and the
            // plane falls at least 0.3 away. A right strip may still be left standing.
            const Cut second = CutObject(*pane, m_startPoint + right * random.Range(0.3f, 0.7f), VerticalNormal());
            if (second.Lower) {
                shatter(*second.Lower);
                KeepStrip(*second.Upper);
                GetEngine().Destroy(*pane);
            } else {
                shatter(*pane);
            }
        }
    }
    Throw(halfWidth);
    // Raised last, so listeners find m_thrown and m_strips filled and the pieces already pushed.
    OnShattered(*this);
}

}  // namespace game
