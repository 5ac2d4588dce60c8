/*
 * Turns each line, dot or polygon into one filled shape, which is kept in the node's own space
 * until `clear`. Lines and dots become outlines that go through the polygon path, and `draw`
 * submits the shapes one by one in the order they were added, so later ones cover earlier ones.
 */
#include "engine/scene/DrawNode.h"

#include <cmath>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"
#include "engine/scene/PolygonSprite.h"

namespace pellora {
namespace {

constexpr size_t kDotCorners = 24;

}  // namespace

// A line from (0,0) to (10,0) of width 2 gets side (0,1), hence the corners (0,-1), (10,-1),
// (10,1), (0,1). A line without length adds nothing, as it would divide by zero.
void DrawNode::drawLine(Vec2 from, Vec2 to, Rgba color, float width) {
    const Vec2 along = to - from;
    if (glm::length(along) == 0) return;
    const Vec2 side = Vec2{-along.y, along.x} * (width / 2 / glm::length(along));
    drawSolidPolygon(std::array{from - side, to - side, to + side, from + side}, color);
}

void DrawNode::drawDot(Vec2 centre, float radius, Rgba color) {
    std::array<Vec2, kDotCorners> outline;
    for (size_t i = 0; i < kDotCorners; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kDotCorners;
        outline[i] = centre + Vec2{std::cos(angle), std::sin(angle)} * radius;
    }
    drawSolidPolygon(outline, color);
}

void DrawNode::drawSolidPolygon(std::span<const Vec2> outline, Rgba color) {
    const Rgba fill = vertexColor(color.rgb(), color.a);
    Shape& shape = shapes_.emplace_back();
    for (const Vec2& corner : outline) shape.vertices.push_back({corner, fill, {}});
    shape.indices = triangulate(outline);
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    for (const Shape& shape : shapes_) {
        renderer.drawTriangles({.program = getProgramState()}, shape.vertices, shape.indices, toWorld);
    }
}

}  // namespace pellora
