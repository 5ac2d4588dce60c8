/*
 * Draws a single untextured quad over the layer's content size, in its displayed colour and
 * opacity.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Program.h"
#include "engine/render/Renderer.h"

namespace pellora {

ColorLayer::ColorLayer(Color color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, uint8_t opacity, Size size) : ColorLayer(color, opacity) {
    // Runs after the delegated constructor and so replaces the size that the layer started with.
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Rgba color = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    // The quad starts at the layer's own origin; `toWorld` puts it in place.
    renderer.drawQuad({.program = getProgramState()}, makeQuad(Rect::of({}, getContentSize()), color), toWorld);
}

}  // namespace pellora
