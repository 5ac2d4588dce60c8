// A layer that fades from its own colour to an end colour along a direction. Its opacity fades the whole of it.
#pragma once

#include "engine/scene/ColorLayer.h"

namespace pellora {

class GradientLayer : public ColorLayer {
public:
    /// The alphas are the start and end opacities. The default direction is from top to bottom.
    GradientLayer(Rgba start, Rgba end, Vec2 direction = {0, -1});

    Rgba getStartColor() const;
    Rgba getEndColor() const { return end_; }
    Vec2 getVector() const { return direction_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    uint8_t startOpacity_;
    Rgba end_;
    Vec2 direction_;
};

}  // namespace pellora
