/*
 * Wraps the usual visit of a node in a stencil level that is marked by drawing another node.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace pellora {

ClippingNode::ClippingNode(Node* stencil) : stencil_(stencil) {}

void ClippingNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    const Affine toWorld = parentToWorld * getNodeToParentTransform();
    const auto drawShape = [&] {
        // Without a stencil node nothing is marked: the children vanish, or, inverted, show whole.
        if (stencil_) stencil_->visit(renderer, toWorld);
    };
    renderer.pushStencil(drawShape, inverted_, alphaThreshold_);
    Node::visit(renderer, parentToWorld);
    renderer.popStencil();
}

}  // namespace pellora
