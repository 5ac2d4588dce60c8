#include "engine/scene/PolygonSprite.h"

#include <algorithm>
#include <numeric>

#include "engine/render/Renderer.h"

namespace pellora {
namespace {

/// Twice the triangle's area; positive when its corners run counter-clockwise.
float turn(Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, c - a);
}

bool runsClockwise(std::span<const Vec2> outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) area += turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// Whether the counter-clockwise corner a, b, c can be cut off: it is convex and holds no other corner of the ring.
bool isEar(Vec2 a, Vec2 b, Vec2 c, std::span<const Vec2> outline, std::span<const uint16_t> ring) {
    return turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](uint16_t index) {
               const Vec2& point = outline[index];
               return point != a && point != b && point != c && turn(a, b, point) >= 0 && turn(b, c, point) >= 0 &&
                      turn(c, a, point) >= 0;
           });
}

}  // namespace

std::vector<uint16_t> triangulate(std::span<const Vec2> outline) {
    std::vector<uint16_t> ring(outline.size());
    std::iota(ring.begin(), ring.end(), uint16_t{0});
    if (runsClockwise(outline)) std::ranges::reverse(ring);

    std::vector<uint16_t> triangles;
    // A whole round without an ear means that the outline crosses itself.
    for (size_t at = 0; ring.size() >= 3 && at < ring.size();) {
        const uint16_t a = ring[(at + ring.size() - 1) % ring.size()];
        const uint16_t b = ring[at];
        const uint16_t c = ring[(at + 1) % ring.size()];
        if (isEar(outline[a], outline[b], outline[c], outline, ring)) {
            triangles.insert(triangles.end(), {a, b, c});
        } else if (turn(outline[a], outline[b], outline[c]) != 0) {
            ++at;
            continue;
        }
        ring.erase(ring.begin() + static_cast<ptrdiff_t>(at));
        at = 0;
    }
    return triangles;
}

void PolygonSprite::setPolygonInfo(PolygonInfo polygon) {
    polygon_ = std::move(polygon);
    if (polygon_.rect.width > 0 && polygon_.rect.height > 0) initWithTexture(getTexture(), polygon_.rect, false);
}

void PolygonSprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (!getTexture()) return;
    const Rgba color = getVertexColor();
    std::vector<Vertex> vertices;
    vertices.reserve(polygon_.vertices.size());
    for (const Vec2& point : polygon_.vertices) vertices.push_back({point, color, getUv(point)});
    renderer.drawTriangles(getMaterial(), vertices, polygon_.indices, toWorld);
}

}  // namespace pellora
