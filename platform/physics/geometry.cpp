/*
 * Computes contacts, closest points, bounds and ray hits for spheres, capsules, boxes and triangle
 * meshes in world space. Collide and Raycast pick a helper by the types held in the shape
 * variants. For contacts, a capsule is reduced to one sphere on its axis and a mesh to a loop over
 * its triangles. Contact normals point from the second shape towards the first, so helpers written
 * for the opposite order go through Flip. Nothing is kept between calls.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::physics {

namespace {

// Compared with lengths in some places and with squared lengths in others; against a squared
// length it stands for a length of 0.001.
constexpr float kEpsilon = 1e-6f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Merges several lambdas into one callable, so that std::visit chooses the branch by ordinary
// overload resolution.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Swaps the roles of the two shapes. Depth and Point read the same from either side, so only the
// normal turns; an empty result passes through.
std::optional<Contact> Flip(std::optional<Contact> c) {
    if (c) c->Normal = -c->Normal;
    return c;
}

// The transpose undoes the rotation only while Axes is orthonormal, so a box's size belongs in
// HalfExtents and not in the axes.
glm::vec3 ToLocal(const BoxShape& box, glm::vec3 p) { return glm::transpose(box.Axes) * (p - box.Center); }
glm::vec3 ToWorld(const BoxShape& box, glm::vec3 local) { return box.Center + box.Axes * local; }

// Clamping in the box's own axes leaves an inside point where it is, so callers get no direction
// from it.
glm::vec3 ClosestPointOnBox(const BoxShape& box, glm::vec3 p) {
    return ToWorld(box, glm::clamp(ToLocal(box, p), -box.HalfExtents, box.HalfExtents));
}

// Negative inside (minus the depth below the nearest face).
float SignedDistanceToBox(const BoxShape& box, glm::vec3 p) {
    // Per axis, how far the point lies past the face. With half extents of 1, local (3, 0, 0)
    // gives q = (2, -1, -1), so outside is 2 and inside 0; the centre gives outside 0 and inside
    // -1.
    const glm::vec3 q = glm::abs(ToLocal(box, p)) - box.HalfExtents;
    const float outside = glm::length(glm::max(q, glm::vec3(0.0f)));
    const float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.0f);
    return outside + inside;
}

glm::vec3 TriangleNormal(const TriangleShape& t) {
    const glm::vec3 n = glm::cross(t.B - t.A, t.C - t.A);
    const float len = glm::length(n);
    // A triangle with next to no area has no usable normal; up stands in for it and avoids a
    // division by zero.
    return len > kEpsilon ? n / len : glm::vec3(0.0f, 1.0f, 0.0f);
}

Bounds TriangleBounds(const TriangleShape& t) {
    return Bounds::FromMinMax(glm::min(t.A, glm::min(t.B, t.C)), glm::max(t.A, glm::max(t.B, t.C)));
}

// Minimum of a convex function of t on [0, 1] by golden-section search.
template <class F>
float MinimiseOnUnit(F&& f) {
    // This ratio r satisfies r * r = 1 - r, so one old sample lands on a sample position of the
    // shrunken interval and each round needs a single new evaluation. The first samples are at
    // 0.382 and 0.618; if the left is lower, the interval becomes [0, 0.618], 0.382 serves as x2
    // and x1 moves to 0.236.
    constexpr float kRatio = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 48; ++i) {
        // On a tie a convex function has a minimum between the two samples, and either half kept
        // contains that stretch.
        if (f1 <= f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kRatio * (hi - lo);
            f1 = f(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kRatio * (hi - lo);
            f2 = f(x2);
        }
    }
    // The ends are candidates too: a monotone function has its minimum there.
    float best = 0.5f * (lo + hi), bestValue = f(best);
    for (float end : {0.0f, 1.0f}) {
        const float v = f(end);
        if (v < bestValue) best = end, bestValue = v;
    }
    return best;
}

// --------------------------------------------------------------- sphere against ...

std::optional<Contact> SphereSphere(const SphereShape& a, const SphereShape& b) {
    const glm::vec3 d = a.Center - b.Center;
    const float dist = glm::length(d);
    const float sum = a.Radius + b.Radius;
    // Spheres that just touch still make a contact, with depth 0.
    if (dist > sum) return std::nullopt;
    Contact c;
    // Coincident centres give no direction to separate along, so up is chosen.
    c.Normal = dist > kEpsilon ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
    c.Depth = sum - dist;
    // The middle of the overlap. Two spheres of radius 1 with centres 1.5 apart overlap by 0.5,
    // which puts the point 0.75 from b's centre.
    c.Point = b.Center + c.Normal * (b.Radius - 0.5f * c.Depth);
    return c;
}

std::optional<Contact> SphereBox(const SphereShape& s, const BoxShape& box) {
    const glm::vec3 local = ToLocal(box, s.Center);
    const glm::vec3& h = box.HalfExtents;
    // The two cases need different normals: from outside, the nearest box point gives the
    // direction; from inside, that point would be the centre itself.
    const bool inside = std::abs(local.x) <= h.x && std::abs(local.y) <= h.y && std::abs(local.z) <= h.z;
    Contact c;
    if (!inside) {
        const glm::vec3 q = ClosestPointOnBox(box, s.Center);
        const glm::vec3 d = s.Center - q;
        const float dist = glm::length(d);
        if (dist > s.Radius) return std::nullopt;
        c.Normal = dist > kEpsilon ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
        c.Depth = s.Radius - dist;
        c.Point = q;
        return c;
    }
    // Centre inside: leave through the nearest face.
    int axis = 0;
    float best = kInf;
    for (int i = 0; i < 3; ++i) {
        const float gap = h[i] - std::abs(local[i]);
        if (gap < best) best = gap, axis = i;
    }
    // A centre exactly in the middle of the axis leaves through the positive face.
    const float sign = local[axis] < 0.0f ? -1.0f : 1.0f;
    c.Normal = box.Axes[axis] * sign;
    // The sphere has to clear the face completely, so its radius adds to the gap. With half extent
    // 1, a centre at 0.8 on the nearest axis and radius 0.5, the depth is 0.2 + 0.5 = 0.7.
    c.Depth = s.Radius + best;
    glm::vec3 onFace = local;
    onFace[axis] = sign * h[axis];
    c.Point = ToWorld(box, onFace);
    return c;
}

std::optional<Contact> SphereTriangle(const SphereShape& s, const TriangleShape& t) {
    const glm::vec3 q = ClosestPointOnTriangle(t, s.Center);
    const glm::vec3 d = s.Center - q;
    const float dist = glm::length(d);
    if (dist > s.Radius) return std::nullopt;
    Contact c;
    // With the centre on the triangle itself the face normal is used, and its side follows from
    // the winding.
    c.Normal = dist > kEpsilon ? d / dist : TriangleNormal(t);
    c.Depth = s.Radius - dist;
    c.Point = q;
    return c;
}

// --------------------------------------------------------------- capsule against ...

void ClosestPointsOfSegments(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1, glm::vec3& c2) {
    // s and t are the fractions along the first and second segment. a and e, their squared
    // lengths, are divisors below, so segments of almost no length are handled as points first.
    const glm::vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    if (a <= kEpsilon && e <= kEpsilon) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= kEpsilon) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= kEpsilon) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // For parallel segments the denominator vanishes; s = 0 is taken as the starting guess
            // and t is solved from it.
            s = denom > kEpsilon ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // A t outside [0, 1] is pinned to that end of the second segment, and s is then solved
            // again for the pinned end. Keeping the old s would pair that end with a point chosen
            // for a different one.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

SphereShape DeepestSphere(const CapsuleShape& cap, float t) { return {glm::mix(cap.A, cap.B, t), cap.Radius}; }

std::optional<Contact> CapsuleBox(const CapsuleShape& cap, const BoxShape& box) {
    // Signed distance to a box is convex along a straight line, as the search requires. Its
    // negative values inside matter: plain distance would be zero all along a buried stretch of
    // the axis and could not single out the deepest point.
    const float t = MinimiseOnUnit([&](float u) { return SignedDistanceToBox(box, glm::mix(cap.A, cap.B, u)); });
    return SphereBox(DeepestSphere(cap, t), box);
}

std::optional<Contact> CapsuleTriangle(const CapsuleShape& cap, const TriangleShape& tri) {
    // A triangle has no inside, so plain distance is enough here; where the axis pierces the
    // triangle, the minimum is at the crossing.
    const float t = MinimiseOnUnit([&](float u) {
        const glm::vec3 p = glm::mix(cap.A, cap.B, u);
        return glm::length(p - ClosestPointOnTriangle(tri, p));
    });
    return SphereTriangle(DeepestSphere(cap, t), tri);
}

// --------------------------------------------------------------- boxes

std::optional<Contact> BoxBox(const BoxShape& a, const BoxShape& b) {
    // Points from b to a, so the sign of its projection tells which way an axis must be turned to
    // push a out of b.
    const glm::vec3 between = a.Center - b.Center;
    float bestDepth = kInf;
    glm::vec3 bestAxis(0.0f, 1.0f, 0.0f);
    // Returns false once an axis shows a gap, which proves the boxes are apart. Otherwise it keeps
    // the axis of least overlap, the shortest way out.
    auto test = [&](glm::vec3 axis, bool edge) {
        const float len = glm::length(axis);
        if (len < 1e-4f) return true;  // parallel edges: covered by the face axes
        axis /= len;
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            // Half the width of each box's shadow on the axis. A cube with half extents of 1 seen
            // along a face diagonal has 1.414.
            ra += a.HalfExtents[i] * std::abs(glm::dot(axis, a.Axes[i]));
            rb += b.HalfExtents[i] * std::abs(glm::dot(axis, b.Axes[i]));
        }
        const float dist = glm::dot(axis, between);
        const float depth = ra + rb - std::abs(dist);
        if (depth < 0.0f) return false;
        // Edge axes win only when clearly better, which keeps resting contacts steady.
        const float compared = edge ? depth * 1.05f + 1e-4f : depth;
        // The handicap affects the comparison only; the true depth is stored. An edge axis with
        // depth 0.1 competes as 0.1051 and loses to a face at 0.104, while one with depth 0.09
        // competes as 0.0946 and wins.
        if (compared < bestDepth) {
            bestDepth = depth;
            bestAxis = dist < 0.0f ? -axis : axis;
        }
        return true;
    };
    // Face axes of both boxes come first, then the nine edge cross products. These fifteen are
    // enough to decide whether two boxes overlap.
    for (int i = 0; i < 3; ++i)
        if (!test(a.Axes[i], false) || !test(b.Axes[i], false)) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.Axes[i], b.Axes[j]), true)) return std::nullopt;
    Contact c;
    c.Normal = bestAxis;
    c.Depth = bestDepth;
    // The deepest feature of a (face centre, edge middle or corner), pulled into b.
    glm::vec3 local(0.0f);
    for (int i = 0; i < 3; ++i) {
        const float along = glm::dot(a.Axes[i], c.Normal);
        // The normal points away from b, so a's feature facing b lies against it. An axis nearly
        // square to the normal stays at 0: for a level box resting with normal (0, 1, 0), local is
        // (0, -h.y, 0), the middle of the bottom face.
        if (std::abs(along) > 1e-3f) local[i] = along > 0.0f ? -a.HalfExtents[i] : a.HalfExtents[i];
    }
    c.Point = ClosestPointOnBox(b, ToWorld(a, local));
    return c;
}

std::optional<Contact> BoxTriangle(const BoxShape& box, const TriangleShape& tri) {
    const glm::vec3 edges[3] = {tri.B - tri.A, tri.C - tri.B, tri.A - tri.C};
    float bestDepth = kInf;
    glm::vec3 bestAxis(0.0f, 1.0f, 0.0f);
    auto test = [&](glm::vec3 axis) {
        const float len = glm::length(axis);
        if (len < 1e-4f) return true;
        axis /= len;
        float r = 0.0f;
        for (int i = 0; i < 3; ++i) r += box.HalfExtents[i] * std::abs(glm::dot(axis, box.Axes[i]));
        const float c = glm::dot(axis, box.Center);
        const float p0 = glm::dot(axis, tri.A), p1 = glm::dot(axis, tri.B), p2 = glm::dot(axis, tri.C);
        const float tmin = std::min(p0, std::min(p1, p2)), tmax = std::max(p0, std::max(p1, p2));
        // A triangle's shadow is an interval with no centre to measure from, so both ways out are
        // computed. If the box covers [0, 2] and the triangle sits at 1.5, pushDown is 0.5 and
        // pushUp 1.5, so the depth is 0.5 and the normal is -axis.
        const float pushDown = (c + r) - tmin;  // moving the box along -axis by this separates
        const float pushUp = tmax - (c - r);    // moving it along +axis by this separates
        if (pushDown < 0.0f || pushUp < 0.0f) return false;
        const float depth = std::min(pushDown, pushUp);
        if (depth < bestDepth) {
            bestDepth = depth;
            bestAxis = pushDown < pushUp ? -axis : axis;
        }
        return true;
    };
    // The triangle's plane, the box's faces and the nine edge pairs make up the full set of
    // separating axes; a gap on one of them ends the test.
    if (!test(TriangleNormal(tri))) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (!test(box.Axes[i])) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        for (const glm::vec3& e : edges)
            if (!test(glm::cross(box.Axes[i], e))) return std::nullopt;
    Contact c;
    c.Normal = bestAxis;
    c.Depth = bestDepth;
    // Clamped into the box, so that a triangle much larger than the box still gives a point at the
    // box.
    c.Point = ClosestPointOnBox(box, ClosestPointOnTriangle(tri, box.Center));
    return c;
}

// --------------------------------------------------------------- meshes

// The deepest contact of a convex shape against the triangles of a mesh; the normal
// points from the mesh towards the shape.
template <class PerTriangle>
std::optional<Contact> AgainstMesh(const Bounds& shapeBounds, const MeshShape& mesh, PerTriangle&& collide) {
    std::optional<Contact> best;
    for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const TriangleShape tri = mesh.Triangle(i);
        // A cheap rejection before the costly test. Each triangle is visited, so the cost grows
        // with the mesh's triangle count.
        if (!BoundsOverlap(shapeBounds, TriangleBounds(tri))) continue;
        auto c = collide(tri);
        // Only one contact survives per mesh; between equal depths the earlier triangle stays.
        if (c && (!best || c->Depth > best->Depth)) best = c;
    }
    return best;
}

std::optional<Contact> ConvexMesh(const Shape& convex, const MeshShape& mesh) {
    // Taken once for the whole loop, since the convex shape does not change from triangle to
    // triangle.
    const Bounds bounds = ShapeBounds(convex);
    return std::visit(Overloaded{
                          [&](const SphereShape& s) { return AgainstMesh(bounds, mesh, [&](const TriangleShape& t) { return SphereTriangle(s, t); }); },
                          [&](const CapsuleShape& c) { return AgainstMesh(bounds, mesh, [&](const TriangleShape& t) { return CapsuleTriangle(c, t); }); },
                          [&](const BoxShape& b) { return AgainstMesh(bounds, mesh, [&](const TriangleShape& t) { return BoxTriangle(b, t); }); },
                          [&](const MeshShape&) { return std::optional<Contact>{}; },
                      },
                      convex);
}

// --------------------------------------------------------------- rays

std::optional<float> RaySphereDistance(glm::vec3 center, float radius, const Ray& ray) {
    // Solves for the distance at which the ray meets the sphere, assuming a unit direction so that
    // the quadratic's leading factor is 1. With the centre 5 ahead and radius 1: b = -5, c = 24,
    // disc = 1, and the distance is 4.
    const glm::vec3 m = ray.Origin - center;
    const float b = glm::dot(m, ray.Direction);
    const float c = glm::dot(m, m) - radius * radius;
    // The origin is outside and the ray heads away from the centre.
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // An origin inside the sphere has a negative near root, which becomes 0; the callers turn such
    // origins away beforehand.
    return std::max(0.0f, -b - std::sqrt(disc));
}

std::optional<ShapeRayHit> RaySphere(const SphereShape& s, const Ray& ray, float maxDistance) {
    // A ray that starts in or on the sphere does not hit it. Boxes and capsules follow the same
    // rule.
    if (glm::dot(ray.Origin - s.Center, ray.Origin - s.Center) <= s.Radius * s.Radius) return std::nullopt;
    auto t = RaySphereDistance(s.Center, s.Radius, ray);
    if (!t || *t > maxDistance) return std::nullopt;
    ShapeRayHit hit;
    hit.Distance = *t;
    hit.Point = ray.GetPoint(*t);
    hit.Normal = glm::normalize(hit.Point - s.Center);
    return hit;
}

std::optional<ShapeRayHit> RayBox(const BoxShape& box, const Ray& ray, float maxDistance) {
    const glm::vec3 o = ToLocal(box, ray.Origin);
    const glm::vec3 d = glm::transpose(box.Axes) * ray.Direction;
    const glm::vec3& h = box.HalfExtents;
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) return std::nullopt;
    // tmin to tmax is the stretch of the ray inside all slabs handled so far; once it is empty,
    // the ray misses.
    float tmin = 0.0f, tmax = maxDistance;
    int axis = -1;
    float sign = 1.0f;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by almost zero. It either stays
        // between them, adding no limit, or never gets there.
        if (std::abs(d[i]) < kEpsilon) {
            if (std::abs(o[i]) > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - o[i]) / d[i], t2 = (h[i] - o[i]) / d[i];
        float s = -1.0f;  // t1 enters through the -h face
        if (t1 > t2) std::swap(t1, t2), s = 1.0f;
        // Remembers the face entered last, which is where the ray meets the box. With h.x = 1, o.x
        // = -3 and d.x = 1, t1 is 2 and t2 is 4, and the normal is -x; a ray from the other side
        // swaps the two and gets +x.
        if (t1 > tmin) tmin = t1, axis = i, sign = s;
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    // No face was entered beyond distance 0, so there is no normal to report.
    if (axis < 0) return std::nullopt;
    ShapeRayHit hit;
    hit.Distance = tmin;
    hit.Point = ray.GetPoint(tmin);
    hit.Normal = box.Axes[axis] * sign;
    return hit;
}

std::optional<ShapeRayHit> RayCapsule(const CapsuleShape& cap, const Ray& ray, float maxDistance) {
    const glm::vec3 onAxis = ClosestPointOnSegment(cap.A, cap.B, ray.Origin);
    if (glm::length(ray.Origin - onAxis) <= cap.Radius) return std::nullopt;
    float best = kInf;
    glm::vec3 bestNormal(0.0f);
    const glm::vec3 axis = cap.B - cap.A;
    const float length = glm::length(axis);
    if (length > kEpsilon) {
        const glm::vec3 u = axis / length;
        const glm::vec3 m = ray.Origin - cap.A;
        // Dropping the parts along the axis turns the tube into a circle, leaving a
        // two-dimensional ray test.
        const glm::vec3 dPerp = ray.Direction - glm::dot(ray.Direction, u) * u;
        const glm::vec3 mPerp = m - glm::dot(m, u) * u;
        const float a = glm::dot(dPerp, dPerp);
        // A ray running along the axis cannot cross the tube's side; only the end spheres below
        // can stop it.
        if (a > kEpsilon) {
            const float b = 2.0f * glm::dot(mPerp, dPerp);
            const float c = glm::dot(mPerp, mPerp) - cap.Radius * cap.Radius;
            const float disc = b * b - 4.0f * a * c;
            if (disc >= 0.0f) {
                const float t = (-b - std::sqrt(disc)) / (2.0f * a);
                const float s = glm::dot(m + ray.Direction * t, u);
                // The quadratic describes an endless tube, so hits beyond either end of the
                // segment are refused and left to the end spheres.
                if (t >= 0.0f && s >= 0.0f && s <= length) {
                    best = t;
                    const glm::vec3 p = ray.GetPoint(t);
                    bestNormal = glm::normalize(p - (cap.A + u * s));
                }
            }
        }
    }
    // Whole spheres are tested although half of each is buried in the tube. A ray reaching the
    // buried half has already crossed the capsule's surface at a shorter distance. A capsule of no
    // length is handled by this loop alone.
    for (const glm::vec3& end : {cap.A, cap.B}) {
        auto t = RaySphereDistance(end, cap.Radius, ray);
        if (t && *t < best) best = *t, bestNormal = glm::normalize(ray.GetPoint(*t) - end);
    }
    if (best > maxDistance) return std::nullopt;
    ShapeRayHit hit;
    hit.Distance = best;
    hit.Point = ray.GetPoint(best);
    hit.Normal = bestNormal;
    return hit;
}

std::optional<ShapeRayHit> RayMesh(const MeshShape& mesh, const Ray& ray, float maxDistance) {
    std::optional<ShapeRayHit> best;
    for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const TriangleShape tri = mesh.Triangle(i);
        const glm::vec3 e1 = tri.B - tri.A, e2 = tri.C - tri.A;
        const glm::vec3 p = glm::cross(ray.Direction, e2);
        const float det = glm::dot(e1, p);
        // Near zero when the ray runs parallel to the triangle's plane or the triangle has no
        // area. The sign is ignored, so triangles are hit from both sides.
        if (std::abs(det) < 1e-10f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = ray.Origin - tri.A;
        const float u = glm::dot(s, p) * inv;
        // u and v are the weights of corners B and C; the hit is inside the triangle while neither
        // is negative and their sum is at most 1.
        if (u < 0.0f || u > 1.0f) continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float v = glm::dot(ray.Direction, q) * inv;
        if (v < 0.0f || u + v > 1.0f) continue;
        const float t = glm::dot(e2, q) * inv;
        if (t < 0.0f || t > maxDistance) continue;
        // Only a strictly nearer hit replaces the current one, so on a shared edge the earlier
        // triangle stays.
        if (best && t >= best->Distance) continue;
        ShapeRayHit hit;
        hit.Distance = t;
        hit.Point = ray.GetPoint(t);
        glm::vec3 n = TriangleNormal(tri);
        // Turned to face the ray's origin, whichever way the triangle is wound.
        hit.Normal = glm::dot(n, ray.Direction) > 0.0f ? -n : n;
        hit.TriangleIndex = static_cast<int>(i);
        // Weights in the order A, B, C, adding up to 1, so values stored at the corners can be
        // blended at the hit.
        hit.Barycentric = glm::vec3(1.0f - u - v, u, v);
        best = hit;
    }
    return best;
}

}  // namespace

TriangleShape MeshShape::Triangle(size_t i) const {
    // Expects both lists to be set, i below TriangleCount() and indices that name existing
    // vertices; none of this is checked here.
    const auto& v = *Vertices;
    const auto& idx = *Indices;
    return {v[idx[i * 3]], v[idx[i * 3 + 1]], v[idx[i * 3 + 2]]};
}

Bounds ShapeBounds(const Shape& shape) {
    return std::visit(Overloaded{
                          [](const SphereShape& s) { return Bounds(s.Center, glm::vec3(2.0f * s.Radius)); },
                          [](const CapsuleShape& c) {
                              const glm::vec3 r(c.Radius);
                              return Bounds::FromMinMax(glm::min(c.A, c.B) - r, glm::max(c.A, c.B) + r);
                          },
                          [](const BoxShape& b) {
                              glm::vec3 extent(0.0f);
                              // Each axis adds its absolute share to the world half size. Half
                              // extents of 1 turned by 45 degrees about z give 1.414 on x and y
                              // and 1 on z.
                              for (int i = 0; i < 3; ++i) extent += glm::abs(b.Axes[i]) * b.HalfExtents[i];
                              return Bounds(b.Center, extent * 2.0f);
                          },
                          [](const MeshShape& m) {
                              if (!m.Vertices || m.Vertices->empty()) return Bounds();
                              glm::vec3 lo(kInf), hi(-kInf);
                              for (const glm::vec3& v : *m.Vertices) lo = glm::min(lo, v), hi = glm::max(hi, v);
                              return Bounds::FromMinMax(lo, hi);
                          },
                      },
                      shape);
}

glm::vec3 ClosestPointOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p, float* tOut) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A segment of almost no length answers with a and t = 0 instead of dividing by zero.
    const float t = len2 > kEpsilon ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    if (tOut) *tOut = t;
    return a + ab * t;
}

// Finds which region p falls into, a corner, an edge or the face, from the signs of dot products
// with the edges. The order matters: later tests rely on earlier regions having been ruled out.
glm::vec3 ClosestPointOnTriangle(const TriangleShape& tri, glm::vec3 p) {
    const glm::vec3 &a = tri.A, &b = tri.B, &c = tri.C;
    const glm::vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0.0f && d2 <= 0.0f) return a;
    const glm::vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0.0f && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // Nearest to edge AB, at the fraction where p projects onto it. With AB of length 2 and p
    // projecting 0.5 along it, d1 = 1 and d3 = -3, so the fraction is 1 / 4.
    if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return a + ab * (d1 / (d1 - d3));
    const glm::vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0.0f && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float denom = va + vb + vc;
    if (std::abs(denom) < 1e-20f) return a;  // degenerate triangle
    // The projection is inside the triangle, and the three edge terms, scaled to add up to 1, are
    // the corner weights.
    const float v = vb / denom, w = vc / denom;
    return a + ab * v + ac * w;
}

glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 p) {
    return std::visit(Overloaded{
                          [&](const SphereShape& s) {
                              const glm::vec3 d = p - s.Center;
                              const float len = glm::length(d);
                              // Returning p for a point inside also keeps a zero length out of the
                              // division.
                              return len <= s.Radius ? p : s.Center + d * (s.Radius / len);
                          },
                          [&](const CapsuleShape& c) {
                              const glm::vec3 q = ClosestPointOnSegment(c.A, c.B, p);
                              const glm::vec3 d = p - q;
                              const float len = glm::length(d);
                              return len <= c.Radius ? p : q + d * (c.Radius / len);
                          },
                          [&](const BoxShape& b) { return ClosestPointOnBox(b, p); },
                          [&](const MeshShape& m) {
                              // A mesh is treated as a surface without an inside, so the answer
                              // lies on a triangle; with no triangles it stays p.
                              glm::vec3 best = p;
                              float bestDistance = kInf;
                              for (size_t i = 0; i < m.TriangleCount(); ++i) {
                                  const glm::vec3 q = ClosestPointOnTriangle(m.Triangle(i), p);
                                  const float d = glm::dot(q - p, q - p);
                                  if (d < bestDistance) bestDistance = d, best = q;
                              }
                              return best;
                          },
                      },
                      shape);
}

std::optional<Contact> Collide(const Shape& a, const Shape& b) {
    // Mesh against mesh needs its own branch: both generic mesh branches would match equally well
    // and the call would be ambiguous. Such pairs report no contact.
    return std::visit(
        Overloaded{
            [](const SphereShape& x, const SphereShape& y) { return SphereSphere(x, y); },
            [](const SphereShape& x, const CapsuleShape& y) { return SphereSphere(x, {ClosestPointOnSegment(y.A, y.B, x.Center), y.Radius}); },
            [](const SphereShape& x, const BoxShape& y) { return SphereBox(x, y); },
            [](const CapsuleShape& x, const SphereShape& y) { return SphereSphere({ClosestPointOnSegment(x.A, x.B, y.Center), x.Radius}, y); },
            [](const CapsuleShape& x, const CapsuleShape& y) {
                // Two capsules have one radius each along their axes, so the spheres at the axes'
                // nearest points decide the contact.
                glm::vec3 p, q;
                ClosestPointsOfSegments(x.A, x.B, y.A, y.B, p, q);
                return SphereSphere({p, x.Radius}, {q, y.Radius});
            },
            [](const CapsuleShape& x, const BoxShape& y) { return CapsuleBox(x, y); },
            [](const BoxShape& x, const SphereShape& y) { return Flip(SphereBox(y, x)); },
            [](const BoxShape& x, const CapsuleShape& y) { return Flip(CapsuleBox(y, x)); },
            [](const BoxShape& x, const BoxShape& y) { return BoxBox(x, y); },
            [](const MeshShape&, const MeshShape&) { return std::optional<Contact>{}; },
            [&](const MeshShape& x, const auto&) { return Flip(ConvexMesh(b, x)); },
            [&](const auto&, const MeshShape& y) { return ConvexMesh(a, y); },
        },
        a, b);
}

std::optional<ShapeRayHit> Raycast(const Shape& shape, const Ray& rayIn, float maxDistance) {
    const float len = glm::length(rayIn.Direction);
    if (len < kEpsilon || maxDistance < 0.0f) return std::nullopt;
    // The ray helpers rely on a unit direction, and it makes distances plain world units: a
    // direction of (0, 0, 2) with maxDistance 5 reaches 5 units, not 10.
    Ray ray{rayIn.Origin, rayIn.Direction / len};
    return std::visit(Overloaded{
                          [&](const SphereShape& s) { return RaySphere(s, ray, maxDistance); },
                          [&](const CapsuleShape& c) { return RayCapsule(c, ray, maxDistance); },
                          [&](const BoxShape& b) { return RayBox(b, ray, maxDistance); },
                          [&](const MeshShape& m) { return RayMesh(m, ray, maxDistance); },
                      },
                      shape);
}

// Uses the direction as given, so maxDistance and the result count in lengths of ray.Direction.
// Unlike RayBox, an origin inside the box is a hit, at distance 0.
std::optional<float> RayBounds(const Bounds& bounds, const Ray& ray, float maxDistance) {
    const glm::vec3 lo = bounds.Min(), hi = bounds.Max();
    float tmin = 0.0f, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (std::abs(ray.Direction[i]) < kEpsilon) {
            if (ray.Origin[i] < lo[i] || ray.Origin[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - ray.Origin[i]) / ray.Direction[i], t2 = (hi[i] - ray.Origin[i]) / ray.Direction[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
    }
    return tmin;
}

bool BoundsOverlap(const Bounds& a, const Bounds& b) {
    const glm::vec3 d = glm::abs(a.Center - b.Center);
    const glm::vec3 r = a.Extents + b.Extents;
    // Boxes overlap only if they do so on all three axes. Touching counts: centres 2 apart with
    // extents of 1 each still pass.
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

}  // namespace platform::physics
