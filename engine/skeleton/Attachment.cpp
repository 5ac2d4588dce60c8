/*
 * Turns a placement into a transform, and uses that to fix a region's four corners in its bone's
 * space.
 */
#include "engine/skeleton/Attachment.h"

#include <cmath>

#include "engine/skeleton/Atlas.h"

namespace pellora {

Affine Placement::toAffine() const {
    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Attachment Attachment::makeRegion(std::string name, const AtlasRegion& region, const Placement& placement, Size size) {
    // Size 100 by 50 over an original of 200 by 100 stretches by 0.5; offset (20, 10) and pixels
    // 100 by 60 then give low (-40, -20) and high (10, 10).
    const Vec2 stretch = size.toVec2() / region.original.toVec2();
    const Vec2 low = region.offset * stretch - size.center();
    const Vec2 high = low + region.pixels.size().toVec2() * stretch;
    const Affine toBone = placement.toAffine();
    return {
        .type = Type::Region,
        .name = std::move(name),
        .points = {toBone.apply(low), toBone.apply(Vec2(high.x, low.y)), toBone.apply(high),
                   toBone.apply(Vec2(low.x, high.y))},
        .region = &region,
        .uvs = {{0, 1}, {1, 1}, {1, 0}, {0, 0}},
        .triangles = {0, 1, 2, 0, 2, 3},
        .placement = placement,
        .size = size,
    };
}

}
