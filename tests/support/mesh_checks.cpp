/*
 * Compares vectors by component and tests each triangle of a mesh through the cross product of two
 * edges, whose direction follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
 */
#include "tests/support/mesh_checks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/mesh.h"

namespace test {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

void ExpectFacesPointOutward(const platform::Mesh& mesh) {
    const glm::vec3 centre = mesh.GetBounds().Center;
    const auto& v = mesh.Vertices();
    const auto& n = mesh.Normals();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& t = mesh.Triangles(s);
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            const glm::vec3 mid = (v[t[i]] + v[t[i + 1]] + v[t[i + 2]]) / 3.0f;
            // When the triangle's plane passes through the centre, mid - centre lies in that plane
            // and cannot tell the sides apart, so the vertex normal decides.
            const bool flat = std::abs(glm::dot(glm::normalize(face), mid - centre)) < 1e-4f;
            const glm::vec3 outward = flat ? n[t[i]] : mid - centre;
            ASSERT_GT(glm::dot(face, outward), 0.0f) << "triangle " << i / 3 << " of sub-mesh " << s;
            ASSERT_GT(glm::dot(face, n[t[i]]), 0.0f) << "normal against winding at " << i / 3;
        }
    }
}

}  // namespace test
