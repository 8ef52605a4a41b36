#pragma once
// A triangle mesh collider. Ray casts hit its triangles from both sides and report the
// texture coordinate interpolated from the mesh's uvs. A convex mesh (as made at run
// time for broken pieces) is approximated by the box around its vertices, so it may sit
// on a rigid body and collide like a box. A non-convex mesh never collides with another
// non-convex mesh. A mesh that fails CollisionMesh::Validate is refused (logged) and the
// collider stays empty.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace platform::physics {

class MeshCollider : public Collider {
public:
    ColliderSetting<bool> Convex{*this, false};

    const std::shared_ptr<const CollisionMesh>& Mesh() const { return m_mesh; }
    // False (and the mesh left unset) when the mesh is malformed.
    bool SetMesh(std::shared_ptr<const CollisionMesh> mesh);

    Shape GetWorldShape() const override;
    glm::vec3 LocalSize() const override;
    glm::vec2 TextureCoordAt(const ShapeRayHit& hit) const override;

protected:
    bool CloneInto(GameObject& target) const override;

private:
    std::shared_ptr<const CollisionMesh> m_mesh;
    // World vertices, redone when the transform or the mesh changes.
    mutable std::vector<glm::vec3> m_worldVertices;
    mutable glm::mat4 m_cachedMatrix{0.0f};
    mutable const CollisionMesh* m_cachedMesh = nullptr;
};

}  // namespace platform::physics
