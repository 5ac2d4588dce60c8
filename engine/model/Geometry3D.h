// Points, boxes and rays in three dimensions. z points out of the screen.
#pragma once

#include <array>
#include <glm/mat4x4.hpp>

#include "engine/core/Geometry.h"

namespace pellora {

using Vec3 = glm::vec3;
using Mat4 = glm::mat4;

/// A node's transform in three dimensions: depth is scaled like the plane on average, and not moved.
Mat4 toMat4(const Affine& affine);
Vec3 transformPoint(const Mat4& transform, Vec3 point);

/// Axis-aligned. A new one is empty.
struct Box3D {
    Vec3 low{1};
    Vec3 high{-1};

    bool isEmpty() const { return low.x > high.x; }
    void include(Vec3 point);
    /// Round the front face, then round the back face the other way: corner i lies before corner 7 - i.
    std::array<Vec3, 8> getCorners() const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, -1};

    /// Whether it meets the box as `boxToWorld` places it. A box that is scaled to nothing is never met.
    bool intersects(const Box3D& box, const Mat4& boxToWorld) const;
};

}
