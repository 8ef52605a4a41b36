#pragma once
// Checks every built mesh must pass, shared by the render layer's builders and the game's.

#include <glm/glm.hpp>

namespace platform {
class Mesh;
}

namespace test {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f);
// Each face points away from the mesh's centre (a flat face: along its normals), and
// its winding agrees with its normals. Holds for convex and flat shapes.
void ExpectFacesPointOutward(const platform::Mesh& mesh);

}  // namespace test
