#pragma once
// A curve through knots in local space, made from data. Catmull-Rom passes through every
// knot with automatic tangents (the ends mirror their neighbour); Bezier uses each knot's
// TangentIn/TangentOut (offsets from the knot); Linear joins the knots straight. The
// parameter u runs from 0 to SegmentCount(), one unit per segment.

#include <vector>

#include <glm/glm.hpp>

namespace platform::spline {

enum class SplineType { CatmullRom, Bezier, Linear };

struct SplineKnot {
    glm::vec3 Position{0.0f};
    glm::vec3 TangentIn{0.0f};   // Bezier: the control point before the knot, relative to it
    glm::vec3 TangentOut{0.0f};  // Bezier: the control point after the knot, relative to it
};

struct SplineDesc {
    SplineType Type = SplineType::CatmullRom;
    bool Closed = false;
    std::vector<SplineKnot> Knots;
    int SamplesPerSegment = 32;  // arc-length table resolution (at least 1)
};

class Spline {
public:
    Spline() = default;
    explicit Spline(SplineDesc desc) : m_desc(std::move(desc)) {}

    const SplineDesc& Desc() const { return m_desc; }
    size_t KnotCount() const { return m_desc.Knots.size(); }
    // Closed splines join the last knot to the first.
    size_t SegmentCount() const;

    // u is clamped to [0, SegmentCount()]; no knots give the origin, one knot its position.
    glm::vec3 Position(float u) const;
    // dPosition/du; zero with fewer than two knots.
    glm::vec3 Derivative(float u) const;

private:
    void Segment(float u, size_t& index, float& local) const;
    void Controls(size_t segment, glm::vec3 out[4]) const;

    SplineDesc m_desc;
};

}  // namespace platform::spline
