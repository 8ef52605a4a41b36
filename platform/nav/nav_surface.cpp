/*
 * Answers floor queries and finds paths by working in two dimensions: world points are brought
 * into the object's XZ plane, solved against plain polygons there, and lifted back to the floor
 * height. The polygon functions build on one another: the inside test serves the nearest-point and
 * segment tests, and the segment test decides which runs the path search may use. FindPath snaps
 * the start to one polygon, pulls the target into that same polygon and searches only there.
 */
#include "platform/nav/nav_surface.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/transform.h"

namespace platform::nav {

namespace {

// Compared with cross products in ProperlyCross, where it scales with segment lengths, and with
// plain distances in SegmentInside, so a change shifts both tests.
constexpr float kEps = 1e-4f;

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Projects p on the line through a and b, then clamps to the segment. For a = (0,0), b = (4,0), p
// = (6,3), t is 24/16 = 1.5, clamped to 1, which gives b.
glm::vec2 ClosestOnSegment(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // Coinciding ends would make the division below 0/0.
    if (len2 <= 0.0f) return a;
    const float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
    return a + ab * t;
}

// The segments cross at one point strictly inside both.
bool ProperlyCross(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d) {
    // The signs of d1 and d2 tell on which side of line ab the points c and d lie; d3 and d4 do
    // the same for a and b against line cd. Values within kEps of zero count as touching, not
    // crossing.
    const float d1 = Cross(b - a, c - a);
    const float d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c);
    const float d4 = Cross(d - c, b - c);
    return ((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
           ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps));
}

}  // namespace

float NavPath::Length() const {
    float sum = 0.0f;
    for (size_t i = 1; i < Corners.size(); ++i) sum += glm::distance(Corners[i - 1], Corners[i]);
    return sum;
}

namespace polygon {

// Even-odd test: counts the edges to the right of p at its height, an odd count meaning inside.
// Edges are checked by distance first, so points on the border count as inside.
bool Contains(const std::vector<glm::vec2>& poly, glm::vec2 p, float edgeTolerance) {
    const size_t n = poly.size();
    if (n < 3) return false;
    bool inside = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const glm::vec2 a = poly[j];
        const glm::vec2 b = poly[i];
        if (glm::distance(ClosestOnSegment(a, b, p), p) <= edgeTolerance) return true;
        // Comparing both ends with the same strict test counts a corner shared by two edges once,
        // and rules out a.y == b.y, which would divide by zero.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside;
}

// Inside points come back unchanged. With one or two corners Contains is false, so the result lies
// on that point or segment.
glm::vec2 ClosestPoint(const std::vector<glm::vec2>& poly, glm::vec2 p) {
    if (poly.empty()) return p;
    if (Contains(poly, p)) return p;
    glm::vec2 best = poly.front();
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 q = ClosestOnSegment(poly[j], poly[i], p);
        const float d = glm::distance(q, p);
        if (d < bestDistance) {
            bestDistance = d;
            best = q;
        }
    }
    return best;
}

bool SegmentInside(const std::vector<glm::vec2>& poly, glm::vec2 a, glm::vec2 b) {
    const size_t n = poly.size();
    if (n < 3) return false;
    for (size_t i = 0, j = n - 1; i < n; j = i++)
        if (ProperlyCross(a, b, poly[j], poly[i])) return false;
    // The segment may still leave through a corner: test between every corner it touches.
    std::vector<float> cuts{0.0f, 1.0f};
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // For a zero-length segment the cuts stay 0 and 1, and the loop below simply tests the point
    // a.
    if (len2 > 0.0f) {
        for (const glm::vec2& v : poly) {
            const float t = glm::dot(v - a, ab) / len2;
            if (t > 0.0f && t < 1.0f && glm::distance(a + ab * t, v) <= kEps) cuts.push_back(t);
        }
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 1; i < cuts.size(); ++i) {
        // With crossings ruled out, the segment changes sides only at a touched corner, so one
        // midpoint speaks for each piece. A corner at t = 0.4 gives the cuts 0, 0.4, 1 and the
        // midpoints 0.2 and 0.7.
        const float mid = 0.5f * (cuts[i - 1] + cuts[i]);
        if (!Contains(poly, a + ab * mid)) return false;
    }
    return true;
}

