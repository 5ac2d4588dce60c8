// A sprite that shows only a polygon cut out of its picture. The polygon stays where it lies in the picture,
// and the node keeps the picture's size, so the pieces of one picture fit together when placed alike.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/Sprite.h"

namespace pellora {

struct PolygonInfo {
    /// The part of the texture that is the picture; an empty one is all of it.
    Rect rect;
    /// In pixels from the picture's bottom left.
    std::vector<Vec2> vertices;
    /// Three for each triangle.
    std::vector<uint16_t> indices;
};

/// The triangles of a simple polygon of either winding, as indices into it. None when it has no area.
std::vector<uint16_t> triangulate(std::span<const Vec2> outline);

class PolygonSprite : public Sprite {
public:
    /// After the picture has been given.
    void setPolygonInfo(PolygonInfo polygon);

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    PolygonInfo polygon_;
};

}  // namespace pellora
