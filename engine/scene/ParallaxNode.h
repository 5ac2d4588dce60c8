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

    /// Added to the absolute position of every parallax node while a capture draws a node away from where it stands.
    static void setVisitPositionOffset(Vec2 offset) { s_visitPositionOffset = offset; }

    void setPosition(Vec2 position) override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    struct Plane {
        Node* node;
        Vec2 ratio;
        Vec2 offset;
    };

    void placePlanes();

    static inline Vec2 s_visitPositionOffset{0, 0};

    std::vector<Plane> planes_;
};

}  // namespace pellora
