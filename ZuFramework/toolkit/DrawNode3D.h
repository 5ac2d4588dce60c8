// Keeps and shows coloured lines in three dimensions, through the camera of the model that it hangs on.
#pragma once

#include <array>
#include <vector>

#include "engine/model/Draw3D.h"
#include "engine/scene/Node.h"

namespace pellora {

class DrawNode3D : public Node {
public:
    static DrawNode3D* create() { return make<DrawNode3D>(); }
    DrawNode3D();

    void drawLine(Vec3 from, Vec3 to, Rgba color);
    /// The corners are in the order of `Box3D::getCorners`.
    void drawCube(const std::array<Vec3, 8>& corners, Rgba color);
    void clear() { vertices_.clear(); }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    std::vector<LineVertex> vertices_;
    BlendFunc blend_ = kBlendPremultiplied;
};

}
