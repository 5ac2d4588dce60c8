/*
 * Gives flat transforms a depth, grows boxes point by point and tests rays against placed boxes.
 * The test carries the ray into the box's own space, where the box is axis-aligned however it was
 * turned. Both ends of that rely on one inverse matrix, so a matrix without an inverse is turned
 * away first.
 */
#include "engine/model/Geometry3D.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/matrix.hpp>
#include <limits>

namespace pellora {

Mat4 toMat4(const Affine& affine) {
    // The square root of the area scale: axes (2, 0) and (0, 8) give 16, so depth scales by 4.
    // Mirroring makes the cross product negative, hence the abs.
    const float depthScale = std::sqrt(std::abs(cross(affine.xAxis, affine.yAxis)));
    return {glm::vec4(affine.xAxis, 0, 0), glm::vec4(affine.yAxis, 0, 0), glm::vec4(0, 0, depthScale, 0),
            glm::vec4(affine.origin, 0, 1)};
}

Vec3 transformPoint(const Mat4& transform, Vec3 point) {
    const glm::vec4 result = transform * glm::vec4(point, 1);
    return Vec3(result) / result.w;
}

void Box3D::include(Vec3 point) {
    *this = isEmpty() ? Box3D{point, point} : Box3D{glm::min(low, point), glm::max(high, point)};
}

std::array<Vec3, 8> Box3D::getCorners() const {
    return {{{low.x, high.y, high.z},
             {low.x, low.y, high.z},
             {high.x, low.y, high.z},
             {high.x, high.y, high.z},
             {high.x, high.y, low.z},
             {high.x, low.y, low.z},
             {low.x, low.y, low.z},
             {low.x, high.y, low.z}}};
}

bool Ray::intersects(const Box3D& box, const Mat4& boxToWorld) const {
    if (box.isEmpty() || glm::determinant(boxToWorld) == 0) return false;
    const Mat4 toBox = glm::inverse(boxToWorld);
    const Vec3 start = transformPoint(toBox, origin);
    const Vec3 heading = toBox * glm::vec4(direction, 0);

    // Each axis admits one stretch of the ray, and the box is met where all three overlap.
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Parallel to these two faces, where dividing by 0 would tell nothing: the start must
        // already lie between them.
        if (heading[axis] == 0) {
            if (start[axis] < box.low[axis] || start[axis] > box.high[axis]) return false;
            continue;
        }
        const float atLow = (box.low[axis] - start[axis]) / heading[axis];
        const float atHigh = (box.high[axis] - start[axis]) / heading[axis];
        // From z = 5 with heading -1, faces at -1 and 1 give 6 and 4, so this stretch runs from 4
        // to 6.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
    }
    return enter <= leave;
}

}
