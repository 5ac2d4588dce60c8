// The one way to make a Box2D polygon from points that nobody has checked: the library aborts on a degenerate one.
#pragma once

#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <span>

namespace pellora {

/// The convex hull of 3 to 8 points, in metres and in any order. Nothing for another count, or for a hull too thin or
/// too small to simulate.
std::optional<b2PolygonShape> makePhysicsPolygon(std::span<const b2Vec2> points);

}
