// A layer filled with its own colour and opacity. Like every layer it starts at the window's size.
#pragma once

#include "engine/scene/Layer.h"

namespace pellora {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color, uint8_t opacity = 255);
    ColorLayer(Color color, uint8_t opacity, Size size);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace pellora
