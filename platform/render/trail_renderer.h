#pragma once
// A trail as state: while Emitting, each LateUpdate drops a world-space point where
// the object is when it has moved at least MinVertexDistance from the last point (the
// first point at once); every point carries the scaled time it was dropped and goes
// when it is older than Time, emitting or not. A backend draws the points as a ribbon
// (Samples(): oldest first, with the object's current position as the head while
// emitting), widths and colours running from the head (Start*) to the tail (End*).
//
// Alignment TransformZ lays the ribbon in the plane facing the object's forward axis:
// the pencil turns its trail 90 degrees about x so the ribbon lies on the ground.

#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/render/material.h"

namespace platform {

enum class TrailAlignment { View, TransformZ };

struct TrailPoint {
    glm::vec3 Position{0.0f};
    double Time = 0.0;  // scaled time when dropped
};

struct TrailSample {
    glm::vec3 Position{0.0f};
    float Width = 1.0f;
    glm::vec4 Color{1.0f};
};

class TrailRenderer : public Component {
public:
    float Time = 5.0f;  // seconds a point lives
    float MinVertexDistance = 0.1f;
    bool Emitting = true;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;
    float WidthMultiplier = 1.0f;
    glm::vec4 StartColor{1.0f};
    glm::vec4 EndColor{1.0f};
    TrailAlignment Alignment = TrailAlignment::View;

    MaterialPtr GetSharedMaterial() const { return m_material; }
    void SetSharedMaterial(MaterialPtr material) { m_material = std::move(material); }

    const std::vector<TrailPoint>& Points() const { return m_points; }
    int PositionCount() const { return static_cast<int>(m_points.size()); }
    void Clear() { m_points.clear(); }
    // Oldest to newest, plus the head while emitting; ages measured at `now`.
    std::vector<TrailSample> Samples(double now) const;
    std::vector<TrailSample> Samples() const;
    // The ribbon's face normal for TransformZ alignment (the object's forward axis).
    glm::vec3 AlignmentNormal() const;

    // What LateUpdate does, at a given time (also for tests and tools).
    void Simulate(double now);

protected:
    void LateUpdate() override;
    bool CloneInto(GameObject& target) const override;

private:
    // Oldest first; a vector, so a trail that drops and adds points every frame keeps its room.
    std::vector<TrailPoint> m_points;
    MaterialPtr m_material;
};

}  // namespace platform
