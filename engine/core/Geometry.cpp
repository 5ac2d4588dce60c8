/*
 * Combines rectangles by their corner points and carries them through affine transforms.
 */
#include "engine/core/Geometry.h"

#include <glm/common.hpp>

namespace pellora {

Rect Rect::intersection(const Rect& other) const {
    // Rectangles that lie apart would otherwise come out with a negative width or height.
    if (!intersects(other)) return {};
    return between(glm::max(origin(), other.origin()),
                   glm::min(Vec2{right(), top()}, Vec2{other.right(), other.top()}));
}

Rect Rect::united(const Rect& other) const {
    return between(glm::min(origin(), other.origin()),
                   glm::max(Vec2{right(), top()}, Vec2{other.right(), other.top()}));
}

Rect Affine::apply(const Rect& rect) const {
    // The result is a parallelogram: the negative parts of its two sides lead to the box's low
    // corner, the positive parts to its high one. Sides (0, 2) and (-3, 0) from (0, 0) give (-3,
    // 0) to (0, 2).
    const Vec2 corner = apply(rect.origin());
    const Vec2 across = xAxis * rect.width;
    const Vec2 up = yAxis * rect.height;
    return Rect::between(corner + glm::min(across, 0.f) + glm::min(up, 0.f),
                         corner + glm::max(across, 0.f) + glm::max(up, 0.f));
}

Affine Affine::inverse() const {
    constexpr float kFarAway = 1e7f;
    const float determinant = cross(xAxis, yAxis);
    if (glm::abs(determinant) < 1e-12f) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};

    Affine result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
    result.origin = -result.applyToDirection(origin);
    return result;
}

}
