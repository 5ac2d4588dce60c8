/*
 * Cuts a fixture along a line and sorts the halves into two lists. sliceFixture casts the line
 * through the fixture both ways to find the two cut points, deals the corners out to the sides,
 * orders them round the outline, parts an outline with too many corners, and gives the resulting
 * shapes the original's material. The results are in the body's space, so a new body at the same
 * place and angle can take them unchanged.
 */
#include "app/steps/FixtureSlicing.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "ZuFramework/toolkit/PhysicsPolygon.h"

namespace pellora::slicing {
namespace {

constexpr float kLeastCornerDistance = 0.05f;

/// Where the way from `from` to `to` enters the fixture, in its body's space.
std::optional<b2Vec2> findEntry(const b2Fixture& fixture, b2Vec2 from, b2Vec2 to) {
    b2RayCastOutput hit;
    // A ray that starts inside a polygon does not hit it, so a line that begins within the fixture
    // has no entry.
    if (!fixture.RayCast(&hit, {from, to, 1}, 0)) return std::nullopt;
    return fixture.GetBody()->GetLocalPoint(from + hit.fraction * (to - from));
}

std::optional<SliceFixture> createSliceFixture(const Points& points, const b2Fixture& original) {
    const std::optional<b2PolygonShape> shape =
        checkCanCreatePolygon(points) ? makePhysicsPolygon(points) : std::nullopt;
    if (!shape) return std::nullopt;
    SliceFixture slice{{}, *shape};
    slice.definition.density = original.GetDensity();
    slice.definition.friction = original.GetFriction();
    slice.definition.restitution = original.GetRestitution();
    slice.definition.isSensor = original.IsSensor();
    slice.definition.filter = original.GetFilterData();
    return slice;
}

size_t getSide(b2Vec2 from, b2Vec2 to, b2Vec2 point) {
    return det(from, to, point) > 0 ? 0 : 1;
}

}

float det(b2Vec2 from, b2Vec2 to, b2Vec2 point) {
    return b2Cross(to - from, point - from);
}

Points arrageClockwise(Points points) {
    if (points.size() < 3) return points;
    std::ranges::sort(points, std::greater(), &b2Vec2::x);
    const b2Vec2 rightmost = points.front();
    const b2Vec2 leftmost = points.back();
    Points outline{rightmost};
    // Corners above the line from rightmost to leftmost are appended, the others go in front,
    // which makes the order counterclockwise. The diamond (2,0), (1,1), (1,-1), (0,0) becomes
    // (1,-1), (2,0), (1,1), (0,0).
    for (size_t i = 1; i + 1 < points.size(); ++i)
        outline.insert(det(rightmost, leftmost, points[i]) < 0 ? outline.end() : outline.begin(), points[i]);
    outline.push_back(leftmost);
    return outline;
}

std::vector<Points> spliteToNormalShape(const Points& outline) {
    if (outline.size() <= b2_maxPolygonVertices) return {outline};
    // A cut adds two corners at most, so two parts always do.
    const auto middle = outline.begin() + std::ssize(outline) / 2;
    // The parts share the diagonal from the middle corner to the first: ten corners become 0 to 5,
    // and 5 to 9 with 0 again, six in each part.
    Points rest(middle, outline.end());
    rest.push_back(outline.front());
    return {Points(outline.begin(), middle + 1), rest};
}

bool checkCanCreatePolygon(const Points& points) {
    Points apart;
    for (const b2Vec2 point : points) {
        const auto isNear = [point](b2Vec2 other) { return b2Distance(point, other) < kLeastCornerDistance; };
        if (std::ranges::none_of(apart, isNear)) apart.push_back(point);
    }
    return apart.size() >= 3;
}

void sliceFixture(const b2Fixture& fixture, b2Vec2 start, b2Vec2 end, Sides& sides) {
    const auto& polygon = *static_cast<const b2PolygonShape*>(fixture.GetShape());
    const Points corners(polygon.m_vertices, polygon.m_vertices + polygon.m_count);
    const auto add = [&](size_t side, const Points& points) {
        if (const auto slice = createSliceFixture(points, fixture)) sides[side].push_back(*slice);
    };

    const std::optional<b2Vec2> entry = findEntry(fixture, start, end);
    // The same line cast backwards enters where the forward one leaves.
    const std::optional<b2Vec2> exit = findEntry(fixture, end, start);
    if (!entry || !exit) {
        const b2Body& body = *fixture.GetBody();
        add(getSide(body.GetLocalPoint(start), body.GetLocalPoint(end), corners.front()), corners);
        return;
    }

    std::array<Points, 2> halves;
    // Both halves start with the two cut points, which form their common edge. A square cut
    // through opposite sides gives two outlines of four corners.
    halves.fill({*entry, *exit});
    for (const b2Vec2 corner : corners) halves[getSide(*entry, *exit, corner)].push_back(corner);
    for (size_t side = 0; side < halves.size(); ++side) {
        for (const Points& part : spliteToNormalShape(arrageClockwise(halves[side]))) add(side, part);
    }
}

}
