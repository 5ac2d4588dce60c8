// The geometry of a cut: how a straight line divides the convex polygons of a physics body between its two sides.
// Points are in metres.
#pragma once

#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <array>
#include <vector>

namespace pellora::slicing {

using Points = std::vector<b2Vec2>;

struct SliceFixture {
    /// The material and the filter, without a shape.
    b2FixtureDef definition;
    b2PolygonShape shape;
};
/// What lies to the left of the line, and the rest.
using Sides = std::array<std::vector<SliceFixture>, 2>;

/// Positive when `point` lies to the left of the line from `from` to `to`.
float det(b2Vec2 from, b2Vec2 to, b2Vec2 point);
/// Puts the corners of a convex polygon in order.
Points arrageClockwise(Points points);
/// Parts of a polygon, each with few enough corners for the physics library.
std::vector<Points> spliteToNormalShape(const Points& outline);
/// Whether at least three of the points lie well apart.
bool checkCanCreatePolygon(const Points& points);

/// Adds the halves of a polygon fixture to `sides`, in its body's space; one that the line does not cross goes whole to
/// its side. Slivers are lost. `start` and `end` are world points.
void sliceFixture(const b2Fixture& fixture, b2Vec2 start, b2Vec2 end, Sides& sides);

}
