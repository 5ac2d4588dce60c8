/*
 * Turns the callbacks of a Box2D world into lines, fills and glowing quads, and draws them
 * together. `onDebugDraw` makes the world describe itself; the callbacks only add to `shapes_` and
 * `particles_`, turning metres into points on the way. Both stores are then drawn and emptied, so
 * a shape that a caller adds by hand also lasts for one drawing. Outlines of polygons, circles and
 * boxes all come down to `DrawSegment`, and surfaces to `fill`.
 */
#include "ZuFramework/toolkit/GLESDebugDraw.h"

#include <box2d/b2_world.h>

#include "ZuFramework/toolkit/QoSpriteShader.h"
#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

constexpr int kCircleCorners = 16;
constexpr float kAxisLength = 0.4f;
constexpr float kParticleSizePerRadius = 8;
constexpr float kParticleAlpha = 0.35f;
constexpr char kProgramName[] = "debugDraw";
// The colour of each corner, which holds the shape's colour already premultiplied.
constexpr char kFlatSource[] = "void main() { gl_FragColor = v_color; }";

Rgba opaque(const b2Color& color) {
    return Rgba::fromFractions(color.r, color.g, color.b, 1);
}

std::array<b2Vec2, kCircleCorners> circleOutline(b2Vec2 centre, float radius) {
    std::array<b2Vec2, kCircleCorners> corners{};
    // Steps of 22.5 degrees, counter-clockwise from the right of the centre: corner 0 is at 0
    // degrees, corner 4 at 90.
    for (int i = 0; i < kCircleCorners; ++i)
        corners[i] = centre + radius * b2Rot(2 * kPi * i / kCircleCorners).GetXAxis();
    return corners;
}

}

GLESDebugDraw::GLESDebugDraw(float pointsPerMetre) : pointsPerMetre_(pointsPerMetre), shapes_(make<DrawNode>()) {
    initShader();
}

void GLESDebugDraw::initShader() {
    program_ = make<ProgramState>(QoSpriteShader::addShader(kProgramName, kFlatSource));
    shapes_->setProgramState(program_);
}

void GLESDebugDraw::onDebugDraw(b2World* world, Renderer& renderer, const Affine& toWorld) {
    // The world calls back into its debug drawer here, so this must come before the stores are
    // drawn. Particles are drawn last and glow over the shapes.
    world->DebugDraw();
    shapes_->draw(renderer, toWorld);
    renderer.drawQuads({.blend = kBlendAdditive, .program = program_}, particles_, toWorld);
    shapes_->clear();
    particles_.clear();
}

void GLESDebugDraw::DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The remainder closes the outline: of 4 corners, the last line runs from corner 3 to corner
    // 0. A count of 0 draws nothing.
    for (int32 i = 0; i < count; ++i) DrawSegment(vertices[i], vertices[(i + 1) % count], color);
}

void GLESDebugDraw::DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    // The half-transparent fill goes in first, so that the opaque outline lies on top of it.
    fill(vertices, count, Rgba::fromFractions(color.r, color.g, color.b, 0.5f));
    DrawPolygon(vertices, count, color);
}

void GLESDebugDraw::DrawFlatPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) {
    fill(vertices, count, opaque(color));
}

void GLESDebugDraw::DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) {
    // The temporary outline lives until the end of this statement, which is long enough because
    // the corners are converted and not kept by pointer.
    DrawPolygon(circleOutline(centre, radius).data(), kCircleCorners, color);
}

void GLESDebugDraw::DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) {
    DrawSolidPolygon(circleOutline(centre, radius).data(), kCircleCorners, color);
    DrawSegment(centre, centre + radius * axis, color);
}

void GLESDebugDraw::DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) {
    shapes_->drawLine(toPoints(from), toPoints(to), opaque(color));
}

void GLESDebugDraw::DrawTransform(const b2Transform& transform) {
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetXAxis(), {1, 0, 0});
    DrawSegment(transform.p, transform.p + kAxisLength * transform.q.GetYAxis(), {0, 1, 0});
}

void GLESDebugDraw::DrawPoint(const b2Vec2& point, float /*size*/, const b2Color& color) {
    shapes_->drawDot(toPoints(point), 1, opaque(color));
}

void GLESDebugDraw::DrawAABB(const b2AABB& box, const b2Color& color) {
    const auto& [low, high] = box;
    const b2Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    DrawPolygon(corners, std::ssize(corners), color);
}

void GLESDebugDraw::DrawParticles(const b2Vec2* centres, float radius, const Rgba* colors, int32 count) {
    Rgba color = Rgba::fromFractions(0.1f, 0.2f, 0.3f, kParticleAlpha);
    // Red, green and blue come from the caller, but the alpha stays that of `kParticleAlpha`.
    if (colors && count > 0) color = {colors->r, colors->g, colors->b, color.a};
    // The side of the square in points: a radius of 0.05 at 32 points per metre gives 0.05 * 32 *
    // 8 = 12.8.
    const float size = radius * pointsPerMetre_ * kParticleSizePerRadius;
    for (int32 i = 0; i < count; ++i) {
        particles_.push_back(makeQuad(Rect::of(toPoints(centres[i]) - size / 2, {size, size}), color));
    }
}

void GLESDebugDraw::fill(const b2Vec2* vertices, int32 count, Rgba color) {
    std::vector<Vec2> outline(count);
    for (int32 i = 0; i < count; ++i) outline[i] = toPoints(vertices[i]);
    shapes_->drawSolidPolygon(outline, color);
}

}
