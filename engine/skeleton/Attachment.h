// What a skeleton's slot can show: a picture on a rectangle or on a mesh, or an unseen polygon for hit tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace pellora {

struct AtlasRegion;

/// Scales, then turns counter-clockwise by `rotation` degrees, then moves.
struct Placement {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine toAffine() const;
};

struct Attachment {
    enum class Type { Region, Mesh, Polygon };

    /// Stretches the region's untrimmed picture over a box of `size`, whose centre `placement` places.
    static Attachment makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size);

    Type type = Type::Region;
    std::string name;
    /// In the bone's space.
    std::vector<Vec2> points;

    // Pictures only. Each point has a uv, from (0, 0) at the region's top left to (1, 1).
    const AtlasRegion* region = nullptr;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> triangles;

    // Regions only.
    Placement placement;
    Size size;
};

}
