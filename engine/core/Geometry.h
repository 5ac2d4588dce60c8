// Points, sizes, rectangles and the affine transform between node spaces.
// The origin is bottom left and y points up.
#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace pellora {

using Vec2 = glm::vec2;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}

/// Positive when `b` lies counter-clockwise of `a`.
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

struct Size {
    float width = 0;
    float height = 0;

    Vec2 toVec2() const { return {width, height}; }
    Vec2 center() const { return {width / 2, height / 2}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect of(Vec2 origin, Size size) { return {origin.x, origin.y, size.width, size.height}; }
    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 origin() const { return {x, y}; }
    Size size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    float right() const { return x + width; }
    float top() const { return y + height; }

    /// Edges count as inside, here and in `intersects`.
    bool contains(Vec2 point) const { return point.x >= x && point.x <= right() && point.y >= y && point.y <= top(); }
    bool intersects(const Rect& other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    /// The zero rectangle when the two do not meet.
    Rect intersection(const Rect& other) const;
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    Vec2 apply(Vec2 point) const { return applyToDirection(point) + origin; }
    /// The bounding box of the transformed corners.
    Rect apply(const Rect& rect) const;
    /// A transform of scale 0 has no inverse: the result then sends every point far away, so that nothing is hit.
    Affine inverse() const;

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
    }
};

}
