// A node whose children each follow only a share of its movement, so that some seem further away than others.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace pellora {

class ParallaxNode : public Node {
public:
    using Node::addChild;
    /// The child stands at `offset` while this node's absolute position is zero, and moves `ratio` times as far as it.
    void addChild(Node* child, int zOrder, Vec2 ratio, Vec2 offset);
    void removeChild(Node* child, bool cleanup = true) override;

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct Plane {
        Node* node;
        Vec2 ratio;
        Vec2 offset;
    };

    void placePlanes();

    std::vector<Plane> planes_;
};

}  // namespace pellora
