// Keeps and shows plain lines, dots and polygons, for debug drawing. Colours have straight alpha.
#pragma once

#include <span>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"

namespace pellora {

class DrawNode : public Node {
public:
    void drawLine(Vec2 from, Vec2 to, Rgba color, float width = 1);
    void drawDot(Vec2 centre, float radius, Rgba color);
    /// Fills a simple polygon.
    void drawSolidPolygon(std::span<const Vec2> outline, Rgba color);
    void clear() { shapes_.clear(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Shape {
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
    };

    std::vector<Shape> shapes_;
};

}  // namespace pellora
