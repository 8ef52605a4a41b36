#pragma once
// A spline placed in the world by its object's transform. Distances are world units
// along the curve, measured with an arc-length table (redone when the spline or the
// transform changes); normalised t is distance / length. Open splines clamp distances
// to [0, length], closed ones wrap. Tangents are unit world directions.

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/spline/spline.h"

namespace platform::spline {

struct SplineNearest {
    glm::vec3 Position{0.0f};  // world
    float Distance = 0.0f;     // along the curve
    float T = 0.0f;            // normalised
};

class SplineContainer : public Component {
public:
    SplineContainer() = default;
    explicit SplineContainer(SplineDesc desc) : m_spline(std::move(desc)) {}

    const Spline& GetSpline() const { return m_spline; }
    void SetSpline(SplineDesc desc);

    float GetLength() const;
    glm::vec3 EvaluatePosition(float t) const { return EvaluatePositionAtDistance(t * GetLength()); }
    glm::vec3 EvaluateTangent(float t) const { return EvaluateTangentAtDistance(t * GetLength()); }
    glm::vec3 EvaluatePositionAtDistance(float distance) const;
    glm::vec3 EvaluateTangentAtDistance(float distance) const;
    // The point of the curve nearest to a world point.
    SplineNearest GetNearestPoint(glm::vec3 worldPoint) const;

protected:
    bool CloneInto(GameObject& target) const override;

private:
    void EnsureTable() const;
    // Spline parameter u at a distance along the curve.
    float ParameterAt(float distance) const;
    glm::vec3 WorldPosition(float u) const;

    Spline m_spline;
    int m_version = 0;
    // Arc-length table: u and cumulative world distance at each sample.
    mutable std::vector<float> m_sampleU;
    mutable std::vector<float> m_sampleDistance;
    mutable glm::mat4 m_tableMatrix{0.0f};
    mutable int m_tableVersion = -1;
};

}  // namespace platform::spline
