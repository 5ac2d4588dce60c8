/*
 * Places each child added with a ratio by the summed positions from this node up to the root, and
 * does so again whenever this node moves, gains such a child or is visited.
 */
#include "engine/scene/ParallaxNode.h"

namespace pellora {

void ParallaxNode::addChild(Node* child, int zOrder, Vec2 ratio, Vec2 offset) {
    if (!child) return;
    addChild(child, zOrder);
    planes_.push_back({child, ratio, offset});
    placePlanes();
}

void ParallaxNode::removeChild(Node* child, bool cleanup) {
    // Planes hold bare pointers, which placePlanes would go on using.
    std::erase_if(planes_, [child](const Plane& plane) { return plane.node == child; });
    Node::removeChild(child, cleanup);
}

void ParallaxNode::setPosition(Vec2 position) {
    Node::setPosition(position);
    placePlanes();
}

void ParallaxNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    placePlanes();  // An ancestor may have moved.
    Node::visit(renderer, parentToWorld);
}

void ParallaxNode::placePlanes() {
    Vec2 absolute = s_visitPositionOffset;
    for (const Node* node = this; node; node = node->getParent()) absolute += node->getPosition();
    // At absolute 100, ratio 0.25 and offset 10 the child gets 10 - 75 = -65, and so stands at 35.
    for (const auto& [node, ratio, offset] : planes_) node->setPosition(offset + absolute * (ratio - 1.f));
}

}  // namespace pellora
