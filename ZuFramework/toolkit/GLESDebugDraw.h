// Shows the shapes of a physics world over the scene, in debug builds. Give it to the world with `SetDebugDraw`,
// choose what to show with `SetFlags`, and call `draw` each frame. Coordinates are in metres.
#pragma once

#include <box2d/b2_collision.h>
#include <box2d/b2_draw.h>

#include <vector>

#include "engine/scene/DrawNode.h"

class b2World;

namespace pellora {

class GLESDebugDraw : public b2Draw {
public:
    explicit GLESDebugDraw(float pointsPerMetre = 1);

    /// Takes the flat program that every shape is drawn through, from the framework's cache of programs.
    void initShader();
    /// Draws the world, and whatever was added since the last call. Things are drawn in the order of the calls, so a
    /// scene calls this at the end of its `visit`. The engine draws at once, so this is the debug drawing itself.
    void draw(b2World* world, Renderer& renderer, const Affine& toWorld) { onDebugDraw(world, renderer, toWorld); }
    void onDebugDraw(b2World* world, Renderer& renderer, const Affine& toWorld);

    void DrawPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawSolidPolygon(const b2Vec2* vertices, int32 count, const b2Color& color) override;
    void DrawCircle(const b2Vec2& centre, float radius, const b2Color& color) override;
    void DrawSolidCircle(const b2Vec2& centre, float radius, const b2Vec2& axis, const b2Color& color) override;
    void DrawSegment(const b2Vec2& from, const b2Vec2& to, const b2Color& color) override;
    void DrawTransform(const b2Transform& transform) override;
    /// Always one small dot, whatever the size.
    void DrawPoint(const b2Vec2& point, float size, const b2Color& color) override;

    void DrawFlatPolygon(const b2Vec2* vertices, int32 count, const b2Color& color);
    void DrawAABB(const b2AABB& box, const b2Color& color);
    /// All glow in the first of `colors`, which may be null.
    void DrawParticles(const b2Vec2* centres, float radius, const Rgba* colors, int32 count);
    /// Debug texts are not shown.
    void DrawString(int /*x*/, int /*y*/, const char* /*format*/, ...) {}

private:
    Vec2 toPoints(b2Vec2 metres) const { return Vec2{metres.x, metres.y} * pointsPerMetre_; }
    void fill(const b2Vec2* vertices, int32 count, Rgba color);

    float pointsPerMetre_;
    RefPtr<DrawNode> shapes_;
    RefPtr<ProgramState> program_;
    std::vector<Quad> particles_;
};

}
