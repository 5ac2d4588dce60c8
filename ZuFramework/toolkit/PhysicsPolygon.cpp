#include "ZuFramework/toolkit/PhysicsPolygon.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace pellora {
namespace {

// Box2D finds a body's inertia as the difference of two floats, and aborts unless that is positive. For a small shape
// far from the body's origin it is mostly rounding error.
constexpr float kLeastOwnShareOfInertia = 32 * b2_epsilon;

// How far `corner` stands out to the right of the line from `before` to `after`.
float bulge(b2Vec2 before, b2Vec2 corner, b2Vec2 after) {
    const b2Vec2 chord = after - before;
    return chord.LengthSquared() > 0 ? b2Cross(corner - before, chord) / chord.Length() : 0;
}

// Counter-clockwise: the lower chain from left to right, then the upper one back.
std::vector<b2Vec2> convexHull(std::vector<b2Vec2> points) {
    std::ranges::sort(points, [](b2Vec2 a, b2Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    std::vector<b2Vec2> hull;
    for (int chain = 0; chain < 2; ++chain) {
        const size_t start = hull.size();
        for (b2Vec2 point : points) {
            while (hull.size() >= start + 2 && bulge(hull[hull.size() - 2], hull.back(), point) <= 0) hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

// What is left has no corner that Box2D would weld to a neighbour, and no three in a line.
void dropFlatCorners(std::vector<b2Vec2>& hull) {
    for (size_t i = 0; i < hull.size() && hull.size() >= 3;) {
        const size_t count = hull.size();
        if (bulge(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]) > b2_linearSlop) {
            ++i;
        } else {
            hull.erase(hull.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        }
    }
}

bool hasOwnInertia(const b2PolygonShape& shape) {
    b2MassData data;
    shape.ComputeMass(&data, 1);
    return data.I - data.mass * data.center.LengthSquared() > data.I * kLeastOwnShareOfInertia;
}

}

std::optional<b2PolygonShape> makePhysicsPolygon(std::span<const b2Vec2> points) {
    if (points.size() < 3 || points.size() > b2_maxPolygonVertices) return std::nullopt;
    if (!std::ranges::all_of(points, &b2Vec2::IsValid)) return std::nullopt;
    std::vector<b2Vec2> hull = convexHull({points.begin(), points.end()});
    dropFlatCorners(hull);
    if (hull.size() < 3) return std::nullopt;

    b2PolygonShape shape;
    shape.Set(hull.data(), static_cast<int32>(hull.size()));
    return hasOwnInertia(shape) ? std::optional(shape) : std::nullopt;
}

}
