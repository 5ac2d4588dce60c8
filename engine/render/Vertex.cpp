#include "engine/render/Vertex.h"

namespace pellora {

Color4 vertexColor(Color color, uint8_t opacity, BlendFunc blend) {
    const Color4 straight{color.r, color.g, color.b, opacity};
    return blend.src == BlendFactor::SrcAlpha ? straight : premultiply(straight);
}

Quad makeQuad(const Rect& area, Color4 color, const Rect& uv) {
    const auto corner = [&](float x, float y) {
        return Vertex{{area.origin.x + x * area.size.width, area.origin.y + y * area.size.height},
                      color,
                      {uv.origin.x + x * uv.size.width, uv.origin.y + (1 - y) * uv.size.height}};
    };
    return {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
}

}  // namespace pellora
