// Shows its children only where its stencil draws, or, inverted, only where it does not.
// The stencil is kept but is no child: it is drawn in this node's space, and two clipping nodes may share one.
// It does not enter the scene with this node, so actions on it wait.
#pragma once

#include "engine/scene/Node.h"

namespace pellora {

class ClippingNode : public Node {
public:
    explicit ClippingNode(Node* stencil);

    void setInverted(bool inverted) { inverted_ = inverted; }

    /// Stencil pixels with at most this alpha do not count. The default, 1, counts every pixel of its triangles.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace pellora
