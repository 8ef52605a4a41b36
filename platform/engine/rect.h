#pragma once
// A 2D rectangle in pixels, origin at the bottom-left like screen coordinates.

#include <glm/glm.hpp>

namespace platform {

struct Rect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    glm::vec2 Min() const { return {X, Y}; }
    glm::vec2 Max() const { return {X + Width, Y + Height}; }
    glm::vec2 Center() const { return {X + Width * 0.5f, Y + Height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