std::vector<glm::vec2> ShortestPath(const std::vector<glm::vec2>& poly, glm::vec2 from, glm::vec2 to) {
    if (SegmentInside(poly, from, to)) return {from, to};
    // Visibility graph: the start, the end and every corner; Dijkstra over straight runs.
    std::vector<glm::vec2> nodes{from, to};
    // Index 0 is the start, 1 the end, and the corners follow from 2; the search below relies on
    // these positions.
    nodes.insert(nodes.end(), poly.begin(), poly.end());
    const size_t n = nodes.size();
    std::vector<float> dist(n, std::numeric_limits<float>::infinity());
    std::vector<int> prev(n, -1);
    std::vector<bool> done(n, false);
    dist[0] = 0.0f;
    for (;;) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && std::isfinite(dist[i]) && (u < 0 || dist[i] < dist[static_cast<size_t>(u)])) u = static_cast<int>(i);
        // Stops when nothing reachable is left or the end is the nearest open node, since its
        // distance is then final.
        if (u < 0 || u == 1) break;
        done[static_cast<size_t>(u)] = true;
        for (size_t v = 0; v < n; ++v) {
            if (done[v] || v == static_cast<size_t>(u)) continue;
            const float d = dist[static_cast<size_t>(u)] + glm::distance(nodes[static_cast<size_t>(u)], nodes[v]);
            // The cheap length test goes first, because SegmentInside walks the whole polygon.
            if (d >= dist[v]) continue;
            if (!SegmentInside(poly, nodes[static_cast<size_t>(u)], nodes[v])) continue;
            dist[v] = d;
            prev[v] = u;
        }
    }
    if (!std::isfinite(dist[1])) return {};
    std::vector<glm::vec2> path;
    for (int at = 1; at >= 0; at = prev[static_cast<size_t>(at)]) path.push_back(nodes[static_cast<size_t>(at)]);
    std::reverse(path.begin(), path.end());
    return path;
}

}  // namespace polygon

NavSurface::NavSurface(NavSurfaceDesc desc) : m_desc(std::move(desc)) {}

glm::vec2 NavSurface::ToLocal(glm::vec3 world) const {
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    return {local.x, local.z};
}

glm::vec3 NavSurface::ToWorld(glm::vec2 local) const {
    return GetTransform().TransformPoint({local.x, m_desc.Height, local.y});
}

// Where polygons overlap, the one listed first wins.
int NavSurface::AreaAt(glm::vec3 world) const {
    const glm::vec2 p = ToLocal(world);
    for (size_t i = 0; i < m_desc.Areas.size(); ++i)
        if (polygon::Contains(m_desc.Areas[i], p)) return static_cast<int>(i);
    return -1;
}

// Distance is measured in the local plane, ignoring height. On failure onFloor and area are left
// untouched.
bool NavSurface::SamplePosition(glm::vec3 world, float maxDistance, glm::vec3& onFloor, int* area) const {
    const glm::vec2 p = ToLocal(world);
    int best = -1;
    glm::vec2 bestPoint{0.0f};
    float bestDistance = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < m_desc.Areas.size(); ++i) {
        // ClosestPoint would still return a point for a degenerate polygon, so it is skipped here.
        if (m_desc.Areas[i].size() < 3) continue;
        const glm::vec2 q = polygon::ClosestPoint(m_desc.Areas[i], p);
        const float d = glm::distance(q, p);
        if (d < bestDistance) {
            bestDistance = d;
            bestPoint = q;
            best = static_cast<int>(i);
        }
    }
    if (best < 0 || bestDistance > maxDistance) return false;
    onFloor = ToWorld(bestPoint);
    if (area) *area = best;
    return true;
}

NavPath NavSurface::FindPath(glm::vec3 from, glm::vec3 to) const {
    NavPath path;
    glm::vec3 start;
    int area = -1;
    if (!SamplePosition(from, m_desc.SnapDistance, start, &area)) return path;
    const std::vector<glm::vec2>& poly = m_desc.Areas[static_cast<size_t>(area)];
    const glm::vec2 target = ToLocal(to);
    const bool reachable = polygon::Contains(poly, target);
    // The end is pulled in from any distance; SnapDistance limits only the start.
    const glm::vec2 end = reachable ? target : polygon::ClosestPoint(poly, target);
    const std::vector<glm::vec2> local = polygon::ShortestPath(poly, ToLocal(start), end);
    // Status keeps its default, Invalid.
    if (local.empty()) return path;
    path.Status = reachable ? NavPathStatus::Complete : NavPathStatus::Partial;
    for (const glm::vec2& p : local) path.Corners.push_back(ToWorld(p));
    return path;
}

}  // namespace platform::nav
