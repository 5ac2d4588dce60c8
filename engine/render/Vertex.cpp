/*
 * Builds vertex colours to suit a blend, and quads from rectangles.
 */
#include "engine/render/Vertex.h"

namespace pellora {

Rgba vertexColor(Color color, uint8_t opacity, BlendFunc blend) {
    return vertexColor(color, opacity, isOpacityModifyingRgb(blend));
}

Rgba vertexColor(Color color, uint8_t opacity, bool opacityModifiesRgb) {
    // White at opacity 128 becomes (128, 128, 128, 128) premultiplied, or (255, 255, 255, 128)
    // whole.
    return opacityModifiesRgb ? Rgba::premultiplied(color, opacity) : Rgba{color.r, color.g, color.b, opacity};
}

Quad makeQuad(const Rect& area, Rgba color, const Rect& uv) {
    // Positions count upwards and uv downwards, hence 1 - y: with the default uv the bottom left
    // corner gets (0, 1).
    const auto corner = [&](float x, float y) {
        return Vertex{{area.x + x * area.width, area.y + y * area.height},
                      color,
                      {uv.x + x * uv.width, uv.y + (1 - y) * uv.height}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace pellora
