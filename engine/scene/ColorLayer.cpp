#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace pellora {

ColorLayer::ColorLayer(Color color, uint8_t opacity) {
    setColor(color);
    setOpacity(opacity);
}

ColorLayer::ColorLayer(Color color, uint8_t opacity, Size size) : ColorLayer(color, opacity) {
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    const Color4 color = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    renderer.drawQuad({.program = getProgramState()}, makeQuad({Vec2{}, getContentSize()}, color), toWorld);
}

}  // namespace pellora
