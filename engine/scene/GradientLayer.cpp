/*
 * Draws one quad over the content size and blends the start and end colours separately for each
 * corner. The start colour is the node's own, so `setColor` and a cascading parent change it,
 * while the end colour stays as constructed.
 */
#include "engine/scene/GradientLayer.h"

#include <cmath>

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace pellora {
namespace {

uint8_t mix(uint8_t from, uint8_t to, float share) {
    return static_cast<uint8_t>(std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), share)));
}

}  // namespace

GradientLayer::GradientLayer(Rgba start, Rgba end, Vec2 direction)
    : ColorLayer({start.r, start.g, start.b}), startOpacity_(start.a), end_(end), direction_(direction) {}

Rgba GradientLayer::getStartColor() const {
    const Color color = getColor();
    return {color.r, color.g, color.b, startOpacity_};
}

void GradientLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Color start = getDisplayedColor();
    // The largest value that `along` can take is half of this, so `share` spans 0 to 1 whatever
    // the direction's length. With (1,1) the reach is 2: two opposite corners get 0 and 1, the
    // other two 0.5. A zero direction gives every corner the start colour.
    const float reach = std::abs(direction_.x) + std::abs(direction_.y);
    Quad quad = makeQuad(Rect::of({}, getContentSize()), {});
    for (Vertex& corner : quad) {
        // 0 at the corner that the direction points away from, 1 at the one it points to.
        const float along = direction_.x * (corner.uv.x - 0.5f) + direction_.y * (0.5f - corner.uv.y);
        const float share = reach > 0 ? 0.5f + along / reach : 0;
        const Color color{mix(start.r, end_.r, share), mix(start.g, end_.g, share), mix(start.b, end_.b, share)};
        const auto opacity = static_cast<uint8_t>(mix(startOpacity_, end_.a, share) * getDisplayedOpacity() / 255);
        corner.color = vertexColor(color, opacity);
    }
    renderer.drawQuad({.program = getProgramState()}, quad, toWorld);
}

}  // namespace pellora
